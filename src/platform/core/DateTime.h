/*
 * Represents lengths and points of time as whole counts of 100 ns ticks, so that sums and
 * comparisons are plain integer work. A TimeSpan may be negative and is not bounded; a DateTime is
 * clamped to its range whenever it is built from ticks, and its sums go through that constructor.
 * Neither carries a zone, so a caller has to know whether a time is UTC or local. Clock supplies
 * the present and the offset that converts between the two.
 */
#pragma once

#include "platform/core/Vector.h"

#include <compare>

/// A length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is not taken for a length by accident; the unit is ticks,
    // not seconds.
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    // The parts need not be within their usual ranges: 90 minutes is an hour and a half. The
    // 64-bit constants keep the products from overflowing an int.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_Ticks(hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND) {}
    static TimeSpan FromMilliseconds(double count) { return Scaled(count, TICKS_PER_MILLISECOND); }
    static TimeSpan FromSeconds(double count) { return Scaled(count, TICKS_PER_SECOND); }
    static TimeSpan FromMinutes(double count) { return Scaled(count, TICKS_PER_MINUTE); }
    static TimeSpan FromHours(double count) { return Scaled(count, TICKS_PER_HOUR); }
    static TimeSpan FromDays(double count) { return Scaled(count, TICKS_PER_DAY); }

    constexpr int64_t Ticks() const { return m_Ticks; }
    // Days to Milliseconds are the parts of one length, each without what the larger unit holds,
    // and the Total forms are the whole length in one unit. Parts are cut towards zero and share
    // the sign: minus 90 minutes has Hours -1 and Minutes -30, but TotalHours -1.5.
    constexpr int Days() const { return static_cast<int>(m_Ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / TICKS_PER_MILLISECOND % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TICKS_PER_MILLISECOND; }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan Scaled(double count, int64_t unit);

    int64_t m_Ticks = 0;
};

// Sunday must stay first and the order unbroken, because GetDayOfWeek casts a number from 0 to 6
// to this type.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time with no zone, in ticks since 0001-01-01, which is the default. Sums stop at Min and Max.
class DateTime {
public:
    constexpr DateTime() = default;
    // The one place where the range is enforced; ticks below 0 become Min and those above the
    // bound become Max.
    constexpr explicit DateTime(int64_t ticks) : m_Ticks(Clamp(ticks, 0, MAX_TICKS)) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(MAX_TICKS); }
    // The ticks in the 719,162 days from 0001-01-01 to 1970-01-01, used to move between these
    // ticks and the system's count.
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    /// The device's clock, as Clock gives it.
    static DateTime Now();
    static DateTime UtcNow();
    /// "2020-01-31T04:00:00.5" or "2020/1/31 4:00"; the time is optional. A "Z" or an offset may follow, and the time
    /// is kept as written, in the zone of whoever wrote it: for the server's texts, the server's.
    static std::optional<DateTime> Parse(std::string_view text);
    // Leap years count, so February of 2020 gives 29. A month outside 1 to 12 is clamped.
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    // Day 0, 0001-01-01, is a Monday in this calendar, so one is added to put Sunday at 0: day 6
    // gives 7 % 7 = 0, a Sunday.
    constexpr DayOfWeek GetDayOfWeek() const { return static_cast<DayOfWeek>((TimeSpan(m_Ticks).Days() + 1) % 7); }
    // The ticks are not negative, so the remainder runs from 0 to one tick short of a day.
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TICKS_PER_DAY); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    // A day here is exactly 24 hours, with no regard to changes of summer time.
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // Keeps the time of day, and shortens the day of the month where the target month has fewer
    // days.
    DateTime AddMonths(int count) const;
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// "2020-01-31T04:00:00", with a fraction when there is one.
    std::string ToIso8601() const;

    constexpr DateTime operator+(TimeSpan span) const {
        // The span is clamped before the sum, since a huge one could overflow 64 bits before the
        // constructor saw it. Two values of at most MAX_TICKS add up to about 6.3e18, which still
        // fits.
        return DateTime(m_Ticks + Clamp(span.Ticks(), -MAX_TICKS, MAX_TICKS));
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    // Not clamped: the result is negative when `other` is later.
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    // The last tick of 9999-12-31, one short of 3,652,059 whole days.
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    int64_t m_Ticks = 0;
};

/// The device's clock and zone, read nowhere else.
namespace Clock {

// Local time minus UTC, so it is positive east of Greenwich: ToLocalTime adds it and
// ToUniversalTime takes it off.
TimeSpan ZoneOffset();
/// Until the next reset, the clock starts from `utc` and moves only with the frames.
void Simulate(DateTime utc, TimeSpan zoneOffset);

} // namespace Clock

DECLARE_VALUE_TRAITS(DateTime);
DECLARE_VALUE_TRAITS(TimeSpan);
