/*
 * Shows one background picture on a node that can slide, scale and change tint. Each of the three
 * stops only its own kind of tween, so the others keep running. The last requested scale is
 * shared: ScaleTo stores it and MoveTo multiplies its target by it, so a scale has to be requested
 * before a move that should use it. The moving and scaling flags go up for a timed tween and come
 * down in its completion callback.
 */
#include "story/stage/ADVBackGround.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "story/ADVUtility.h"
#include "story/stage/StageSpace.h"

FIELDS(ADVBackGround, m_Image);
REQUIRED(ADVBackGround, m_Image);

void ADVBackGround::Initialize() {
    Node& node = *GetNode();
    // Emptying the sprite is what frees the layer, since IsEmpty looks at nothing else.
    SetSprite(nullptr);
    m_IsMoving = false;
    m_IsScale = false;
    SetEnableRender(false);
    SetAnchor(eADVScreenAnchor::Middle);
    SetPivot({0.5f, 0.5f});
    node.SetSizeDelta({});
    node.SetLocalPosition({});
    node.SetLocalScale(Vector3::One());
    Tween::Stop(&node);
    m_FinalScale = 1;
}

void ADVBackGround::SetSprite(const Ref<Sprite>& sprite) {
    if (m_Image) {
        m_Image->SetSprite(sprite);
    }
}

const Ref<Sprite>& ADVBackGround::GetSprite() const {
    return m_Image->GetSprite();
}

void ADVBackGround::SetDirty() {
    m_Image->SetMeshDirty();
}

void ADVBackGround::FitHeight() {
    if (IsEmpty()) {
        return;
    }
    const Vector2 picture = m_Image->NativeSize();
    // The anchors span the parent's width and meet at one height, so x stays 0 and y is the full
    // height: a 2000 by 1500 picture on a node 1000 wide gives 750.
    const Vector2 sizeDelta{0, picture.x > 0 ? GetNode()->Size().x * picture.y / picture.x : 0};
    if (GetNode()->SizeDelta() != sizeDelta) {
        GetNode()->SetSizeDelta(sizeDelta);
    }
}

void ADVBackGround::SetAnchor(eADVScreenAnchor anchor) {
    // Fractions of the parent's height, indexed by the enum's value; an anchor out of range
    // changes nothing.
    constexpr float HEIGHTS[] = {0.5f, 1, 0};
    if (HasIndex(HEIGHTS, anchor)) {
        GetNode()->SetAnchors({0, HEIGHTS[ToInt(anchor)]}, {1, HEIGHTS[ToInt(anchor)]});
    }
}

Vector3 ADVBackGround::AnchorPosToLocalPos(Vector2 pos) const {
    return Vector3(StageSpace::AnchoredToLocal(*GetNode(), pos));
}

void ADVBackGround::Slide(Vector2 pos, float sec, eADVCurveType curveType, Callback<> onComplete) {
    Tween::Stop(GetNode(), TweenKind::Move);
    // Without a duration the callback is not run, so callers must already have their flag down.
    if (sec <= 0) {
        GetNode()->SetLocalPosition(AnchorPosToLocalPos(pos));
        return;
    }
    Tween::MoveTo(GetNode(), AnchorPosToLocalPos(pos),
                  {.time = sec,
                   .delay = StageSpace::MOVE_DELAY,
                   .ease = ADVUtility::GetEaseType(curveType),
                   .onComplete = std::move(onComplete)});
}

void ADVBackGround::MoveTo(Vector2 pos, float sec, eADVCurveType curveType) {
    m_IsMoving = sec > 0;
    // At a final scale of 2, a target of (100, 50) becomes (200, 100), even while the scaling
    // tween is still on its way.
    Slide(pos * m_FinalScale, sec, curveType, Bind(this, &Self::OnCompleteMove));
}

void ADVBackGround::ScaleTo(float scale, float sec, eADVCurveType curveType) {
    Tween::Stop(GetNode(), TweenKind::Scale);
    m_FinalScale = scale;
    m_IsScale = sec > 0;
    if (!m_IsScale) {
        GetNode()->SetLocalScale({scale, scale, 1});
        return;
    }
    Tween::ScaleTo(GetNode(), TweenAxes{.x = scale, .y = scale},
                   {.time = sec,
                    .delay = StageSpace::MOVE_DELAY,
                    .ease = ADVUtility::GetEaseType(curveType),
                    .onComplete = Bind(this, &Self::OnCompleteScale)});
}

void ADVBackGround::PointScaleTo(float scale, float sec, float x, float y, eADVCurveType curveType) {
    // Slide gets no callback here, so nothing would lower a raised flag at its end.
    m_IsMoving = false;
    // Uses the new scale directly, because ScaleTo stores m_FinalScale only afterwards.
    Slide(Vector2(x, y) * scale, sec, curveType, nullptr);
    ScaleTo(scale, sec, curveType);
}

void ADVBackGround::ChangeColor(Color startColor, Color endColor, float sec, eADVCurveType curveType) {
    m_StartColor = startColor;
    m_EndColor = endColor;
    Tween::Stop(GetNode(), TweenKind::Value);
    // The start colour shows at once, so that a layer that is to fade in does not flash.
    OnUpdateColorChange(sec > 0 ? 0 : 1);
    if (sec > 0) {
        Tween::ValueTo(GetNode(), 0, 1, Bind(this, &Self::OnUpdateColorChange),
                       {.time = sec, .delay = StageSpace::SHORT_DELAY, .ease = ADVUtility::GetEaseType(curveType)});
    }
}

void ADVBackGround::OnUpdateColorChange(float value) {
    m_Image->SetColor(m_StartColor * (1 - value) + m_EndColor * value);
}
