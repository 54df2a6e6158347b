/*
 * Lets the player choose how many of each item to spend on raising a character, a weapon or a
 * limit break, and keeps that choice until the owner uses or clears it. The list builds one shared
 * entry for each item and shows them in scroll cells. A number changed in a cell only marks it
 * dirty; the list's LateUpdate then offers the number to the panel's ReceiveUseItem, and the cell
 * takes back whatever the panel now holds. After that the owner is told once that the materials
 * changed. The panel's m_SelectItem is the chosen set, from which the strip of icons is drawn.
 */
#include "growth/upgrade/UpgradeMaterialPanel.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "growth/tables/CharacterLimitBreakListDB.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/select/NumberSelect.h"

FIELDS(CharaEditSceneMaterialPanel);
FIELDS(UpgradeMaterialIcon, m_ItemIconCloner, m_NameTextObj, m_HaveNumTextObj, m_NumberSelectCloner);
REQUIRED(UpgradeMaterialIcon, m_NumberSelectCloner);
METHODS(UpgradeMaterialIcon, OnChangeCurrentNum);
FIELDS(UpgradeMaterialList);
FIELDS(SelectItemPanel, m_UseItemObjs);
METHODS(SelectItemPanel, OnClickIcon0, OnClickIcon1, OnClickIcon2, OnClickIcon3, OnClickIcon4);
FIELDS(UpgradeInfoPanel, m_ExpText, m_MoneyText, m_DecideButton);
FIELDS(UpgradeMaterialPanel, m_InfoSelectItem, m_TabGroup, m_Scroll, m_InfoPanel);
// The panel calls through m_Scroll without a null check, while the tab group, the strip and the
// information box are optional and tested at each use.
REQUIRED(UpgradeMaterialPanel, m_Scroll);
METHODS(UpgradeMaterialPanel, CallExecuteOnMaterialsChanged);

using namespace UIUtility;
using UIDefine::ELEMENT_SORT;

namespace {

constexpr int ELEMENT_PAGES = static_cast<int>(ELEMENT_SORT.size());

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

int Owned(int itemID) {
    return UserDataManager::Current().GetItemNum(itemID);
}

int64_t PlayerGold() {
    return UserDataManager::Current().GetUserData()->Gold();
}

/// Values outside what one operation may take mean no limit but that.
int EffectiveLimit(int limitCount) {
    return limitCount >= 1 && limitCount <= UpgradeMaterialPanel::USE_MATERIAL_MAX
               ? limitCount
               : UpgradeMaterialPanel::USE_MATERIAL_MAX;
}

} // namespace

// The base panel.

void CharaEditSceneMaterialPanel::OnClickSelectButton(int /*idx*/) {
    // The index plays no part here; UpgradeMaterialPanel turns the page first and then calls this
    // to announce the change.
    ExecuteOnMaterialsChanged();
}

void CharaEditSceneMaterialPanel::SetDecideButtonInteractable(bool flag) {
    if (const Handle<CustomButton> button = GetDecideButton()) {
        button->SetInteractable(flag);
    }
}

// A cell.

UpgradeMaterialData* UpgradeMaterialIcon::Entry() const {
    return m_UpgradeMaterialData.Get();
}

// Null when the cell sits in another kind of scroll view or the list has no owner yet, so callers
// test the result.
Handle<UpgradeMaterialPanel> UpgradeMaterialIcon::Panel() const {
    const auto list = m_Scroll.As<UpgradeMaterialList>();
    return list ? list->Owner() : nullptr;
}

// Each part is made from its template once and kept, so a cell that is given another entry reuses
// its own selector and icon.
void UpgradeMaterialIcon::Instantiate() {
    if (!m_NumberSelect && m_NumberSelectCloner) {
        m_NumberSelect = m_NumberSelectCloner->GetInst<NumberSelect>();
    }
    if (!m_ItemIcon && m_ItemIconCloner) {
        m_ItemIcon = m_ItemIconCloner->GetInst<ItemIconWithFrame>();
    }
}

