/*
 * Lets the player choose a sphere for one slot, or remove the one that sits there. The panel keeps
 * the slot's kind, the slotted sphere and the current selection; the scroll view reads the first
 * two to build, filter and mark its entries. Clicks travel from cell to scroll view to panel,
 * which updates the details, the cursor and the decide button. A decision leaves as an item ID
 * through the callback given to SetupParam. That call also takes over the header's back button,
 * which the back handler returns.
 */
#include "weapon/ability/AbilitySphereListGroup.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/widgets/filter/FilterSortArgs.h"
#include "ui/widgets/filter/UISettings.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/text/TextField.h"
#include "weapon/AbilityUtility.h"
#include "weapon/ability/AbilityBoardGroup.h"

FIELDS(AbilitySphereScrollItem, m_SelectedObj, m_CantEquipObj, m_MiniSphereIcon, m_SphereNameText, m_NumField);
REQUIRED(AbilitySphereScrollItem, m_SelectedObj, m_CantEquipObj, m_MiniSphereIcon, m_SphereNameText, m_NumField);
FIELDS(RemoveSphereScrollItem, m_SelectedObj, m_ItemText);
REQUIRED(RemoveSphereScrollItem, m_SelectedObj, m_ItemText);
FIELDS(AbilitySphereScrollView, m_AbilitySphereListGroup, m_RemoveIconTemplate);
REQUIRED(AbilitySphereScrollView, m_RemoveIconTemplate);
FIELDS(AbilitySphereListGroup, m_SphereNameText, m_SphereItemIcon, m_SphereDescriptionText, m_SphereEffectText,
       m_Scroll, m_FilterButton, m_FilterButtonText, m_DecideButton, m_DecideButtonImage, m_EmptyText);
REQUIRED(AbilitySphereListGroup, m_SphereItemIcon, m_Scroll, m_DecideButton, m_EmptyText);
METHODS(AbilitySphereListGroup, OnClickDecideButton, OnClickFilterButton);

namespace {

using Filter = UISettings::eUsingType_Filter;
using Category = UISettings::eFilterCategory;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

void SetText(const Handle<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

const AbilitySpheresDB_Param* SphereRow(int sphereId) {
    // -1 stands for "no sphere" throughout and gives null without a lookup.
    return sphereId == -1 ? nullptr : AbilitySpheresDB_Ext::GetParam(Db().GetAbilitySpheresDB(), sphereId);
}

bool IsPassive(const AbilitySpheresDB_Param& row) {
    return row.m_Type == eAbilitySphereType::Passive;
}

} // namespace

// ---- Entries and cells ----

AbilitySphereScrollItemData::AbilitySphereScrollItemData(bool isSpSlot, const AbilitySpheresDB_Param& param, int num,
                                                         int equipedSphereId)
    : m_SphereParam(param), m_Num(num) {
    // Two reasons to refuse: the sphere already sits in this slot, or it is passive and the slot
    // is ordinary. With sphere 7 slotted, entry 7 is refused even in a special slot, while a
    // passive sphere 9 is refused only in an ordinary one.
    m_IsCantEquip = param.m_ID == equipedSphereId || (!isSpSlot && IsPassive(param));
}

void AbilitySphereScrollItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto data = GetItemData().As<AbilitySphereScrollItemData>();
    if (!data || !data->m_SphereParam) {
        return;
    }
    const AbilitySpheresDB_Param& sphere = *data->m_SphereParam;
    m_SphereNameText->SetText(ItemListDB_Ext::GetParam(Db().GetItemListDB(), sphere.m_ItemID).m_Name);
    m_NumField->SetTitle(Db().GetTextCommon(eText_CommonDB::AbilityHaveTitle));
    m_NumField->SetValue(UIUtility::ItemHaveNumToString(data->m_Num, true));
    m_SelectedObj->SetActive(false);
    // The mark comes from the entry and not from the cell, so a cell that is given another entry
    // shows that entry's state.
    RefreshCurrent();
    m_CantEquipObj->SetActive(data->IsCantEquip());
    m_MiniSphereIcon->Apply(false, false, sphere.m_Type);
}

