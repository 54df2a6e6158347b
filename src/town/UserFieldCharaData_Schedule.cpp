/*
 * Runs one character's daily schedule and turns moves between buildings into drops and tap items.
 * ChkUpSchedule and CreateInitCharaSchedule get a day from GenerateDay and hand it to SetSchedule,
 * which creates the Play record on first use. ChangeBuildPoint first collects the drop left
 * pending by the previous move, then prepares the next one. The bool fields mirror bits of Flags,
 * and a change to them reaches Flags when UserStateFlagUp runs.
 */
#include "net/wire/Town.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownUtil.h"
#include "town/field/ScheduleDataBase.h"
#include "town/field/ScheduleNameUtil.h"
#include "town/field/UserScheduleUtil.h"
#include "town/logic/LogicSchedule.h"

using Entry = UserFieldCharaData::RoomInCharaData;
using UserScheduleData::ListPack;

namespace {

// Unpacking and packing both walk this table, so a bit and its field are paired in one place.
// SCHEDULE_CLEAR has no row and is therefore never unpacked.
constexpr std::pair<int, bool Entry::*> FLAG_FIELDS[] = {
    {UserFieldCharaData::TOUCH_ITEM_NEW, &Entry::m_TouchItemNew},
    {UserFieldCharaData::TOUCH_ITEM_SP, &Entry::m_TouchItemSp},
    {UserFieldCharaData::CHANGE_SCHEDULE, &Entry::m_ChangeScheduleTag},
    {UserFieldCharaData::NEW_SCHEDULE, &Entry::m_NewSchedule},
    {UserFieldCharaData::SCHEDULE_MARK, &Entry::m_ScheduleBaseUp}};

} // namespace

void Entry::CheckDefaultScheduleUp(int64_t /*time*/) {
    m_isNewCreateSchedule = false;
    for (const auto& [bit, field] : FLAG_FIELDS) {
        // Or-ing keeps a field that is already true when its bit is missing. Flags of 9, which is
        // 1 + 8, switch on m_TouchItemNew and m_NewSchedule and leave the rest alone.
        this->*field |= (Flags() & bit) != 0;
    }
}

void Entry::UserStateFlagUp() {
    // Starting from 0 lets a field that went false clear its bit, but also drops bits without a
    // row: Flags of 17 with only m_TouchItemNew set become 1.
    int flags = 0;
    for (const auto& [bit, field] : FLAG_FIELDS) {
        flags |= this->*field ? bit : 0;
    }
    SetFlags(flags);
}

void Entry::ClearTouchItemEvent() {
    m_TouchItemNew = false;
    UserStateFlagUp();
}

void Entry::ClearTouchItemNew() {
    // Cleared before ClearTouchItemEvent, which does the packing; afterwards the old bit would
    // remain in Flags.
    m_TouchItemSp = false;
    SetTouchItemResultNo(-1);
    ClearTouchItemEvent();
}

Ref<ListPack> Entry::GenerateDay(int64_t time) const {
    const auto day = MakeRef<ListPack>();
    ScheduleDataBase::GetScheduleSetUpDB()->CreateList(ManageID(), time, *day, RoomID() > ROOM_CATEGORY_MAIN);
    return day;
}

void Entry::ChkUpSchedule(bool refresh, int64_t time) {
    if (m_Schedule && !refresh) {
        return;
    }
    const Ref<ListPack> day = GenerateDay(time);
    // This has to be tested before SetSchedule, which creates m_Schedule and would make a first
    // day look like a replacement. Only a first day is brought up to `time` here; a replacement is
    // marked with m_ScheduleBaseUp instead.
    if (m_Schedule) {
        m_ScheduleBaseUp = true;
    } else {
        UserScheduleUtil::TimeToScheduleStateUp(*day, eTownMoveState::SetUp, time);
    }
    m_NewSchedule = true;
    SetSchedule(day);
}

void Entry::CreateInitCharaSchedule(int64_t time) {
    const Ref<ListPack> day = GenerateDay(time);
    UserScheduleUtil::TimeToScheduleStateUp(*day, eTownMoveState::SetUp, time);
    SetSchedule(day);
    // Must follow SetSchedule, since setting the play time does nothing while there is no
    // schedule.
    SetSchedulePlayTime(time);
    SetLinkObjectPack(*day, time);
    m_isNewCreateSchedule = true;
}

