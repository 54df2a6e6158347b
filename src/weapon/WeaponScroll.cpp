/*
 * Lists the player's weapons in a grid, working from two lists: a raw one with an entry per
 * listable weapon, and a filtered one in the same order that feeds the cells. Opening the list
 * fills, sorts and filters in that sequence, while the mode decides which weapons enter, which
 * flags they carry and which filter applies. Both lists share the same entries, so a flag changed
 * on one shows at the next redraw of its cell. Equip data is only stored when given, so it has to
 * come before the mode is set or the list is opened.
 */
#include "weapon/WeaponScroll.h"

#include <algorithm>

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(WeaponScroll, m_NumText, m_RemoveIconTemplate);
REQUIRED(WeaponScroll, m_RemoveIconTemplate);
FIELDS(WeaponScrollItem, m_WeaponIconCloner, m_Equip, m_Sale, m_WeaponButton, m_ColorGroup);
REQUIRED(WeaponScrollItem, m_WeaponIconCloner);
FIELDS(WeaponRemoveItem);

namespace {

using Filter = UISettings::eUsingType_Filter;
using Category = UISettings::eFilterCategory;
using SortKeyType = UISettings::eSortValue_Weapon;
using OrderType = UISettings::eSortOrderType;
constexpr auto LIST_SORT = UISettings::eUsingType_Sort::WeaponList;

// The weapon must have a table row. SetupRawItemDataList ensures this by dropping weapons without
// one before they become entries.
const WeaponListDB_Param& RowOf(const WeaponScrollItemData& entry) {
    return WeaponListDB_Ext::GetParam(DatabaseManager::Current().GetWeaponListDB(),
                                      entry.m_WeaponData->Param()->WeaponID());
}

UISettings& Settings() {
    return *GameSystem::Inst()->GetUISettings();
}

SortKeyType SavedSortKey() {
    return static_cast<SortKeyType>(Settings().GetSortParamValue(LIST_SORT));
}

} // namespace

// m_WeaponMngID is declared before m_WeaponData and so is initialised first, which lets it read
// the weapon before the move empties the argument.
WeaponScrollItemData::WeaponScrollItemData(Ref<UserWeaponData> weapon)
    : m_WeaponMngID(weapon ? weapon->MngID() : -1), m_WeaponData(std::move(weapon)) {}

// Before the first opening this only stores the mode. Later it refreshes the flags of existing
// entries, but character weapons are left out only while the raw list is made, so a switch to or
// from Sale also needs OpenUserWeaponList.
void WeaponScroll::SetMode(eMode mode) {
    m_Mode = mode;
    ApplyMode();
}

void WeaponScroll::SetEquipData(int64_t charaMngID, std::vector<int64_t> equippedWeapon) {
    m_CharaMngID = charaMngID;
    m_EquippedWeaponMngIDList = std::move(equippedWeapon);
    m_Chara = charaMngID == -1 ? nullptr : UserDataManager::Current().GetUserCharaData(charaMngID);
    // A class of -1 switches off the class check in PassesFilter. In Equip mode a missing
    // character still rejects every weapon there.
    m_ClassType = m_Chara ? ToInt(m_Chara->Param()->ClassType()) : -1;
}

void WeaponScroll::Setup() {
    ScrollViewBase::Setup();
    OpenUserWeaponList();
}

void WeaponScroll::OpenUserWeaponList() {
    // Equip always offers the remove cell. Other modes keep the flag as last set, so hiding the
    // cell again takes SetEnbaleRemoveIcon(false).
    if (m_Mode == eMode::Equip) {
        m_EnableRemoveIcon = true;
    }
    RemoveAllData();
    m_ViewItemStartIdx = 0;
    ShowRemoveIcon(m_EnableRemoveIcon);
    m_RawItemDataList.clear();
    m_FilteredItemDataList.clear();
    SetupRawItemDataList();
    // Sorting has to come before filtering, because the filtered list copies its order from the
    // raw one.
    SortRawItemList();
    SetupFilteredItemList();
    // The cells are filled once, from the sorted entries, when the list is next laid out.
    Refresh();
    SetScrollNormalizedPosition(1);
}

void WeaponScroll::SetEnbaleRemoveIcon(bool flag) {
    m_EnableRemoveIcon = flag;
    ShowRemoveIcon(flag);
    ApplyMode();
}

void WeaponScroll::SetEnableSaleSelect(bool flag) {
    if (flag) {
        return;
    }
    // Goes over the raw list, so marks on weapons that the filter hides are cleared too.
    for (const Entry& entry : m_RawItemDataList) {
        entry->m_SaleSelectIdx = -1;
    }
    ForceApply();
}

