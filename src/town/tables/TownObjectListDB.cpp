/*
 * Declares the stored fields of the town object table and looks a row up by object id.
 */
#include "town/tables/TownObjectListDB.h"

FIELDS(TownObjectListDB_Param, m_ID, m_sortID, m_Category, m_Arg, m_ResourceID, m_TitleType, m_ElementID, m_ClassID,
       m_ObjName, m_MarkerPos, m_BaseSize, m_OffsetX, m_OffsetY, m_BuildTime, m_BuffParamID, m_AccessID, m_ResultID,
       m_MaxNum, m_MaxLevel, m_EntryCharaNum, m_LevelUpListID, m_DetailText, m_FlavorText, m_ScheduleTagLink,
       m_Tutorial);
FIELDS(TownObjectListDB, m_Params);

namespace TownObjectListDB_Ext {

const TownObjectListDB_Param& GetParam(const TownObjectListDB& db, int objID) {
    // The reference points into the table's data, so it should not outlive the table.
    return db.Get(objID);
}

} // namespace TownObjectListDB_Ext
