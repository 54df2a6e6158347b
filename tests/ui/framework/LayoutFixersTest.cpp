/*
 * Checks the helpers that place and size interface nodes: sort orders and canvas scaling, cloning
 * from templates, fitting to children and copying another node's size. Templates are dormant
 * nodes, and the clones made from them are what gets measured. Some tests read the result straight
 * after a call, which shows that no frame is needed; others run frames because the component does
 * its work over time. The last two start the game root, which supplies the layer's camera and the
 * common texts.
 */
#include "data/master/DatabaseManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/ContentFitter.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/Interface.h"
#include "support/WorldTest.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/ButtonTemplateClonerAdapter.h"
#include "ui/framework/layout/CloneInfo.h"
#include "ui/framework/layout/FixSortOrder.h"
#include "ui/framework/layout/RectCloner.h"
#include "ui/framework/layout/SizeFitWithChildren.h"
#include "ui/framework/layout/TemplateCloner.h"

namespace {

// Sets the template but makes no clone: that waits for Inst, for Setup or for an outer cloner that
// sets up the ones inside its clone.
Handle<TemplateCloner> AddCloner(const Handle<Node>& node, const Handle<Node>& source) {
    const auto cloner = node->AddComponent<TemplateCloner>();
    Field<Handle<Node>>(*cloner, "m_Template") = source;
    return cloner;
}

TEST(FixSortOrder, OffsetsAddUpBelowALayer) {
    const auto add = [](const Handle<Node>& parent, UIDefine::eSortOrderTypeID layer, int offset) {
        const auto canvas = Node::Create("Canvas", parent)->AddComponent<Canvas>();
        canvas->GetNode()->AddComponent<FixSortOrder>()->SetSortOrder(layer, offset);
        return canvas;
    };
    const auto top = add({}, UIDefine::eSortOrderTypeID::OverlayUI0, 5);
    // The node in between has no canvas, so the search for a layer must go further up than the
    // direct parent. The sum is the layer's 200 plus 5 plus 2.
    const auto inner = add(Node::Create("Between", top->GetNode()), UIDefine::eSortOrderTypeID::Inherited, 2);
    EXPECT_EQ(inner->SortingOrder(), 207);
    EXPECT_EQ(inner->GetComponent<FixSortOrder>()->GetSortOrderID(), UIDefine::eSortOrderTypeID::OverlayUI0);
    // Without a layer above to inherit from, the offset of 2 isn't applied either.
    EXPECT_EQ(add({}, UIDefine::eSortOrderTypeID::Inherited, 2)->SortingOrder(), 0);
}

TEST(FixSortOrder, KeepsTheLayoutInViewAsTheWindowChangesShape) {
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    const auto canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<CanvasScaler>();
    canvas->GetNode()->AddComponent<FixSortOrder>();
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(camera);
    // A shape narrower than the 1334 by 750 layout keeps the width, a wider one the height: 4:3
    // gives 1334 * 3 / 4 = 1000.5 high, 2:1 gives 1500 wide. The camera's viewport counts, not the
    // window: in the third row 2048 by 1152 remains, so the width is 750 * 2048 / 1152 = 1333.3.
    const struct {
        int width, height;
        Rect viewport;
        Vector2 size;
    } cases[] = {
        {2048, 1536, {0, 0, 1, 1}, {1334, 1000.5f}},
        {2000, 1000, {0, 0, 1, 1}, {1500, 750}},
        {2048, 1536, {0, 0.125f, 1, 0.75f}, {1333.3f, 750}},
        {2000, 1000, {0.1f, 0, 0.8f, 1}, {1334, 833.75f}},
    };
    for (const auto& row : cases) {
        Screen::SetSize(row.width, row.height);
        camera->SetViewport(row.viewport);
        RunFrames();
        EXPECT_TRUE(IsNear(canvas->GetNode()->Size(), row.size, 0.1f));
    }
}

TEST(TemplateCloner, HoldsOneStretchedCloneAndSetsUpInnerOnes) {
    const auto piece = Node::CreateDormant("Piece");
    const auto source = Node::CreateDormant("Panel");
    // The template carries a cloner on its root and another on a child. Only the child's is set up
    // in the clone, as the two Find calls below show.
    AddCloner(source, piece);
    AddCloner(Node::Create("Slot", source), piece);
    const auto cloner = AddCloner(MakeRect({}, {0, 0, 80, 40}), source);

    const auto first = cloner->Inst();
    EXPECT_TRUE(IsNear(first->Size(), {80, 40}));
    EXPECT_TRUE(first->Find("Slot/Piece(Clone)"));
    EXPECT_FALSE(first->Find("Piece(Clone)"));
    // Setup(false) keeps a clone that is already there. Setup(true) replaces it, and the old
    // handle turns false once the node is gone.
    cloner->Setup(false);
    EXPECT_EQ(cloner->Inst(), first);
    cloner->Setup(true);
    RunFrames();
    EXPECT_FALSE(first);

    // The copy of a cloner knows the copy of its clone.
    const auto copy = Instantiate(cloner);
    // Had the copied cloner kept pointing at the original's clone, or made a second one, the
    // parent check or the child count would fail.
    EXPECT_TRUE(copy->Inst()->IsUnder(copy->GetNode()));
    EXPECT_EQ(copy->GetNode()->ChildCount(), 1);
}

TEST(CloneInfo, PutsTheCloneOnItsMark) {
    const auto parent = MakeRect({}, {0, 0, 400, 200});
    CloneInfo<Image> info;
    info.m_Template = Node::CreateDormant("Template")->AddComponent<Image>();
    // A stretched clone would fill the parent at 400 by 200, so the mark's 100 by 50 shows that
    // Setup fits it afterwards.
    info.m_Template->GetNode()->Stretch();
    info.m_FitCloneRect = MakeRect(parent, {20, 30, 100, 50});
    info.Setup(parent);
    EXPECT_TRUE(IsNear(info.m_Clone->GetNode()->Size(), {100, 50}));
    EXPECT_TRUE(IsNear(info.m_Clone->GetNode()->Position(), info.m_FitCloneRect->Position()));
}

TEST(SizeFitWithChildren, WrapsAFreshlyMeasuredChildInItsMargins) {
    const auto fit = MakeRect({}, {})->AddComponent<SizeFitWithChildren>();
    const auto label = Node::Create("Label", fit->GetNode());
    // The width starts at 0, so Rebuild must have the label measured first, without a frame to
    // help.
    label->SetSize({0, 30});
    label->AddComponent<ContentFitter>()->SetFitMode(Axis::Horizontal, FitMode::Preferred);
    label->AddComponent<Text>()->SetText("あいう");
    Field<Handle<Node>>(*fit, "m_FitTarget") = label;
    // Left 20, right 8, top 10, bottom 4. The label measures 72 by 30, which makes 100 by 44 in
    // all. Uneven margins push it off centre by (20 - 8) / 2 = 6 and (4 - 10) / 2 = -3.
    Field<SizeFitWithChildren::Padding>(*fit, "m_Padding") = {20, 8, 10, 4};
    fit->Rebuild();
    EXPECT_TRUE(IsNear(fit->GetNode()->Size(), {100, 44}));
    EXPECT_TRUE(IsNear(label->AnchoredPosition(), {6, -3}));
}

TEST(RectCloner, CopiesForAsManyFramesAsAsked) {
    const auto source = MakeRect({}, {});
    const auto cloner = MakeRect({}, {})->AddComponent<RectCloner>();
    Field<Handle<Node>>(*cloner, "m_Source") = source;
    Field<Handle<Node>>(*cloner, "m_Destination") = cloner->GetNode();
    Field<bool>(*cloner, "m_IsCloneSize") = true;
    cloner->Setup(3);
    // The source grows before each frame, so the size left on the copy names the last frame that
    // copied: 3 of 5.
    for (float frame = 1; frame <= 5; ++frame) {
        source->SetSize({frame, frame});
        RunFrames();
    }
    EXPECT_EQ(cloner->GetNode()->Size().x, 3);
}

TEST(FixSortOrder, FindsItsLayersCameraOnceTheGameIsUp) {
    const auto canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<FixSortOrder>()->SetSortOrder(UIDefine::eSortOrderTypeID::CmnWindow);
    // The same canvas is watched before and after the game starts, so it must outlive a change of
    // scene. Having found no camera at first, the component has to look again later.
    canvas->GetNode()->KeepAcrossScenes();
    RunFrames();
    EXPECT_EQ(canvas->Mode(), CanvasMode::Overlay);

    const GameSystem& system = StartGameRoot();
    RunFrames();
    EXPECT_EQ(canvas->EventCamera(), system.SystemUICamera());
}

TEST(ButtonTemplateClonerAdapter, LabelsItsButtonAndReportsClicksWithItsArgument) {
    const DatabaseManager& db = *StartGameRoot().DbMng();
    const auto source = Node::CreateDormant("Button");
    source->AddComponent<CustomButton>();
    Node::Create("Label", source)->AddComponent<Text>()->SetText("?");
    const auto adapter = MakeRect({}, {})->AddComponent<ButtonTemplateClonerAdapterInt>();
    Field<Handle<TemplateCloner>>(*adapter, "m_Cloner") = AddCloner(adapter->GetNode(), source);
    Field<int>(*adapter, "m_ButtonTextCommonId") = 1;
    Field<int>(*adapter, "m_Arg") = 2;
    // The button and its text exist only in the clone, so Setup comes before the lookups. The
    // template's "?" must give way to the common text.
    adapter->Setup();
    EXPECT_EQ(adapter->GetComponentInChildren<Text>()->GetText(), db.GetTextCommon(eText_CommonDB{1}));

    std::vector<int> clicks;
    adapter->SetOnClickButtonCallback(Unowned([&](int argument) { clicks.push_back(argument); }));
    adapter->GetInst<CustomButton>()->OnClick()();
    EXPECT_EQ(clicks, std::vector{2});
}

} // namespace
