/*
 * Journeys through the training screens, driven by taps on node paths while a scripted server
 * gives the answers. The fixture opens the training scene at 12:00 server time with a list built
 * from the JSON pieces below, and derived fixtures change that list in their constructors, before
 * SetUp hands it to the server. The tests then lay the next answer ready, tap, wait for the screen
 * to follow, and compare both the texts shown and the requests sent. Slots, order times, costs and
 * the player's wealth are chosen together, so changing one number shifts the timers, shortages and
 * messages expected further down.
 */
#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "net/ResultCode.h"
#include "platform/audio/AudioEngine.h"
#include "platform/ui/Text.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "support/Belongings.h"
#include "support/TextBoxes.h"
#include "system/GameSystem.h"
#include "training/TrainingManager.h"
#include "training/scene/TrainingMain.h"
#include "training/ui/TrainingEditWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/GlobalUI.h"

using testing::HasSubstr;

namespace {

// Requested when the scene loads, so the tests count these requests to tell a reload from a mere
// change of window.
constexpr const char* GET_LIST = "player/training/get_list";
constexpr const char* ORDERS = "player/training/orders";
constexpr const char* COMPLETES = "player/training/completes";
constexpr const char* CANCEL = "player/training/cancel";
// The path prefixes end in a slash and are wrapped in std::string where they are used, because two
// character pointers cannot be joined with a plus.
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
     "condCharaLv": -1, "condPartyNum": 3, "rewardCharaExp": 200, "rewardFriendship": 10, "rewardCurrencyType": 1,
     "rewardCurrencyAmount": 50}])";

// Ordered at 11:30 for 90 minutes, so it ends at 13:00 and has one hour left at the fixture's
// 12:00. Its skipGem of -1 means that it has no price for finishing early.
constexpr const char* RUNNING_SLOT = R"({"slotId": 2, "orderId": 72, "orderAt": "2024-05-01T11:30:00", "needRank": 1,
    "managedCharacterIds": [5, -1, -1, -1, -1],
    "trainingData": {"trainingId": 2, "name": "川の見まわり", "costType": 1, "cost": 100, "clearTime": 90, "skipGem": -1}})";

/// Slot 2 trains with card 5 since half an hour, unless told otherwise; slot 3 opens at level 99.
std::string Slots(const std::string& first, const std::string& second = RUNNING_SLOT) {
    // Both arguments go in as raw JSON, so each must be a complete slot object. The order matters:
    // the first slot is PartyRow[0] on the screen and the second is PartyRow[1].
    return "[" + first + "," + second + R"(, {"slotId": 3, "orderId": -1, "needRank": 99}])";
}

// An orderId of -1 marks a slot without an order. The party is left out here, and the edit test
// expects it to read as five empty places of -1.
constexpr const char* FREE_SLOT = R"({"slotId": 1, "orderId": -1, "needRank": 1})";
/// A finished slot keeps its party.
constexpr const char* FINISHED_SLOT =
    R"({"slotId": 1, "orderId": -1, "needRank": 1, "managedCharacterIds": [3, 7, -1, -1, -1]})";
// The server's view of slot 1 just after the order: it starts at 12:00 and runs 60 minutes, so it
// is done at 13:00. The orderId 71 must come back in the completion request.
constexpr const char* ORDERED_SLOT = R"({"slotId": 1, "orderId": 71, "orderAt": "2024-05-01T12:00:00", "needRank": 1,
    "managedCharacterIds": [3, 7, -1, -1, -1], "trainingData": {"trainingId": 1, "name": "薪割り", "clearTime": 60, "skipGem": 50}})";

std::string ListAnswer(const std::string& first) {
    // Slot 2 keeps its default here, so a list made this way has one running party besides the
    // given first slot.
    return R"({"slotInfo": )" + Slots(first) + R"(, "trainingInfo": )" + TRAININGS + "}";
}

