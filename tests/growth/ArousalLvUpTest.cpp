/*
 * Runs the arousal sequence frame by frame: first the pop-up that lists the results, then a result
 * screen for each level-up that has an effect, then the closing steps. The fixture holds one
 * pop-up and one result screen, and the tests press their buttons by calling the click callbacks
 * directly. Start puts the results in the player's data and makes a new sequence, and Drive must
 * then update it, since nothing else here does. The tests cover which results get an effect,
 * tapping and skipping, and the mission request made at the end.
 */
#include "growth/arousal/ArousalLvUp.h"

#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "growth/arousal/ArousalPopupUI.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"

namespace {

using eStep = ArousalLvUp::eStep;

constexpr int KOHARU = 10000, OTHER = 10100;
constexpr const char* MISSIONS = "player/mission/get_all";

// Both duplicate counts stay 0, so the two levels alone decide whether a result is a level-up.
Ref<UserArousalResultData> Result(int charaID, int lvBefore, int lvAfter) {
    const auto result = MakeRef<UserArousalResultData>();
    result->SetCharaID(charaID);
    result->SetBeforeArousalLevel(lvBefore);
    result->SetBeforeDuplicatedCount(0);
    result->SetAfterArousalLevel(lvAfter);
    result->SetAfterDuplicatedCount(0);
    return result;
}

// Holds the two cards that the results refer to. A card ID outside these two stands for a card
// that the player does not hold.
class ArousalSequence : public ServedGame {
protected:
    ArousalSequence() {
        GiveChara(7, KOHARU, 30, 50).SetArousalLv(2);
        GiveChara(8, OTHER, 30, 50).SetArousalLv(1);
        popup = Resources::Load<LayoutAsset>("ui/growth/ArousalPopup")->Instantiate()->GetComponent<ArousalPopupUI>();
        result =
            Resources::Load<LayoutAsset>("ui/growth/ArousalResult")->Instantiate()->GetComponent<ArousalResultUI>();
    }

    /// Runs the sequence until `done`, answering nothing; false when it never got there.
    bool Drive(const std::function<bool()>& done, int maxFrames = 600) {
        return RunUntil(
            [&] {
                // Update comes first in the expression so that it runs on every frame; with the
                // operands swapped, a sequence that had ended would no longer be updated. The OR
                // keeps an end that was reported on an earlier frame.
                ended = sequence->Update() || ended;
                return done();
            },
            maxFrames);
    }

    // The results must be in the player's data before the sequence is made and played. Clearing
    // `ended` lets one test start several sequences, because Drive would otherwise still see the
    // end of the previous one.
    void Start(std::vector<Ref<UserArousalResultData>> results) {
        player.UserArousalResultDatas() = std::move(results);
        sequence = std::make_unique<ArousalLvUp>(popup, result);
        ended = false;
        ASSERT_TRUE(sequence->Play());
    }

    /// Closes the pop-up and waits for the first effect's result screen.
    void PassThePopUp() {
        // The pop-up has to be open before it can be closed, and the result screen opens some
        // frames after that, so both are waited for.
        ASSERT_TRUE(Drive([&] { return popup->IsOpen(); }));
        popup->OnClickCloseButtonCallBack();
        ASSERT_TRUE(Drive([&] { return result->IsOpen(); }));
    }

