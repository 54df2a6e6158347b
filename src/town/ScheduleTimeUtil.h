#pragma once

/// The units of the day clock: ticks, milliseconds or seconds from 1970-01-01, with no zone. A schedule day runs from
/// 04:00 to 28:00.
namespace DayClock {

inline constexpr int64_t BASE_TIME_SEC = TimeSpan::TICKS_PER_SECOND;
inline constexpr int64_t BASE_TIME_MS = TimeSpan::TICKS_PER_MILLISECOND;
inline constexpr int TIME_HOUR = 3600;
inline constexpr int TIME_DAY = 24 * TIME_HOUR;
inline constexpr int DAILY_START_TIME = 4;
inline constexpr int DAY_START_SEC = DAILY_START_TIME * TIME_HOUR;
inline constexpr int DAY_END_SEC = DAY_START_SEC + TIME_DAY;
inline constexpr DateTime UnitBaseTime = DateTime::UnixEpoch();

/// From DAY_START_SEC up to DAY_END_SEC.
constexpr int GetDayTimeSec(int64_t sec) {
    return static_cast<int>((sec - DAY_START_SEC) % TIME_DAY) + DAY_START_SEC;
}
/// It turns at midnight, not at 04:00.
constexpr int64_t GetDayKey(int64_t sec) {
    return sec / TIME_DAY;
}
constexpr int ChangeUnitTimeMinute(int day, int hour, int minute) {
    return (day * 24 + hour) * 60 + minute;
}
constexpr int ChangeUnitTimeSec(int day, int hour, int minute) {
    return ChangeUnitTimeMinute(day, hour, minute) * 60;
}
constexpr int64_t ChangeUnitTimeSecToBase(int64_t sec) {
    return sec * BASE_TIME_SEC;
}
constexpr DateTime ChangeBaseTimeToDateTime(int64_t base) {
    return UnitBaseTime + TimeSpan(base);
}
constexpr DateTime GetMsTimeToDateTime(int64_t ms) {
    return ChangeBaseTimeToDateTime(ms * BASE_TIME_MS);
}

} // namespace DayClock

/// The day clock of the town and the rooms, on the server's time. It is marked once a frame, so that all readers of a
/// frame see the same instant.
namespace ScheduleTimeUtil {

using DayClock::ChangeBaseTimeToDateTime, DayClock::ChangeUnitTimeMinute, DayClock::ChangeUnitTimeSec,
    DayClock::ChangeUnitTimeSecToBase, DayClock::GetDayKey, DayClock::GetDayTimeSec, DayClock::GetMsTimeToDateTime;

/// The server's clock as it stands.
int64_t GetLocalTimeBase();
/// The same in universal time, in seconds.
int64_t GetUniversalTime();
void SetMarkingTime();
/// Marks that time of the server's date.
void ResetBaseTime(int day, int hour, int minute);

/// The marked time; marks it first if it never was.
int64_t GetSystemTimeBase();
// These are 0 until then.
int64_t GetSystemTimeSec();
int64_t GetSystemTimeMs();
DateTime GetManageUnixTime();
inline DateTime GetManageUniversalTime() {
    return GetManageUnixTime();
}

constexpr int GetDayTimeMinute(int64_t sec) {
    return GetDayTimeSec(sec) / 60;
}
/// The game's clock has no debugging mode.
constexpr int GetTimeCalcMode() {
    return 0;
}

} // namespace ScheduleTimeUtil