/// Whether that cue has started since the last look.
bool HasSaid(const std::string& cue) {
    // Looking takes the cues away, so a second call does not find what the first one took. To look
    // for several cues, take the list once and search that.
    return Contains(AudioEngine::Get().TakeStartedCues(), cue);
}

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheTrainingShortCut(GameJourney& game) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    // The shortcut is started directly on the header and not through a touch, so this wait must
    // come first to find it idle.
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Training);
}

// Starts a test at the list of parties, with the tip closed and the first row ready for a tap. The
// player has 1000 gold, enough for the training that costs 300.
class TrainingJourney : public testing::Test {
protected:
    void SetUp() override {
        // These answers must stand before the game starts, as the way to the training scene asks
        // for them. The list's answer stays in place, so a reload gets the same slots again.
        game.Server().Answer(GET_LIST, list);
        game.Server().Answer("player/mission/get_all", R"({"missionLogs": []})");
        game.Server().Answer("player/tutorial/tip/add");
        game.StartToMenu();
        // The remaining times are measured against this clock, so it is set before the training
        // scene opens. A slot ordered at 11:30 for 90 minutes then shows a little under one hour.
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        SetWealth(1000, {});
        TakeTheTrainingShortCut(game);
        game.WaitUntilUncovered("Training");
        // The first visit explains training.
        game.WaitUntilTouchable("TipsWindow/Close");
        game.Tap("TipsWindow/Close");
        game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    }

    // Read in SetUp, which googletest calls after the whole object is built. A derived constructor
    // can therefore still replace or reword it, while a change made after the base SetUp comes too
    // late for the first load.
    std::string list = ListAnswer(FREE_SLOT);
    GameJourney game;
};

/// Three parties are back from the training for gold; 400 gold pays one more.
class TrainingDoneJourney : public TrainingJourney {
protected:
    static std::string Finished(int slot, int orderId, int member, bool isOrder) {
        // Ordered at 10:00 for 60 minutes, so it is over since 11:00. Without an order the slot
        // gets orderId -1 and the given number is ignored, but the member and the training stay,
        // as they are needed to send the same party again. The doubled braces are fmt's way to
        // write a single one.
        return fmt::format(R"({{"slotId": {}, "orderId": {}, "orderAt": "2024-05-01T10:00:00", "needRank": 1,
            "managedCharacterIds": [{}, -1, -1, -1, -1], "trainingData": {{"trainingId": 1, "name": "薪割り", "clearTime": 60}}}})",
                           slot, isOrder ? orderId : -1, member);
    }
    // With true the three parties wait to be welcomed back, with false they have been completed.
    // The same slots serve for the list before and for the answer after.
    static std::string AllSlots(bool isOrder) {
        return "[" + Finished(1, 81, 3, isOrder) + "," + Finished(2, 82, 7, isOrder) + "," +
               Finished(3, 83, 9, isOrder) + "]";
    }

    TrainingDoneJourney() { list = R"({"slotInfo": )" + AllSlots(true) + R"(, "trainingInfo": )" + TRAININGS + "}"; }

    void SetUp() override {
        TrainingJourney::SetUp();
        // Must follow the base SetUp, which sets the gold to 1000. With 400 gold one training for
        // 300 can be paid, and the 100 left over do not pay a second.
        SetWealth(400, {});
        UserDataManager::Current().GetUserData()->MRLPoint().SetLimit(1000);
        // Leaves room for 50 points below the limit of 1000, so that the 300 points of the three
        // rewards run over it.
        UserDataManager::Current().GetUserData()->MRLPoint().SetPoint(950);
    }
};

