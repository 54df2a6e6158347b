/*
 * Names the members of the chest records in declaration order. A prize result repeats ChestPrize's
 * list without its two stock counts.
 */
#include "net/wire/Chests.h"

namespace WWWTypes {

FIELDS(ChestPrize, rewardType, rewardId, rewardAmount, resetTarget, currentStock, maxStock);
FIELDS(ChestInfo, id, name, bannerName, bgName, eventType, tradeGroupId, startAt, endAt, dispStartAt, dispEndAt,
       costItemId, costItemAmount, tutorialTipsId, enableReset, currentStock, totalStock, currentStep, maxStep,
       resetChestPrizes);
FIELDS(ChestPrizeResult, rewardType, rewardId, rewardAmount, resetTarget);

} // namespace WWWTypes
