#pragma once

#include "platform/ui/controls/Control.h"

class Text;
struct Keystroke;

/// A text that the player edits after a tap on it. Enter, the back key or a touch elsewhere ends the editing.
class InputField : public Control, public IPointerClickHandler {
    COMPONENT(InputField, Control);

public:
    enum class Content { Any, Digits, Alphanumeric, Password };
    /// Gives the character to insert at `index` of `text`, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t character)>;

    /// The one being edited, or none.
    static Handle<InputField> Focused();

    const std::string& GetText() const { return m_Text; }
    /// Leaves out what could not be typed, and what passes the limit or the most characters that a label lays out;
    /// raises OnValueChanged if that is a change.
    void SetText(std::string_view text);
    /// In UTF-16 units; 0 for none.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    void SetContent(Content content);
    /// With several lines, Enter starts a new one.
    void SetMultiLine(bool multiLine) { m_MultiLine = multiLine; }
    void SetValidator(Validator validator) { m_Validator = std::move(validator); }

    /// What shows the text, and what is shown while there is none.
    const Handle<Text>& Label() const { return m_Label; }
    void SetLabel(const Handle<Text>& label);
    const Handle<Graphic>& Placeholder() const { return m_Placeholder; }

    bool IsFocused() const;
    void Activate();
    /// Raises OnEndEdit if it was being edited.
    void Deactivate();

    Event<std::string>& OnValueChanged() { return m_OnValueChanged; }
    Event<std::string>& OnEndEdit() { return m_OnEndEdit; }

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    /// Adds what it accepts of `typed` at `index`, and gives the index after that.
    int Insert(std::u32string& characters, int index, std::string_view typed) const;
    bool Accepts(char32_t character) const;
    void Apply(const Keystroke& stroke);
    void Store(const std::u32string& characters, int caret);
    void OnAnyPress(const PointerEventData& event);
    void Refresh();
    /// The part of a single line that fits the label, moved along so that it holds the caret.
    std::u32string VisiblePart(const std::u32string& shown, int caret);
    Handle<Graphic> CreateMark(std::string name) const;
    /// `area` is in the space of the label's layout.
    void PlaceMark(const Handle<Graphic>& mark, const Rect& area) const;
    Vector2 LayoutOrigin() const;

    Handle<Text> m_Label;
    Handle<Graphic> m_Placeholder;
    std::string m_Text;
    int m_CharacterLimit = 0;
    Content m_Content = Content::Any;
    bool m_MultiLine = false;
    Event<std::string> m_OnValueChanged;
    Event<std::string> m_OnEndEdit;

    Validator m_Validator;
    /// Both count characters.
    int m_Caret = 0;
    int m_FirstVisible = 0;
    std::string m_Composition;
    /// The characters of m_Composition.
    int m_ComposedCount = 0;
    float m_BlinkStart = 0;
    /// In what the label shows.
    int m_ShownCaret = 0;
    Handle<Graphic> m_CaretMark;
    Handle<Graphic> m_Underline;
};