void WeaponScroll::ShowRemoveIcon(bool show) {
    if (!show) {
        if (m_RemoveIconViewItem) {
            m_RemoveIconViewItem->SetActive(false);
        }
        m_ViewItemStartIdx = 0;
        return;
    }
    // The cell is made on the first show and afterwards only switched on and off. Its click
    // handler is therefore added once; adding it at each show would raise m_OnClickRemove several
    // times for one tap.
    if (!m_RemoveIconViewItem) {
        const Handle<ScrollItemIcon> cell = InstantiateCell(m_RemoveIconTemplate);
        cell->OnClickIcon() += Bind(this, [this](const Handle<ScrollItemIcon>&) { m_OnClickRemove(); });
        m_RemoveIconViewItem = cell->GetNode();
    }
    m_RemoveIconViewItem->SetAnchoredPosition(GridPosition(0, 0));
    m_RemoveIconViewItem->SetActive(true);
    // The remove cell takes grid place 0, so the weapons begin at place 1.
    m_ViewItemStartIdx = 1;
}

// Appends to the raw list, so the caller must have emptied it, or weapons would appear twice.
void WeaponScroll::SetupRawItemDataList() {
    m_ExceptWeaponCount = 0;
    for (const Ref<UserWeaponData>& weapon : UserDataManager::Current().UserWeaponDatas()) {
        const int weaponID = weapon->Param()->WeaponID();
        if (EditUtility::CheckDefaultWeapon(weaponID)) {
            continue;
        }
        const auto* row = WeaponListDB_Ext::GetParamNullable(DatabaseManager::Current().GetWeaponListDB(), weaponID);
        if (!row) {
            // A weapon that this build's tables lack cannot be drawn or sorted.
            continue;
        }
        // Character weapons cannot be sold.
        if (m_Mode == eMode::Sale && WeaponListDB_Ext::IsCharacterWeapon(*row)) {
            // Counted so that SetupFilteredItemList can take these weapons off the displayed
            // limit.
            ++m_ExceptWeaponCount;
            continue;
        }
        const Entry& entry = m_RawItemDataList.emplace_back(MakeRef<WeaponScrollItemData>(weapon));
        ApplyModeTo(*entry);
    }
    m_IsListMade = true;
}

bool WeaponScroll::IsEquipped(int64_t weaponMngID) const {
    return std::ranges::find(m_EquippedWeaponMngIDList, weaponMngID) != m_EquippedWeaponMngIDList.end();
}

// Sale, Evolution and SkillLvUP first reset the flags they decide. Upgrade only ever turns
// m_Enable off, relying on an entry that starts enabled, as a new one does.
void WeaponScroll::ApplyModeTo(WeaponScrollItemData& entry) const {
    const WeaponParam& param = *entry.m_WeaponData->Param();
    switch (m_Mode) {
    case eMode::View: break;
    case eMode::Equip: entry.m_IsEquieped = IsEquipped(entry.m_WeaponMngID); break;
    case eMode::Upgrade:
        if (param.Lv() >= param.MaxLv()) {
            entry.m_Enable = false;
        }
        break;
    case eMode::Sale:
        // Applying Sale again drops the entry's place in the selection, so whoever keeps a list of
        // selected entries must clear it as well.
        entry.m_SaleSelectIdx = -1;
        entry.m_IsEquieped = false;
        entry.m_Enable = true;
        if (IsEquipped(entry.m_WeaponMngID)) {
            entry.m_IsEquieped = true;
            entry.m_Enable = false;
        }
        break;
    case eMode::Evolution:
        entry.m_Enable = false;
        entry.m_CantSelect = false;
        // A weapon that can evolve stays tappable even if its level, skill level, gold or material
        // falls short; it is then only tinted. One that cannot evolve is disabled.
        if (EditUtility::IsWeaponEvolvable(param)) {
            entry.m_Enable = true;
            entry.m_CantSelect = !(EditUtility::IsMaxLevelWeapon(param) && EditUtility::IsMaxSkillLevelWeapon(param) &&
                                   EditUtility::IsWeaponEvolutionEnoughGold(param) &&
                                   EditUtility::IsWeaponEvolutionEnoughMaterial(param));
        }
        break;
    case eMode::SkillLvUP:
        entry.m_Enable = false;
        entry.m_CantSelect = false;
        if (WeaponListDB_Ext::IsCharacterWeapon(RowOf(entry))) {
            entry.m_Enable = true;
            entry.m_CantSelect = EditUtility::IsMaxSkillLevelWeapon(param);
        }
        break;
    }
}

