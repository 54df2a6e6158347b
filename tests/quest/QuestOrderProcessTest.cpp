/*
 * Runs quest orders against a scripted server and checks what is sent, what the player is asked
 * and what the caller hears. The fixture loads quests and chapters and fills stamina and key
 * items. A test then places an order, lets the answer arrive or answers a message window, and
 * compares the number of order requests with the list of callbacks heard. The return value of an
 * order and its callbacks are separate signals: an order that stops to ask returns false, yet can
 * still be sent after a yes.
 */
#include "quest/model/QuestOrderProcess.h"

#include "quest/model/QuestManager.h"
#include "shop/store/stamina/StaminaShopPlayer.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"

namespace {

using QuestDefine::eReturnLogAdd;

constexpr const char* ORDER = "player/quest_log/order";
constexpr int KEY_ITEM = 1000;

/// Quest 11 costs 7 in chapter 1, where stamina is halved today; 12 costs 7 and a key item; 13 is only a story.
constexpr const char* QUESTS = R"({"quests": [
    {"quest": {"id": 11, "category": 0, "stamina": 7, "exId2": -1}},
    {"quest": {"id": 12, "category": 0, "stamina": 7, "exId2": 1000, "ex2Amount": 2}},
    {"quest": {"id": 13, "category": 0, "stamina": 7, "advOnly": 1, "exId2": -1}},
    {"quest": {"id": 21, "category": 0, "stamina": 1, "exId2": -1}}],
  "questStaminaReductions": [{"questCategory": 0, "targetId": 1, "startAt": "2024-04-10", "endAt": "2024-04-11"}]})";
constexpr const char* CHAPTERS = R"({"chapters": [
    {"id": 1, "questIds": [11, 12, 13], "trialQuestId": -1, "collectQuestId": -1},
    {"id": 2, "questIds": [21], "trialQuestId": -1, "collectQuestId": -1}]})";

class QuestOrder : public ServedGame {
protected:
    QuestOrder() {
        server.Answer("player/quest/get_all", QUESTS);
        server.Answer("quest_chapter/get_all", CHAPTERS);
        // The chapters are asked for from the callback of the quest request, so they arrive after
        // the quests they list by id.
        quests.Request_QuestGetAll(Unowned([this] { quests.Request_QuestChapterGetAll({}); }));
        RunFrames(8);
        // Enough stamina for the costs used here, so a test fails on stamina just where it lowers
        // the value itself.
        player.GetUserData()->Stamina().SetValue(20, false);
        SetWealth(0, {{KEY_ITEM, 5}});
    }

    // The callbacks write into the shared list in the order they come, which lets a test check
    // sequence as well as outcome. A party of -1 stands for no party chosen.
    bool Order(int questID, int64_t party = 9, bool confirmsKeyItem = true) {
        return process.Order(
            questID, party, -1, -1, confirmsKeyItem, Unowned([this] { heard.push_back("success"); }),
            Unowned([this](eReturnLogAdd result) { heard.push_back(Format("failed {0}", ToInt(result))); }));
    }

    QuestManager& quests = *game.QuestMng();
    QuestOrderProcess process;
    std::vector<std::string> heard;
};