// Binds the cell to the entry in m_Data and redraws it. Clearing the dirty flag drops a change
// still waiting from the entry shown before, which would otherwise be reported under the new item.
void UpgradeMaterialIcon::ApplyData() {
    ScrollItemIcon::ApplyData();
    m_UpgradeMaterialData = m_Data.As<UpgradeMaterialData>();
    m_IsDirty = false;
    Instantiate();
    if (!m_NumberSelect || !Entry()) {
        return;
    }
    // No callback is bound while the range and the number are set, so neither step can mark the
    // cell dirty as if the player had changed it.
    m_NumberSelect->SetChangeCurrentNumCallBack(nullptr);
    // The selector stops at the smaller of the limit and the stock. With m_LimitCount 0 the limit
    // becomes USE_MATERIAL_MAX, so 7 owned units give a top of 7 unless that maximum is lower. The
    // next line keeps the top from falling below 0.
    const int limit = std::min(EffectiveLimit(Entry()->m_LimitCount), Entry()->m_HaveNum);
    m_NumberSelect->SetRange(0, std::max(limit, 0));
    m_NumberSelect->SetCurrentNum(Entry()->m_UseNum, false);
    m_NumberSelect->SetChangeCurrentNumCallBack(Bind(this, &UpgradeMaterialIcon::OnChangeCurrentNum));
    UpdateDisplay(false);
    UpdateEnableIncrease();
}

void UpgradeMaterialIcon::UpdateDisplay(bool enableCallback) {
    const UpgradeMaterialData* entry = Entry();
    if (!entry) {
        return;
    }
    if (m_NumberSelect) {
        m_NumberSelect->SetCurrentNum(entry->m_UseNum, enableCallback);
    }
    if (m_ItemIcon) {
        m_ItemIcon->Apply(entry->m_ItemID, false, true);
    }
    if (m_NameTextObj) {
        m_NameTextObj->SetText(entry->m_ItemName);
    }
    if (m_HaveNumTextObj) {
        // The count shown is what would be left: 10 owned with 3 chosen reads 7 in red, and with
        // none chosen it reads 10 in the plain colour.
        m_HaveNumTextObj->SetText(entry->m_UseNum == 0
                                      ? ItemHaveNumToString(entry->m_HaveNum, true)
                                      : "<color=red>" + ItemHaveNumToString(entry->m_HaveNum - entry->m_UseNum, true) +
                                            "</color>");
    }
}

void UpgradeMaterialIcon::UpdateUI() {
    // Cleared before the checks, so a cell that has no entry or panel is not taken up again on
    // every frame.
    m_IsDirty = false;
    UpgradeMaterialData* entry = Entry();
    const Handle<UpgradeMaterialPanel> panel = Panel();
    if (!entry || !m_NumberSelect || !panel) {
        return;
    }
    if (panel->ReceiveUseItem) {
        // The handler may keep fewer units than were asked for, so the number is read back from
        // the panel. If the player sets 5 and the panel holds 3 afterwards, entry and selector
        // both return to 3. Without a handler m_UseNum stays as it was and the selector goes back
        // to it.
        panel->ReceiveUseItem(entry->m_ItemID, m_NumberSelect->GetCurrentNum());
        entry->m_UseNum = panel->GetUseItemNum(entry->m_ItemID);
    }
    UpdateDisplay(false);
    UpdateEnableIncrease();
}

// Governs adding only. The answer depends on the whole selection, so a choice made in one cell can
// change it for the others, and the list has a method to refresh all visible cells.
void UpgradeMaterialIcon::UpdateEnableIncrease() {
    const Handle<UpgradeMaterialPanel> panel = Panel();
    if (!m_NumberSelect || !Entry() || !panel) {
        return;
    }
    m_NumberSelect->SetAddInteractable(panel->CheckEnableIncrease(Entry()->m_ItemID));
    m_NumberSelect->UpdateColor();
}

// Sets the number from outside the cell and redraws with the callback off, so that the correction
// does not come back as a change by the player.
void UpgradeMaterialIcon::ForceUpdateNumber(int useNum) {
    if (UpgradeMaterialData* entry = Entry()) {
        entry->m_UseNum = useNum;
        UpdateDisplay(false);
    }
}

// Only sets a flag. Several changes within one frame thus lead to one UpdateUI call, made from the
// list's LateUpdate.
void UpgradeMaterialIcon::OnChangeCurrentNum() {
    if (Entry()) {
        m_IsDirty = true;
    }
}

