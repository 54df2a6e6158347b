/*
 * Works out a character's schedule for one moment and builds the reply for it. GetScheduleCore
 * decodes the stored day, has AdvanceDay run the lotteries and keep or redraw the day, then sends
 * home the tasks that can no longer be done and encodes the list again. One list object passes
 * through these steps and is changed in place, so their order matters: the lotteries see the tasks
 * as they were stored. The tables come from ScheduleDatabaseBank, whose Setup has to come first.
 */
#include "town/logic/LogicSchedule.h"

#include "character/CharacterParam.h"
#include "data/player/UserCharacterData.h"
#include "net/codec/Base64Json.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/logic/ScheduleDatabaseBank.h"
#include "town/logic/ScheduleTimeUtil.h"

namespace CommonLogic::LogicSchedule {
namespace {

using namespace DayClock;
using UserScheduleData::ListPack, UserScheduleData::ROOM_TAG, UserScheduleData::Seg;

/// Tags that are still in stored schedules, and now mean staying at home.
constexpr int FIRST_RETIRED_TAG = 10005;
constexpr int LAST_RETIRED_TAG = 10010;

// Null when there is no text, no Play in it, or a first day whose setting time is 0. AdvanceDay
// takes null as a character without a past.
Ref<ListPack> LastDayOf(const CreateListParam& request) {
    const auto play =
        request.m_LastScheduleTable ? Base64Json::Read<UserScheduleData::Play>(*request.m_LastScheduleTable) : nullptr;
    return play && play->m_DayListUp[0] && play->m_DayListUp[0]->m_SettingTime != 0 ? play->m_DayListUp[0] : nullptr;
}

// Shifts the clock so that the date turns at DailyStartTime and not at midnight: with a start of
// 04:00, 03:00 on the 2nd would still belong to the 1st.
DateTime ScheduleDate(DateTime time) {
    return (time - ScheduleTimeUtil::DailyStartTime).Date();
}

/// From `current` on, a task whose building is gone is spent at home, and so is its continuation.
void SendHomeWithoutBuilding(ListPack& day, int current, const CreateListParam& request) {
    // Tasks before `current` are over and keep their tags.
    for (int i = current; i < day.GetListNum(); ++i) {
        Seg& seg = day.m_Table[i];
        const bool isAtHome = seg.m_TagNameID == UserScheduleData::SLEEP_TAG || seg.m_TagNameID == ROOM_TAG;
        if (isAtHome ||
            SearchNowAccessBuildObject(seg.m_TagNameID, request.m_UserCharacterData, request.m_UserTownData) != -1) {
            continue;
        }
        seg.SendHome();
        // A continuation goes home with its task even if it would find a building of its own when
        // the loop reaches it.
        if (Seg* next = day.GetTable(i + 1);
            next && ScheduleDatabaseBank::GetScheduleName(next->m_TagNameID).m_LiinkNo > ROOM_TAG) {
            next->SendHome();
        }
    }
}

/// Today's list, after the lotteries for the time since `last` was changed.
Ref<ListPack> AdvanceDay(const CreateListParam& request, const Ref<ListPack>& last, int64_t now, TapItem& tap,
                         Drops& drops) {
    const UserCharacterData& character = request.m_UserCharacterData;
    const UserTownData& town = request.m_UserTownData;
    Ref<ListPack> day = last;
    // A newly drawn day is settled from its start, a kept one only from its last change.
    int since = DAY_START_SEC;
    if (last) {
        // Has to be read before m_ChangeStateTime is overwritten below, since `day` and `last` are
        // still the same object.
        const int64_t changed = ScheduleUtil::TickToSec(last->m_ChangeStateTime);
        if (ScheduleDate(request.m_NowTime) > ScheduleDate(ChangeBaseTimeToDateTime(last->m_ChangeStateTime))) {
            // The rest of the old day is settled on the old list before that is let go. Whole days
            // in between bring nothing: a list changed on Monday and asked for on Thursday is
            // drawn for the rest of Monday and for Thursday so far.
            LotteryDropPresent(*last, character, town, GetDayKey(changed), GetDayTimeSec(changed), DAY_END_SEC, drops);
            day = nullptr;
        } else {
            since = GetDayTimeSec(changed);
            day->m_ChangeStateTime = (request.m_NowTime - UnitBaseTime).Ticks();
        }
    }
    if (!day) {
        day = MakeRef<ListPack>();
        ScheduleDatabaseBank::scheduleSetupDatabase().CreateList(character, now, *day, request.m_FixRoom, town);
    }
    // Without a former list there is no time to settle: no drops, and the tap item stays as the
    // request gave it.
    if (last) {
        LotteryDropPresent(*day, character, town, GetDayKey(now), since, GetDayTimeSec(now), drops);
        LotteryTapItem(*day, since, GetDayTimeSec(now), tap);
    }
    return day;
}

} // namespace

// The source must have its Param, which is read at once.
UserCharacterData CopyUserCharacterData(const ::UserCharacterData& source) {
    const ::CharacterParam& param = *source.Param();
    return {source.MngID(),
            {param.MngID(), param.UniqueID(), param.CharaID(), param.NamedType(), param.RareType(), param.ClassType(),
             param.ElementType()}};
}

UserTownData CopyUserTownData(const ::UserTownData& source) {
    UserTownData town{source.MngID()};
    for (const auto& building : source.Buildings()) {
        town.m_BuildObjectDatas.push_back(
            {building->m_ManageID, building->m_BuildPointIndex, building->m_ObjID, building->m_Lv, building->m_IsOpen});
    }
    return town;
}

int64_t SearchNowAccessBuildObject(int tag, const UserCharacterData& character, const UserTownData& town) {
    const TownAccessCheck::ChrCheckDataBase visitor(character);
    for (const UserTownData::BuildObjectData& entry : town.m_BuildObjectDatas) {
        // Judged as the id will be read wherever it is used: by the first building with that management id.
        const UserTownData::BuildObjectData& building = *town.GetBuildObjectDataAtBuildMngID(entry.m_ManageID);
        TownAccessCheck::BuildCheckDataBase check;
        check.SetBuildParam(building);
        // A negative point index means that the building is not on the grid.
        if (building.m_BuildPointIndex >= 0 && IsAccessSearchBuild(visitor, check, tag)) {
            return building.m_ManageID;
        }
    }
    return -1;
}

WWWTypes::ChangeScheduleMember GetScheduleCore(const CreateListParam& request) {
    const int64_t now = ScheduleUtil::TickToSec((request.m_NowTime - UnitBaseTime).Ticks());
    // Starts from the last reply; the lottery replaces it only after a change of task, so
    // otherwise the former item carries over.
    TapItem tap{request.m_LastTouchItemResultNo, request.m_LastFlag};
    Drops drops;
    const Ref<ListPack> last = LastDayOf(request);
    const Ref<ListPack> day = AdvanceDay(request, last, now, tap, drops);
    // The table is indexed below and needs at least one entry, so an empty one becomes a whole day
    // in the room.
    if (day->m_Table.empty()) {
        day->m_Table = {{UserScheduleData::eType::Room, DAY_START_SEC, TIME_DAY, ROOM_TAG}};
    }

    const int found = day->IndexAt(GetDayTimeSec(now));
    // `found` is negative when no task holds the moment; index 0 keeps the lookup valid, and the
    // reply then gives ROOM_TAG.
    const int current = std::max(found, 0);
    const int currentTag = day->m_Table[current].m_TagNameID;
    // The same pointer means a kept list, the only kind whose buildings may have gone since it was
    // drawn.
    if (day == last) {
        SendHomeWithoutBuilding(*day, current, request);
    }
    for (Seg& seg : day->m_Table) {
        if (seg.m_TagNameID >= FIRST_RETIRED_TAG && seg.m_TagNameID <= LAST_RETIRED_TAG) {
            seg.SendHome();
        }
    }

    WWWTypes::ChangeScheduleMember member;
    member.managedPartyMemberId = request.m_UserCharacterData.MngID;
    member.scheduleId = member.scheduleTag = found < 0 ? ROOM_TAG : currentTag;
    member.managedFacilityId =
        SearchNowAccessBuildObject(currentTag, request.m_UserCharacterData, request.m_UserTownData);
    member.touchItemResultNo = tap.resultNo;
    member.flag = tap.flag;
    // The one day fills both slots; LastDayOf reads the first of them next time.
    member.scheduleTable =
        Base64Json::Write(UserScheduleData::Play{{day, day}, now, UserFieldCharaData::ScheduleVersion, 0, 0});
    for (const WWWTypes::DropPresent& drop : drops) {
        member.dropPresent.push_back(MakeRef<WWWTypes::DropPresent>(drop));
    }
    return member;
}

} // namespace CommonLogic::LogicSchedule
