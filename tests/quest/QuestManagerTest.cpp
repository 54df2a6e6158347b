/*
 * Drives the quest manager through served answers and checks what it builds from them: quests,
 * chapters, events with their groups and periods, wave contents, point standings and the log of an
 * ordered quest. Quests are fetched before chapters, since the chapter answer also chooses the
 * first selection from the player's ranks. The manager, its selection and the global parameters
 * are shared state that carries over from one request to the next within a test. The later tests
 * follow that state onward, from an order through completion, the return to the title and the
 * scenes leading to an event.
 */
#include "quest/model/QuestManager.h"

#include "battle/BattleResult.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "data/player/UserSupportData.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "quest/model/QuestUtility.h"
#include "quest/tables/EventsDB.h"
#include "quest/tables/QuestADVTriggerDB.h"
#include "quest/tables/QuestEnemyListDB.h"
#include "quest/tables/QuestWaveDropsDB.h"
#include "quest/tables/QuestWaveListDB.h"
#include "quest/tables/QuestWaveRandomListDB.h"
#include "support/ServedGame.h"
#include "system/GameStateUtility.h"

namespace {

using QuestDefine::eDifficulty;
using QuestDefine::eReturnLogAdd;

constexpr const char* QUEST_LIST = "player/quest/get_all";
constexpr const char* ORDER = "player/quest_log/order";

/// Part 0 has chapters 1 and 2 and awaits 3; part 1 has chapter 101.
constexpr const char* CHAPTERS = R"({"chapters": [
    {"id": 1, "questIds": [11, 12, 13, -1, 99], "trialQuestId": 18, "collectQuestId": 19},
    {"id": 101, "part": 1, "questIds": [51], "trialQuestId": -1, "collectQuestId": -1},
    {"id": 2, "difficulty": 1, "questIds": [26], "trialQuestId": -1, "collectQuestId": -1},
    {"id": 2, "questIds": [21], "trialQuestId": -1, "collectQuestId": -1},
    {"id": 2, "difficulty": 3, "questIds": [27]},
    {"id": 3, "questIds": [-1, -1], "trialQuestId": -1, "collectQuestId": -1},
    {"id": 4, "difficulty": 1, "trialQuestId": -1, "collectQuestId": -1}, null]})";

/// Event type 5 has a grace period and type 6 has none. The tests' day is 10 April.
constexpr const char* EVENTS = R"({"eventQuests": [
    {"eventQuest": {"id": 1, "eventType": 5, "groupId": 50, "groupName": "A \nB", "endAt": "2024-04-09",
                    "quest": {"id": 501, "category": 1}}, "isRead": 1, "clearRank": 3},
    {"eventQuest": {"id": 4, "eventType": 5, "groupId": 50, "endAt": "2024-04-20", "condEventQuestIds": [1],
                    "quest": {"id": 504, "category": 1}}},
    {"eventQuest": {"id": 3, "eventType": 5, "groupId": 50, "endAt": "2024-04-20", "condEventQuestIds": [1],
                    "quest": {"id": 503, "category": 1}}, "chestCostItemId": 7},
    {"eventQuest": {"id": 2, "eventType": 5, "groupId": 49, "endAt": "2024-04-09", "condEventQuestIds": [1, 3],
                    "quest": {"id": 502, "category": 1}}},
    {"eventQuest": {"id": 6, "eventType": 6, "groupId": 60, "endAt": "2024-04-09", "condEventQuestIds": [1, 3],
                    "exTitle": -1, "exName": -1, "exRarity": -1, "exWind": 1, "exCost": 10,
                    "quest": {"id": 601, "category": 1, "stamina": 7, "exId2": -1}}},
    {"eventQuest": {"id": 7, "groupId": 70}}, {}, null],
  "eventQuestPeriods": [
    {"eventType": 5, "endAt": "2024-04-20", "lossTimeEndAt": "2024-04-25", "eventQuestPeriodGroups": [
        {"groupId": 50, "eventQuestPeriodGroupQuests": [{"questId": 505, "condEventQuestIds": [4]}]},
        {"groupId": 51, "unlocked": true}]},
    {"eventType": 6}],
  "questStaminaReductions": [
    {"questCategory": 1, "targetId": 50, "startAt": "2024-04-11", "endAt": "2024-04-12"},
    {"questCategory": 1, "targetId": 60, "startAt": "2024-04-10", "endAt": "2024-04-11"},
    {"questCategory": 0, "targetId": 1, "difficulty": 9, "startAt": "2024-04-10", "endAt": "2024-04-11"}]})";

