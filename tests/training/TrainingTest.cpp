/*
 * Runs the training feature against a served game whose server replies are scripted. The fixture
 * loads one running and one free slot, and the tests then move the server clock, send completions
 * or call the utility functions that check, price and recommend parties. Requests are
 * asynchronous, so a reply is registered before its request and WaitForAnswer comes before the
 * results are read. The scripted characters are chosen for their levels and for sharing a person,
 * which is what most of the rules turn on.
 */
#include "training/TrainingManager.h"

#include "data/master/TextIds.h"
#include "net/APIUtility.h"
#include "platform/core/Random.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "training/TrainingUtility.h"
#include "training/ui/TrainingSubInfo.h"

namespace {

using TrainingDefine::eOrderCheck;
using Party = std::vector<int64_t>;

/// Character 1 trains in slot 10 until 13:30; slot 20 is free. 2 is another card of the same person, as 4 is of 3.
class TrainingTest : public ServedGame {
protected:
    void SetUp() override {
        game.SetServerTime(DateTime(2024, 5, 1, 12));
        player.UserCharaDatas().clear();
        const eCharaNamedType person = GiveChara(1, 10100).NamedType();
        player.UserNamedDatas()[person] = MakeRef<UserNamedData>(1, person, 1, 5, 0);
        GiveChara(2, 10110);
        GiveChara(3, 10200, 5, 20);
        GiveChara(4, 10210, 5, 10);
        GiveChara(5, 10300, 10, 10);
        GiveChara(6, 10400, 5, 15);
        SetWealth(1000, {});
        // The order of 12:00 with a clearTime of 90 ends at 13:30, so clearTime counts minutes. An
        // orderId of -1 marks a free slot, and -1 in a party an empty place.
        server.Answer("player/training/get_list", R"({
            "slotInfo": [{"slotId": 10, "orderId": 77, "orderAt": "2024-05-01T12:00:00", "managedCharacterIds": [1, -1],
                          "trainingData": {"trainingId": 8, "clearTime": 90}}, {"slotId": 20, "orderId": -1}],
            "trainingInfo": [{"trainingId": 8, "cost": 600, "condCharaLv": 5, "condPartyNum": 2}]})");
        training.Request_GetList({}, true);
        WaitForAnswer();
    }

    // Bases are constructed before members, so the game is there when this reference is bound.
    TrainingManager& training = *game.TrainingMng();
};

TEST_F(TrainingTest, AnOrderRunsThroughItsLastTick) {
    const Training::SlotData& slot = *training.GetSlotData(10);
    const DateTime end(2024, 5, 1, 13, 30);
    game.SetServerTime(end - TimeSpan(30, 5, 9));
    // Hours are not carried over into days: 30 hours stay 30.
    EXPECT_EQ(slot.GetRemainAtToString(), "30:05:09");
    game.SetServerTime(end);
    EXPECT_FALSE(training.IsExistCompleteSlot());
    // One tick decides it: at exactly 13:30 the slot still counts as running, and only after that
    // as complete.
    game.SetServerTime(end + TimeSpan(1));
    EXPECT_EQ(training.GetPreCompCount(), 1);
    // Card 2 is in no slot itself. The answer is slot 10 because card 1 of the same person trains
    // there.
    EXPECT_EQ(training.GetTrainingSlotIDFromMngID(2, 20), 10);
    EXPECT_EQ(training.GetTrainingPartyIndexFromMngID(2, 0), -1);

    APIUtility::ReturnTitle(false);
    EXPECT_TRUE(training.GetSlotList().empty());
}

TEST_F(TrainingTest, ACompletionTellsTheGainsAndKeepsAnEditedParty) {
    const std::string path = "player/training/completes";
    // This party is edited on the client only and was never sent. The reply for slot 20 names no
    // characters, so it must not wipe the edit.
    training.GetSlotData(20)->m_CharaMngIDs[0] = 3;
    player.GetUserData()->MRLPoint().SetPoint(900);
    // The refusal applies to one request only. It must leave the order in place so that the same
    // order 77 can be completed afterwards.
    server.RefuseOnce(path, WWWTypes::ResultCode::TRAINING_COMPLETE_TIME_ERROR);
    training.Request_Complete({{77, false}}, {}, true);
    WaitForAnswer();
    EXPECT_TRUE(training.GetSlotData(10)->IsOrder());

    server.Answer(path, R"({"player": {"mirelo": 1000, "mireloLimit": 1000},
        "slotInfo": [{"slotId": 10, "orderId": -1, "managedCharacterIds": [1, -1]}, {"slotId": 20, "orderId": -1}],
        "managedCharacters": [{"managedCharacterId": 1, "characterId": 10100, "level": 3, "levelLimit": 10, "exp": 50}],
        "trainingCompleteRewards": [{"slotId": 10, "rewardMRLPoint": 300}]})");
    training.Request_Complete({{77, true}}, {}, true);
    WaitForAnswer();
    // The points were 900 and the reward is 300, which makes 1200 against a limit of 1000, so 200
    // are reported as over.
    EXPECT_EQ(training.GetResultOverMRLPoint(), 200);
    EXPECT_EQ(training.GetSlotData(10)->m_scrlPosBuf.m_oldTrainingID, 8);
    EXPECT_EQ(training.GetSlotData(20)->m_CharaMngIDs, (Party{3, -1, -1, -1, -1}));
    const auto& members = training.GetResult(0)->m_CharaDatas;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(std::tuple(members[0].m_BeforeLv, members[0].m_AfterLv, members[0].m_AddExp), std::tuple(1, 3, 50));
    // The slot's party was [1, -1], so the result keeps an entry for the empty place and marks it
    // unavailable.
    EXPECT_FALSE(members[1].m_IsAvailable);
}

