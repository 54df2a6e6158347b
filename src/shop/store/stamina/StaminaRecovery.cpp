/*
 * Works out the price and the yield of each way to restore stamina. Nothing is cached: the
 * functions read the master tables and the player's data on each call, so a caller sees new
 * holdings as soon as the player's data is updated. GEMS is no item id, and is dealt with before
 * the item table is consulted.
 */
#include "shop/store/stamina/StaminaRecovery.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "ui/framework/UIUtility.h"

namespace StaminaRecovery {

namespace {

constexpr int FULL = 100;
constexpr int ITEM_USE_NUM = 1;

const ItemListDB_Param& Item(int itemID) {
    return ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), itemID);
}

const UserData& Player() {
    return *UserDataManager::Current().GetUserData();
}

} // namespace

std::vector<int> Choices() {
    std::vector<int> choices;
    for (const ItemListDB_Param& item : DatabaseManager::Current().GetItemListDB().m_Params) {
        if (item.m_Type == eItemType::Stamina) {
            choices.push_back(item.m_ID);
        }
    }
    // Added last because the reversal brings it to the front: items 11, 12, 13 come out as GEMS,
    // 13, 12, 11.
    choices.push_back(GEMS);
    std::ranges::reverse(choices);
    return choices;
}

std::string Name(int itemID) {
    return itemID == GEMS ? DatabaseManager::Current().GetTextCommon(eText_CommonDB::Gem) : Item(itemID).m_Name;
}

int Cost(int itemID) {
    if (itemID != GEMS) {
        return ITEM_USE_NUM;
    }
    return TruncToInt(VelkaDefineDB_Ext::GetValue(DatabaseManager::Current().GetVelkaDefineDB(),
                                                  eVelkaDefineDB::StaminaAdditiveAmount));
}

int64_t Held(int itemID) {
    return itemID == GEMS ? Player().Gem() : UserDataManager::Current().GetItemNum(itemID);
}

int Percentage(int itemID) {
    if (itemID == GEMS) {
        return FULL;
    }
    const std::vector<int>& arguments = Item(itemID).m_TypeArgs;
    // The first type argument is the percentage. An item without arguments gives 0, and so
    // restores nothing.
    return arguments.empty() ? 0 : arguments.front();
}

int64_t Amount(int itemID) {
    // Multiplied before the division, which drops the fraction: 85 * 50 / 100 is 42, while 50 /
    // 100 taken first would be 0.
    return Player().Stamina().GetValueMax() * Percentage(itemID) / FULL;
}

std::string GaugeText(int64_t added) {
    const UserStamina& stamina = Player().Stamina();
    // The sum isn't capped at the maximum: 60 with 80 added, of 80, is shown as 140 of 80.
    return UIUtility::StaminaValueToString(stamina.GetValue() + added, true, true) + "/" +
           UIUtility::StaminaValueToString(stamina.GetValueMax(), false, false);
}

} // namespace StaminaRecovery
