/*
 * Plays through the reward, unlock and quest windows as a player meets them. A test hands over or
 * stacks what is to be announced, opens the window by a call, waits until a button can be touched,
 * reads the texts on screen and closes with a tap or the back key. The fixture starts the game and
 * counts callbacks, so that one call can be told from none or two. The last test opens no window
 * and asks for a cell's state and count directly.
 */
#include "support/Journey.h"

#include "battle/BattleResult.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "data/master/tables/ProfileVoiceListDB.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferManager.h"
#include "net/wire/Quests.h"
#include "platform/assets/Resources.h"
#include "story/tables/ADVListDB.h"
#include "support/Belongings.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/framework/overlays/header/GlobalContentRoomCells.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"

namespace {

// The order of the members matters: the windows are taken from the started game, so `root` stands
// before them, and `game` before `root`. The callback refers to this fixture, which googletest
// makes anew for each test, so `calls` starts at 0.
class PopUpsJourney : public testing::Test {
protected:
    // Turns each of these ids that is 0 into -1, so a test names just the ids it needs: with
    // `weaponId = 1000` alone, the three item ids and the room object's go out as -1. The reward
    // is taken by value, so the pointers change this copy and not the caller's.
    static Ref<WWWTypes::QuestReward> Reward(WWWTypes::QuestReward reward) {
        for (int* id : {&reward.itemId1, &reward.itemId2, &reward.itemId3, &reward.roomObjectId, &reward.weaponId}) {
            *id = *id == 0 ? -1 : *id;
        }
        return MakeRef<WWWTypes::QuestReward>(reward);
    }

    // Reserves before each opening, since an opening without a reservation is refused. With 0 gems
    // the reward has nothing to show.
    void OpenTraining(int gems) {
        rewards.SetReserveOpen(true);
        rewards.OpenTraining(MakeRef<RewardPlayer::TrainingReward>(RewardPlayer::TrainingReward{gems, "薪割り"}),
                             counted);
    }

    Journey game;
    GameSystem& root = StartGameRoot();
    RewardPlayer& rewards = *RewardPlayer::Inst();
    CharaUnlockWindow& unlocks = *root.GetCharaUnlockWindow();
    int calls = 0;
    Callback<> counted = Unowned([this] { ++calls; });
};

} // namespace

TEST_F(PopUpsJourney, AQuestsRewardsComeInTurn) {
    const auto result = MakeRef<BattleResult>();
    // Item 1000 stands in two places, with 2 and with 77: the window is to show the first amount
    // and not the second.
    result->m_RewardFirst =
        Reward({.gold = 1200, .gem = 5, .itemId1 = 1000, .amount1 = 2, .itemId2 = 1000, .amount2 = 77});
    // Empty, between two rewards that hold something: the test closes two windows, not three.
    result->m_RewardGroup = Reward({});
    result->m_RewardComp = Reward({.weaponId = 1000, .weaponAmount = 1});
    // Refused for want of a reservation, and without a callback: the count of 1 at the end covers
    // both openings.
    rewards.OpenQuest(result, counted, true);
    EXPECT_FALSE(rewards.IsOpen()) << "it was not reserved";

    rewards.SetReserveOpen(true);
    rewards.OpenQuest(result, counted, true);
    game.WaitUntilTouchable("RewardUI/Close");
    EXPECT_TRUE(game.ShowsText("初回クリア報酬") && game.ShowsText("x1,200") && game.ShowsText("x2"));
    EXPECT_FALSE(game.ShowsText("x77"));
    game.Screenshot("ui/reward");
    game.Tap("RewardUI/Close");

    // Both rewards use the same close button, so the second one's title is awaited first; the
    // button alone could still be the first one's.
    game.WaitFor(ByText("コンプリート報酬"));
    game.WaitUntilTouchable("RewardUI/Close");
    EXPECT_EQ(game.TextOf("RewardUI/Note"), "※武器はプレゼントに届きます。");
    game.Screenshot("ui/reward_note");
    game.Back();
    game.WaitUntil("the end", [&] { return !rewards.IsOpen(); });
    EXPECT_EQ(calls, 1);
}

