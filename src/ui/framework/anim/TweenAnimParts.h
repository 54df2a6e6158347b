#pragma once

// The TweenAnimParts family: AlphaAnimUI, MoveAnimUI and ScaleAnimUI.

#include "ui/framework/anim/AnimUIBase.h"

/// Fades the canvas group on its node.
class AlphaAnimUI : public TweenAnimUI {
    COMPONENT(AlphaAnimUI, TweenAnimUI);

    void JumpTo(Pose pose) override { SetAlpha(AlphaOf(pose)); }
    void TweenTo(Pose pose, const TweenOptions& options) override;
    void StopTween() override;
    float AlphaOf(Pose pose) const;
    void SetAlpha(float alpha);

    float m_HideAlpha = 0;
    float m_ShowAlpha = 1;
    float m_EndAlpha = 0;
};

/// Slides its node; where the layout puts the node is the shown place.
class MoveAnimUI : public TweenAnimUI {
    COMPONENT(MoveAnimUI, TweenAnimUI);

public:
    void Prepare() override;
    /// Counts from the next in-play or Show.
    void SetShowPosOffset(Vector2 offset) { m_ShowPosOffset = offset; }

private:
    void JumpTo(Pose pose) override { GetNode()->SetAnchoredPosition(PositionOf(pose)); }
    void TweenTo(Pose pose, const TweenOptions& options) override;
    void StopTween() override;
    Vector2 PositionOf(Pose pose) const;

    /// Both are offsets from the shown place.
    Vector2 m_HidePos;
    Vector2 m_EndPos;
    Vector2 m_ShowPos;
    Vector2 m_ShowPosOffset;
};

/// Zooms its node.
class ScaleAnimUI : public TweenAnimUI {
    COMPONENT(ScaleAnimUI, TweenAnimUI);

public:
    void Show() override;

private:
    void JumpTo(Pose pose) override { GetNode()->SetLocalScale(ScaleOf(pose)); }
    void TweenTo(Pose pose, const TweenOptions& options) override;
    void StopTween() override;
    Vector3 ScaleOf(Pose pose) const;

    Vector2 m_HideScale;
    Vector2 m_ShowScale = Vector2::One();
    Vector2 m_EndScale;
};
