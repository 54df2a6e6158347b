#pragma once

#include "party/view/CharacterDataController.h"

class UserSupportData;

/// One party as a screen shows it. Make it with MakeRef; every set-up returns the controller.
class EquipWeaponPartyController : public Shareable {
public:
    virtual ~EquipWeaponPartyController() = default;

    virtual Ref<EquipWeaponPartyController> SetupBase(int partyIndex);
    /// The leading slots that the player may edit.
    virtual int HowManyPartyMemberEnable() const = 0;
    virtual int GetPartyCost() const;

    int HowManyMembers() const { return Count(partyMembers); }
    int64_t GetMngId() const { return m_MngID; }
    int GetPartyIndex() const { return m_PartyIndex; }
    const std::string& GetPartyName() const { return m_Name; }
    /// Only the name on show.
    void SetPartyName(std::string name) { m_Name = std::move(name); }
    /// Empty outside the party.
    Ref<EquipWeaponPartyMemberController> GetMember(int index) const;
    /// The sum over its members; empty unless an event quest is selected.
    DropExtTable GetPartyEventQuestDropExtTable() const;

protected:
    std::vector<Ref<EquipWeaponPartyMemberController>> partyMembers;
    int m_PartyIndex = 0;
    int64_t m_MngID = -1;
    std::string m_Name;
};

/// One of the player's own parties.
template <class ThisType, class MemberType>
class EquipWeaponManagedPartyControllerExGen : public EquipWeaponPartyController {
public:
    virtual Ref<ThisType> SetupEx(int partyIndex) = 0;

    int HowManyPartyMemberEnable() const override { return Count(enablePartyMembers); }

protected:
    /// Reads the first `shownNum` slots of the party.
    void SetupMembers(int shownNum, int enableNum) {
        partyMembers.clear();
        enablePartyMembers.clear();
        for (int slot = 0; slot < shownNum; ++slot) {
            const Ref<MemberType> member = MakeRef<MemberType>()->SetupEx(m_PartyIndex, slot);
            partyMembers.push_back(member);
            if (slot < enableNum) {
                enablePartyMembers.push_back(member);
            }
        }
    }

private:
    std::vector<Ref<MemberType>> enablePartyMembers;
};

class EquipWeaponManagedBattlePartyMemberController;
class EquipWeaponManagedSupportPartyMemberController;

class EquipWeaponManagedBattlePartyController
    : public EquipWeaponManagedPartyControllerExGen<EquipWeaponManagedBattlePartyController,
                                                    EquipWeaponManagedBattlePartyMemberController> {
public:
    static constexpr int PARTYPANEL_CHARA_ALL = 6;
    static constexpr int PARTYPANEL_CHARA_ENABLES = 5;

    /// 6 for a source that belongs in the supporter's slot (lent, empty or locked); otherwise 5.
    static int SupportMemberToPartyMemberAllsNum(const Ref<CharacterDataWrapperBase>& supportData);

    Ref<EquipWeaponManagedBattlePartyController> SetupEx(int partyIndex) override;
    Ref<EquipWeaponManagedBattlePartyController> SetupEx(int partyIndex,
                                                         const Ref<CharacterDataWrapperBase>& supportData);
    /// Without the supporter.
    int GetPartyCost() const override;
};

class EquipWeaponManagedSupportPartyController
    : public EquipWeaponManagedPartyControllerExGen<EquipWeaponManagedSupportPartyController,
                                                    EquipWeaponManagedSupportPartyMemberController> {
public:
    static constexpr int PARTYPANEL_CHARA_ALL = 8;

    Ref<EquipWeaponManagedSupportPartyController> SetupEx(int partyIndex) override;
};

/// Another player's support party.
class EquipWeaponUnmanagedSupportPartyController : public EquipWeaponPartyController {
public:
    static constexpr int PARTYPANEL_CHARA_ALL = 8;

    /// Slots from `supportLimit` on are locked.
    Ref<EquipWeaponUnmanagedSupportPartyController> Setup(int partyIndex,
                                                          const std::vector<Ref<UserSupportData>>& supportDatas,
                                                          std::string partyName, int supportLimit);
    int HowManyPartyMemberEnable() const override { return m_EnableNum; }

private:
    int m_EnableNum = 0;
};
