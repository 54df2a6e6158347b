/*
 * Lists, for each training record of the header, the members that belong to its field list, in the
 * order of their declaration.
 */
#include "net/wire/Training.h"

namespace WWWTypes {

FIELDS(TrainingRewardInfo, id, itemId, rareDisp);
// A member added to the struct has to be named here as well; this list is kept by hand.
FIELDS(TrainingInfo, trainingId, clear, name, category, openRank, num, limitNum, costType, cost, clearTime, skipGem,
       condCharaLv, condPartyNum, firstGem, rewardCharaExp, rewardFriendship, rewardCurrencyType, rewardCurrencyAmount,
       rewards);
FIELDS(TrainingSlotInfo, slotId, orderId, trainingData, orderAt, openState, needRank, managedCharacterIds);
FIELDS(TrainingOrderParam, slotId, trainingId, managedCharacterIds);
FIELDS(TrainingCompleteParam, orderId, skipGem);
FIELDS(TrainingRewardItem, itemId, itemAmount, rareDisp);
FIELDS(TrainingCompleteReward, slotId, trainingRewardItems, rewardCharaExp, rewardFriendship, rewardGold,
       rewardMRLPoint, firstGem);

} // namespace WWWTypes
