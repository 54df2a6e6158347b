/*
 * Keeps one reading of the clock, which the getters share until the next SetupDate, so values
 * fetched within one frame normally belong together.
 */
#pragma once

#include "platform/scene/Component.h"

/// The device's date and time, read once a frame.
class RealTimeClock : public Component {
    COMPONENT(RealTimeClock, Component);

public:
    void SetupDate();

    // In the device's zone.
    int GetYear() const { return m_DateTime.Year(); }
    int GetMonth() const { return m_DateTime.Month(); }
    int GetDay() const { return m_DateTime.Day(); }
    int GetHour() const { return m_DateTime.Hour(); }
    int GetMinuite() const { return m_DateTime.Minute(); }
    int GetSecond() const { return m_DateTime.Second(); }

    // Whole seconds, with the fraction cut off: 1.9 seconds after the epoch gives 1.
    int64_t GetUTCSecondFromEpoch() const { return m_UTC_FromEpoch.Ticks() / TimeSpan::TICKS_PER_SECOND; }

private:
    void OnCreate() override;
    void Update() override { SetupDate(); }

    // m_UTC moved by the zone's offset.
    DateTime m_DateTime;
    DateTime m_UTC;
    TimeSpan m_UTC_FromEpoch;
};
