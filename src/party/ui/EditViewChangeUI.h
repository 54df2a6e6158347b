/*
 * Declares a menu screen around a ViewSelectWindow. Setup must come before PlayIn, as it gives the
 * window its character and callback; IsMenuEnd turns true once the closing is over.
 */
#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class ViewSelectWindow;

/// Shows a character's two looks and sends the one chosen.
class EditViewChangeUI : public MenuUIBase {
    COMPONENT(EditViewChangeUI, MenuUIBase);

public:
    enum class eStep { Hide, In, Idle, Out, End };

    void Setup(int64_t managedCharaId);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    // Setup binds this to the window, so choosing a look closes the screen.
    void CallBackViewCharaIDSet() { PlayOut(); }
    const Handle<ViewSelectWindow>& SelectWindow() const { return m_SelectWindow; }

private:
    void Update() override;
    void ChangeStep(eStep step);
    bool IsAnimEnd() const;

    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<ViewSelectWindow> m_SelectWindow;
    Handle<Node> m_WindowRect;
    eStep m_Step = eStep::Hide;
    Handle<Node> m_SceneObject;
};
