#pragma once

#include <cstdint>

/// The rules of growing and equipping characters.
namespace EditUtility {

/// The part of `exp` that lies within the level; never negative.
int64_t GetCharaNowExp(int currentLv, int64_t exp);
/// The size of the level's gauge; 0 past the last level.
int64_t GetCharaNextMaxExp(int lv);
/// The card's party cost, less what its arousal level takes off.
int CalcCharaCost(int charaID, int arousalLv);
/// The card's level cap after that many limit breaks, or after all that its recipe has.
int CalcMaxLvFromLimitBreak(int charaID, int limitBreak);

/// Whether it is some class's or some character's default weapon, which counts as no weapon.
bool CheckDefaultWeapon(int weaponID);
int CalcDefaultWeaponIDFromCharaID(int charaID);

} // namespace EditUtility
