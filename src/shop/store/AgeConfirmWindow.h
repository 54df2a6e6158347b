#pragma once

class UIGroup;

/// Asks for the player's age before the first purchase, and sends it: the server caps each month's spending by it.
class AgeConfirmWindow : public Component {
    COMPONENT(AgeConfirmWindow, Component);

public:
    /// `onCompleteSetAge` runs once the window has closed; `onClickCloseButton` at once, when the player declines.
    void Open(Callback<> onCompleteSetAge, Callback<> onClickCloseButton = {});
    void Close();
    void ForceHide();

    /// From the youngest bracket, 0.
    void OnClickAgeTypeButton(int index);
    void OnClickCloseButton();

private:
    void OnCompleteSetAge();
    void OnEnd();

    Handle<UIGroup> m_MainGroup;
    Callback<> m_CompleteSetAgeCallback;
    Callback<> m_OnClickCloseButtonCallback;
    Callback<> m_OnEndCallback;
};
