#pragma once

/// A filter's level on its way to a target, at a constant rate.
class LevelChange {
public:
    void Start(float from, float to, float seconds);
    /// This frame's level; none while it rests. A change without a duration arrives in its first step.
    std::optional<float> Step();

private:
    float m_Level = 0;
    float m_LevelTgt = 0;
    float m_Time = 0;
    float m_TimeMax = 0;
    bool m_IsRunning = false;
};
