/*
 * Derives the local time and the time since 1970 from a single UTC reading, so that they agree.
 */
#include "system/tools/RealTimeClock.h"

#include "engine/core/Helper.h"

FIELDS(RealTimeClock);

namespace {

const DateTime UNIX_EPOCH(1970, 1, 1);

} // namespace

void RealTimeClock::OnCreate() {
    // Gives the getters a valid time before the first Update.
    SetupDate();
    Helper::RandomInit();
}

void RealTimeClock::SetupDate() {
    m_UTC = DateTime::UtcNow();
    m_DateTime = m_UTC + Clock::ZoneOffset();
    m_UTC_FromEpoch = m_UTC - UNIX_EPOCH;
}
