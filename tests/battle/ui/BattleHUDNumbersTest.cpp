/*
 * Checks what the heads-up display draws over battlers: damage and recovery numbers, state pop-ups
 * and event points. Two bare nodes, one high and one low in the world, stand in for the battlers.
 * A test hands its requests to the UI or to one of the displays the UI gives out, lets frames run
 * so that they become active entries, and then reads the active list.
 */
#include "battle/ui/BattleHUDFixture.h"

#include "battle/ui/BattleNumbers.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/PopUpStateIconListDB.h"
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

using eType = DamageDescript::eType;
using IconData = SkillActionEffectSet::IconData;

class BattleHUDNumbers : public BattleHUDFixture {
protected:
    // The base SetUp has to come first, because it finds the `ui` that SetupAsTheBattleDoes then
    // sets up. The heights 2 and -1 matter to the drawing order test, which compares against them.
    void SetUp() override {
        BattleHUDFixture::SetUp();
        SetupAsTheBattleDoes();
        upper = Node::Create("Upper");
        upper->SetPosition({0, 2, 0});
        lower = Node::Create("Lower");
        lower->SetPosition({1, -1, 0});
    }

    Handle<Node> upper;
    Handle<Node> lower;
};

// Negative values are damage and positive ones recovery. The sign of hitKind picks the label
// beside the number: 1 gives Weak, -1 gives Resist and 0 gives none. Poison wins the label above
// even on a critical hit, while the colour and the 1.1 scale stay those of the critical.
TEST_F(BattleHUDNumbers, ANumbersColourScaleAndLabelsTellWhatKindOfHitItWas) {
    struct Case {
        int value;
        bool critical;
        int hitKind;
        bool unhappy;
        bool poison;
        Color color;
        float scale;
        eType upper;
        eType beside;
    };
    const Case cases[] = {
        {-120, true, 1, false, false, DamageValue::m_CriticalColor, 1.1f, eType::Critical, eType::Weak},
        {-8, true, 0, false, true, DamageValue::m_CriticalColor, 1.1f, eType::Poison, eType::None},
        {0, false, 0, false, false, DamageValue::m_NormalColor, 1, eType::None, eType::None},
        {-30, false, -1, false, false, DamageValue::m_ResistColor, 1, eType::None, eType::Resist},
        {250, false, 0, false, false, DamageValue::m_RecoveryColor, 1.1f, eType::Recovery, eType::None},
        {0, false, 0, true, false, DamageValue::m_UnhappyColor, 1, eType::Unhappy, eType::None},
    };
    const Handle<DamageValueDisplay> display = ui->GetDamageDisplay();
    for (const Case& c : cases) {
        display->Display(c.value, c.critical, c.unhappy, c.poison, c.hitKind, upper, 0);
        RunFrames(1);
        // Every case aims at the same node, and numbers of earlier cases may still be showing, so
        // the newest one is read from the back of the list.
        const Handle<DamageValue> shown = display->ActiveList().back();
        EXPECT_EQ(shown->ShownColor(), c.color) << c.value;
        EXPECT_EQ(shown->ShownScale(), c.scale) << c.value;
        EXPECT_EQ(shown->Descript()->Type(), c.upper) << c.value;
        EXPECT_EQ(shown->FluctuationDescript()->Type(), c.beside) << c.value;
    }
    // Finished numbers go back to the pool, which grew only as far as needed.
    ASSERT_TRUE(RunUntil([&] { return display->ActiveList().empty(); }, 120));
    EXPECT_EQ(display->PoolSize(), DamageValueDisplay::DISPLAY_CACHE_NUM);
}

// The lower battler's number is requested first and still ends up at index 1, so the order comes
// from the height of the targets and not from the order of the calls. A higher sibling index draws
// later and so on top.
TEST_F(BattleHUDNumbers, OfTwoNumbersThatAppearTogetherTheOneOverTheLowerBattlerDrawsOnTop) {
    const Handle<DamageValueDisplay> display = ui->GetDamageDisplay();
    display->Display(-10, false, false, false, 0, lower, 0);
    display->Display(-20, false, false, false, 0, upper, 0);
    RunFrames(1);
    const auto& shown = display->ActiveList();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->TargetPosition().y, lower->Position().y);
    EXPECT_GT(shown[1]->GetNode()->SiblingIndex(), shown[0]->GetNode()->SiblingIndex());
    // The number stays over the spot where its battler stood.
    lower->SetPosition({3, 3, 0});
    RunFrames(1);
    EXPECT_EQ(shown[1]->TargetPosition().y, -1);
}

