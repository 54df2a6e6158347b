/*
 * Registers the enumerators of the weapon enums with reflection, in the header's order.
 */
#include "weapon/WeaponEnums.h"

#include "platform/core/Reflection.h"

ENUM(eWeaponControllType, RightON, RightON_LeftON, RightON_LeftHIDE);
ENUM(eAbilitySlotReleaseType, None, Item);
ENUM(eAbilitySphereType, Hp, Atk, Mgc, Def, MDef, Passive);
