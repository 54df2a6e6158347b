/*
 * Supplies the field lists for the trade request and both answers; Getrecipe has no parameters to
 * list.
 */
#include "net/endpoints/ItemTradeEndpoints.h"

namespace ItemTradeRequestTypes {
FIELDS(Trade, recipeId, indexNo, count);
} // namespace ItemTradeRequestTypes

namespace ItemTradeResponseTypes {
FIELDS(Getrecipe, itemTradeRecipes);
FIELDS(Trade, player, itemSummary, managedWeapons, managedCharacters, managedNamedTypes, totalTradeCount,
       monthlyTradeCount);
} // namespace ItemTradeResponseTypes
