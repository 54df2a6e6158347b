/*
 * Works out how many draws a player can make on a chest and what is left of its main prizes. The
 * draw count starts from the items held and is then cut, if asked, to the system limit and to the
 * chest's stock. The main prize checks work on a filtered copy, so the chest itself stays
 * unchanged.
 */
#include "shop/ChestUtility.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "system/GameSystem.h"

namespace ChestUtility {

int GetDrawableCount(int itemID, int costAmount) {
    // A cost below 1 is caught before the division and gives 0. With 25 items at 10 a draw, the
    // whole division gives 2.
    return itemID == -1 || costAmount < 1 ? 0 : UserDataManager::Current().GetItemNum(itemID) / costAmount;
}

int GetDrawableCount(const Chest::ChestData& chestData, bool isClampSystemLimit, bool isClampChestStock) {
    int count = GetDrawableCount(chestData.m_CostItemId, chestData.m_CostItemAmount);
    if (isClampSystemLimit) {
        count = ClampDrawableCountSystemLimit(count);
    }
    return isClampChestStock ? ClampDrawableCountChestStock(count, chestData) : count;
}

int ClampDrawableCountSystemLimit(int playCount) {
    const float limit =
        VelkaDefineDB_Ext::GetValue(DatabaseManager::Current().GetVelkaDefineDB(), eVelkaDefineDB::ChestDrawCountMax);
    // A negative count or limit ends as 0.
    return std::max(0, std::min(playCount, TruncToInt(limit)));
}

int ClampDrawableCountChestStock(int playCount, const Chest::ChestData& chestData) {
    return std::max(0, std::min(playCount, chestData.m_CurrentStock));
}

Prizes GetMainPrizeList(const Ref<Chest::ChestData>& chestData) {
    if (!chestData || chestData->m_ChestContents.empty()) {
        return std::nullopt;
    }
    std::vector<Chest::ChestContent> prizes = chestData->m_ChestContents;
    // If no prize is a main one, the result is an empty list, which is not the same as nullopt.
    std::erase_if(prizes, [](const Chest::ChestContent& prize) { return !prize.m_Flg; });
    return prizes;
}

void GetPrizeCount(const Prizes& list, int& remainCount, int& maxCount) {
    // Set first, so that an absent list reads as 0 of 0.
    remainCount = maxCount = 0;
    if (!list) {
        return;
    }
    for (const Chest::ChestContent& prize : *list) {
        remainCount += prize.m_Remain;
        maxCount += prize.m_Max;
    }
}

bool IsExistMainPrize(const Ref<Chest::ChestData>& chestData) {
    const Prizes prizes = GetMainPrizeList(chestData);
    return prizes && !prizes->empty();
}

bool IsRemainMainPrize(const Ref<Chest::ChestData>& chestData) {
    int remainCount = 0;
    int maxCount = 0;
    GetPrizeCount(GetMainPrizeList(chestData), remainCount, maxCount);
    return remainCount != 0;
}

bool IsRareChestResult() {
    return std::ranges::any_of(GameSystem::Inst()->GetChest()->GetResults(), &Chest::Result::m_IsResetTarget);
}

} // namespace ChestUtility
