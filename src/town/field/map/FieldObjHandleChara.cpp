/*
 * Plays one character's day: it finds the stretch of the schedule that fits the time, turns its
 * kind into a stay, and asks the build map for a place. ScheduleEventFunc notes the wanted stay
 * and tag, MakeMoveRequest queues a search with a callback for its outcome, and MoveDone writes an
 * outcome to the schedule, the player's record and the listener. The wanted tag, m_ScheduleTagID,
 * is kept apart from the played one, m_PlayScheduleTag, and comparing them shows whether the
 * character does what the schedule says. CheckSchedule decides separately when the day must be
 * fetched again.
 */
#include "town/field/map/FieldObjHandleChara.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/TweetListDB.h"
#include "data/player/UserCharaUtil.h"
#include "data/player/UserDataManager.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserTownUtil.h"
#include "town/field/ScheduleNameUtil.h"
#include "town/field/UserScheduleUtil.h"
#include "town/field/map/FieldBuildMap.h"
#include "town/field/net/FldComPartyScript.h"
#include "town/logic/ScheduleTimeUtil.h"

using UserScheduleData::eType;
using Seg = UserScheduleData::Seg;

namespace {

// The schedule's m_ChangeStateTime and m_SettingTime count this many units to a second: divide to
// get seconds, multiply to store them.
constexpr int64_t TICKS_PER_SEC = DayClock::BASE_TIME_SEC;

/// The stay that a stretch sends the character to; none for the kinds that do not move it.
std::optional<eCharaStay> StayOf(eType type) {
    // Callers keep the stay they had when this gives none, except that InitBuildUpParam treats Non
    // as Room.
    switch (type) {
    case eType::Sleep: return eCharaStay::Sleep;
    case eType::Room: return eCharaStay::Room;
    case eType::Office: return eCharaStay::Content;
    case eType::Town: return eCharaStay::Buf;
    case eType::System: return eCharaStay::Menu;
    default: return std::nullopt;
    }
}

/// Seconds of the day, counting from 04:00 as 14400 up to 28:00, of a time taken back four hours.
int ShiftedDaySec(const DateTime& shifted) {
    // The hours taken off are added back after the date has been settled, so 03:30, shifted to
    // 23:30, gives 27 * 3600 + 1800 = 99000. That lets times after midnight be compared with
    // stretch ends that run past 24:00.
    return (shifted.Hour() + DayClock::DAILY_START_TIME) * DayClock::TIME_HOUR + shifted.Minute() * 60 +
           shifted.Second();
}

} // namespace

// Looked up afresh on each call. Set-up needs the record to exist, while the later methods do
// without it when it is null.
Ref<UserFieldCharaData::RoomInCharaData> FieldObjHandleChara::Record() const {
    return UserCharaUtil::GetRoomChara(m_ManageID);
}

// ---- Set-up

void FieldObjHandleChara::SetUpChara(int, int64_t manageID, int64_t time) {
    // The id comes first because Record() searches by it. InitEventTime must run before
    // InitBuildUpParam, which reads the schedule it loads.
    m_ManageID = manageID;
    m_PlayTimeSec = time;
    if (const auto owned = UserCharaUtil::GetCharaData(manageID)) {
        m_CharaID = owned->Param()->CharaID();
    }
    InitEventTime(time);
    InitBuildUpParam();
}

// Gives the last stretch that has begun: with wake times 14400, 28800 and 64800, a day time of
// 30000 gives 1. The table has to be in ascending order. A time before the first stretch gives 0,
// and so does an empty table, so callers check for that before they index.
int FieldObjHandleChara::CurrentIndex(int dayTime) const {
    int index = 0;
    for (int i = 0; i < m_Schedule->GetListNum(); ++i) {
        if (m_Schedule->m_Table[i].m_WakeTime <= dayTime) {
            index = i;
        }
    }
    return index;
}

void FieldObjHandleChara::InitEventTime(int64_t time) {
    const auto record = Record();
    record->CheckDefaultScheduleUp(time);
    m_Schedule = record->GetScheduleList(time);
    if (!m_Schedule || m_Schedule->m_Table.empty()) {
        m_PlayIndex = 0;
        return;
    }
    m_LastChangePlayTagTime = m_Schedule->m_ChangeStateTime / TICKS_PER_SEC;
    // The record's own play time replaces the one passed to SetUpChara, and the index below is
    // chosen from it. The passed time stays only when there is no schedule.
    m_PlayTimeSec = record->GetSchedulePlayTime();
    m_PlayIndex = CurrentIndex(ScheduleTimeUtil::GetDayTimeSec(m_PlayTimeSec));
    m_PlayTagTime = m_Schedule->m_Table[m_PlayIndex].m_WakeTime;
}

