/*
 * Collects the inputs of a character's stats into a plain record and sets up a calculator from it.
 * Of copies the values out of the user data, so the record doesn't follow later changes there.
 * MakeCalculator then passes them on to a new calculator, which the caller asks for the stats.
 */
#include "character/info/CharaDetailInfo.h"

#include "character/CharacterParamCalculator.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserInventory.h"

CharaDetailInfo CharaDetailInfo::Of(const UserCharacterData& character, int friendship,
                                    const Ref<UserWeaponData>& weapon, const Ref<UserMasterOrbData>& orb,
                                    const Ref<UserAbilityData>& ability) {
    const CharacterParam& param = *character.Param();
    CharaDetailInfo info;
    info.m_CharaID = param.CharaID();
    info.m_Lv = param.Lv();
    info.m_Exp = param.Exp();
    info.m_NamedType = param.NamedType();
    info.m_FriendShip = friendship;
    info.m_RareType = param.RareType();
    info.m_ArousalLv = param.ArousalLv();
    // Without a weapon the fields keep their defaults, ID -1 and level 1, and MakeCalculator
    // passes these on as they are. The orb works the same way.
    if (weapon) {
        info.m_WeaponID = weapon->Param()->WeaponID();
        info.m_WeaponLv = weapon->Param()->Lv();
    }
    if (orb) {
        info.m_OrbID = orb->OrbID();
        info.m_OrbLv = orb->Lv();
    }
    if (ability) {
        info.m_AbilityEquipItemIDs = ability->Param()->EquipItemIDs();
    }
    return info;
}

CharacterParamCalculator CharaDetailInfo::MakeCalculator() const {
    CharacterParamCalculator calculator;
    // Rarity and named type aren't handed to the calculator; CharaDetailStateDetailGroup reads the
    // rarity straight from the record.
    calculator.SetCharaID(m_CharaID)
        .SetCharaLv(m_Lv)
        .SetCharaExp(m_Exp)
        .SetWeaponID(m_WeaponID)
        .SetWeaponLv(m_WeaponLv)
        .SetArousalLv(m_ArousalLv)
        .SetAbilityEquipItemIDs(m_AbilityEquipItemIDs)
        .SetFriendship(m_FriendShip)
        .SetOrbID(m_OrbID)
        .SetOrbLv(m_OrbLv);
    return calculator;
}