void Entry::SetSchedule(Ref<ListPack> day) {
    if (!m_Schedule) {
        m_Schedule = MakeRef<UserScheduleData::Play>();
    }
    // The current day moves to the second slot and the one that was there is dropped. Play itself
    // is kept, so the play time and the pending drop survive a new day.
    m_Schedule->StackList(std::move(day));
    m_NewUpSchedule = true;
}

Ref<ListPack> Entry::GetScheduleList(int64_t /*time*/) const {
    // The first slot is the current day and may itself be empty, so a caller has to test the
    // result even when there is a schedule.
    return m_Schedule ? m_Schedule->m_DayListUp[0] : nullptr;
}

void Entry::SetSchedulePlayTime(int64_t time) {
    if (m_Schedule) {
        m_Schedule->m_PlayTime = time;
    }
}

void Entry::SetLinkObjectPack(const ListPack& day, int64_t time) {
    using UserScheduleData::eType;
    // A stretch that starts at 3600 and lasts 1800 holds seconds 3600 to 5399. IndexAt gives -1
    // when none holds the time, and a Seg of type Non moves nobody.
    const UserScheduleData::Seg now = ElementOrZero(day.m_Table, day.IndexAt(DayClock::GetDayTimeSec(time)));
    if (now.m_Type == eType::Sleep || now.m_Type == eType::Room) {
        ChangeBuildPoint2(TownDefine::ROOM_ACCESS_MNG_ID, now.m_TagNameID, now.m_TagNameID);
    }
}

void Entry::SetScheduleDropKey(int rowID, float magnification) {
    if (m_Schedule) {
        const bool isKnown = UserTownUtil::GetFieldDropItems(rowID).has_value();
        m_Schedule->m_DropItemID = isKnown ? rowID : -1;
        m_Schedule->m_DropMagKey = isKnown ? magnification : 0;
    }
}

void Entry::SetScheduleDropParam(int tag, int charaID, int64_t time, eTownMoveState moveState, bool simulate) {
    // Resetting first means that a simulated move ends with no pending drop.
    SetScheduleDropKey(-1, 0);
    if (!simulate) {
        ScheduleNameUtil::CalcScheduleTagToDropItemKey(*this, tag, time, charaID, moveState);
    }
}

void Entry::PushScheduleDropItem(int64_t dropTime, bool simulate) {
    // The row is looked up again because the schedule may have been read from a server record
    // rather than set by SetScheduleDropKey.
    if (m_Schedule && !simulate && UserTownUtil::GetFieldDropItems(m_Schedule->m_DropItemID)) {
        m_DropList.push_back({m_Schedule->m_DropItemID, dropTime, m_Schedule->m_DropMagKey});
    }
    // Cleared whether or not it was collected, so the same drop cannot be pushed twice.
    SetScheduleDropKey(-1, 0);
}

std::vector<WWWTypes::DropPresent> Entry::CreateDropItemList() const {
    std::vector<WWWTypes::DropPresent> presents;
    for (const ScheduleDropItem& drop : m_DropList) {
        presents.push_back({drop.m_ItemNo, drop.m_DropTime, drop.m_Mag});
    }
    return presents;
}

void Entry::ChangeBuildPoint(int64_t buildingID, int tag, int newTag, int64_t scheduleTime, int charaID,
                             int64_t keyTime, eTownMoveState moveState, bool simulate) {
    // Has to come before SetScheduleDropParam, which resets the pending drop that is collected
    // here.
    PushScheduleDropItem(DayClock::ChangeBaseTimeToDateTime(keyTime).Ticks(), simulate);
    ChangeBuildPoint2(buildingID, tag, newTag);
    SetScheduleDropParam(tag, charaID, scheduleTime, moveState, simulate);
    ScheduleDataBase::SetUpSharedBank();
    const CommonLogic::LogicSchedule::TapItem tap = CommonLogic::LogicSchedule::LotteryTapItem(newTag);
    m_TouchItemNew = tap.resultNo > 0;
    // Without a result number there is no special item either, whatever the flag says.
    m_TouchItemSp = m_TouchItemNew && tap.flag & TOUCH_ITEM_SP;
    if (m_TouchItemNew) {
        SetTouchItemResultNo(tap.resultNo);
    }
    UserStateFlagUp();
}

// The two tags are easy to swap: `newTag` becomes PlayScheduleTagID and `tag` becomes
// ScheduleTagID.
void Entry::ChangeBuildPoint2(int64_t buildingID, int tag, int newTag) {
    SetTownBuildManageID(buildingID);
    SetPlayScheduleTagID(newTag);
    SetScheduleTagID(tag);
}
