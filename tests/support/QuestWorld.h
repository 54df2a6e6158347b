#pragma once

#include "support/ScriptedServer.h"

// A scripted world of quests, for the quest scene and what follows it. The tests' day is 10 April 2024.
//
// The story's first part has chapters 1 to 3: 1 and 2 are cleared, 3 is reached and not cleared, with a hard and a
// star difficulty. Its second part has chapter 101, cleared, with a trial and a collect quest, and chapter 102 coming
// soon. Its second quest lends two companions, こはる and なぎ. The third chapter ends with a quest that is only a
// story, the tests' letter. Every event type has a period and a group: the day of week (0), the challenge (1), the
// writer's pages (2, one group locked and one out of period) and the forest map (3). The day's quest has a rank out of
// range and a cost limit of -1, as a faulty answer might. Unused ids are -1.

namespace QuestWorld {

inline constexpr const char* QUEST_LIST = "player/quest/get_all";
inline constexpr const char* CHAPTER_LIST = "quest_chapter/get_all";
inline constexpr const char* ORDER = "player/quest_log/order";
inline constexpr const char* COMPLETE = "player/quest_log/complete";
inline constexpr const char* POINTS = "player/point_event/get";
inline constexpr const char* RECEIVE_POINT_REWARDS = "player/point_event/receive_total_reward";

/// The chapters' quests, by id.
inline constexpr int QUEST_1_1 = 1100010;
inline constexpr int QUEST_3_1 = 1100070;
inline constexpr int QUEST_3_2 = 1100080;
inline constexpr int QUEST_3_3 = 1100090;
inline constexpr int QUEST_3_HARD = 1200070;
inline constexpr int QUEST_101_TRIAL = 2100090;
inline constexpr int QUEST_101_COLLECT = 2100091;

inline constexpr const char* QUESTS = R"({
  "serverTime": "2024-04-10T12:00:00",
  "quests": [
    {"quest": {"id": 1100010, "category": 0, "name": "灯のともる宿", "stamina": 5, "typeIconId": -1, "section": -1, "rewardMoney": 300, "advOnly": 0, "advId1": -1, "exId2": -1}, "clearRank": 3},
    {"quest": {"id": 1100020, "category": 0, "name": "はじめての依頼", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 3},
    {"quest": {"id": 1100030, "category": 0, "name": "森のまよいご", "stamina": 6, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 2},
    {"quest": {"id": 1100040, "category": 0, "name": "坂の上の風見", "stamina": 6, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 3},
    {"quest": {"id": 1100050, "category": 0, "name": "消えた郵便", "stamina": 7, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 1},
    {"quest": {"id": 1100060, "category": 0, "name": "夕暮れの約束", "stamina": 7, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 3},
    {"quest": {"id": 1100070, "category": 0, "name": "霧の朝", "stamina": 8, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 3},
    {"quest": {"id": 1100080, "category": 0, "name": "あわいの道", "stamina": 8, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1,
               "questNpcs": [{"id": 7001, "characterId": 10000, "characterLevel": 30, "weaponId": -1},
                             {"id": 7002, "characterId": 10400, "characterLevel": 30, "weaponId": -1}]}, "clearRank": 1},
    {"quest": {"id": 1100090, "category": 0, "name": "灯の行方", "stamina": 9, "typeIconId": -1, "section": -1, "advOnly": 1, "advId1": 9900001, "exId2": -1}, "clearRank": 0},
    {"quest": {"id": 1200070, "category": 0, "name": "霧の朝（難）", "stamina": 12, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 0},
    {"quest": {"id": 1300070, "category": 0, "name": "霧の朝（星）", "stamina": 15, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 0}
  ],
  "questPart2s": [
    {"quest": {"id": 2100010, "category": 4, "name": "ふたたびの灯", "stamina": 10, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 3},
    {"quest": {"id": 2100020, "category": 4, "name": "星の降る丘", "stamina": 10, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 3},
    {"quest": {"id": 2100090, "category": 4, "name": "試しの門", "stamina": 12, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 3},
    {"quest": {"id": 2100091, "category": 4, "name": "集めの庭", "stamina": 12, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "clearRank": 0}
  ],
  "eventQuests": [
    {"eventQuest": {"id": 10, "eventType": 0, "groupId": 100, "groupName": "月曜の依頼", "startAt": "2024-04-01", "endAt": "2024-05-01", "exTitle": -1, "exName": -1, "exRarity": -1, "exCost": -1, "tradeGroupId": -1, "chestId": -1,
                    "quest": {"id": 5000010, "category": 1, "name": "月曜の畑", "stamina": 8, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}}, "clearRank": 7, "isRead": 1},
    {"eventQuest": {"id": 20, "eventType": 1, "groupId": 200, "groupName": "腕だめし　初級", "startAt": "2024-04-01", "endAt": "2024-05-01", "exTitle": -1, "exName": -1, "exRarity": -1, "tradeGroupId": -1, "chestId": -1,
                    "quest": {"id": 5000020, "category": 1, "name": "初級の試練", "stamina": 10, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}}, "isRead": 1},
    {"eventQuest": {"id": 30, "eventType": 2, "groupId": 300, "groupName": "作家の頁　一", "startAt": "2024-04-01", "endAt": "2024-05-01",
                    "exTitle": -1, "exName": -1, "exRarity": -1, "tradeGroupId": -1, "chestId": -1, "exFighter": 1, "exPriest": 1, "exCost": 30,
                    "quest": {"id": 5000030, "category": 1, "name": "書きかけの頁", "stamina": 6, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}}, "isRead": 1},
    {"eventQuest": {"id": 31, "eventType": 2, "groupId": 301, "groupName": "作家の頁　二", "startAt": "2024-03-01", "endAt": "2024-04-01", "exTitle": -1, "exName": -1, "exRarity": -1, "tradeGroupId": -1, "chestId": -1,
                    "quest": {"id": 5000031, "category": 1, "name": "閉じた頁", "stamina": 6, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}}, "isRead": 1},
    {"eventQuest": {"id": 40, "eventType": 3, "groupId": 400, "groupName": "森の入口", "mapFlg": 1, "startAt": "2024-04-01", "endAt": "2024-04-20", "exTitle": -1, "exName": -1, "exRarity": -1, "tradeGroupId": -1, "chestId": -1,
                    "quest": {"id": 5000040, "category": 1, "name": "森の入口", "stamina": 8, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}}, "isRead": 1}
  ],
  "characterQuests": [
    {"quest": {"id": 3000010, "category": 2, "name": "こはるの小さな願い", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "characterId": 10000}
  ],
  "playerOfferQuests": [
    {"quest": {"id": 4000010, "category": 3, "name": "届けもの", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "offerId": 1, "titleType": 0, "category": 0, "isOrder": 1}
  ],
  "readGroups": [{"groupId": 100, "eventType": 0}, {"groupId": 200, "eventType": 1}, {"groupId": 300, "eventType": 2},
                 {"groupId": 400, "eventType": 3}],
  "eventQuestPeriods": [
    {"eventType": 0, "startAt": "2024-04-01", "endAt": "2024-05-01", "eventQuestPeriodGroups": [{"groupId": 100, "startAt": "2024-04-01", "endAt": "2024-05-01", "unlocked": true, "eventQuestPeriodGroupQuests": [
            {"questId": 5000010, "eventQuestId": 10, "startAt": "2024-04-01", "endAt": "2024-05-01", "unlocked": true}]}]},
    {"eventType": 1, "startAt": "2024-04-01", "endAt": "2024-05-01", "eventQuestPeriodGroups": [{"groupId": 200, "startAt": "2024-04-01", "endAt": "2024-05-01", "unlocked": true}]},
    {"eventType": 2, "startAt": "2024-04-01", "endAt": "2024-05-01", "lossTimeEndAt": "2024-05-08", "eventQuestPeriodGroups": [
        {"groupId": 300, "startAt": "2024-04-01", "endAt": "2024-05-01", "unlocked": true, "eventQuestPeriodGroupQuests": [
            {"questId": 5000030, "eventQuestId": 30, "startAt": "2024-04-01", "endAt": "2024-05-01", "unlocked": true},
            {"questId": 5000032, "eventQuestId": 32, "startAt": "2024-04-20", "endAt": "2024-05-01", "condEventQuestIds": [30]}]}, {"groupId": 301, "startAt": "2024-03-01", "endAt": "2024-04-01", "unlocked": true}, {"groupId": 302, "startAt": "2024-04-20", "endAt": "2024-05-01"}]},
    {"eventType": 3, "startAt": "2024-04-01", "endAt": "2024-04-09", "lossTimeEndAt": "2024-04-20", "eventQuestPeriodGroups": [{"groupId": 400, "startAt": "2024-04-01", "endAt": "2024-04-20", "unlocked": true}]}
  ],
  "questStaminaReductions": [
    {"questCategory": 0, "targetId": 3, "difficulty": 0, "startAt": "2024-04-10", "endAt": "2024-04-12"}
  ],
  "lastPlayedChapterQuestIds": [1100080, 2100091],
  "playedOpenChapterIds": [3, 101]
})";

inline constexpr const char* CHAPTERS = R"({"serverTime": "2024-04-10T12:00:00", "chapters": [
  {"id": 1, "name": "灯のともる宿", "questIds": [1100010, 1100020, 1100030], "trialQuestId": -1, "collectQuestId": -1},
  {"id": 2, "name": "坂の町", "questIds": [1100040, 1100050, 1100060], "trialQuestId": -1, "collectQuestId": -1},
  {"id": 3, "name": "あわいの霧", "questIds": [1100070, 1100080, 1100090], "trialQuestId": -1, "collectQuestId": -1},
  {"id": 3, "difficulty": 1, "name": "あわいの霧", "questIds": [1200070], "trialQuestId": -1, "collectQuestId": -1},
  {"id": 3, "difficulty": 2, "name": "あわいの霧", "questIds": [1300070], "trialQuestId": -1, "collectQuestId": -1},
  {"id": 101, "part": 1, "name": "ふたたびの灯", "questIds": [2100010, 2100020], "trialQuestId": 2100090, "collectQuestId": 2100091},
  {"id": 102, "part": 1, "name": "星の降る夜", "questIds": [-1], "trialQuestId": -1, "collectQuestId": -1}
]})";

inline constexpr const char* FRIEND_LIST = "player/friend/get_all";

/// A friend and a guest, each lending one character and each with a leader of her own.
inline constexpr const char* FRIENDS = R"({"friends": [
  {"playerId": 1, "managedFriendId": 10, "state": 2, "name": "<b>あかり</b>", "level": 32, "lastLoginAt": "2024-04-10 09:00",
   "firstFavoriteMember": {"characterId": 10000, "level": 50},
   "supportLimit": 1, "supportCharacters": [{"managedCharacterId": 501, "characterId": 10300, "level": 40, "weaponId": -1}]}],
 "guests": [
  {"playerId": 2, "name": "ぼたん", "level": 12, "lastLoginAt": "2024-04-09 09:00",
   "firstFavoriteMember": {"characterId": 10100, "level": 20},
   "supportLimit": 1, "supportCharacters": [{"managedCharacterId": 502, "characterId": 10500, "level": 20, "weaponId": -1}]}]})";

/// The characters' and offers' quests of a fuller world. The first work's こはる (10000) waits for level 80; the
/// second work's しおん (10310) has cleared hers and なぎ (10410) has not. Offers: the first work's one is cleared,
/// the second work's is repeatable and new, and an offer of the second work is not yet accepted.
inline constexpr const char* PERSONAL_QUESTS = R"("characterQuests": [
    {"quest": {"id": 3000010, "category": 2, "name": "こはるの小さな願い", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "characterId": 10000},
    {"quest": {"id": 3000020, "category": 2, "name": "しおんの星図", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "characterId": 10310, "clearRank": 3, "isRead": 1},
    {"quest": {"id": 3000030, "category": 2, "name": "なぎの忘れもの", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "characterId": 10410}
  ],
  "playerOfferQuests": [
    {"quest": {"id": 4000010, "category": 3, "name": "届けもの", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "offerId": 1, "titleType": 0, "category": 1, "isOrder": 1, "clearRank": 3, "isRead": 1},
    {"quest": {"id": 4000020, "category": 3, "name": "夜のお茶会", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "offerId": 2, "titleType": 1, "category": 2, "isOrder": 1},
    {"quest": {"id": 4000030, "category": 3, "name": "星見の手伝い", "stamina": 5, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}, "offerId": 3, "titleType": 1, "category": 1, "isOrder": 0}
  ],)";

/// The quest list with the fuller characters' and offers' quests in place of the plain ones.
inline std::string QuestsWithPersonalQuests() {
    std::string quests = QUESTS;
    const size_t from = quests.find("\"characterQuests\"");
    const size_t to = quests.find("\"readGroups\"");
    return quests.replace(from, to - from, std::string(PERSONAL_QUESTS) + "\n  ");
}

/// The challenge's points (its point event is 1001): a reward of the total is waiting.
inline constexpr const char* CHALLENGE_POINTS = R"({"totalPoint": 1250, "playerTotalPoint": 320,
  "nextRewardNeedTotalPoint": 2000, "canReceiveTotalReward": true, "expiredAt": "2024-05-01"})";
/// What receiving it gives: 5000 gold.
inline constexpr const char* CHALLENGE_REWARDS = R"({"receivedTotalRewards": [
  {"id": 1, "pointEventId": 1001, "point": 1000, "contentType": 8, "contentId": -1, "contentAmount": 5000}]})";

/// The lists and the challenge's points, for every time they are asked for.
inline void Serve(ScriptedServer& server) {
    server.Answer(QUEST_LIST, QUESTS);
    server.Answer(CHAPTER_LIST, CHAPTERS);
    server.Answer(POINTS, CHALLENGE_POINTS);
    server.Answer(RECEIVE_POINT_REWARDS, CHALLENGE_REWARDS);
}

} // namespace QuestWorld
