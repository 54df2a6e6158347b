#pragma once

/// Sets the engine's time scale from the battle speed of the settings and from short slow-downs that the battle asks
/// for (hit stops, stuns, the last blow). It runs on real time, so a change ends also while time stands still.
class BattleTimeScaler {
public:
    /// Once a frame.
    void Update();
    void SetBaseTimeScale(float scale) { m_BaseTimeScale = scale; }
    float BaseTimeScale() const { return m_BaseTimeScale; }
    /// For `seconds` of real time the factor is `scale`; over the last (1 - revertRatio) of them it returns to 1.
    void SetChangeTimeScale(float scale, float seconds, float revertRatio);
    float ChangeTimeScale() const { return m_ChangeTimeScale; }
    bool IsChangeTimeScale() const { return m_IsChangeTimeScale; }
    /// The base scale must be chosen again, for the side whose turn it is.
    bool IsDirty = false;

private:
    /// Real seconds since start-up at the last update; -1 before the first.
    double m_BeforeTime = -1;
    float m_BaseTimeScale = 1;
    float m_ChangeTimeScale = 1;
    float m_ChangeTimeScaleInit = 1;
    /// Real seconds left of the change.
    float m_ChangeTimeScaleSec = 0;
    /// The final stretch, in real seconds, over which the factor returns to 1.
    float m_ChangeTimeScaleSecRevert = 0;
    bool m_IsChangeTimeScale = false;
};
