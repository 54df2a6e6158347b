#pragma once

class CustomButton;
class InputField;
class Text;

/// The entry of a name or a comment. When the editing ends it drops the characters that the game refuses, breaks and
/// cuts the text, and shows the result in a label of its own.
class TextInput : public Component {
    COMPONENT(TextInput, Component);

public:
    /// Whether there is nothing but blanks and line breaks.
    static bool CheckEmptyString(std::string_view text);

    void SetText(std::string_view text);
    /// A text that a server's answer wrote, such as the player's own name as the server keeps it: marked so, as it is
    /// shown and as it is edited.
    void SetServedText(std::string_view text);
    /// The confirmed text, which may hold a line break.
    const std::string& GetText() const;
    void SetDecideInteractable(bool flg);
    /// Confirms a text as if it had been typed.
    void FixText(std::string_view text);

    void OnValueChanged(const std::string& /*text*/) { ShowConfirmed(false); }
    void OnEndEdit(const std::string& text) { FixText(text); }

private:
    void OnStart() override;
    void LateUpdate() override;

    /// With room for the line break.
    int LengthLimit() const { return m_InputLimit + (m_RowLimit > 0 ? 1 : 0); }
    void BreakIntoRows(std::u32string& characters) const;
    void ShowConfirmed(bool isConfirmed);

    int m_InputLimit = 0;
    /// The characters of the first of two rows; 0 for one row.
    int m_RowLimit = 0;
    /// The limit while typing; 0 for the same as afterwards.
    int m_TmpLimit = 0;
    bool m_IsEnableEmpty = false;
    Handle<InputField> m_InputField;
    Handle<CustomButton> m_DecideButton;
    Handle<Text> m_DisplayFixedText;
};