TEST_F(TrainingJourney, AnOrderRunsItsTimeAndGivesItsGains) {
    // SetUp has already entered the scene, and that one load is what is counted here.
    EXPECT_EQ(game.Server().CountOf(GET_LIST), 1);
    EXPECT_EQ(game.TextOf("Header/Title"), "修練");
    game.RunSeconds(0.5f);
    EXPECT_TRUE(HasSaid("voice_tesk_in")) << "the guide greets";
    game.RunSeconds(1);
    game.Screenshot("training/parties");

    // The row of a free slot opens the list of trainings. It begins on the tab of those for gold,
    // where training 1 stands.
    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable(std::string(LIST) + "Cell");
    EXPECT_TRUE(game.Shows(ByText("薪割り", "Trainings")));
    game.RunSeconds(1);
    game.Screenshot("training/list");

    game.Tap(std::string(LIST) + "Cell");
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Recommend");
    EXPECT_FALSE(game.Get<CustomButton>(std::string(RESULT) + "ReadyButtons/Decide")->Interactable())
        << "nobody in the party";
    game.Tap(std::string(RESULT) + "ReadyButtons/Recommend");
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Decide");
    game.RunSeconds(1);
    game.Screenshot("training/ready");

    // The answer is laid ready before the tap, because the tap on Decide sends the request.
    game.Server().AnswerOnce(ORDERS,
                             R"({"slotInfo": )" + Slots(ORDERED_SLOT) + R"(, "trainingInfo": )" + TRAININGS + "}");
    game.Tap(std::string(RESULT) + "ReadyButtons/Decide");
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    const Value order = game.Server().Last(ORDERS)["trainingOrderParams"].At(0);
    EXPECT_EQ(order["slotId"], 1);
    EXPECT_EQ(order["trainingId"], 1);
    // The full hour has begun to run down by the time the row is read, so the minutes are compared
    // and the seconds are left open.
    EXPECT_THAT(game.TextOf(std::string(PARTIES) + "PartyRow/Timer[0]"), testing::StartsWith("00:59:"));

    // One second past the end of the order made at 12:00 for 60 minutes. The frames after it let
    // the row notice the new time.
    game.Root().SetServerTime(DateTime(2024, 5, 1, 13, 0, 1));
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows(std::string(PARTIES) + "PartyRow/Done"));
    // The answer brings the slot back without its order, along with the grown cards, the
    // friendships and the rewards. From it come the windows checked below: the friendship at level
    // 5 gives the level pop-ups, and firstGem gives the reward box.
    game.Server().AnswerOnce(COMPLETES,
                             R"({"slotInfo": )" + Slots(FINISHED_SLOT) + R"(, "trainingInfo": )" + TRAININGS + R"(,
        "managedCharacters": [{"managedCharacterId": 3, "characterId": 10100, "level": 29, "levelLimit": 40, "exp": 28078},
                              {"managedCharacterId": 7, "characterId": 10300, "level": 30, "levelLimit": 40, "exp": 30908}],
        "managedNamedTypes": [{"managedNamedTypeId": 2, "namedType": 1, "level": 5, "exp": 4800},
                              {"managedNamedTypeId": 4, "namedType": 3, "level": 3, "exp": 1010}],
        "trainingCompleteRewards": [{"slotId": 1, "rewardGold": 200, "firstGem": 5,
                                     "trainingRewardItems": [{"itemId": 1000, "itemAmount": 2}]}]})");
    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable("TrainingUI/Result/Skip");
    EXPECT_EQ(game.Server().Last(COMPLETES)["trainingCompleteParams"].At(0)["orderId"], 71);
    game.Tap("TrainingUI/Result/Skip");
    // The windows come one after the other and share one path. Waiting until the first is gone
    // keeps its button from being taken for that of the next.
    for (const int level : {4, 5}) {
        game.WaitUntilTouchable("UnlockWindow/Window/Ok");
        EXPECT_TRUE(game.ShowsText(std::to_string(level))) << "a pop-up for each level of friendship gained";
        game.Tap("UnlockWindow/Window/Ok");
        game.WaitUntilGone("UnlockWindow/Window/Ok");
    }
    game.WaitUntilTouchable("RewardUI/Main/Box/Close");
    EXPECT_TRUE(game.ShowsText("「薪割り」をやりとげました！")) << "the first clear's gems";
    EXPECT_TRUE(game.Get<Text>("RewardUI/Main/Box/Detail")->IsServed()) << "the training's name is the server's";
    game.Tap("RewardUI/Main/Box/Close");
    game.WaitUntilTouchable(std::string(RESULT) + "ResultButtons/Close");
    game.RunSeconds(1);
    game.Screenshot("training/result");
    game.Tap(std::string(RESULT) + "ResultButtons/Close");
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    game.RunSeconds(0.5f);
    // The cues are taken once and searched twice, since a second taking would miss those already
    // handed out. Either of the two greetings will do.
    const std::vector<std::string> said = AudioEngine::Get().TakeStartedCues();
    EXPECT_TRUE(Contains(said, "voice_208") || Contains(said, "voice_214")) << "the guide welcomes the party back";
}

