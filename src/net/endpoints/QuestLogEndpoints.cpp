/*
 * Supplies the field lists for the calls around playing a quest and for point events. The answer
 * to Questlogorder brings an orderReceiveId, which Questlogsave, Questlogretry and
 * Questlogcomplete then send as a parameter, so an order has to come before them. The records
 * share the PlayerRequestTypes and PlayerResponseTypes namespaces with the present box, so their
 * names must not clash.
 */
#include "net/endpoints/QuestLogEndpoints.h"

namespace PlayerRequestTypes {
FIELDS(Questread, readGroups);
FIELDS(Questlogorder, questId, managedBattlePartyId, supportCharacterId, questNpcId, questData, questStamina);
FIELDS(Questlogsave, orderReceiveId, questData);
FIELDS(Questlogretry, orderReceiveId, questData);
FIELDS(Questlogcomplete, orderReceiveId, state, clearRank, skillExps, weaponSkillExps, friendUseNum, masterSkillUseNum,
       uniqueSkillUseNum, stepCode);
FIELDS(Pointeventget, pointEventId);
FIELDS(Pointeventreceivetotalreward, pointEventId);
} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {
FIELDS(Questgetall, quests, questPart2s, eventQuests, characterQuests, playerOfferQuests, readGroups, eventQuestPeriods,
       questStaminaReductions, lastPlayedChapterQuestIds, playedOpenChapterIds);
FIELDS(Questlogorder, orderReceiveId, player, itemSummary, dropItem, occurEnemy);
// Returns questData together with the orderReceiveId, the same two names that Questlogsave sends.
FIELDS(Questlogload, orderReceiveId, questData);
// An orderReceiveId comes back here too, besides the one sent in the request.
FIELDS(Questlogretry, orderReceiveId, player);
FIELDS(Questlogcomplete, player, itemSummary, managedCharacters, managedNamedTypes, managedWeapons, managedMasterOrb,
       rewardFirst, isFirstComplete, questNoticeTitle, questNoticeMessage, pointEventResult, rewardGroup, rewardComp,
       offerTitleTypes, isContinuous, offers);
FIELDS(Pointeventget, totalPoint, playerTotalPoint, nextRewardNeedTotalPoint, canReceiveTotalReward, expiredAt);
FIELDS(Pointeventreceivetotalreward, receivedTotalRewards);
} // namespace PlayerResponseTypes