TEST_F(QuestOrder, TheCostIsHalvedRoundedUpAndDecidesBothTheCheckAndTheOrder) {
    server.Answer(ORDER, R"({"orderReceiveId": 5})");
    // Half of 7 is 3.5, which is rounded up to 4: stamina 4 passes and 3 does not. Quest 21 lies
    // in chapter 2, outside the reduction, and costs its full 1.
    const struct {
        int questID;
        int64_t stamina;
        bool orders;
        int sent;
    } cases[] = {{11, 4, true, 4}, {21, 1, true, 1}, {11, 3, false, 0}, {21, 0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        player.GetUserData()->Stamina().SetValue(c.stamina, false);
        // The server's count runs on through the cases, so each case looks at the difference.
        const int before = server.CountOf(ORDER);
        EXPECT_EQ(Order(c.questID), c.orders);
        WaitForAnswer();
        EXPECT_EQ(server.CountOf(ORDER) - before, c.orders ? 1 : 0);
        if (c.orders) {
            EXPECT_EQ(server.Last(ORDER)["questStamina"], c.sent);
        } else {
            EXPECT_TRUE(StaminaShopPlayer::Inst()->IsOpen()) << "short stamina opens the stamina shop";
        }
    }
}

TEST_F(QuestOrder, ACheckWithoutAPartySendsNothingExceptForAStory) {
    server.Answer(ORDER, R"({"orderReceiveId": 5})");
    // Without a party the call ends as a successful check, before anything reaches the server.
    EXPECT_TRUE(Order(11, -1));
    EXPECT_EQ(heard, std::vector<std::string>{"success"});
    EXPECT_EQ(server.CountOf(ORDER), 0);

    // A story has no battle to choose a party for, so the same -1 is sent on as it is.
    EXPECT_TRUE(Order(13, -1));
    EXPECT_TRUE(process.IsAdvOnly());
    WaitForAnswer();
    EXPECT_EQ(server.Last(ORDER)["managedBattlePartyId"], -1);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(Order(99), false) << "an unknown quest is refused silently";
    EXPECT_FALSE(game.CmnMsgWindow()->IsActive());
}

TEST_F(QuestOrder, AKeyItemIsSpentOnlyAfterAYesAndNotAskedForAgainFromTheResult) {
    server.Answer(ORDER, R"({"orderReceiveId": 5})");
    // False means that the order now waits for the player's answer. The text shows 5 held and 3
    // left after spending 2.
    EXPECT_FALSE(Order(12));
    const auto asked = AnswerMessage(CommonMessageWindow::ANSWER_NO);
    EXPECT_THAT(asked.m_Text, testing::HasSubstr("5 → 3"));
    EXPECT_EQ(server.CountOf(ORDER), 0);

    EXPECT_FALSE(Order(12));
    AnswerMessage(CommonMessageWindow::ANSWER_YES);
    EXPECT_EQ(server.CountOf(ORDER), 1);

    // The last argument switches the question off, so the order goes out at once and returns true.
    EXPECT_TRUE(Order(12, 9, false));
    WaitForAnswer();
    EXPECT_EQ(server.CountOf(ORDER), 2);

    // One item against the two needed: the window reports the shortage and the count of orders
    // stays at 2.
    SetWealth(0, {{KEY_ITEM, 1}});
    EXPECT_FALSE(Order(12));
    EXPECT_THAT(AnswerMessage().m_Text, testing::HasSubstr("1／必要数：2"));
    EXPECT_EQ(server.CountOf(ORDER), 2);
}

TEST_F(QuestOrder, AfterMoreStaminaIsAskedForTheCallerHearsTheRefusalBeforeTheNewOrder) {
    // The refusal applies to the first order alone; the one sent after the yes gets the normal
    // answer. The caller therefore hears a failure and then a success for a single call.
    server.RefuseOnce(ORDER, WWWTypes::ResultCode::MORE_STAMINA_NEEDED_THAN_EXPECTED);
    server.Answer(ORDER, R"({"orderReceiveId": 5})");
    EXPECT_TRUE(Order(11));
    WaitForAnswer();
    AnswerMessage(CommonMessageWindow::ANSWER_YES);
    WaitForAnswer();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 5", "success"}));
    EXPECT_EQ(server.CountOf(ORDER), 2);
}

TEST_F(QuestOrder, AQuestOutOfPeriodIsReportedAfterItsWindowAndDropsTheSupport) {
    // Both values start as the opposite of what the refusal should leave, so the checks below can
    // tell that they were reset.
    global.SetQuestNpcID(4);
    global.SetIsRequestAPIWhenEnterQuestScene(false);
    server.RefuseOnce(ORDER, WWWTypes::ResultCode::QUEST_OUT_OF_PERIOD);
    EXPECT_TRUE(Order(11));
    WaitForAnswer();
    // The failure is held back until the window is closed, so the caller does not react while the
    // message is still up.
    EXPECT_TRUE(heard.empty());
    AnswerMessage();
    EXPECT_EQ(heard, std::vector<std::string>{"failed 2"});
    EXPECT_EQ(global.QuestNpcID(), -1);
    EXPECT_TRUE(global.IsRequestAPIWhenEnterQuestScene());
}

} // namespace