void FieldObjHandleChara::InitBuildUpParam() {
    const auto record = Record();
    m_LinkBuildMngID = record->TownBuildManageID();
    // Set-up starts from the first stretch, and stay, tag and length below are all taken from it.
    // FitScheduleTime moves the index to a given time.
    m_PlayIndex = 0;
    m_PlayScheduleTag = record->PlayScheduleTagID();
    if (!m_Schedule || m_Schedule->m_Table.empty()) {
        m_ScheduleTagID = 0;
        m_ScheduleTagTime = 0;
        return;
    }
    const Seg& first = m_Schedule->m_Table.front();
    if (first.m_Type == eType::Non) {
        m_StayType = m_NextStay = eCharaStay::Room;
    } else if (const auto stay = StayOf(first.m_Type)) {
        m_StayType = m_NextStay = *stay;
    }
    m_ScheduleTagID = first.m_TagNameID;
    // Stretch lengths are in seconds and the tag time is in milliseconds: 3600 becomes 3600000.
    m_ScheduleTagTime = first.m_UseTime * 1000;
    // Reads m_ScheduleTagID, so the tag has to be set before this.
    UpScheduleParamerter();
}

// ---- Staleness

CommonLogic::LogicSchedule::eType FieldObjHandleChara::CheckSchedule(int64_t nowSec) const {
    using Result = CommonLogic::LogicSchedule::eType;
    // Taking the start hour off both times makes the date turn at 04:00: 03:59 on the 2nd still
    // belongs to the 1st.
    const TimeSpan start = CommonLogic::ScheduleTimeUtil::DailyStartTime;
    const DateTime now = ScheduleTimeUtil::ChangeBaseTimeToDateTime(nowSec * TICKS_PER_SEC) - start;
    // An answer may leave the day stamped as it was (a server that does not move the change on, or a day that cannot
    // be read): measured from the change alone, the day would be asked for again in every frame. The last ask counts
    // as a change, so a day is asked for once, and again when its next stretch ends or the day turns.
    const std::optional<DateTime> asked =
        m_ScheduleAskedSec > 0
            ? std::optional(ScheduleTimeUtil::ChangeBaseTimeToDateTime(m_ScheduleAskedSec * TICKS_PER_SEC) - start)
            : std::nullopt;
    if (!m_Schedule) {
        return asked && asked->Date() == now.Date() ? Result::None : Result::ChangeDay;
    }
    DateTime changed = ScheduleTimeUtil::ChangeBaseTimeToDateTime(m_Schedule->m_ChangeStateTime) - start;
    // The ask counts only when it is of the same day and later than the change; otherwise the
    // change itself is the starting point.
    if (asked && asked->Date() == now.Date() && *asked > changed) {
        changed = *asked;
    }
    if (now.Date() != changed.Date()) {
        return Result::ChangeDay;
    }
    const int nowDay = ShiftedDaySec(now);
    const int changedDay = ShiftedDaySec(changed);
    for (const Seg& seg : m_Schedule->m_Table) {
        const int end = seg.m_WakeTime + seg.m_UseTime;
        // True when the end of a stretch lies between the last change and now. For a stretch from
        // 28800 lasting 7200 the end is 36000: changed at 32400 and now 36000 gives Get, while a
        // change or ask at 36000 or later no longer does.
        if (changedDay < end && nowDay >= end) {
            return Result::Get;
        }
    }
    return Result::None;
}

// ---- Playing a stretch

void FieldObjHandleChara::ScheduleEventFunc(eType type, const Seg& segment) {
    // Only notes what is wanted; the move itself is made by MakeMoveRequest once
    // m_ChangeCheckPoint is up. Kinds without a stay leave the stay, the tag and the flag as they
    // were.
    const auto stay = StayOf(type);
    if (!stay) {
        return;
    }
    m_NextStay = *stay;
    m_ScheduleTagID = segment.m_TagNameID;
    m_ScheduleTagTime = segment.m_UseTime * 1000;
    m_ChangeCheckPoint = true;
}