int UpgradeMaterialIcon::GetItemID() const {
    return Entry() ? Entry()->m_ItemID : -1;
}

// The list.

void UpgradeMaterialList::Setup(eMode mode, Handle<UpgradeMaterialPanel> owner, int64_t charaMngID) {
    // Mode, owner and character have to be stored before Setup() runs, because Build reads them to
    // decide what to list. Calling Setup() alone later rebuilds the list for the same three.
    m_Mode = mode;
    m_Owner = std::move(owner);
    m_CharaMngID = charaMngID;
    Setup();
}

void UpgradeMaterialList::Setup() {
    ScrollViewBase::Setup();
    Build();
}

Ref<UpgradeMaterialData> UpgradeMaterialList::CreateMaterialData(int itemID, const std::string& itemName,
                                                                 int limitCount) const {
    auto entry = MakeRef<UpgradeMaterialData>();
    entry->m_ItemID = itemID;
    entry->m_ItemName = itemName;
    // A copy of the stock at this moment; ResetUseNum reads it again after items have been spent.
    entry->m_HaveNum = Owned(itemID);
    entry->m_UseNum = 0;
    entry->m_LimitCount = limitCount;
    return entry;
}

// The result holds a pointer to itemRow, not a copy, so the rows must outlive the sorting. Build
// keeps them in a local vector declared before the sorted one.
UpgradeMaterialList::ItemSortData UpgradeMaterialList::CreateItemSortData(const ItemListDB_Param& itemRow,
                                                                          int limitCount) const {
    return {CreateMaterialData(itemRow.m_ID, itemRow.m_Name, limitCount), &itemRow};
}

// Page list and full list share the same entry, so a number changed through one is seen in the
// other. An entry whose page is out of range goes into the full list alone.
void UpgradeMaterialList::AddItem(const Ref<UpgradeMaterialData>& entry, int page) {
    if (page >= 0 && page < Count(m_ItemDataLists)) {
        m_ItemDataLists[page].push_back(entry);
    }
    m_AllItemDataList.push_back(entry);
}

