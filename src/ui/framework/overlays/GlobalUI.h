#pragma once

/// The header with the player's level, stamina and wallet, the back button and the shortcuts.
class GlobalUI : public Component {
    COMPONENT(GlobalUI, Component);

public:
    /// Also clears the back button's handler.
    void Close();
    void ResetSelectedShortCut();
    /// Whether the player's values are refreshed each frame.
    void SetEnableUpdateDisp(bool enabled);
    void SetActiveGemAddButton(bool active);
};
