#include "platform/input/Input.h"

#include "platform/input/InputFeed.h"
#include "platform/scene/FrameAccount.h"

namespace {

struct FingerEvent {
    /// Any but Stationary.
    TouchPhase phase;
    int64_t source;
    Vector2 position;
};

/// Turns the stream of finger events into one state a frame for each finger.
class Fingers {
public:
    static constexpr std::array<int64_t, 2> WHEEL_SOURCES = {INT64_MIN, INT64_MIN + 1};

    const std::vector<Touch>& Touches() const { return m_Touches; }
    bool IsIdle() const { return m_Touches.empty() && m_Waiting.empty(); }
    void Queue(TouchPhase phase, int64_t source, Vector2 position) { m_Waiting.push_back({phase, source, position}); }

    void CancelAll() {
        m_Waiting.clear();
        for (int i = 0; i < Count(m_Touches); ++i) {
            Queue(TouchPhase::Canceled, m_Sources[i], m_Touches[i].position);
        }
    }

    void Step() {
        for (int i = Count(m_Touches) - 1; i >= 0; --i) {
            if (IsOver(m_Touches[i].phase)) {
                m_Touches.erase(m_Touches.begin() + i);
                m_Sources.erase(m_Sources.begin() + i);
            } else {
                m_Touches[i].phase = TouchPhase::Stationary;
                m_Touches[i].delta = {};
            }
        }
        size_t applied = 0;
        while (applied < m_Waiting.size() && Apply(m_Waiting[applied])) {
            ++applied;
        }
        m_Waiting.erase(m_Waiting.begin(), m_Waiting.begin() + static_cast<ptrdiff_t>(applied));
    }

private:
    static bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    /// False when the event would hide a beginning or an end, and so has to wait for the next frame.
    bool Apply(const FingerEvent& event) {
        const int index = IndexOf(m_Sources, event.source);
        if (index < 0) {
            return event.phase != TouchPhase::Began || TryAdd(event);
        }
        Touch& touch = m_Touches[index];
        if (touch.phase == TouchPhase::Began || IsOver(touch.phase)) {
            return false;
        }
        if (event.phase == TouchPhase::Began) {
            // Its release was lost.
            touch.phase = TouchPhase::Canceled;
            return false;
        }
        if (event.phase != TouchPhase::Moved || event.position != touch.position) {
            touch.phase = event.phase;
        }
        touch.delta += event.position - std::exchange(touch.position, event.position);
        return true;
    }

    bool TryAdd(const FingerEvent& event) {
        // It waits for those that are leaving, to take over the lowest number: only finger 0 presses buttons.
        if (std::ranges::any_of(m_Touches, IsOver, &Touch::phase)) {
            return false;
        }
        int id = 0;
        while (std::ranges::find(m_Touches, id, &Touch::fingerId) != m_Touches.end()) {
            ++id;
        }
        m_Touches.push_back({id, TouchPhase::Began, event.position, {}, Contains(WHEEL_SOURCES, event.source)});
        m_Sources.push_back(event.source);
        return true;
    }

    /// Oldest first. A vector, which keeps its room, rather than a queue, which takes memory as it goes: a finger
    /// held down sends an event every frame. It holds a few events at most.
    std::vector<FingerEvent> m_Waiting;
    std::vector<Touch> m_Touches;
    /// One for each touch.
    std::vector<int64_t> m_Sources;
};

/// Two fingers that come down at the first notch, spread or close with the wheel, and leave once it rests.
class WheelPinch {
public:
    void Turn(float notches, Vector2 center, Fingers& fingers) {
        if (!m_IsDown) {
            if (!fingers.IsIdle()) {
                return;
            }
            m_IsDown = true;
            m_Center = center;
            m_Reach = m_WantedReach = START_REACH;
            Queue(TouchPhase::Began, fingers);
        }
        m_WantedReach = Clamp(m_WantedReach * std::pow(SPREAD_PER_NOTCH, notches), START_REACH / 8, START_REACH * 8);
        m_RestSeconds = 0;
    }

    void Step(Fingers& fingers) {
        if (!m_IsDown) {
            return;
        }
        m_Reach = Lerp(m_Reach, m_WantedReach, 0.5f);
        Queue(TouchPhase::Moved, fingers);
        m_RestSeconds += Time::UnscaledDelta();
        if (m_RestSeconds > LEAVE_AFTER_SECONDS) {
            Leave(fingers);
        }
    }

