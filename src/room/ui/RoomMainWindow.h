#pragma once

#include "ui/framework/UIGroup.h"

/// The room screen's main buttons, a panel with nothing of its own.
class RoomMainWindow : public UIGroup {
    COMPONENT(RoomMainWindow, UIGroup);
};
