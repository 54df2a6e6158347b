#pragma once

// The TutorialMessage family: TutorialMessage and TutorialTarget.

#include "data/master/TutorialIds.h"

class Text;

/// The guide of the tutorials: a dark cover, a message in a corner, an arrow, and a trace that hints at a swipe.
class TutorialMessage : public Component {
    COMPONENT(TutorialMessage, Component);

public:
    /// Where the arrow points.
    enum class eArrowDirection { RightTop, RightBottom, LeftTop, LeftBottom };

    /// From the message to the screen's corner.
    static constexpr float MESSAGE_OFFSET = 64;

    /// The cover and the message, without the arrow.
    void Open(eTutorialMessageListDB messageID);
    void Clear();

    /// The text and its corner.
    void SetMessage(eTutorialMessageListDB messageID);
    void SetMessage(const std::string& text);
    void SetMessagePosition(eMessagePosition pos);

    /// `alpha` is a share of the cover's own.
    void SetEnableDark(bool flg, float alpha = 1, bool raycastTarget = true);
    void SetEnableMessage(bool flg) { ShowPart(m_MessageObj, flg); }
    void SetEnableArrow(bool flg) { ShowPart(m_ArrowObj, flg); }
    void SetEnableTrace(bool flg) { ShowPart(m_TraceObj, flg); }
    bool GetEnableArrow() const { return m_ArrowObj->IsActiveSelf(); }
    int GetDarkCanvasSortingOrder() const;

    /// The position of a part of the interface.
    void SetArrowPosition(Vector3 position) { m_ArrowObj->SetPosition(position); }
    /// A point that the main camera sees.
    void SetArrowWorldPosition(Vector3 point);
    void SetArrowOffset(const Handle<Node>& obj, Vector3 offset);
    void SetArrowDirection(eArrowDirection direction);

    // The trace is level: of its end, only x counts.
    void SetTracePosition(Vector2 startPos, Vector2 endPos);
    void SetTracePositionOffset(const Handle<Node>& obj, Vector2 offset, Vector2 move);

private:
    void ShowPart(const Handle<Node>& part, bool flg);
    void SetTraceWidth(float width);

    Handle<Node> m_Body;
    Handle<Node> m_DarkObj;
    Handle<Node> m_MessageObj;
    Handle<Node> m_ArrowObj;
    Handle<Text> m_MessageText;
    Handle<Node> m_TraceObj;
    /// Negative until it has been read.
    float m_DardDefaultAlpha = -1;
};

/// While it is on, its control stands above the tutorial's cover, to be seen and touched.
class TutorialTarget : public Component {
    COMPONENT(TutorialTarget, Component);

public:
    void SetEnable(bool enable) { m_Enable = enable; }
    bool GetEnable() const { return m_Enable; }

private:
    void Update() override;

    bool m_Enable = false;
    bool m_IsAttached = false;
};
