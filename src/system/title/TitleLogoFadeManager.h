#pragma once

#include "system/FadeControl.h"

/// The title scene's own fade, from which the logos and the title appear.
class TitleLogoFadeManager : public Component, public FadeControl {
    COMPONENT(TitleLogoFadeManager, Component);

private:
    void Update() override { UpdateBackGround(); }
};
