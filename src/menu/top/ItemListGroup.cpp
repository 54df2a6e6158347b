/*
 * Lists the owned items of one tab at a time. Setup names the tabs and hooks up their change
 * event, and both Open and a tab change go through ApplyTab, which rebuilds the list from the
 * player's items. Each entry keeps an item id and a count; the row draws them, and a tap on the
 * entry opens the shared detail window.
 */
#include "menu/top/ItemListGroup.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/list/UIItemSortUtility.h"

ENUM(ItemListGroup::eTab, None, Upgrade, LimitBreak, Evolution, Weapon, AbilitySphere, TradeItem, Etc);
FIELDS(ItemListGroup, m_TabGroup, m_Scroll);
REQUIRED(ItemListGroup, m_TabGroup, m_Scroll);
METHODS(ItemListGroup, OnChangeTabCallBack);
FIELDS(ItemListScrollItem, m_ItemIconWithFrameCloner, m_Text);
REQUIRED(ItemListScrollItem, m_ItemIconWithFrameCloner, m_Text);

ItemListGroup::eTab ItemListGroup::GetTab(eItemType type) {
    switch (type) {
    case eItemType::Upgrade: return eTab::Upgrade;
    // Evolution items go to index 1, which eTab calls LimitBreak, and Setup gives index 1 the
    // evolution caption, so the two agree on screen. The next case is the same the other way
    // round. Changing the mapping or the caption order alone would put items under the wrong
    // caption.
    case eItemType::Evolution: return eTab::LimitBreak;
    case eItemType::LimitBreak: return eTab::Evolution;
    case eItemType::Weapon: return eTab::Weapon;
    case eItemType::TradeItem: return eTab::TradeItem;
    case eItemType::AbilitySphere: return eTab::AbilitySphere;
    default: return eTab::Etc;
    }
}

void ItemListGroup::Setup() {
    using enum eText_CommonDB;
    m_Scroll->Setup();
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    // The captions must stay in the order of eTab from 0 on, because OnChangeTabCallBack casts the
    // tab's index straight to eTab.
    std::vector<std::string> captions;
    for (const eText_CommonDB id :
         {MenuItemTabUpgrade, MenuItemTabEvolution, MenuItemTabLimitBreak, MenuItemTabWeaponItem,
          MenuItemTabAbilitySphere, MenuItemTabTradeItem, MenuItemTabEtc}) {
        captions.push_back(db.GetTextCommon(id));
    }
    m_TabGroup->Setup(captions);
    m_TabGroup->OnChangeIdx() += Bind(this, &ItemListGroup::OnChangeTabCallBack);
}

void ItemListGroup::Open() {
    UIGroup::Open();
    // Filled directly, so the list is up to date on each opening even if ChangeIdx reports nothing
    // when tab 0 is already chosen.
    ApplyTab(eTab::Upgrade);
    m_TabGroup->ChangeIdx(0);
}

// Starts from an empty list and takes in items that are owned at least once, have a name and
// belong to the tab. The entries copy the count, so a later change in what the player owns shows
// only after another call.
void ItemListGroup::ApplyTab(eTab tab) {
    m_Tab = tab;
    m_Scroll->RemoveAllData();
    const ItemListDB& table = GameSystem::Inst()->DbMng()->GetItemListDB();
    std::vector<UIItemSortUtility::ItemSortData<Ref<UserItemData>>> listed;
    for (const Ref<UserItemData>& owned : UserDataManager::Current().UserItemDatas()) {
        const ItemListDB_Param& item = ItemListDB_Ext::GetParam(table, owned->ItemID());
        if (owned->ItemNum() > 0 && !item.m_Name.empty() && GetTab(item.m_Type) == tab) {
            listed.push_back({owned, item});
        }
    }
    for (const Ref<UserItemData>& owned : UIItemSortUtility::Sort(listed)) {
        m_Scroll->AddItem(MakeRef<ItemListScrollItemData>(owned->ItemID(), owned->ItemNum()));
    }
}

void ItemListScrollItemData::OnClickItemCallBack() {
    ScrollItemData::OnClickItemCallBack();
    GameSystem::Inst()->GetItemDetailWindow()->OpenItem(m_ItemID);
}

void ItemListScrollItem::ApplyData() {
    // The cast is unchecked: this row may only be given ItemListScrollItemData.
    const auto& entry = static_cast<const ItemListScrollItemData&>(*m_Data);
    Apply(entry.m_ItemID, entry.m_Num);
    if (!IsButtonAsApplied()) {
        ScrollItemIcon::ApplyData();
    }
}

void ItemListScrollItem::Apply(int itemID, int num) {
    m_ItemIconWithFrameCloner->GetInst<ItemIconWithFrame>()->Apply(itemID, false, true);
    // A count below 1 hides the label and leaves its old text. ApplyTab lists no such item, so
    // this matters only to other callers of Apply.
    m_Text->SetEnabled(num >= 1);
    if (num >= 1) {
        m_Text->SetText(UIUtility::ItemHaveNumToString(num, true));
    }
}