class QuestModel : public ServedGame {
protected:
    // Each call serves the same chapters but a new quest list, which replaces the earlier one.
    void Fetch(const std::string& list) {
        server.Answer(QUEST_LIST, list);
        server.Answer("quest_chapter/get_all", CHAPTERS);
        // The chapters are requested from the list's callback and not beside it, because choosing
        // where the story opens needs the ranks already in place.
        quests.Request_QuestGetAll(Unowned([this] { quests.Request_QuestChapterGetAll(Counted()); }));
        RunFrames(8);
    }

    /// The player sees these chapter quests, at these ranks.
    void FetchStory(const std::map<int, int>& ranks, int lastPlayed = -1) {
        std::vector<std::string> listed;
        for (const auto [id, rank] : ranks) {
            // Doubled braces are literal ones in the format, so the pair 11 and 3 becomes a quest
            // with ID 11 and a clear rank of 3.
            listed.push_back(fmt::format(R"({{"quest": {{"id": {}}}, "clearRank": {}}})", id, rank));
        }
        Fetch(fmt::format(R"({{"quests": [{}], "lastPlayedChapterQuestIds": [{}]}})", Strings::Join(listed, ","),
                          lastPlayed));
    }

    // Keeps the results in order of arrival, so that a refused order and its repetition can be
    // compared in one go.
    QuestManager::OrderCallback Recorded() {
        return Unowned([this](eReturnLogAdd result, const std::string&) { orderResults.push_back(result); });
    }

    QuestManager& quests = *game.QuestMng();
    SelectQuest& selection = quests.GetSelectQuest();
    std::vector<eReturnLogAdd> orderResults;
};

