/*
 * Drives a scroll view, a slider and a text field with a simulated finger, keyboard and clipboard,
 * and checks the values they reach. One fixture lays out the view with its bar, the other an input
 * field that a tap has already put into editing. The sizes are chosen so that expected values can
 * be worked out: the content can travel 800 units, and the slider spreads ten whole steps over
 * 200.
 */
#include "platform/render/DrawTally.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/events/EventSystem.h"
#include "support/Finger.h"
#include "support/Interface.h"
#include "support/TestDevice.h"

namespace {

/// 1000 units of content hanging from the top of a view of 200, with a bar on its right.
class Scrolling : public testing::Test {
protected:
    void SetUp() override {
        const auto canvas = MakeCanvas()->GetNode();
        scroll = MakeBox(canvas, {0, 300, 200, 200})->GetNode()->AddComponent<ScrollRect>();
        content = Node::Create("Content", scroll->GetNode());
        content->SetAnchors({0, 1}, {1, 1});
        // Anchored and pivoted at the top, the content has an anchored y of 0 at the start and of
        // 1000 - 200 = 800 at its end. The normalized position runs the other way, from 1 down to
        // 0.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
        bar = MakeBox(canvas, {200, 300, 20, 200})->GetNode()->AddComponent<Scrollbar>();
        bar->SetHandleRect(MakeBox(bar->GetNode(), {})->GetNode());
        scroll->SetVerticalScrollbar(bar);
        RunFrames();
    }

    /// The first step only begins the drag.
    void Pull(float step, int count) {
        // Leaves the finger down for the test to release. A count of 5 makes 6 moves, and the 3
        // units sideways in each check that the content keeps to its vertical axis.
        finger.Press({100, 400});
        for (int i = 0; i <= count; ++i) {
            finger.MoveBy({3, step});
        }
    }
    float Offset() const { return content->AnchoredPosition().y; }

    Handle<ScrollRect> scroll;
    Handle<Scrollbar> bar;
    Handle<Node> content;
    Finger finger;
};

class Typing : public testing::Test {
protected:
    void SetUp() override {
        field = MakeBox(MakeCanvas()->GetNode(), {0, 0, 200, 50})->GetNode()->AddComponent<InputField>();
        label = MakeRect(field->GetNode(), {0, 0, 200, 50})->AddComponent<Text>();
        label->SetAlignment(Alignment::Left);
        field->SetLabel(label);
        field->OnEndEdit() += Unowned([this](const std::string& text) { ended.push_back(text); });
        Finger().Tap({100, 25});
    }

    void Type(std::string_view text, std::initializer_list<EditKey> keys = {}) {
        InputFeed::Type(text);
        std::ranges::for_each(keys, InputFeed::PressKey);
        RunFrames();
    }

    Handle<InputField> field;
    Handle<Text> label;
    std::vector<std::string> ended;
};

} // namespace

TEST_F(Scrolling, FollowsTheFingerOnItsAxisThenCoastsUntilTouched) {
    Pull(20, 5);
    EXPECT_TRUE(IsNear(content->AnchoredPosition(), {0, 100}));
    finger.Release();
    RunFrames(5);
    EXPECT_GT(Offset(), 150);
    finger.Press({100, 400});
    // The press alone stops the coasting, so the offset stays where it was caught.
    const float caught = Offset();
    RunFrames(5);
    EXPECT_EQ(Offset(), caught);
    EXPECT_NEAR(bar->GetValue(), 1 - caught / 800, 1e-4f);
}

TEST_F(Scrolling, StretchesPastItsEndAndSpringsBackToRest) {
    Pull(-20, 5);
    // Five steps of 20 would reach -100, but the content resists past its end. A position above
    // 1.04 means an offset below -0.04 * 800 = -32, so the two checks bracket it between -55 and
    // -32.
    EXPECT_GT(Offset(), -55);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 1.04f);
    // Also a drag that never hears of its end must let go.
    EventSystem::DropPointers();
    RunSeconds(1.5f);
    EXPECT_NEAR(Offset(), 0, 0.01f);

    int changes = 0;
    scroll->OnValueChanged() += Unowned([&](Vector2) { ++changes; });
    RunFrames(5);
    EXPECT_EQ(changes, 0);
}

TEST_F(Scrolling, EachMovementTreatsTheEndInItsOwnWay) {
    for (const auto& [movement, offset] :
         {std::pair(ScrollRect::Movement::Clamped, 0), {ScrollRect::Movement::Unrestricted, -100}}) {
        scroll->SetMovement(movement);
        // Without inertia the release adds nothing: 5 * 20 = 100 past the top when unrestricted,
        // none when clamped. The clamped round ends at 0, where the next one starts.
        scroll->SetInertia(false);
        Pull(-20, 5);
        finger.Release();
        RunFrames(10);
        EXPECT_NEAR(Offset(), offset, 0.01f);
    }
}

