/*
 * Derives a slot's weapon figures from the few values that its subclasses supply. The cost goes by
 * the naked id, so a slot without a weapon adds nothing, while the id and the parameters fall back
 * to the character's default weapon.
 */
#include "party/view/CharacterDataController.h"

#include "battle/tables/SkillExpDB.h"
#include "character/CharacterParamCalculator.h"
#include "data/master/DatabaseManager.h"
#include "growth/EditUtility.h"
#include "weapon/tables/WeaponListDB.h"

int EquipWeaponCharacterDataController::GetWeaponCost() const {
    const int weaponID = GetWeaponIdNaked();
    return weaponID == -1 ? 0
                          : WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(), weaponID).m_Cost;
}

int EquipWeaponCharacterDataController::GetWeaponId() const {
    const int weaponID = GetWeaponIdNaked();
    return weaponID == -1 ? EditUtility::CalcDefaultWeaponIDFromCharaID(GetCharaId()) : weaponID;
}

int64_t EquipWeaponCharacterDataController::GetWeaponSkillNowRemainExp() const {
    return SkillExpDB_Ext::GetNeedRemainExp(DatabaseManager::Current().GetSkillExpDB(), GetWeaponSkillLv(),
                                            GetWeaponSkillMaxLv(), GetWeaponSkillTotalUseNum(),
                                            GetWeaponSkillExpTableID());
}

OutputCharaParam EquipWeaponCharacterDataController::GetWeaponParam() const {
    // Uses GetWeaponId and not the naked id, so the calculation gets a real weapon even for a bare
    // slot.
    return CharacterParamCalculator::CalcOutputWeaponParam(GetWeaponId(), GetWeaponLv());
}