// A refusal leaves the old list in place and holds the callback back until its message is
// answered. The repeated request then gets an empty list, and quest 11 goes: a list is replaced,
// not merged.
TEST_F(QuestModel, ARefusedListChangesNothingAndIsAskedForAgain) {
    FetchStory({{11, 0}});
    // The limit itself still counts as in time; a second later the list is due.
    game.SetServerTime(DateTime(2024, 4, 10, 13));
    EXPECT_FALSE(quests.IsOverGetAllNextTime());
    game.SetServerTime(DateTime(2024, 4, 10, 13, 0, 1));
    EXPECT_TRUE(quests.IsOverGetAllNextTime());

    server.Answer(QUEST_LIST);
    server.RefuseOnce(QUEST_LIST, WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    calls = 0;
    quests.Request_QuestGetAll(Counted());
    WaitForAnswer();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(quests.GetQuestData(11));

    AnswerMessage();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(quests.GetQuestData(11));
}

// A chapter without a part belongs to part 0, and one without a difficulty is a normal one.
TEST_F(QuestModel, ChaptersGatherByIdAndPart) {
    FetchStory({{11, 3}, {12, 3}, {13, 1}});
    EXPECT_EQ(quests.GetPartList(), (std::vector{0, 1}));
    // Neither the -1 nor the 99 behind it becomes a quest of the chapter.
    EXPECT_EQ(quests.GetChapterData(1, eDifficulty::Normal)->m_QuestIDs, (std::vector{11, 12, 13}));
    // Found through the chapter table although the player's list does not hold quest 26. The next
    // lookup fails because chapter 2 with difficulty 3 is not taken in.
    EXPECT_EQ(quests.GetChapterDataFromQuestID(26)->m_Difficulty, eDifficulty::Hard);
    EXPECT_FALSE(quests.GetChapterDataFromQuestID(27));
    EXPECT_FALSE(quests.GetChapterDataFromQuestID(-1));
    EXPECT_EQ(quests.GetNextChapterID(1), 2);
    EXPECT_EQ(quests.GetNextChapterID(3), -1);
    // Chapter 3 is served with no real quest, only -1, which marks it as announced but not open.
    EXPECT_TRUE(quests.IsNextComingSoon(2, eDifficulty::Normal));
    // The ranks 3, 3 and 1 make 7 of a possible 9, which is 77.7 percent and is cut to 77.
    EXPECT_EQ(quests.CalcChapterClearRatio(1, eDifficulty::Normal), 77);
}

// The view moves from the last played quest to the following one only while that is uncleared: 12
// leads to 13 at rank 0 but stays at 12 once 13 is cleared. From 13 it crosses into chapter 2 and
// gives 21. The opening plays while 21 is listed and uncleared; in the last case the chapter is
// reached but 21 is not listed, so nothing plays.
TEST_F(QuestModel, TheStoryOpensWhereThePlayerStands) {
    const struct {
        std::map<int, int> ranks;
        int lastPlayed;
        int chapterReached;
        int firstView;
        bool playsOpening;
    } cases[] = {
        {{{11, 1}, {12, 0}}, -1, 1, 12, false},
        {{{11, 1}, {12, 1}, {13, 0}}, 12, 1, 13, false},
        {{{11, 1}, {12, 1}, {13, 1}, {21, 0}}, 12, 2, 12, true},
        {{{11, 1}, {12, 1}, {13, 1}, {21, 0}}, 13, 2, 21, true},
        {{{11, 1}, {12, 1}, {13, 1}, {21, 1}}, 21, 2, 21, false},
        {{{11, 1}, {12, 1}, {13, 1}, {18, 1}, {19, 0}}, 18, 2, 19, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // A selection left by the case before would be kept when the chapters arrive, and the
        // first view would not be chosen again.
        selection.Reset();
        FetchStory(c.ranks, c.lastPlayed);
        EXPECT_EQ(quests.GetLastChapterData(0)->m_ChapterID, c.chapterReached);
        EXPECT_EQ(selection.QuestID(), c.firstView);
        EXPECT_EQ(quests.CheckPlayOpenChapter(0), c.playsOpening);
    }
}

// Both fetches have quest 21 cleared on normal. Only the rank of 26, the same chapter on hard,
// differs: with it cleared too nothing is announced, with it at 0 the trigger is set.
TEST_F(QuestModel, OnlyTheFirstDifficultyClearedAnnouncesWhatIsComing) {
    FetchStory({{21, 1}, {26, 1}, {51, 1}});
    quests.SetComingSoonTrigger(true, 21);
    EXPECT_FALSE(global.ComingSoonTrigger());
    FetchStory({{21, 1}, {26, 0}, {51, 1}});
    quests.SetComingSoonTrigger(true, 21);
    EXPECT_TRUE(global.ComingSoonTrigger());

    quests.SetClearAnimChapter(true, 51);
    EXPECT_EQ(global.ClearAnimChapterId(), 101);
    // A quest whose chapter gets no animation sets the ID back to -1, so the 101 from the call
    // before does not linger.
    quests.SetClearAnimChapter(true, 21);
    EXPECT_EQ(global.ClearAnimChapterId(), -1);
}

// Entries that are null, empty or without an event type add no type to the list.
TEST_F(QuestModel, EventsGatherIntoGroupsThatKnowTheirPeriod) {
    Fetch(EVENTS);
    EXPECT_EQ(quests.GetAvailableEventTypes(), (std::vector{5, 6}));
    const Ref<EventGroupData> group = quests.GetEventGroupData(50);
    // The served name has a space and a line break between A and B. The single-line form drops the
    // break, the other drops the space before it.
    EXPECT_EQ(group->m_GroupName, "A B");
    EXPECT_EQ(group->m_MultilineGroupName, "A\nB");
    // Just one entry of the group, that of event 3, carries the item.
    EXPECT_EQ(group->m_ChestCostItemID, 7);
    // Event 1 ended on 9 April, but events 3 and 4 run to the 20th and keep group 50 in its
    // period.
    EXPECT_TRUE(quests.GetEventData(1)->m_IsOutOfPeriod);
    EXPECT_FALSE(group->m_IsOutOfPeriod);
    // Events 2 and 6 end on the same day, yet only group 49 is out of its period: it belongs to
    // type 5, which has a grace period, and group 60 to type 6, which has none.
    EXPECT_TRUE(quests.GetEventGroupData(49)->m_IsOutOfPeriod);
    EXPECT_FALSE(quests.GetEventGroupData(60)->m_IsOutOfPeriod);
    EXPECT_EQ(quests.GetLockedEventQuestPeriodGroups(5).at(0)->m_GroupID, 51);
    // Event 1 is read and cleared while 3 and 4 are neither, so the group has new quests but is
    // not all new.
    EXPECT_TRUE(QuestUtility::IsExistNewQuest(50));
    EXPECT_FALSE(QuestUtility::IsAllNewQuest(50));

    // The reduction for group 50 starts a day later, the one for group 60 runs today. The third
    // also runs today, but its difficulty of 9 matches no chapter, so the chapter check finds
    // nothing.
    EXPECT_FALSE(quests.GetStaminaReductionFromQuestID(501));
    EXPECT_TRUE(quests.GetStaminaReductionFromQuestID(601));
    EXPECT_FALSE(quests.CheckExistChapterStaminaReduction());
    EXPECT_TRUE(quests.CheckExistStaminaReduction());
}

TEST_F(QuestModel, AnEventIsInItsGraceFromItsEndOnOnlyWhenItHasOne) {
    Fetch(EVENTS);
    const Ref<EventQuestPeriod> withGrace = quests.GetEventQuestPeriod(5);
    const Ref<EventQuestPeriod> without = quests.GetEventQuestPeriod(6);
    // The last date lies after the served end of the grace, 25 April, and still counts: the check
    // looks at the event's end alone.
    const std::pair<DateTime, bool> cases[] = {
        {DateTime(2024, 4, 19), false}, {DateTime(2024, 4, 21), true}, {DateTime(2024, 5, 1), true}};
    for (const auto& [now, isGrace] : cases) {
        game.SetServerTime(now);
        EXPECT_EQ(withGrace->IsLossTime(), isGrace) << now.ToIso8601();
        EXPECT_FALSE(without->IsLossTime()) << now.ToIso8601();
    }
}

// An event type is enough to make a selection valid even though its category is still none, so the
// first view of the story must not overwrite it.
TEST_F(QuestModel, ASelectionOfAnEventTypeAloneIsKeptWhenTheChaptersArrive) {
    Fetch(EVENTS);
    selection.Reset();
    EXPECT_TRUE(selection.IsInvalid());
    selection.SetEventType(5);
    EXPECT_FALSE(selection.IsInvalid());
    quests.Request_QuestChapterGetAll(Counted());
    RunFrames(8);
    // One call comes from the fetch at the top and one from this request.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(selection.EventType(), 5);
    EXPECT_EQ(selection.Category(), QuestDefine::eUICategory::None);

    // A selection of nothing opens on the first chapter instead.
    selection.Reset();
    quests.Request_QuestChapterGetAll(Counted());
    RunFrames(8);
    EXPECT_NE(selection.Category(), QuestDefine::eUICategory::None);
}

// The step is made in the selection passed in, which is why its event type can be read afterwards.
TEST_F(QuestModel, TheSelectionMovesOnToWhatAClearUnlocks) {
    const auto next = [&](int questID) {
        QuestUtility::SetupSelectQuestFromQuestID(selection, questID);
        return QuestUtility::NextSelectQuest(selection).QuestID();
    };
    FetchStory({{12, 1}, {13, 1}, {18, 1}, {21, 1}});
    // In the story the step goes to the following quest whether or not that is cleared. The trial
    // quest 18 leads to the collect quest 19, and 21 stays because chapter 3 has no quests.
    EXPECT_EQ((std::vector{next(12), next(13), next(18), next(21)}), (std::vector{13, 18, 19, 21}));

    Fetch(EVENTS);
    // Events 4 and 3 both wait for event 1; the lower ID is taken although it is listed later.
    EXPECT_EQ(next(501), 503);
    // Events 2 and 6 both wait for event 3, but the group of event 2 is out of its period, so the
    // selection moves to another group and type.
    EXPECT_EQ(next(503), 601);
    EXPECT_EQ(selection.EventType(), 6);
    // Event 4 unlocks 505, which is known only from the period's groups and not as an event. The
    // selection therefore stays, and just the scroll position points to the coming quest.
    EXPECT_EQ(next(504), 504);
    EXPECT_EQ(selection.QuestIDForScrollPosition(), 505);
}

TEST_F(QuestModel, AnOrderNeedsStaminaAndAPartyThatTheEventAllows) {
    using enum QuestDefine::eQuestLogAddResult;
    Fetch(EVENTS);
    const auto member = MakeRef<UserCharacterData>();
    member->SetMngID(1);
    const auto party = MakeRef<UserBattlePartyData>();
    party->SetMngID(9);
    // Slots 0 and 1 stay empty; the conditions are checked on the one member there is.
    party->SetMemberAt(2, 1);
    player.SetUserCharaDatas({member});
    player.SetUserBattlePartyDatas({party});

    // Sets stamina, element and cost anew before each check, so no case depends on the one before.
    // The quest's 7 stamina is halved and rounded up to 4, which makes 4 enough and 3 too little.
    const auto check = [&](int stamina, eElementType element, int cost, int64_t partyMngID) {
        player.GetUserData()->Stamina().SetValue(stamina, false);
        member->Param()->SetElementType(element);
        member->Param()->SetCost(cost);
        return QuestUtility::CheckQuestLogAdd(quests.GetQuestData(601), quests.GetEventData(6), partyMngID,
                                              quests.GetStaminaReductionFromQuestID(601));
    };
    EXPECT_EQ(check(4, eElementType::Wind, 10, 9), Success);
    EXPECT_EQ(check(3, eElementType::Wind, 10, 9), StaminaIsShort);
    EXPECT_EQ(check(4, eElementType::Wind, 11, 9), AnyExConditionError);
    EXPECT_EQ(check(4, eElementType::None, 10, 9), AnyExConditionError);
    // Without a party there is nobody to hold against the event's conditions, so the wrong element
    // and the cost above 10 do not matter.
    EXPECT_EQ(check(4, eElementType::Fire, 11, -1), Success);
}

// Both quests use wave 1, and quest 1 uses it twice, which must not repeat its elements or drops.
TEST_F(QuestModel, AQuestShowsWhatItsWavesCanHold) {
    UseTables({MakeTable<QuestWaveListDB>(
                   "QuestWaveList",
                   {{.m_ID = 1, .m_QuestEnemyIDs = {1, 1, -1}, .m_QuestRandomIDs = {7}, .m_DropIDs = {9, 1, 9}}}),
               MakeTable<QuestWaveRandomListDB>(
                   "QuestWaveRandomList", {{.m_ID = 7, .m_Num = 2, .m_QuestEnemyIDs = {2, 404, 3}, .m_DropIDs = {2}}}),
               MakeTable<QuestEnemyListDB>("QuestEnemyList", {{.m_ID = 1, .m_Element = eElementType::Water},
                                                              {.m_ID = 2, .m_Element = eElementType::Sun},
                                                              {.m_ID = 3, .m_Element = eElementType::Moon}}),
               MakeTable<QuestWaveDropsDB>("QuestWaveDrops", {{.m_DropID = 1, .m_DropItemID = 10},
                                                              {.m_DropID = 1, .m_DropItemID = 20},
                                                              {.m_DropID = 2, .m_DropItemID = 20},
                                                              {.m_DropID = 9, .m_DropItemID = 90}})});
    Fetch(R"({"quests": [{"quest": {"id": 2, "waveId1": 1, "isHideElement": 1, "questNpcs": []}},
        {"quest": {"id": 1, "waveId1": 1, "waveId2": 1, "waveId3": -1, "questNpcs": [
            {"id": 5, "characterId": 10100, "characterSkillLevel": 4}, {"id": 5, "characterId": 10200}]}}]})");
    // Enemy 1 gives water. The random row's count of 2 limits it to enemies 2 and 404: the first
    // gives sun, the second has no row and is passed over, and moon is never reached.
    EXPECT_EQ(quests.GetEnemyTypes(1), (QuestManager::ElementFlags{false, true, false, false, false, true}));
    // The random row stands in the first slot and replaces drop 9 there with its own drop 2,
    // giving item 20. The second slot adds 10 and not 20 again; the third has no enemy, so its
    // drop 9 does not count.
    EXPECT_EQ(quests.GetDropItemIDs(1), (std::vector{20, 10}));
    // Two supports share ID 5 and the first one is kept, as its skill level of 4 shows.
    EXPECT_EQ(quests.GetNpcSupportData(1, 5)->ClassSkillLvs(), (std::vector{4, 4}));
    // The same wave as quest 1, but this quest hides its elements, so no flags are returned at
    // all.
    EXPECT_FALSE(quests.GetEnemyTypes(2));
    EXPECT_FALSE(quests.GetNpcSupportDatas(2));
}