void FieldObjHandleChara::MakeMoveRequest(FieldBuildMapReq& requests, bool isLive) {
    // The flag is lowered at the end, so one schedule event yields one request however often this
    // is called.
    if (!m_ChangeCheckPoint) {
        return;
    }
    // Both functions given to the request hold the character weakly: they do not keep it alive,
    // and they do nothing once it is gone.
    const Weak<FieldObjHandleChara> self = RefTo(this);
    const auto after = [self, isLive](eTownMoveState state, int64_t next, int64_t timeKey) {
        if (const auto chara = self.Lock()) {
            isLive ? chara->CallBackTownMove2(state, next, timeKey) : chara->CallBackTownMove(state, next, timeKey);
        }
    };
    using Search = bool (FieldObjHandleChara::*)(FieldBuildMap&, TownSearchResult&) const;
    // The search is picked by the stay wanted now, but it reads m_ScheduleTagID only when it runs.
    Search before = nullptr;
    switch (m_NextStay) {
    case eCharaStay::Room:
    case eCharaStay::Sleep: before = &FieldObjHandleChara::CallbackRoomMove; break;
    case eCharaStay::Content: before = &FieldObjHandleChara::CalcBackContentSearch; break;
    case eCharaStay::Buf: before = &FieldObjHandleChara::CalcBackTownSearch; break;
    case eCharaStay::Menu: before = &FieldObjHandleChara::CalcBackMenuSearch; break;
    }
    requests.CharaMoveBuildPoint(
        m_ManageID, m_LinkBuildMngID,
        [self, before](FieldBuildMap& map, TownSearchResult& result) {
            const auto chara = self.Lock();
            return chara && ((*chara).*before)(map, result);
        },
        after);
    // Set on request, before the outcome is known here; MoveDone corrects it when no place was
    // found.
    m_StayType = m_NextStay;
    Report(eCallBackType::StayChange);
    m_ChangeCheckPoint = false;
}

bool FieldObjHandleChara::CallbackRoomMove(FieldBuildMap&, TownSearchResult& result) const {
    // The room needs no search, so this succeeds whatever the map holds.
    result = {eTownMoveState::TargetMove, TownDefine::ROOM_ACCESS_MNG_ID};
    return true;
}

bool FieldObjHandleChara::CalcBackContentSearch(FieldBuildMap& map, TownSearchResult& result) const {
    return map.GetCheckBuildAreaMngID(m_ManageID, m_ScheduleTagID, result);
}

bool FieldObjHandleChara::CalcBackTownSearch(FieldBuildMap& map, TownSearchResult& result) const {
    return map.GetFreeBufAccessMngID(m_ManageID, m_ScheduleTagID, result);
}

bool FieldObjHandleChara::CalcBackMenuSearch(FieldBuildMap& map, TownSearchResult& result) const {
    return map.GetCheckBuildMenuMngID(m_ManageID, m_ScheduleTagID, result);
}

// The record gets the outcome as reported, before the fallback to the room below changes the link.
// Live moves pass only the place and the two tags; others also pass the tag time, character, time
// key, state and simulate mode.
void FieldObjHandleChara::MoveDone(eTownMoveState state, int64_t nextBuild, int64_t timeKey, bool isLive) {
    m_LinkBuildMngID = nextBuild;
    if (m_Schedule) {
        m_PlayScheduleTag = UserScheduleUtil::MoveToScheduleStateUp(*m_Schedule, state, m_PlayIndex, nextBuild);
    }
    if (const auto record = Record()) {
        if (isLive) {
            record->ChangeBuildPoint2(nextBuild, m_ScheduleTagID, m_PlayScheduleTag);
        } else {
            record->ChangeBuildPoint(nextBuild, m_ScheduleTagID, m_PlayScheduleTag, m_ScheduleTagTime, m_CharaID,
                                     timeKey, state, m_IsSimulateMode);
        }
    }
    // Without a place the character ends up in the room: a wanted Content stay becomes Room and
    // the link becomes the room's id. Sleep is kept, since it is spent in the room too.
    if (state == eTownMoveState::None || nextBuild == TownDefine::ROOM_ACCESS_MNG_ID) {
        if (m_NextStay != eCharaStay::Sleep) {
            m_NextStay = eCharaStay::Room;
        }
        m_StayType = m_NextStay;
        m_LinkBuildMngID = TownDefine::ROOM_ACCESS_MNG_ID;
    }
    // Reported last, so the listener sees the settled stay and link.
    Report(eCallBackType::MoveBuild);
}

