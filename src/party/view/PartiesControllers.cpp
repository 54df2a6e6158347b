/*
 * Fills the lists of party controllers: one for each battle or support party record of the current
 * UserDataManager, or one for each info handed in. Each set-up clears the list first, so it can
 * run again, and returns the controller.
 */
#include "party/view/PartiesControllers.h"

#include "data/player/UserDataManager.h"

Ref<EquipWeaponManagedBattlePartiesController>
EquipWeaponManagedBattlePartiesController::SetupEx(Ref<CharacterDataWrapperBase> supportMember) {
    m_SupportMember = std::move(supportMember);
    parties.clear();
    for (int index = 0; index < Count(UserDataManager::Current().UserBattlePartyDatas()); ++index) {
        // The stored m_SupportMember is passed on, since supportMember has been moved from.
        parties.push_back(MakeRef<EquipWeaponManagedBattlePartyController>()->SetupEx(index, m_SupportMember));
    }
    return RefTo(this);
}

int EquipWeaponManagedBattlePartiesController::HowManyPartyMemberAll() const {
    // A party uses the same test to decide on its sixth slot, so this count matches the members
    // made; null gives 5.
    return EquipWeaponManagedBattlePartyController::SupportMemberToPartyMemberAllsNum(m_SupportMember);
}

Ref<EquipWeaponManagedSupportPartiesController> EquipWeaponManagedSupportPartiesController::SetupEx() {
    parties.clear();
    for (int index = 0; index < Count(UserDataManager::Current().UserSupportPartyDatas()); ++index) {
        parties.push_back(MakeRef<EquipWeaponManagedSupportPartyController>()->SetupEx(index));
    }
    return RefTo(this);
}

Ref<EquipWeaponUnmanagedSupportPartiesController>
EquipWeaponUnmanagedSupportPartiesController::SetupEx(const std::vector<UnmanagedSupportPartyInformation>& partyInfos,
                                                      int supportLimit) {
    parties.clear();
    for (const auto& [supportDatas, partyName] : partyInfos) {
        // Count(parties) is read before the push, so the first party gets index 0.
        parties.push_back(MakeRef<EquipWeaponUnmanagedSupportPartyController>()->Setup(Count(parties), supportDatas,
                                                                                       partyName, supportLimit));
    }
    return RefTo(this);
}
