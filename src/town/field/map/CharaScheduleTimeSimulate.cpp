/*
 * Replays characters' days over a span of time, turning the stretches that begin in it into
 * requests that the field map plays. CreateTable sets the number of slots, AddSumilateState fills
 * them, and both replays then run over the filled ones. CalcSimulate merges the days into one
 * table sorted by time, so that the characters move in step. CalcSimulate2 catches each character
 * up on its own, from the time its last tag was played. Both compare seconds of the day and turn
 * them back into full times for the map.
 */
#include "town/field/map/CharaScheduleTimeSimulate.h"

#include "data/player/UserCharaUtil.h"
#include "town/ScheduleTimeUtil.h"
#include "town/field/map/FieldBuildMap.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/field/net/FldComPartyScript.h"

namespace {

/// Seconds of the game day; 0 stays 0, as a time of none.
int64_t DaySec(int64_t time) {
    return time == 0 ? 0 : ScheduleTimeUtil::GetDayTimeSec(time);
}

} // namespace

void CharaScheduleTimeSimulate::ScheduleTimePack::InsertTimeKey(int charaIndex, int timeIndex, int time) {
    if (m_EntryNum > m_Max) {
        return;
    }
    // The upper bound puts a key behind those of the same time, so characters that start together
    // keep the order they were entered in. With 0 and 28800 present, another 28800 goes last.
    const auto at = std::ranges::upper_bound(m_Table, time, {}, &ScheduleTimeKey::m_TimeKey);
    m_Table.insert(at, {charaIndex, timeIndex, time});
    ++m_EntryNum;
}

void CharaScheduleTimeSimulate::ScheduleTimePack::InsertSchedule(const UserScheduleData::ListPack& day,
                                                                 int charaIndex) {
    for (int i = 0; i < day.GetListNum(); ++i) {
        InsertTimeKey(charaIndex, i, day.m_Table[i].m_WakeTime);
    }
}

void CharaScheduleTimeSimulate::CreateTable(int fnum) {
    m_EntryCharaTable.assign(fnum, nullptr);
    m_EntryCharaMax = fnum;
    m_EntryCharaNum = 0;
}

void CharaScheduleTimeSimulate::AddSumilateState(const Ref<FieldObjHandleChara>& chara) {
    // A character beyond the slots made by CreateTable is dropped without notice.
    if (m_EntryCharaNum < m_EntryCharaMax) {
        m_EntryCharaTable[m_EntryCharaNum++] = chara;
    }
}

void CharaScheduleTimeSimulate::SetUpPartyCom(FldComPartyScript& script) const {
    for (int i = 0; i < m_EntryCharaNum; ++i) {
        script.StackSendCmd(FldComPartyScript::eCmd::ChangeSchedule, m_EntryCharaTable[i]->m_ManageID, {});
    }
}

bool CharaScheduleTimeSimulate::TakeUp(FieldObjHandleChara& chara, int index, int64_t timeSec, FieldBuildMap& map,
                                       bool isSimulate) {
    FieldBuildMapReq requests;
    chara.PlaySceheduleTag(index, requests);
    // A stretch that asks for nothing leaves the map untouched, and the false tells the caller to
    // leave the change time too.
    if (!requests.IsRequest()) {
        return false;
    }
    // The mode holds only while the map plays these requests.
    chara.m_IsSimulateMode = isSimulate;
    map.PlayRequest(requests, ScheduleTimeUtil::ChangeUnitTimeSecToBase(timeSec));
    chara.m_IsSimulateMode = false;
    requests.ClearRequest();
    return true;
}

void CharaScheduleTimeSimulate::CalcSimulate(int64_t fromTime, int64_t toTime, FieldBuildMap& map, bool frefresh) {
    const bool refresh = frefresh;
    const int64_t a = DaySec(fromTime);
    const int64_t b = DaySec(toTime);
    // The search below wants keys later than `from`, so -1 lets a stretch that begins at second 0
    // be found.
    const int64_t from = a == 0 ? -1 : a;
    // Added to a key's second, this gives its full time. If fromTime 200000 is second 27200 of its
    // day, this is 172800, and a key at 28800 plays at 201600. With no from-time it is worked out
    // from toTime.
    const int64_t dayBase = fromTime != 0 ? fromTime - from : toTime - b;
    // A character without a day (none was drawn for it yet) has no slots to replay: it is passed over, so that it
    // neither stops the replay of the others nor loses their moves, and still takes the to-time below.
    int count = 0;
    for (int i = 0; i < m_EntryCharaNum; ++i) {
        if (refresh) {
            m_EntryCharaTable[i]->RefleshSchedule(toTime);
        }
        if (const auto& day = m_EntryCharaTable[i]->GetScheduleList()) {
            count += day->GetListNum();
        }
    }
    ScheduleTimePack pack(count);
    for (int i = 0; i < m_EntryCharaNum; ++i) {
        if (const auto& day = m_EntryCharaTable[i]->GetScheduleList()) {
            pack.InsertSchedule(*day, i);
        }
    }
    auto key =
        std::ranges::upper_bound(pack.m_Table, from, {}, [](const ScheduleTimeKey& k) { return int64_t(k.m_TimeKey); });
    if (key == pack.m_Table.end()) {
        key = pack.m_Table.begin();
    }
    while (key != pack.m_Table.end() && key->m_TimeKey <= b) {
        const int time = key->m_TimeKey;
        FieldBuildMapReq requests;
        // Keys of the same second share one set of requests, so the map gets those characters'
        // moves in one play.
        for (; key != pack.m_Table.end() && key->m_TimeKey == time; ++key) {
            m_EntryCharaTable[key->m_CharaIndex]->PlaySceheduleTag(key->m_TimeIndex, requests);
        }
        if (requests.IsRequest()) {
            map.PlayRequest(requests, ScheduleTimeUtil::ChangeUnitTimeSecToBase(dayBase + time));
            requests.ClearRequest();
        }
    }
    for (int i = 0; i < m_EntryCharaNum; ++i) {
        m_EntryCharaTable[i]->SetScheduleTime(toTime);
    }
}

