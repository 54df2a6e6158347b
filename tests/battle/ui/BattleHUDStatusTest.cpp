/*
 * Drives one enemy status bar of the battle HUD and reads back what its images, texts and effects
 * show. The fixture fetches the bar of enemy 0 once the top UI has been played in and turns its
 * rendering on. Each test then sets a value, runs frames or seconds where the change is animated,
 * and finds the parts to check below the bar's node.
 */
#include "battle/ui/BattleHUDFixture.h"

#include "battle/ui/BattleIcons.h"
#include "battle/ui/CharacterStatus.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/effects/Blink.h"

namespace {

class BattleHUDStatus : public BattleHUDFixture {
protected:
    void SetUp() override {
        BattleHUDFixture::SetUp();
        SetupAsTheBattleDoes();
        ui->ShowMainUIGroup(false);
        ui->PlayInTopUI();
        bar = ui->GetEnemyStatus(0);
        bar->SetEnableRender(true, true);
    }

    // The name must belong to a node below the bar that carries an Image, because neither lookup
    // is checked before use.
    Handle<Image> Part(std::string_view name) const {
        return bar->GetNode()->FindDescendant(name)->GetComponent<Image>();
    }

    Handle<CharacterStatus> bar;
};

TEST_F(BattleHUDStatus, AnHPLossRunsDownAndTheLossTrailsItUntilBothArrive) {
    bar->SetHp(1000, 1000, false);
    RunFrames(1);
    EXPECT_FALSE(bar->IsMovingHP());
    bar->SetHp(0, 1000, true);
    // The number jumps to the goal with no frame run in between; only the bars are animated.
    EXPECT_EQ(bar->GetNode()->FindDescendant("HPText")->GetComponent<Text>()->GetText(), "0");
    // Ten frames take the drawn share from 1 to 0.5, so the body loses 0.05 a frame and needs
    // twenty frames in all.
    RunFrames(10);
    EXPECT_NEAR(bar->CurrentDispHP(), 0.5f, 0.001f);
    EXPECT_GT(Part("Damage")->FillAmount(), Part("Body")->FillAmount());
    RunFrames(10);
    EXPECT_EQ(bar->CurrentDispHP(), 0);
    // The body has arrived, but the trail has made only 20 steps of 0.02 and still stands near
    // 0.6, so the bar counts as moving.
    EXPECT_TRUE(bar->IsMovingHP());
    // Fifty steps of 0.02, and one for what the float sum leaves over.
    RunFrames(31);
    EXPECT_FALSE(bar->IsMovingHP());
    EXPECT_EQ(Part("Damage")->FillAmount(), 0);
}

TEST_F(BattleHUDStatus, HPOverTheMaximumShowsTheShareOverAWholeBar) {
    // 1500 of 1000 is 1.5 bars: Sub stands for the whole one and Body shows the 0.5 above it.
    // Exactly double must read 1.0 rather than wrap round to 0.
    const std::tuple<int, float, bool> cases[] = {{1500, 0.5f, true}, {2000, 1.0f, true}, {800, 0.8f, false}};
    for (const auto& [hp, fill, isOver] : cases) {
        bar->SetHp(hp, 1000, false);
        EXPECT_NEAR(Part("Body")->FillAmount(), fill, 0.001f) << hp;
        EXPECT_EQ(Part("Sub")->IsEnabled(), isOver) << hp;
        EXPECT_EQ(Part("Damage")->IsEnabled(), !isOver) << hp;
        EXPECT_EQ(Part("Body")->GetSprite() != Part("Sub")->GetSprite(), isOver) << hp;
    }
    // A battler with no maximum shows an empty bar.
    bar->SetHp(10, 0, false);
    EXPECT_EQ(Part("Body")->FillAmount(), 0);
}

TEST_F(BattleHUDStatus, AFullStunPlaysOnceAndBlinksUntilItDrops) {
    const Handle<AnimUIPlayer> effect = bar->GetNode()->FindDescendant("StunEffect")->GetComponent<AnimUIPlayer>();
    bar->SetStun(0.5f, false);
    EXPECT_EQ(effect->State(), AnimUIPlayer::STATE_HIDE);
    bar->SetStun(1, true);
    EXPECT_EQ(effect->State(), AnimUIPlayer::STATE_IN);
    RunSeconds(0.5f);
    EXPECT_EQ(Part("Gauge")->FillAmount(), 1);
    // A second full value must not start the effect over: it stays in its waiting state instead of
    // going back to STATE_IN.
    bar->SetStun(1, true);
    EXPECT_EQ(effect->State(), AnimUIPlayer::STATE_WAIT);
    EXPECT_TRUE(bar->GetNode()->FindDescendant("Gauge")->GetComponent<BlinkColor>()->IsEnabled());
    bar->SetStun(0.2f, true);
    EXPECT_FALSE(bar->GetNode()->FindDescendant("Gauge")->GetComponent<BlinkColor>()->IsEnabled());
}

TEST_F(BattleHUDStatus, ChargeLightsAndTheSlotMark) {
    using eState = ChargeCountSignal::eState;
    const auto lights = bar->GetNode()->GetComponentsInChildren<ChargeCountSignal>(Inactive::Include);
    ASSERT_EQ(lights.size(), 3u);
    // When the charge equals the maximum all lights take the Effect look. Below it, 1 of 2 gives
    // one Active, one Empty, and None for the third light, which lies past the maximum.
    const std::tuple<int, int, std::array<eState, 3>> cases[] = {
        {3, 3, {eState::Effect, eState::Effect, eState::Effect}},
        {2, 3, {eState::Active, eState::Active, eState::Empty}},
        {1, 2, {eState::Active, eState::Empty, eState::None}},
    };
    for (const auto& [charge, max, states] : cases) {
        bar->SetCharge(charge, max);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lights[i]->State(), states[i]) << charge << " of " << max << ", light " << i;
        }
    }
    // The shown case runs first, so the two indexes out of range, -1 and 3, have a visible mark to
    // hide.
    for (const auto& [idx, shown] : {std::pair{1, true}, {-1, false}, {3, false}}) {
        bar->SetIdentityIcon(idx);
        EXPECT_EQ(Part("Identity")->IsEnabled(), shown) << idx;
    }
}

TEST_F(BattleHUDStatus, TheBattlesFlagsShowTheIconsOfTheSameMeaning) {
    // The water resist flag comes before earth and wind in the battle's order, after them among the icons.
    std::array<bool, ToInt(BattleDefine::eForUIStatusIconFlag::Num)> flags{};
    flags[17] = true;
    bar->SetIcons(flags);
    RunFrames(2);
    const auto icons = bar->BuffDisplay()->GetNode()->GetComponentsInChildren<StateIcon>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_TRUE(icons[0]->GetNode()->FindDescendant("Main")->GetComponent<Image>()->GetSprite()->Name().ends_with(
        "State_ElementWaterUp"));
}

} // namespace
