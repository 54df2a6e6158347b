#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class ArousalPopupUI;
class ArousalResultUI;
class PresentWindow;
class TemplateCloner;

/// The present screen: the present window, and the two arousal screens that a receipt of duplicates plays.
class PresentUI : public MenuUIBase {
    COMPONENT(PresentUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };
    /// Nothing sets it: it stays None.
    enum class eButton { None = -1, Get, History };

    void Setup();
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    eStep Step() const { return m_Step; }
    eButton SelectButton() const { return m_SelectButton; }

    const Handle<PresentWindow>& GetPresentWindow() const { return m_PresentWindow; }
    const Handle<ArousalPopupUI>& GetArousalPopupUI() const { return m_ArousalPopupUI; }
    const Handle<ArousalResultUI>& GetArousalResultUI() const { return m_ArousalResultUI; }
    /// The arousal screens lie over the whole screen and take its touches, so they stand only while they play.
    void SetActiveArousal(bool active);

private:
    void Update() override;
    void LateUpdate() override;
    void ChangeStep(eStep step);
    bool IsAnimPlaying() const;

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<PresentWindow> m_PresentWindow;
    Handle<Node> m_WindowRect;
    Handle<ArousalPopupUI> m_ArousalPopupUI;
    Handle<ArousalResultUI> m_ArousalResultUI;
    /// The arousal screens are layouts of their own, which the screen clones into itself.
    Handle<TemplateCloner> m_ArousalPopupCloner;
    Handle<TemplateCloner> m_ArousalResultCloner;
    eButton m_SelectButton = eButton::None;
    bool m_EraseGetIcon = false;
};