TEST_F(PopUpsJourney, ReopeningRewardsWithNothingToShowCallsBackOnce) {
    OpenTraining(0);
    // No frame has run since the opening, so the callback must come within the call itself. The
    // exchange also sets the count back to 0 for the next case.
    EXPECT_EQ(std::exchange(calls, 0), 1);

    // Reopened before a frame has run. Nothing is tapped afterwards, so the window has to end by
    // itself, with one callback for the two openings.
    OpenTraining(3);
    OpenTraining(0);
    game.WaitUntil("the end", [&] { return !rewards.IsOpen(); });
    EXPECT_EQ(std::exchange(calls, 0), 1);

    // Here the window already stands open when the empty reward comes, and it takes a tap to close
    // it. Again the two openings share one callback.
    OpenTraining(3);
    game.WaitUntilTouchable("RewardUI/Close");
    OpenTraining(0);
    game.Tap("RewardUI/Close");
    game.WaitUntil("the end", [&] { return !rewards.IsOpen(); });
    EXPECT_EQ(calls, 1);
}

TEST_F(PopUpsJourney, AFriendshipAnnouncesItsLevelAndThenItsStory) {
    constexpr int NAGI = 10400;
    constexpr int NAGIS_STORY = 3000401;
    const eCharaNamedType nagi = GiveChara(1, NAGI).NamedType();
    root.UserDataMng()->UserNamedDatas()[nagi] = MakeRef<UserNamedData>(1, nagi, 5, 5, 0);
    unlocks.AddPopParam(NAGI, 4, 5);
    // The same rise once more: it must add neither a second notice nor a second story.
    unlocks.AddPopParam(NAGI, 4, 5);
    ASSERT_TRUE(unlocks.OpenStackPop());
    game.WaitUntilTouchable("UnlockWindow/Ok");
    EXPECT_TRUE(game.ShowsText("Lv5") && game.ShowsText("ストーリー「"));
    game.Screenshot("ui/unlock_friendship");
    game.Back();
    game.WaitUntil("the only notice to close", [&] { return !unlocks.IsOpen(); });

    // The rise also stacked the story, apart from the level's notice, and it stays there until
    // this call opens it.
    ASSERT_TRUE(unlocks.OpenStackADVPop(counted));
    game.Tap("UnlockWindow/Read");
    game.WaitUntil("the story", [&] { return calls == 1; });
    EXPECT_EQ(root.GlobalParam()->AdvID(), NAGIS_STORY);
    // The one story has been taken off the stack, so there is nothing left to open.
    EXPECT_FALSE(unlocks.OpenStackADVPop());
}

