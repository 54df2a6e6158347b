#pragma once

class Text;

/// A value before and after a change.
class TextFieldValueChange : public Component {
    COMPONENT(TextFieldValueChange, Component);

public:
    void SetValue(std::string_view before, std::string_view after);

private:
    Handle<Text> m_BeforeValue;
    Handle<Text> m_AfterValue;
};
