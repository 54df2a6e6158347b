/*
 * Feeds the player's data to the shared schedule logic, takes back a character's day, and keeps
 * two of the tables which that logic needs. DatabaseSetUp queues the loads, IsSetUp tells when
 * both are done, and only then may CreateList run, because SetUpSharedBank dereferences the loaded
 * tables. The schedule names have to be loaded as well, which IsSetUp here does not check.
 */
#include "town/field/ScheduleDataBase.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "net/codec/Base64Json.h"
#include "town/ScheduleTimeUtil.h"
#include "town/field/ScheduleNameUtil.h"
#include "town/logic/LogicSchedule.h"
#include "town/logic/ScheduleDatabaseBank.h"

using UserScheduleData::ListPack, UserScheduleData::Play;

void ScheduleSetUpDataBase::CreateList(int64_t manageId, int64_t setTimeSec, ListPack& dayList,
                                       bool /*fixRoom*/) const {
    namespace Logic = CommonLogic::LogicSchedule;
    const auto character = UserDataManager::Current().GetUserCharaData(manageId);
    // An id that is not owned leaves `dayList` as it was.
    if (!character) {
        return;
    }
    Logic::CreateListParam request{
        .m_NowTime = DayClock::ChangeBaseTimeToDateTime(DayClock::ChangeUnitTimeSecToBase(setTimeSec)),
        .m_UserCharacterData = Logic::CopyUserCharacterData(*character),
        .m_UserTownData = Logic::CopyUserTownData(*UserDataManager::Current().GetUserTownData())};
    // The earlier day travels as an encoded Play, with both of its day slots filled by the same
    // copy. An empty table leaves the request without a last schedule.
    if (!dayList.m_Table.empty()) {
        const auto last = MakeRef<ListPack>(dayList);
        request.m_LastScheduleTable =
            Base64Json::Write(Play{{last, last}, setTimeSec, UserFieldCharaData::ScheduleVersion, 0, 0});
    }
    ScheduleDataBase::SetUpSharedBank();
    // Only the first day of the returned table is kept, and it replaces the whole list.
    dayList = *Base64Json::Read<Play>(*Logic::GetScheduleCore(request).scheduleTable)->m_DayListUp[0];
}

namespace ScheduleDataBase {
namespace {

PerRun<Ref<ScheduleSetUpDataBase>> ms_ScheduleDataBase;
PerRun<Ref<ScheduleHolydayCheck>> ms_ScheduleHolyday;

} // namespace

// Each table is made and queued when it is missing. The two are made and released together, so this is the same as
// making both when the first is missing; and it never replaces a table that is loaded or loading.
void DatabaseSetUp() {
    LoadFieldTable(*ms_ScheduleDataBase, "Template/FldDB/ScheduleSetUpDatabase");
    LoadFieldTable(*ms_ScheduleHolyday, "Template/FldDB/ScheduleHolyDay");
}

bool IsSetUp() {
    return GetScheduleSetUpDB() && GetScheduleSetUpDB()->IsDone() && GetScheduleHolyday()->IsDone();
}

void DatabaseRelease() {
    ReleaseFieldTable(*ms_ScheduleDataBase);
    ReleaseFieldTable(*ms_ScheduleHolyday);
}

const Ref<ScheduleSetUpDataBase>& GetScheduleSetUpDB() {
    return *ms_ScheduleDataBase;
}
const Ref<ScheduleHolydayCheck>& GetScheduleHolyday() {
    return *ms_ScheduleHolyday;
}

void SetUpSharedBank() {
    // Later calls end here, so CreateList and the drop draw can each call this before they use the
    // logic.
    if (CommonLogic::ScheduleDatabaseBank::IsAvailable()) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    CommonLogic::ScheduleDatabaseBank::Setup(
        {*GetScheduleHolyday()->GetDatabase(), *ScheduleNameUtil::GetScheduleDataBase(),
         *GetScheduleSetUpDB()->GetDatabase(), db.GetNamedListDB(), db.CharaListDB(), db.GetFieldItemDropListDB(),
         db.TownObjListDB(), db.TownObjLvUpDB()});
}

} // namespace ScheduleDataBase