TEST_F(Scrolling, PositionsHoldInAWindowScaledToNothingAndForShortContent) {
    // A scale of zero leaves the view no size in the world, so the position has to come from local
    // sizes: (1 - 0.25) * 800 = 600.
    scroll->GetNode()->SetLocalScale({});
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Offset(), 600, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);

    // Content of 50 in a view of 200 has nowhere to go: it returns to the top and the handle fills
    // the bar.
    content->SetSizeDelta({0, 50});
    RunSeconds(2);
    EXPECT_NEAR(Offset(), 0, 0.01f);
    EXPECT_EQ(bar->Size(), 1);
}

TEST_F(Scrolling, TheBarMovesTheContent) {
    // The view shows 200 of 1000, a fifth, so the handle takes a fifth of the bar and has 160
    // units left to travel.
    EXPECT_NEAR(bar->HandleRect()->Size().y, 40, 0.01f);
    // Lands on the handle, which spans 460 to 500, so the press moves nothing. Dragging it down 80
    // of its 160 units moves the content 400 of its 800.
    finger.Press({210, 495});
    EXPECT_EQ(Offset(), 0);
    finger.MoveBy({0, -80});
    finger.Release();
    EXPECT_NEAR(Offset(), 400, 0.1f);
    finger.Tap({210, 305});
    EXPECT_NEAR(Offset(), 800, 0.1f);
}

TEST(Slider, JumpsToAPressButNotUnderAGrabbedHandle) {
    const auto node = MakeBox(MakeCanvas()->GetNode(), {100, 100, 200, 40})->GetNode();
    const auto slider = node->AddComponent<Slider>();
    const auto fill = MakeRect(node, {});
    slider->SetFillRect(fill);
    slider->SetHandleRect(MakeBox(node, {-30, 0, 60, 40})->GetNode());
    slider->SetRange(10, 20);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->OnValueChanged() += Unowned([&](float value) { values.push_back(value); });

    Finger finger;
    // 104 of 200 units make 15.2, which becomes 15, and the fill then covers half the width.
    finger.Tap({204, 120});
    EXPECT_NEAR(fill->Size().x, 100, 0.01f);
    // The handle is 60 wide around 200, so 225 grabs it off its centre without a new value. Moving
    // by 20 brings the centre to 220, which is 16; the long move stops at 20.
    finger.Press({225, 120});
    finger.MoveBy({20, 0});
    finger.MoveBy({500, 200});
    finger.Release();
    node->AddComponent<CanvasGroup>()->SetInteractable(false);
    finger.Tap({110, 120});
    EXPECT_THAT(values, testing::ElementsAre(15, 16, 20));
}

TEST_F(Typing, EditsByCharactersWithinItsLimit) {
    field->SetCharacterLimit(5);
    // Editing goes by whole characters, one of them four bytes long: the first Backspace takes the
    // middle one, Delete the first, and the last Backspace finds nothing before the caret.
    Type("あ𠮷う", {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete, EditKey::Backspace});
    EXPECT_EQ(field->GetText(), "う");
    TestDevice::Get().clipboard = "a\nbc𠮷";
    Type("", {EditKey::Paste, EditKey::Enter, EditKey::Backspace});
    EXPECT_THAT(ended, testing::ElementsAre("abcう"));
    EXPECT_FALSE(Input::TextEntryArea());
}

TEST_F(Typing, ShowsACompositionAndKeepsItWhenTheEditingEnds) {
    InputFeed::Compose("つど");
    // Enter does not end the editing during a composition: the composed text shows in the label
    // but is not yet part of the field's text.
    InputFeed::PressKey(EditKey::Enter);
    RunFrames();
    EXPECT_EQ(label->GetText(), "つど");
    EXPECT_EQ(field->GetText(), "");
    Type("集");
    InputFeed::Compose("い");
    RunFrames();
    Finger().Press({600, 600});
    EXPECT_THAT(ended, testing::ElementsAre("集い"));
    EXPECT_EQ(label->GetText(), "集い");
}

