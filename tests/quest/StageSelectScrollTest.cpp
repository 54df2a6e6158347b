/*
 * Builds a stage list by hand and checks how it recycles its panels, places them, reacts to taps
 * and fills in their texts. The fixture makes a view with a scroll area, a hidden panel to copy
 * from and the scroll component, then connects them through their fields before calling Setup.
 * Tests add stages, run frames so that the list can lay itself out, and look at the panels that
 * are active. The selected stage stands in the middle, and sizes and offsets are measured from
 * there.
 */
#include "quest/scene/stage/StageSelectScroll.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "support/Fields.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

namespace {

using StageData = StageSelectPanel::StageData;

/// A view 600 high; panels 300 by 100 with 20 between them, so one stands 120 from the next.
class StageScroll : public testing::Test {
protected:
    StageScroll() {
        const auto canvas = MakeCanvas()->GetNode();
        // Both hang from their top left corner, as the list counts its positions from there.
        const Handle<Node> view = MakeBox(canvas, {0, 0, 400, 600})->GetNode();
        view->SetPivot({0, 1});
        const auto area = view->AddComponent<ScrollRect>();
        const Handle<Node> content = Node::Create("Content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, 600});
        area->SetContent(content);

        const Handle<Node> panelNode = MakeBox(canvas, {0, 0, 300, 100})->GetNode();
        panelNode->SetPivot({0.5f, 0.5f});
        const auto panel = panelNode->AddComponent<StageSelectPanel>();
        // The panel's parts are connected by hand, since no prefab is loaded that would bring them
        // along.
        Field<Handle<Text>>(*panel, "m_NumberObj") = Node::Create("Number", panelNode)->AddComponent<Text>();
        Field<Handle<Text>>(*panel, "m_StaminaText") = Node::Create("Stamina", panelNode)->AddComponent<Text>();
        const Handle<Node> marks = Node::Create("Marks", panelNode);
        for (int i = 0; i < 3; ++i) {
            Node::Create(Format("Mark{0}", i), marks)->AddComponent<Image>();
        }
        Field<Handle<Node>>(*panel, "m_MissionObj") = marks;
        Field<Handle<Node>>(*panel, "m_ClearMark") = Node::Create("Cleared", panelNode);
        // The template is hidden after its parts are in place; the copies are what the tests look
        // at.
        panelNode->SetActive(false);

        scroll = view->AddComponent<StageSelectScroll>();
        Field<Handle<ScrollRect>>(*scroll, "m_ScrollArea") = area;
        Field<Handle<StageSelectPanel>>(*scroll, "m_StageSelectPanelTemplate") = panel;
        Field<float>(*scroll, "m_Space") = 20;
        RunFrames();
        scroll->Setup();
    }

    // Ids start at 900 again with each call: Add(1) followed by Add(2) gives 900, 900 and 901.
    // Tests that add more than once should therefore go by index and not by id. The two frames let
    // the list place its panels before anything is read.
    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            scroll->AddItem({.m_StageID = 900 + i, .m_Number = i + 1, .m_Stamina = 5, .m_ClearRank = i});
        }
        RunFrames(2);
    }

    // Goes by a panel's own active flag and keeps the order of the panel list, so the first result
    // is the topmost stage shown.
    std::vector<Handle<StageSelectPanel>> Shown() const {
        std::vector<Handle<StageSelectPanel>> shown;
        std::ranges::copy_if(scroll->Panels(), std::back_inserter(shown),
                             [](const auto& panel) { return panel->GetNode()->IsActiveSelf(); });
        return shown;
    }

    Handle<StageSelectScroll> scroll;
};

// Five panels cover the middle place and two on either side. With stage 0 in the middle the two
// upper places have no stage, which leaves three panels to show. With 1 + 2 + 4 = 7 stages this is
// still so, because the middle has not moved.
TEST_F(StageScroll, TheFirstStageMakesAllFivePanelsAndThreeStagesShowOnThreeOfThem) {
    Add(1);
    EXPECT_EQ(scroll->Panels().size(), 5u) << "made at once, while fewer than five exist";
    Add(2);
    ASSERT_EQ(scroll->Panels().size(), 5u);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 3u) << "the two before the first are skipped and their panels hidden";
    EXPECT_EQ(shown[0]->Idx(), 0);
    EXPECT_EQ(shown[2]->Idx(), 2);
    Add(4);
    EXPECT_EQ(scroll->Panels().size(), 5u) << "no more than five are ever made";
    EXPECT_EQ(Shown().size(), 3u) << "the middle one and the two below it";
}

TEST_F(StageScroll, PanelsShrinkAndSlideAsideWithTheirDistanceFromTheMiddle) {
    Add(3);
    // Each step away from the middle takes 0.1 off the scale and adds 15 to the shift, so the
    // panel two steps down has 0.8 and 30.
    struct Case {
        int idx;
        float scale, shift;
    } cases[] = {{0, 1.0f, 0}, {1, 0.9f, 15}, {2, 0.8f, 30}};
    const auto shown = Shown();
    for (const Case& c : cases) {
        const Handle<Node> node = shown[c.idx]->GetNode();
        EXPECT_NEAR(node->LocalScale().x, c.scale, 1e-3f) << c.idx;
        // The middle of the 400 wide view lies at 200, so the shift is what remains after taking
        // that off.
        EXPECT_NEAR(node->LocalPosition().x - 200, c.shift, 1e-2f) << c.idx;
    }
}

TEST_F(StageScroll, TheFirstTapCentresAStageAndTheSecondDecidesIt) {
    Add(3);
    std::vector<int> decided;
    scroll->OnDecideStage = Unowned([&](int stage) { decided.push_back(stage); });
    // Stage 0 is selected at first, so this tap just moves the selection. The second tap meets the
    // stage already in the middle and reports its id, 900 + 1 = 901, not its index.
    scroll->OnTapButton(1);
    EXPECT_EQ(scroll->SelectStage(), 1);
    EXPECT_TRUE(decided.empty());
    scroll->OnTapButton(1);
    EXPECT_EQ(decided, std::vector{901});
}

TEST_F(StageScroll, APanelShowsItsNumberCostAndMarks) {
    Add(1);
    StageSelectPanel& panel = *scroll->Panels().front();
    // The panel is filled directly, without going through the list. The index 4 is stored although
    // the list holds one stage. The number is padded to three digits and the cost to two.
    panel.SetStageData(4, {.m_Number = 7, .m_Stamina = 5, .m_ClearRank = 2, .m_IsClear = true});
    EXPECT_EQ(panel.Idx(), 4);
    EXPECT_EQ(Field<Handle<Text>>(panel, "m_NumberObj")->GetText(), "007");
    EXPECT_EQ(Field<Handle<Text>>(panel, "m_StaminaText")->GetText(), "x05");
    const Handle<Node> marks = Field<Handle<Node>>(panel, "m_MissionObj");
    // A clear rank of 2 lights the first two marks, Mark0 and Mark1, and leaves Mark2 dark.
    EXPECT_TRUE(marks->Find("Mark1")->IsActiveSelf());
    EXPECT_FALSE(marks->Find("Mark2")->IsActiveSelf());
    EXPECT_TRUE(Field<Handle<Node>>(panel, "m_ClearMark")->IsActiveSelf());
}

} // namespace
