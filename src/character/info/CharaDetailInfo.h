/*
 * Defines the record that carries a character's stat inputs from the user data to the status tab
 * and to the breakdown of the stats by source.
 */
#pragma once

#include "character/CharacterEnums.h"

class CharacterParamCalculator;
class UserAbilityData;
class UserCharacterData;
class UserMasterOrbData;
class UserWeaponData;

/// All that a shown character's stats depend on.
struct CharaDetailInfo {
    /// Weapon, orb and board may be empty.
    static CharaDetailInfo Of(const UserCharacterData& character, int friendship, const Ref<UserWeaponData>& weapon,
                              const Ref<UserMasterOrbData>& orb, const Ref<UserAbilityData>& ability);
    CharacterParamCalculator MakeCalculator() const;

    int m_CharaID = -1;
    int m_Lv = 0;
    int64_t m_Exp = 0;
    eCharaNamedType m_NamedType{};
    int m_FriendShip = 1;
    eRare m_RareType = eRare::Star3;
    int m_ArousalLv = 0;
    // Of sets this and the level only when a weapon is given, so -1 stands for no weapon, as it
    // does for the orb below.
    int m_WeaponID = -1;
    int m_WeaponLv = 1;
    int m_OrbID = -1;
    int m_OrbLv = 1;
    std::vector<int> m_AbilityEquipItemIDs;
};
