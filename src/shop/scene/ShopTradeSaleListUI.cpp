/*
 * Lets the player sell owned items for gold, through a tabbed list and a panel that picks how many
 * and previews the result. Setup wires the events and fills the first tab. A tapped entry raises
 * its item id, which opens the panel and puts the panel's own back handler on the global header
 * until CloseConfirm restores the old one. The chosen id and count leave through an event: nothing
 * here takes items or adds gold. After a sale Refresh has to run, because entries keep the counts
 * they were made with.
 */
#include "shop/scene/ShopTradeSaleListUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "shop/scene/ShopScreenAnims.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/list/UIItemSortUtility.h"
#include "ui/widgets/select/NumberSelect.h"

FIELDS(ShopTradeSaleListItem, m_ItemIconWithFrameCloner, m_NameText, m_HaveNumText, m_SaleAmountText);
REQUIRED(ShopTradeSaleListItem, m_ItemIconWithFrameCloner, m_NameText, m_HaveNumText, m_SaleAmountText);
FIELDS(ShopTradeSaleConfirmGroup, m_NumSelect, m_Item, m_BeforeGold, m_AfterGold);
REQUIRED(ShopTradeSaleConfirmGroup, m_NumSelect, m_Item, m_BeforeGold, m_AfterGold);
METHODS(ShopTradeSaleConfirmGroup, OnClickYesButtonCallBack, OnClickNoButtonCallBack);
FIELDS(ShopTradeSaleListUI, m_TabGroup, m_Scroll, m_ConfirmGroup);
REQUIRED(ShopTradeSaleListUI, m_TabGroup, m_Scroll, m_ConfirmGroup);
ENUM(ShopTradeSaleListUI::eTab, None, Upgrade, LimitBreak, Evolution, Weapon);

namespace {

/// What the counts are shown up to.
constexpr int SALE_NUM_MAX = 9999;

const ItemListDB_Param& ItemOf(int itemID) {
    return ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), itemID);
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

int64_t Gold() {
    return UserDataManager::Current().GetUserData()->Gold();
}

} // namespace

ShopTradeSaleListItemData::ShopTradeSaleListItemData(int itemID) : m_ItemID(itemID) {
    const ItemListDB_Param& item = ItemOf(itemID);
    m_NameText = item.m_Name;
    m_HaveNum = UserDataManager::Current().GetItemNum(itemID);
    m_SaleAmount = item.m_SaleAmount;
}

void ShopTradeSaleListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& entry = *m_Data.As<ShopTradeSaleListItemData>();
    m_ItemIconWithFrameCloner->GetInst<ItemIconWithFrame>()->Apply(entry.m_ItemID, false, true);
    m_NameText->SetText(entry.m_NameText);
    m_HaveNumText->SetText(UIUtility::ItemHaveNumToString(entry.m_HaveNum, true));
    m_SaleAmountText->SetText(UIUtility::GoldValueToString(entry.m_SaleAmount, false));
}

// Subtracts from the entry's stored count, not from the shown text, so repeated calls don't add
// up: with 10 owned, 3 shows a red 7 and a following 4 shows a red 6.
void ShopTradeSaleListItem::ChangeHaveNum(int useNum) {
    const auto& entry = *m_Data.As<ShopTradeSaleListItemData>();
    const std::string left = UIUtility::ItemHaveNumToString(entry.m_HaveNum - useNum, true);
    m_HaveNumText->SetText(useNum > 0 ? "<color=red>" + left + "</color>" : left);
}

void ShopTradeSaleConfirmGroup::Open(int itemID) {
    m_ItemID = itemID;
    // Has to be set before the number selection is touched below, because its change handler reads
    // the price from here.
    m_Data = MakeRef<ShopTradeSaleListItemData>(itemID);
    m_Item->SetItemData(m_Data);
    // The panel is opened many times but subscribes once; otherwise one change of the number would
    // run the handler once per past opening.
    if (!m_IsDonePrepare) {
        m_IsDonePrepare = true;
        m_NumSelect->OnChangeCurrentNum().Add(Bind(this, &ShopTradeSaleConfirmGroup::OnChangeValueCallBack));
    }
    m_NumSelect->SetCurrentNum(1, true);
    // Owning 3 allows 1 to 3, owning 12000 allows 1 to 9999.
    m_NumSelect->SetRange(1, std::min(m_Data->m_HaveNum, SALE_NUM_MAX));
    m_BeforeGold->SetText(UIUtility::GoldValueToString(Gold(), true));
    // Called directly so that the gold and the remaining count are right for this item even if
    // setting the number raised no change.
    OnChangeValueCallBack();
    UIGroup::Open();
}

void ShopTradeSaleConfirmGroup::OnClickYesButtonCallBack() {
    m_OnExecuteSaleButton(m_ItemID, m_NumSelect->GetCurrentNum());
}

