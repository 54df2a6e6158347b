/*
 * Declares two calls: one fetches the trade recipes and the other carries out a trade by recipe.
 * The trade answer brings back the player, items, weapons and characters together, so the caller
 * can update its copies from one reply.
 */
#pragma once

// The item trade of the shop.

#include "net/endpoints/Endpoint.h"
#include "net/wire/Characters.h"
#include "net/wire/Items.h"
#include "net/wire/Profile.h"
#include "net/wire/Weapons.h"

namespace ItemTradeRequestTypes {

using Getrecipe = NoParameters;

struct Trade {
    RECORD(Trade);
    int recipeId = 0;
    // Sent beside recipeId, so a trade is described by both numbers and the count, not by the
    // recipe alone.
    int indexNo = 0;
    int count = 0;
};

} // namespace ItemTradeRequestTypes

namespace ItemTradeResponseTypes {

struct Getrecipe : CommonResponse {
    RECORD(Getrecipe, CommonResponse);
    WWWTypes::Records<WWWTypes::ItemTradeRecipe> itemTradeRecipes;
};

struct Trade : CommonResponse {
    RECORD(Trade, CommonResponse);
    Ref<WWWTypes::Player> player;
    WWWTypes::Records<WWWTypes::PlayerItemSummary> itemSummary;
    WWWTypes::Records<WWWTypes::PlayerWeapon> managedWeapons;
    WWWTypes::Records<WWWTypes::PlayerCharacter> managedCharacters;
    WWWTypes::Records<WWWTypes::PlayerNamedType> managedNamedTypes;
    // Both counts start at 0, so a real count of 0 looks the same as one that was never filled in.
    int totalTradeCount = 0;
    int monthlyTradeCount = 0;
};

} // namespace ItemTradeResponseTypes

namespace ItemTradeRequest {
inline constexpr GetEndpoint<ItemTradeRequestTypes::Getrecipe> Getrecipe{"player/item/trade/recipe/get_all"};
inline constexpr PostEndpoint<ItemTradeRequestTypes::Trade> Trade{"player/item/trade/trade"};
} // namespace ItemTradeRequest

namespace ItemTradeResponse {
inline constexpr ResponseReader<ItemTradeResponseTypes::Getrecipe> Getrecipe;
inline constexpr ResponseReader<ItemTradeResponseTypes::Trade> Trade;
} // namespace ItemTradeResponse
