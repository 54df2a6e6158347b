#pragma once

#include "ui/widgets/party/CharaSlotInfo.h"

enum class eCharacterDataType;

/// The core of a character slot: it decides which parts show for a character, a free place and a locked one.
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
        /// The adapter.
        Handle<Component> parent;
    };

    virtual ~EnumerationCharaPanelBase() = default;

    static WeaponIconWithFrame::eMode ConvertEnumerationCharaPanelBaseeModeToWeaponIconWithFrameeMode(eMode mode);

    virtual void Setup(const SharedInstance& sharedInstance);
    virtual void Destroy();
    /// No member is a locked place.
    virtual void ApplyProcess(const Ref<EquipWeaponPartyMemberController>& member);
    void ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>& row);

    eMode GetMode() const { return m_Mode; }
    void SetMode(eMode mode) { m_Mode = mode; }
    void ApplyPanelState(eCharacterDataType type);
    void SetActive(bool exists);
    /// A locked place ignores touches.
    void FriendMode(bool flg);
    void SetWeaponIconMode(WeaponIconWithFrame::eMode mode);

protected:
    // For a screen's own core.
    virtual void ApplyExistCharacter(const Ref<EquipWeaponPartyMemberController>& /*member*/) {}
    virtual void ApplyEmpty() {}
    virtual void ApplyLock() {}

    SharedInstance m_SharedIntance;

private:
    void ShowPlace(bool exists, bool isLocked);
    void EnableButton(bool isEnabled);

    eMode m_Mode = eMode::Edit;
};

/// The core of a party's slot, which remembers its member.
class EnumerationCharaPanel : public EnumerationCharaPanelBase {
public:
    void Apply(const Ref<EquipWeaponPartyMemberController>& member);
    /// -1 without a member.
    int GetSlotIndex() const;

private:
    Ref<EquipWeaponPartyMemberController> partyMemberController;
};

/// The core of a list's cell.
class EnumerationCharaPanelScrollItemIcon : public EnumerationCharaPanelBase {
public:
    void Apply(const Ref<EquipWeaponPartyMemberController>& member) { ApplyProcess(member); }
};
