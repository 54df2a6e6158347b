/*
 * Checks the HUD's parts for the joint attack, from the gauge button through the choice of members
 * to the cut-in, and then the damage total and the event point counter. The fixture hides the main
 * group, plays in the top UI and keeps the gauge button. The tests compare goals, which change at
 * once, with drawn values, which need time to run.
 */
#include "battle/ui/BattleHUDFixture.h"

#include "battle/ui/BattleTotals.h"
#include "battle/ui/Together.h"
#include "platform/ui/Image.h"
#include "ui/framework/CustomButton.h"

namespace {

using BattleDefine::eJoinMember;

class BattleHUDTogether : public BattleHUDFixture {
protected:
    void SetUp() override {
        BattleHUDFixture::SetUp();
        SetupAsTheBattleDoes();
        ui->ShowMainUIGroup(false);
        ui->PlayInTopUI();
        button = ui->GetTogetherButton();
    }

    float BodyFill() const { return Named("Together")->FindDescendant("Gauge")->GetComponent<Image>()->FillAmount(); }

    Handle<TogetherButton> button;
};

TEST_F(BattleHUDTogether, TheGaugeRisesStarByStarAndDropsAtOnce) {
    // With the second argument false a rise is animated, so the drawn gauge still starts from
    // nothing here.
    button->Apply(2.5f, false, false);
    // Usable at once: the goal counts, not what is drawn.
    EXPECT_TRUE(button->IsExecutable());
    EXPECT_EQ(button->LitStars(), 0);
    RunSeconds(2.1f);
    EXPECT_EQ(button->LitStars(), 1);
    RunSeconds(3.1f);
    EXPECT_EQ(button->LitStars(), 2);
    // The body shows only the part past the lit stars: 2.5 less 2 stars leaves 0.5.
    EXPECT_NEAR(BodyFill(), 0.5f, 0.001f);

    // With the second argument true even a rise lands at once, so one frame is enough for the Max
    // mark.
    button->Apply(3, true, false);
    RunFrames(1);
    EXPECT_TRUE(Named("Together")->FindDescendant("Max")->IsActiveSelf());
    // A drop is not animated although the second argument is false. The star count follows
    // immediately and the fill on the next frame, as 1.2 - 1 = 0.2.
    button->Apply(1.2f, false, false);
    EXPECT_EQ(button->LitStars(), 1);
    RunFrames(1);
    EXPECT_NEAR(BodyFill(), 0.2f, 0.001f);
    EXPECT_FALSE(Named("Together")->FindDescendant("Max")->IsActiveSelf());

    // The goal is held between 0 and 3, so 3.7 becomes 3 and -1 becomes 0. Sealing leaves a goal
    // of 2 as it is but makes the button unusable.
    const std::tuple<float, bool, float, bool> cases[] = {
        {3.7f, false, 3, true}, {-1, false, 0, false}, {2, true, 2, false}};
    for (const auto& [gauge, sealed, goal, usable] : cases) {
        button->Apply(gauge, true, sealed);
        EXPECT_EQ(button->GoalGauge(), goal) << gauge;
        EXPECT_EQ(button->IsExecutable(), usable) << gauge;
        EXPECT_EQ(button->Button()->Interactable(), usable) << gauge;
    }
}

TEST_F(BattleHUDTogether, APickedMemberPressedAgainLeavesAndTheLaterOnesMoveUp) {
    const Handle<TogetherSelect> select = ui->GetTogetherSelect();
    ui->OpenTogetherSelect({10000, 10100, 10001}, {eElementType::Sun, eElementType::Wind, eElementType::Fire},
                           {eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3}, {100000, 101000, 100010},
                           3);
    ASSERT_TRUE(RunUntil([&] { return select->IsIdle(); }));
    EXPECT_FALSE(select->DecideButton()->Interactable());
    for (const int member : {0, 1, 2}) {
        select->SelectChara(member);
    }
    // The order was 0, 1, 2. Taking out 0 closes the gap, and -1 marks the place left free. The
    // numbers on the buttons count from 0, so members 1 and 2 now carry 0 and 1.
    select->SelectChara(0);
    EXPECT_EQ(select->SelectOrder(), (std::array{1, 2, -1}));
    EXPECT_EQ(select->CutInButtons()[1]->GetNumber(), 0);
    EXPECT_EQ(select->CutInButtons()[2]->GetNumber(), 1);
    // A member who comes back joins at the end and does not regain the old place.
    select->SelectChara(0);
    EXPECT_EQ(select->SelectOrder(), (std::array{1, 2, 0}));
    // The picks are indexes into the lists given on opening; here they are turned back into join
    // slots, index 1 giving Join_2.
    EXPECT_EQ(select->GetSelectOrderJoin(),
              (std::vector{eJoinMember::Join_2, eJoinMember::Join_3, eJoinMember::Join_1}));
    EXPECT_TRUE(select->DecideButton()->Interactable());
    // The flash runs on real time.
    EXPECT_EQ(select->CutInButtons()[0]->FlashAlpha(), 1);

    // With two places a third pick does nothing, and the third star is grey.
    select->SetSelectableMax(2);
    // The picks made above must be cleared first, or pressing a picked member again would remove
    // it instead of adding it.
    select->ResetSelectOrder();
    for (const int member : {0, 1, 2}) {
        select->SelectChara(member);
    }
    EXPECT_EQ(select->SelectOrder(), (std::array{0, 1, -1}));
    EXPECT_EQ(select->CutInButtons()[2]->GetNumber(), -1);

    // A hold describes the skill; the next press only closes the description.
    select->OnHoldCallBack(2);
    EXPECT_TRUE(select->DescriptWindow()->IsOpenOrIn());
    select->OnPressCallBack(2);
    EXPECT_EQ(select->SelectOrder(), (std::array{0, 1, -1}));
}

TEST_F(BattleHUDTogether, ACutInOfOneMemberPlaysToAWhiteScreen) {
    const Handle<TogetherCutIn> cutIn = ui->GetTogetherCutIn();
    // The battle's cut-in model and the members' voice are the battle's own.
    CapturedLog log;
    // The -1 is an empty place and is not counted, so the cut-in has one member.
    ui->PlayTogetherCutIn({10000, -1});
    EXPECT_EQ(cutIn->CharaNum(), 1);
    ASSERT_TRUE(RunUntil([&] { return cutIn->IsFilledScreen(); }, 300));
    ui->FinishTogetherCutIn();
    // Finishing hides the cut-in on the spot, with no frame run before the checks.
    EXPECT_EQ(cutIn->Step(), TogetherCutIn::eStep::Hide);
    EXPECT_FALSE(cutIn->GetNode()->IsActiveSelf());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(BattleHUDTogether, ATotalsDigitsLandSpreadAroundTheCentreAndCloseUp) {
    const Handle<TotalDamageDisplay> display = ui->GetTotalDamageDisplay();
    // Damage is passed as a negative total; the minus takes no digit, and the Recover part stays
    // off.
    display->PlayTotalDamageOnly(1.8f, -12345, 2);
    const Handle<TotalDamage> damage = Named("TotalDamage")->FindDescendant("Damage")->GetComponent<TotalDamage>();
    ASSERT_EQ(damage->Digit(), 5);
    const float w = damage->NumRects()[0]->Size().x;
    // Index 0 is the rightmost digit. Five digits reach (5 - 1) / 2 = 2 places either side of the
    // centre, and each place is 1.25 digit widths until the row closes up to 1.
    EXPECT_NEAR(damage->NumRects()[0]->LocalPosition().x, 2 * 1.25f * w, 0.01f);
    EXPECT_NEAR(damage->NumRects()[4]->LocalPosition().x, -2 * 1.25f * w, 0.01f);
    EXPECT_FALSE(Named("TotalDamage")->FindDescendant("Recover")->IsActiveSelf());
    RunSeconds(1.6f);
    EXPECT_NEAR(damage->NumRects()[0]->LocalPosition().x, 2 * w, 0.01f);
    EXPECT_NEAR(damage->NumRects()[4]->LocalPosition().x, -2 * w, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return !display->IsPlay(); }, 120));

