/*
 * Moves a wide line through a loop of states: wait at the start, scroll, wait at the end, fade
 * out, fade in. Update drives Step and counts the time spent in the current state, and ChangeState
 * sets that time back to 0. OnStart must have recorded the starting place before the loop can
 * return to it.
 */
#include "ui/widgets/text/ScrollText.h"

#include "platform/ui/Text.h"

FIELDS(ScrollText, m_Text, m_SpeedPerSec, m_StartSec, m_ReStartWaitSec, m_InOutAlphaSpeedPerSec);
REQUIRED(ScrollText, m_Text);

void ScrollText::OnStart() {
    m_StartPosition = m_Text->GetNode()->LocalPosition();
    ResetScroll();
}

void ScrollText::ResetScroll() {
    // A call before OnStart does nothing, and loses nothing, since OnStart resets once it has the
    // place.
    if (m_StartPosition) {
        m_Text->GetNode()->SetLocalPosition(*m_StartPosition);
        Fade(1);
        ChangeState(eState::Start);
    }
}

void ScrollText::Update() {
    // A line narrower than the frame stands still, and its state time stands still with it.
    if (m_Text->GetNode()->Size().x >= GetNode()->Size().x) {
        Step(Time::Delta());
        m_StateTime += Time::Delta();
    }
}

void ScrollText::Step(float seconds) {
    Node& line = *m_Text->GetNode();
    switch (m_State) {
    case eState::In:
        if (Fade(seconds * m_InOutAlphaSpeedPerSec) >= 1) {
            ChangeState(eState::Start);
        }
        break;
    case eState::Start:
        if (m_StateTime > m_StartSec) {
            ChangeState(eState::Scroll);
        }
        break;
    case eState::Scroll: {
        Vector3 place = line.LocalPosition();
        place.x -= seconds * m_SpeedPerSec;
        // The line stops when its right edge meets the frame's. In a frame 200 wide, a line of 300
        // ends at 100 - 300 = -200, which puts its right edge at 100.
        if (const float end = GetNode()->Size().x / 2 - line.Size().x; place.x < end) {
            place.x = end;
            ChangeState(eState::End);
        }
        line.SetLocalPosition(place);
        break;
    }
    case eState::End:
        if (m_StateTime > m_ReStartWaitSec) {
            ChangeState(eState::Out);
        }
        break;
    case eState::Out:
        if (Fade(-seconds * m_InOutAlphaSpeedPerSec) <= 0) {
            // The line jumps back only at opacity 0, so the jump is not seen.
            line.SetLocalPosition(*m_StartPosition);
            ChangeState(eState::In);
        }
        break;
    }
}

void ScrollText::ChangeState(eState state) {
    m_State = state;
    m_StateTime = 0;
}

float ScrollText::Fade(float change) {
    Color colour = m_Text->GetColor();
    colour.a = Clamp01(colour.a + change);
    m_Text->SetColor(colour);
    return colour.a;
}
