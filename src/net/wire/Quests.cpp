/*
 * Names the members of the quest, chapter and event records, one FIELDS list for each struct of
 * the header and in the same order. Where a record holds another one, its list names just the
 * holding member, and the inner record has a list of its own. A changed struct therefore needs an
 * edit in its own list alone.
 */
#include "net/wire/Quests.h"

namespace WWWTypes {

FIELDS(QuestNpc, id, characterId, characterLevel, characterLimitBreak, characterSkillLevel, weaponId, weaponLevel,
       weaponSkillLevel);
// The last two names place their 2 differently, exId2 but ex2Amount; both are spelled as in the
// header.
FIELDS(Quest, id, category, name, bgId, warn, bgmCue, lastBgmCue, mainFlg, isHideElement, stamina, section, typeIconId,
       rewardMoney, rewardUserExp, rewardCharacterExp, rewardFriendshipExp, retryLimit, loserBattle, gold1, gem1,
       itemId1, amount1, itemId2, amount2, itemId3, amount3, waveId1, waveId2, waveId3, waveId4, waveId5, advOnly,
       advId1, advId2, advId3, isNpcOnly, questNpcs, storeReview, exId2, ex2Amount);
FIELDS(QuestReward, gold, gem, itemId1, amount1, itemId2, amount2, itemId3, amount3, roomObjectId, roomObjectAmount,
       weaponId, weaponAmount);
// The 41 ids are separate members and have to be named one by one, from questId0 to questId40;
// QuestChapterArray gets by with the single questIds.
FIELDS(QuestChapter, id, difficulty, name, questId0, questId1, questId2, questId3, questId4, questId5, questId6,
       questId7, questId8, questId9, questId10, questId11, questId12, questId13, questId14, questId15, questId16,
       questId17, questId18, questId19, questId20, questId21, questId22, questId23, questId24, questId25, questId26,
       questId27, questId28, questId29, questId30, questId31, questId32, questId33, questId34, questId35, questId36,
       questId37, questId38, questId39, questId40);
FIELDS(QuestChapterArray, id, difficulty, part, name, questIds, trialQuestId, collectQuestId, newDispEndAt);
FIELDS(QuestStaminaReduction, questCategory, targetId, difficulty, startAt, endAt);
FIELDS(PlayerQuest, quest, clearRank);
FIELDS(PlayerCharacterQuest, quest, characterId, isRead, clearRank);
FIELDS(PlayerOfferQuest, quest, offerId, titleType, category, isRead, isOrder, clearRank);
// Two names are easily confused: sun stands among the weekdays, exSun among the entry conditions.
FIELDS(EventQuest, id, eventType, groupId, groupName, groupSkip, mapFlg, tradeGroupId, chestId, quest, startAt, endAt,
       lossTimeEndAt, orderLimit, freq, interval, month, day, sun, mon, tue, wed, thu, fri, sat, condEventQuestIds,
       exTitle, exName, exRarity, exCost, exFire, exWater, exEarth, exWind, exMoon, exSun, exFighter, exMagician,
       exPriest, exKnight, exAlchemist);
FIELDS(PlayerEventQuest, eventQuest, clearRank, orderTotal, orderDaily, chestCostItemId, chestCostItemAmount,
       pointEventId, isRead);
// The three period records run from the inside out: a quest, the group that lists it, and the
// period that lists the group.
FIELDS(EventQuestPeriodGroupQuest, questId, eventQuestId, condEventQuestIds, startAt, endAt, unlocked);
FIELDS(EventQuestPeriodGroup, groupId, startAt, endAt, unlocked, eventQuestPeriodGroupQuests);
FIELDS(EventQuestPeriod, eventType, startAt, endAt, lossTimeEndAt, eventQuestPeriodGroups);
FIELDS(PlayerReadGroup, groupId, eventType);
FIELDS(PointEventResult, playerGainedPoint, playerTotalPoint);
FIELDS(PointEventTotalReward, id, pointEventId, point, contentType, contentId, contentAmount);

} // namespace WWWTypes
