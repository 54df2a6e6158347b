#pragma once

#include "ui/framework/MenuUIBase.h"

class CustomButton;
class InputField;
class Text;
class UIGroup;

/// The windows with which the player prepares a transfer by id and password: one to choose the password, one that
/// shows the id, the password and until when they work. The choice of how to transfer is the state's.
class MenuPlayerMoveConfigurationUI : public MenuUIBase {
    COMPONENT(MenuPlayerMoveConfigurationUI, MenuUIBase);

public:
    enum class eWindowType { None, InputPassword, PlayerMoveData };
    enum class eStep { Hide, In, Idle, Out, End };

    void Setup();
    /// Only between two showings.
    void SetOpenWindowType(eWindowType openWindowType);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    bool IsDecided() const { return m_IsDecided; }
    /// A window is coming or going.
    bool IsPlaying() const { return m_Step == eStep::In || m_Step == eStep::Out; }
    eWindowType GetActiveWindowType() const { return m_ActiveWindowType; }
    const Handle<UIGroup>& GetSelectGroup() const { return m_SelectGroup; }
    void SetInheritanceWindowIdPassword(const std::string& moveCode, const std::string& movePassward,
                                        DateTime moveDeadLine);
    /// The password leaves no trace on the screen.
    void ForgetPassword();

    void OnClickInputPasswordDecideButton();
    void OnClickCancelButtonCallBack();
    void OnClickPlayerMoveDataCloseButton(int index);

    /// The chosen password, once its window has closed.
    Event<std::string> m_OnClickInputPasswordDecideButton;
    Event<> m_OnClickPlayerMoveDataCloseButton;

private:
    /// A password must be longer than this.
    static constexpr int SHORTEST_REFUSED = 3;

    void Update() override;
    void UpdateIdle();
    void ChangeStep(eStep step);

    Handle<UIGroup> m_InputPasswordGroup;
    Handle<UIGroup> m_ResultGroup;
    Handle<UIGroup> m_SelectGroup;
    Handle<InputField> m_PassWordInputField;
    Handle<CustomButton> m_InputPasswordDecideButton;
    Handle<Text> m_IDText;
    Handle<Text> m_PassWordText;
    Handle<Text> m_DeadlineText;
    eWindowType m_ActiveWindowType = eWindowType::None;
    Handle<UIGroup> m_ActiveUIGroup;
    bool m_IsDecided = false;
    eStep m_Step = eStep::Hide;
};
