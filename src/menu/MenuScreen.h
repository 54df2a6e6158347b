#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class UIGroup;

/// A screen of the menu scene: a main panel and further animated parts, which play in and out together. It takes input
/// only in between.
class MenuScreen : public MenuUIBase {
    COMPONENT(MenuScreen, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    /// For a back button of the screen's own.
    virtual void OnBackButtonCallBack() { PlayOut(); }

protected:
    void Update() override;
    virtual void ChangeStep(eStep step);
    virtual void OpenPanels();
    virtual void ClosePanels();
    virtual bool IsDonePlayIn() const { return AreAnimsEnded(); }
    virtual bool IsDonePlayOut() const;
    bool AreAnimsEnded() const;

    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<UIGroup> m_MainGroup;
    eStep m_Step = eStep::Hide;
};
