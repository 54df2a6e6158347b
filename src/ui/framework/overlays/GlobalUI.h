#pragma once

class UIGroup;

/// The header with the player's level, stamina and wallet, the back button and the shortcuts.
class GlobalUI : public Component {
    COMPONENT(GlobalUI, Component);

public:
    /// Also clears the back button's handler.
    void Close();
    /// The handler is told whether a shortcut, and not the back button, asks the screen to leave.
    Callback<bool> GetBackButtonCallBack() const;
    void SetBackButtonCallBack(Callback<bool> callback);
    /// The header takes input while any panel in header mode does.
    void SetEnableInputFromUIGroup(const Handle<UIGroup>& group, bool flag);
    void ResetSelectedShortCut();
    /// Whether the player's values are refreshed each frame.
    void SetEnableUpdateDisp(bool enabled);
    void SetActiveGemAddButton(bool active);
};
