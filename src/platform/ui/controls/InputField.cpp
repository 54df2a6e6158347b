#include "platform/ui/controls/InputField.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/ShortFields.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"

SHORT_FIELDS(InputField, m_Label, m_Placeholder, m_Text, m_CharacterLimit, m_Content, m_MultiLine, m_OnValueChanged,
             m_OnEndEdit);
REQUIRED(InputField, label);
ENUM(InputField::Content, Any, Digits, Alphanumeric, Password);

namespace {

constexpr float BLINK_SECONDS = 1;
constexpr float MARK_WIDTH = 2;
constexpr char32_t PASSWORD_MASK = U'*';

PerRun<Handle<InputField>> s_Focused;

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

} // namespace

Handle<InputField> InputField::Focused() {
    return *s_Focused;
}

bool InputField::IsFocused() const {
    return *s_Focused == this;
}

void InputField::SetText(std::string_view text) {
    std::u32string characters;
    const int end = Insert(characters, 0, text);
    Store(characters, Utf8::Encode(characters) == m_Text ? m_Caret : end);
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = std::max(limit, 0);
    SetText(m_Text);
}

void InputField::SetContent(Content content) {
    m_Content = content;
    SetText(m_Text);
}

void InputField::SetLabel(const Handle<Text>& label) {
    m_Label = label;
    Refresh();
}

void InputField::Activate() {
    if (IsFocused() || !m_Label || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (const Handle<InputField> other = Focused()) {
        other->Deactivate();
    }
    *s_Focused = this;
    Input::BeginTextEntry(RectUtility::ScreenRect(GetNode()));
    EventSystem::OnAnyPress() += Bind(this, &InputField::OnAnyPress);
    m_CaretMark = CreateMark("Caret");
    m_Underline = CreateMark("Underline");
    m_Caret = Count(Utf8::Decode(m_Text));
    Refresh();
}

void InputField::Deactivate() {
    if (!IsFocused()) {
        return;
    }
    *s_Focused = nullptr;
    Input::EndTextEntry();
    EventSystem::OnAnyPress() -= Bind(this, &InputField::OnAnyPress);
    for (const Handle<Graphic>& mark : {m_CaretMark, m_Underline}) {
        if (mark) {
            mark->GetNode()->Destroy();
        }
    }
    // What was still being composed is on the screen, so the player means to keep it.
    Apply({EditKey::None, std::exchange(m_Composition, {})});
    m_OnEndEdit(m_Text);
}

void InputField::OnPointerClick(const PointerEventData& event) {
    if (!IsFocused()) {
        return Activate();
    }
    const auto point = RectUtility::ScreenToLocal(m_Label->GetNode(), event.position, event.pressHit.camera);
    if (point && m_Composition.empty()) {
        m_Caret = m_FirstVisible + m_Label->GetLayout().IndexAt(*point - LayoutOrigin());
        Refresh();
    }
}

void InputField::OnAnyPress(const PointerEventData& event) {
    if (!event.hit.node || !event.hit.node->IsUnder(GetNode())) {
        Deactivate();
    }
}

void InputField::OnEnable() {
    Super::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    Deactivate();
    Super::OnDisable();
}

void InputField::Update() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        if (IsFocused()) {
            m_Composition.clear();
            Apply(stroke);
        }
    }
    if (!IsFocused()) {
        return;
    }
    if (!Input::TextEntryArea() || !IsInteractable()) {
        return Deactivate();
    }
    if (m_Composition != Input::Composition()) {
        m_Composition = Input::Composition();
        Refresh();
    }
}

