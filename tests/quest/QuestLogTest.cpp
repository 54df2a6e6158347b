/*
 * Follows a quest log from the work IDs held in the quest manager to the server and back:
 * completion after a loss or a win, retry, battle save and reset. The first fixture puts a log
 * under way by hand, and the second adds a won battle with a party, its saved counterpart and a
 * result to fill. Tests queue the server's answer, send the request, wait, and then read both what
 * was sent and what is left in the manager. An ended log shows as work IDs of -1.
 */
#include "battle/BattleFixture.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystemData.h"
#include "battle/command/BattleCommandData.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/SkillContentListDB.h"
#include "data/player/UserPartyData.h"
#include "party/friends/FriendManager.h"
#include "quest/model/QuestManager.h"
#include "support/Belongings.h"
#include "support/QuestWorld.h"
#include "support/ServedGame.h"
#include "support/TestTables.h"
#include "system/TutorialManager.h"

namespace {

constexpr const char* COMPLETE = "player/quest_log/complete";
constexpr const char* RETRY = "player/quest_log/retry";
constexpr const char* SAVE = "player/quest_log/save";
constexpr const char* RESET = "player/quest_log/reset";

class QuestLog : public ServedGame {
protected:
    // Puts a log under way without ordering a quest. The tutorial is set to its finished step
    // because a battle save is turned down during an earlier one, as the save test shows at its
    // end.
    QuestLog() {
        game.TutorialMng()->SetTutoarialSeq(eTutorialSeq::Finish);
        quests.WorkRecvID = 77;
        quests.WorkQuestID = 11;
        quests.m_WorkBattlePartyMngID = 5;
        quests.SaveResponse = "kept";
    }

    // Records whether a response came with the answer, not whether the server accepted it: a
    // refused completion is recorded as true as well.
    QuestManager::CompleteCallback Heard() {
        return Unowned([this](const auto&, const auto& response, bool&) { answers.push_back(bool(response)); });
    }