// Needs a schedule and a valid index: ForceChangePlayIdx ignores a bad index, but at() throws on
// it.
void FieldObjHandleChara::PlaySceheduleTag(int index, FieldBuildMapReq& requests) {
    ForceChangePlayIdx(index);
    const Seg segment = m_Schedule->m_Table.at(index);
    ScheduleEventFunc(segment.m_Type, segment);
    UpdateHandle(requests);
}

// Plays a stretch handed in by the caller and leaves m_PlayIndex where it is.
void FieldObjHandleChara::PlaySceheduleTag2(FieldBuildMapReq& requests, const Seg& segment) {
    ScheduleEventFunc(segment.m_Type, segment);
    UpdateHandle2(requests);
}

// Asks for the room directly, without going through m_NextStay or m_ChangeCheckPoint. The drop key
// is reset first, so the record no longer points to a drop of the stretch that was broken off.
void FieldObjHandleChara::BackRoomMove(FieldBuildMapReq& requests) {
    if (m_Schedule) {
        m_PlayScheduleTag =
            UserScheduleUtil::MoveToScheduleStateUp(*m_Schedule, eTownMoveState::NonPointMove, m_PlayIndex, -1);
    }
    if (const auto record = Record()) {
        record->SetScheduleDropKey(-1, 0);
    }
    const Weak<FieldObjHandleChara> self = RefTo(this);
    requests.CharaMoveBuildPoint(
        m_ManageID, m_LinkBuildMngID,
        [self](FieldBuildMap& map, TownSearchResult& result) {
            const auto chara = self.Lock();
            return chara && chara->CallbackRoomMove(map, result);
        },
        [self](eTownMoveState state, int64_t next, int64_t timeKey) {
            if (const auto chara = self.Lock()) {
                chara->CallBackTownMove(state, next, timeKey);
            }
        });
}

bool FieldObjHandleChara::IsBuildToScheduleChange() {
    if (!m_Schedule) {
        return false;
    }
    bool isChanged = false;
    // Starts at the stretch being played, so earlier ones are left alone, and goes on after a hit
    // to check the rest. Despite its name this is more than a query, as a hit resets the record's
    // drop key.
    for (int index = m_PlayIndex; index < m_Schedule->GetListNum(); ++index) {
        if (UserScheduleUtil::CheckTagToBuilding(*m_Schedule, index)) {
            if (const auto record = Record()) {
                record->SetScheduleDropKey(-1, 0);
            }
            isChanged = true;
        }
    }
    return isChanged;
}

// ---- Messages and taps

void FieldObjHandleChara::UpScheduleParamerter() {
    const auto& messages = ScheduleNameUtil::GetScheduleNameTag(m_ScheduleTagID).m_BaseMessage;
    // Slots beyond the count keep ids of an earlier tag, so readers must go by m_PopUpMsgMax.
    const int count = std::min(Count(messages), POP_STACK_MAX);
    std::copy_n(messages.begin(), count, m_PopUpMessageID.begin());
    m_PopUpMsgMax = static_cast<uint8_t>(count);
}

int FieldObjHandleChara::GetScheduleToPopMessageID() const {
    const DatabaseManager& db = DatabaseManager::Current();
    const auto named = CharacterListDB_Ext::GetParam(db.CharaListDB(), m_CharaID).m_NamedType;
    const auto& tweets = db.GetTweetListDB(named);
    // The tag's first message is only a base id; the table for the character's named type turns it
    // into the tweet for this character.
    return TweetListDB_Ext::GetParam(tweets, static_cast<eTweetIDBase>(m_PopUpMessageID[0]), m_CharaID).m_ID;
}

bool FieldObjHandleChara::CalcScheduleChangeTagDrop(IFldNetComModule::CallBack callback,
                                                    const TownBuilderLink* townBuilder) {
    m_SpPopMode = false;
    bool hasItem = false;
    const auto record = Record();
    // The callback travels with the command, so it is dropped when no item is waiting. The special
    // flag is read before ClearTouchItemEvent is called.
    if (record && record->m_TouchItemNew) {
        if (record->m_TouchItemSp) {
            if (townBuilder) {
                townBuilder->SetBuildLvViewFlg(false);
            }
            m_SpPopMode = true;
        }
        record->ClearTouchItemEvent();
        const auto script = MakeRef<FldComPartyScript>();
        script->StackSendCmd(FldComPartyScript::eCmd::TouchItemNew, record->ManageID(), std::move(callback));
        script->PlaySend();
        hasItem = true;
    }
    const auto& special = ScheduleNameUtil::GetScheduleNameTag(m_ScheduleTagID).m_SpMessage;
    // Drawn whether or not there was an item; 0 stands for a tag without special messages.
    m_SpPopUpMessageID = special.empty() ? 0 : special[Random::Range(0, Count(special))];
    return hasItem;
}