    void Leave(Fingers& fingers) {
        if (std::exchange(m_IsDown, false)) {
            Queue(TouchPhase::Canceled, fingers);
        }
    }

private:
    static constexpr float START_REACH = 80;
    static constexpr float SPREAD_PER_NOTCH = 1.15f;
    static constexpr float LEAVE_AFTER_SECONDS = 0.3f;

    void Queue(TouchPhase phase, Fingers& fingers) const {
        fingers.Queue(phase, Fingers::WHEEL_SOURCES[0], m_Center - Vector2(m_Reach, 0));
        fingers.Queue(phase, Fingers::WHEEL_SOURCES[1], m_Center + Vector2(m_Reach, 0));
    }

    bool m_IsDown = false;
    Vector2 m_Center;
    /// From the centre to each finger.
    float m_Reach = 0;
    float m_WantedReach = 0;
    float m_RestSeconds = 0;
};

struct Keys {
    bool back = false;
    /// Steps to the right, or to the left below 0.
    float sideways = 0;
    std::vector<Keystroke> strokes;
    std::string composition;
};

struct State {
    Fingers fingers;
    WheelPinch wheel;
    Keys keys;
    Keys nextKeys;
    std::optional<Rect> textArea;
    Vector2 pointer;
    Vector2 nextPointer;
};

PerRun<State> s_State;

} // namespace

EVERY_FRAME_AS(Input, "input") {
    State& state = *s_State;
    state.wheel.Step(state.fingers);
    state.fingers.Step();
    state.keys = state.nextKeys;
    state.pointer = state.nextPointer;
    state.nextKeys.back = false;
    state.nextKeys.sideways = 0;
    state.nextKeys.strokes.clear();
}

std::span<const Touch> Input::Touches() {
    return s_State->fingers.Touches();
}

int Input::TouchCount() {
    return Count(Touches());
}

Vector2 Input::PointerPosition() {
    return s_State->pointer;
}

bool Input::IsBackPressed() {
    return s_State->keys.back;
}

void Input::BeginTextEntry(const Rect& screenArea) {
    s_State->textArea = screenArea;
}

void Input::EndTextEntry() {
    s_State->textArea.reset();
    s_State->nextKeys.composition.clear();
}

std::optional<Rect> Input::TextEntryArea() {
    return s_State->textArea;
}

float Input::SidewaysScroll() {
    return s_State->keys.sideways;
}

std::span<const Keystroke> Input::Keystrokes() {
    return s_State->keys.strokes;
}

const std::string& Input::Composition() {
    return s_State->keys.composition;
}

void InputFeed::Press(int64_t source, Vector2 position) {
    s_State->nextPointer = position;
    s_State->wheel.Leave(s_State->fingers);
    s_State->fingers.Queue(TouchPhase::Began, source, position);
}

void InputFeed::Move(int64_t source, Vector2 position) {
    // Also for a mouse with no button down, which is no touch.
    s_State->nextPointer = position;
    s_State->fingers.Queue(TouchPhase::Moved, source, position);
}

void InputFeed::Release(int64_t source, Vector2 position) {
    s_State->nextPointer = position;
    s_State->fingers.Queue(TouchPhase::Ended, source, position);
}

void InputFeed::CancelTouches() {
    s_State->wheel = {};
    s_State->fingers.CancelAll();
}

void InputFeed::TurnWheel(float notches, Vector2 center) {
    s_State->wheel.Turn(notches, center, s_State->fingers);
}

void InputFeed::TurnWheelSideways(float notches) {
    s_State->nextKeys.sideways += notches;
}

void InputFeed::PressBack() {
    if (!s_State->textArea) {
        s_State->nextKeys.back = true;
    } else if (s_State->nextKeys.composition.empty()) {
        Input::EndTextEntry();
    }
}

void InputFeed::PressKey(EditKey key) {
    // While it composes, the keys belong to the input method.
    if (s_State->textArea && s_State->nextKeys.composition.empty()) {
        s_State->nextKeys.strokes.push_back({key, {}});
    } else if (!s_State->textArea && (key == EditKey::Left || key == EditKey::Right)) {
        s_State->nextKeys.sideways += key == EditKey::Left ? -1.0f : 1.0f;
    }
}

void InputFeed::Type(std::string_view text) {
    if (s_State->textArea) {
        s_State->nextKeys.strokes.push_back({EditKey::None, std::string(text)});
        s_State->nextKeys.composition.clear();
    }
}

void InputFeed::Compose(std::string_view unfinished) {
    if (s_State->textArea) {
        s_State->nextKeys.composition = unfinished;
    }
}
