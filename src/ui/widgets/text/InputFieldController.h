#pragma once

class Image;
class InputField;
class Sprite;
class Text;

/// An input field with a title and an edit mark, any of which may be missing.
class InputFieldController : public Component {
    COMPONENT(InputFieldController, Component);

public:
    /// Empty without a field.
    std::string GetString() const;
    void SetInputFieldString(std::string_view text);
    void SetTitleString(std::string_view title);
    void SetTitleSprite(const Ref<Sprite>& sprite);
    void SetInputFieldActive(bool active);

private:
    Handle<Text> m_Title;
    Handle<Image> m_Image;
    Handle<InputField> m_InputField;
    Handle<Node> m_ActiveEditIcon;
};