    QuestManager& quests = *game.QuestMng();
    std::vector<bool> answers;
};

// The two skill fields differ when there is no party to count: skillExps is sent as an empty
// string, weaponSkillExps as null.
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

// The callback hears the refusal itself and no window has to be answered first, unlike a refused
// reset. The receive ID stays at 77, so the same completion can still be sent again.
TEST_F(QuestLog, ARefusedCompletionIsTheCallersToDecideAndChangesNothing) {
    server.RefuseOnce(COMPLETE, WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    quests.Request_QuestFailed(nullptr, Heard());
    WaitForAnswer();
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(quests.WorkRecvID, 77);
}

// The request carries the old ID 77 together with the kept save text. The 78 from the answer then
// replaces it, and later requests of this log have to use that one.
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

// A count of 3 starts a new save, while -1 asks to repeat the last one and is turned down when
// there is nothing to repeat or a save is still on its way.
TEST_F(QuestLog, ABattleSaveIsTriedAtMostItsCountAndFailsSilently) {
    // Held answers keep the first save under way while the next calls are made. Requests are
    // counted when they are sent, so the count reaches 2 before anything is answered.
    server.SetHeld(true);
    EXPECT_TRUE(quests.Request_SaveBSD(nullptr, 3));
    EXPECT_FALSE(quests.Request_SaveBSD(nullptr, -1)) << "a retry waits for the save under way";
    EXPECT_TRUE(quests.Request_SaveBSD(MakeRef<BattleSystemData>(), 3)) << "a new save does not wait";
    // The text kept for a retry follows the newest battle data.
    EXPECT_NE(quests.SaveResponse, "kept");
    EXPECT_EQ(server.CountOf(SAVE), 2);

    // Both fail; one try is left.
    server.FailOnce(SAVE);
    server.FailOnce(SAVE);
    server.SetHeld(false);
    WaitForAnswer();
    EXPECT_FALSE(game.CmnMsgWindow()->IsActive());
    // The return value tells whether a request went out. This is the third one, after the two that
    // failed.
    EXPECT_TRUE(quests.Request_SaveBSD(nullptr, -1));
    server.Answer(SAVE);
    WaitForAnswer();
    EXPECT_FALSE(quests.Request_SaveBSD(nullptr, -1)) << "a save that went through is not sent again";
    EXPECT_EQ(server.CountOf(SAVE), 3);

    // The count of 3 does not help here: the tutorial step alone turns the save down.
    game.TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVPrologueIntro2Played_NextIsQuestLogSet);
    EXPECT_FALSE(quests.Request_SaveBSD(nullptr, 3));
}

// The refusal is queued ahead of the accepting answer. It brings up a message, and until that is
// answered the callback is not called and the log's IDs stay. Answering it sends the reset again,
// which then ends the log.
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

namespace {

using eCommandType = BattleCommandData::eCommandType;

/// A won battle of the first quest: the party 5 holds こはる (101, with the weapon 9001) and しおん (102), and the
/// support lends a third member. The server's answer raises こはる two levels.
class WonBattle : public QuestLog {
protected:
    // The order matters: the quest list is fetched before the result is created for one of its
    // quests, and the work IDs set by the base fixture are replaced once the battle is in place.
    WonBattle() {
        // The shipped weapons have no skills yet; this one gives the weapon skill below something to do.
        UseTables({MakeTable<SkillContentListDB>(
            "SkillContentList_WPN",
            {{.m_ID = 1,
              .m_Datas = {
                  {-1, eSkillTargetType::TgtSingle, eSkillContentType::Attack, {100, 0, 0, 0, 0, 0, 0, 0}}}}})});
        QuestWorld::Serve(server);
        quests.Request_QuestGetAll(Counted());
        WaitForAnswer();
        GiveChara(101, 10000, 5);
        GiveChara(102, 10300, 8);
        GiveWeapon(9001, 1000);
        // The friendship experience of 50 is what the result later reports as the value before the
        // battle for the first member.
        player.UserNamedDatas()[eCharaNamedType::Named_0000] =
            MakeRef<UserNamedData>(1, eCharaNamedType::Named_0000, 2, 10, 50);
        player.UserNamedDatas()[eCharaNamedType::Named_0003] =
            MakeRef<UserNamedData>(2, eCharaNamedType::Named_0003, 1, 10, 0);
        // The saved party has the same ID 5 as the battle party. The result finds its members
        // through it, so without it no character entry becomes available.
        const auto saved = MakeRef<UserBattlePartyData>();
        saved->SetMngID(5);
        saved->SetMemberAt(0, 101);
        saved->SetMemberAt(1, 102);
        player.UserBattlePartyDatas().push_back(saved);
        player.GetUserData()->SetGold(1000);
        player.GetUserData()->SetLv(3);

        party->SetPartyMngID(5);
        AddMember(0, 101, 1, {3}, 4, true);
        AddMember(1, 102, 0, {2, 5}, 0, false);
        // The lent member has no managed ID, which keeps it out of the skill list sent to the
        // server.
        AddMember(5, -1, 2, {}, 0, false, CharacterDefine::eFriendType::Registered);
        quests.WorkQuestID = QuestWorld::QUEST_1_1;
        quests.CreateResult(QuestWorld::QUEST_1_1, false, false);
        quests.GetResult()->m_ClearRank = QuestDefine::eClearRank::Star1;
        quests.GetResult()->m_InterruptFriendUseNum = 1;
        quests.GetResult()->m_MasterSkillUseNum = 2;
        quests.WorkRecvID = 77;
    }

    /// A member with a unique skill used `unique` times, skills used as listed, and a weapon skill.
    void AddMember(int slot, int64_t mngID, int unique, std::vector<int> skills, int weaponUses, bool hasWeapon,
                   CharacterDefine::eFriendType friendType = CharacterDefine::eFriendType::None) {
        const Handle<CharacterHandler> member = MakeBattler({.name = Format("M{0}", slot), .friendType = friendType});
        member->CharaParam()->SetMngID(mngID);
        if (hasWeapon) {
            const auto weapon = MakeRef<WeaponParam>();
            weapon->SetMngID(9001);
            member->SetWeaponParam(weapon);
        }
        StandInBattler& battle = StandIn(member);
        const auto command = [&](eCommandType type, int uses) {
            const auto made = MakeRef<BattleCommandData>();
            // The second argument is the command's place in the list, taken from the current size,
            // so the command has to be appended right after its setup.
            made->Setup(type, Count(battle.m_Commands), member, 1, 1, 1, 0, -1, true, false);
            made->UseNum = uses;
            battle.m_Commands.push_back(made);
        };
        // These nine normal attacks must not show up in any of the counts sent.
        command(eCommandType::NormalAttack, 9);
        for (const int uses : skills) {
            command(eCommandType::Skill, uses);
        }
        command(eCommandType::WeaponSkill, weaponUses);
        // The unique skill is kept beside the command list, so it is not mistaken for an ordinary
        // skill when the list is counted.
        battle.m_Unique = MakeRef<BattleCommandData>();
        battle.m_Unique->Setup(eCommandType::UniqueSkill, 0, member, 1, 1, 1, 0, -1, true, false);
        battle.m_Unique->UseNum = unique;
        party->SetMemberAt(slot, member);
        party->SetJoinMemberIndex(static_cast<BattleDefine::eJoinMember>(slot), slot);
    }

