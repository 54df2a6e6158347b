#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "support/Belongings.h"
#include "system/GameSystem.h"
#include "training/TrainingManager.h"
#include "ui/framework/overlays/GlobalUI.h"

using testing::HasSubstr;

namespace {

constexpr const char* GET_LIST = "player/training/get_list";
constexpr const char* ORDERS = "player/training/orders";
constexpr const char* COMPLETES = "player/training/completes";
constexpr const char* CANCEL = "player/training/cancel";
constexpr const char* PARTIES = "TrainingUI/Main/Sheet/Parties/Rows/";
constexpr const char* LIST = "TrainingUI/Main/Sheet/Trainings/List/";
constexpr const char* SUB = "TrainingUI/Main/SubInfo/";
constexpr const char* RESULT = "TrainingUI/Result/Sheet/";

/// Two trainings, one for gold and one for points.
constexpr const char* TRAININGS = R"([
    {"trainingId": 1, "name": "薪割り", "costType": 0, "cost": 300, "clearTime": 60, "skipGem": 50, "condCharaLv": -1,
     "condPartyNum": -1, "rewardCharaExp": 400, "rewardFriendship": 30, "rewardCurrencyType": 0,
     "rewardCurrencyAmount": 200, "rewards": [{"itemId": 1000}, {"itemId": 1001, "rareDisp": 1}]},
    {"trainingId": 2, "name": "川の見まわり", "costType": 1, "cost": 100, "clearTime": 90, "skipGem": -1,
     "condCharaLv": -1, "condPartyNum": -1, "rewardCharaExp": 200, "rewardFriendship": 10, "rewardCurrencyType": 1,
     "rewardCurrencyAmount": 50}])";

constexpr const char* RUNNING_SLOT = R"({"slotId": 2, "orderId": 72, "orderAt": "2024-05-01T11:30:00", "needRank": 1,
    "managedCharacterIds": [5, -1, -1, -1, -1],
    "trainingData": {"trainingId": 2, "name": "川の見まわり", "costType": 1, "cost": 100, "clearTime": 90, "skipGem": -1}})";

/// Slot 2 trains with card 5 since half an hour, unless told otherwise; slot 3 opens at level 99.
std::string Slots(const std::string& first, const std::string& second = RUNNING_SLOT) {
    return "[" + first + "," + second + R"(, {"slotId": 3, "orderId": -1, "needRank": 99}])";
}

constexpr const char* FREE_SLOT = R"({"slotId": 1, "orderId": -1, "needRank": 1})";
/// A finished slot keeps its party.
constexpr const char* FINISHED_SLOT = R"({"slotId": 1, "orderId": -1, "needRank": 1, "managedCharacterIds": [3, 7, -1, -1, -1]})";
constexpr const char* ORDERED_SLOT = R"({"slotId": 1, "orderId": 71, "orderAt": "2024-05-01T12:00:00", "needRank": 1,
    "managedCharacterIds": [3, 7, -1, -1, -1], "trainingData": {"trainingId": 1, "name": "薪割り", "clearTime": 60, "skipGem": 50}})";

std::string ListAnswer(const std::string& first) {
    return R"({"slotInfo": )" + Slots(first) + R"(, "trainingInfo": )" + TRAININGS + "}";
}

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheTrainingShortCut(GameJourney& game) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Training);
}

class TrainingJourney : public testing::Test {
protected:
    void SetUp() override {
        game.Server().Answer(GET_LIST, ListAnswer(FREE_SLOT));
        game.Server().Answer("player/mission/get_all", R"({"missionLogs": []})");
        game.Server().Answer("player/tutorial/tip/add");
        game.StartToMenu();
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        SetWealth(1000, {});
        TakeTheTrainingShortCut(game);
        game.WaitUntilUncovered("Training");
        // The first visit explains training.
        game.WaitUntilTouchable("TipsWindow/Close");
        game.Tap("TipsWindow/Close");
        game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    }

    GameJourney game;
};

