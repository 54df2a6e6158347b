/*
 * Declares the window that takes the name; it passes the press of its button on as an event and
 * leaves the sign-up itself to whoever listens.
 */
#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CustomButton;
class TextInput;
class UIGroup;

/// Asks for the player's name.
class SignupUI : public MenuUIBase {
    COMPONENT(SignupUI, MenuUIBase);

public:
    void PlayIn() override;
    void PlayOut() override;
    // True only after PlayOut and the end of its animations; a window not yet opened is at Hide
    // and gives false.
    bool IsMenuEnd() override { return m_Step == eStep::End; }

    std::string UserName() const;
    void SetUserName(std::string_view name);

    void OnClickDecideButtonCallBack() { OnClickDecide(); }
    Event<> OnClickDecide;

private:
    enum class eStep { Hide, In, Out, Idle, End, Num };

    void Update() override;
    void ChangeStep(eStep step);
    bool IsMoving() const;

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
    Handle<TextInput> m_TextInput;
    Handle<CustomButton> m_DecideButton;
};