void AbilitySphereScrollItem::RefreshCurrent() {
    const auto data = GetItemData().As<AbilitySphereScrollItemData>();
    m_SelectedObj->SetActive(data && data->IsCurrent());
}

void AbilitySphereScrollItem::Destroy() {
    m_MiniSphereIcon->Destroy();
}

bool AbilitySphereScrollItem::IsSelected() const {
    // The mark's own active flag is the selection state; no second flag has to be kept in step.
    return m_SelectedObj->IsActiveSelf();
}

void RemoveSphereScrollItem::SetCurrent(bool flag) {
    m_SelectedObj->SetActive(flag);
}

bool RemoveSphereScrollItem::IsSelected() const {
    return m_SelectedObj->IsActiveSelf();
}

void RemoveSphereScrollItem::SetText(std::string_view text) {
    m_ItemText->SetText(text);
}

// ---- The list ----

void AbilitySphereScrollView::SetupList() {
    const auto& owner = m_AbilitySphereListGroup;
    // Back to no reserved cell; AddRemoveIcon sets it to 1 if the removal cell is needed this
    // time.
    m_ViewItemStartIdx = 0;
    m_RawDataList.clear();
    for (const int itemID : AbilityUtility::GetSortedAbilitySphereItemIdList()) {
        // Items without a sphere row are left out, so entries made here have sphere data.
        const auto* row = AbilitySpheresDB_Ext::GetParamFromItemID(Db().GetAbilitySpheresDB(), itemID);
        if (!row) {
            continue;
        }
        // The slot's kind and the slotted sphere are fixed into the entry here, so the panel must
        // have set both before the list is built.
        m_RawDataList.push_back(MakeRef<AbilitySphereScrollItemData>(
            owner->IsSpSlot(), *row, UserDataManager::Current().GetItemNum(itemID), owner->EquipSphereId()));
    }
    // Read before the clearing and written back after it, so RemoveAllData does not decide the
    // scroll position.
    const float position = GetScrollValue();
    RemoveAllData();
    SetScrollValue(position);
    DoFilter();
    for (const auto& entry : m_FilteredDataList) {
        AddItem(entry);
    }
    // Comes last, because it reserves the first cell and then rebuilds the layout with the entries
    // already added.
    AddRemoveIcon();
}

void AbilitySphereScrollView::DoFilter() {
    m_FilteredDataList.clear();
    UISettings& settings = *GameSystem::Inst()->GetUISettings();
    const bool showAll = settings.GetFilterFlagIsAll(Filter::AbilitySphere, Category::AbilitySphereDisplay);
    const bool isSpSlot = m_AbilitySphereListGroup->IsSpSlot();
    for (const auto& entry : m_RawDataList) {
        if (!entry->m_SphereParam) {
            continue;
        }
        const AbilitySpheresDB_Param& sphere = *entry->m_SphereParam;
        // A passive sphere in an ordinary slot appears only when the display filter is set to all,
        // and its entry is then marked as not equippable. In a special slot this condition holds
        // for every sphere.
        const bool shown = isSpSlot || !IsPassive(sphere) || showAll;
        // The filter by kind applies on top, so a sphere has to pass both.
        if (shown &&
            settings.GetFilterFlagWithAll(Filter::AbilitySphere, Category::AbilitySphere, ToInt(sphere.m_Type))) {
            m_FilteredDataList.push_back(entry);
        }
    }
}

