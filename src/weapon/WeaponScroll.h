// The WeaponScroll family: WeaponScroll, WeaponScrollItem and WeaponRemoveItem.
#pragma once

#include "ui/widgets/filter/UISettings.h"
#include "ui/widgets/list/ScrollViewBase.h"

class ColorGroup;
class CustomButton;
class TemplateCloner;
class Text;
class UserCharacterData;
class UserWeaponData;
class WeaponIconWithFrame;

/// One owned weapon of the list.
struct WeaponScrollItemData : ScrollItemData {
    /// Kept with the entry; nothing draws it.
    enum class eStatus { None, EnableEquip, DisableEquip, Upgrade, LevelMax, Sale, SaleSelected, Equiped };

    explicit WeaponScrollItemData(Ref<UserWeaponData> weapon);

    int64_t m_WeaponMngID = -1;
    Ref<UserWeaponData> m_WeaponData;
    /// The place after the last sort, which breaks the last ties of the next.
    int m_SortedIdx = 0;
    /// The place in the sale selection, or -1.
    int m_SaleSelectIdx = -1;
    bool m_IsEquieped = false;
    /// A disabled cell is dark and ignores taps.
    bool m_Enable = true;
    /// Tappable, but tinted as not possible yet.
    bool m_CantSelect = false;
    eStatus m_Status = eStatus::None;
};

/// The player's weapons, for a party slot or for the workshop. Default weapons never show.
class WeaponScroll : public ScrollViewBase {
    COMPONENT(WeaponScroll, ScrollViewBase);

public:
    enum class eMode { View, Equip, Upgrade, Sale, Evolution, SkillLvUP };
    using Entry = Ref<WeaponScrollItemData>;

    /// Applies the mode's flags to the entries that exist.
    void SetMode(eMode mode);
    eMode Mode() const { return m_Mode; }
    /// Whether a weapon is being chosen for a character.
    bool IsEquipMode() const { return m_Mode == eMode::Equip; }
    /// The character being equipped (-1 none), whose class the list keeps to, and the weapons of its party.
    void SetEquipData(int64_t charaMngID, std::vector<int64_t> equippedWeapon);
    /// Sets the grid up and opens the list.
    void Setup() override;
    void OpenUserWeaponList();
    void SetEnbaleRemoveIcon(bool flag);
    /// Off clears every sale mark.
    void SetEnableSaleSelect(bool flag);
    /// Both fill the grid again by the saved choice.
    void DoSort();
    void DoFilter();
    /// Before and after filtering.
    int WeaponNum() const { return Count(m_RawItemDataList); }
    int FilteredNum() const { return Count(m_FilteredItemDataList); }
    const std::vector<Entry>& GetRawDataList() const { return m_RawItemDataList; }
    const std::vector<Entry>& GetFilteredDataList() const { return m_FilteredItemDataList; }
    /// Redraws the cells on show.
    void RefreshCells() { ForceApply(); }

    Event<Entry>& OnClickWeapon() { return m_OnClickWeapon; }
    Event<Entry>& OnHoldWeapon() { return m_OnHoldWeapon; }
    Event<>& OnClickRemove() { return m_OnClickRemove; }

    void OnClickIconCallBack(const Handle<ScrollItemIcon>& icon) override;
    void OnHoldIconCallBack(const Handle<ScrollItemIcon>& icon) override;
    void UpdateItemPosition() override;

    /// Whether x goes before y, by their keys and that order; equal entries give false both ways.
    static bool IsBefore(const WeaponScrollItemData& x, int64_t keyX, const WeaponScrollItemData& y, int64_t keyY,
                         UISettings::eSortOrderType order);
    /// The value that the list sorts by, and that a cell's status line shows.
    static int64_t SortKey(const WeaponScrollItemData& entry, UISettings::eSortValue_Weapon key);

private:
    void SetupRawItemDataList();
    void SortRawItemList();
    void SetupFilteredItemList();
    bool PassesFilter(const WeaponScrollItemData& entry) const;
    void ApplyMode();
    void ApplyModeTo(WeaponScrollItemData& entry) const;
    bool IsEquipped(int64_t weaponMngID) const;
    void ShowRemoveIcon(bool show);
    void FillGrid();

    Handle<Text> m_NumText;
    Handle<ScrollItemIcon> m_RemoveIconTemplate;
    int m_ClassType = -1;
    int64_t m_CharaMngID = -1;
    /// The character being equipped, while it is owned.
    Ref<UserCharacterData> m_Chara;
    std::vector<int64_t> m_EquippedWeaponMngIDList;
    eMode m_Mode = eMode::View;
    Handle<Node> m_RemoveIconViewItem;
    bool m_EnableRemoveIcon = false;
    int m_ExceptWeaponCount = 0;
    bool m_IsListMade = false;
    std::vector<Entry> m_RawItemDataList;
    std::vector<Entry> m_FilteredItemDataList;
    Event<Entry> m_OnClickWeapon;
    Event<Entry> m_OnHoldWeapon;
    Event<> m_OnClickRemove;
};

/// A weapon's cell: its icon, and the marks for equipped and for sale.
class WeaponScrollItem : public ScrollItemIcon {
    COMPONENT(WeaponScrollItem, ScrollItemIcon);

public:
    void ApplyData() override;
    void Destroy() override;

private:
    Handle<TemplateCloner> m_WeaponIconCloner;
    Handle<Node> m_Equip;
    Handle<Node> m_Sale;
    Handle<CustomButton> m_WeaponButton;
    Handle<ColorGroup> m_ColorGroup;
    Handle<WeaponIconWithFrame> m_WeaponIcon;
    /// The tint of a weapon that cannot be chosen yet, as last given; unset before the first entry.
    std::optional<bool> m_IsTinted;
};

/// The cell in front of the weapons that takes the slot's weapon off.
class WeaponRemoveItem : public ScrollItemIcon {
    COMPONENT(WeaponRemoveItem, ScrollItemIcon);
};
