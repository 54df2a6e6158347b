/*
 * Multiplies a lasting base scale by a temporary factor and hands the product to the engine each
 * frame; a new change replaces the running one.
 */
#include "battle/system/BattleTimeScaler.h"

void BattleTimeScaler::SetChangeTimeScale(float scale, float seconds, float revertRatio) {
    m_ChangeTimeScale = scale;
    m_ChangeTimeScaleInit = scale;
    m_ChangeTimeScaleSec = seconds;
    m_ChangeTimeScaleSecRevert = seconds - seconds * revertRatio;
    m_IsChangeTimeScale = true;
}

void BattleTimeScaler::Update() {
    const double now = Time::Real();
    // Makes the first frame's elapsed time 0 instead of the whole time since start-up.
    if (m_BeforeTime == -1) {
        m_BeforeTime = now;
    }
    const float elapsed = static_cast<float>(now - m_BeforeTime);
    m_BeforeTime = now;
    if (m_IsChangeTimeScale) {
        m_ChangeTimeScaleSec = std::max(0.0f, m_ChangeTimeScaleSec - elapsed);
        const float stretch = m_ChangeTimeScaleSecRevert;
        if (stretch > 0 && m_ChangeTimeScaleSec <= stretch) {
            const float t = std::clamp((stretch - m_ChangeTimeScaleSec) / stretch, 0.0f, 1.0f);
            // With scale 0.2, 1 second and ratio 0.5, the stretch is 0.5; at 0.25 seconds left t
            // is 0.5 and the factor 0.6.
            m_ChangeTimeScale = m_ChangeTimeScaleInit + (1 - m_ChangeTimeScaleInit) * t;
        }
        if (m_ChangeTimeScaleSec <= 0) {
            m_ChangeTimeScale = 1;
            m_IsChangeTimeScale = false;
        }
    }
    Time::SetScale(m_BaseTimeScale * m_ChangeTimeScale);
}
