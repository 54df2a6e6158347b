/*
 * Poses a picture from two independent sources. The action and its fade-in share one clock and
 * write to the action part, the image colour and the fade group. The moves of position, rotation
 * and scale each have a clock of their own and write to the offset part, so neither source
 * overwrites the other. Update applies both and then advances the clocks; SkipAction puts the
 * clocks at their ends and applies the result.
 */
#include "comic/stage/ComicSprite.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

FIELDS(ComicSprite, m_Image, m_OffsetTarget, m_ActTarget, m_FadeTarget);
REQUIRED(ComicSprite, m_Image, m_OffsetTarget, m_ActTarget, m_FadeTarget);

namespace {

/// Ends the move once its time is up.
float MoveRatio(float& count, float& time, eComicActionCurveType curve) {
    // A time of 0 means that no move runs, and the ratio of 1 keeps the value on its last target.
    if (time <= 0)
        return 1;
    if (count >= time) {
        // Clearing both marks the move as done, so Advance no longer counts and IsRunning is
        // false.
        count = time = 0;
        return 1;
    }
    // Unlike a key, a move without a curve is at its target at once.
    return curve == eComicActionCurveType::None ? 1.0f : ComicActionUtility::Shape(curve, count / time);
}

void Advance(float& count, float time) {
    if (time > 0)
        count += Time::Delta();
}

bool IsRunning(float count, float time) {
    return time > 0 && count < time;
}

} // namespace

void ComicSprite::Clear() {
    m_Image->SetSprite(nullptr);
    m_CurrentAciton.reset();
    m_FadeSec = m_ActionTimeCount = 0;
    m_ActionSpeed = 1;
    // The root is reset too, so the place in the cell must be set again after this.
    for (const Handle<Node>& part : {Handle<Node>(GetNode()), m_ActTarget, m_OffsetTarget}) {
        part->SetLocalPosition({});
        part->SetLocalRotation({});
        part->SetLocalScale(Vector3::One());
    }
    m_ActTarget->SetPivot({0.5f, 0.5f});
    m_Image->SetColor(Color::White());
    m_FadeTarget->SetAlpha(1);
    m_LerpPosCount = m_LerpPosTime = m_LerpRotateCount = m_LerpRotateTime = m_LerpScaleCount = m_LerpScaleTime = 0;
    m_LerpCurvePos = m_LerpCurveRotate = m_LerpCurveScale = eComicActionCurveType::None;
    // The final values are where the next move starts, so they go back to rest along with the
    // nodes.
    m_LerpStartPos = m_LerpFinalPos = {};
    m_LerpStartRotate = m_LerpFinalRotate = 0;
    m_LerpStartScale = m_LerpFinalScale = Vector2::One();
}

void ComicSprite::Setup(const std::string& refName, const Ref<Sprite>& picture, int priority) {
    m_RefName = refName;
    m_Priority = priority;
    m_Image->SetSprite(picture);
    m_Image->SetEnabled(static_cast<bool>(picture));
    // Without a picture the size is zero, which also makes the pivot's shift in ApplyActionAndFade
    // zero.
    m_ActTarget->SetSize(picture ? m_Image->NativeSize() : Vector2{});
}

void ComicSprite::PlayAction(std::optional<ComicAction> action, float fadeSec) {
    m_CurrentAciton = std::move(action);
    m_FadeSec = fadeSec;
    m_ActionTimeCount = 0;
    // Applied at once, so the pose of the action before does not stay until the next Update.
    ApplyActionAndFade(0);
}

void ComicSprite::SetActionPivot(float x, float y) {
    m_ActTarget->SetPivot({x, y});
}

void ComicSprite::SetLerpPosition(float x, float y, float sec, eComicActionCurveType curve) {
    // Starts from the old target even when the old move is still under way: one that stands at 40
    // on its way to 100 is continued from 100. The node itself moves with the next ApplyMoves.
    m_LerpStartPos = m_LerpFinalPos;
    m_LerpFinalPos = {x, y};
    m_LerpPosCount = 0;
    m_LerpPosTime = sec;
    m_LerpCurvePos = curve;
}

void ComicSprite::SetLerpRotate(float r, float sec, eComicActionCurveType curve) {
    m_LerpStartRotate = m_LerpFinalRotate;
    m_LerpFinalRotate = r;
    m_LerpRotateCount = 0;
    m_LerpRotateTime = sec;
    m_LerpCurveRotate = curve;
}

