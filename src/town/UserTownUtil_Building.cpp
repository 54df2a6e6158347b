/*
 * Answers questions about the buildings on the town grid: what may be built where, how long
 * building takes, what finishing it costs and what a building drops. Nothing here changes the
 * town; the answers are worked out on each call from the player data hub, the master tables and
 * the system clock. The time functions build on each other: the time a level needs, less the time
 * already spent, gives the time left, and that gives the gems. A building that cannot be found
 * yields a neutral answer such as 0, -1 or false.
 */
#include "data/master/DatabaseManager.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownUtil.h"
#include "town/field/TownItemDropDatabase.h"
#include "town/tables/TownObjectListDB.h"

namespace UserTownUtil {
namespace {

using Building = UserTownData::BuildObjectData;

constexpr int64_t MS_PER_SECOND = 1000;

const UserTownData& PlayersTown() {
    return *UserDataManager::Current().GetUserTownData();
}

template <class Predicate>
int CountBuildings(Predicate matches) {
    return static_cast<int>(std::ranges::count_if(PlayersTown().Buildings(),
                                                  [&](const Ref<Building>& building) { return matches(*building); }));
}

bool IsOnAreaPoint(const Building& building) {
    return TownUtility::GetPointToBuildType(building.m_BuildPointIndex) == TownDefine::AREA_CTXID;
}

bool FillDropInfo(CommonLogic::DropItemInfo& info, const Ref<Building>& building) {
    // Without a building the right side is not evaluated, so `info` stays as the caller passed it.
    return building && TownItemDropDatabase::CalcDropPeformsnce(
                           info, GetTownResouceData(building->m_ObjID).m_LevelUpListID, building->m_Lv);
}

} // namespace

Ref<Building> GetTownBuildData(int64_t mngID) {
    return PlayersTown().GetBuildObjectDataAtBuildMngID(mngID);
}
Ref<Building> GetTownBuildData(int64_t mngID, FoundLast& hint) {
    return PlayersTown().GetBuildObjectDataAtBuildMngID(mngID, hint);
}
Ref<Building> GetTownPointToBuildData(int point) {
    return PlayersTown().GetBuildObjectDataAtBuildPointIndex(point);
}

int64_t GetStoreTownObj(int objID) {
    const auto facility = FindFirst(UserDataManager::Current().UserTownObjDatas(),
                                    [=](const auto& owned) { return owned->ObjID() == objID; });
    return facility ? facility->m_ManageID : -1;
}

bool IsAddTownObjData(int objID) {
    // With a limit of 3, owning 2 allows one more and owning 3 does not. An unknown object has the
    // zero row, whose limit of 0 allows none.
    return PlayersTown().GetStoreDataNum(objID) < GetTownResouceData(objID).m_MaxNum;
}

int GetTownObjBuildNum(int objID) {
    return CountBuildings([=](const Building& building) { return building.m_ObjID == objID; });
}

int GetAreaBuildNum() {
    return CountBuildings(
        [](const Building& building) { return IsOnAreaPoint(building) && building.m_BuildPointIndex != 0; });
}

int GetTownObjStockNum() {
    return static_cast<int>(
        std::ranges::count_if(UserDataManager::Current().UserTownObjDatas(), [](const auto& facility) {
            const eTownObjectCategory category = TownUtility::GetResourceCategory(facility->ObjID());
            // A facility counts as standing when a building carries its id; its own BuildPoint is
            // not looked at.
            return !GetTownBuildData(facility->m_ManageID) && category != eTownObjectCategory::Area &&
                   category != eTownObjectCategory::Contents;
        }));
}

int64_t MakeBuildObjectToFreeManageID() {
    int64_t largest = 0;
    for (const Ref<Building>& building : PlayersTown().Buildings()) {
        largest = std::max(largest, building->m_ManageID);
    }
    // Ids 4 and 9 give 10, and an empty grid gives 1. The id is new among the buildings on the
    // grid, which are all that is searched.
    return largest + 1;
}

bool CheckPointToBuilding(int point, int objID) {
    const eTownObjectCategory category = TownUtility::GetResourceCategory(objID);
    // Content buildings fit two kinds of point, the area points and their own. The AREA_BUFID
    // points go by whether the object is removable, not by its category, and a point of any other
    // kind takes nothing.
    switch (TownUtility::GetPointToBuildType(point)) {
    case TownDefine::AREA_CTXID:
        return category == eTownObjectCategory::Area || category == eTownObjectCategory::Contents;
    case TownDefine::MENU_BUFID: return category == eTownObjectCategory::Menu;
    case TownDefine::AREA_CONTENTID: return category == eTownObjectCategory::Contents;
    case TownDefine::AREA_BUFID: return TownUtility::IsRemovableObj(objID);
    default: return false;
    }
}

int GetSettingOptionKey(int objID) {
    const auto& first = TownObjectLevelUpDB_Ext::GetParamByObjID(DatabaseManager::Current().TownObjLvUpDB(), objID, 1);
    // The row of level 1 decides for the object at every level. A step key of 100 with three areas
    // built gives 103, so the key moves as areas are added.
    return first.m_TownUseFunc == USES_STEP_KEY ? first.m_TownActionStepKey + GetAreaBuildNum() : 0;
}

bool IsBuildMarks(int objID) {
    return GetTownResouceData(objID).m_BuildTime > 0;
}

int64_t GetBuildUpTime(int objID, int level) {
    const int seconds = TownUtility::GetTownObjectLevelUpConfirm(objID, level + 1,
                                                                 TownDefine::eTownLevelUpConditionCategory::BuildTime);
    // A level without a time of its own, which reads as 0, takes the object's general build time.
    // The 64-bit factor keeps the product from overflowing an int, which would happen from about
    // 25 days on.
    return MS_PER_SECOND * (seconds != 0 ? seconds : TruncToInt(GetTownResouceData(objID).m_BuildTime));
}

int64_t GetBuildTimeMs(int64_t mngID) {
    const Ref<Building> building = GetTownBuildData(mngID);
    // This is the time already spent since the action time, not the time the building needs.
    return building ? ScheduleTimeUtil::GetSystemTimeMs() - building->m_ActionTime : 0;
}

bool IsManageIDToPreComplete(int64_t mngID) {
    const Ref<Building> building = GetTownBuildData(mngID);
    // The building's level is the one in force, so GetBuildUpTime looks up the level after it.
    // Reaching the needed time exactly counts as complete.
    return building && !building->m_IsOpen &&
           GetBuildTimeMs(mngID) >= GetBuildUpTime(building->m_ObjID, building->m_Lv);
}

int64_t GetRemainingTime(int64_t mngID, int preLevel) {
    const Ref<Building> building = GetTownBuildData(mngID);
    if (!building || (preLevel == -1 && building->m_IsOpen)) {
        return 0;
    }
    // Needing 600,000 ms with 250,000 spent leaves 350,000; with 700,000 spent the result is held
    // at 0. A level given by the caller is worked out even for an open building.
    return std::max<int64_t>(
        GetBuildUpTime(building->m_ObjID, preLevel < 0 ? building->m_Lv : preLevel) - GetBuildTimeMs(mngID), 0);
}

int CalcRemainGemNum(int64_t ms) {
    const auto tunable = [](eVelkaDefineDB id) {
        return TruncToInt(VelkaDefineDB_Ext::GetValue(DatabaseManager::Current().GetVelkaDefineDB(), id));
    };
    const double periodMs =
        TimeSpan::FromMinutes(tunable(eVelkaDefineDB::ReduceBuildTimeTownFacilityPeriod)).TotalMilliseconds();
    // A period that has begun is charged in full. If a period were 10 minutes and cost 2 gems, 25
    // minutes would be 2.5 periods, rounded up to 3, hence 6 gems; no time left costs nothing.
    return TruncToInt(std::ceil(static_cast<double>(ms) / periodMs) *
                      tunable(eVelkaDefineDB::ReduceBuildTimeTownFacilityAmount));
}

int GetRemainingUseGem(int64_t mngID) {
    return CalcRemainGemNum(GetRemainingTime(mngID, -1));
}

bool CalcTownBuildToDropItemState(CommonLogic::DropItemInfo& info, int64_t mngID) {
    return FillDropInfo(info, GetTownBuildData(mngID));
}

bool FindTownBuildToDropItemState(CommonLogic::DropItemInfo& info, eTownObjectCategory category) {
    Ref<Building> last;
    for (const Ref<Building>& building : PlayersTown().Buildings()) {
        if (building->m_IsOpen && building->m_Lv >= 0 &&
            TownUtility::GetResourceCategory(building->m_ObjID) == category) {
            // Each match replaces the one before, so the building latest in the list is used.
            last = building;
        }
    }
    return FillDropInfo(info, last);
}

float CalcScheduleDropPer(float rate) {
    constexpr float SHARE_BY_AREAS[] = {0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f};
    // Point 0 is not excluded here, unlike in GetAreaBuildNum. No area gives 0.7 of the rate,
    // three give 1.0, and six or more give 1.3; the minimum keeps larger counts inside the table.
    return rate * SHARE_BY_AREAS[std::min(CountBuildings(IsOnAreaPoint), Count(SHARE_BY_AREAS) - 1)];
}

} // namespace UserTownUtil

int UserTownDataCheck::CharaManageIDToBuildPoint(int64_t charaMngID) {
    const auto entry =
        charaMngID == -1 ? nullptr : UserDataManager::Current().UserFieldChara()->GetRoomInChara(charaMngID);
    if (!entry) {
        return -1;
    }
    const int64_t buildingID = entry->TownBuildManageID();
    // A character without a building id of its own is placed at the building that has the room's
    // fixed id.
    const auto building =
        UserTownUtil::GetTownBuildData(buildingID == -1 ? TownDefine::ROOM_ACCESS_MNG_ID : buildingID);
    return building ? building->m_BuildPointIndex : -1;
}
