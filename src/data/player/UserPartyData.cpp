#include "data/player/UserPartyData.h"

FIELDS(UserPartyData, MngID_, PartyName_, CharaMngIDs_, WeaponMngIDs_);
FIELDS(UserBattlePartyData, OrbID_);
FIELDS(UserSupportPartyData, IsActive_);

int UserPartyData::GetSlotNum() const {
    return Count(CharaMngIDs());
}

int64_t UserPartyData::GetMemberAt(int slotIndex) const {
    return HasIndex(CharaMngIDs(), slotIndex) ? CharaMngIDs()[slotIndex] : -1;
}

int UserPartyData::GetMemberIdx(int64_t charaMngID) const {
    return IndexOf(CharaMngIDs(), charaMngID);
}

void UserPartyData::SetMemberAt(int slotIndex, int64_t charaMngID) {
    if (HasIndex(CharaMngIDs(), slotIndex))
        CharaMngIDs()[slotIndex] = charaMngID;
}

std::vector<int64_t> UserPartyData::GetAvailableMemberMngIDs() const {
    std::vector<int64_t> members = CharaMngIDs();
    std::erase(members, -1);
    return members;
}

int64_t UserPartyData::GetWeaponAt(int slotIndex) const {
    return HasIndex(WeaponMngIDs(), slotIndex) ? WeaponMngIDs()[slotIndex] : -1;
}

void UserPartyData::SetWeaponAt(int slotIndex, int64_t weaponMngID) {
    if (HasIndex(WeaponMngIDs(), slotIndex))
        WeaponMngIDs()[slotIndex] = weaponMngID;
}

void UserPartyData::EmptyWeapon(int64_t weaponMngID) {
    EmptyWeaponAt(IndexOf(WeaponMngIDs(), weaponMngID));
}

void UserBattlePartyData::ClearSlotAll() {
    CharaMngIDs().assign(SLOT_NUM, -1);
    WeaponMngIDs().assign(SLOT_NUM, -1);
}
