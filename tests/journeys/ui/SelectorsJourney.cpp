/*
 * Works a number stepper, a range with a slider and a spoken line in a scene of their own. Fingers
 * press and hold while the game's time is run on by set amounts, so the tests can say what a hold
 * has reached at a given moment. Values, button states and counted callbacks are then compared.
 */
#include "support/Journey.h"

#include "assets/sound/SoundIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Slider.h"
#include "support/Finger.h"
#include "support/GameRoot.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/select/NumberSelect.h"
#include "ui/widgets/select/RangeSelector.h"
#include "ui/widgets/text/SpecialTweet.h"
#include "ui/widgets/text/TextFieldWithItem.h"

namespace {

class SelectorsJourney : public testing::Test {
protected:
    // The game must be running before the scene loads, and the scene must have come before its
    // controls can be found. Each test starts from these ranges, with both values at 0.
    void SetUp() override {
        StartGameRoot();
        Scenes::Load("Selectors");
        game.WaitForScene("Selectors");
        stepper = game.Get<NumberSelect>("Stepper");
        range = game.Get<RangeSelector>("Range");
        stepper->SetRange(0, 9999);
        range->Setup();
        range->SetMaximumValue(10);
    }

    Journey game;
    Finger finger;
    Handle<NumberSelect> stepper;
    Handle<RangeSelector> range;
};

TEST_F(SelectorsJourney, AHeldStepperSpeedsUpAndStopsAtItsBounds) {
    game.Tap("Stepper/Plus");
    // A tap is one step: a second later nothing has repeated.
    game.RunSeconds(1);
    EXPECT_EQ(stepper->GetCurrentNum(), 1);

    finger.Press(game.WaitUntilTouchable("Stepper/Plus"));
    // The press itself steps from 1 to 2, and 0.3 s is too short for the first repeat.
    game.RunSeconds(0.3f);
    EXPECT_EQ(stepper->GetCurrentNum(), 2);
    game.RunSeconds(0.7f);
    const int afterOneSecond = stepper->GetCurrentNum();
    game.RunSeconds(1);
    EXPECT_GT(stepper->GetCurrentNum(), 5 * afterOneSecond);
    game.RunSeconds(3);
    // The range would allow 9999, yet the hold is expected to end at 999, with the button no
    // longer touchable.
    EXPECT_EQ(stepper->GetCurrentNum(), 999);
    finger.Release();
    EXPECT_FALSE(game.CanTouch("Stepper/Plus"));

    // A narrower range pulls the value in at once, from 999 to 25.
    stepper->SetRange(1, 25);
    EXPECT_EQ(stepper->GetCurrentNum(), 25);
    // This and the slider's drag set the scene for the screenshot; no check reads them.
    game.Get<TextFieldWithItem>("Cost")->SetIcon(VariableIcon::eType::Gold, 0);
    game.DragSlider("Range/Slider", 0.4f);
    game.Screenshot("ui/selectors");
}

TEST_F(SelectorsJourney, ARangeStepsRepeatsAndNeverLeavesItsBounds) {
    finger.Press(game.WaitUntilTouchable("Range/Plus"));
    game.RunSeconds(0.3f);
    EXPECT_EQ(game.TextOf("Range/Value"), "1");
    game.RunSeconds(2);
    EXPECT_EQ(range->GetValue(), 10);
    // While a finger holds the button the slider is locked, and the release gives it back.
    EXPECT_FALSE(range->GetSlider()->IsInteractable());
    finger.Release();
    EXPECT_TRUE(range->GetSlider()->IsInteractable());

    range->SetValue(50);
    EXPECT_EQ(range->GetValue(), 10);
    // Lowering the maximum brings the value down from 10 to 6, and its text with it.
    range->SetMaximumValue(6);
    EXPECT_EQ(game.TextOf("Range/Value"), "6");
    range->SetInteractable(false);
    // Pressed although it is locked: the value must stay 6 and not fall to 5.
    game.TapRegardless("Range/Minus");
    EXPECT_EQ(range->GetValue(), 6);
}

TEST_F(SelectorsJourney, AStepperKeepsToItsRangeAndReportsEachChangeOnce) {
    int changes = 0;
    stepper->SetChangeCurrentNumCallBack(Unowned([&] { ++changes; }));
    // The value was 0, below the new range, so it is raised to 1 and reported as one change.
    stepper->SetRange(1, 5);
    EXPECT_EQ(stepper->GetCurrentNum(), 1);
    EXPECT_EQ(changes, 1);

    finger.Press(game.WaitUntilTouchable("Stepper/Plus"));
    game.RunSeconds(3);
    finger.Release();
    // 2 at the press, 3 at 0.4 s, and a step of 2 at 0.6 s, which stops at the top.
    EXPECT_EQ(stepper->GetCurrentNum(), 5);
    // One change from the new range and three from the hold, to 2, 3 and 5. The rest of the 3 s at
    // the top reports nothing.
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(game.CanTouch("Stepper/Plus"));

    // With false the value is set without a report, so the count stays at 4.
    stepper->SetCurrentNum(3, false);
    EXPECT_EQ(stepper->GetCurrentNum(), 3);
    EXPECT_EQ(changes, 4);
    stepper->SetAddInteractable(false);
    game.TapRegardless("Stepper/Plus");
    EXPECT_EQ(stepper->GetCurrentNum(), 3);
}

TEST_F(SelectorsJourney, APressAtTheTopStillReportsItself) {
    int presses = 0;
    int changes = 0;
    range->OnValueChangedButtonInternal() += Unowned([&] { ++presses; });
    range->OnValueChanged() += Unowned([&] { ++changes; });
    range->SetValue(10);
    EXPECT_EQ(range->GetValue(), 10);
    game.TapRegardless("Range/Plus");
    EXPECT_EQ(range->GetValue(), 10);
    EXPECT_EQ(presses, 1);
    // Setting the value to 10 may account for this by itself; whether the press at the top adds
    // another change is left open.
    EXPECT_GE(changes, 1);
}

TEST_F(SelectorsJourney, ASpecialLineLeavesAfterItsVoiceOrWhenSkipped) {
    constexpr int64_t OWNED = 7;
    const auto character = MakeRef<UserCharacterData>();
    character->SetMngID(OWNED);
    character->Param()->SetCharaID(10000);
    character->Param()->SetViewCharaID(10000);
    GameSystem::Inst()->UserDataMng()->UserCharaDatas().push_back(character);
    // Found even while its node is inactive.
    const auto tweet = Node::FindInWorld("Selectors")->GetComponentInChildren<SpecialTweet>(Inactive::Include);
    int ends = 0;
    tweet->OnComplete = Unowned([&] { ++ends; });
    // A character that the player does not have ends the line at once.
    tweet->Play(OWNED + 1, 1);
    // No frame has run, so the end is reported within the call.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tweet->IsPlaying());
    ends = 0;

    // The voice plays without the balloon. The line is still there after the skip time and leaves
    // by itself later, untouched.
    tweet->PlayVoiceOnly(OWNED, eSoundVoiceListDB::voice_007);
    game.RunSeconds(SpecialTweet::SKIP_TIME);
    EXPECT_TRUE(tweet->IsPlaying());
    EXPECT_FALSE(game.Shows("Tweet/Balloon"));
    game.Screenshot("ui/special_line");
    game.WaitUntil("the line to leave", [&] { return ends == 1; });

    // An unknown line has no voice to wait for.
    tweet->Play(OWNED, -1);
    // Ten seconds do not end it, so it takes the tap on skip.
    game.RunSeconds(10);
    EXPECT_EQ(ends, 1);
    game.Tap("Tweet/Skip");
    game.WaitUntil("the line to leave", [&] { return ends == 2; });

    tweet->Play(OWNED + 1, 0);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(tweet->IsPlaying());
}

} // namespace