TEST_F(TrainingJourney, ARunningTrainingIsCancelledAfterTheQuestion) {
    // The row of a running party opens its details in place of the list of trainings, with the
    // cancel on the right button.
    game.Tap(std::string(PARTIES) + "PartyRow[1]");
    game.WaitUntilTouchable(std::string(SUB) + "Party/Right");
    EXPECT_EQ(game.TextOf(std::string(SUB) + "Party/Name"), "第2パーティ");
    EXPECT_FALSE(game.CanTouch(std::string(SUB) + "Party/Left")) << "a training without a gem price is not skipped";
    game.RunSeconds(1);
    game.Screenshot("training/running");

    game.Tap(std::string(SUB) + "Party/Right");
    game.WaitUntilTouchable("TrainingUI/Confirm/Sheet/Yes");
    // Ordered at 11:30 for 90 minutes and looked at shortly after 12:00, which leaves just under
    // an hour.
    EXPECT_THAT(game.TextOf("TrainingUI/Confirm/Sheet/Slot/Left/Value"), testing::StartsWith("00:59:"));
    game.Screenshot("training/cancel");
    // Slot 2 comes back free as well. The client takes its slots from this answer, which is why
    // IsOrder is false further down.
    game.Server().AnswerOnce(CANCEL, R"({"slotInfo": )" +
                                         Slots(FREE_SLOT, R"({"slotId": 2, "orderId": -1, "needRank": 1})") +
                                         R"(, "trainingInfo": )" + TRAININGS + "}");
    game.Tap("TrainingUI/Confirm/Sheet/Yes");
    // The request is waited for before it is read, as the tap returns before the request need have
    // gone out.
    game.WaitUntil("the cancel", [&] { return game.Server().CountOf(CANCEL) == 1; });
    EXPECT_EQ(game.Server().Last(CANCEL)["orderId"], 72);
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[1]");
    EXPECT_FALSE(game.Root().TrainingMng()->GetSlotDataAt(1)->IsOrder());

    game.Tap(std::string(PARTIES) + "PartyRow[1]");
    game.WaitUntilTouchable(ByText("川の見まわり", "Trainings"));
    EXPECT_FALSE(game.Shows(ByText("薪割り", "Trainings"))) << "the list opens on the cancelled training's tab";
}

/// The server words both trainings past any box.
class TrainingLongNameJourney : public TrainingJourney {
protected:
    static std::string Long(const std::string& answer) {
        // Works on the finished JSON text, so it rewords the names in the slots and in the list of
        // trainings alike. Both names must be those used in the pieces above, or nothing is
        // replaced.
        return Strings::Replace(Strings::Replace(answer, "薪割り", LongestWithAFlagAndAJoiner()), "川の見まわり",
                                LongestWithAFlagAndAJoiner(100));
    }

    // The base class has filled the list by now, so it is reworded here, still before SetUp gives
    // it to the server.
    TrainingLongNameJourney() { list = Long(list); }

    static void ExpectDrawnWhole(const Target& texts) {
        EXPECT_THAT(DrawnPastTheirBoxes(texts), testing::IsEmpty());
        EXPECT_THAT(DrawnBlankOrInkingFormats(texts), testing::IsEmpty());
    }

    /// Drawn whole, and marked as the server's words.
    static void ExpectServedWhole(const Target& texts) {
        ExpectDrawnWhole(texts);
        // Goes over the texts that match at this moment, so the window that holds them must be
        // open before the call.
        for (const Handle<Node>& text : texts.Matches()) {
            EXPECT_TRUE(text->GetComponent<Text>()->IsServed()) << text->Path();
        }
    }
};

