/*
 * Reads the clock, takes dates apart and puts them together, and converts them to and from text.
 * The time comes from the system or, once simulated, from a stored start plus the frame time; the
 * zone offset follows the same switch, so the two agree. Calendar work is left to std::chrono,
 * while DateTime itself holds only ticks. Parsing runs a scanner along the text, where each piece
 * taken shortens what is left, so the order of the calls is the grammar.
 */
#include "platform/core/DateTime.h"

#include <ctime>

namespace {

// Holds the UTC time at which Time::Real() would have been zero, so that the present is one
// addition away.
struct SimulatedClock {
    DateTime utcAtRealZero;
    TimeSpan zoneOffset;
};

// Empty while the system's clock is in use.
std::optional<SimulatedClock> s_Simulated;

// Cuts the time down to midnight before counting days from 1970. Days() truncates towards zero, so
// noon on 1969-12-31, half a day before the epoch, would otherwise count as day 0 and read as
// 1970-01-01.
std::chrono::year_month_day CalendarDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

/// The second that a leap second adds to its minute.
constexpr int LEAP_SECOND = 60;

/// Reads the pieces of a date off the front of a text.
struct DateScanner {
    std::string_view rest;

    // Takes one character if it is among `anyOf`, and otherwise leaves the text alone, so a caller
    // can try an optional mark.
    bool Take(std::string_view anyOf) {
        const bool found = !rest.empty() && anyOf.find(rest.front()) != std::string_view::npos;
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    // Reads at most `maxDigits` digits and leaves the rest, which lets "0930" be read as 09 and
    // then 30. The digits are used up and `number` is set even when the result is false.
    bool Number(int& number, int maxDigits, int low, int high) {
        const bool found = AtDigit();
        for (number = 0; maxDigits-- > 0 && AtDigit(); rest.remove_prefix(1)) {
            number = number * 10 + (rest.front() - '0');
        }
        return found && number >= low && number <= high;
    }

    std::optional<TimeSpan> TimeOfDay() {
        int hour = 0, minute = 0, second = 0;
        // Hours and minutes are required. Seconds are read only after a second colon and stay 0
        // without one, but a colon with no number after it fails.
        if (!Number(hour, 2, 0, 23) || !Take(":") || !Number(minute, 2, 0, 59) ||
            (Take(":") && !Number(second, 2, 0, LEAP_SECOND))) {
            return std::nullopt;
        }
        // A clock kept to the atomic time writes a leap second as :60. The game's days have none, so it reads as the
        // last second of its minute rather than rolling into the next.
        second = std::min(second, LEAP_SECOND - 1);
        int64_t fraction = 0;
        if (Take(".")) {
            // Each digit is worth a tenth of the one before, starting at 1,000,000 ticks, so ".25"
            // gives 2,000,000 + 500,000. From the eighth digit on the unit is 0: further digits
            // are passed over without counting.
            for (int64_t unit = TimeSpan::TICKS_PER_SECOND / 10; AtDigit(); unit /= 10, rest.remove_prefix(1)) {
                fraction += (rest.front() - '0') * unit;
            }
        }
        return TimeSpan(hour, minute, second) + TimeSpan(fraction);
    }

    std::optional<TimeSpan> Zone() {
        if (Take("Z")) {
            return TimeSpan();
        }
        // The sign is looked at before Take removes it, since Take does not tell which character
        // it found.
        const bool isBehind = rest.starts_with('-');
        int hours = 0, minutes = 0;
        // Minutes may follow with a colon, without one, or not at all: "+09:00", "+0900" and "+09"
        // all pass.
        if (!Take("+-") || !Number(hours, 2, 0, 14) || ((Take(":") || AtDigit()) && !Number(minutes, 2, 0, 59))) {
            return std::nullopt;
        }
        return isBehind ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
    }
};

} // namespace

ON_RUN_RESET {
    s_Simulated.reset();
}

TimeSpan Clock::ZoneOffset() {
    if (s_Simulated) {
        return s_Simulated->zoneOffset;
    }
    // The offset is the one in force now, summer time included, whatever date it is then applied
    // to.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

void Clock::Simulate(DateTime utc, TimeSpan zoneOffset) {
    // Taking off the time already run makes the clock read `utc` at this moment. Simulating
    // 12:00:00 when Real() is 10 stores 11:59:50, and at 15 the clock reads 12:00:05.
    s_Simulated = {utc - TimeSpan::FromSeconds(Time::Real()), zoneOffset};
}

TimeSpan TimeSpan::Scaled(double count, int64_t unit) {
    // Rounds to the nearest tick, so a product that falls just under a whole number in floating
    // point does not lose one.
    return TimeSpan(TruncToInt64(std::round(count * static_cast<double>(unit))));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    namespace chrono = std::chrono;
    // Year and month are clamped because they must name a real month. The day is only counted on
    // from the first, so February 30 of 2021 becomes March 2.
    const chrono::sys_days first = chrono::year(Clamp(year, 1, 9999)) / Clamp(month, 1, 12) / 1;
    const int64_t days = first.time_since_epoch().count() + day - 1;
    *this = UnixEpoch() + (TimeSpan(days * TimeSpan::TICKS_PER_DAY + millisecond * TimeSpan::TICKS_PER_MILLISECOND) +
                           TimeSpan(hour, minute, second));
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    if (s_Simulated) {
        return s_Simulated->utcAtRealZero.AddSeconds(Time::Real());
    }
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    return UnixEpoch() +
           TimeSpan(std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateScanner scan{Strings::Trim(text)};
    int year = 0, month = 0, day = 0;
    // The checks run left to right, so year and month are already read and in range when they set
    // the bound for the day; 2021-02-29 is refused.
    if (!scan.Number(year, 4, 1, 9999) || !scan.Take("-/") || !scan.Number(month, 2, 1, 12) || !scan.Take("-/") ||
        !scan.Number(day, 2, 1, DaysInMonth(year, month))) {
        return std::nullopt;
    }
    // A date without a time means midnight, while a separator followed by a bad time gives an
    // empty result and fails the whole text.
    const std::optional<TimeSpan> time = scan.Take("T ") ? scan.TimeOfDay() : TimeSpan();
    if (!time) {
        return std::nullopt;
    }
    const DateTime written = DateTime(year, month, day) + *time;
    if (scan.rest.empty()) {
        return written;
    }
    // The server writes its times in its own zone, some with the offset and some without, and the game reckons every
    // time on the server's clock: so an offset is checked but not applied, and both forms read the same whatever the
    // device's zone. Moved into the device's zone, a zoned time would fall hours away from a plain one of the tables.
    const std::optional<TimeSpan> zone = scan.Zone();
    // Whatever follows the time must be a zone and nothing more, so stray text after the date or
    // the zone is refused.
    return zone && scan.rest.empty() ? std::optional(written) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((std::chrono::year(year) / Clamp(month, 1, 12) / std::chrono::last).day()));
}

int DateTime::Year() const {
    return int(CalendarDate(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDate(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDate(*this).day()));
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from zero so that years carry by division. January 31 of 2020 plus one month
    // is 24241, which gives year 2020, month 2, and the day is cut to 29 so that it does not run
    // over into March.
    const int months = Year() * 12 + Month() - 1 + count;
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    return *this + Clock::ZoneOffset();
}
DateTime DateTime::ToUniversalTime() const {
    return *this - Clock::ZoneOffset();
}

std::string DateTime::ToIso8601() const {
    std::string text = ToText(*this, "yyyy-MM-ddTHH:mm:ss");
    // The fraction is not zero here, so trimming stops at a digit and never reaches the point:
    // ".5000000" becomes ".5". Seven places hold a full tick, so Parse gets back the same time.
    if (m_Ticks % TimeSpan::TICKS_PER_SECOND != 0) {
        text += ToText(*this, ".fffffff");
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

Value ValueTraits<DateTime>::Write(const DateTime& time) {
    return time.ToIso8601();
}

void ValueTraits<DateTime>::Read(const Value& value, DateTime& time) {
    const std::optional<DateTime> parsed = DateTime::Parse(value.AsString());
    if (!parsed) {
        value.Refuse(fmt::format("\"{}\" is no date", value.AsString()));
    }
    time = *parsed;
}

Value ValueTraits<TimeSpan>::Write(const TimeSpan& span) {
    return span.Ticks();
}
void ValueTraits<TimeSpan>::Read(const Value& value, TimeSpan& span) {
    span = TimeSpan(value.AsInt());
}
