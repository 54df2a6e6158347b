/*
 * Plain records carry a training through its course and hold no logic: a slot has its training and
 * its order, an order names a slot, a training and characters, and a completion names the order
 * and has rewards. Every number starts at 0, so one that is not filled in reads as 0.
 */
#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

struct TrainingRewardInfo {
    RECORD(TrainingRewardInfo);
    int id = 0;
    int itemId = 0;
    int rareDisp = 0;
};

struct TrainingInfo {
    RECORD(TrainingInfo);
    int trainingId = 0;
    int clear = 0;
    std::string name;
    int category = 0;
    int openRank = 0;
    int num = 0;
    int limitNum = 0;
    int costType = 0; ///< A TrainingDefine::eCostType.
    int cost = 0;
    int clearTime = 0; ///< In minutes.
    int skipGem = 0;
    int condCharaLv = 0;
    int condPartyNum = 0;
    int firstGem = 0;
    int rewardCharaExp = 0;
    int rewardFriendship = 0;
    int rewardCurrencyType = 0; ///< A TrainingDefine::eRewardCurrencyType.
    int rewardCurrencyAmount = 0;
    Records<TrainingRewardInfo> rewards;
};

struct TrainingSlotInfo {
    RECORD(TrainingSlotInfo);
    int slotId = 0;
    // As wide as in TrainingCompleteParam, which names an order by it; slot and training ids are
    // plain int.
    int64_t orderId = 0;
    Ref<TrainingInfo> trainingData;
    DateTime orderAt;
    int openState = 0;
    int needRank = 0;
    Array<int64_t> managedCharacterIds;
};

struct TrainingOrderParam {
    RECORD(TrainingOrderParam);
    int slotId = 0;
    // Only the number, where TrainingSlotInfo holds the whole training.
    int trainingId = 0;
    Array<int64_t> managedCharacterIds;
};

struct TrainingCompleteParam {
    RECORD(TrainingCompleteParam);
    int64_t orderId = 0;
    int skipGem = 0; ///< 1 to pay gems for finishing early.
};

// Has an amount, which TrainingRewardInfo lacks, and no id of its own.
struct TrainingRewardItem {
    RECORD(TrainingRewardItem);
    int itemId = 0;
    int itemAmount = 0;
    int rareDisp = 0;
};

struct TrainingCompleteReward {
    RECORD(TrainingCompleteReward);
    int slotId = 0;
    Records<TrainingRewardItem> trainingRewardItems;
    int rewardCharaExp = 0;
    int rewardFriendship = 0;
    int rewardGold = 0;
    int rewardMRLPoint = 0;
    int firstGem = 0;
};

} // namespace WWWTypes
