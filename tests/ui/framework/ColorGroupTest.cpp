/*
 * Checks how a tint on a node reaches the graphics below it, how button parts take their look from
 * the button's state, and how a switcher shows one node of a list. The tests build small node
 * trees, set members by name through Field, change something and then read colours or active
 * flags. Rows of a table share the same objects, so a row also shows that nothing lingers from the
 * one before.
 */
#include "ui/framework/tint/ColorGroup.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/Interface.h"
#include "support/WorldTest.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomButtonGroup.h"
#include "ui/framework/tint/GraphForButton.h"
#include "ui/framework/tint/SwapObj.h"

namespace {

using Mode = ColorGroup::eColorBlendMode;
constexpr Color ORANGE{1, 0.5f, 0};

TEST(ColorGroup, TintsFromEachGraphicsOwnColour) {
    const auto group = Node::Create("Group")->AddComponent<ColorGroup>();
    const auto image = MakeBox(group->GetNode(), {}, ORANGE);
    const auto text = MakeRect(group->GetNode(), {})->AddComponent<Text>();
    // Normal mixes the image towards the tint: half orange and half blue make (0.5, 0.25, 0.5).
    // Set takes the tint times the rate, so white at 0.5 gives gray. Mul multiplies channel by
    // channel. The text answers to Mul alone.
    const struct {
        Mode mode;
        Color tint;
        float rate;
        Color image, text;
    } cases[] = {
        {Mode::Normal, {0, 0, 1}, 0.5f, {0.5f, 0.25f, 0.5f}, Color::White()},
        {Mode::Set, Color::White(), 0.5f, Color::Gray(), Color::White()},
        {Mode::Mul, Color::Gray(), 1, {0.5f, 0.25f, 0}, Color::Gray()},
    };
    // Nothing is reverted between rows: the Mul row must give half of orange, not half of the gray
    // that Set left behind.
    for (const auto& row : cases) {
        group->ChangeColor(row.tint, row.mode, row.rate);
        RunFrames();
        EXPECT_EQ(image->GetColor(), row.image);
        EXPECT_EQ(text->GetColor(), row.text);
    }

    // A colour set while the tint is on becomes the graphic's own once UpdateColor runs: green
    // times gray is (0, 0.5, 0), and the revert gives back green, not orange. That revert must
    // also get past the destroyed text.
    image->SetColor({0, 1, 0});
    group->UpdateColor();
    EXPECT_EQ(image->GetColor(), Color(0, 0.5f, 0));
    text->GetNode()->DestroyNow();
    group->RevertColor();
    EXPECT_EQ(image->GetColor(), Color(0, 1, 0));
}

TEST(ColorGroup, ReachesGraphicsAddedAndForgetsThoseRemovedSinceItLastTinted) {
    const auto group = Node::Create("Group")->AddComponent<ColorGroup>();
    const auto first = MakeBox(group->GetNode(), {});
    group->ChangeColor(Color::Gray(), Mode::Mul, 1);
    RunFrames();
    EXPECT_EQ(first->GetColor(), Color::Gray());

    // The new box sits under an inactive node, so repeating the very same tint has to search again
    // and include hidden graphics.
    const auto hidden = MakeRect(group->GetNode(), {});
    hidden->SetActive(false);
    const auto later = MakeBox(hidden, {}, ORANGE);
    group->ChangeColor(Color::Gray(), Mode::Mul, 1);
    RunFrames();
    EXPECT_EQ(later->GetColor(), Color(0.5f, 0.25f, 0));

    first->GetNode()->DestroyNow();
    group->RevertColor();
    // White leaves a product unchanged, so orange shows that the recorded colour outlived the
    // other box.
    group->ChangeColor(Color::White(), Mode::Mul, 1);
    RunFrames();
    EXPECT_EQ(later->GetColor(), ORANGE);
}

TEST(ColorGroup, NestedTintsStackWithoutDriftUnlessTheInnerOneOptsOut) {
    const auto outer = Node::Create("Outer")->AddComponent<ColorGroup>();
    const auto stacked = MakeBox(outer->GetNode(), {});
    const auto apart = MakeBox(outer->GetNode(), {});
    Field<bool>(*apart->GetNode()->AddComponent<ColorGroup>(), "m_IgnoreParentColorGroup") = true;
    stacked->GetNode()->AddComponent<ColorGroup>()->ChangeColor(ORANGE, Mode::Mul, 1);
    // White times orange times gray is (0.5, 0.25, 0) in each pass. Tinting the colour already
    // shown would halve it again to (0.25, 0.125, 0) in the second.
    for (int pass = 0; pass < 3; ++pass) {
        outer->ChangeColor(Color::Gray(), Mode::Mul, 1);
        RunFrames();
        EXPECT_EQ(stacked->GetColor(), Color(0.5f, 0.25f, 0));
        EXPECT_EQ(apart->GetColor(), Color::White());
    }
}

TEST(GraphForButton, ShowsThePresetsLookForEachStateAndWinsOverATint) {
    using Part = GraphForButton;
    const auto group = Node::Create("Button")->AddComponent<ColorGroup>();
    const auto addPart = [&](Part::ePreset preset) {
        const auto part = MakeBox(group->GetNode(), {})->GetNode()->AddComponent<Part>();
        Field<Part::ePreset>(*part, "m_Preset") = preset;
        return part;
    };
    const auto label = addPart(Part::ePreset::CommonButtonText);
    const auto shadow = addPart(Part::ePreset::CommonButtonShadow);
    const auto tick = addPart(Part::ePreset::None);
    Field<Part::eDecideObjState>(*tick, "m_RenderDecideState") = Part::eDecideObjState::DecideOnly;
    // Disable outranks a decided button's colour, and the shadow needs both the default state and
    // an undecided button. The last row brings the shadow back after three rows without it.
    const struct {
        Part::eState state;
        bool decided;
        Color label;
        bool shadow;
    } cases[] = {
        {Part::eState::Press, false, Part::TEXT_COLOR, false},
        {Part::eState::Default, true, Part::BASE_COLOR, false},
        {Part::eState::Disable, true, Part::DISABLE_TEXT_COLOR, false},
        {Part::eState::Default, false, Part::TEXT_COLOR, true},
    };
    for (const auto& row : cases) {
        for (const auto& part : {label, shadow, tick}) {
            part->SetDecide(row.decided);
            part->ChangeState(row.state);
        }
        // At full rate this would turn a plain image wholly orange, so the expected colours prove
        // that the preset has the last word.
        group->ChangeColor(ORANGE, Mode::Normal, 1);
        RunFrames();
        EXPECT_EQ(label->GetComponent<Image>()->GetColor(), row.label);
        EXPECT_EQ(shadow->GetNode()->IsActiveSelf(), row.shadow);
        EXPECT_EQ(tick->GetNode()->IsActiveSelf(), row.decided);
    }
}

TEST(GraphForButton, TakesTheLockedLookFromItsButtonsOwnSwitchAlone) {
    const auto group = Node::Create("Group")->AddComponent<CustomButtonGroup>();
    const auto button = MakeRect(group->GetNode(), {})->AddComponent<CustomButton>();
    const auto label = MakeBox(button->GetNode(), {})->GetNode()->AddComponent<GraphForButton>();
    Field<GraphForButton::ePreset>(*label, "m_Preset") = GraphForButton::ePreset::CommonButtonText;
    RunFrames();
    // Locking the group leaves the label as it was; the last two rows need the button's own switch
    // to be off.
    const struct {
        bool byGroup, byItself;
        Color label;
    } cases[] = {
        {false, false, GraphForButton::TEXT_COLOR},
        {true, false, GraphForButton::TEXT_COLOR},
        {false, true, GraphForButton::DISABLE_TEXT_COLOR},
        {true, true, GraphForButton::DISABLE_TEXT_COLOR},
    };
    for (const auto& row : cases) {
        group->SetInteractable(!row.byGroup);
        button->SetInteractable(!row.byItself);
        RunFrames();
        EXPECT_EQ(label->GetComponent<Image>()->GetColor(), row.label) << row.byGroup << row.byItself;
    }
}

TEST(SwapObj, ShowsOneNodeAndFallsBackToTheFirst) {
    const auto swap = Node::Create("Swap")->AddComponent<SwapObj>();
    const auto first = Node::Create("First");
    const auto third = Node::Create("Third");
    // The empty handle in the middle is a valid index without a node to show.
    Field<std::vector<Handle<Node>>>(*swap, "m_Objs") = {first, {}, third};
    RunFrames();
    // Index 1 is empty, 5 lies past the end and -1 before the start. Showing the third node ahead
    // of each makes the fallback a real switch and not a leftover.
    for (const int index : {0, 2, 1, 2, 5, 2, -1}) {
        swap->Swap(index);
        EXPECT_EQ(third->IsActiveSelf(), index == 2) << index;
        EXPECT_EQ(first->IsActiveSelf(), index != 2) << index;
    }
}

} // namespace
