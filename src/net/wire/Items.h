#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

/// How many of one item the player holds.
struct PlayerItemSummary {
    RECORD(PlayerItemSummary);
    int id = 0;
    int amount = 0;
};

/// An entry of the server's catalogue; the game itself reads its master tables instead.
struct Item {
    RECORD(Item);
    int id = 0;
    std::string name;
    int rarity = 0;
    int saleAmount = 0;
    int type = 0;
    int typeArg0 = 0;
    int typeArg1 = 0;
    int typeArg2 = 0;
    int typeArg3 = 0;
};

/// A trade: one of two prices (`src`) for a reward (`dst`) or its alternative (`alt`).
struct ItemTradeRecipe {
    RECORD(ItemTradeRecipe);
    int id = 0;
    int limitedFlag = 0;
    int dstType = 0; ///< An ePresentType.
    int dstId = 0;
    int dstAmount = 0;
    int altType = 0; ///< An ePresentType.
    int altId = 0;
    int altAmount = 0;
    int messageMakeId = 0;
    int srcType1 = 0;
    int srcId1 = 0;
    int srcAmount1 = 0;
    int srcType2 = 0;
    int srcId2 = 0;
    int srcAmount2 = 0;
    std::optional<DateTime> startAt;
    std::optional<DateTime> endAt;
    int limitCount = 0;
    int tradeMax = 0;
    int resetFlag = 0;
    int totalTradeCount = 0;
    int monthlyTradeCount = 0;
    int groupId = 0;
    int eventType = 0;
    int sort = 0;
    int labelId = 0;
};

// The server has these too, though no request or answer of the game carries them.
struct PlayerItem {
    RECORD(PlayerItem);
    int64_t managedItemId = 0;
    int state = 0;
    DateTime usedAt;
    DateTime soldAt;
    int itemId = 0;
};

} // namespace WWWTypes
