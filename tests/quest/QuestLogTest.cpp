#include "battle/BattleSystemData.h"
#include "party/friends/FriendManager.h"
#include "quest/model/QuestManager.h"
#include "support/ServedGame.h"
#include "system/TutorialManager.h"

namespace {

constexpr const char* COMPLETE = "player/quest_log/complete";
constexpr const char* RETRY = "player/quest_log/retry";
constexpr const char* SAVE = "player/quest_log/save";
constexpr const char* RESET = "player/quest_log/reset";

class QuestLog : public ServedGame {
protected:
    QuestLog() {
        game.TutorialMng()->SetTutoarialSeq(eTutorialSeq::Finish);
        quests.WorkRecvID = 77;
        quests.WorkQuestID = 11;
        quests.m_WorkBattlePartyMngID = 5;
        quests.SaveResponse = "kept";
    }

    QuestManager::CompleteCallback Heard() {
        return Unowned([this](const auto&, const auto& response, bool&) { answers.push_back(bool(response)); });
    }

    QuestManager& quests = *game.QuestMng();
    std::vector<bool> answers;
};

TEST_F(QuestLog, ALostBattleSendsNoWeaponSkillAndEndsTheLog) {
    server.Answer(COMPLETE, R"({"player": {"gold": 40}})");
    quests.Request_QuestFailed(nullptr, Heard());
    WaitForAnswer();
    const Value sent = server.Last(COMPLETE);
    EXPECT_EQ(sent["orderReceiveId"], 77);
    EXPECT_EQ(sent["state"], 1);
    EXPECT_EQ(sent["clearRank"], 0);
    EXPECT_EQ(sent["skillExps"], "");
    EXPECT_TRUE(sent["weaponSkillExps"].IsNull());
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(quests.WorkRecvID, -1);
    EXPECT_EQ(quests.m_WorkBattlePartyMngID, -1);
    EXPECT_TRUE(quests.SaveResponse.empty());
}

TEST_F(QuestLog, ARefusedCompletionIsTheCallersToDecideAndChangesNothing) {
    server.RefuseOnce(COMPLETE, WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    quests.Request_QuestFailed(nullptr, Heard());
    WaitForAnswer();
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(quests.WorkRecvID, 77);
}

TEST_F(QuestLog, ARetryContinuesUnderTheNewReceiveId) {
    server.Answer(RETRY, R"({"orderReceiveId": 78})");
    int heard = 0;
    quests.Request_QuestRetry(Unowned([&](const auto&, const auto& response, bool&) { heard += bool(response); }));
    WaitForAnswer();
    EXPECT_EQ(server.Last(RETRY)["orderReceiveId"], 77);
    EXPECT_EQ(server.Last(RETRY)["questData"], "kept");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(quests.WorkRecvID, 78);
}

TEST_F(QuestLog, ABattleSaveIsTriedAtMostItsCountAndFailsSilently) {
    server.SetHeld(true);
    EXPECT_TRUE(quests.Request_SaveBSD(nullptr, 3));
    EXPECT_FALSE(quests.Request_SaveBSD(nullptr, -1)) << "a retry waits for the save under way";
    EXPECT_TRUE(quests.Request_SaveBSD(MakeRef<BattleSystemData>(), 3)) << "a new save does not wait";
    EXPECT_NE(quests.SaveResponse, "kept");
    EXPECT_EQ(server.CountOf(SAVE), 2);

    // Both fail; one try is left.
    server.FailOnce(SAVE);
    server.FailOnce(SAVE);
    server.SetHeld(false);
    WaitForAnswer();
    EXPECT_FALSE(game.CmnMsgWindow()->IsActive());
    EXPECT_TRUE(quests.Request_SaveBSD(nullptr, -1));
    server.Answer(SAVE);
    WaitForAnswer();
    EXPECT_FALSE(quests.Request_SaveBSD(nullptr, -1)) << "a save that went through is not sent again";
    EXPECT_EQ(server.CountOf(SAVE), 3);

    game.TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVPrologueIntro2Played_NextIsQuestLogSet);
    EXPECT_FALSE(quests.Request_SaveBSD(nullptr, 3));
}

TEST_F(QuestLog, AResetEndsTheLogOnceTheServerAgrees) {
    server.RefuseOnce(RESET, WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    server.Answer(RESET);
    quests.Request_DeleteBSD(Counted());
    WaitForAnswer();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(quests.WorkRecvID, 77);
    AnswerMessage();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(quests.WorkRecvID, -1);
    EXPECT_EQ(quests.WorkQuestID, -1);
}

} // namespace
