/*
 * Plays one particle: Play gives the image its sprite and size, then starts one tween for each
 * axis, and the end of the x tween destroys the node. The setters for the moves and the size
 * information only store values, so they must run before Play to count. The size is either left to
 * the fitter or written to the image with the fitter released.
 */
#include "ui/framework/effects/UIParticle.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/tween/TweenWrapper.h"

ENUM(eImageAxisDefaultSizeType, Error, SpriteSize, Constant, ParentSize);
FIELDS(ImageAxisDefaultSizeInformationValue, m_ImageDefaultSizeType, m_X, m_Y);
FIELDS(ImageAxisDefaultSizeInformation, m_ParentRectTransform, m_Sprite, m_Value);
FIELDS(UIParticleActionInformation, m_Tween, m_Move, m_EaseType, m_LoopType);
FIELDS(UIParticle, m_Image, m_SizeFitter, m_ActionTime, m_MoveX, m_MoveY, m_ImageDefaultSizeInformation);

namespace {

void StartMove(const UIParticleActionInformation& move, const std::string& axis, float seconds,
               OnTweenCompleteDelegate onEnd = {}) {
    TweenWrapperPlayArgument argument(move.m_Tween->GetNode());
    argument.AddParameter(axis, move.m_Move);
    argument.time = seconds;
    argument.easeType = move.m_EaseType;
    argument.loopType = move.m_LoopType;
    argument.oncompletecallback = std::move(onEnd);
    move.m_Tween->Play(argument);
}

// Error would come out as Vertical here, so the callers turn it away first.
Axis ToAxis(UIParticle::eAxis axis) {
    return axis == UIParticle::eAxis::Horizontal ? Axis::Horizontal : Axis::Vertical;
}

} // namespace

void UIParticle::Play() {
    // Without size information or an image this step is skipped, and the moves start all the same.
    if (m_ImageDefaultSizeInformation && m_Image) {
        ApplySize(*m_ImageDefaultSizeInformation);
    }
    // Only the x move gets the callback, so the particle's life hangs on x, whatever y does.
    StartMove(m_MoveX, "x", m_ActionTime, Bind(this, [this] { GetNode()->Destroy(); }));
    StartMove(m_MoveY, "y", m_ActionTime);
}

void UIParticle::ApplySize(const ImageAxisDefaultSizeInformation& information) {
    m_Image->SetSprite(information.m_Sprite);
    switch (information.m_Value.m_ImageDefaultSizeType) {
    // Hands both lengths to the fitter; m_X and m_Y are not read.
    case eImageAxisDefaultSizeType::SpriteSize:
        SetSizeFitterFitMode(eAxis::Vertical, FitMode::Preferred);
        SetSizeFitterFitMode(eAxis::Horizontal, FitMode::Preferred);
        break;
    case eImageAxisDefaultSizeType::Constant: FixSize({information.m_Value.m_X, information.m_Value.m_Y}); break;
    // The parent's size is read once, during Play, so a later resize does not reach the particle.
    // Without a parent the sprite is still set and the size stays.
    case eImageAxisDefaultSizeType::ParentSize:
        if (information.m_ParentRectTransform) {
            FixSize(information.m_ParentRectTransform->Size());
        }
        break;
    case eImageAxisDefaultSizeType::Error: break;
    }
}

void UIParticle::FixSize(Vector2 size) {
    SetImageAxisDefaultSizeConstant(eAxis::Vertical, size.y);
    SetImageAxisDefaultSizeConstant(eAxis::Horizontal, size.x);
}

void UIParticle::SetDefaultImageSize(float x, float y) {
    SizeInformation().m_Value.m_X = x;
    SizeInformation().m_Value.m_Y = y;
}

void UIParticle::SetImageAxisDefaultSizeConstant(eAxis axis, float value) {
    // Released first, so that the fitter does not overwrite the length set next.
    SetSizeFitterFitMode(axis, FitMode::None);
    SetImageSize(axis, value);
}

void UIParticle::SetImageSize(eAxis axis, float value) {
    if (!m_Image || axis == eAxis::Error) {
        return;
    }
    // Reads the whole size and changes one component, so the other axis keeps its length: 80 by 40
    // with Horizontal and 100 becomes 100 by 40.
    Vector2 size = m_Image->GetNode()->Size();
    size[ToInt(ToAxis(axis))] = value;
    m_Image->GetNode()->SetSize(size);
}

void UIParticle::SetSizeFitterFitMode(eAxis axis, FitMode fitMode) {
    if (m_SizeFitter && axis != eAxis::Error) {
        m_SizeFitter->SetFitMode(ToAxis(axis), fitMode);
    }
}

void UIParticle::SetSizeFitterActive(bool active) {
    if (m_SizeFitter) {
        m_SizeFitter->SetEnabled(active);
    }
}

void UIParticle::OnDestroy() {
    if (m_Image) {
        m_Image->SetSprite({});
    }
}

ImageAxisDefaultSizeInformation& UIParticle::SizeInformation() {
    // One setter is enough to make Play apply the whole record, defaults included. The type starts
    // as SpriteSize, so SetDefaultImageSize shows only once the type is Constant.
    return m_ImageDefaultSizeInformation ? *m_ImageDefaultSizeInformation : m_ImageDefaultSizeInformation.emplace();
}
