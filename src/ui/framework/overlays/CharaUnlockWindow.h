#pragma once

/// Announces, one at a time, what friendships and offers have unlocked.
class CharaUnlockWindow : public Component {
    COMPONENT(CharaUnlockWindow, Component);

public:
    /// Shows the queued stories. False when there is none.
    bool OpenStackADVPop(Callback<> onADVConfirm = {}, Callback<> onEndADVUnlockWindow = {});
    bool IsOpen() const;
    /// The player chose to read the story.
    bool IsTransitADV() const;
};
