/*
 * Checks where row, column and grid layouts put their children, by building small node trees and
 * comparing corners and sizes with numbers worked out by hand. A change is laid out either by
 * running frames or by calling Layout::Rebuild on the node directly. The last test only reads
 * padding from JSON and lays nothing out.
 */
#include "platform/core/Json.h"
#include "platform/ui/ContentFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

namespace {

/// The top-left corner, measured right and down from the parent's.
Vector2 Corner(const Handle<Node>& node) {
    // Offsets grow upward while the corner is measured down, so the top edge's y changes sign: -40
    // gives 40.
    return {node->OffsetMin().x, -node->OffsetMax().y};
}

TEST(Layout, RowFollowsItsChildrenByTheEndOfTheFrame) {
    const auto node = MakeRect(MakeCanvas()->GetNode(), {0, 0, 300, 100});
    const auto row = node->AddComponent<RowLayout>();
    row->SetSpacing(10);
    row->SetAlignment(Alignment::Center);
    const auto first = MakeRect(node, {0, 0, 50, 20});
    const auto second = MakeRect(node, {0, 0, 100, 40});
    // Were this child counted, the content would be 240 wide rather than 50 + 10 + 100 = 160, and
    // the first would start at 30, not (300 - 160) / 2 = 70.
    MakeRect(node, {0, 0, 70, 70})->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    RunFrames();
    EXPECT_TRUE(IsNear(Corner(first), {70, 40}));
    EXPECT_TRUE(IsNear(Corner(second), {130, 30}));

    first->SetSize({90, 20});
    RunFrames();
    EXPECT_TRUE(IsNear(Corner(second), {150, 30}));

    // An inactive child gives up its spacing as well as its width: (300 - 100) / 2 = 100.
    first->SetActive(false);
    RunFrames();
    EXPECT_TRUE(IsNear(Corner(second), {100, 30}));
}

TEST(Layout, RowSharesRoomFromLeastToPreferredAndThenByWeight) {
    const auto node = MakeRect({}, {});
    node->AddComponent<RowLayout>()->SetFit(Axis::Horizontal, true);
    for (const float weight : {0.0f, 1.0f}) {
        const auto element = MakeRect(node, {})->AddComponent<LayoutElement>();
        element->SetMin(Axis::Horizontal, 20);
        element->SetPreferred(Axis::Horizontal, 100);
        element->SetFlexible(Axis::Horizontal, weight);
    }
    // Room 10 is less than both minimums, so each keeps 20 and they overflow. Of 120, the 80 above
    // the minimums is split evenly. Of 300, the 100 above both preferred widths goes to the one
    // with weight.
    for (const auto [room, first, second] : {std::array<float, 3>{10, 20, 20}, {120, 60, 60}, {300, 100, 200}}) {
        node->SetSize({room, 10});
        Layout::Rebuild(node);
        EXPECT_TRUE(IsNear(Vector2(node->Child(0)->Size().x, node->Child(1)->Size().x), {first, second})) << room;
    }
}

TEST(Layout, FittedColumnGrowsWithWrappedTextEvenWhileInactive) {
    const auto node = MakeRect({}, {0, 0, 100, 0});
    node->SetActive(false);
    const auto column = node->AddComponent<ColumnLayout>();
    column->SetPadding({10, 5, 10, 5});
    column->SetFit(Axis::Horizontal, true);
    node->AddComponent<ContentFitter>()->SetFitMode(Axis::Vertical, FitMode::Preferred);
    const auto text = MakeRect(node, {})->AddComponent<Text>();
    text->GetNode()->AddComponent<ContentFitter>()->SetFitMode(Axis::Vertical, FitMode::Preferred);
    text->SetFontSize(20);
    text->SetText("あいうえおか");
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 120);
    const auto below = MakeRect(node, {0, 0, 10, 30});

    Layout::Rebuild(node);
    // Padding leaves 80 of the width, four characters of 20, so six wrap into two lines of 25: 5 +
    // 50 + 30 + 5 = 90.
    EXPECT_TRUE(IsNear(node->Size(), {100, 90}));
    EXPECT_TRUE(IsNear(Corner(below), {10, 55}));

    node->SetActive(true);
    RunFrames(2);
    text->SetText("あ");
    RunFrames();
    EXPECT_TRUE(IsNear(node->Size(), {100, 65}));
}

TEST(Layout, GridWrapsAtItsWidth) {
    const auto node = MakeRect({}, {0, 0, 110, 0});
    const auto grid = node->AddComponent<GridLayout>();
    grid->SetCellSize({50, 30});
    grid->SetSpacing({10, 4});
    node->AddComponent<ContentFitter>()->SetFitMode(Axis::Vertical, FitMode::Preferred);
    for (int i = 0; i < 5; ++i) {
        MakeRect(node, {});
    }
    RunFrames();
    // Two cells and a gap fill 110 exactly, so child 3 is second in the second row, and five cells
    // make three rows: 3 * 30 + 2 * 4 = 98.
    EXPECT_TRUE(IsNear(Corner(node->Child(3)), {60, 34}));
    EXPECT_TRUE(IsNear(node->Size(), {110, 98}));
}

TEST(Layout, ContentWritesPaddingInThreeForms) {
    const auto row = MakeRect({}, {})->AddComponent<RowLayout>();
    // A pair gives left and right first, then top and bottom.
    for (const auto& [text, expected] :
         {std::pair("8", Vector4(8, 8, 8, 8)), {"[8, 4]", {8, 4, 8, 4}}, {"[1, 2, 3, 4]", {1, 2, 3, 4}}}) {
        ASSERT_TRUE(FromValue(*Json::Parse(fmt::format(R"({{"padding": {}}})", text)), *row));
        const Margins& read = row->Padding();
        EXPECT_EQ(Vector4(read.left, read.top, read.right, read.bottom), expected) << text;
    }
}

} // namespace