TEST_F(TrainingLongNameJourney, ATrainingNameOfAnyLengthFromTheServerStaysInsideItsBoxAndTheTrainingGoesOn) {
    game.RunSeconds(0.5f);
    ExpectServedWhole(std::string(PARTIES) + "Info/Name[1]"); // the running party's row
    game.Tap(std::string(PARTIES) + "PartyRow[1]");
    game.WaitUntilTouchable(std::string(SUB) + "Party/Right");
    game.Tap(std::string(SUB) + "Party/Right");
    game.WaitUntilTouchable("TrainingUI/Confirm/Sheet/Yes");
    game.RunSeconds(0.5f);
    ExpectServedWhole("TrainingUI/Confirm/Sheet/Slot/Training");
    // The slot's JSON has no name for the party, so this text is checked for its drawing and not
    // for being the server's.
    ExpectDrawnWhole("TrainingUI/Confirm/Sheet/Slot/Party");
    game.Screenshot("training/long_name");
    // Answering no leaves the training in slot 2 running, and the journey goes on with the free
    // slot 1.
    game.Tap("TrainingUI/Confirm/Sheet/No");

    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable(std::string(LIST) + "Cell");
    game.RunSeconds(0.5f);
    ExpectServedWhole(std::string(LIST) + "Cell/Title");
    game.Tap(std::string(LIST) + "Cell");
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Recommend");
    game.RunSeconds(0.5f);
    ExpectServedWhole(std::string(RESULT) + "TitleBar/Label");
    game.Tap(std::string(RESULT) + "ReadyButtons/Recommend");
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Decide");
    // The answer to the order names the training once more, so it must be lengthened too.
    // Otherwise slot 1 would get the short name and the check of the whole name below would fail.
    game.Server().AnswerOnce(
        ORDERS, Long(R"({"slotInfo": )" + Slots(ORDERED_SLOT) + R"(, "trainingInfo": )" + TRAININGS + "}"));
    game.Tap(std::string(RESULT) + "ReadyButtons/Decide");
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    EXPECT_EQ(game.Server().Last(ORDERS)["trainingOrderParams"].At(0)["trainingId"], 1);
    EXPECT_EQ(game.Root().TrainingMng()->GetSlotDataAt(0)->m_TrainingData.m_TrainingName, LongestWithAFlagAndAJoiner())
        << "the whole name kept";
}

