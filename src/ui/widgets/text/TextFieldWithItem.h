#pragma once

#include "ui/widgets/icons/VariableIcon.h"

class TextField;

/// A TextField with the picture of a reward in front.
class TextFieldWithItem : public Component {
    COMPONENT(TextFieldWithItem, Component);

public:
    void SetTitle(std::string_view text);
    void SetValue(std::string_view text);
    /// The id of a room object is its access key. A town object is shown at its first level.
    void SetIcon(VariableIcon::eType type, int id);
    void ApplyRoomObject(int accessKey);

private:
    Handle<TextField> m_TextField;
    Handle<VariableIcon> m_VariableIcon;
};