void AbilitySphereScrollView::AddRemoveIcon() {
    const int equipped = m_AbilitySphereListGroup->EquipSphereId();
    const AbilitySpheresDB_Param* row = SphereRow(equipped);
    if (!row) {
        if (m_RemoveIcon) {
            // Hiding the node does not change the mark's own active flag. Without this line
            // IsRemoveIconSelected could still report a removal while the cell is hidden.
            m_RemoveIcon->SetCurrent(false);
            m_RemoveIcon->GetNode()->SetActive(false);
        }
        return;
    }
    // The removal cell takes grid position 0, so the spheres start at position 1.
    m_ViewItemStartIdx = 1;
    const std::string text = Db().GetTextCommon(eText_CommonDB::AbilitySphereRemoveText,
                                                ItemListDB_Ext::GetParam(Db().GetItemListDB(), row->m_ItemID).m_Name);
    // Made on first need and reused afterwards, so its click handler is added once.
    if (!m_RemoveIcon) {
        m_RemoveIcon = InstantiateCell(m_RemoveIconTemplate).As<RemoveSphereScrollItem>();
        m_RemoveIcon->OnClickIcon() += Bind(this, &Self::OnClickRemoveIconCallBack);
    }
    m_RemoveIcon->GetNode()->SetAnchoredPosition(GridPosition(0, 0));
    m_RemoveIcon->GetNode()->SetActive(true);
    m_RemoveIcon->SetText(text);
    m_RemoveIcon->SetCurrent(false);
    // The start index changed after the entries were added, so their places have to be worked out
    // again.
    RebuildScroll();
}

void AbilitySphereScrollView::SetCurrentCursor(int sphereId) {
    // The entries are marked first, including those without a cell, and the existing cells then
    // redraw from them. Passing -1 clears the cursor.
    for (const auto& data : GetDataList()) {
        if (const auto entry = data.As<AbilitySphereScrollItemData>()) {
            entry->SetCurrent(entry->SphereID() == sphereId);
        }
    }
    for (const auto& cell : GetItemInstAll()) {
        if (const auto sphereCell = cell.As<AbilitySphereScrollItem>(); sphereCell && sphereCell->GetItemData()) {
            sphereCell->RefreshCurrent();
        }
    }
}

void AbilitySphereScrollView::SetCurrentRemoveIcon(bool flag) {
    // A hidden removal cell cannot be marked, so callers may pass true without checking whether it
    // is shown.
    if (m_RemoveIcon && m_RemoveIcon->GetNode()->IsActiveSelf()) {
        m_RemoveIcon->SetCurrent(flag);
    }
}

bool AbilitySphereScrollView::IsRemoveIconSelected() const {
    return m_RemoveIcon && m_RemoveIcon->IsSelected();
}

void AbilitySphereScrollView::OnClickIconCallBack(const Handle<ScrollItemIcon>& itemIcon) {
    const auto entry = itemIcon->GetItemData().As<AbilitySphereScrollItemData>();
    if (!entry) {
        return;
    }
    // The removal mark and the sphere cursor exclude each other: it is cleared here, and the panel
    // moves the cursor in its handler for the event.
    SetCurrentRemoveIcon(false);
    OnClickIcon(entry->SphereID());
}

void AbilitySphereScrollView::OnClickRemoveIconCallBack(const Handle<ScrollItemIcon>& /*itemIcon*/) {
    SetCurrentRemoveIcon(true);
    OnClickRemoveIcon();
}

void AbilitySphereScrollView::Destroy() {
    ScrollViewBase::Destroy();
    m_ItemIconTemplate = nullptr;
}

// ---- The panel ----

void AbilitySphereListGroup::Setup() {
    m_Scroll->Setup();
    // The handlers are added, not replaced, so a second Setup would make each click count twice.
    m_Scroll->OnClickIcon += Bind(this, &Self::OnClickSphereCallBack);
    m_Scroll->OnClickRemoveIcon += Bind(this, &Self::OnClickRemoveIconCallback);
}