TEST_F(TrainingDoneJourney, FinishedPartiesComeBackTogetherAndOnlyThePayableOneGoesAgain) {
    EXPECT_TRUE(game.CanTouch("TrainingUI/Main/CompleteAll"));
    // The rewards are points and no gold, so the 400 gold stay as they are for the restart. Two of
    // the three entries have firstGem, which makes two reward boxes.
    game.Server().AnswerOnce(COMPLETES,
                             R"({"slotInfo": )" + AllSlots(false) + R"(, "trainingInfo": )" + TRAININGS + R"(,
        "trainingCompleteRewards": [{"slotId": 1, "rewardMRLPoint": 100, "firstGem": 5},
                                    {"slotId": 2, "rewardMRLPoint": 100, "firstGem": 5},
                                    {"slotId": 3, "rewardMRLPoint": 100}]})");
    game.Tap("TrainingUI/Main/CompleteAll");
    // Waits until the button is shown, not until it can be touched, because the message and the
    // reward boxes still lie over it. Once they are closed, the touch is waited for.
    game.WaitUntil("the results", [&] { return game.Shows(std::string(RESULT) + "ResultButtons/Restart"); });
    const Value completed = game.Server().Last(COMPLETES)["trainingCompleteParams"];
    EXPECT_EQ(std::tuple(completed.At(0)["orderId"], completed.At(1)["orderId"], completed.At(2)["orderId"]),
              std::tuple(81, 82, 83));
    EXPECT_EQ(game.TextOf(std::string(RESULT) + "Paper/TitleBar/Label"), "みんなの修練の結果");
    // The three rewards make 300 points. From 950 up to the limit of 1000 there is room for 50, so
    // 250 are lost.
    EXPECT_EQ(game.AnswerMessage(), "ポイントの上限\n上限を超えた250ミレロポイントは受け取れませんでした。");
    for (int reward = 0; reward < 2; ++reward) {
        game.WaitUntilTouchable("RewardUI/Main/Box/Close");
        game.Tap("RewardUI/Main/Box/Close");
        game.WaitUntilGone("RewardUI/Main/Box/Close");
    }
    game.WaitUntilTouchable(std::string(RESULT) + "ResultButtons/Restart");
    EXPECT_TRUE(game.CanTouch(ByText("第3隊", "Result"))) << "a tab for each finished party";
    EXPECT_FALSE(game.CanTouch(ByText("第4隊", "Result")));
    game.Tap(ByText("第3隊", "Result"));
    game.RunSeconds(1);
    EXPECT_EQ(game.TextOf(std::string(RESULT) + "ResultButtons/Restart/Label"), "全員もう一度");
    game.Screenshot("training/result_all");

    game.Tap(std::string(RESULT) + "ResultButtons/Restart");
    game.WaitUntilTouchable("TrainingUI/Confirm/Sheet/Yes");
    EXPECT_TRUE(game.Shows("TrainingUI/Confirm/Sheet/Restart/Rows/Row1"));
    EXPECT_FALSE(game.Shows("TrainingUI/Confirm/Sheet/Restart/Rows/Row2")) << "two cannot be paid";
    // All three again would cost 900 gold and the player has 400, so 500 are missing.
    EXPECT_EQ(game.TextOf("TrainingUI/Confirm/Sheet/Restart/Short/Gold/Value"), "500");
    EXPECT_TRUE(game.Get<Text>("TrainingUI/Confirm/Sheet/Restart/Rows/Row1/Training")->IsServed())
        << "the training's name is the server's";
    game.Screenshot("training/restart");
    // What counts here is the request, so the answer can leave the slots without an order.
    game.Server().AnswerOnce(ORDERS, R"({"slotInfo": )" + AllSlots(false) + R"(, "trainingInfo": )" + TRAININGS + "}");
    game.Tap("TrainingUI/Confirm/Sheet/Yes");
    game.WaitUntil("the order", [&] { return game.Server().CountOf(ORDERS) == 1; });
    const Value ordered = game.Server().Last(ORDERS)["trainingOrderParams"];
    EXPECT_EQ(ordered.At(0)["slotId"], 1);
    EXPECT_EQ(ordered.At(0)["managedCharacterIds"].At(1), -1) << "the same party, empty places too";
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
}

// Asking again would get the same answer for ever: the scene starts again with the server's slots.
TEST_F(TrainingDoneJourney, ACompletionThatTheServerAlreadyMadeReloadsTheSceneOnce) {
    game.Server().RefuseOnce(COMPLETES, WWWTypes::ResultCode::TRAINING_ALREADY_COMPLETED);
    // Tapping the row of a finished party asks for its completion, which the server refuses this
    // once.
    game.Tap(std::string(PARTIES) + "PartyRow[1]");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("この修練はすでに終わっています。"));
    game.WaitUntil("the list asked for again", [&] { return game.Server().CountOf(GET_LIST) == 2; });
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    // The list asked for again still has the same finished orders. The count shows that the
    // reloaded scene does not ask for the completion by itself.
    EXPECT_EQ(game.Server().CountOf(COMPLETES), 1);
}

