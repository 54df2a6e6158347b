/*
 * Interpolates linearly over elapsed time. The last step returns the target itself, so a long
 * frame cannot overshoot and a zero duration never divides.
 */
#include "story/player/LevelChange.h"

void LevelChange::Start(float from, float to, float seconds) {
    m_Level = from;
    m_LevelTgt = to;
    m_Time = 0;
    m_TimeMax = seconds;
    m_IsRunning = true;
}

std::optional<float> LevelChange::Step() {
    if (!m_IsRunning) {
        return std::nullopt;
    }
    m_Time += Time::Delta();
    m_IsRunning = m_Time < m_TimeMax;
    return m_IsRunning ? Lerp(m_Level, m_LevelTgt, m_Time / m_TimeMax) : m_LevelTgt;
}
