/*
 * Draws what a schedule yields: presents for tasks that have ended, and the item to be tapped
 * during the present task. The overloads that take a day pick the tasks that count and hand their
 * tags to the overloads that take a tag, which roll against the tag's row in the schedule name
 * table. DropKeyOf turns a drawn entry into a drop key, and GetPossibleDropItemList uses it
 * without a roll to list what a tag could give.
 */
#include "town/UserFieldCharaData.h"
#include "town/logic/LogicSchedule.h"
#include "town/logic/ScheduleDatabaseBank.h"
#include "town/logic/ScheduleTimeUtil.h"

namespace CommonLogic::LogicSchedule {
namespace {

using UserScheduleData::ROOM_TAG, UserScheduleData::Seg;

// The upper bound is left out, so this gives 0 to 100, and callers compare with `<=`.
int Roll() {
    return ScheduleUtil::Range(0, 101);
}

// The two columns are read in pairs, so the shorter one sets the limit.
int DropEntryCount(const ScheduleNameDB_Param& row) {
    return std::min(Count(row.m_DropResultNo), Count(row.m_DropWakeUp));
}

std::optional<int> DropKeyOf(const ScheduleNameDB_Param& row, int entry, const UserCharacterData& character,
                             const UserTownData& town) {
    enum Kind { AsItIs, ByPerson, ByBuildingLevel };
    const auto result = static_cast<int>(row.m_DropResultNo[entry]);
    DropItemInfo info;
    switch (row.m_Flags) {
    case AsItIs: return result;
    case ByPerson: {
        // The row gives a base and the person an offset: 1000 and 7 make key 1007, which counts
        // only if the drop list knows it.
        const int key = result + UserCharaUtil::GetCharaIDToNameParam(character.Param.CharaID).m_DropItemKey;
        return UserTownUtil::GetFieldDropItems(key) ? std::optional(key) : std::nullopt;
    }
    case ByBuildingLevel:
        // The offset is the place of the building's level in its tool, so 500 at place 2 gives
        // 502. A level without a package leaves `info` at zero and the key at the base. No
        // building for the tag means no key.
        return UserTownUtil::CalcTownBuildToDropItemState(info, SearchNowAccessBuildObject(row.m_ID, character, town),
                                                          town)
                   ? std::optional(result + info.m_TableID)
                   : std::nullopt;
    default: return std::nullopt;
    }
}

TapItem DrawFromGroup(const std::vector<int16_t>& weights, const std::vector<uint32_t>& results, int flag) {
    const int count = std::min(Count(weights), Count(results));
    int roll = count > 0 ? Roll() : 0;
    for (int i = 0; i < count; ++i) {
        // Each weight is taken off the roll until nothing is left. With weights 30 and 50, a roll
        // of 30 gives the first, 31 to 80 the second, and 81 or more nothing. The test for 0 keeps
        // a roll of 0 from landing on an entry without weight.
        if ((roll -= weights[i]) <= 0 && weights[i] != 0) {
            return {static_cast<int>(results[i]), flag};
        }
    }
    return {};
}

} // namespace

TapItem LotteryTapItem(int tag) {
    const ScheduleNameDB_Param& row = ScheduleDatabaseBank::GetScheduleName(tag);
    if (tag <= ROOM_TAG || row.m_GroupWakeUp.size() < 2) {
        return {};
    }
    const int roll = Roll();
    // The two chances share one roll: with 60 and 30, 0 to 60 picks the base group, 61 to 90 the
    // special one, and the rest gives no item.
    if (roll <= row.m_GroupWakeUp[0]) {
        return DrawFromGroup(row.m_WakeBaseUp, row.m_ResultBaseNo, UserFieldCharaData::TOUCH_ITEM_NEW);
    }
    if (roll <= row.m_GroupWakeUp[0] + row.m_GroupWakeUp[1]) {
        return DrawFromGroup(row.m_WakeSpUp, row.m_ResultSpNo,
                             UserFieldCharaData::TOUCH_ITEM_NEW | UserFieldCharaData::TOUCH_ITEM_SP);
    }
    return {};
}

void LotteryTapItem(const UserScheduleData::ListPack& day, int pastSec, int nowSec, TapItem& item) {
    // The search starts behind the task held at `pastSec`. If that task still runs, no later one
    // holds `nowSec` and the item stays.
    const int past = day.IndexAt(pastSec);
    const int pastTag = past < 0 ? -1 : day.m_Table[past].m_TagNameID;
    bool hasChanged = false;
    for (const Seg& seg : std::span(day.m_Table).subspan(past + 1)) {
        // Once set it stays set, so going from A through B back to A counts as a change, while A
        // followed by A does not.
        hasChanged |= seg.m_TagNameID != pastTag;
        if (seg.Holds(nowSec)) {
            item = hasChanged && seg.m_TagNameID >= 0 ? LotteryTapItem(seg.m_TagNameID) : item;
            return;
        }
    }
}

void LotteryDropPresent(int tag, DateTime time, const UserCharacterData& character, const UserTownData& town,
                        Drops& drops) {
    const int chanceRoll = Roll();
    const ScheduleNameDB_Param* row = ScheduleDatabaseBank::scheduleNameDBs().Find(tag);
    if (!row || chanceRoll > row->m_DropMakeWakeUp) {
        return;
    }
    int roll = Roll();
    for (int entry = 0; entry < DropEntryCount(*row); ++entry) {
        // The entry where the running sum of weights reaches the roll wins; if the sum falls
        // short, nothing drops.
        if ((roll -= row->m_DropWakeUp[entry]) > 0) {
            continue;
        }
        // An entry without a key uses up the draw; the next one is not tried.
        if (const std::optional<int> key = DropKeyOf(*row, entry, character, town)) {
            drops.push_back({*key, time.Ticks(), 1});
        }
        return;
    }
}

void LotteryDropPresent(const UserScheduleData::ListPack& day, const UserCharacterData& character,
                        const UserTownData& town, int64_t dayKey, int beginSec, int endSec, Drops& drops) {
    // The first task has no predecessor to compare with and is never drawn for.
    for (int i = 1; i < day.GetListNum(); ++i) {
        const Seg& seg = day.m_Table[i];
        const int end = seg.m_WakeTime + seg.m_UseTime;
        // A task that repeats the tag before it is a continuation and earns nothing more.
        const bool isNewTask = !Contains(
            std::array{UserScheduleData::SLEEP_TAG, ROOM_TAG, day.m_Table[i - 1].m_TagNameID}, seg.m_TagNameID);
        // The end is left out so that adjoining spans never count a task twice: one that ends at
        // 36000 is passed over by a span up to 36000 and drawn by the next, which begins there.
        if (isNewTask && beginSec <= end && end < endSec) {
            const DateTime time =
                DayClock::ChangeBaseTimeToDateTime(ScheduleUtil::SecToTick(end + dayKey * DayClock::TIME_DAY));
            LotteryDropPresent(seg.m_TagNameID, time, character, town, drops);
        }
    }
}

// Weights are ignored and a key can appear more than once.
std::vector<int> GetPossibleDropItemList(int tag, const UserCharacterData& character, const UserTownData& town) {
    std::vector<int> keys;
    for (const ScheduleNameDB_Param& row :
         ScheduleDatabaseBank::scheduleNameDBs().SelectBy(&ScheduleNameDB_Param::m_ID, tag)) {
        for (int entry = 0; entry < DropEntryCount(row); ++entry) {
            if (const std::optional<int> key = DropKeyOf(row, entry, character, town)) {
                keys.push_back(*key);
            }
        }
    }
    return keys;
}

} // namespace CommonLogic::LogicSchedule
