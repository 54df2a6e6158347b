/*
 * Runs the panel through its states Hide, In, Idle and Out. Update applies the pose of the current
 * state and time, then advances the time. ApplyState chooses the action for the state, and
 * ApplyAction poses the node and works out the alpha, which is only stored for GetAlpha. The zoom
 * has its own clock and its own two nodes, so it runs on across changes of state.
 */
#include "comic/stage/ComicCell.h"

#include "platform/ui/Image.h"

FIELDS(ComicCell, m_BGImage, m_Body, m_ZoomTarget, m_OffsetTarget);
REQUIRED(ComicCell, m_BGImage, m_Body, m_ZoomTarget, m_OffsetTarget);

void ComicCell::Clear() {
    m_State = eState::Hide;
    m_StateTime = 0;
    SetBGSprite(nullptr);
    m_CellInAction.reset();
    m_CellOutAction.reset();
    m_Action.reset();
    m_FadeSec = 0;
    m_ZoomSec = m_ZoomSecCount = 0;
    m_ActionSpeed = 1;
    m_CurrentAlpha = 0;
    m_ZoomStartOffset = m_ZoomEndOffset = {};
    m_ZoomStartScale = m_ZoomEndScale = Vector2::One();
    m_OffsetTarget->SetAnchoredPosition({});
    m_ZoomTarget->SetLocalScale(Vector3::One());
}

// Without a picture the image is switched off too.
void ComicCell::SetBGSprite(const Ref<Sprite>& picture) {
    m_BGImage->SetSprite(picture);
    m_BGImage->SetEnabled(static_cast<bool>(picture));
}

void ComicCell::SetupInOutAction(std::optional<ComicAction> inAction, std::optional<ComicAction> outAction,
                                 float fadeSec) {
    m_CellInAction = std::move(inAction);
    m_CellOutAction = std::move(outAction);
    m_FadeSec = fadeSec;
}

void ComicCell::SetState(eState state) {
    m_State = state;
    m_StateTime = 0;
    ApplyState(m_State, m_StateTime);
}

void ComicCell::Update() {
    ApplyState(m_State, m_StateTime);
    // Advanced after the pose is applied, so a state's time 0 is applied as well. The speed scales
    // actions and fades, but not the zoom.
    m_StateTime += Time::Delta() * m_ActionSpeed;
}

void ComicCell::ApplyState(eState state, float stateTime) {
    m_State = state;
    m_StateTime = stateTime;
    GetNode()->SetActive(state != eState::Hide);
    ApplyZoom();
    switch (state) {
    case eState::Hide:
        // The hidden cell already takes the first pose of the way in.
        ApplyAction(m_CellInAction ? &*m_CellInAction : nullptr, 0);
        GetNode()->SetActive(false);
        break;
    case eState::In:
        ApplyAction(m_CellInAction ? &*m_CellInAction : nullptr, stateTime);
        // Only the state changes here. The time runs on into Idle, and the idle pose comes with
        // the next call.
        if (!IsExecutingAction())
            m_State = eState::Idle;
        break;
    case eState::Idle:
        if (m_Action)
            ApplyAction(&*m_Action, stateTime);
        else
            ApplyAction(m_CellOutAction ? &*m_CellOutAction : nullptr, 0);
        break;
    case eState::Out:
        ApplyAction(m_CellOutAction ? &*m_CellOutAction : nullptr, stateTime);
        if (!IsExecutingAction()) {
            m_State = eState::Hide;
            GetNode()->SetActive(false);
        }
        break;
    }
}

void ComicCell::ApplyAction(const ComicAction* action, float sec) {
    if (action) {
        action->ApplyToRectTransform(*GetNode(), sec);
        m_CurrentAlpha = action->GetCalcedElement(eComicActionElementType::Color, sec).Arg(3) / 255;
    } else {
        GetNode()->SetLocalPosition({});
        GetNode()->SetLocalRotation({});
        GetNode()->SetLocalScale(Vector3::One());
        m_CurrentAlpha = 1;
    }
    // The fade multiplies the action's own alpha. With a fade of 0.5 seconds, 0.1 seconds gives a
    // factor of 0.2 in In and 0.8 in Out; Hide and Idle do not fade.
    if (m_FadeSec > 0 && sec < m_FadeSec) {
        if (m_State == eState::In)
            m_CurrentAlpha *= sec / m_FadeSec;
        else if (m_State == eState::Out)
            m_CurrentAlpha *= 1 - sec / m_FadeSec;
    }
}

void ComicCell::PlayAction(std::optional<ComicAction> action) {
    m_Action = std::move(action);
    m_StateTime = 0;
}

void ComicCell::PlayZoom(float sec, Vector2 position, Vector2 scale) {
    // Lands a running zoom on its end first, so the start values read below are that end and not a
    // point on the way.
    SkipZoom();
    m_ZoomSec = sec;
    m_ZoomSecCount = 0;
    m_ZoomStartOffset = m_OffsetTarget->AnchoredPosition();
    // The offset is the position negated: a position of {100, 50} takes the offset part to {-100,
    // -50}.
    m_ZoomEndOffset = -position;
    const Vector3 current = m_ZoomTarget->LocalScale();
    m_ZoomStartScale = {current.x, current.y};
    m_ZoomEndScale = scale;
    ApplyZoom();
}

void ComicCell::ApplyZoom() {
    m_ZoomSecCount += Time::Delta();
    // A zoom of no length is at its end at once. Halfway through 2 seconds, a scale from 1 to 3
    // stands at 2.
    const float ratio = m_ZoomSec > 0 ? Clamp01(m_ZoomSecCount / m_ZoomSec) : 1.0f;
    m_OffsetTarget->SetAnchoredPosition(Lerp(m_ZoomStartOffset, m_ZoomEndOffset, ratio));
    const Vector2 scale = Lerp(m_ZoomStartScale, m_ZoomEndScale, ratio);
    m_ZoomTarget->SetLocalScale({scale.x, scale.y, 1});
}

void ComicCell::SkipZoom() {
    // ApplyZoom still adds a frame's time to this, and the clamp keeps the ratio at 1.
    m_ZoomSecCount = m_ZoomSec;
    ApplyZoom();
}

const ComicAction* ComicCell::GetCurrentAction() const {
    const auto of = [](const std::optional<ComicAction>& action) { return action ? &*action : nullptr; };
    switch (m_State) {
    case eState::In: return of(m_CellInAction);
    case eState::Idle: return of(m_Action);
    case eState::Out: return of(m_CellOutAction);
    default: return nullptr;
    }
}

bool ComicCell::IsExecutingAction() const {
    const ComicAction* action = GetCurrentAction();
    // The longer of action and fade decides: an action of 0.8 seconds with a fade of 1.2 executes
    // until 1.2.
    return (action && m_StateTime < action->GetMaxSec()) || m_StateTime < m_FadeSec;
}

void ComicCell::SkipAction() {
    if (m_State != eState::Hide) {
        const ComicAction* action = GetCurrentAction();
        const float end = std::max(action ? action->GetMaxSec() : 0.0f, m_FadeSec);
        // At the end time IsExecutingAction turns false, so this one call also takes In to Idle
        // and Out to Hide. The maximum keeps a time already past the end from going back.
        ApplyState(m_State, std::max(m_StateTime, end));
    }
    SkipZoom();
}