/// Levels that bring nothing are passed over, and a story of two waits for the later of them.
TEST_F(PopUpsJourney, ALevelThatBringsNothingIsSkippedAndAStoryOfTwoWaitsForBoth) {
    constexpr int NAGI = 10400, MEI = 10500;
    constexpr int OWN = 3990001, SHARED = 3990002;
    const eCharaNamedType nagi = GiveChara(1, NAGI).NamedType();
    const eCharaNamedType mei = GiveChara(2, MEI).NamedType();
    // Fills the first place of the shared story's list, to show that an empty place is passed over
    // both in the condition and in the names.
    constexpr auto NOBODY = eCharaNamedType::None;
    // For a rise from 3 to 6 these tables give nothing at level 4, a story of one at 5, and at 6 a
    // voice and the story of two.
    std::vector<Ref<Asset>> own{
        MakeTable<ADVListDB>("ADVList", {{.m_AdvID = OWN,
                                          .m_Category = eADVCategory::Chara,
                                          .m_Title = "ひとりの夜",
                                          .m_NamedType = {nagi},
                                          .m_LimitNamedType = {nagi},
                                          .m_LimitFriendShipLv = 5},
                                         {.m_AdvID = SHARED,
                                          .m_Category = eADVCategory::Cross,
                                          .m_Title = "ふたりの午後",
                                          .m_NamedType = {nagi, mei},
                                          .m_LimitNamedType = {NOBODY, nagi, mei},
                                          .m_LimitFriendShipLv = 6}}),
        MakeTable<ProfileVoiceListDB>("ProfileVoiceList", {{.m_Title = "やったね", .m_Friendship = 6}}),
        MakeTable<NamedFriendshipExpDB>("NamedFriendshipExp",
                                        {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}})};
    std::vector<Ref<Asset>> tables = Resources::LoadAll("tables");
    for (const Ref<Asset>& table : own) {
        // The shipped table of the same name goes first, so that the list holds one table of each
        // name.
        std::erase_if(tables, [&](const Ref<Asset>& shipped) { return shipped->Name() == table->Name(); });
        tables.push_back(table);
    }
    const TestTables db(tables);
    auto& named = root.UserDataMng()->UserNamedDatas();
    named[nagi] = MakeRef<UserNamedData>(1, nagi, 6, 6, 0);
    named[mei] = MakeRef<UserNamedData>(2, mei, 5, 5, 0);

    // The levels count from above the first up to the second: 5 lies within 3 to 6. The shared
    // story needs 6 of both characters, and the second is at 5.
    EXPECT_EQ(CharaUnlockWindow::GetLimitADV(nagi, 3, 6), std::vector{OWN}) << "めい is not close enough yet";
    unlocks.AddPopParam(NAGI, 3, 6);
    // The result is false although a window does open: it speaks for level 4, and the stack then
    // moves on to level 5.
    EXPECT_FALSE(unlocks.OpenStackPop()) << "level 4 brings nothing";
    game.WaitUntilTouchable("UnlockWindow/Ok");
    EXPECT_TRUE(game.ShowsText("Lv5") && game.ShowsText("ひとりの夜"));
    game.Tap("UnlockWindow/Ok");
    // The level 5 notice has the same button, so the new text is awaited before the button.
    game.WaitUntil("the next level", [&] { return game.ShowsText("Lv6"); });
    game.WaitUntilTouchable("UnlockWindow/Ok");
    EXPECT_FALSE(game.ShowsText("ふたりの午後"));
    game.Tap("UnlockWindow/Ok");
    game.WaitUntil("the last notice to close", [&] { return !unlocks.IsOpen(); });

    named[mei] = MakeRef<UserNamedData>(2, mei, 6, 6, 0);
    // From 5 to 6 leaves out the story of level 5, as the lower level itself is not counted.
    EXPECT_EQ(CharaUnlockWindow::GetLimitADV(nagi, 5, 6), std::vector{SHARED});
    // Adds the shared story behind the first one, which still waits from the rise to level 6.
    unlocks.AddUnlockADV(MEI, 5, 6);
    ASSERT_TRUE(unlocks.OpenStackADVPop(counted));
    game.WaitUntilTouchable("UnlockWindow/Read");
    EXPECT_TRUE(game.ShowsText("ひとりの夜"));
    game.Tap("UnlockWindow/Dismiss");
    game.WaitUntil("the shared story", [&] { return game.ShowsText("ふたりの午後"); });
    EXPECT_TRUE(game.ShowsText("なぎ、めい")) << "the empty first place puts nothing before the names";
    EXPECT_FALSE(game.ShowsText("、なぎ"));
    game.Tap("UnlockWindow/Dismiss");
    game.WaitUntil("the last story notice to close", [&] { return !unlocks.IsOpen(); });
    // Both stories were dismissed, and the callback belongs to reading one.
    EXPECT_EQ(calls, 0);
}

