#pragma once

#include "ui/widgets/party/CharaSlotInfo.h"

enum class eCharacterDataType;
class EnumerationCharaPanelAdapterBase;
class EnumerationCharaPanelScrollItemIconAdapterBase;

/// The core of a character slot: it decides which parts show for a character, a free place and a locked one. Each layer
/// below is generic over its partners, so that a screen derives one class of its own where it needs one.
class EnumerationCharaPanelBase {
public:
    enum class eMode { Edit, Quest, QuestStart, View, PartyDetail };

    /// The slot's parts, from its adapter's template.
    struct SharedInstance {
        RECORD(SharedInstance);

        /// Shown while there is a character; and while there is none.
        Handle<Node> m_DataContent;
        Handle<CharaSlotInfo> m_CharaInfo;
        Handle<Node> m_Blank;
        /// For a free place, a locked one, and a locked one of a quest that allows only guests.
        Handle<Node> m_EmptyObj;
        Handle<Node> m_FriendObj;
        Handle<Node> m_NpcOnlyObj;
    };

    /// With the adapter that holds the slot.
    template <class ParentType>
    struct SharedInstanceExGen : SharedInstance {
        Handle<ParentType> parent;
    };

    virtual ~EnumerationCharaPanelBase() = default;

    static WeaponIconWithFrame::eMode ConvertEnumerationCharaPanelBaseeModeToWeaponIconWithFrameeMode(eMode mode);

    virtual void Setup() {}
    virtual void Destroy() = 0;
    eMode GetMode() const { return m_Mode; }
    void SetMode(eMode mode) { m_Mode = mode; }

protected:
    eMode m_Mode = eMode::Edit;
};

/// A slot core that knows its adapter's type and its parts' record.
template <class ParentType, class SetupArgumentType>
class EnumerationCharaPanelBaseExGen : public EnumerationCharaPanelBase {
public:
    using EnumerationCharaPanelBase::Setup;
    /// Keeps the parts and sets up the character's panel.
    virtual void Setup(const Ref<SetupArgumentType>& sharedInstance);
    void Destroy() override;
    /// No member is a locked place.
    virtual void ApplyProcess(const Ref<EquipWeaponPartyMemberController>& member);

    void ApplyPanelState(eCharacterDataType type);
    void SetActive(bool exists);
    /// A locked place shows its lock and ignores touches; a free one shows that it is free.
    void FriendMode(bool flg);
    void ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>& row);
    void SetWeaponIconMode(WeaponIconWithFrame::eMode mode);

protected:
    // For a screen's own core.
    virtual void ApplyExistCharacter(const Ref<EquipWeaponPartyMemberController>& /*member*/) {}
    virtual void ApplyEmpty() {}
    virtual void ApplyLock() {}

    Ref<SetupArgumentType> m_SharedIntance;

private:
    void ShowPlace(bool exists, bool isLocked);
    void EnableButton(bool isEnabled);
};

/// The parts of a party's slot, and the member that it shows.
struct EnumerationCharaPanelStandardSharedInstance
    : EnumerationCharaPanelBase::SharedInstanceExGen<EnumerationCharaPanelAdapterBase> {
    Ref<EquipWeaponPartyMemberController> partyMemberController;
};

/// The core of a slot that remembers its member.
class EnumerationCharaPanelStandardBase
    : public EnumerationCharaPanelBaseExGen<EnumerationCharaPanelAdapterBase,
                                            EnumerationCharaPanelStandardSharedInstance> {
public:
    using SharedInstanceEx = EnumerationCharaPanelStandardSharedInstance;

    /// -1 without a member.
    int GetSlotIndex() const;
};

/// The core of a party's slot.
class EnumerationCharaPanel : public EnumerationCharaPanelStandardBase {
public:
    void Apply(const Ref<EquipWeaponPartyMemberController>& member);
    /// The member it has.
    void Apply() { ApplyProcess(m_SharedIntance->partyMemberController); }
};

/// The core of a slot that is given its member once, at Setup.
class EnumerationCharaPanelConst : public EnumerationCharaPanelStandardBase {
public:
    void Apply(const Ref<EquipWeaponPartyMemberController>& member);
    void Apply() { ApplyProcess(m_SharedIntance->partyMemberController); }
};

struct EnumerationCharaPanelScrollItemIconSharedInstance
    : EnumerationCharaPanelBase::SharedInstanceExGen<EnumerationCharaPanelScrollItemIconAdapterBase> {};

/// The core of a list's cell.
class EnumerationCharaPanelScrollItemIcon
    : public EnumerationCharaPanelBaseExGen<EnumerationCharaPanelScrollItemIconAdapterBase,
                                            EnumerationCharaPanelScrollItemIconSharedInstance> {
public:
    using SharedInstanceEx = EnumerationCharaPanelScrollItemIconSharedInstance;

    void Apply(const Ref<EquipWeaponPartyMemberController>& member) { ApplyProcess(member); }
};