void FieldObjHandleChara::ClearDropItemState() {
    if (const auto record = Record()) {
        record->ClearTouchItemNew();
    }
    m_SpPopMode = false;
}

// ---- The window's data

ScheduleUIDataPack FieldObjHandleChara::CreateScheduleUIData() const {
    // The window's day is counted in minutes, from 240 (04:00) to 1680 (28:00).
    constexpr int DAY_START_MINUTE = DayClock::DAILY_START_TIME * 60;
    constexpr int DAY_END_MINUTE = DAY_START_MINUTE + 24 * 60;
    ScheduleUIDataPack pack;
    if (!m_Schedule) {
        return pack;
    }
    for (const Seg& seg : m_Schedule->m_Table) {
        const int type = ToInt(seg.m_Type);
        // Only kinds 1 to 5 have a counterpart in the window; the rest leave a gap.
        if (type < 1 || type > 5) {
            continue;
        }
        ScheduleUIData data{static_cast<eScheduleTypeUIType>(type), seg.m_TagNameID, type - 1};
        // Whole hours only: a stretch of 5400 seconds is shown as 1 hour.
        const int hours = seg.m_WakeTime / DayClock::TIME_HOUR;
        const int length = seg.m_UseTime / DayClock::TIME_HOUR;
        if (seg.m_WakeTime >= DayClock::DAY_START_SEC) {
            data.m_WakeTime = hours * 60;
            data.m_Time = length * 60;
        } else if (hours + length > DayClock::DAILY_START_TIME) {
            // A stretch that began before the day's start is cut to what lies after it: from 0
            // with 6 hours it starts at 240 and lasts (0 + 6 - 4) * 60 = 120 minutes. One that
            // ends by 04:00 is left out.
            data.m_WakeTime = DAY_START_MINUTE;
            data.m_Time = (hours + length - DayClock::DAILY_START_TIME) * 60;
        } else {
            continue;
        }
        pack.m_Table.push_back(data);
    }
    // The last stretch is drawn out to the end of the day: starting at 1320 with 120 minutes, it
    // gets 360. A lone stretch keeps its own length.
    if (pack.GetListNum() > 1) {
        ScheduleUIData& last = pack.m_Table.back();
        if (last.m_WakeTime + last.m_Time < DAY_END_MINUTE) {
            last.m_Time = DAY_END_MINUTE - last.m_WakeTime;
        }
    }
    return pack;
}

// ---- Fitting to a time

void FieldObjHandleChara::ForceChangePlayIdx(int index) {
    if (!m_Schedule || index >= m_Schedule->GetListNum() || index < 0) {
        return;
    }
    m_PlayIndex = index;
    // The start is the sum of the lengths before it, so lengths of 14400 and 14400 put index 2 at
    // 28800. This equals its wake time only if the stretches run from 0 without gaps.
    m_PlayTagTime = 0;
    for (int i = 0; i < index; ++i) {
        m_PlayTagTime += m_Schedule->m_Table[i].m_UseTime;
    }
}

// Moves index and time silently; SetScheduleTime is the variant that also reports and reloads the
// messages.
void FieldObjHandleChara::FitScheduleTime(int64_t time) {
    m_PlayTimeSec = time;
    if (m_Schedule && !m_Schedule->m_Table.empty()) {
        m_PlayIndex = CurrentIndex(ScheduleTimeUtil::GetDayTimeSec(time));
        m_PlayTagTime = m_Schedule->m_Table[m_PlayIndex].m_WakeTime;
    }
    if (const auto record = Record()) {
        record->SetSchedulePlayTime(m_PlayTimeSec);
    }
}

void FieldObjHandleChara::SetScheduleTime(int64_t time) {
    FitScheduleTime(time);
    Report(eCallBackType::ScheduleChange);
    UpScheduleParamerter();
}

