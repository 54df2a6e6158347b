#pragma once

class CanvasGroup;
class SwitchFade;

/// The bubble of marks over a fixed category button.
class LapQuestCategory : public Component {
    COMPONENT(LapQuestCategory, Component);

public:
    /// With no mark the bubble is hidden.
    void Setup(bool isNew, bool isStaminaReduction, bool isExistRepeat);

private:
    Handle<SwitchFade> m_SwitchFade;
    Handle<CanvasGroup> m_NewImage;
    Handle<CanvasGroup> m_StaminaImage;
    Handle<CanvasGroup> m_ExistImage;
    Handle<Node> m_SpeechBubble;
};