void WeaponScroll::ApplyMode() {
    if (!m_IsListMade) {
        return;
    }
    for (const Entry& entry : m_RawItemDataList) {
        ApplyModeTo(*entry);
    }
    SetupFilteredItemList();
    RebuildScroll();
    // The cells in view may show entries that the filter has just dropped: all of them are drawn afresh.
    Refresh();
    SetScrollNormalizedPosition(1);
    UpdateItemPosition();
}

int64_t WeaponScroll::SortKey(const WeaponScrollItemData& entry, SortKeyType key) {
    const WeaponParam& param = *entry.m_WeaponData->Param();
    switch (key) {
    case SortKeyType::Level: return param.Lv();
    case SortKeyType::Rare: return ToInt(RowOf(entry).m_Rare);
    case SortKeyType::Cost: return param.Cost();
    case SortKeyType::HaveNum: return EditUtility::CalcWeaponNum(param.WeaponID());
    case SortKeyType::Atk: return param.Atk();
    case SortKeyType::Mgc: return param.Mgc();
    case SortKeyType::Def: return param.Def();
    case SortKeyType::MDef: return param.MDef();
    // Get sorts by m_WeaponMngID, as does any value that the switch does not name.
    case SortKeyType::Get: break;
    }
    return entry.m_WeaponMngID;
}

bool WeaponScroll::IsBefore(const WeaponScrollItemData& x, int64_t keyX, const WeaponScrollItemData& y, int64_t keyY,
                            OrderType order) {
    // Descending puts the larger key, then the larger weapon id, first.
    const bool descending = order == OrderType::Descending;
    if (keyX != keyY) {
        return descending ? keyX > keyY : keyX < keyY;
    }
    const int idX = x.m_WeaponData->Param()->WeaponID();
    const int idY = y.m_WeaponData->Param()->WeaponID();
    if (idX != idY) {
        return descending ? idX > idY : idX < idY;
    }
    // These last two ties ignore the chosen order. Entries that have been sorted before keep their
    // relative places, while new ones all hold 0 and fall through to the smaller m_WeaponMngID.
    if (x.m_SortedIdx != y.m_SortedIdx) {
        return x.m_SortedIdx < y.m_SortedIdx;
    }
    return x.m_WeaponMngID < y.m_WeaponMngID;
}

void WeaponScroll::SortRawItemList() {
    const SortKeyType key = SavedSortKey();
    const OrderType order = Settings().GetSortParamOrderType(LIST_SORT);
    // Each key is read once, and the numbers held are counted in one pass: a count apiece would go over every weapon.
    std::unordered_map<int, int64_t> held;
    // Counts over all of the player's weapons, including those kept out of the list, such as
    // character weapons during a sale.
    if (key == SortKeyType::HaveNum) {
        for (const Ref<UserWeaponData>& weapon : UserDataManager::Current().UserWeaponDatas()) {
            ++held[weapon->Param()->WeaponID()];
        }
    }
    std::vector<std::pair<int64_t, Entry>> keyed;
    keyed.reserve(m_RawItemDataList.size());
    // Moving the entries out leaves the raw list at its full size with emptied elements, and the
    // loop after the sort puts one back in each place. Nothing may read the raw list in between.
    for (Entry& entry : m_RawItemDataList) {
        const int64_t sortKey =
            key == SortKeyType::HaveNum ? held[entry->m_WeaponData->Param()->WeaponID()] : SortKey(*entry, key);
        keyed.emplace_back(sortKey, std::move(entry));
    }
    std::ranges::sort(
        keyed, [&](const auto& x, const auto& y) { return IsBefore(*x.second, x.first, *y.second, y.first, order); });
    for (int idx = 0; idx < Count(keyed); ++idx) {
        keyed[idx].second->m_SortedIdx = idx;
        m_RawItemDataList[idx] = std::move(keyed[idx].second);
    }
}

bool WeaponScroll::PassesFilter(const WeaponScrollItemData& entry) const {
    const WeaponListDB_Param& row = RowOf(entry);
    // This holds in every mode once a character is set, ahead of the player's own filter choices.
    if (m_ClassType != -1 && ToInt(row.m_ClassType) != m_ClassType) {
        return false;
    }
    UISettings& settings = Settings();
    if (m_Mode == eMode::Equip) {
        // The character and the weapons were looked up once, as the list was made.
        return settings.GetFilterFlagWithAll(Filter::WeaponEquip, Category::RareWeapon, ToInt(row.m_Rare)) && m_Chara &&
               EditUtility::CanEquipWeapon(*entry.m_WeaponData, *m_Chara);
    }
    return settings.GetFilterFlagWithAll(Filter::WeaponList, Category::Class, ToInt(row.m_ClassType)) &&
           settings.GetFilterFlagWithAll(Filter::WeaponList, Category::RareWeapon, ToInt(row.m_Rare));
}