TEST_F(Typing, APasteReadsNoMoreOfTheClipboardThanTheFieldCanKeep) {
    int read = 0;
    field->SetValidator([&](const std::string&, int, char32_t character) {
        ++read;
        return character;
    });
    constexpr size_t PASTED = 8 << 20;
    field->SetCharacterLimit(10);
    TestDevice::Get().clipboard = std::string(PASTED, '7');
    Type("", {EditKey::Paste});
    EXPECT_EQ(field->GetText(), "7777777777");
    // Ten characters kept, and at most one more read to find the field full.
    EXPECT_LE(read, 11);

    // What the field refuses is read too, but only as far as a label's layout reaches.
    field->SetText("");
    field->SetContent(InputField::Content::Digits);
    // The two digits lie behind millions of refused characters, out of reach, so the field stays
    // empty.
    TestDevice::Get().clipboard = std::string(PASTED, 'x') + "12";
    read = 0;
    Type("", {EditKey::Paste});
    EXPECT_EQ(field->GetText(), "");
    EXPECT_LE(read, static_cast<int>(TextLayout::MOST_CHARACTERS));
    // A fair paste with its refused characters among the kept ones.
    TestDevice::Get().clipboard = "090-1234-5678";
    Type("", {EditKey::Paste});
    EXPECT_EQ(field->GetText(), "0901234567");

    // A field without a limit keeps as much as a label lays out, and no more.
    field->SetContent(InputField::Content::Any);
    field->SetCharacterLimit(0);
    for (const size_t pasted : {TextLayout::MOST_CHARACTERS, TextLayout::MOST_CHARACTERS + 1}) {
        field->SetText("");
        TestDevice::Get().clipboard = std::string(pasted, '7');
        Type("", {EditKey::Paste});
        EXPECT_EQ(field->GetText().size(), TextLayout::MOST_CHARACTERS) << pasted;
    }
    field->Deactivate();
}

TEST_F(Typing, ALongCompositionShowsItsEndAtTheCaretAndIsLaidOutNoMoreThanALabelLaysOut) {
    std::string composed;
    for (int i = 0; i < 40'000; ++i) {
        composed += "あ";
    }
    field->SetCharacterLimit(10);
    Type("集");
    // A running total, so the cost of the composition is the difference.
    const int64_t laidOutBefore = DrawTally::SoFar().charactersLaidOut;
    InputFeed::Compose(composed + "ん");
    RunFrames(1);
    // Twice: the stretch measured around the caret, then the part shown.
    EXPECT_LE(DrawTally::SoFar().charactersLaidOut - laidOutBefore, 2 * int64_t(TextLayout::MOST_CHARACTERS));
    EXPECT_TRUE(label->GetText().ends_with("あん")) << label->GetText();
    EXPECT_FALSE(label->GetText().starts_with("集"));
    EXPECT_LE(label->PreferredWidth(), 200.5f);

    // Kept at the editing's end as far as the limit.
    Finger().Press({600, 600});
    // The typed character counts towards the limit of 10, which leaves 9 of the composition. The
    // cut is in bytes, 9 * 3 = 27 in UTF-8.
    EXPECT_THAT(ended, testing::ElementsAre("集" + composed.substr(0, 9 * std::string_view("あ").size())));
}

TEST_F(Typing, ACompositionThatTheLabelLaysOutWholeOrOneCharacterPastItShowsItsEndAtTheCaret) {
    field->SetCharacterLimit(10);
    Type("集");
    for (const size_t shown : {TextLayout::MOST_CHARACTERS, TextLayout::MOST_CHARACTERS + 1}) {
        std::string composed;
        // Starts at 2 to leave room for the typed character and the last kana, so the whole text
        // is exactly as long as this round asks.
        for (size_t kana = 2; kana < shown; ++kana) {
            composed += "あ";
        }
        InputFeed::Compose(composed + "ん");
        RunFrames(1);
        EXPECT_TRUE(label->GetText().ends_with("あん")) << shown;
        EXPECT_FALSE(label->GetText().starts_with("集")) << shown;
        EXPECT_LE(label->PreferredWidth(), 200.5f) << shown;
    }
    field->Deactivate();
}

TEST_F(Typing, ShowsThePartAroundTheCaretAndNeverAPassword) {
    Type("<b>いろはにほへとちりぬるをわかよ");
    EXPECT_TRUE(label->GetText().ends_with("わかよ"));
    EXPECT_LE(label->PreferredWidth(), 200.5f);
    Type("", {EditKey::Home});
    EXPECT_TRUE(label->GetText().starts_with("<b>いろ"));

    field->SetContent(InputField::Content::Password);
    field->SetText("abc");
    EXPECT_EQ(label->GetText(), "***");
    // Switching the node off ends the editing, and the report carries the real text, not the
    // stars.
    field->GetNode()->SetActive(false);
    EXPECT_THAT(ended, testing::ElementsAre("abc"));
}
