/*
 * Names the members of each weapon record for its field list, in the order of the header.
 */
#include "net/wire/Weapons.h"

namespace WWWTypes {

FIELDS(PlayerWeapon, managedWeaponId, level, exp, skillLevel, skillExp, weaponId);
FIELDS(Weapon, id, name, classType, cost, expTableId, levelLimit, attack, magic, defense, magicDefence, attackMax,
       magicMax, defenseMax, magicDefenceMax, skillId, skillLevelLimit, saleAmount, bonuses, canSell, evolvedCount,
       passiveSkillId, equipableCharacterId);
// Each item stands directly before its number, from itemId0 to num4.
FIELDS(WeaponRecipe, id, dstWeaponId, amount, itemId0, num0, itemId1, num1, itemId2, num2, itemId3, num3, itemId4,
       num4);

} // namespace WWWTypes
