#pragma once

#include "weapon/AbilityParam.h"
#include "weapon/WeaponParam.h"

class UserWeaponData {
    RECORD(UserWeaponData);

    PROPERTY(int64_t, MngID, -1);
    PROPERTY(Ref<WeaponParam>, Param, MakeRef<WeaponParam>());
};

/// How many of one item the player holds.
class UserItemData {
    RECORD(UserItemData);

    PROPERTY(int, ItemID, -1);
    PROPERTY(int, ItemNum);
};

class UserMasterOrbData {
    RECORD(UserMasterOrbData);

    PROPERTY(int64_t, MngID, -1);
    PROPERTY(int, OrbID, -1);
    PROPERTY(int, Lv);
    PROPERTY(int64_t, Exp);
};

/// The ability board of one owned character.
class UserAbilityData {
    RECORD(UserAbilityData);

    PROPERTY(int64_t, MngID, -1);
    PROPERTY(int64_t, CharaMngID, -1);
    PROPERTY(Ref<AbilityParam>, Param, MakeRef<AbilityParam>());
};