void ShopTradeSaleConfirmGroup::OnChangeValueCallBack() {
    if (!m_Data) {
        return;
    }
    const int count = m_NumSelect->GetCurrentNum();
    // The price is widened before multiplying: 9999 items at 500000 gold make 4999500000, more
    // than a 32-bit int holds.
    m_AfterGold->SetText(UIUtility::GoldValueToString(Gold() + int64_t{m_Data->m_SaleAmount} * count, true));
    m_Item->ChangeHaveNum(count);
}

void ShopTradeSaleListUI::Setup() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    // The labels must stay in the order of eTab from Upgrade = 0, since the tab's index is cast
    // straight to eTab below.
    m_TabGroup->Setup({db.GetTextCommon(eText_CommonDB::ShopTradeSaleTabUpgrade),
                       db.GetTextCommon(eText_CommonDB::ShopTradeSaleTabLimitBreak),
                       db.GetTextCommon(eText_CommonDB::ShopTradeSaleTabEvolution),
                       db.GetTextCommon(eText_CommonDB::ShopTradeSaleTabWeaponItem)},
                      -1);
    m_TabGroup->OnChangeIdx().Add(Bind(this, [this](int index) { ApplyTab(static_cast<eTab>(index)); }));
    m_Scroll->Setup();
    ApplyTab(m_Tab);
    m_ConfirmGroup->OnExecuteSaleButton().Add(
        Bind(this, [this](int itemID, int num) { m_OnClickExecuteSaleButton(itemID, num); }));
    m_ConfirmGroup->OnCancelSaleButton().Add(Bind(this, &ShopTradeSaleListUI::OnCancelSaleButtonCallBack));
}

ShopTradeSaleListUI::eTab ShopTradeSaleListUI::TabOf(int itemType) {
    switch (static_cast<eItemType>(itemType)) {
    case eItemType::Upgrade: return eTab::Upgrade;
    case eItemType::LimitBreak: return eTab::LimitBreak;
    case eItemType::Evolution: return eTab::Evolution;
    case eItemType::Weapon: return eTab::Weapon;
    // None is -1 and matches none of the four tabs, so ApplyTab leaves such items out.
    default: return eTab::None;
    }
}

std::vector<int> ShopTradeSaleListUI::ListedItemIDs() {
    std::vector<int> ids;
    for (const auto& entry : m_Scroll->GetDataList()) {
        // The cast holds because ApplyTab, which fills this list, adds no other kind of entry.
        ids.push_back(static_cast<const ShopTradeSaleListItemData&>(*entry).m_ItemID);
    }
    return ids;
}

void ShopTradeSaleListUI::ApplyTab(eTab tab) {
    m_Tab = tab;
    m_Scroll->RemoveAllData();
    std::vector<int> ids;
    for (const auto& owned : UserDataManager::Current().UserItemDatas()) {
        const ItemListDB_Param& item = ItemOf(owned->ItemID());
        // A price of 0 is still listed; a negative one keeps the item out, as does an empty name
        // or a count of zero.
        if (owned->ItemNum() > 0 && item.m_SaleAmount >= 0 && !item.m_Name.empty() &&
            TabOf(static_cast<int>(item.m_Type)) == tab) {
            ids.push_back(item.m_ID);
        }
    }
    for (const int itemID : UIItemSortUtility::Sort(ids)) {
        auto entry = MakeRef<ShopTradeSaleListItemData>(itemID);
        entry->OnClick.Add(Bind(this, &ShopTradeSaleListUI::OnClickSaleListButtonCallBack));
        m_Scroll->AddItem(entry);
    }
}

Handle<UIGroup> ShopTradeSaleListUI::ConfirmPanel() const {
    return m_ConfirmGroup;
}

void ShopTradeSaleListUI::Refresh() {
    // Read before the list is emptied and put back once it is filled again. Items sold down to
    // zero drop out in between.
    const float scroll = m_Scroll->GetScrollValue();
    m_Scroll->RemoveAll();
    ApplyTab(m_Tab);
    m_Scroll->SetScrollValue(scroll);
}

void ShopTradeSaleListUI::OnClickSaleListButtonCallBack(int itemID) {
    m_MainGroup->Close();
    m_ConfirmGroup->Open(itemID);
    m_SceneInfo = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::SaleConfirm);
    // The handler in place now is kept for CloseConfirm, so it must be read before the panel's own
    // replaces it.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &ShopTradeSaleListUI::OnBackConfirmCallBack));
}

void ShopTradeSaleListUI::CloseConfirm() {
    // A set m_SceneInfo means the header still carries the panel's entry and handler. Clearing it
    // keeps a second call from restoring the handler again.
    if (m_SceneInfo) {
        Header()->RemoveSceneInfoStack(m_SceneInfo);
        m_SceneInfo = nullptr;
        Header()->SetBackButtonCallBack(m_SavedBackButtonCallBack);
    }
    m_MainGroup->Open();
    m_ConfirmGroup->Close();
}

void ShopTradeSaleListUI::OnBackConfirmCallBack(bool shortcut) {
    if (!shortcut) {
        CloseConfirm();
        return;
    }
    // A shortcut leaves the main list closed and the header as it is; the saved handler takes over
    // from here.
    m_ConfirmGroup->Close();
    m_SavedBackButtonCallBack(true);
}