    Handle<ArousalPopupUI> popup;
    Handle<ArousalResultUI> result;
    std::unique_ptr<ArousalLvUp> sequence;
    bool ended = false;
};

TEST_F(ArousalSequence, EffectsPlayInOrderForTheLevelUpsOnlyAndATapDuringTheClipDoesNothing) {
    // Results 0 and 2 keep their level and get no effect. The play index therefore begins at 1 and
    // goes to 3, without stopping at 2.
    Start({Result(KOHARU, 2, 2), Result(KOHARU, 2, 3), Result(OTHER, 1, 1), Result(OTHER, 1, 2)});
    EXPECT_EQ(sequence->EffectPlayIndex(), 1);
    PassThePopUp();
    EXPECT_EQ(sequence->Step(), eStep::EffectPlay_Wait);
    // The screen opens under the flash, while the card's clip still plays: a tap then is ignored.
    result->OnClickNextCallBack();
    RunFrames(2);
    EXPECT_TRUE(result->IsOpen());
    EXPECT_EQ(sequence->EffectPlayIndex(), 1);
    // Once the card loops, a tap fades it out and the next level-up follows.
    ASSERT_TRUE(Drive([&] {
        result->OnClickNextCallBack();
        return sequence->EffectPlayIndex() == 3;
    }));
    ASSERT_TRUE(Drive([&] { return result->IsOpen(); }));
    ASSERT_TRUE(Drive([&] {
        result->OnClickNextCallBack();
        return ended;
    }));
    EXPECT_FALSE(result->IsOpen());
}

TEST_F(ArousalSequence, ALevelUpOfACardNotHeldIsListedButPlaysNoEffect) {
    // The fixture gives no card with this ID. As result 0 it is passed over, so the index begins
    // at 1, with Koharu's level-up.
    constexpr int NOT_HELD = 10200;
    Start({Result(NOT_HELD, 1, 2), Result(KOHARU, 2, 3)});
    EXPECT_EQ(sequence->EffectPlayIndex(), 1);
    PassThePopUp();
    EXPECT_EQ(sequence->EffectPlayIndex(), 1);
    ASSERT_TRUE(Drive([&] {
        result->OnClickNextCallBack();
        return ended;
    }));

    // Here it is the sole result: the pop-up still lists it, and closing the pop-up leads to the
    // end with no result screen.
    Start({Result(NOT_HELD, 1, 2)});
    ASSERT_TRUE(Drive([&] { return popup->IsOpen(); }));
    popup->OnClickCloseButtonCallBack();
    ASSERT_TRUE(Drive([&] { return ended; }));
    EXPECT_FALSE(result->IsOpen());
}

TEST_F(ArousalSequence, SkipAllEndsEveryEffectAtOnce) {
    Start({Result(KOHARU, 2, 3), Result(OTHER, 1, 2), Result(KOHARU, 3, 4)});
    PassThePopUp();
    result->OnClickSkipButtonCallBack();
    // Four frames are far too few for three effects to play, so reaching the end proves that the
    // skip covers them all. The index stays at 0 because the later effects were never begun.
    ASSERT_TRUE(Drive([&] { return ended; }, 4));
    EXPECT_EQ(sequence->EffectPlayIndex(), 0);
    EXPECT_FALSE(result->IsOpen());
}

TEST_F(ArousalSequence, HoweverItEndsTheMissionsAreAskedForOnceAgain) {
    // A logged-in player, whose missions the sequence refreshes.
    server.Answer(MISSIONS, R"({"missionLogs": []})");
    player.GetUserData()->SetID(1);
    // The missions are prepared before the first count is taken, so no request made here is
    // mistaken for the sequence's own.
    game.MissionMng()->Prepare();
    ASSERT_TRUE(RunUntil([&] { return game.MissionMng()->IsDonePrepare(); }, 600));
    const auto closePopUp = [&] {
        ASSERT_TRUE(Drive([&] { return popup->IsOpen(); }));
        popup->OnClickCloseButtonCallBack();
    };
    // Each case reaches the end by another way. `drive` goes just far enough to fix that way, and
    // the loop below waits for the end itself.
    const struct {
        const char* what;
        std::vector<Ref<UserArousalResultData>> results;
        std::function<void()> drive;
    } cases[] = {
        {"no result", {}, [] {}},
        {"no level-up", {Result(KOHARU, 2, 2)}, closePopUp},
        {"every effect skipped",
         {Result(KOHARU, 2, 3), Result(OTHER, 1, 2)},
         [&] {
             PassThePopUp();
             result->OnClickSkipButtonCallBack();
         }},
        {"the effect played through",
         {Result(KOHARU, 2, 3)},
         [&] {
             PassThePopUp();
             // Stops once the taps have closed the screen. The steps that remain need no further
             // input.
             ASSERT_TRUE(Drive([&] {
                 result->OnClickNextCallBack();
                 return !result->IsOpen();
             }));
         }},
    };
    for (const auto& c : cases) {
        // The server goes on counting through all the cases, so each is measured from its own
        // start. Exactly one more request is expected, which catches a missing refresh as well as
        // a doubled one.
        const int before = server.CountOf(MISSIONS);
        Start(c.results);
        c.drive();
        ASSERT_TRUE(Drive([&] { return ended; })) << c.what;
        WaitForAnswer();
        EXPECT_EQ(server.CountOf(MISSIONS), before + 1) << c.what;
    }
}

TEST_F(ArousalSequence, NoLevelUpOrNoResultStillEndsThroughTheClosingSteps) {
    // With no results the pop-up is passed over: Play goes straight to PreEnd, and a single Update
    // ends the sequence.
    Start({});
    EXPECT_EQ(sequence->Step(), eStep::PreEnd);
    EXPECT_TRUE(sequence->Update());

    // A result without a level-up still has its pop-up, which must be closed before the sequence
    // can end.
    Start({Result(KOHARU, 2, 2)});
    ASSERT_TRUE(Drive([&] { return popup->IsOpen(); }));
    popup->OnClickCloseButtonCallBack();
    ASSERT_TRUE(Drive([&] { return ended; }));
    EXPECT_FALSE(result->IsOpen());
}

} // namespace