TEST_F(TrainingJourney, AnEditedPartyIsKeptOnlyWhenDecided) {
    // Reads the slot afresh at each call and returns a copy, so it shows what the manager holds at
    // that moment and not what the edit window has.
    const auto members = [&] { return game.Root().TrainingMng()->GetSlotDataAt(0)->m_CharaMngIDs; };
    // Needs the slot's details open, and ends in the edit window with the card chosen but not yet
    // decided. The caller then taps Cancel or Decide. On a free slot the left button opens this
    // window, while on a running one it finishes the training early.
    const auto pickTheSecondCard = [&] {
        game.Tap(std::string(SUB) + "Party/Left");
        game.WaitUntilTouchable("TrainingUI/Edit/Sheet/Decide");
        game.Tap("TrainingUI/Edit/Sheet/Members/Member0");
        game.WaitUntilTouchable("TrainingUI/Picker/List/Cell[1]");
        game.Tap("TrainingUI/Picker/List/Cell[1]");
        game.WaitUntilTouchable("TrainingUI/Edit/Sheet/Decide");
    };
    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable(std::string(SUB) + "Party/Left");
    pickTheSecondCard();
    // Read from the window itself, since the slot does not have the choice before Decide.
    const int64_t picked = game.Get<TrainingEditWindow>("TrainingUI/Edit")->GetNowCharaMngIDList()[0];
    EXPECT_NE(picked, -1);
    game.RunSeconds(0.5f);
    game.Screenshot("training/edit");
    game.Tap("TrainingUI/Edit/Sheet/Cancel");
    game.WaitUntilTouchable(std::string(SUB) + "Party/Left");
    EXPECT_EQ(members(), std::vector<int64_t>(5, -1)) << "cancelled";

    // The cancelled choice left nothing behind, so the same steps lead to the same card, and its
    // id can be compared with the first one.
    pickTheSecondCard();
    game.Tap("TrainingUI/Edit/Sheet/Decide");
    game.WaitUntilTouchable(std::string(SUB) + "Party/Left");
    EXPECT_EQ(members()[0], picked);
    EXPECT_EQ(game.Server().CountOf(ORDERS), 0) << "the party waits in its slot until it is ordered";
}

TEST_F(TrainingJourney, AReadyPartyThatCannotGoIsToldEveryReason) {
    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable(std::string(LIST) + "Cell");
    // The list opens on the gold trainings, so the tab is changed to reach training 2.
    game.Tap("TrainingUI/Main/Sheet/Trainings/Tabs/Tab[0]");
    game.WaitUntilTouchable(ByText("川の見まわり", "Trainings"));
    EXPECT_FALSE(game.Shows(ByText("薪割り", "Trainings"))) << "the points' tab";
    game.Tap(ByText("川の見まわり", "Trainings"));
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Recommend");
    game.Tap(std::string(RESULT) + "ReadyButtons/Recommend");
    // With members in the party the button can be tapped even though the conditions fail. The
    // reasons are then gathered in one message, here the price of 100 points and the condPartyNum
    // of 3.
    game.Tap(std::string(RESULT) + "ReadyButtons/Decide");
    game.WaitUntilTouchable("MessageWindow/Body/Box/Buttons/Ok");
    game.RunSeconds(0.5f);
    game.Screenshot("training/cannot_go");
    EXPECT_TRUE(game.ShowsText("・ミレロポイントが足りません\n・人数が条件に合いません"));
    game.Tap("MessageWindow/Body/Box/Buttons/Ok");
    EXPECT_EQ(game.Server().CountOf(ORDERS), 0);
}

/// Slot 2 trains for gold and may finish now for 50 gems; the player has 30.
class TrainingSkipJourney : public TrainingJourney {
protected:
    TrainingSkipJourney() {
        // Ordered at 11:30 for 60 minutes, so half an hour is left at 12:00 and there is still
        // something to skip.
        list = R"({"slotInfo": )" +
               Slots(FREE_SLOT, R"({"slotId": 2, "orderId": 72, "orderAt": "2024-05-01T11:30:00", "needRank": 1,
                   "managedCharacterIds": [5, -1, -1, -1, -1],
                   "trainingData": {"trainingId": 1, "name": "薪割り", "clearTime": 60, "skipGem": 50}})") +
               R"(, "trainingInfo": )" + TRAININGS + "}";
    }

    void SetUp() override {
        TrainingJourney::SetUp();
        UserData& player = *UserDataManager::Current().GetUserData();
        // The two kinds of gems are counted together in the window, 0 and 30 making the 30 shown
        // before the payment. The price of 50 then leads to -20.
        player.SetUnlimitedGem(0);
        player.SetLimitedGem(30);
        player.SetAge(eAgeType::Age20);
    }
};

