/*
 * Names the members of the weapon, item and stamina messages in declaration order, without those
 * inherited from CommonResponse. Weapongetall and Itemgetsummary have no request list, as they
 * take NoParameters.
 */
#include "net/endpoints/WeaponEndpoints.h"

namespace PlayerRequestTypes {
FIELDS(Weaponmake, recipeId);
FIELDS(Weaponupgrade, managedWeaponId, itemId, amount);
FIELDS(Weaponsale, managedWeaponId);
FIELDS(Weaponreceive, managedCharacterIds);
FIELDS(Weaponevolution, managedWeaponId, weaponEvolutionId);
FIELDS(Weaponlimitadd, num);
FIELDS(Weaponskillup, managedWeaponId, itemIds, amounts);
FIELDS(Itemsale, itemId, amount);
FIELDS(Staminaadd, type, num, itemId);
} // namespace PlayerRequestTypes

namespace PlayerResponseTypes {
FIELDS(Weapongetall, managedWeapons);
FIELDS(Weaponmake, player, itemSummary, managedWeapons);
// Here and in Weaponevolution gold is a member of the answer itself, as neither returns a player.
FIELDS(Weaponupgrade, itemSummary, managedWeapon, gold, successType);
FIELDS(Weaponsale, player, managedWeapons);
FIELDS(Weaponreceive, managedWeapons, weaponLimit);
FIELDS(Weaponevolution, itemSummary, managedWeapon, gold);
FIELDS(Weaponlimitadd, player);
FIELDS(Weaponskillup, itemSummary, managedWeapon);
FIELDS(Itemgetsummary, itemSummary);
FIELDS(Itemsale, player, itemSummary);
FIELDS(Staminaadd, player, itemSummary);
} // namespace PlayerResponseTypes