bool CharaScheduleTimeSimulate::CalcSimulate2(int64_t nowTimeBase, int64_t nextTimeBase, FieldBuildMap& map,
                                              bool frefresh, bool isAllSimulate) {
    const bool refresh = frefresh;
    if (m_EntryCharaNum == 0) {
        return refresh;
    }
    if (refresh) {
        const int64_t dayStart = ScheduleTimeUtil::GetDayKey(nowTimeBase) * DayClock::TIME_DAY;
        for (int i = 0; i < m_EntryCharaNum; ++i) {
            m_EntryCharaTable[i]->RefleshSchedule(dayStart);
        }
    }
    bool isAnyTaken = false;
    for (int i = 0; i < m_EntryCharaNum; ++i) {
        FieldObjHandleChara& chara = *m_EntryCharaTable[i];
        const auto entry = UserCharaUtil::GetRoomChara(chara.m_ManageID);
        const bool isReserved = entry && entry->IsReservedReCreateSchedule();
        const auto day = chara.GetScheduleList();
        if (!day) {
            // Nothing to catch up without a day, and the others still are. It takes the next time, but no change
            // time, which would have no day to count from.
            chara.SetScheduleTime(nextTimeBase);
            continue;
        }
        // The full times below count from the day that the schedule was set for, not from the day
        // of nextTimeBase.
        const int64_t fday = chara.GetLastScheduleSettingDay() * DayClock::TIME_DAY;
        const int64_t a = DaySec(chara.GetLastPlayScheduleTagTime());
        const int64_t from = a == 0 ? -1 : a;
        const int64_t b = DaySec(nextTimeBase);
        // A next time right on the day's border is second 0. A full run takes it as the end of the
        // day, since with 0 it would stop after the stretches that begin at 0.
        const int64_t c = isAllSimulate && b == 0 ? DayClock::TIME_DAY : b;
        int j = FindIndex(day->m_Table, [from](const auto& seg) { return seg.m_WakeTime > from; });
        j = std::max(j, 0);
        int count = 0;
        while (j + count < day->GetListNum() && day->m_Table[j + count].m_WakeTime <= c) {
            const int index = j + count;
            const int64_t begin = fday + day->m_Table[index].m_WakeTime;
            if (TakeUp(chara, index, begin, map, isReserved)) {
                if (chara.m_PlayScheduleTag != chara.m_ScheduleTagID) {
                    // Its day drifted from the schedule here: the rest waits for a new one.
                    break;
                }
                chara.SetStateChangeTime(begin);
            }
            // A stretch that asked for nothing counts as well, and one is enough for a true
            // result.
            ++count;
        }
        // Nothing was counted, but the character may not be doing what its current stretch says.
        // That stretch is the last to begin by `c`: with starts at 0, 28800 and 64800 and `c` at
        // 30000, `after` is 2 and `holding` is 1. An empty day gives 0, which the test against the
        // list's length turns away.
        if (count == 0 && !isAllSimulate) {
            const int after = FindIndex(day->m_Table, [c](const auto& seg) { return seg.m_WakeTime > c; });
            const int holding = std::max((after < 0 ? day->GetListNum() : after) - 1, 0);
            if (holding < day->GetListNum()) {
                const auto& seg = day->m_Table[holding];
                const bool isPlayed =
                    chara.m_PlayScheduleTag == seg.m_TagNameID && chara.m_ScheduleTagID == seg.m_TagNameID;
                if (seg.m_Type != UserScheduleData::eType::End && !isPlayed) {
                    const int64_t begin = fday + seg.m_WakeTime;
                    TakeUp(chara, holding, begin, map, true);
                    if (chara.m_PlayScheduleTag == chara.m_ScheduleTagID) {
                        chara.SetStateChangeTime(begin);
                        count = 1;
                    }
                }
            }
        }
        chara.SetScheduleTime(nextTimeBase);
        // A full run ends with the schedule's day, so the day's end replaces the change time of
        // the last stretch taken up.
        if (isAllSimulate) {
            chara.SetStateChangeTime(fday + DayClock::TIME_DAY);
        }
        isAnyTaken |= count > 0;
    }
    return isAnyTaken || refresh;
}
