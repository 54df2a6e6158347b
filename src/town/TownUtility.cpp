#include "town/TownUtility.h"

#include "data/master/DatabaseManager.h"
#include "town/tables/TownObjectListDB.h"

namespace TownUtility {

int CalcAreaToContentID(int objID) {
    const TownObjectListDB& objects = DatabaseManager::Current().TownObjListDB();
    const eTitleType work = TownObjectListDB_Ext::GetParam(objects, objID).m_TitleType;
    const TownObjectListDB_Param* content = objects.FindIf([&](const TownObjectListDB_Param& row) {
        return row.m_Category == eTownObjectCategory::Contents && row.m_TitleType == work;
    });
    return content ? content->m_ID : objID;
}

std::string GetResourceNoName(int objID, int level, int /*times*/) {
    return Format("{0:0000}{1:00}", objID, level - 1);
}

} // namespace TownUtility
