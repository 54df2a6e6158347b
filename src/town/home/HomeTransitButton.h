#pragma once

#include "ui/framework/CustomButton.h"

class TemplateCloner;

/// A button of the home screen that leads elsewhere, with a count of what waits there.
class HomeTransitButton : public CustomButton {
    COMPONENT(HomeTransitButton, CustomButton);

public:
    /// Hidden below 1; capped above the badge's maximum.
    void SetBadgeValue(int n);

private:
    Handle<TemplateCloner> m_BadgeCloner;
};
