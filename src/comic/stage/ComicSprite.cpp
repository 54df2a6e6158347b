#include "comic/stage/ComicSprite.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

FIELDS(ComicSprite, m_Image, m_OffsetTarget, m_ActTarget, m_FadeTarget);
REQUIRED(ComicSprite, m_Image, m_OffsetTarget, m_ActTarget, m_FadeTarget);

float ComicSprite::Move::Ratio() {
    if (time <= 0)
        return 1;
    if (count >= time) {
        count = time = 0;
        return 1;
    }
    // Unlike a key, a move without a curve is at its target at once.
    return curve == eComicActionCurveType::None ? 1.0f : ComicActionUtility::Shape(curve, count / time);
}

void ComicSprite::Move::Advance(float delta) {
    if (time > 0)
        count += delta;
}

void ComicSprite::Clear() {
    m_Image->SetSprite(nullptr);
    m_CurrentAciton.reset();
    m_FadeSec = m_ActionTimeCount = 0;
    m_ActionSpeed = 1;
    for (const Handle<Node>& part : {Handle<Node>(GetNode()), m_ActTarget, m_OffsetTarget}) {
        part->SetLocalPosition({});
        part->SetLocalRotation({});
        part->SetLocalScale(Vector3::One());
    }
    m_ActTarget->SetPivot({0.5f, 0.5f});
    m_Image->SetColor(Color::White());
    m_FadeTarget->SetAlpha(1);
    m_LerpPos = m_LerpRotate = m_LerpScale = {};
    m_LerpStartPos = m_LerpFinalPos = {};
    m_LerpStartRotate = m_LerpFinalRotate = 0;
    m_LerpStartScale = m_LerpFinalScale = Vector2::One();
}

void ComicSprite::Setup(const std::string& refName, const Ref<Sprite>& picture, int priority) {
    m_RefName = refName;
    m_Priority = priority;
    m_Image->SetSprite(picture);
    m_Image->SetEnabled(static_cast<bool>(picture));
    m_ActTarget->SetSize(picture ? m_Image->NativeSize() : Vector2{});
}

void ComicSprite::PlayAction(std::optional<ComicAction> action, float fadeSec) {
    m_CurrentAciton = std::move(action);
    m_FadeSec = fadeSec;
    m_ActionTimeCount = 0;
    ApplyActionAndFade(0);
}

void ComicSprite::SetActionPivot(float x, float y) {
    m_ActTarget->SetPivot({x, y});
}

void ComicSprite::SetLerpPosition(float x, float y, float sec, eComicActionCurveType curve) {
    m_LerpStartPos = m_LerpFinalPos;
    m_LerpFinalPos = {x, y};
    m_LerpPos = {0, sec, curve};
}

void ComicSprite::SetLerpRotate(float r, float sec, eComicActionCurveType curve) {
    m_LerpStartRotate = m_LerpFinalRotate;
    m_LerpFinalRotate = r;
    m_LerpRotate = {0, sec, curve};
}

void ComicSprite::SetLerpScale(float x, float y, float sec, eComicActionCurveType curve) {
    m_LerpStartScale = m_LerpFinalScale;
    m_LerpFinalScale = {x, y};
    m_LerpScale = {0, sec, curve};
}

void ComicSprite::Update() {
    ApplyActionAndFade(m_ActionTimeCount);
    m_ActionTimeCount += Time::Delta() * m_ActionSpeed;
    ApplyMoves();
    for (Move* move : {&m_LerpPos, &m_LerpRotate, &m_LerpScale})
        move->Advance(Time::Delta());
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
    m_ActTarget->SetLocalPosition(m_ActTarget->LocalPosition() +
                                  Vector3{(pivot.x - 0.5f) * size.x, (pivot.y - 0.5f) * size.y, 0});
    m_Image->SetColor(color);
    m_FadeTarget->SetAlpha(m_FadeSec > 0 && sec < m_FadeSec ? sec / m_FadeSec : 1.0f);
}

void ComicSprite::ApplyMoves() {
    const float position = m_LerpPos.Ratio();
    const Vector2 at = Lerp(m_LerpStartPos, m_LerpFinalPos, position);
    m_OffsetTarget->SetLocalPosition({at.x, at.y, 0});
    const float rotate = m_LerpRotate.Ratio();
    m_OffsetTarget->SetLocalEulerAngles({0, 0, m_LerpStartRotate + rotate * (m_LerpFinalRotate - m_LerpStartRotate)});
    const Vector2 scale = Lerp(m_LerpStartScale, m_LerpFinalScale, m_LerpScale.Ratio());
    m_OffsetTarget->SetLocalScale({scale.x, scale.y, 1});
}

bool ComicSprite::IsMoving() const {
    return m_LerpPos.IsRunning() || m_LerpRotate.IsRunning() || m_LerpScale.IsRunning();
}

bool ComicSprite::IsExecutingAction() const {
    return (m_CurrentAciton && m_ActionTimeCount < m_CurrentAciton->GetMaxSec()) || m_ActionTimeCount < m_FadeSec ||
           IsMoving();
}

void ComicSprite::SkipAction() {
    if (m_CurrentAciton)
        m_ActionTimeCount = std::max(m_ActionTimeCount, m_CurrentAciton->GetMaxSec());
    m_ActionTimeCount = std::max(m_ActionTimeCount, m_FadeSec);
    for (Move* move : {&m_LerpPos, &m_LerpRotate, &m_LerpScale})
        move->count = move->time;
    ApplyActionAndFade(m_ActionTimeCount);
    ApplyMoves();
}
