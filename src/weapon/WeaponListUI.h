// The WeaponListUI family: WeaponListUI, WeaponDetailGroup and WeaponDetailDisplay.
#pragma once

#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"
#include "weapon/WeaponScroll.h"

class AnimUIPlayer;
class CustomButton;
class Text;
class UserBattlePartyData;
class UserSupportPartyData;
class UserWeaponData;
class WeaponInfo;

/// One weapon in full, over the list: to equip it, or only to look at it.
class WeaponDetailGroup : public UIGroup {
    COMPONENT(WeaponDetailGroup, UIGroup);

public:
    /// `charaCost` -1 shows the weapon's cost alone.
    using UIGroup::Open;
    void Open(const Ref<UserWeaponData>& wpnData, bool equipMode, int charaCost);
    Event<int64_t>& OnEquip() { return m_OnEquip; }
    void OnClickEquipButton();
    void OnClickCloseButton() { Close(); }

private:
    Handle<WeaponInfo> m_Info;
    int64_t m_WpnMngID = -1;
    Event<int64_t> m_OnEquip;
    Handle<CustomButton> m_CloseButton;
    Handle<CustomButton> m_EquipButton;
    Handle<CustomButton> m_CancelButton;
};

/// Marks where a weapon's details are laid out; it does nothing itself.
class WeaponDetailDisplay : public Component {
    COMPONENT(WeaponDetailDisplay, Component);
};

/// The list of the player's weapons, to choose one for a party slot or for the workshop. Whoever opened it reads the
/// choice when OnClickButton is raised.
class WeaponListUI : public MenuUIBase {
    COMPONENT(WeaponListUI, MenuUIBase);

public:
    /// The list's heights without and with the sale footer.
    static constexpr float NORMALHEIGHT = 480.0f;
    static constexpr float FOOTERHEIGHT = 415.0f;
    static constexpr int SELECT_MAX = 20;

    enum class eButton { None = -1, Weapon, Sale };
    enum class eStep { Hide, In, Idle, Out, End, Window };

    void SetupEquip(const Ref<UserBattlePartyData>& partyData, int slotIdx);
    void SetupEquip(const Ref<UserSupportPartyData>& supportPartyData, int slotIdx);
    void SetupUpgrade();
    void SetupEvolution();
    void SetupSale();
    void SetUpSkillLvUP();

    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }

    eButton SelectButton() const { return m_SelectButton; }
    /// -1 for the remove cell.
    int64_t SelectedWeaponMngID() const { return m_SelectedWeaponMngID; }
    /// In the order of selection.
    std::vector<int64_t> SelectedWeaponList() const;
    Event<>& OnClickButton() { return m_OnClickButton; }

    /// The sale footer.
    void UpdateDisp();
    /// After a sale: the list again from the player's weapons, with nothing selected.
    void Refresh();

    void OnClickResetButton();
    void OnClickExecSaleButton();

    eStep Step() const { return m_Step; }
    const Handle<WeaponScroll>& Scroll() const { return m_Scroll; }
    const Handle<WeaponDetailGroup>& DetailGroup() const { return m_DetailGroup; }

private:
    using Entry = WeaponScroll::Entry;

    void Update() override;
    void ChangeStep(eStep step);
    bool IsAnyAnimIn(int state) const;
    /// Height, mode and grid, and the grid's events; the sale footer shows only for a sale.
    void SetupMode(WeaponScroll::eMode mode, float height);
    void SetupEquipSlot(const std::vector<int64_t>& charaMngIDs, const std::vector<int64_t>& weaponMngIDs, int slotIdx);
    void OnClickEquipWeapon(const Entry& entry);
    void OnClickChooseWeapon(const Entry& entry);
    void OnHoldWeapon(const Entry& entry);
    void OnClickRemove();
    void OnEquip(int64_t weaponMngID);
    void Choose(int64_t weaponMngID);
    void ToggleSale(const Entry& entry);
    void ClearSale();

    eStep m_Step = eStep::Hide;
    Handle<WeaponScroll> m_Scroll;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIGroup> m_MainGroup;
    Handle<WeaponDetailGroup> m_DetailGroup;
    Handle<Node> m_SaleObj;
    Handle<Text> m_SelectNumText;
    Handle<Text> m_SalePrice;
    Handle<CustomButton> m_ResetButton;
    Handle<CustomButton> m_ExecSaleButton;
    Ref<UserBattlePartyData> m_PartyData;
    Ref<UserSupportPartyData> m_SupportPartyData;
    int m_SlotIdx = -1;
    int64_t m_CharaMngID = -1;
    int64_t m_SelectedWeaponMngID = -1;
    std::vector<Entry> m_SelectedList;
    eButton m_SelectButton = eButton::None;
    Event<> m_OnClickButton;
};
