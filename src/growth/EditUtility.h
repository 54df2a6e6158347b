#pragma once

#include "character/CharacterEnums.h"
#include "growth/EditDefine.h"

class OutputCharaParam;
class SkillLearnData;
class UserBattlePartyData;
class UserCharacterData;
class UserSupportPartyData;
class UserWeaponData;
class WeaponParam;
struct CharacterEvolutionListDB_Param;
struct CharacterListDB_Param;
struct ItemListDB_Param;

/// The rules of growing and equipping characters. The server decides every real step: these predict it for the
/// screens, and change nothing. What the player does not own gives false, -1 or nothing.
namespace EditUtility {

// Levels. Experience and skill uses are totals since level 1.

/// What passes the total of `maxLv` is dropped; `getExp` is the part of `addExp` that is not.
void SimulateCharaLv(int charaID, int maxLv, int64_t currentExp, int64_t addExp, int& afterLv, int64_t& afterExp,
                     int64_t& getExp);
/// The part of `exp` that lies within the level; never negative.
int64_t GetCharaNowExp(int currentLv, int64_t exp);
/// The size of the level's gauge; 0 past the last level.
int64_t GetCharaNextMaxExp(int lv);
/// The card's party cost, less what its arousal level takes off.
int CalcCharaCost(int charaID, int arousalLv);

bool IsFriendShipMax(int charaID, int friendShip);
bool IsFriendShipMax(eCharaNamedType namedType, int friendShip);
bool IsFriendshipMax(int8_t friendShipTableID, int friendShip);
int CalcFriendshipLv(int64_t totalExp, int8_t tableID);
int CalcSkillLvFromTotalUseNum(int maxLv, int64_t totalUseNum, int8_t expTableID);
int64_t GetSkillNowExp(int currentLv, int64_t exp, int8_t tableID);

bool CanUpgrade(int64_t charaMngID);
std::vector<ItemListDB_Param> GetUpgradeItemParams(eElementType elementType);
/// `upgradeAmount` is the gold for each item. The bonus of a matching element is rounded down item by item.
void SimulateUpgradeCost(eElementType bonusElementType, int upgradeAmount, int itemID, int itemNum,
                         int64_t& totalAddExp, int& totalAmount);
void SimulateUpgradeCost(eElementType bonusElementType, int upgradeAmount, const EditDefine::ItemCounts& materialList,
                         int64_t& totalAddExp, int& totalAmount);

// Limit break and arousal.

int CalcTotalLvUpValuByLimitBreak(int charaID);
/// The card's level cap after every limit break.
int CalcMaxLv(int charaID);
int CalcMaxLv(const CharacterListDB_Param& charaListParam);
/// The card's level cap after that many limit breaks, or after all that its recipe has.
int CalcMaxLvFromLimitBreak(int charaID, int limitBreak);
int GetSkillMaxLv(int charaID, int lb);
int GetUniqueSkillMaxLv(int charaID, int lb, eRare rarity, int arousalLevel);
/// These two go by the game's maximum, while CanLimitBreak goes by the card's recipe, which may end sooner.
bool IsMaxLimitBreakLevel(int level);
bool IsMaxLimitBreak(int64_t charaMngID);
/// Any one of the three kinds of item will do: the class's, the work's, or that for all classes.
bool CanLimitBreak(int64_t charaMngID);
bool IsArousalMax(const UserCharacterData& userCharaData);
int GetArousalDuplicatedCountRemainToMax(const UserCharacterData& userCharaData);

// Evolution.

Ref<UserCharacterData> GetHaveChara(int charaID);
/// The card, or a form one step before or after it.
bool IsHaveCharaOrEvolutionChara(int charaID);
bool IsExistEvolution(int64_t charaMngID);
bool IsHaveEvolutionChara(int64_t charaMngID);
/// The recipe of specified materials, or the normal one; null when the card has none of that kind.
const CharacterEvolutionListDB_Param* GetEvolutionRecipe(int charaID, bool isSpecify);
/// Whether the player holds a recipe's items. The lists pair up by index, and an id of -1 is an empty slot.
bool HasMaterials(const std::vector<int>& itemIDs, const std::vector<int>& itemNums);
/// Adds what stands in the way to `outReasons`. Having only the other kind of recipe is not among the reasons.
bool CanEvolution(int64_t charaMngID, bool isSpecify);
bool CanEvolution(int64_t charaMngID, bool isSpecify, std::vector<EditDefine::eEvolutionFailureReason>& outReasons);
/// One line for each reason.
std::string GetEvolutionFailString(const std::vector<EditDefine::eEvolutionFailureReason>& reasons);
/// The card, then its earlier forms, then its later ones, nearest first.
std::vector<int> GetCharaIDListEvolutionBeforeAfterIncluding(int charaID);
bool IsSameCharacterEvolutionBeforeAfterIncluding(int charaA, int charaB);

// Parties. An index without a party counts as an empty party.

int CalcPartyTotalCost(const Ref<UserBattlePartyData>& userBattlePartyData);
Ref<UserBattlePartyData> GetBattlePartyUserBattlePartyData(int partyIndex);
bool IsEmptyBattleParty(int partyIndex);
/// Somebody stands in the first three slots, and the cost is within the player's limit.
bool IsAvailableParty(int partyIndex);
bool CanBeRemoveFromParty(int partyIndex, int memberIndex);
/// Whether a slot other than `memberIndex` holds the same card, or another form of it.
bool IsSameCharaOnChange(int partyIndex, int memberIndex, int64_t changeCharaMngID);
/// The character's slot, or -1.
int CheckPartyChara(int partyIndex, int64_t charaMngID);
int CheckSupportPartyChara(int partyIndex, int64_t charaMngID);
Ref<UserSupportPartyData> GetSupportPartyUserSupportPartyData(int partyIndex);
Ref<UserCharacterData> GetSupportPartyUserCharacterData(int partyIndex, int partySlotIndex);
Ref<UserWeaponData> GetSupportPartyUserWeaponData(int partyIndex, int partySlotIndex);
/// Only the slots that the player may use count.
bool IsEmptySupportParty(int partyIndex);
bool CanBeAssignToSupportParty(int partyIndex, int memberIndex, int64_t assignCharaMngID);

/// The management ids of the person's cards.
std::vector<int64_t> GetHaveCharaList(eCharaNamedType namedType);
/// The person's rarest card; of equals, the lowest id.
int GetHaveNamedToCharaID(eCharaNamedType namedType);
/// Ascending.
std::vector<int> GetHaveNamedToCharaIDList(eCharaNamedType namedType);

// Weapons (weapon/EditUtility_Weapon.cpp).

using Weapons = std::vector<Ref<UserWeaponData>>;
inline constexpr int CLASS_NUM = ToInt(eClassType::Alchemist) + 1;

int CalcWeaponNum(int weaponID);
bool IsHaveWeapon(int weaponID);
bool IsHaveCharacterWeaponAny();
/// By eClassType.
std::array<Weapons, CLASS_NUM> SplitUserWeaponDataForClass(const Weapons& userWeaponData);
/// The weapons of the class, without those that belong to other cards.
Weapons GetUserWeaponDataRefinePersonal(const Weapons& userWeaponDatas, eClassType classType, int characterID);
/// Whatever the party's cost.
bool CanEquipWeapon(int64_t weaponMngID, int64_t charaMngID);
/// The same for records already at hand.
bool CanEquipWeapon(const UserWeaponData& weapon, const UserCharacterData& chara);
/// Whether it is some class's or some character's default weapon, which counts as no weapon.
bool CheckDefaultWeapon(int weaponID);
int CalcDefaultWeaponIDFromCharaID(int charaID);

std::vector<ItemListDB_Param> GetWeaponUpgradeItemParams();
int64_t GetWeaponNowExp(int weaponID, int currentLv, int64_t exp);
void SimulateWeaponLv(int weaponID, int maxLv, int64_t currentExp, int64_t addExp, int& out_afterLv,
                      int64_t& out_afterExp, int64_t& out_getExp);
/// `out_exp` is the experience that the weapon takes and `out_rest_exp` what is wasted. Every item costs the gold of
/// the level before the upgrade. False, with all zeros, when the weapon is not owned.
bool SimulateWeaponUpgrade(int64_t weaponMngID, const EditDefine::ItemCounts& selectItem, int& out_amount,
                           int64_t& out_exp, OutputCharaParam& out_beforeParam, OutputCharaParam& out_afterParam,
                           int64_t& out_rest_exp);
bool IsMaxLevelWeapon(int64_t weaponMngID);
/// Asks the owned weapon of its management id, so a default weapon gives false.
bool IsMaxLevelWeapon(const WeaponParam& weaponParam);
bool IsMaxSkillLevelWeapon(const WeaponParam& weaponParam);
/// A new record. Its level may pass the skill's cap.
Ref<SkillLearnData> SimulateWeaponSkillLv(const SkillLearnData& baseSkillData, int64_t addExp);

bool IsWeaponEvolvable(const WeaponParam& weaponParam);
bool IsWeaponEvolutionEnoughGold(const WeaponParam& weaponParam);
bool IsWeaponEvolutionEnoughMaterial(const WeaponParam& weaponParam);
/// The whole line from its first form, whichever form is asked about; empty for a weapon that is in none.
std::vector<int> GetEvolutionWeaponIDs(int weaponID);
/// The evolutions until the weapon has a passive skill: 0 when it has one, -1 when it never will.
int CalcRestPassiveSkillLearn(int beginWeaponID);

/// The character's own weapon, once its level is reached and while no form of it is owned; else -1.
int GetReceiveCharacterWeaponID(int64_t charaMngID);
/// The three lists pair up by index. False when they are empty.
bool GetCanReceiveCharacterWeapons(std::vector<int64_t>& out_charaMngIDs, std::vector<int>& out_charaIDs,
                                   std::vector<int>& out_weaponIDs);

} // namespace EditUtility