    Ref<BattlePartyData> party = MakeRef<BattlePartyData>(BattleDefine::ePartyType::Player, std::vector<int>{});
};

// An entry of skillExps reads as managed ID, unique skill uses, then two skill counts. The first
// member has one skill used 3 times, so its second count is filled with 0. The unique skill total
// is 1 + 0 + 2 = 3, the 2 being the support's.
TEST_F(WonBattle, TheCompletionCountsEachMembersCommands) {
    server.Answer(COMPLETE);
    quests.Request_QuestSuccess(party, Heard());
    WaitForAnswer();
    const Value sent = server.Last(COMPLETE);
    EXPECT_EQ(sent["orderReceiveId"], 77);
    EXPECT_EQ(sent["state"], 2);
    EXPECT_EQ(sent["clearRank"], 1);
    // The support lends its unique skill to the total only.
    EXPECT_EQ(sent["skillExps"], "101:1:3:0,102:0:2:5");
    EXPECT_EQ(sent["weaponSkillExps"], "9001:4");
    EXPECT_EQ(sent["friendUseNum"], 1);
    EXPECT_EQ(sent["masterSkillUseNum"], 2);
    EXPECT_EQ(sent["uniqueSkillUseNum"], 3);
    EXPECT_EQ(sent["stepCode"], 0);
    EXPECT_EQ(answers, std::vector{true});
}

// The served gold of 99999 is there to differ from 1000 + 300, which shows where the amount after
// the battle comes from. Levels do come from the answer: the user goes from 3 to 4 and the first
// character from 5 to 7. The result has five character entries, and those without a saved member
// stay unavailable.
TEST_F(WonBattle, TheAnswerFillsTheResultAndALowerRankReplacesTheStoredOne) {
    server.Answer(COMPLETE, R"({"player": {"level": 4, "gold": 99999},
        "managedCharacters": [{"managedCharacterId": 101, "characterId": 10000, "level": 7, "levelLimit": 10, "exp": 400}],
        "isContinuous": 1})");
    quests.Request_QuestSuccess(party, Heard());
    WaitForAnswer();
    const BattleResult& result = *quests.GetResult();
    EXPECT_EQ(result.m_RewardGold, 300);
    EXPECT_EQ(result.m_BeforeGold, 1000);
    EXPECT_EQ(result.m_AfterGold, 1300) << "worked out from the quest's reward, not read back";
    EXPECT_EQ(result.m_BeforeUserLv, 3);
    EXPECT_EQ(result.m_AfterUserLv, 4);
    ASSERT_EQ(result.m_CharaDatas.size(), 5u);
    EXPECT_TRUE(result.m_CharaDatas[0].m_IsAvailable);
    EXPECT_EQ(result.m_CharaDatas[0].m_BeforeLv, 5);
    EXPECT_EQ(result.m_CharaDatas[0].m_AfterLv, 7);
    EXPECT_EQ(result.m_CharaDatas[0].m_BeforeFriendshipExp, 50);
    EXPECT_TRUE(result.m_CharaDatas[1].m_IsAvailable);
    EXPECT_FALSE(result.m_CharaDatas[2].m_IsAvailable);
    EXPECT_EQ(result.m_GainPoint, -1) << "no point event in the answer";
    EXPECT_TRUE(result.m_IsContinuous);
    EXPECT_EQ(quests.GetQuestData(QuestWorld::QUEST_1_1)->m_ClearRank, QuestDefine::eClearRank::Star1);
    EXPECT_EQ(quests.WorkRecvID, -1);
    EXPECT_EQ(quests.m_WorkBattlePartyMngID, -1);
}

TEST_F(WonBattle, APartyAndQuestGoneByTheAnswerSkipOnlyWhatNeedsThem) {
    server.Answer(COMPLETE, R"({"player": {"level": 3, "gold": 1000}, "isContinuous": 1})");
    quests.Request_QuestSuccess(party, Heard());
    // Both are taken away after sending and before the answer, so the handler has to look them up
    // anew and cope with finding neither. Without the quest the reward is 0 and the gold stays at
    // 1000.
    player.UserBattlePartyDatas().clear();
    quests.WorkQuestID = 424242;
    WaitForAnswer();
    const BattleResult& result = *quests.GetResult();
    EXPECT_EQ(result.m_RewardGold, 0);
    EXPECT_EQ(result.m_AfterGold, 1000);
    EXPECT_EQ(result.m_CharaDatas.size(), 5u);
    EXPECT_FALSE(result.m_CharaDatas[0].m_IsAvailable);
    EXPECT_TRUE(result.m_IsContinuous) << "the rest still applies";
    EXPECT_EQ(quests.WorkRecvID, -1);
    EXPECT_EQ(answers, std::vector{true});
}

} // namespace