void InputField::LateUpdate() {
    if (!IsFocused() || !Input::TextEntryArea()) {
        return;
    }
    const TextLayout& layout = m_Label->GetLayout();
    const Rect caret = layout.Caret(m_ShownCaret);
    const float composedLeft = layout.Caret(std::max(m_ShownCaret - Count(Utf8::Decode(m_Composition)), 0)).x;
    PlaceMark(m_CaretMark, {caret.x, caret.y, MARK_WIDTH, caret.height});
    PlaceMark(m_Underline, {composedLeft, caret.y, std::max(caret.x - composedLeft, 0.0f), MARK_WIDTH});
    m_CaretMark->SetEnabled(Repeat(Time::UnscaledNow() - m_BlinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
    Input::BeginTextEntry(RectUtility::ScreenRect(GetNode()));
}

bool InputField::Accepts(char32_t character) const {
    constexpr char32_t DELETE = 0x7F;
    if (character < U' ' || character == DELETE) {
        return character == U'\n' && m_MultiLine;
    }
    switch (m_Content) {
    case Content::Digits: return IsDigit(character);
    case Content::Alphanumeric: return IsDigit(character) || IsLetter(character);
    default: return true;
    }
}

int InputField::Insert(std::u32string& characters, int index, std::string_view typed) const {
    int units = Utf16::Length(Utf8::Encode(characters));
    for (char32_t character : Utf8::Decode(typed)) {
        if (m_Validator) {
            character = m_Validator(Utf8::Encode(characters), index, character);
        }
        if (!Accepts(character)) {
            continue;
        }
        units += Utf16::Length(Utf8::Encode({&character, 1}));
        if (m_CharacterLimit > 0 && units > m_CharacterLimit) {
            break;
        }
        characters.insert(characters.begin() + index++, character);
    }
    return index;
}

void InputField::Apply(const Keystroke& stroke) {
    std::u32string characters = Utf8::Decode(m_Text);
    int caret = std::min(m_Caret, Count(characters));
    switch (stroke.key) {
    case EditKey::None: caret = Insert(characters, caret, stroke.text); break;
    case EditKey::Paste: caret = Insert(characters, caret, Device::Services().Clipboard()); break;
    case EditKey::Enter:
        if (!m_MultiLine) {
            return Deactivate();
        }
        caret = Insert(characters, caret, "\n");
        break;
    case EditKey::Backspace:
        if (caret > 0) {
            characters.erase(--caret, 1);
        }
        break;
    case EditKey::Delete: characters.erase(caret, 1); break;
    case EditKey::Left: --caret; break;
    case EditKey::Right: ++caret; break;
    case EditKey::Home: caret = 0; break;
    case EditKey::End: caret = Count(characters); break;
    }
    Store(characters, caret);
}

void InputField::Store(const std::u32string& characters, int caret) {
    const std::string before = std::exchange(m_Text, Utf8::Encode(characters));
    m_Caret = Clamp(caret, 0, Count(characters));
    Refresh();
    if (m_Text != before) {
        m_OnValueChanged(m_Text);
    }
}

void InputField::Refresh() {
    if (!m_Label) {
        return;
    }
    std::u32string shown = Utf8::Decode(m_Text);
    const std::u32string composed = Utf8::Decode(m_Composition);
    m_Caret = std::min(m_Caret, Count(shown));
    shown.insert(m_Caret, composed);
    if (m_Content == Content::Password) {
        std::ranges::fill(shown, PASSWORD_MASK);
    }
    if (m_Placeholder) {
        m_Placeholder->SetEnabled(shown.empty());
    }
    m_Label->SetRich(false);
    m_Label->SetWrap(m_MultiLine);
    const int caret = m_Caret + Count(composed);
    m_Label->SetText(Utf8::Encode(VisiblePart(shown, IsFocused() ? caret : 0)));
    m_ShownCaret = caret - m_FirstVisible;
    m_BlinkStart = Time::UnscaledNow();
}

std::u32string InputField::VisiblePart(const std::u32string& shown, int caret) {
    const float width = m_Label->GetNode()->Size().x;
    if (m_MultiLine || width <= 0) {
        m_FirstVisible = 0;
        return shown;
    }
    m_Label->SetText(Utf8::Encode(shown));
    const TextLayout& layout = m_Label->GetLayout();
    const auto fits = [&](int from, int to) { return layout.Caret(to).x - layout.Caret(from).x <= width; };
    int first = std::min(m_FirstVisible, caret);
    while (!fits(first, caret)) {
        ++first;
    }
    while (first > 0 && fits(first - 1, Count(shown))) {
        --first;
    }
    int end = Count(shown);
    while (!fits(first, end)) {
        --end;
    }
    m_FirstVisible = first;
    return shown.substr(first, end - first);
}

Handle<Graphic> InputField::CreateMark(std::string name) const {
    const Handle<Node> node = Node::Create(std::move(name), GetNode());
    node->SetLayer(GetNode()->Layer());
    node->SetPivot({});
    const Handle<Graphic> mark = node->AddComponent<Graphic>();
    mark->SetColor(m_Label->GetColor());
    mark->SetRaycastTarget(false);
    return mark;
}

void InputField::PlaceMark(const Handle<Graphic>& mark, const Rect& area) const {
    mark->GetNode()->SetSizeDelta(area.Size());
    mark->GetNode()->SetPosition(m_Label->GetNode()->TransformPoint(Vector3(LayoutOrigin() + area.Min())));
}

Vector2 InputField::LayoutOrigin() const {
    const Rect box = m_Label->GetNode()->LocalRect();
    return {box.x, box.Max().y};
}
