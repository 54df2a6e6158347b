#include "data/player/UserInventory.h"

FIELDS(UserWeaponData, MngID_, Param_);
FIELDS(UserItemData, ItemID_, ItemNum_);
FIELDS(UserMasterOrbData, MngID_, OrbID_, Lv_, Exp_);
FIELDS(UserAbilityData, MngID_, CharaMngID_, Param_);