void ComicSprite::SetLerpScale(float x, float y, float sec, eComicActionCurveType curve) {
    m_LerpStartScale = m_LerpFinalScale;
    m_LerpFinalScale = {x, y};
    m_LerpScaleCount = 0;
    m_LerpScaleTime = sec;
    m_LerpCurveScale = curve;
}

void ComicSprite::Update() {
    ApplyActionAndFade(m_ActionTimeCount);
    // The speed scales the action and the fade-in only; the moves below advance in plain frame
    // time.
    m_ActionTimeCount += Time::Delta() * m_ActionSpeed;
    ApplyMoves();
    Advance(m_LerpPosCount, m_LerpPosTime);
    Advance(m_LerpRotateCount, m_LerpRotateTime);
    Advance(m_LerpScaleCount, m_LerpScaleTime);
}

void ComicSprite::ApplyActionAndFade(float sec) {
    Color color = Color::White();
    if (m_CurrentAciton) {
        m_CurrentAciton->ApplyToRectTransform(*m_ActTarget, sec);
        color = m_CurrentAciton->GetCalcedElement(eComicActionElementType::Color, sec).ToColor();
    } else {
        m_ActTarget->SetLocalPosition({});
        m_ActTarget->SetLocalRotation({});
        m_ActTarget->SetLocalScale(Vector3::One());
    }
    // The pivot turns and scales the picture about itself without moving it.
    const Vector2 size = m_ActTarget->Size();
    const Vector2 pivot = m_ActTarget->Pivot();
    // The position was set afresh above, so the shift does not add up over frames. For a size of
    // 200 x 100 and a pivot of {0, 0.5}, it is -100 in x and 0 in y.
    m_ActTarget->SetLocalPosition(m_ActTarget->LocalPosition() +
                                  Vector3{(pivot.x - 0.5f) * size.x, (pivot.y - 0.5f) * size.y, 0});
    m_Image->SetColor(color);
    // Kept apart from the action's alpha, which goes to the image colour. With a fade of 0.4
    // seconds, 0.1 seconds gives 0.25.
    m_FadeTarget->SetAlpha(m_FadeSec > 0 && sec < m_FadeSec ? sec / m_FadeSec : 1.0f);
}

void ComicSprite::ApplyMoves() {
    const float position = MoveRatio(m_LerpPosCount, m_LerpPosTime, m_LerpCurvePos);
    const Vector2 at = Lerp(m_LerpStartPos, m_LerpFinalPos, position);
    m_OffsetTarget->SetLocalPosition({at.x, at.y, 0});
    const float rotate = MoveRatio(m_LerpRotateCount, m_LerpRotateTime, m_LerpCurveRotate);
    // The angle is blended as a plain number: from 350 to 10 it turns back through 180 and does
    // not take the short way over 360.
    m_OffsetTarget->SetLocalEulerAngles({0, 0, m_LerpStartRotate + rotate * (m_LerpFinalRotate - m_LerpStartRotate)});
    const Vector2 scale =
        Lerp(m_LerpStartScale, m_LerpFinalScale, MoveRatio(m_LerpScaleCount, m_LerpScaleTime, m_LerpCurveScale));
    m_OffsetTarget->SetLocalScale({scale.x, scale.y, 1});
}

bool ComicSprite::IsMoving() const {
    return IsRunning(m_LerpPosCount, m_LerpPosTime) || IsRunning(m_LerpRotateCount, m_LerpRotateTime) ||
           IsRunning(m_LerpScaleCount, m_LerpScaleTime);
}

bool ComicSprite::IsExecutingAction() const {
    // The action, the fade-in and the moves must all have ended before this is false.
    return (m_CurrentAciton && m_ActionTimeCount < m_CurrentAciton->GetMaxSec()) || m_ActionTimeCount < m_FadeSec ||
           IsMoving();
}

void ComicSprite::SkipAction() {
    // The maximum lets an action that has already run past its end keep its time.
    if (m_CurrentAciton)
        m_ActionTimeCount = std::max(m_ActionTimeCount, m_CurrentAciton->GetMaxSec());
    m_ActionTimeCount = std::max(m_ActionTimeCount, m_FadeSec);
    m_LerpPosCount = m_LerpPosTime;
    m_LerpRotateCount = m_LerpRotateTime;
    m_LerpScaleCount = m_LerpScaleTime;
    ApplyActionAndFade(m_ActionTimeCount);
    // MoveRatio finds each count at its time, places the targets and clears the clocks, so
    // IsMoving is false afterwards.
    ApplyMoves();
}
