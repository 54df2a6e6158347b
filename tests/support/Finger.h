#pragma once

#include "platform/input/InputFeed.h"
#include "support/WorldTest.h"

/// One finger for tests that look between the frames of a touch. Each call runs one frame.
class Finger {
public:
    explicit Finger(int64_t source = 0) : m_Source(source) {}

    void Press(Vector2 point) {
        InputFeed::Press(m_Source, m_Point = point);
        RunFrames();
    }
    void MoveBy(Vector2 step) {
        InputFeed::Move(m_Source, m_Point += step);
        RunFrames();
    }
    void Release() {
        InputFeed::Release(m_Source, m_Point);
        RunFrames();
    }
    /// Two frames.
    void Tap(Vector2 point) {
        Press(point);
        Release();
    }

private:
    int64_t m_Source;
    Vector2 m_Point;
};
