#pragma once

// The ADVPenParent family: ADVPenParentChild, ADVPenParentChildPen, ADVPenParentChildPenShadow and ADVPenParent.

#include "platform/animation/Tween.h"

class TweenWrapper;

enum class ePenChildAnimationState { None, IdleUp, IdleDown, Decided, DecideDown, DecideUp };

/// A part of the pen. It swings slowly between a "before" and an "after" pose for ever, and dips once at a tap.
class ADVPenParentChild : public Component {
    COMPONENT(ADVPenParentChild, Component);

public:
    virtual void Setup();
    void SetActive(bool active);
    void OnClickScreen() { ChangeStateDecided(); }

    void ChangeStateIdleUp();
    void ChangeStateIdleDown();
    void ChangeStateDecided();
    void ChangeStateDecideDown();
    void ChangeStateDecideUp();

protected:
    enum class ePose { Before, After };

    virtual void JumpTo(ePose /*pose*/) {}
    /// From the other pose.
    virtual void SwingTo(ePose /*pose*/, float /*sec*/, Ease /*ease*/) {}

    Handle<TweenWrapper> m_Wrapper;
    Handle<Node> m_RectTransform;

private:
    void Update() override;

    ePenChildAnimationState m_State = ePenChildAnimationState::None;
};

class ADVPenParentChildPen : public ADVPenParentChild {
    COMPONENT(ADVPenParentChildPen, ADVPenParentChild);

public:
    void Setup() override;

private:
    void JumpTo(ePose pose) override;
    void SwingTo(ePose pose, float sec, Ease ease) override;

    int m_MoveY = 0;
    Vector2 m_BeforeLocalPosition;
    Vector2 m_AfterLocalPosition;
};

class ADVPenParentChildPenShadow : public ADVPenParentChild {
    COMPONENT(ADVPenParentChildPenShadow, ADVPenParentChild);

public:
    void Setup() override;

private:
    void JumpTo(ePose pose) override;
    void SwingTo(ePose pose, float sec, Ease ease) override;

    float m_AfterLocalScaleX = 1;
    Vector3 m_BeforeLocalScale;
    Vector3 m_AfterLocalScale;
};

/// The bobbing pen of the talk window, and its shadow.
class ADVPenParent : public Component {
    COMPONENT(ADVPenParent, Component);

public:
    void Setup();
    void SetPenActive(bool active);
    void OnClickScreen();

private:
    bool m_IsPenActive = true;
    Handle<ADVPenParentChildPen> m_Pen;
    Handle<ADVPenParentChildPenShadow> m_PenShadow;
};