bool FieldObjHandleChara::UpdateTimeChk(int64_t time) {
    bool isChanged = false;
    if (ScheduleTimeUtil::GetDayKey(time) != ScheduleTimeUtil::GetDayKey(m_PlayTimeSec)) {
        // A new day starts over at the first stretch; walking on to the present one is left to the
        // next call.
        m_PlayIndex = 0;
        m_PlayTagTime = 0;
        isChanged = true;
    } else if (m_Schedule) {
        int64_t elapsed = ScheduleTimeUtil::GetDayTimeSec(time) - m_PlayTagTime;
        if (m_PlayIndex >= m_Schedule->GetListNum()) {
            m_PlayIndex = 0;
            m_PlayTagTime = 0;
        }
        // Steps over each stretch that has ended: starting at 28800 with length 7200, a time of
        // 37000 leaves 8200 - 7200 = 1000 and moves the start to 36000. The index can end up equal
        // to the list size, which is why it is checked above.
        while (m_PlayIndex < m_Schedule->GetListNum() && elapsed >= m_Schedule->m_Table[m_PlayIndex].m_UseTime) {
            const int length = m_Schedule->m_Table[m_PlayIndex].m_UseTime;
            elapsed -= length;
            m_PlayTagTime += length;
            isChanged = true;
            ++m_PlayIndex;
        }
    }
    m_PlayTimeSec = time;
    if (const auto record = Record()) {
        record->SetSchedulePlayTime(time);
    }
    // Also true without a step while the character does something other than its schedule says, so
    // the caller hears it again until they agree.
    return isChanged || !IsMatchIdealSchedule();
}

bool FieldObjHandleChara::IsMatchIdealSchedule() const {
    if (!m_Schedule) {
        return true;
    }
    const int index = m_Schedule->IndexAt(ScheduleTimeUtil::GetDayTimeSec(m_PlayTimeSec));
    // With no stretch at this time there is nothing to differ from, which counts as a match.
    if (index < 0) {
        return true;
    }
    const int tag = m_Schedule->m_Table[index].m_TagNameID;
    // The wanted tag, the tag actually played and the index must all agree; a move that ended in
    // another tag fails here even when the index is right.
    return tag == m_ScheduleTagID && tag == m_PlayScheduleTag && index == m_PlayIndex;
}

// The list is read again after the check. Index and tags keep their values, so they have to be
// fitted to the new list afterwards.
void FieldObjHandleChara::RefleshSchedule(int64_t time) {
    if (const auto record = Record()) {
        record->ChkUpSchedule(true, time);
        m_Schedule = record->GetScheduleList(time);
    }
}

// Moves the point from which CheckSchedule measures, so stretches that ended up to this time no
// longer call for a fetch.
void FieldObjHandleChara::SetStateChangeTime(int64_t timeSec) {
    if (m_Schedule) {
        m_Schedule->m_ChangeStateTime = timeSec * TICKS_PER_SEC;
    }
    m_LastChangePlayTagTime = timeSec;
}

int64_t FieldObjHandleChara::GetLastScheduleSettingDay() const {
    // 0 stands for no schedule.
    return m_Schedule ? ScheduleTimeUtil::GetDayKey(m_Schedule->m_SettingTime / TICKS_PER_SEC) : 0;
}

// ---- Reads

int FieldObjHandleChara::GetStayToTownObjectID() const {
    const auto building = UserTownUtil::GetTownBuildData(m_LinkBuildMngID);
    // 0 when the player has no building under the linked id.
    return building ? building->m_ObjID : 0;
}

bool FieldObjHandleChara::IsScheduleChangeTag() const {
    const auto record = Record();
    return record && record->m_ChangeScheduleTag;
}

int FieldObjHandleChara::GetScheduleTagItemLevel() const {
    const auto record = Record();
    return record ? record->m_ScheduleDropItemIcon : 0;
}

bool FieldObjHandleChara::IsTouchItemNew() const {
    const auto record = Record();
    return record && record->m_TouchItemNew;
}

// 0 covers both a plain item and none, so IsTouchItemNew has to be asked as well.
int FieldObjHandleChara::GetTouchItemNewLevel() const {
    const auto record = Record();
    return record && record->m_TouchItemSp ? 1 : 0;
}

// Lowers the flag, in spite of the name; IsScheduleChangeTag is false from then on until the
// record raises it again.
void FieldObjHandleChara::SetScheduleChangeTagUp() {
    if (const auto record = Record()) {
        record->m_ChangeScheduleTag = false;
    }
}
