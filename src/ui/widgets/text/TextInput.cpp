/*
 * Keeps two labels for one text: the field's own while typing, and a fixed one for the confirmed
 * result. The end of editing leads to FixText, which filters, breaks and cuts the text and hands
 * it to SetText. The fixed label is also the store that GetText reads, so the confirmed text has
 * no other copy here.
 */
#include "ui/widgets/text/TextInput.h"

#include "platform/ui/Text.h"
#include "platform/ui/controls/InputField.h"
#include "ui/framework/CustomButton.h"

FIELDS(TextInput, m_InputLimit, m_RowLimit, m_TmpLimit, m_IsEnableEmpty, m_InputField, m_DecideButton,
       m_DisplayFixedText);
REQUIRED(TextInput, m_InputField, m_DisplayFixedText);

namespace {

/// Ranges of symbols and dingbats, with both ends.
constexpr std::pair<char32_t, char32_t> INVALID_CODE[] = {{0x2300, 0x23FF}, {0x2600, 0x26FF}, {0x2700, 0x27BF}};
// Both stars lie in the refused range 0x2600 to 0x26FF and are let through by name.
constexpr char32_t VALID_CODE[] = {U'☆', U'★'};
/// Beyond it are the emoji.
constexpr char32_t LAST_OF_BASIC_PLANE = 0xFFFF;
constexpr char32_t BLANKS[] = {U' ', U'\u3000', U'\n', U'\0'};

bool IsRefused(char32_t character) {
    const auto holds = [&](const auto& range) { return character >= range.first && character <= range.second; };
    return character > LAST_OF_BASIC_PLANE ||
           (std::ranges::any_of(INVALID_CODE, holds) && !Contains(VALID_CODE, character));
}

} // namespace

// True for an empty text as well, since no character contradicts it.
bool TextInput::CheckEmptyString(std::string_view text) {
    return std::ranges::all_of(Utf8::Decode(text), [](char32_t character) { return Contains(BLANKS, character); });
}

void TextInput::OnStart() {
    // The typing limit may differ from the final one, because FixText cuts to LengthLimit in any
    // case.
    m_InputField->SetCharacterLimit(m_TmpLimit > 0 ? m_TmpLimit : LengthLimit());
    m_InputField->SetMultiLine(false);
    m_InputField->OnValueChanged() += Bind(this, &TextInput::OnValueChanged);
    m_InputField->OnEndEdit() += Bind(this, &TextInput::OnEndEdit);
    m_InputField->Label()->SetRich(false);
    m_DisplayFixedText->SetRich(false);
}

void TextInput::LateUpdate() {
    // A word that is still being composed is no change of the value, but must be seen.
    if (m_InputField->IsFocused()) {
        ShowConfirmed(false);
    }
}

void TextInput::SetText(std::string_view text) {
    m_DisplayFixedText->SetText(text);
    // The field has a single line, so it gets the text without the break: "AB\nCD" is edited as
    // "ABCD".
    m_InputField->SetText(Strings::Replace(GetText(), "\n", ""));
    // Comes last: if setting the field raises OnValueChanged, that handler shows the typing label,
    // and this turns it back.
    ShowConfirmed(true);
}

void TextInput::SetServedText(std::string_view text) {
    m_DisplayFixedText->SetServed(true);
    m_InputField->Label()->SetServed(true);
    SetText(text);
}

const std::string& TextInput::GetText() const {
    return m_DisplayFixedText->GetText();
}

void TextInput::SetDecideInteractable(bool flg) {
    if (m_DecideButton) {
        m_DecideButton->SetInteractable(flg);
    }
}

void TextInput::FixText(std::string_view text) {
    // Decoded so that the limits count characters, not bytes; a kana takes three bytes in UTF-8.
    std::u32string characters = Utf8::Decode(text);
    // Refused characters go first, so that they take no room in the rows. The break is placed
    // before the cut because LengthLimit includes it: an input limit of 20 with rows allows 21.
    std::erase_if(characters, IsRefused);
    BreakIntoRows(characters);
    const std::string fixed = Utf8::Encode(characters.substr(0, LengthLimit()));
    SetDecideInteractable(m_IsEnableEmpty || !CheckEmptyString(fixed));
    SetText(fixed);
}

void TextInput::BreakIntoRows(std::u32string& characters) const {
    // A text shorter than one row keeps its breaks as they are.
    if (m_RowLimit <= 0 || Count(characters) < m_RowLimit) {
        return;
    }
    std::erase(characters, U'\n');
    // With a row limit of 10, 12 characters become 10, a break and 2; exactly 10 stay in one row.
    if (Count(characters) > m_RowLimit) {
        characters.insert(m_RowLimit, 1, U'\n');
    }
}

void TextInput::ShowConfirmed(bool isConfirmed) {
    m_DisplayFixedText->GetNode()->SetActive(isConfirmed);
    m_InputField->Label()->GetNode()->SetActive(!isConfirmed);
}
