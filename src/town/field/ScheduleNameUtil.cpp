/*
 * Holds the tag table and the cards' own tag names, looks up a tag's row and stores the drop drawn
 * for a tag. Look-ups work before the load too, with a zero row. The drop draw needs the tag table
 * and both tables of ScheduleDataBase loaded, since it may be the first to set up the shared logic
 * from them.
 */
#include "town/field/ScheduleNameUtil.h"

#include "data/player/UserDataManager.h"
#include "town/field/ScheduleDataBase.h"
#include "town/logic/LogicSchedule.h"

namespace ScheduleNameUtil {
namespace {

PerRun<Ref<ScheduleNameData>> ms_ScheduleNameDB;
PerRun<Ref<ScheduleNameReplaceData>> ms_ScheduleNameReplaceDB;

} // namespace

void DatabaseSetUp() {
    LoadFieldTable(*ms_ScheduleNameDB, "Template/FldDB/ScheduleName");
    LoadFieldTable(*ms_ScheduleNameReplaceDB, "Template/FldDB/ScheduleNameReplace");
}

bool IsSetUp() {
    return *ms_ScheduleNameDB && (*ms_ScheduleNameDB)->IsDone();
}

void DatabaseRelease() {
    ReleaseFieldTable(*ms_ScheduleNameDB);
    ReleaseFieldTable(*ms_ScheduleNameReplaceDB);
}

Ref<ScheduleNameDB> GetScheduleDataBase() {
    // Null both before the holder exists and while its load is unfinished.
    return *ms_ScheduleNameDB ? (*ms_ScheduleNameDB)->GetDatabase() : nullptr;
}

Ref<ScheduleNameReplaceDB> GetScheduleNameReplaceDataBase() {
    return *ms_ScheduleNameReplaceDB ? (*ms_ScheduleNameReplaceDB)->GetDatabase() : nullptr;
}

const ScheduleNameDB_Param& GetScheduleNameTag(int tag) {
    return GetScheduleDataBase() ? GetScheduleDataBase()->GetOrFirst(tag) : ScheduleNameDB::Zero();
}

void CalcScheduleTagToDropItemKey(UserFieldCharaData::RoomInCharaData& entry, int tag, int64_t, int, eTownMoveState) {
    namespace Logic = CommonLogic::LogicSchedule;
    const auto character = UserDataManager::Current().GetUserCharaData(entry.ManageID());
    if (!character) {
        return;
    }
    ScheduleDataBase::SetUpSharedBank();
    Logic::Drops drops;
    Logic::LotteryDropPresent(tag, DateTime(), Logic::CopyUserCharacterData(*character),
                              Logic::CopyUserTownData(*UserDataManager::Current().GetUserTownData()), drops);
    // Only the first drop is stored. When none is drawn, the entry keeps the key it had.
    if (!drops.empty()) {
        entry.SetScheduleDropKey(drops.front().itemNo, drops.front().magnification);
    }
}

} // namespace ScheduleNameUtil