void UpgradeMaterialList::Build() {
    m_ItemDataLists.clear();
    m_AllItemDataList.clear();
    const Handle<GameSystem> game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    const ItemListDB& items = Db().GetItemListDB();
    auto add = [&](const ItemListDB_Param& item, int limit, int page) {
        AddItem(CreateMaterialData(item.m_ID, item.m_Name, limit), page);
    };
    switch (m_Mode) {
    case eMode::Chara: {
        m_ItemDataLists.resize(includeSpecifyLength);
        // Pages follow the order of ELEMENT_SORT, as the tab labels do, so a tab's index is also
        // its page. The smaller bound keeps the loop inside both ELEMENT_SORT and m_ItemDataLists.
        for (int page = 0; page < std::min(includeSpecifyLength, ELEMENT_PAGES); ++page) {
            const std::vector<ItemListDB_Param> rows = EditUtility::GetUpgradeItemParams(ELEMENT_SORT[page]);
            std::vector<ItemSortData> owned;
            for (const ItemListDB_Param& row : rows) {
                if (Owned(row.m_ID) >= 1) {
                    // A limit of 0 sets none of its own; EffectiveLimit later turns it into
                    // USE_MATERIAL_MAX.
                    owned.push_back(CreateItemSortData(row, 0));
                }
            }
            // Higher rarity comes first, then the lower sort ID: rarity 5 with sort ID 9 stands
            // before rarity 4 with sort ID 1. Full ties keep the order of the rows.
            std::ranges::stable_sort(owned, [](const ItemSortData& a, const ItemSortData& b) {
                return a.itemRow->m_Rare != b.itemRow->m_Rare ? a.itemRow->m_Rare > b.itemRow->m_Rare
                                                              : a.itemRow->m_sortID < b.itemRow->m_sortID;
            });
            for (const ItemSortData& sorted : owned) {
                AddItem(sorted.entry, page);
            }
        }
        break;
    }
    case eMode::Weapon: {
        m_ItemDataLists.resize(1);
        const std::vector<ItemListDB_Param> rows = EditUtility::GetWeaponUpgradeItemParams();
        std::vector<ItemSortData> owned;
        for (const ItemListDB_Param& row : rows) {
            if (Owned(row.m_ID) >= 1) {
                owned.push_back(CreateItemSortData(row, 0));
            }
        }
        std::ranges::stable_sort(owned, {}, [](const ItemSortData& sorted) { return sorted.itemRow->m_sortID; });
        for (const ItemSortData& sorted : owned) {
            AddItem(sorted.entry, 0);
        }
        break;
    }
    case eMode::LimitBreak: {
        m_ItemDataLists.resize(1);
        const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(m_CharaMngID);
        // An unknown character leaves the list empty, but the break still reaches ChangePage
        // below, so rows from an earlier build are cleared from view.
        if (!chara) {
            break;
        }
        const CharacterListDB_Param& card =
            CharacterListDB_Ext::GetParam(Db().CharaListDB(), chara->Param()->CharaID());
        const CharacterLimitBreakListDB_Param& recipe =
            CharacterLimitBreakListDB_Ext::GetParam(Db().CharaLimitBreakListDB(), card.m_LimitBreakRecipeID);
        const int max = TruncToInt(
            VelkaDefineDB_Ext::GetValue(Db().GetVelkaDefineDB(), eVelkaDefineDB::CharacterLimitBreakCountMax));
        // Listed whether the player owns them or not: the page shows what the recipe takes.
        // The class item stands under the same test as the other kinds: a recipe without one (-1, or none asked
        // for each step) lists nothing for it rather than an empty row that nothing could pay.
        if (recipe.m_ItemID != -1 && recipe.m_ItemNum >= 1) {
            // The limit covers every step from the first to the last: 5 units a step and 4 steps
            // give 20. Steps already taken are not subtracted. A product above USE_MATERIAL_MAX is
            // cut to that by EffectiveLimit.
            add(ItemListDB_Ext::GetParam(items, recipe.m_ItemID), recipe.m_ItemNum * max, 0);
        }
        if (recipe.m_TitleItemNum >= 1) {
            // This item is not named in the recipe: the character's named type leads to a title
            // type, and the title's row gives the item, with -1 for none. The recipe supplies only
            // the number.
            const eTitleType work = NamedListDB_Ext::GetTitleType(Db().GetNamedListDB(), chara->Param()->NamedType());
            const int workItem = TitleListDB_Ext::GetParam(Db().GetTitleListDB(), work).m_LimitBreakItemID;
            if (workItem != -1) {
                add(ItemListDB_Ext::GetParam(items, workItem), recipe.m_TitleItemNum * max, 0);
            }
        }
        if (recipe.m_AllClassItemID != -1 && recipe.m_AllClassItemNum >= 1) {
            add(ItemListDB_Ext::GetParam(items, recipe.m_AllClassItemID), recipe.m_AllClassItemNum * max, 0);
        }
        break;
    }
    }
    // Forced, because the entries are new while the page number is not; otherwise ChangePage would
    // return at once and leave the old entries on show.
    ChangePage(m_SelectPage, true);
}

void UpgradeMaterialList::ChangePage(int page, bool force) {
    if (!force && page == m_SelectPage) {
        return;
    }
    m_SelectPage = page;
    const Entries* shown = nullptr;
    // Outside Chara mode there are no tabs to obey, so the page number is stored but the full list
    // is shown.
    if (m_Mode != eMode::Chara) {
        shown = &m_AllItemDataList;
    } else if ((page >= 0 && page < ELEMENT_PAGES) || page == includeSpecifyLength - 1) {
        if (page < Count(m_ItemDataLists)) {
            shown = &m_ItemDataLists[page];
        }
    }
    // When the page has no list, the rows already in the view stay, and only the scroll position
    // and the drawing are renewed.
    if (shown) {
        RemoveAllData();
        for (const Ref<UpgradeMaterialData>& entry : *shown) {
            ScrollViewBase::AddItem(entry);
        }
    }
    SetScrollNormalizedPosition(1);
    Refresh();
}