// Entry i waits (i / 2) * 0.1 seconds, so the fifth, at index 4, starts at 0.2. The rows count
// down from the top: entry 0 stands five row heights up and entry 4 one.
TEST_F(BattleHUDNumbers, PopUpsComeInPairsStackedWithTheFirstOnTopAndLinedUpOnTheWidest) {
    const PopUpStateIconListDB& table = DatabaseManager::Current().GetPopUpStateIconListDB();
    ASSERT_GE(table.m_Params.size(), 2u);
    const ePopUpStateIconType a = table.m_Params[0].m_PopUpType;
    const ePopUpStateIconType b = table.m_Params[1].m_PopUpType;
    const Handle<PopUpIconDisplay> display = ui->GetPopUpIconDisplay();
    display->Display({{a, 0}, {b, 0}, {a, -1}, {b, 5}, {.m_IsMiss = true}}, upper, 0);
    // The queue is read before a frame runs, while all five entries are still waiting in it.
    const auto& queued = display->ReserveList();
    ASSERT_EQ(queued.size(), 5u);
    const float delays[] = {0, 0, 0.1f, 0.1f, 0.2f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(queued[i].m_Delay, delays[i], 0.0001f) << i;
        EXPECT_EQ(queued[i].m_OffsetUISpace.y, (5 - i) * PopUpIconDisplay::SPACE_HEIGHT) << i;
        EXPECT_EQ(queued[i].m_OffsetUISpace.x, queued[0].m_OffsetUISpace.x) << i;
    }
    EXPECT_LT(queued[0].m_OffsetUISpace.x, 0);
    // One frame is enough for the two entries without a delay and too short for the pair at 0.1
    // seconds.
    RunFrames(1);
    EXPECT_EQ(display->ActiveList().size(), 2u);
    EXPECT_TRUE(display->IsPlaying());
    // This passes the longest delay of 0.2 seconds, and the first pair must still be showing for
    // the count to reach five.
    RunSeconds(0.25f);
    ASSERT_EQ(display->ActiveList().size(), 5u);
    const auto miss = std::ranges::find_if(display->ActiveList(), [](const auto& p) { return p->ShowsMiss(); });
    ASSERT_NE(miss, display->ActiveList().end());
    // A grade past the texts, or -1, takes the last one.
    const auto& texts = PopUpStateIconListDB_Ext::GetParam(table, b).m_Text;
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(std::ranges::any_of(display->ActiveList(),
                                    [&](const auto& p) { return p->GetText()->GetText() == texts.back(); }));
    ASSERT_TRUE(RunUntil([&] { return !display->IsPlaying(); }, 120));
}

TEST_F(BattleHUDNumbers, APopUpNearTheEdgeIsKeptOnTheScreen) {
    const Handle<Node> edge = Node::Create("Edge");
    // Two pixels inside the right edge, so a pop-up that starts there would run off the screen
    // unless it is moved left.
    const Vector3 right = Camera::Main()->ScreenToWorldPoint({static_cast<float>(Screen::Width()) - 2, 375, 10});
    edge->SetPosition(right);
    const Handle<PopUpIconDisplay> display = ui->GetPopUpIconDisplay();
    const PopUpStateIconListDB& table = DatabaseManager::Current().GetPopUpStateIconListDB();
    display->Display({{table.m_Params[0].m_PopUpType, 0}}, edge, 0);
    RunFrames(3);
    ASSERT_EQ(display->ActiveList().size(), 1u);
    const Handle<Node> popUp = display->ActiveList()[0]->GetNode();
    const float half = popUp->GetComponentInParent<Canvas>()->GetNode()->Size().x / 2;
    const float width = popUp->FindDescendant("Row")->Size().x;
    // The position is the left end of the row, measured from the middle of the canvas, so the
    // position plus the row's width has to meet half the canvas width.
    EXPECT_NEAR(popUp->LocalPosition().x + width, half, 1);
}

// The request for 0 points adds no entry, which leaves the one for 120.
TEST_F(BattleHUDNumbers, PointsOfNothingShowNothing) {
    ui->DisplayEventPoint(0, upper, 0);
    ui->DisplayEventPoint(120, lower, 0);
    RunFrames(1);
    EXPECT_EQ(ui->GetEventPointDisplay()->ActiveList().size(), 1u);
}

} // namespace