    // One digit stands at the centre; two at half a spread either side.
    for (const auto& [value, digits, x0] : {std::tuple{9, 1, 0.0f}, {10, 2, 0.625f}}) {
        display->PlayTotalDamageOnly(1.8f, -value, 0);
        EXPECT_EQ(damage->Digit(), digits);
        EXPECT_NEAR(damage->NumRects()[0]->LocalPosition().x, x0 * w, 0.01f) << value;
    }
}

TEST_F(BattleHUDTogether, EventPointsWaitASecondThenCountUpSlowingAsTheyNear) {
    ui->SetTotalPointEnableRender(true);
    const Handle<TotalEventPointDisplay> points = ui->GetTotalEventPoint();
    ui->SetTotalPointValue(500, false);
    // The flag asks for a count instead of a jump. The value still reads 500 at 0.95 seconds and
    // has begun to climb by 1.05.
    ui->SetTotalPointValue(800, true);
    RunSeconds(0.95f);
    EXPECT_EQ(points->CurrentValue(), 500);
    RunSeconds(0.1f);
    EXPECT_GT(points->CurrentValue(), 500);
    ASSERT_TRUE(RunUntil([&] { return points->CurrentValue() == 800; }, 120));
    // A value set above the limit is held at MAX.
    ui->SetTotalPointValue(150000, false);
    EXPECT_EQ(points->FinalValueNow(), TotalEventPointDisplay::MAX);
}

} // namespace
