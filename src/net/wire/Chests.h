/*
 * Describes prize chests, the prizes in them with their stock, and the prizes a draw yields.
 */
#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

struct ChestPrize {
    RECORD(ChestPrize);
    int rewardType = 0; ///< An ePresentType.
    int rewardId = 0;
    int rewardAmount = 0;
    int resetTarget = 0;
    int currentStock = 0;
    int maxStock = 0;
};

/// A prize chest and how far the player has emptied it.
struct ChestInfo {
    RECORD(ChestInfo);
    int id = 0;
    std::string name;
    std::string bannerName;
    std::string bgName;
    int eventType = 0;
    int tradeGroupId = 0;
    // Two periods are kept, this one and the disp pair below, so being inside one says nothing
    // about the other.
    DateTime startAt;
    DateTime endAt;
    DateTime dispStartAt;
    DateTime dispEndAt;
    int costItemId = 0;
    int costItemAmount = 0;
    int tutorialTipsId = 0;
    int enableReset = 0;
    int currentStock = 0;
    int totalStock = 0;
    int currentStep = 0;
    int maxStep = 0;
    Records<ChestPrize> resetChestPrizes;
};

// The first four members of ChestPrize without the stock counts, so remaining stock cannot be read
// from a result.
struct ChestPrizeResult {
    RECORD(ChestPrizeResult);
    int rewardType = 0;
    int rewardId = 0;
    int rewardAmount = 0;
    int resetTarget = 0;
};

} // namespace WWWTypes
