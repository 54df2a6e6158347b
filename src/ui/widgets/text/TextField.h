#pragma once

class Text;

/// A title on a plate, and its value.
class TextField : public Component {
    COMPONENT(TextField, Component);

public:
    void SetTitle(std::string_view text);
    void SetValue(std::string_view text);
    void SetTitleBGWidth(float width);

private:
    Handle<Node> m_TitleBG;
    Handle<Text> m_Title;
    Handle<Text> m_Value;
};
