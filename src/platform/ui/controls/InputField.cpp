/*
 * Edits one line or several of text, with a caret, a composition underline and filters on what
 * goes in. One field at a time has the focus, held in s_Focused. Keystrokes, pastes, SetText and
 * the composition left at the end pass through Insert, which filters, and Store, which saves the
 * text, refreshes the label and raises the change event. Refresh rebuilds what the label shows
 * from text, composition and caret; LateUpdate then places the marks over that layout. Activate
 * and Deactivate pair up the text entry, the press listener and the two marks.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/text/TextLayout.h"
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
/// Beyond it a character takes two UTF-16 units.
constexpr char32_t LAST_OF_ONE_UNIT = 0xFFFF;
/// The most characters that one insertion reads: as many as a label lays out, far more than any field of the game
/// holds, together with what it refuses among them.
constexpr size_t MOST_READ = TextLayout::MOST_CHARACTERS;
/// A single line lays out this many characters around the caret at most, on each side half, as a label would lay out
/// no more of it.
constexpr int MOST_LAID_OUT = static_cast<int>(TextLayout::MOST_CHARACTERS);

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
    // Setting the text that is already there leaves the caret where it was; a different text puts
    // it at the end.
    Store(characters, Utf8::Encode(characters) == m_Text ? m_Caret : end);
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = std::max(limit, 0);
    SetText(m_Text);
}

void InputField::SetContent(Content content) {
    m_Content = content;
    // Filters the present text again. Store refreshes the label even if nothing was left out, so
    // the password mask comes or goes at once.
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
    // The other field ends first, while s_Focused still names it: its Deactivate does nothing once
    // the focus has moved.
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
    // The focus is cleared before the handlers below run, so a Deactivate called from
    // OnValueChanged returns here and OnEndEdit isn't raised twice.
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
    // During a composition the caret stays, as the composed characters are shown inserted at it.
    // The layout counts from the first visible character, so with m_FirstVisible at 4 a tap at
    // index 3 means character 7.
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
        // Asked for each stroke, as one of them may end the editing; those after it are then
        // ignored.
        if (IsFocused()) {
            // Dropped before the stroke is applied. Otherwise Enter on a single line would reach
            // Deactivate, which would insert the composition as well.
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
    // Refresh restarts the blinking, so it runs only when the composition has changed.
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
    // A composition may begin left of the visible part: with the caret shown at 5 and 8 characters
    // composed, the underline starts at 0.
    const float composedLeft = layout.Caret(std::max(m_ShownCaret - m_ComposedCount, 0)).x;
    PlaceMark(m_CaretMark, {caret.x, caret.y, MARK_WIDTH, caret.height});
    // The width is kept from going negative, as over several lines the caret may stand further
    // left than the start of the composition.
    PlaceMark(m_Underline, {composedLeft, caret.y, std::max(caret.x - composedLeft, 0.0f), MARK_WIDTH});
    // On for the first half of each period. Refresh resets the start, so the caret is visible
    // right after an edit.
    m_CaretMark->SetEnabled(Repeat(Time::UnscaledNow() - m_BlinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
    // Passed again each frame, so that the entry area follows a field that moves.
    Input::BeginTextEntry(RectUtility::ScreenRect(GetNode()));
}

bool InputField::Accepts(char32_t character) const {
    constexpr char32_t DELETE = 0x7F;
    // Control characters are refused whatever the content, among them the 0 with which a validator
    // refuses. A line break is decided here too, so a field of several lines takes it even when
    // its content is Digits.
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
    // What the validator is shown, kept in step with what is added rather than written out again for each character.
    std::string text = m_Validator ? Utf8::Encode(characters) : std::string();
    // `index` counts characters, but the validator's text is UTF-8, so the place to insert is kept
    // in bytes: after one two-byte character, index 1 is byte 2.
    size_t textEnd = m_Validator ? Utf8::Encode(std::u32string_view(characters).substr(0, index)).size() : 0;
    int units = Utf16::Length(Utf8::Encode(characters));
    std::u32string added;
    // Read a character at a time, and no further than the limit or a label's layout keeps, so that a clipboard of
    // any size costs no more than what the field can hold.
    size_t offset = 0;
    for (size_t read = 0; offset < typed.size() && read < MOST_READ; ++read) {
        char32_t character = Utf8::Next(typed, offset);
        // The validator may replace the character, and its answer still has to pass Accepts and
        // the limit.
        if (m_Validator) {
            character = m_Validator(text, index + Count(added), character);
        }
        if (!Accepts(character)) {
            continue;
        }
        units += character > LAST_OF_ONE_UNIT ? 2 : 1;
        // The first character over the limit ends the insertion, even if a later one would fit.
        // With a limit of 3 and two letters present, a character of two units makes 4 and is left
        // out whole.
        if (m_CharacterLimit > 0 && units > m_CharacterLimit) {
            break;
        }
        added += character;
        if (m_Validator) {
            std::string encoded;
            Utf8::Append(encoded, character);
            text.insert(textEnd, encoded);
            textEnd += encoded.size();
        }
    }
    characters.insert(index, added);
    return index + Count(added);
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
            // The caret steps back first, so it is the character before it that goes, and the
            // caret ends up where that stood.
            characters.erase(--caret, 1);
        }
        break;
    // At the end of the text this erases nothing, since a position equal to the size is allowed.
    case EditKey::Delete: characters.erase(caret, 1); break;
    // May give -1 at the start, as Right may pass the end; Store clamps both.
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
    // Raised last, when text, caret and label agree, so a handler may set the text again. Moving
    // the caret raises nothing.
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
    m_ComposedCount = Count(composed);
    m_Caret = std::min(m_Caret, Count(shown));
    // The composition goes into the shown copy only; m_Text gets it when it is applied.
    shown.insert(m_Caret, composed);
    if (m_Content == Content::Password) {
        // One mask for each character, composed ones included, so that caret indices hold for the
        // masked text too.
        std::ranges::fill(shown, PASSWORD_MASK);
    }
    if (m_Placeholder) {
        m_Placeholder->SetEnabled(shown.empty());
    }
    m_Label->SetRich(false);
    m_Label->SetWrap(m_MultiLine);
    const int caret = m_Caret + Count(composed);
    // Without the focus the text is shown from its start. VisiblePart also sets m_FirstVisible, so
    // the shown caret must be worked out after it: caret 10 with 4 characters hidden in front is
    // shown at 6.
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
    // A text longer than a label lays out (a long composition) is measured in a stretch around the caret, which holds
    // far more than a line shows.
    const int count = Count(shown);
    const int base = count <= MOST_LAID_OUT ? 0 : Clamp(caret - MOST_LAID_OUT / 2, 0, count - MOST_LAID_OUT);
    const int measuredEnd = std::min(count, base + MOST_LAID_OUT);
    // The label holds this stretch only to be measured; Refresh then replaces it with the part
    // returned.
    m_Label->SetText(Utf8::Encode(std::u32string_view(shown).substr(base, measuredEnd - base)));
    const std::vector<float> xs = m_Label->GetLayout().CaretXs();
    const auto x = [&](int index) { return xs[Clamp(index - base, 0, Count(xs) - 1)]; };
    const auto fits = [&](int from, int to) { return x(to) - x(from) <= width; };
    int first = Clamp(m_FirstVisible, base, caret);
    // Ends at the caret at the latest, where the width is 0. With characters 10 wide, a label of
    // 35 and the caret at 6, `first` moves from 0 to 3.
    while (!fits(first, caret)) {
        ++first;
    }
    // Filled from the front while the rest of the text fits, where the stretch measured reaches the end.
    while (first > base && measuredEnd == count && fits(first - 1, count)) {
        --first;
    }
    int end = measuredEnd;
    // Stops no earlier than the caret, as the part from `first` to it already fits. In the same
    // example with 10 characters, `end` falls from 10 to 6.
    while (!fits(first, end)) {
        --end;
    }
    m_FirstVisible = first;
    return shown.substr(first, end - first);
}

Handle<Graphic> InputField::CreateMark(std::string name) const {
    const Handle<Node> node = Node::Create(std::move(name), GetNode());
    node->SetLayer(GetNode()->Layer());
    // A pivot at the lower left lets PlaceMark position the mark by the lower left corner of its
    // area.
    node->SetPivot({});
    const Handle<Graphic> mark = node->AddComponent<Graphic>();
    mark->SetColor(m_Label->GetColor());
    // Keeps the marks from catching taps meant for the field.
    mark->SetRaycastTarget(false);
    return mark;
}

void InputField::PlaceMark(const Handle<Graphic>& mark, const Rect& area) const {
    mark->GetNode()->SetSizeDelta(area.Size());
    mark->GetNode()->SetPosition(m_Label->GetNode()->TransformPoint(Vector3(LayoutOrigin() + area.Min())));
}

Vector2 InputField::LayoutOrigin() const {
    const Rect box = m_Label->GetNode()->LocalRect();
    // The layout is measured from the top left corner of the label's box, so this offset converts
    // between the two spaces.
    return {box.x, box.Max().y};
}
