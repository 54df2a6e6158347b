/*
 * Holds a number of seconds that Update lowers while the timer runs. It begins stopped, so Start
 * or SetTimeAndPlay has to come first.
 */
#pragma once

/// Counts down to 0, and keeps running there.
class SimpleTimer {
public:
    explicit SimpleTimer(float seconds = 0) : m_Time(seconds) {}

    float Sec() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    void SetTimeAndPlay(float seconds) {
        SetTime(seconds);
        Start();
    }
    void Start() { m_IsStop = false; }
    void Stop() { m_IsStop = true; }
    void Update(float deltaTime) {
        if (!m_IsStop) {
            // With 0.1 left, a step of 0.25 gives 0, not -0.15.
            m_Time = std::max(m_Time - deltaTime, 0.0f);
        }
    }

private:
    float m_Time;
    bool m_IsStop = true;
};
