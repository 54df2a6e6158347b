/*
 * Turns times and spans into display text, with most of the wording read from the common text
 * table. The limit texts go through LargestUnitOf, which drops everything below the largest whole
 * unit, while the build time joins hours and minutes. Only the last login text reads the server
 * clock; the other functions take their time from the caller.
 */
#include "ui/framework/UIUtility.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "system/GameSystem.h"

namespace UIUtility {
namespace {

using enum eText_CommonDB;

constexpr int MOST_DAYS = 999;
constexpr int MINUTE_SECONDS = 60;
constexpr int HOUR_SECONDS = 60 * MINUTE_SECONDS;
constexpr int DAY_SECONDS = 24 * HOUR_SECONDS;

const std::string& Word(eText_CommonDB id) {
    return DatabaseManager::Current().GetTextCommon(id);
}

/// A span in its largest unit, the number padded so that a list of them lines up.
struct LargestUnit {
    std::string number;
    eText_CommonDB unit;
};

LargestUnit LargestUnitOf(TimeSpan span) {
    if (span.Days() >= 1) {
        return {Format("{0,3}", span.Days()), CommonTimeDay};
    }
    if (span.Hours() >= 1) {
        return {Format("{0,2}", span.Hours()), CommonTimeHour};
    }
    // The floor of 1 matters to PassSpan, which has no branch for the last minute: 30 seconds left
    // reads as 1 minute, and so does a negative span.
    return {Format("{0,3}", std::max(span.Minutes(), 1)), CommonTimeMinute};
}

std::string PassSpan(eText_CommonDB leadIn, TimeSpan span) {
    const auto [number, unit] = LargestUnitOf(span);
    return Word(leadIn) + Word(CommonTimeRemain) + Format(Word(GemShopPurchaseLimitFormatRich), number) + Word(unit);
}

} // namespace

std::string GetLastLoginString(DateTime lastTime) {
    const TimeSpan span = GameSystem::Inst()->ServerTime() - lastTime;
    if (span.Days() >= 1) {
        // A login 1200 days ago reads as 999 days.
        return Format("{0}日前", std::min(span.Days(), MOST_DAYS));
    }
    // The two clocks differ a little, so a login may seem to lie ahead.
    return span.Hours() >= 1 ? Format("{0}時間前", span.Hours()) : Format("{0}分前", std::max(span.Minutes(), 0));
}

std::string GetSpanString(TimeSpan span) {
    // Exactly 999 days is still shown; 1000 days gives an empty text.
    return span.Days() > MOST_DAYS ? "" : GetMissionLimitSpanString(span);
}

std::string GetMissionLimitSpanString(TimeSpan span) {
    // Catches spans that have run out as well, since their total is zero or negative. This text
    // carries no number.
    if (span.TotalMinutes() < 1) {
        return Word(CommonTimeRemain) + Word(CommonTimeMin);
    }
    const auto [number, unit] = LargestUnitOf(span);
    return Word(CommonTimeRemain) + number + Word(unit);
}

std::string GetTradeLimitSpanString(std::optional<TimeSpan> span) {
    return span ? GetMissionLimitSpanString(*span) : Word(PresentFilterNotExistDeadLine);
}

std::string GetPremiumLimitSpanString(TimeSpan span) {
    return PassSpan(GemShopPurchaseLimitFormat, span);
}

std::string GetRegularPassSpanString(TimeSpan span) {
    return PassSpan(GemShopReloadDay, span);
}

std::string GetDayOfWeek(DayOfWeek dayOfWeek) {
    // Needs the seven day texts to have consecutive ids from CommonSunday on, in the order of
    // DayOfWeek.
    return Word(static_cast<eText_CommonDB>(ToInt(CommonSunday) + ToInt(dayOfWeek)));
}

// Each remainder strips the larger units first: 93784 seconds give 1 day, 2 hours, 3 minutes and 4
// seconds.
void GetRemainTimeToTimes(int& days, int& hours, int& minutes, int& seconds, int64_t totalSeconds) {
    days = static_cast<int>(totalSeconds / DAY_SECONDS);
    hours = static_cast<int>(totalSeconds % DAY_SECONDS / HOUR_SECONDS);
    minutes = static_cast<int>(totalSeconds % HOUR_SECONDS / MINUTE_SECONDS);
    seconds = static_cast<int>(totalSeconds % MINUTE_SECONDS);
}

std::string GetBuildTimeString(int64_t sec) {
    if (sec < MINUTE_SECONDS) {
        return Format(Word(TownBuildRemainSec), sec);
    }
    // Seconds are dropped from here on, and a part that is zero is left out: 3725 seconds show 1
    // hour and 2 minutes, 7200 only the hours. As sec is at least 60, one part always remains.
    const int64_t hours = sec / HOUR_SECONDS;
    const int64_t minutes = sec % HOUR_SECONDS / MINUTE_SECONDS;
    return (hours > 0 ? Format(Word(TownBuildRemainHour), hours) : "") +
           (minutes > 0 ? Format(Word(TownBuildRemainMinute), minutes) : "");
}

} // namespace UIUtility
