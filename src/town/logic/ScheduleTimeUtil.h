#pragma once

#include "town/ScheduleTimeUtil.h"

namespace CommonLogic {

/// The shared logic is told the time, so its own clock is never marked and stays at the epoch.
namespace ScheduleTimeUtil {

using DayClock::ChangeBaseTimeToDateTime, DayClock::ChangeUnitTimeMinute, DayClock::ChangeUnitTimeSec,
    DayClock::ChangeUnitTimeSecToBase, DayClock::GetDayKey, DayClock::GetDayTimeSec, DayClock::GetMsTimeToDateTime;

/// Subtracted from two times before their dates are compared.
inline constexpr TimeSpan DailyStartTime(DayClock::DAILY_START_TIME, 0, 0);

constexpr int64_t GetSystemTimeSec() {
    return 0;
}
constexpr int64_t GetSystemTimeMs() {
    return 0;
}
constexpr DateTime GetManageUnixTime() {
    return DayClock::UnitBaseTime;
}
constexpr DateTime GetManageUniversalTime() {
    return GetManageUnixTime();
}
/// From midnight, unlike the game's own.
constexpr int GetDayTimeMinute(int64_t sec) {
    return static_cast<int>(sec % DayClock::TIME_DAY / 60);
}

/// Kept for debugging tools; no reading of the clock applies them.
struct DebugSettings {
    int64_t m_DebugDeltaTime = 0;
    bool m_MainDebug = false;
    bool m_DebugSetUp = false;
    float m_DebugSpeed = 1;
};

inline PerRun<DebugSettings> Debug;

inline void SetDebugMode(bool on) {
    Debug->m_DebugSetUp = on;
}
inline int GetTimeCalcMode() {
    return Debug->m_DebugSetUp;
}
inline void SetDebugSpeed(float speed) {
    Debug->m_DebugSpeed = speed;
}
inline void SetDebugAddTime(int day, int hour, int minute) {
    Debug->m_DebugDeltaTime += ChangeUnitTimeSecToBase(ChangeUnitTimeSec(day, hour, minute));
}

/// In the device's present year; a month or day of 0 is the present one.
inline int64_t DebugUnitTimeSec(int month, int day, int hour, int minute, int sec) {
    const DateTime now = DateTime::Now();
    const DateTime time(now.Year(), month ? month : now.Month(), day ? day : now.Day(), hour, minute, sec);
    return (time - DayClock::UnitBaseTime).Ticks() / DayClock::BASE_TIME_SEC;
}

} // namespace ScheduleTimeUtil

namespace ScheduleUtil {

using DayClock::ChangeBaseTimeToDateTime, Random::Range;

inline constexpr int64_t BaseConstantValue = DayClock::BASE_TIME_SEC;

constexpr int64_t SecToTick(int64_t sec) {
    return sec * BaseConstantValue;
}
constexpr int64_t TickToSec(int64_t tick) {
    return tick / BaseConstantValue;
}

} // namespace ScheduleUtil

} // namespace CommonLogic
