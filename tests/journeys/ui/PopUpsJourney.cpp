#include "support/Journey.h"

#include "battle/BattleResult.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferManager.h"
#include "net/wire/Quests.h"
#include "support/Belongings.h"
#include "support/GameRoot.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/framework/overlays/header/GlobalContentRoomCells.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"

namespace {

class PopUpsJourney : public testing::Test {
protected:
    static Ref<WWWTypes::QuestReward> Reward(WWWTypes::QuestReward reward) {
        for (int* id : {&reward.itemId1, &reward.itemId2, &reward.itemId3, &reward.roomObjectId, &reward.weaponId}) {
            *id = *id == 0 ? -1 : *id;
        }
        return MakeRef<WWWTypes::QuestReward>(reward);
    }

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
    result->m_RewardFirst =
        Reward({.gold = 1200, .gem = 5, .itemId1 = 1000, .amount1 = 2, .itemId2 = 1000, .amount2 = 77});
    result->m_RewardGroup = Reward({});
    result->m_RewardComp = Reward({.weaponId = 1000, .weaponAmount = 1});
    rewards.OpenQuest(result, counted, true);
    EXPECT_FALSE(rewards.IsOpen()) << "it was not reserved";

    rewards.SetReserveOpen(true);
    rewards.OpenQuest(result, counted, true);
    game.WaitUntilTouchable("RewardUI/Close");
    EXPECT_TRUE(game.ShowsText("初回クリア報酬") && game.ShowsText("x1,200") && game.ShowsText("x2"));
    EXPECT_FALSE(game.ShowsText("x77"));
    game.Screenshot("ui/reward");
    game.Tap("RewardUI/Close");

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
    EXPECT_EQ(std::exchange(calls, 0), 1);

    OpenTraining(3);
    OpenTraining(0);
    game.WaitUntil("the end", [&] { return !rewards.IsOpen(); });
    EXPECT_EQ(std::exchange(calls, 0), 1);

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
    unlocks.AddPopParam(NAGI, 4, 5);
    ASSERT_TRUE(unlocks.OpenStackPop());
    game.WaitUntilTouchable("UnlockWindow/Ok");
    EXPECT_TRUE(game.ShowsText("Lv5") && game.ShowsText("ストーリー「"));
    game.Screenshot("ui/unlock_friendship");
    game.Back();
    game.WaitUntil("the only notice to close", [&] { return !unlocks.IsOpen(); });

    ASSERT_TRUE(unlocks.OpenStackADVPop(counted));
    game.Tap("UnlockWindow/Read");
    game.WaitUntil("the story", [&] { return calls == 1; });
    EXPECT_EQ(root.GlobalParam()->AdvID(), NAGIS_STORY);
    EXPECT_FALSE(unlocks.OpenStackADVPop());
}

TEST_F(PopUpsJourney, FirstOffersComeBeforeRepeatedOnes) {
    unlocks.AddOfferPop(eTitleType{0}, "くりかえし", true);
    unlocks.AddOfferPop(eTitleType{1}, "はじめて", false);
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
    std::optional<bool> answer;
    const Callback<bool> onAnswer = Unowned([&](bool isYes) { answer = isYes; });
    EXPECT_FALSE(root.GetCharaQuestUnlockWindow()->OpenSubOffer({}, onAnswer));
    root.GetCharaQuestUnlockWindow()->Open({10500, 10000, 10100, 10200, 10300, 10400, 10510}, onAnswer);
    game.WaitUntilTouchable("QuestUnlockWindow/Go");
    EXPECT_TRUE(game.ShowsText("ほか2人"));
    game.Screenshot("ui/unlock_quests");
    game.Tap("QuestUnlockWindow/Go");
    game.WaitUntil("the answer", [&] { return answer == true; });
}

TEST_F(PopUpsJourney, NewSubOffersCountOnlyWithTheirItem) {
    using OfferDefine::eState;
    using Cell = GlobalSubOfferScrollItem;
    const OfferTitleData title{.m_SubOfferOccurredCount = 4, .m_SubOfferWipCount = 1000};
    EXPECT_EQ(Cell::GetSubOfferState(title), eState::WIP);
    EXPECT_EQ(Cell::GetSubOfferCount(title, eState::Occurred), "0");
    EXPECT_TRUE(Strings::Contains(Cell::GetSubOfferCount(title, eState::WIP), ">999<"));
}