TEST_F(TrainingJourney, AnOrderRunsItsTimeAndGivesItsGains) {
    EXPECT_EQ(game.Server().CountOf(GET_LIST), 1);
    EXPECT_EQ(game.TextOf("Header/Title"), "修練");
    game.RunSeconds(1);
    game.Screenshot("training/parties");

    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable(std::string(LIST) + "Cell");
    EXPECT_TRUE(game.Shows(ByText("薪割り", "Trainings")));
    game.RunSeconds(1);
    game.Screenshot("training/list");

    game.Tap(std::string(LIST) + "Cell");
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Recommend");
    EXPECT_FALSE(game.CanTouch(std::string(RESULT) + "ReadyButtons/Decide")) << "nobody in the party";
    game.Tap(std::string(RESULT) + "ReadyButtons/Recommend");
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Decide");
    game.RunSeconds(1);
    game.Screenshot("training/ready");

    game.Server().AnswerOnce(ORDERS, R"({"slotInfo": )" + Slots(ORDERED_SLOT) +
                                         R"(, "trainingInfo": )" + TRAININGS + "}");
    game.Tap(std::string(RESULT) + "ReadyButtons/Decide");
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    const Value order = game.Server().Last(ORDERS)["trainingOrderParams"].At(0);
    EXPECT_EQ(order["slotId"], 1);
    EXPECT_EQ(order["trainingId"], 1);
    EXPECT_THAT(game.TextOf(std::string(PARTIES) + "PartyRow/Timer[0]"), testing::StartsWith("00:59:"));

    game.Root().SetServerTime(DateTime(2024, 5, 1, 13, 0, 1));
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows(std::string(PARTIES) + "PartyRow/Done"));
    game.Server().AnswerOnce(COMPLETES, R"({"slotInfo": )" + Slots(FINISHED_SLOT) + R"(, "trainingInfo": )" + TRAININGS + R"(,
        "managedCharacters": [{"managedCharacterId": 3, "characterId": 10100, "level": 29, "levelLimit": 40, "exp": 28078},
                              {"managedCharacterId": 7, "characterId": 10300, "level": 30, "levelLimit": 40, "exp": 30908}],
        "trainingCompleteRewards": [{"slotId": 1, "rewardGold": 200, "firstGem": 5,
                                     "trainingRewardItems": [{"itemId": 1000, "itemAmount": 2}]}]})");
    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable("TrainingUI/Result/Skip");
    EXPECT_EQ(game.Server().Last(COMPLETES)["trainingCompleteParams"].At(0)["orderId"], 71);
    game.Tap("TrainingUI/Result/Skip");
    game.WaitUntilTouchable("RewardUI/Main/Box/Close");
    EXPECT_TRUE(game.ShowsText("「薪割り」をやりとげました！")) << "the first clear's gems";
    game.Tap("RewardUI/Main/Box/Close");
    game.WaitUntilTouchable(std::string(RESULT) + "ResultButtons/Close");
    game.RunSeconds(1);
    game.Screenshot("training/result");
    game.Tap(std::string(RESULT) + "ResultButtons/Close");
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
}

TEST_F(TrainingJourney, ARunningTrainingIsCancelledAfterTheQuestion) {
    game.Tap(std::string(PARTIES) + "PartyRow[1]");
    game.WaitUntilTouchable(std::string(SUB) + "Party/Right");
    EXPECT_EQ(game.TextOf(std::string(SUB) + "Party/Name"), "第2パーティ");
    EXPECT_FALSE(game.CanTouch(std::string(SUB) + "Party/Left")) << "a training without a gem price is not skipped";
    game.RunSeconds(1);
    game.Screenshot("training/running");

    game.Tap(std::string(SUB) + "Party/Right");
    game.WaitUntilTouchable("TrainingUI/Confirm/Sheet/Yes");
    EXPECT_THAT(game.TextOf("TrainingUI/Confirm/Sheet/Slot/Left/Value"), testing::StartsWith("00:59:"));
    game.Screenshot("training/cancel");
    game.Server().AnswerOnce(CANCEL, R"({"slotInfo": )" +
                                         Slots(FREE_SLOT, R"({"slotId": 2, "orderId": -1, "needRank": 1})") +
                                         R"(, "trainingInfo": )" + TRAININGS + "}");
    game.Tap("TrainingUI/Confirm/Sheet/Yes");
    game.WaitUntil("the cancel", [&] { return game.Server().CountOf(CANCEL) == 1; });
    EXPECT_EQ(game.Server().Last(CANCEL)["orderId"], 72);
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[1]");
    EXPECT_FALSE(game.Root().TrainingMng()->GetSlotDataAt(1)->IsOrder());
}

} // namespace
