#pragma once

#include "platform/animation/Tween.h"
#include "platform/ui/ContentFitter.h"

class Image;
class Sprite;
class TweenMoveToWrapper;

enum class eImageAxisDefaultSizeType { Error, SpriteSize, Constant, ParentSize };

/// How large a particle's image is.
struct ImageAxisDefaultSizeInformationValue {
    RECORD(ImageAxisDefaultSizeInformationValue);

    eImageAxisDefaultSizeType m_ImageDefaultSizeType = eImageAxisDefaultSizeType::SpriteSize;
    /// The size for Constant.
    float m_X = 0;
    float m_Y = 0;
};

struct ImageAxisDefaultSizeInformation {
    RECORD(ImageAxisDefaultSizeInformation);

    Handle<Node> m_ParentRectTransform;
    Ref<Sprite> m_Sprite;
    ImageAxisDefaultSizeInformationValue m_Value;
};

/// A particle's move along one axis.
struct UIParticleActionInformation {
    RECORD(UIParticleActionInformation);

    /// On the node that is moved.
    Handle<TweenMoveToWrapper> m_Tween;
    float m_Move = 0;
    Ease m_EaseType = Ease::Linear;
    TweenLoop m_LoopType = TweenLoop::None;
};

/// An image that flies by two moves, one along each axis, and destroys itself when the one along x ends.
class UIParticle : public Component {
    COMPONENT(UIParticle, Component);

public:
    enum class eAxis { Error, Vertical, Horizontal };

    void Play();

    void SetActionTime(float actionTime) { m_ActionTime = actionTime; }
    void SetMoveX(float move) { m_MoveX.m_Move = move; }
    void SetMoveY(float move) { m_MoveY.m_Move = move; }
    void SetMoveEaseTypeX(Ease easeType) { m_MoveX.m_EaseType = easeType; }
    void SetMoveEaseTypeY(Ease easeType) { m_MoveY.m_EaseType = easeType; }
    void SetMoveLoopTypeX(TweenLoop loopType) { m_MoveX.m_LoopType = loopType; }
    void SetMoveLoopTypeY(TweenLoop loopType) { m_MoveY.m_LoopType = loopType; }

    // What Play gives the image.
    void SetImageDefaultSizeInformation(const ImageAxisDefaultSizeInformation& information) {
        m_ImageDefaultSizeInformation = information;
    }
    void SetImageDefaultSizeInformationValue(const ImageAxisDefaultSizeInformationValue& value) {
        SizeInformation().m_Value = value;
    }
    void SetSprite(const Ref<Sprite>& sprite) { SizeInformation().m_Sprite = sprite; }
    void SetDefaultImageSizeType(eImageAxisDefaultSizeType type) {
        SizeInformation().m_Value.m_ImageDefaultSizeType = type;
    }
    void SetDefaultImageSize(float x, float y);

    // These act at once.
    /// Sets a length and stops the size fitter from changing it.
    void SetImageAxisDefaultSizeConstant(eAxis axis, float value);
    void SetImageSize(eAxis axis, float value);
    void SetSizeFitterFitMode(eAxis axis, FitMode fitMode);
    void SetSizeFitterActive(bool active);

private:
    void OnDestroy() override;
    ImageAxisDefaultSizeInformation& SizeInformation();
    void ApplySize(const ImageAxisDefaultSizeInformation& information);
    void FixSize(Vector2 size);

    Handle<Image> m_Image;
    Handle<ContentFitter> m_SizeFitter;
    float m_ActionTime = 0;
    UIParticleActionInformation m_MoveX;
    UIParticleActionInformation m_MoveY;
    std::optional<ImageAxisDefaultSizeInformation> m_ImageDefaultSizeInformation;
};
