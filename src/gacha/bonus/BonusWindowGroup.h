#pragma once

#include "ui/framework/UIGroup.h"

class ScrollViewBase;

/// The bonus items that came with the last draw.
class BonusWindowGroup : public UIGroup {
    COMPONENT(BonusWindowGroup, UIGroup);

public:
    void Setup();
    /// Fills the list from the last draw as it opens.
    void Open() override;

private:
    Handle<ScrollViewBase> m_Scroll;
};