TEST_F(QuestModel, ReadMarksAndPointStandingsFollowTheirAnswers) {
    server.Answer("player/quest/read");
    server.Answer("player/point_event/get", R"({"playerTotalPoint": 30, "expiredAt": "2024-04-11"})");
    server.Answer("player/point_event/receive_total_reward", R"({"receivedTotalRewards": [{"contentId": 1}, {}]})");
    // A standing that was never fetched counts as expired, which makes callers fetch it.
    EXPECT_TRUE(quests.IsExpiredPointEventData(8));
    quests.Request_Read({5, 5, 5}, {50, 49}, Counted());
    quests.Request_PointEventGet(8, Counted());
    quests.Request_PointEventReward(8, Counted());
    RunFrames(12);

    EXPECT_EQ(calls, 3);
    EXPECT_EQ(quests.GetReadGroupIDs(), (std::vector{50, 49}));
    EXPECT_FALSE(quests.IsExpiredPointEventData(8));
    EXPECT_EQ(quests.GetPointEventData(8)->m_PlayerTotalPoint, 30);
    // The empty second entry is counted as a present too.
    EXPECT_EQ(player.NoticePresentCount(), 2);
}

// Order and save go together: a refused order leaves no save, as the check at the top of the
// second round shows, and an accepted one leaves a save that names the quest.
TEST_F(QuestModel, AnOrderLeavesASaveThatTheReturnToTheTitleForgets) {
    FetchStory({{11, 0}});
    global.SetQuestUserSupportData(MakeRef<UserSupportData>());
    server.RefuseOnce(ORDER, static_cast<WWWTypes::ResultCode>(451));
    server.Answer(ORDER, R"({"orderReceiveId": 77, "dropItem": [{"Items": [null, {"Datas": [{"ID": 3}]}]}],
                             "occurEnemy": {"m_Waves": [{}, {"m_Enemies": [null, {"point": 5}]}]}})");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(quests.IsExistSaveResponse());
        quests.Request_QuestLogAdd(true, 11, 4, 9, -1, 5, 10, Recorded());
        WaitForAnswer();
    }
    EXPECT_EQ(orderResults, (std::vector{eReturnLogAdd::StaminaIsShort, eReturnLogAdd::Success}));
    // The server is sent the third argument, 4, while the save made here keeps the quest ID 11.
    EXPECT_EQ(server.Last(ORDER)["questId"], 4);
    EXPECT_TRUE(quests.IsExistSaveResponse());
    EXPECT_EQ(BattleUtility::GetQuestIDFromSaveResponse(quests.SaveResponse), 11);
    EXPECT_EQ(BattleUtility::SaveResponseToBSD(quests.SaveResponse)->FrdType, CharacterDefine::eFriendType::NPC);
    // The null entries before the enemy and the item are kept as places, so indexes still match
    // those of the server.
    EXPECT_EQ(quests.WorkEnemies->CalcPoint(1), 5);
    EXPECT_TRUE(quests.WorkScheduleItems->at(0).Items.at(1).IsDrop());

    // The way back to the title drops the save and the selection but leaves the fetched quests.
    APIUtility::ReturnTitle(false);
    EXPECT_FALSE(quests.IsExistSaveResponse());
    EXPECT_TRUE(selection.IsInvalid());
    EXPECT_TRUE(quests.GetQuestData(11));
}

