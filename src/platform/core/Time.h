#pragma once

#include <chrono>
#include <cstdint>

/// The frame clock, in seconds.
namespace Time {

inline constexpr float FIXED_STEP = 1.0f / 30;
/// A longer frame counts as this long for Delta.
inline constexpr float MAX_DELTA = 1.0f / 3;

/// This frame's length, capped and scaled.
float Delta();
float UnscaledDelta();
/// The sum of Delta.
float Now();
/// The sum of UnscaledDelta.
float UnscaledNow();
/// UnscaledNow at full precision: the real time since start-up, as of the start of this frame.
double Real();
float SinceSceneLoad();
int64_t FrameCount();

/// At 0 the frames go on, and Delta is 0.
float Scale();
void SetScale(float scale);

// For the frame loop.
void Advance(float realSeconds);
/// Uses up one fixed step, when one is due.
bool TakeFixedStep();
void MarkSceneLoad();

/// The processor time of the calling thread: what other work of the machine does not make longer.
std::chrono::nanoseconds ThreadTime();

} // namespace Time
