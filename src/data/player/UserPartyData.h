#pragma once

#include "platform/core/Property.h"
#include "platform/core/Reflection.h"

/// What both kinds of party have: a row of members, each with a weapon in the same slot.
/// -1 is an empty slot. A slot outside the row reads as empty and ignores changes; emptying one moves no other.
class UserPartyData {
    RECORD(UserPartyData);

    PROPERTY(int64_t, MngID, -1);
    PROPERTY(std::string, PartyName);
    PROPERTY(std::vector<int64_t>, CharaMngIDs);
    PROPERTY(std::vector<int64_t>, WeaponMngIDs);

    int GetSlotNum() const;

    int64_t GetMemberAt(int slotIndex) const;
    /// The first slot that holds the member, or -1.
    int GetMemberIdx(int64_t charaMngID) const;
    void SetMemberAt(int slotIndex, int64_t charaMngID);
    void EmptyMemberAt(int slotIndex) { SetMemberAt(slotIndex, -1); }
    void EmptyMember(int64_t charaMngID) { EmptyMemberAt(GetMemberIdx(charaMngID)); }
    /// Without the empty slots.
    std::vector<int64_t> GetAvailableMemberMngIDs() const;

    int64_t GetWeaponAt(int slotIndex) const;
    void SetWeaponAt(int slotIndex, int64_t weaponMngID);
    void EmptyWeaponAt(int slotIndex) { SetWeaponAt(slotIndex, -1); }
    void EmptyWeapon(int64_t weaponMngID);
};

class UserBattlePartyData : public UserPartyData {
    RECORD(UserBattlePartyData, UserPartyData);

    static constexpr int SLOT_NUM = 5;

    UserBattlePartyData() { ClearSlotAll(); }

    /// The master orb's id, or -1.
    PROPERTY(int, OrbID, -1);

    void ClearSlotAll();
};

/// A party that other players may borrow from. It has no slots until it is given members.
class UserSupportPartyData : public UserPartyData {
    RECORD(UserSupportPartyData, UserPartyData);

    /// The one that is on offer.
    PROPERTY(bool, IsActive);

    void SetMembers(std::vector<int64_t> charaMngIDs) { SetCharaMngIDs(std::move(charaMngIDs)); }
    void SetWeapons(std::vector<int64_t> weaponMngIDs) { SetWeaponMngIDs(std::move(weaponMngIDs)); }
};