// The first completion is refused and repeated from within the callback, so both answers pass
// through the same function.
TEST_F(QuestModel, AStoryQuestIsClearedByItsCompletionAndLeavesItsNoticeOnce) {
    constexpr const char* COMPLETE = "player/quest_log/complete";
    FetchStory({{11, 0}});
    server.Answer(ORDER, R"({"orderReceiveId": 77})");
    server.RefuseOnce(COMPLETE, WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    server.Answer(COMPLETE, R"({"questNoticeTitle": "T", "questNoticeMessage": "M",
        "rewardFirst": {"weaponId": 1, "weaponAmount": 0, "roomObjectId": 1, "roomObjectAmount": 2}})");
    quests.Request_QuestLogAddAdvOnly(false, 11, -1, Recorded());
    WaitForAnswer();

    calls = 0;
    quests.Request_QuestSuccessAdvOnly(Unowned([&](const auto& request, const auto&, bool& keepsWaiting) {
        // Set on the first call only. By the second, the quest is already marked as cleared: the
        // manager updates its quests before it calls back.
        keepsWaiting = ++calls == 1;
        EXPECT_EQ(quests.IsClearQuest(11), !keepsWaiting);
        if (keepsWaiting) {
            APIUtility::RetryAPI(request);
        }
    }));
    RunFrames(8);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(server.Last(COMPLETE)["orderReceiveId"], 77);
    EXPECT_EQ(quests.WorkRecvID, -1);
    EXPECT_EQ(quests.GetResult()->m_QuestID, 11);
    // The weapon has an amount of 0 and does not count; the two room objects count as one present.
    EXPECT_EQ(player.NoticePresentCount(), 1);
    EXPECT_TRUE(global.IsNextQuestStart());

    EXPECT_TRUE(quests.OpenNoticeMessage(Counted()));
    const CommonMessageWindow::Param notice = AnswerMessage();
    EXPECT_EQ(notice.m_Text, "M");
    EXPECT_TRUE(notice.m_IsServed) << "the server's notice shown as served text";
    // The notice was used up by the first opening. The callback still runs at once, which brings
    // the calls to 4, so a caller can go on either way.
    EXPECT_FALSE(quests.OpenNoticeMessage(Counted()));
    EXPECT_EQ(calls, 4);
}

