/*
 * Keeps one marked instant of the server's clock, in ticks, and derives the system and manage
 * times from it. GetLocalTimeBase and GetUniversalTime read the running clock instead and leave
 * the mark alone.
 */
#include "town/ScheduleTimeUtil.h"

#include "system/GameSystem.h"

namespace ScheduleTimeUtil {
namespace {

int64_t m_SettingTimeBase = 0;

} // namespace

ON_RUN_RESET {
    m_SettingTimeBase = 0;
}

int64_t GetLocalTimeBase() {
    return (GameSystem::Inst()->ServerTime() - DateTime::UnixEpoch()).Ticks();
}

void SetMarkingTime() {
    m_SettingTimeBase = GetLocalTimeBase();
}

int64_t GetSystemTimeBase() {
    // Zero stands for "not marked yet".
    if (m_SettingTimeBase == 0) {
        SetMarkingTime();
    }
    return m_SettingTimeBase;
}

int64_t GetUniversalTime() {
    return (GameSystem::Inst()->ServerTime().ToUniversalTime() - DayClock::UnitBaseTime).Ticks() /
           DayClock::BASE_TIME_SEC;
}

void ResetBaseTime(int /*day*/, int hour, int minute) {
    // The date comes from the server and the day argument is ignored: hour 4 and minute 30 mark
    // 04:30 of the server's current date.
    m_SettingTimeBase =
        (GameSystem::Inst()->ServerTime().Date() + TimeSpan(hour, minute, 0) - DayClock::UnitBaseTime).Ticks();
}

int64_t GetSystemTimeSec() {
    return m_SettingTimeBase / DayClock::BASE_TIME_SEC;
}
int64_t GetSystemTimeMs() {
    return m_SettingTimeBase / DayClock::BASE_TIME_MS;
}
DateTime GetManageUnixTime() {
    return ChangeBaseTimeToDateTime(m_SettingTimeBase);
}

} // namespace ScheduleTimeUtil
