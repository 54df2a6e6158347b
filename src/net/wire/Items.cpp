/*
 * Gives the member lists of the item and trade records in the order in which the header declares
 * them; a change to a struct has to be repeated in its list.
 */
#include "net/wire/Items.h"

namespace WWWTypes {

FIELDS(PlayerItemSummary, id, amount);
FIELDS(Item, id, name, rarity, saleAmount, type, typeArg0, typeArg1, typeArg2, typeArg3);
FIELDS(ItemTradeRecipe, id, limitedFlag, dstType, dstId, dstAmount, altType, altId, altAmount, messageMakeId, srcType1,
       srcId1, srcAmount1, srcType2, srcId2, srcAmount2, startAt, endAt, limitCount, tradeMax, resetFlag,
       totalTradeCount, monthlyTradeCount, groupId, eventType, sort, labelId);
FIELDS(PlayerItem, managedItemId, state, usedAt, soldAt, itemId);

} // namespace WWWTypes