void WeaponScroll::SetupFilteredItemList() {
    m_FilteredItemDataList.clear();
    for (const Entry& entry : m_RawItemDataList) {
        if (PassesFilter(*entry)) {
            m_FilteredItemDataList.push_back(entry);
        }
    }
    FillGrid();
    if (m_NumText) {
        // With a limit of 100 and 3 character weapons left out of a sale, the figure shown is 97.
        // The number before it counts only the weapons that pass the filter.
        const int limit = UserDataManager::Current().GetUserData()->WeaponLimit() - m_ExceptWeaponCount;
        m_NumText->SetText(UIUtility::ItemHaveNumToString(FilteredNum(), false) + "/" +
                           UIUtility::ItemHaveNumToString(limit, false));
    }
}

void WeaponScroll::FillGrid() {
    if (!m_ScrollRect) {
        return;
    }
    m_ItemDataList.clear();
    for (const Entry& entry : m_FilteredItemDataList) {
        AddItem(entry);
    }
    m_IsDirty = true;
}

// Sorting reorders only the raw list, so the filtered one is rebuilt from it. Unlike DoFilter,
// this does not reset the scroll position.
void WeaponScroll::DoSort() {
    SortRawItemList();
    SetupFilteredItemList();
    Refresh();
    UpdateItemPosition();
}

// No new sort is needed, as the raw list keeps its order whatever the filter drops.
void WeaponScroll::DoFilter() {
    SetupFilteredItemList();
    Refresh();
    SetScrollNormalizedPosition(1);
    UpdateItemPosition();
}

void WeaponScroll::OnClickIconCallBack(const Handle<ScrollItemIcon>& icon) {
    // A cell whose data is not a weapon entry raises nothing. Listeners receive the list's own
    // entry, so they can change its flags and then call RefreshCells.
    if (const auto entry = icon->GetItemData().As<WeaponScrollItemData>()) {
        m_OnClickWeapon(entry);
    }
}

void WeaponScroll::OnHoldIconCallBack(const Handle<ScrollItemIcon>& icon) {
    if (const auto entry = icon->GetItemData().As<WeaponScrollItemData>()) {
        m_OnHoldWeapon(entry);
    }
}

void WeaponScroll::UpdateItemPosition() {
    ScrollViewBase::UpdateItemPosition();
    // The remove cell is not among the items given to the grid, so it has to be put back at place
    // 0 separately.
    if (m_RemoveIconViewItem) {
        m_RemoveIconViewItem->SetAnchoredPosition(GridPosition(0, 0));
    }
}

void WeaponScrollItem::ApplyData() {
    const auto entry = m_Data.As<WeaponScrollItemData>();
    if (!entry || !entry->m_WeaponData) {
        ScrollItemIcon::ApplyData();
        return;
    }
    // The icon is made with the first weapon and reused when the cell is given another entry.
    if (!m_WeaponIcon) {
        m_WeaponIcon = m_WeaponIconCloner->GetInst<WeaponIconWithFrame>();
    }
    m_WeaponIcon->Apply(entry->m_WeaponData);
    m_WeaponIcon->ApplyDetailText(SavedSortKey());
    if (m_Equip) {
        m_Equip->SetActive(entry->m_IsEquieped);
    }
    if (m_Sale) {
        m_Sale->SetActive(entry->m_SaleSelectIdx != -1);
    }
    m_IsDark = !entry->m_Enable;
    m_IsEnableClick = entry->m_Enable;
    // Holding works on a disabled cell too, so a weapon that cannot be tapped still raises the
    // hold event.
    m_IsEnableHold = true;
    if (m_WeaponButton) {
        m_Button = m_WeaponButton;
    }
    // A cell that keeps its look is left as it is, its tint too: tinting it again walks its pictures as locking does.
    if (!IsButtonAsApplied()) {
        ScrollItemIcon::ApplyData();
    }
    // An unset m_IsTinted differs from both true and false, so the first entry always sets or
    // reverts the tint. After that the colours are touched only when the state changes.
    if (m_ColorGroup && m_IsTinted != entry->m_CantSelect) {
        m_IsTinted = entry->m_CantSelect;
        if (entry->m_CantSelect) {
            m_ColorGroup->ChangeColor(UIDefine::CANT_COLOR, ColorGroup::eColorBlendMode::Mul, 1);
        } else {
            m_ColorGroup->RevertColor();
        }
    }
}

void WeaponScrollItem::Destroy() {
    // A cell that never held a weapon has no icon to destroy.
    if (m_WeaponIcon) {
        m_WeaponIcon->Destroy();
    }
}