// Gives the cells on show at this moment. Items out of view are left out, so whatever must hold
// for them has to be written to their entries.
std::vector<Handle<UpgradeMaterialIcon>> UpgradeMaterialList::VisibleCells() const {
    std::vector<Handle<UpgradeMaterialIcon>> cells;
    for (const Ref<DispItem>& item : m_ActiveDispItemList) {
        if (item->m_Visible) {
            if (const auto cell = item->m_ItemIconObject.As<UpgradeMaterialIcon>()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// Goes through the full list so that entries on other tabs are reset too. Applying the visible
// cells again also renews their range: 10 owned and 4 spent leaves a selector that ends at 6. An
// item that has run out keeps its row until the next Build.
void UpgradeMaterialList::ResetUseNum() {
    for (const Ref<UpgradeMaterialData>& entry : m_AllItemDataList) {
        entry->m_HaveNum = Owned(entry->m_ItemID);
        entry->m_UseNum = 0;
    }
    for (const Handle<UpgradeMaterialIcon>& cell : VisibleCells()) {
        cell->ApplyData();
    }
}

void UpgradeMaterialList::UpdateEnableIncrease() {
    for (const Handle<UpgradeMaterialIcon>& cell : VisibleCells()) {
        cell->UpdateEnableIncrease();
    }
}

// Touches visible cells only, and an item missing from orderList keeps its number.
void UpgradeMaterialList::ForceUpdateNumber(const EditDefine::ItemCounts& orderList) {
    for (const Handle<UpgradeMaterialIcon>& cell : VisibleCells()) {
        const auto found = std::ranges::find(orderList, cell->GetItemID(), &std::pair<int, int>::first);
        if (found != orderList.end()) {
            cell->ForceUpdateNumber(found->second);
        }
    }
}

// All dirty cells hand in their numbers before the owner is told, so it works out its totals once,
// from the complete selection.
void UpgradeMaterialList::LateUpdate() {
    ScrollViewBase::LateUpdate();
    bool changed = false;
    for (const Handle<UpgradeMaterialIcon>& cell : VisibleCells()) {
        if (cell->IsDirty()) {
            cell->UpdateUI();
            changed = true;
        }
    }
    if (changed && m_Owner) {
        m_Owner->ExecuteOnMaterialsChanged();
    }
}

// The strip of chosen items.

SelectItemPanel::UseItemIconInfo::UseItemIconInfo(Handle<Node> obj) : m_Obj(std::move(obj)) {
    if (m_Obj) {
        m_IconComponent = m_Obj->GetComponentInChildren<ItemIconWithFrame>(Inactive::Include);
        // A ready icon under the node is preferred; only without one is an icon made from the
        // template. Both searches include inactive nodes, since a slot may be hidden when it is
        // set up.
        if (!m_IconComponent) {
            if (const auto cloner = m_Obj->GetComponentInChildren<TemplateCloner>(Inactive::Include)) {
                m_IconComponent = cloner->GetInst<ItemIconWithFrame>();
            }
        }
        m_Number = m_Obj->GetComponentInChildren<ImageNumbers>(Inactive::Include);
    }
}

void SelectItemPanel::UseItemIconInfo::Reset() {
    // -1 marks the slot as empty, which is what the click handler tests. The icon and number keep
    // their last content, hidden, until ApplyIcon replaces them.
    m_ID = -1;
    SetActive(false);
}

void SelectItemPanel::UseItemIconInfo::SetActive(bool flag) {
    OptionalPart::Show(m_Obj, flag);
    SetActiveItemIcon(flag);
}

void SelectItemPanel::UseItemIconInfo::ApplyIcon(int itemID, int num) {
    m_ID = itemID;
    if (m_IconComponent) {
        m_IconComponent->Apply(itemID, false, true);
    }
    if (m_Number) {
        m_Number->SetValue(num);
    }
}

void SelectItemPanel::UseItemIconInfo::SetActiveItemIcon(bool flag) {
    if (m_IconComponent) {
        m_IconComponent->SetEnableRenderItemIcon(flag);
    }
}

void SelectItemPanel::Setup() {
    // The panel runs this at each of its own setups; without the clear, every opening would add
    // another set of slots for the same nodes.
    m_UseItemIconInfo.clear();
    for (const Handle<Node>& obj : m_UseItemObjs) {
        m_UseItemIconInfo.emplace_back(obj);
        m_UseItemIconInfo.back().Reset();
    }
    m_IsSetup = true;
}

void SelectItemPanel::ResetUseItem() {
    for (UseItemIconInfo& slot : m_UseItemIconInfo) {
        slot.Reset();
    }
}

// Slots follow the order of the selection, so removing an item moves the later ones forward. With
// five slots and two items, slots 0 and 1 are filled and 2 to 4 are reset; items beyond the last
// slot are not drawn.
void SelectItemPanel::Apply(const EditDefine::ItemCounts& selection) {
    for (int i = 0; i < Count(m_UseItemIconInfo); ++i) {
        UseItemIconInfo& slot = m_UseItemIconInfo[i];
        if (i < Count(selection)) {
            slot.SetActive(true);
            slot.ApplyIcon(selection[i].first, selection[i].second);
        } else {
            slot.Reset();
        }
    }
}

void SelectItemPanel::SetActiveSelectItemIcon(bool flag) {
    for (UseItemIconInfo& slot : m_UseItemIconInfo) {
        slot.SetActiveItemIcon(flag);
    }
}

void SelectItemPanel::OnClickIconCallBack(int slotIndex) {
    // A click on an empty slot, or on an index for which no node was set up, does nothing.
    if (!HasIndex(m_UseItemIconInfo, slotIndex) || m_UseItemIconInfo[slotIndex].ID() == -1) {
        return;
    }
    if (const Handle<GameSystem> game = GameSystem::Inst(); game && game->GetItemDetailWindow()) {
        game->GetItemDetailWindow()->OpenItem(m_UseItemIconInfo[slotIndex].ID());
    }
}

// The information box.

void UpgradeInfoPanel::Apply(int64_t exp, int gold) {
    if (m_ExpText) {
        m_ExpText->SetText(ExpValueToString(exp, true));
    }
    if (m_MoneyText) {
        const std::string text = GoldValueToString(gold, true);
        // The cost is marked as not enough only when the player has less than it: 400 gold against
        // 500 is marked, exactly 500 is not.
        m_MoneyText->SetText(PlayerGold() < gold ? GetNotEnoughString(text) : text);
    }
}

// The panel.

void UpgradeMaterialPanel::Setup(eMode mode, int64_t charaMngID) {
    if (m_InfoSelectItem) {
        m_InfoSelectItem->Setup();
        // The number of different items that may be chosen comes from the strip, so the strip is
        // set up before it is asked.
        m_LineupCount = m_InfoSelectItem->GetLineupCount();
    }
    // Comes before the list's Setup, since Build ends by opening the stored page; a page left from
    // an earlier opening would be shown otherwise.
    m_Scroll->SetSelectPage(0);
    m_Scroll->Setup(mode, Handle<UpgradeMaterialPanel>(this), charaMngID);
    if (mode == eMode::Chara && m_TabGroup) {
        // One tab for each element, named as the element is.
        std::vector<std::string> labels;
        for (const eElementType element : ELEMENT_SORT) {
            // The text is found by adding the element's value to the ID for fire, so the element
            // texts must stay consecutive and in the order of the enum.
            labels.push_back(Db().GetTextCommon(eText_CommonDB(ToInt(eText_CommonDB::ElementFire) + ToInt(element))));
        }
        m_TabGroup->Setup(labels, 0);
        if (const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID)) {
            // Opens the tab of the character's own element. On the first setup no tab handler is
            // bound yet, so the page is changed directly; if that page is already open, the call
            // does nothing.
            m_TabGroup->SetSelectIdx(ElementEnumToSortIdx(chara->Param()->ElementType()));
            m_Scroll->ChangePage(m_TabGroup->SelectIdx(), false);
        }
        // The detail screen sets the panel up at every opening; one handler, however often, so that a change of
        // tab tells the owner once.
        m_TabGroup->OnChangeIdx().Remove(Bind(this, &UpgradeMaterialPanel::OnTabChanged));
        m_TabGroup->OnChangeIdx().Add(Bind(this, &UpgradeMaterialPanel::OnTabChanged));
    }
    // The selection is emptied last. The list has just been built, so its numbers are reset
    // without building it again.
    ResetUseItem(false);
}

// A number below 1 removes the item and frees its place, and an item already chosen just takes the
// new number. A new item enters only while there is room: with five places taken a sixth is
// ignored without notice, which is why cells read the number back through GetUseItemNum.
void UpgradeMaterialPanel::SetSelectedItemNum(int itemID, int num) {
    const auto found = std::ranges::find(m_SelectItem, itemID, &std::pair<int, int>::first);
    if (found != m_SelectItem.end()) {
        if (num < 1) {
            m_SelectItem.erase(found);
        } else {
            found->second = num;
        }
    } else if (num >= 1 && IsEmptyLineup()) {
        m_SelectItem.emplace_back(itemID, num);
    }
    if (m_InfoSelectItem) {
        m_InfoSelectItem->Apply(m_SelectItem);
    }
}

int UpgradeMaterialPanel::GetUseItemNum(int itemID) const {
    const auto found = std::ranges::find(m_SelectItem, itemID, &std::pair<int, int>::first);
    return found != m_SelectItem.end() ? found->second : 0;
}

// With isClear the list is rebuilt, so items the player has used up disappear; without it the rows
// stay and only stock and numbers are renewed. Neither way calls ExecuteOnMaterialsChanged here,
// so a caller that shows totals must refresh them itself.
void UpgradeMaterialPanel::ResetUseItem(bool isClear) {
    m_SelectItem.clear();
    if (isClear) {
        const int page = GetSelectButtonIdx();
        m_Scroll->RemoveAllData();
        // Set between the clearing and the rebuilding, so that Build reopens the tab the player
        // was on.
        m_Scroll->SetSelectPage(page);
        m_Scroll->Setup();
    } else {
        m_Scroll->ResetUseNum();
    }
    if (m_InfoSelectItem) {
        m_InfoSelectItem->ResetUseItem();
    }
}

void UpgradeMaterialPanel::UpdateEnableIncrease() {
    m_Scroll->UpdateEnableIncrease();
}

void UpgradeMaterialPanel::ForceUpdateNumber(const EditDefine::ItemCounts& orderList) {
    m_Scroll->ForceUpdateNumber(orderList);
}

void UpgradeMaterialPanel::ApplyUpgradeInfoPanel(int64_t exp, int amount) {
    if (m_InfoPanel) {
        m_InfoPanel->Apply(exp, amount);
    }
}

void UpgradeMaterialPanel::SetInteractableDecideButton(bool flag) {
    if (const Handle<CustomButton> button = GetDecideButton()) {
        button->SetInteractable(flag);
    }
}

void UpgradeMaterialPanel::SetActiveSelectItemIcon(bool flag) {
    if (m_InfoSelectItem) {
        m_InfoSelectItem->SetActiveSelectItemIcon(flag);
    }
}

// A negative m_LineupCount means no limit on the number of different items. With 5 places, 4
// chosen items leave room and 5 do not; 0 lets nothing be chosen.
bool UpgradeMaterialPanel::IsEmptyLineup() const {
    return m_LineupCount < 0 || Count(m_SelectItem) < m_LineupCount;
}

// m_IsEnableIncrease can stop all adding. While it is on, a full strip blocks new items only, and
// those already chosen may still grow.
bool UpgradeMaterialPanel::CheckEnableIncrease(int itemID) const {
    return m_IsEnableIncrease && (IsEmptyLineup() || GetUseItemNum(itemID) > 0);
}

int UpgradeMaterialPanel::GetSelectButtonIdx() const {
    return m_TabGroup ? m_TabGroup->SelectIdx() : 0;
}

Handle<CustomButton> UpgradeMaterialPanel::GetDecideButton() const {
    return m_InfoPanel ? m_InfoPanel->GetDecideButton() : nullptr;
}

void UpgradeMaterialPanel::OnClickSelectButton() {
    OnClickSelectButton(GetSelectButtonIdx());
}

// The index passed in is dropped, and the current one is read from the tab group instead.
void UpgradeMaterialPanel::OnTabChanged(int /*idx*/) {
    OnClickSelectButton();
}

void UpgradeMaterialPanel::OnClickSelectButton(int idx) {
    // The page is turned before the announcement, so a listener finds the new page in place.
    // Choosing the open page again leaves the list alone but is still announced.
    m_Scroll->ChangePage(idx, false);
    CharaEditSceneMaterialPanel::OnClickSelectButton(idx);
}
