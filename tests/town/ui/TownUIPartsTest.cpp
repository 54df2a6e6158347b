/*
 * Checks the small display parts of the town's interface: the build gauge, the line for a buff,
 * the bobbing arrow, and the name plate with its helpers. Each test makes just the nodes its part
 * needs, then calls the part or lets frames pass and reads the texts, positions or active flags
 * left on the nodes. The name plate test takes its rows from the real town object table.
 */
#include "town/ui/TownUIParts.h"

#include "data/master/DatabaseManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "town/tables/TownObjectListDB.h"

namespace {

Handle<Node> Child(const Handle<Node>& parent, const char* name) {
    return Node::Create(name, parent);
}

TEST(TownUIParts, TheGaugeShowsItsFullPictureOnTheFrameAfterItFills) {
    StartGameRoot();
    const Handle<Node> root = Node::Create("Gauge");
    const auto gauge = root->AddComponent<BuildGauge>();
    const auto bar = Child(root, "Bar")->AddComponent<Image>();
    const auto done = Child(root, "Done")->AddComponent<Image>();
    Field<Handle<Image>>(*gauge, "m_Gauge") = bar;
    Field<Handle<Image>>(*gauge, "m_CompleteImage") = done;
    RunFrames();
    EXPECT_FALSE(done->GetNode()->IsActiveSelf());
    // Apply alone does not switch the full picture; the gauge's update on a later frame does, in
    // both directions. A caller that reads the picture right after Apply sees the old state.
    gauge->Apply(1);
    EXPECT_FALSE(done->GetNode()->IsActiveSelf());
    RunFrames();
    EXPECT_TRUE(done->GetNode()->IsActiveSelf());
    gauge->Apply(0.4f);
    RunFrames();
    EXPECT_FALSE(done->GetNode()->IsActiveSelf());
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
}

TEST(TownUIParts, ABuffLineDropsTheFraction) {
    StartGameRoot();
    const Handle<Node> root = Node::Create("Buff");
    const auto line = root->AddComponent<BuildBufPanel>();
    const auto type = Child(root, "Type")->AddComponent<Text>();
    const auto value = Child(root, "Value")->AddComponent<Text>();
    Field<Handle<Text>>(*line, "m_TypeTextObj") = type;
    Field<Handle<Text>>(*line, "m_ValueTextObj") = value;
    // 12.9 tells cutting from rounding, which would give +13%.
    line->Apply("攻撃", 12.9f);
    EXPECT_EQ(type->GetText(), "攻撃");
    EXPECT_EQ(value->GetText(), "+12%");
}

TEST(TownUIParts, TheArrowBobsAboutItsRestPlaceByItsRadius) {
    StartGameRoot();
    const Handle<Node> node = Node::Create("Arrow");
    node->SetLocalPosition({5, 100, 0});
    node->AddComponent<TownBuildArrow>();
    // Starting far outside any real height lets the first sample replace both values. The arrow
    // rests at 100 and swings by 20, so it should reach 80 and 120; half a unit is allowed because
    // a frame rarely falls exactly on a turning point.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 220; ++i) {
        RunFrames();
        const Vector3 at = node->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 5);
        low = std::min(low, at.y);
        high = std::max(high, at.y);
    }
    EXPECT_NEAR(low, 80, 0.5f);
    EXPECT_NEAR(high, 120, 0.5f);
}

TEST(TownUIParts, ANamePlateNamesTheObjectAndItsWorkOrNone) {
    StartGameRoot();
    const TownObjectListDB& objects = DatabaseManager::Current().TownObjListDB();
    // One row with no title type and one of the contents category: the first must leave the work
    // line empty, the second must fill it.
    const auto* facility = objects.FindIf([](const auto& row) { return ToInt(row.m_TitleType) == -1; });
    const auto* content =
        objects.FindIf([](const auto& row) { return row.m_Category == eTownObjectCategory::Contents; });
    ASSERT_TRUE(facility && content);
    for (const auto* row : {facility, content}) {
        const Handle<Node> plate = Node::Create("Plate");
        const auto name = Child(Child(plate, "Frame"), "BuildName")->AddComponent<Text>();
        const auto work = Child(plate, "ContentName")->AddComponent<Text>();
        // Old text makes the empty case count: a fresh Text might pass without SetUpView clearing
        // anything.
        work->SetText("old");
        const auto common = TownObjectCommon::CreateCommon(plate);
        EXPECT_EQ(TownObjectCommon::CreateCommon(plate), common) << "one a plate";
        common->SetUpView(row->m_ID);
        EXPECT_EQ(name->GetText(), row->m_ObjName);
        EXPECT_EQ(work->GetText().empty(), row == facility);
    }
    const Handle<Node> window = Node::Create("Window");
    // Two levels down, so looking only at the window's direct children would miss it. The last
    // call has no such node at all and must simply return.
    const Handle<Node> target = Child(Child(window, "A"), "TargetText");
    TownObjWindowUtil::SetAfterTextActive(window, false);
    EXPECT_FALSE(target->IsActiveSelf());
    TownObjWindowUtil::SetAfterTextActive(Node::Create("Empty"), false);
}

} // namespace
