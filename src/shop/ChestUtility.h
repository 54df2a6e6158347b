#pragma once

#include "shop/Chest.h"

namespace ChestUtility {

using Prizes = std::optional<std::vector<Chest::ChestContent>>;

/// How many draws the player's items pay for.
int GetDrawableCount(int itemID, int costAmount);
int GetDrawableCount(const Chest::ChestData& chestData, bool isClampSystemLimit = false,
                     bool isClampChestStock = false);
int ClampDrawableCountSystemLimit(int playCount);
int ClampDrawableCountChestStock(int playCount, const Chest::ChestData& chestData);

/// Nothing for a chest that lists no prizes at all.
Prizes GetMainPrizeList(const Ref<Chest::ChestData>& chestData);
void GetPrizeCount(const Prizes& list, int& remainCount, int& maxCount);
bool IsExistMainPrize(const Ref<Chest::ChestData>& chestData);
bool IsRemainMainPrize(const Ref<Chest::ChestData>& chestData);
/// Whether the last draw gave a main prize.
bool IsRareChestResult();

} // namespace ChestUtility
