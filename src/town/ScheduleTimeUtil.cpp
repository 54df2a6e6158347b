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
    if (m_SettingTimeBase == 0) {
        SetMarkingTime();
    }
    return m_SettingTimeBase;
}

int64_t GetSystemTimeMs() {
    return GetSystemTimeBase() / TimeSpan::TICKS_PER_MILLISECOND;
}

} // namespace ScheduleTimeUtil
