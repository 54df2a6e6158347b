#pragma once

#include "character/CharacterEnums.h"
#include "town/TownEnums.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class AbilityParam;
class CharacterParam;
class NamedParam;
class TownBuff;
class WeaponParam;
struct QuestEnemyListDB_Param;

/// Fills the records of a character and its gear from the master tables.
namespace CharacterUtility {

/// Leaves the skill lists to the caller. An unknown card gets the first card's values.
void SetupCharacterParam(CharacterParam& dest, int64_t mngID, int charaID, int viewCharaID, int currentLv, int maxLv,
                         int64_t exp, int limitBreak, int arousalLv, int duplicatedCount);
/// Appends the enemy's skills to the record's lists.
void SetupCharacterParamFromQuestEnemyParam(CharacterParam& dest, const QuestEnemyListDB_Param& enemy, int currentLv);

void SetupWeaponParam(WeaponParam& dest, int64_t mngID, int weaponID, int currentLv, int64_t exp, int weaponSkillLv,
                      int64_t weaponSkillExp);
/// The weapon that the card holds when none is equipped.
void SetupDefaultWeaponParam(WeaponParam& dest, int charaID);

/// True when a card with animations of its own holds a general weapon, whose model those animations would not fit.
bool CheckDedicatedAnimCharaAndDefaultWeaponCombi(int charaID, int weaponID);
/// In that case swaps in the card's own model for general weapons; stats and skill stay.
void ChangeWeaponResourceIfDedicaedAnimCharaEquipGeneralWeapon(WeaponParam& dest, int charaID);

void SetupNamedParam(NamedParam& dest, int friendShip, eCharaNamedType namedType);
void SetupNamedParam(NamedParam& dest, int friendShip, int8_t friendShipTableID);
void SetupAbilityParam(AbilityParam& dest, int abilityBoardID, std::vector<int> equipItemIDs);

eTitleType GetTitleType(eCharaNamedType namedType);

/// By eTownObjectBuffType.
using TownBuffAmounts = std::array<float, static_cast<size_t>(eTownObjectBuffType::Num)>;

/// What `value` per cent is worth: stat points for a stat, a fraction for a resistance.
float CalcTownBuff(eTownObjectBuffType type, float value, const CharacterParam& param);
TownBuffAmounts CalcCharaParamApplyTownBuff(const TownBuff& townBuff, const CharacterParam& param);
TownBuffAmounts CalcCharaParamApplyTownBuff(std::span<const float> values, const CharacterParam& param);

} // namespace CharacterUtility