TEST_F(TrainingTest, ChecksAPartyAndTheCostOfRestarts) {
    // Training 8 asks for level 5 and a party number of 2. Empty places are not counted, so {3,
    // -1, 5} passes while three members fail. Card 2 fails twice: its level is too low, and its
    // person already trains in slot 10.
    const std::pair<Party, std::vector<eOrderCheck>> cases[] = {
        {{3, -1, 5}, {eOrderCheck::Success}},
        {{3, 5, 6}, {eOrderCheck::Failed_PartyNum}},
        {{3, 4}, {eOrderCheck::Failed_ExistSameNamedTypeCurrentSlot}},
        {{3, 2}, {eOrderCheck::Failed_CharaLv, eOrderCheck::Failed_ExistSameNamedTypeOtherSlot}},
    };
    for (const auto& [party, raised] : cases) {
        TrainingUtility::OrderChecks expected{};
        for (const eOrderCheck check : raised) {
            expected[ToInt(check)] = true;
        }
        EXPECT_EQ(TrainingUtility::CheckOrder(*training.GetTrainingData(8), 20, party), expected);
    }

    int64_t gold = 0;
    int64_t points = 0;
    // The player has 1000 gold and each restart costs 600. The first is paid and leaves 400, so
    // slot 20 is returned as unpaid, 200 short.
    const auto unpaid = TrainingUtility::CheckTrainingRestart({{10, 8, {}}, {20, 8, {}}}, gold, points);
    ASSERT_EQ(unpaid.size(), 1u);
    EXPECT_EQ(std::tuple(unpaid[0].slotId, gold, points), std::tuple(20, 200, 0));
}

TEST_F(TrainingTest, RecommendsThoseWhoLackTheMostExperience) {
    // Card 3 stands at 5 of 20, 6 at 5 of 15 and 5 at 10 of 10. Cards 1 and 2 are out because
    // their person trains in slot 10, and 4 because 3 is the same person, so the fourth place
    // stays empty.
    EXPECT_EQ(TrainingUtility::CalcRecommendParty(20, {-1, -1, -1, -1}), (Party{3, 6, 5, -1}));
    // The party passed in matters, not just its size: here 4 stays and so keeps 3 out, while in
    // the next call 3 comes in and 4 goes.
    EXPECT_EQ(TrainingUtility::CalcRecommendParty(20, {5, 4}), (Party{6, 4}));
    EXPECT_EQ(TrainingUtility::CalcRecommendParty(20, {6, 4}), (Party{3, 6}));
}

TEST_F(TrainingTest, TheGuideSpeaksOfWhatIsDoneFirstThenOfWhatIsFree) {
    using enum eText_MessageDB;
    const DateTime end(2024, 5, 1, 13, 30);
    struct Case {
        DateTime now;
        int playerLv;
        std::set<eText_MessageDB> lines;
    };
    const Case cases[] = {
        {end + TimeSpan(1), 1, {TrainingNaviMessageCompleted1, TrainingNaviMessageCompleted2}},
        {end, 1, {TrainingNaviMessageEnable1, TrainingNaviMessageEnable2}},
        {end, -1, {TrainingNaviMessageWait}},
    };
    for (const Case& each : cases) {
        game.SetServerTime(each.now);
        // A required level one above the player's closes the free slot. It is written for each
        // case, so none inherits the setting of the one before.
        training.GetSlotData(20)->m_NeedPlayerLv = player.GetUserData()->Lv() + (each.playerLv < 0 ? 1 : 0);
        std::set<eText_MessageDB> said;
        // The line is drawn at random, so twenty fixed seeds collect what can be said. The set
        // must match exactly: both lines of a pair turn up, and none of a lower priority.
        for (int seed = 0; seed < 20; ++seed) {
            Random::Seed(seed);
            said.insert(TrainingSubInfo::GetTrainingMessage());
        }
        EXPECT_EQ(said, each.lines);
    }
}

} // namespace