TEST_F(PopUpsJourney, FirstOffersComeBeforeRepeatedOnes) {
    unlocks.AddOfferPop(eTitleType{0}, "くりかえし", true);
    unlocks.AddOfferPop(eTitleType{1}, "はじめて", false);
    // The same offer twice gives one notice: two taps close all that the three calls added.
    unlocks.AddOfferPop(eTitleType{1}, "はじめて", false);
    ASSERT_TRUE(unlocks.OpenOfferStackPop());
    game.WaitUntilTouchable("UnlockWindow/Ok");
    EXPECT_TRUE(game.ShowsText("「はじめて」"));
    game.Screenshot("ui/unlock_offer");
    game.Tap("UnlockWindow/Ok");
    game.WaitFor(ByText("依頼の報酬"));
    game.Tap("UnlockWindow/Dismiss");
    game.WaitUntil("the last notice to close", [&] { return !unlocks.IsOpen(); });
}

TEST_F(PopUpsJourney, CharactersBeyondTheSlotsAreCounted) {
    // Empty until the window answers, which tells no answer yet from a No.
    std::optional<bool> answer;
    const Callback<bool> onAnswer = Unowned([&](bool isYes) { answer = isYes; });
    EXPECT_FALSE(root.GetCharaQuestUnlockWindow()->OpenSubOffer({}, onAnswer));
    // Seven characters with two counted as the rest leave five in the slots.
    root.GetCharaQuestUnlockWindow()->Open({10500, 10000, 10100, 10200, 10300, 10400, 10510}, onAnswer);
    game.WaitUntilTouchable("QuestUnlockWindow/Go");
    EXPECT_TRUE(game.ShowsText("ほか2人"));
    game.Screenshot("ui/unlock_quests");
    game.Tap("QuestUnlockWindow/Go");
    game.WaitUntil("the answer", [&] { return answer == true; });
}

/// The back key answers either form of the quest window with its No or its close button, and neither window before
/// it stands open.
TEST_F(PopUpsJourney, TheBackKeyAnswersOnlyAWindowThatStandsOpen) {
    CharaQuestUnlockWindow& quests = *root.GetCharaQuestUnlockWindow();
    std::optional<bool> answer;
    const Callback<bool> onAnswer = Unowned([&](bool isYes) { answer = isYes; });
    // The close button belongs to the sub-offer form and the other to the quest form. The first
    // form comes again at the end, to show that the window changes back.
    for (const char* shown : {"QuestUnlockWindow/Close", "QuestUnlockWindow/Later", "QuestUnlockWindow/Close"}) {
        SCOPED_TRACE(shown);
        // Otherwise the last round's answer would end this round's wait at once.
        answer.reset();
        if (std::string_view(shown).ends_with("Close")) {
            ASSERT_TRUE(quests.OpenSubOffer({10000}, onAnswer));
        } else {
            quests.Open({10000}, onAnswer);
        }
        game.Back();
        game.WaitUntilTouchable(shown);
        // Asks whether there is an answer at all; a No would fail here too.
        EXPECT_FALSE(answer) << "not while it comes in";
        game.Back();
        game.WaitUntil("the answer", [&] { return answer.has_value(); });
        EXPECT_EQ(answer, false);
    }

    unlocks.AddOfferPop(eTitleType{0}, "はじめて", false);
    ASSERT_TRUE(unlocks.OpenOfferStackPop());
    game.Back();
    game.WaitUntilTouchable("UnlockWindow/Ok");
    EXPECT_TRUE(unlocks.IsOpen()) << "not while it comes in";
    game.Back();
    game.WaitUntil("the notice to close", [&] { return !unlocks.IsOpen(); });
}

TEST_F(PopUpsJourney, NewSubOffersCountOnlyWithTheirItem) {
    using OfferDefine::eState;
    using Cell = GlobalSubOfferScrollItem;
    // The 4 that occurred must not show: the state is WIP and their count reads 0. The 1000 under
    // way is cut to 999, and the signs around it in the check make sure that no further digit
    // stands beside it.
    const OfferTitleData title{.m_SubOfferOccurredCount = 4, .m_SubOfferWipCount = 1000};
    EXPECT_EQ(Cell::GetSubOfferState(title), eState::WIP);
    EXPECT_EQ(Cell::GetSubOfferCount(title, eState::Occurred), "0");
    EXPECT_TRUE(Strings::Contains(Cell::GetSubOfferCount(title, eState::WIP), ">999<"));
}
