/*
 * Fills the shared check records from the player's own data by id, then asks the shared rule
 * whether a building serves a schedule tag. The overload without a character passes null, so the
 * building is judged with no character's title, class or element at hand.
 */
#include "town/field/TownAccessCheck.h"

#include "character/CharacterParam.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "town/UserTownUtil.h"
#include "town/field/ScheduleNameUtil.h"

namespace TownAccessCheck {

ChrCheckDataBase::ChrCheckDataBase(int64_t manageID) {
    m_ManageID = manageID;
    if (const auto owned = UserDataManager::Current().GetUserCharaData(manageID)) {
        // The title is not read from the character itself: its named type leads to a row of the
        // named list, which has it.
        m_Title = NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(), owned->Param()->NamedType())
                      .m_TitleType;
        m_ClassID = owned->Param()->ClassType();
        m_Element = owned->Param()->ElementType();
    }
}

void BuildCheckDataBase::SetBuildParam(int64_t manageID) {
    m_ManageID = manageID;
    // A record reused for a missing building keeps the object it held before.
    if (const auto building = UserTownUtil::GetTownBuildData(manageID)) {
        SetObject(building->m_ObjID, UserTownUtil::GetTownResouceData(building->m_ObjID));
    }
}

bool IsAccessSearchBuild(const ChrCheckDataBase& character, const BuildCheckDataBase& building, int accessID) {
    return Serves(&character, building, ScheduleNameUtil::GetScheduleNameTag(accessID));
}

bool IsAccessSearchBuild(const BuildCheckDataBase& building, int accessID) {
    return Serves(nullptr, building, ScheduleNameUtil::GetScheduleNameTag(accessID));
}

} // namespace TownAccessCheck