void AbilitySphereListGroup::SetupParam(bool isSpSlot, int equipSphereId, Callback<int> OnDecideSphere,
                                        Callback<> backButtonCallback) {
    m_SelectSphereId = -1;
    // The header's present callback is saved before it is overwritten, so that leaving the panel
    // can put it back.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &Self::OnClickBackButtonCallBack));
    m_SceneInfo = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::AbilitySphereList);
    SetText(m_FilterButtonText, Db().GetTextCommon(eText_CommonDB::CommonFilter));
    m_EmptyText->SetText(Db().GetTextCommon(eText_CommonDB::AbilitySphereNotFoundInFilter));
    // Both values must be set before OnExecuteFilter below, which builds the entries from them.
    m_isSpSlot = isSpSlot;
    m_EquipSphereId = equipSphereId;
    // Cleared by hand: the selection is already -1 here, so UpdateSphereInfo(-1) would return
    // without touching the texts.
    SetText(m_SphereNameText, "");
    SetText(m_SphereDescriptionText, "");
    SetText(m_SphereEffectText, "");
    m_SphereItemIcon->GetNode()->SetActive(false);
    m_Scroll->RemoveAllData();
    OnExecuteFilter();
    m_OnDecideSphere = std::move(OnDecideSphere);
    m_BackButtonCallback = std::move(backButtonCallback);
}

// Serves the first display as well as each filter change: it rebuilds the list and then chooses
// what is selected.
void AbilitySphereListGroup::OnExecuteFilter() {
    m_Scroll->SetupList();
    m_Scroll->Refresh();
    m_Scroll->SetScrollNormalizedPosition(1);
    const auto& filtered = m_Scroll->FilteredDataList();
    const bool removeShown = m_Scroll->IsViewRemoveIcon();
    // The removal cell counts as content, so the notice appears only if neither a sphere nor that
    // cell is shown.
    m_EmptyText->GetNode()->SetActive(filtered.empty() && !removeShown);
    const bool onlyTheSlotted = Count(filtered) == 1 && filtered.front()->SphereID() == m_EquipSphereId;
    // Removal is preselected when it is the only useful choice. With sphere 7 slotted, a list of
    // just 7 or an empty list selects removal; a list of 7 and 9 selects its first entry, 7, and
    // the decide button stays off.
    if ((!filtered.empty() && removeShown && onlyTheSlotted) || (filtered.empty() && removeShown)) {
        m_Scroll->SetCurrentRemoveIcon(true);
        OnClickRemoveIconCallback();
    } else if (!filtered.empty()) {
        m_Scroll->SetCurrentRemoveIcon(false);
        OnClickSphereCallBack(filtered.front()->SphereID());
    } else {
        ApplyDecideButton(false);
        m_Scroll->SetCurrentCursor(-1);
        UpdateSphereInfo(-1);
        m_SelectSphereId = -1;
    }
}

void AbilitySphereListGroup::UpdateSphereInfo(int id) {
    // Compares with the previous selection, so callers update m_SelectSphereId after this call.
    // Setting it first would make every new choice look unchanged and leave the old details on
    // screen.
    if (id == m_SelectSphereId) {
        return;
    }
    const AbilitySpheresDB_Param* row = SphereRow(id);
    if (!row) {
        SetText(m_SphereNameText, "");
        SetText(m_SphereDescriptionText, "");
        SetText(m_SphereEffectText, "");
        m_SphereItemIcon->GetNode()->SetActive(false);
        return;
    }
    const ItemListDB_Param& item = ItemListDB_Ext::GetParam(Db().GetItemListDB(), row->m_ItemID);
    SetText(m_SphereNameText, item.m_Name);
    m_SphereItemIcon->GetNode()->SetActive(true);
    m_SphereItemIcon->Apply(row->m_ItemID);
    SetText(m_SphereDescriptionText, item.m_DetailText);
    SetText(m_SphereEffectText, AbilityUtility::GetAbilitySphereDescription(row->m_ItemID).value_or(""));
}

void AbilitySphereListGroup::ApplyDecideButton(bool flag) {
    m_DecideButton->SetInteractable(flag);
}

