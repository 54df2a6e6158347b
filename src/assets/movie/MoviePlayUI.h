#pragma once

#include "platform/scene/Component.h"

/// The skip button over a playing movie.
class MoviePlayUI : public Component {
    COMPONENT(MoviePlayUI, Component);

public:
    /// With Tap, the button shows for a while after a tap.
    enum class eSkipMode { Disable, Always, Tap };

    void SetEnableSkipButton(bool isShown);
    void EnableInput(bool flag);
    void Destroy();
    void SetSkipMode(eSkipMode mode);
    void SetExecSkip(Callback<> onExecSkip);
};