TEST_F(TrainingSkipJourney, FinishingNowShortOfGemsOffersTheGemShop) {
    game.Tap(std::string(PARTIES) + "PartyRow[1]");
    game.WaitUntilTouchable(std::string(SUB) + "Party/Left");
    game.Tap(std::string(SUB) + "Party/Left");
    game.WaitUntilTouchable("TrainingUI/Confirm/Sheet/Yes");
    EXPECT_EQ(game.TextOf("TrainingUI/Confirm/Sheet/Skip/Gems/Before"), "30");
    EXPECT_THAT(game.TextOf("TrainingUI/Confirm/Sheet/Skip/Gems/After"), HasSubstr("-20")) << "in red";
    game.RunSeconds(0.5f);
    game.Screenshot("training/skip");

    // The shop's requests get their answers before the tap, because agreeing to the offer leads
    // straight into the shop.
    game.Server().Answer("player/store/get_all", R"({"products": []})");
    game.Server().Answer("player/store/set_shown");
    game.Tap("TrainingUI/Confirm/Sheet/Yes");
    EXPECT_THAT(game.AnswerMessage("Yes"), HasSubstr("灯石が足りません"));
    game.WaitUntil("the gem shop", [] { return GemShopPlayer::Inst()->IsOpen(); });
    // Without enough gems the client turns to the shop and sends no completion.
    EXPECT_EQ(game.Server().CountOf(COMPLETES), 0);
}

TEST_F(TrainingJourney, TheTrainingShortCutStaysAtThePartiesAndReloadsFromAList) {
    TakeTheTrainingShortCut(game);
    // Gives a reload the time to happen, so that the unchanged count below means something.
    game.RunSeconds(1);
    EXPECT_TRUE(game.CanTouch(std::string(PARTIES) + "PartyRow[0]"));
    EXPECT_EQ(game.Server().CountOf(GET_LIST), 1);

    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable(std::string(LIST) + "Cell");
    // From inside a list the same shortcut loads the scene again, which shows as a second request
    // for the list.
    TakeTheTrainingShortCut(game);
    game.WaitUntil("the list asked for again", [&] { return game.Server().CountOf(GET_LIST) == 2; });
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
}

TEST_F(TrainingJourney, TheBackButtonClimbsFromAListToThePartiesAndThenToTheTown) {
    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable(std::string(LIST) + "Cell");
    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
    EXPECT_FALSE(game.Shows(std::string(LIST) + "Cell"));
    game.Tap("Header/Back");
    // Ends as soon as the town is chosen as the next scene, without waiting for the town to load.
    // The node is looked up anew at each check.
    game.WaitUntil("the way to the town", [] {
        return Node::FindInWorld("TrainingMain")->GetComponent<TrainingMain>()->NextTransitSceneID() == eSceneID::Town;
    });
}

TEST_F(TrainingJourney, AnOrderOutOfItsPeriodReloadsTheScene) {
    game.Tap(std::string(PARTIES) + "PartyRow[0]");
    game.WaitUntilTouchable(std::string(LIST) + "Cell");
    game.Tap(std::string(LIST) + "Cell");
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Recommend");
    game.Tap(std::string(RESULT) + "ReadyButtons/Recommend");
    game.WaitUntilTouchable(std::string(RESULT) + "ReadyButtons/Decide");
    // The party and the price are in order here, so the client sends the request and the refusal
    // comes from the server.
    game.Server().RefuseOnce(ORDERS, WWWTypes::ResultCode::TRAINING_OUT_OF_PERIOD);
    game.Tap(std::string(RESULT) + "ReadyButtons/Decide");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    // Closing the message is followed by a fresh list, and the player is back at the parties
    // instead of the window with the refused order.
    game.WaitUntil("the list asked for again", [&] { return game.Server().CountOf(GET_LIST) == 2; });
    game.WaitUntilTouchable(std::string(PARTIES) + "PartyRow[0]");
}

} // namespace