void AbilitySphereListGroup::OnClickSphereCallBack(int sphereId) {
    const AbilitySpheresDB_Param* row = SphereRow(sphereId);
    // The button is on for a sphere other than the slotted one that also fits the slot. In an
    // ordinary slot a sphere without a row counts as not fitting.
    ApplyDecideButton(sphereId != m_EquipSphereId && (m_isSpSlot || (row && !IsPassive(*row))));
    UpdateSphereInfo(sphereId);
    m_Scroll->SetCurrentCursor(sphereId);
    m_SelectSphereId = sphereId;
}

void AbilitySphereListGroup::OnClickRemoveIconCallback() {
    ApplyDecideButton(true);
    m_Scroll->SetCurrentCursor(-1);
    // Shows the sphere that would be removed, while the selection itself becomes -1. If that
    // sphere was selected just before, its details are already on screen and the early return does
    // no harm.
    UpdateSphereInfo(m_EquipSphereId);
    m_SelectSphereId = -1;
}

void AbilitySphereListGroup::OnClickDecideButton() {
    const auto refuse = [](eText_CommonDB text) {
        APIUtility::ShowErrorWindowOk(Db().GetTextCommon(eText_CommonDB::AbilitySphereErrorWindowTitle),
                                      Db().GetTextCommon(text));
    };
    // A selection of -1 means either removal or nothing chosen; the mark on the removal cell tells
    // which.
    const bool removing = m_Scroll->IsRemoveIconSelected();
    if (m_SelectSphereId == -1 && !removing) {
        refuse(eText_CommonDB::AbilitySphereUnSelectSphere);
        return;
    }
    const int choice = removing ? -1 : m_SelectSphereId;
    // Also catches a removal from a slot that is already empty, where both values are -1.
    if (choice == m_EquipSphereId) {
        refuse(eText_CommonDB::AbilitySphereSelectSameSphere);
        return;
    }
    const AbilitySpheresDB_Param* row = SphereRow(choice);
    // The same rule that switches the button, tested again with a message before the choice is
    // passed on.
    if (!removing && !m_isSpSlot && row && IsPassive(*row)) {
        refuse(eText_CommonDB::AbilitySphereSelectMismatchSphere);
        return;
    }
    // The receiver gets an item ID, not the sphere ID used inside this panel, and -1 for removal.
    m_OnDecideSphere(removing || !row ? -1 : row->m_ItemID);
}

void AbilitySphereListGroup::OnClickFilterButton() {
    GameSystem::Inst()->OverlayUIMng()->Open(
        eOverlaySceneID::Filter, MakeRef<FilterUIArg>(Filter::AbilitySphere, Bind(this, &Self::OnExecuteFilter)));
}

void AbilitySphereListGroup::OnClickBackButtonCallBack(bool isCallFromShortCut) {
    Close();
    // A shortcut leaves the scene entry and the owner's callback alone; an ordinary back press
    // removes the one and runs the other.
    if (!isCallFromShortCut) {
        if (m_SceneInfo) {
            Header()->RemoveSceneInfoStack(std::exchange(m_SceneInfo, {}));
        }
        m_BackButtonCallback();
    }
    if (m_SavedBackButtonCallBack) {
        // Taken out of the member before use, so the saved callback is restored once and a call
        // from within it finds nothing left to restore.
        const Event<bool> saved = *std::exchange(m_SavedBackButtonCallBack, std::nullopt);
        Header()->SetBackButtonCallBack(saved);
        // With a shortcut selected, the callback beneath is run too, so leaving continues through
        // the screen that opened this panel.
        if (Header()->IsSelectedShortCut()) {
            saved(true);
        }
    }
}

void AbilitySphereListGroup::Destroy() {
    m_SphereItemIcon->Destroy();
    m_Scroll->Destroy();
    if (m_DecideButtonImage) {
        // Lets go of the button's sprite; the image itself is optional.
        m_DecideButtonImage->SetSprite(nullptr);
    }
}
