/*
 * Turns the platform's delta time into game frames, capped at m_MaxSkip. Update refreshes
 * m_UpdateDelta, and LateUpdate the other deltas and the measured rate.
 */
#include "engine/core/Frame.h"

namespace {

constexpr int DEFAULT_FPS = 30;

PerRun<Frame> s_Instance;

} // namespace

Frame* Frame::Instance() {
    return &*s_Instance;
}

void Frame::Init() {
    m_Fps = m_DeltaOrg = 0;
    // Keeps the rate at 1 or more, since FrameToSecond divides by it.
    m_GameFps = World::TargetFrameRate() < 1 ? DEFAULT_FPS : World::TargetFrameRate();
    m_MaxSkip = RoundToInt(1 / Time::MAX_DELTA);
}

float Frame::FramesAdvanced() const {
    return std::min<float>(Time::Delta() * m_GameFps, m_MaxSkip);
}

void Frame::Update() {
    m_UpdateDelta = FramesAdvanced();
}

void Frame::LateUpdate() {
    m_Delta = m_DeltaOrg = FramesAdvanced();
    m_DeltaSec = m_DeltaSecOrg = FrameToSecond(m_Delta);
    m_Fps = m_DeltaSec > 0 ? 1 / m_DeltaSec : 0;
}
