#pragma once

#include "platform/scene/Component.h"

class CustomButton;

/// A button to the stories of a schedule, shown only while it has some to offer.
class ADVButton : public Component {
    COMPONENT(ADVButton, Component);

public:
    const std::vector<int>& ScheduleAdvIDs() const { return m_ScheduleAdvIDs; }
    void SetScheduleAdvIDs(std::vector<int> ids);
    void SetEnableRender(bool flg);

private:
    Handle<CustomButton> m_Button;
    std::vector<int> m_ScheduleAdvIDs;
    bool m_IsEnableRender = true;
};