// The scenes are chained through the global parameters: each entry picks the first step not yet
// done and stores what follows it.
TEST_F(QuestModel, TheWayToAnEventLeadsThroughItsMovieAndItsStoryOnce) {
    UseTables({MakeTable<EventsDB>("Events", {{.m_EventType = 5, .m_MovieName = "mv_op"}}),
               MakeTable<QuestADVTriggerDB>("QuestADVTrigger", {{.m_TriggerID = 5, .m_AdvID = 900}})});
    const auto enter = [&] { return GameStateUtility::SetupQuestTransitFromEventType(selection, 5); };
    EXPECT_EQ(enter(), eSceneID::MoviePlay);
    EXPECT_EQ(global.MoviePlayToNextSceneID(), eSceneID::ADV);
    EXPECT_EQ(global.AdvToNextSceneID(), eSceneID::Quest);

    // Ending the movie records the event type as played. The same type again adds no second entry,
    // and text that is not a number is ignored.
    global.MoviePlayEndCallback()(global.MoviePlayEndCallbackParams());
    GameStateUtility::MoviePlayEndCallback({"5"});
    GameStateUtility::MoviePlayEndCallback({"abc"});
    EXPECT_EQ(LocalSaveData::Inst()->playedEventOpList(), std::vector{5});
    EXPECT_EQ(enter(), eSceneID::ADV);

    // The story's ID was stored by the last entry, so marking it as seen leaves nothing in front
    // of the quest scene.
    player.GetUserAdvData()->AddOccurredAdvID(global.AdvID());
    EXPECT_EQ(enter(), eSceneID::Quest);
}

} // namespace
