/*
 * Computes levels, gauges, party costs, friendship caps and the yield of upgrade items from the
 * master tables. The level functions wrap an experience table in a LevelCurve, which turns a
 * running total into a level or into the part within a level. Nothing is kept between calls: each
 * function reads the current database and hands its result back by value or through its out
 * parameters.
 */
#include "growth/EditUtility.h"

#include "battle/tables/SkillExpDB.h"
#include "character/tables/ArousalLevelsDB.h"
#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "growth/LevelCurve.h"

namespace EditUtility {
namespace {

// The type arguments of an upgrade item.
constexpr int ELEMENT_ARG = 0;
constexpr int EXP_ARG = 1;

LevelCurve CharaCurve() {
    const CharacterExpDB& table = DatabaseManager::Current().CharaExpDB();
    // The lambda refers to the database's own table, not to a local copy, so the curve may be
    // returned but must not outlive that table.
    return LevelCurve([&table](int lv) { return CharacterExpDB_Ext::GetNextExp(table, lv); });
}

LevelCurve SkillCurve(int8_t tableID) {
    const SkillExpDB& table = DatabaseManager::Current().GetSkillExpDB();
    // The table id is captured by value because the parameter is gone once the curve is returned.
    return LevelCurve([&table, tableID](int lv) { return SkillExpDB_Ext::GetNextExp(table, lv, tableID); });
}

bool IsMadeFor(const ItemListDB_Param& item, eElementType element) {
    // An item without an element argument is made for no element, so it gets no bonus and is
    // missing from GetUpgradeItemParams.
    return HasIndex(item.m_TypeArgs, ELEMENT_ARG) && item.m_TypeArgs[ELEMENT_ARG] == ToInt(element);
}

} // namespace

void SimulateCharaLv(int /*charaID*/, int maxLv, int64_t currentExp, int64_t addExp, int& afterLv, int64_t& afterExp,
                     int64_t& getExp) {
    // The character id plays no part, as all cards share one curve. If the total of `maxLv` is
    // 1000, then 900 held plus 300 added ends at 1000, and `getExp` is 100.
    const LevelCurve::Reached reached = CharaCurve().Reach(currentExp + addExp, maxLv);
    afterLv = reached.lv;
    afterExp = reached.exp;
    getExp = reached.exp - currentExp;
}

int64_t GetCharaNowExp(int currentLv, int64_t exp) {
    return CharaCurve().ExpWithin(currentLv, exp);
}

int64_t GetCharaNextMaxExp(int lv) {
    return CharaCurve().NextExp(lv);
}

int CalcCharaCost(int charaID, int arousalLv) {
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterListDB_Param& card = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID);
    const ArousalLevelsDB_Param* arousal =
        ArousalLevelsDB_Ext::GetParam(db.GetArousalLevelsDB(), card.m_Rare, arousalLv);
    // Without a row for this rarity and arousal level, the full cost applies.
    if (!arousal) {
        return card.m_Cost;
    }
    // Subtracts in 64 bits and stops at zero: a cost of 10 less 12 gives 0.
    return static_cast<int>(std::max<int64_t>(int64_t{card.m_Cost} - arousal->m_MinusCost, 0));
}

bool IsFriendShipMax(int charaID, int friendShip) {
    const CharacterListDB_Param& card =
        CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
    return IsFriendShipMax(card.m_NamedType, friendShip);
}

bool IsFriendShipMax(eCharaNamedType namedType, int friendShip) {
    const NamedListDB& persons = DatabaseManager::Current().GetNamedListDB();
    // The limit belongs to the person's friendship table, so all cards of one person share it.
    return IsFriendshipMax(NamedListDB_Ext::GetFriendshipTableID(persons, namedType), friendShip);
}

bool IsFriendshipMax(int8_t friendShipTableID, int friendShip) {
    const NamedFriendshipExpDB& table = DatabaseManager::Current().GetNamedFriendshipExpDB();
    return friendShip >= NamedFriendshipExpDB_Ext::GetFriendShipMax(table, friendShipTableID);
}

int CalcFriendshipLv(int64_t totalExp, int8_t tableID) {
    const NamedFriendshipExpDB& table = DatabaseManager::Current().GetNamedFriendshipExpDB();
    const LevelCurve curve([&](int lv) { return NamedFriendshipExpDB_Ext::GetNextExp(table, lv, tableID); });
    // No level cap is passed here, unlike in SimulateCharaLv, so the table alone sets the limit.
    return curve.Reach(totalExp).lv;
}

int CalcSkillLvFromTotalUseNum(int maxLv, int64_t totalUseNum, int8_t expTableID) {
    // The cap is applied after the curve: uses enough for level 12 under a `maxLv` of 10 give 10.
    return std::min(SkillCurve(expTableID).Reach(totalUseNum).lv, maxLv);
}

int64_t GetSkillNowExp(int currentLv, int64_t exp, int8_t tableID) {
    return SkillCurve(tableID).ExpWithin(currentLv, exp);
}

bool CanUpgrade(int64_t charaMngID) {
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    // Compares with the cap of the owned record: a card at 50 of 50 gives false, as does an id
    // that is not owned.
    return chara && chara->Param()->Lv() < chara->Param()->MaxLv();
}

std::vector<ItemListDB_Param> GetUpgradeItemParams(eElementType elementType) {
    return DatabaseManager::Current().GetItemListDB().Select([&](const ItemListDB_Param& item) {
        return item.m_Type == eItemType::Upgrade && IsMadeFor(item, elementType);
    });
}

void SimulateUpgradeCost(eElementType bonusElementType, int upgradeAmount, int itemID, int itemNum,
                         int64_t& totalAddExp, int& totalAmount) {
    constexpr int PERCENT = 100;
    const DatabaseManager& db = DatabaseManager::Current();
    const ItemListDB_Param& item = ItemListDB_Ext::GetParam(db.GetItemListDB(), itemID);
    const float bonus = VelkaDefineDB_Ext::GetValue(db.GetVelkaDefineDB(), eVelkaDefineDB::UpgradeSameElementBonus);
    // The bonus is a factor, turned into a whole percentage so that the rest is integer
    // arithmetic: 1.5 becomes 150. Other items count at 100.
    const int rate = IsMadeFor(item, bonusElementType) ? RoundToInt(bonus * PERCENT) : PERCENT;
    // The division drops the fraction before the count is multiplied in. At 150 percent, an item
    // worth 25 gives 37, so four give 148 and not 150. A missing experience argument counts as 0.
    const uint32_t expOfOne = static_cast<uint32_t>(ElementOrZero(item.m_TypeArgs, EXP_ARG) * rate) / PERCENT;
    totalAddExp = int64_t{expOfOne} * itemNum;
    totalAmount = upgradeAmount * itemNum;
}

void SimulateUpgradeCost(eElementType bonusElementType, int upgradeAmount, const EditDefine::ItemCounts& materialList,
                         int64_t& totalAddExp, int& totalAmount) {
    // The totals start from zero, so an empty list gives 0 for both and whatever the caller passed
    // in is overwritten.
    totalAddExp = 0;
    totalAmount = 0;
    for (const auto& [itemID, itemNum] : materialList) {
        int64_t exp = 0;
        int amount = 0;
        // The single-item form overwrites its outputs, so it needs locals of its own here; given
        // the totals directly, it would keep just the last material.
        SimulateUpgradeCost(bonusElementType, upgradeAmount, itemID, itemNum, exp, amount);
        totalAddExp += exp;
        totalAmount += amount;
    }
}

} // namespace EditUtility
