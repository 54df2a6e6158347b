/*
 * Runs the furniture shop and storage screen: the cells, the list window, the shop's confirmation
 * and the step machine that joins them. A cell's button goes through its data entry to OnChoose,
 * which records the choice and closes the window; RoomShopListUI then reads the record and picks
 * the next step. The confirmation and the number window work alike: they record an answer, which
 * is acted on once they have closed. A sale or a purchase for storage is requested from here and
 * leads back to the list, while a placement is handed to the room through the global parameters.
 */
#include "room/shop/RoomShopListUI.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "room/PlayScriptSoundId.h"
#include "room/UserRoomData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/builder/RoomBuilder.h"
#include "room/scene/RoomMain.h"
#include "room/scene/RoomMainProcesses.h"
#include "room/shop/RoomObjShopList.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "room/ui/RoomObjWindows.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/filter/FilterSortArgs.h"
#include "ui/widgets/filter/UISettings.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(RoomObjListItem, m_Icon, m_NameTextObj, m_HaveNumTextObj, m_CostTextObj, m_SalePriceTextObj, m_HaveObj,
       m_ShopObj, m_PlacementButton, m_BuyButton, m_SellButton, m_SaleIconObj, m_PickupIconObj, m_TutorialTarget);
METHODS(RoomObjListItem, OnPlacementButtonCallBack, OnSellButtonCallBack, OnBuyButtonCallBack);
FIELDS(RoomObjScroll);
FIELDS(RoomObjListWindow, m_TitleText, m_PlacementNumText, m_StoreNumText, m_HaveGoldText, m_Scroll, m_TabGroup,
       m_CloseButton, m_FilterButton);
// The window uses these two without a null check, whereas its texts and filter button may be
// absent.
REQUIRED(RoomObjListWindow, m_Scroll, m_TabGroup);
METHODS(RoomObjListWindow, OnCloseButtonCallBack, OnClickFilterButtonCallback);
FIELDS(RoomShopConfirmGroup, m_RoomObjInfo, m_PlacementButton, m_StoreButton, m_TutorialTarget);
METHODS(RoomShopConfirmGroup, OnClickStoreButtonCallBack, OnClickPlaceButtonCallBack, OnClickCloseButtonCallBack);
FIELDS(RoomShopListUI, m_AnimUIPlayerArray, m_ObjListGroup, m_BuyWindow, m_ConfirmGroup);
ENUM(RoomShopListUI::eStep, Hide, In, Idle, Confirm, NumSelect, NumSelectStock, LimitExtend, LimitExtendFail,
     BuyResponseWait, Sale, SaleResponseWait, Out, End);
ENUM(RoomShopListUI::eTransit, None, Back, Room);
ENUM(RoomObjListWindow::eButton, None, Placement, Sell, Buy);

using C = eRoomObjectCategory;
using Mode = RoomObjListWindow::eMode;
using BuyMode = RoomObjBuyWindow::eMode;
using BuyButton = RoomObjBuyWindow::eButton;

namespace {

constexpr int FLOOR_LIMIT = RoomMain::FLOOR_OBJECT_LIMIT;

const RoomObjectListDB_Param& Row(C category, int objID) {
    return RoomObjectListUtil::GetObjectParam(category, objID);
}

// A kind without a record counts as 0, since the sale of the last piece removes the record from
// the player's data.
int HaveNum(C category, int objID) {
    const auto owned = UserRoomUtil::GetUserRoomObjData(category, objID);
    return owned ? owned->HaveNum() : 0;
}

int RemainNum(C category, int objID) {
    const auto owned = UserRoomUtil::GetUserRoomObjData(category, objID);
    return owned ? owned->RemainNum() : 0;
}

// Limits the remaining pieces of all kinds together, unlike a row's `m_MaxNum`, which limits the
// owned pieces of one kind.
int StockLimit() {
    return UserDataManager::Current().GetUserData()->RoomObjectLimit();
}

// This and the two helpers below pass over an absent part, so a layout may leave out a text, node
// or button.
void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void Show(const Handle<Node>& node, bool on) {
    if (node) {
        node->SetActive(on);
    }
}

void Enable(const Handle<CustomButton>& button, bool on) {
    if (button) {
        button->SetInteractable(on);
    }
}

} // namespace

// ---- One cell

void RoomObjListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const Ref<RoomObjectItemData> entry = Entry();
    if (!entry) {
        return;
    }
    const C category = entry->m_ObjCategory;
    const RoomObjectListDB_Param& row = Row(category, entry->m_ObjID);
    if (m_Icon) {
        m_Icon->Apply(category, entry->m_ObjID);
    }
    SetText(m_NameTextObj, row.m_Name);
    const bool isShop = entry->m_Mode == RoomObjectItemData::eMode::Shop;
    Show(m_PickupIconObj, isShop && entry->m_IsPickup);
    const auto owned = UserRoomUtil::GetUserRoomObjData(category, entry->m_ObjID);
    if (isShop) {
        // A piece never owned shows a bare 0; an owned count is padded as the maximum is.
        SetText(m_HaveNumTextObj, owned ? fmt::format("{:>2}/{:>2}", owned->HaveNum(), row.m_MaxNum)
                                        : fmt::format("0/{:>2}", row.m_MaxNum));
        SetText(m_CostTextObj, UIUtility::GoldValueToString(entry->m_Cost, true));
        Show(m_HaveObj, false);
        Show(m_ShopObj, true);
        // The maximum is held against the pieces owned, not those in storage. With a maximum of
        // 10, a player with 4 placed and 6 stored cannot buy another.
        const bool full = owned && owned->HaveNum() >= row.m_MaxNum;
        Enable(m_BuyButton, !full && !UserDataManager::Current().GetUserData()->IsShortOfGold(entry->m_Cost));
        // One badge at a time: a featured piece on sale shows the featured icon, in line with the
        // sort order that puts featured first.
        Show(m_SaleIconObj, entry->m_IsSale && !entry->m_IsPickup);
        return;
    }
    // Storage shows what remains rather than what is owned, so a kind with 6 remaining and a
    // maximum of 10 reads "6/10" even when more are owned.
    SetText(m_HaveNumTextObj, fmt::format("{}/{}", owned ? owned->RemainNum() : 0, row.m_MaxNum));
    Show(m_HaveObj, true);
    Show(m_ShopObj, false);
    Show(m_SaleIconObj, false);
    const bool banned = RoomObjectListDB_Ext::CheckBanOnSell(row);
    Enable(m_SellButton, !banned);
    // The floor limit matters just for categories that count towards it. Swapping bedding replaces
    // a piece instead of adding one, so it stays possible in a full room.
    Enable(m_PlacementButton, entry->m_SwapBedding || !UserRoomUtil::IsPlacementCountObj(category) ||
                                  UserRoomUtil::GetUserRoomObjPlacementNum() < FLOOR_LIMIT);
    // For a piece that cannot be sold the text takes the place of the price, which explains the
    // disabled button.
    SetText(m_SalePriceTextObj, banned ? DatabaseManager::Current().GetTextCommon(eText_CommonDB::RoomBanOnSell)
                                       : UIUtility::GoldValueToString(row.m_SellAmount, true));
}

void RoomObjListItem::Destroy() {
    if (m_Icon) {
        m_Icon->Destroy();
    }
}

// Points the tutorial at this cell's buy button. RoomObjListWindow calls it once its cells are on
// show, because the arrow takes the button's position at that moment.
void RoomObjListItem::SetAttachCanvas() {
    if (m_TutorialTarget) {
        m_TutorialTarget->SetEnable(true);
    }
    if (const auto& tutorial = GameSystem::Inst()->GetTutorialMessage(); tutorial && m_BuyButton) {
        tutorial->SetEnableArrow(true);
        tutorial->SetArrowDirection(TutorialMessage::eArrowDirection::LeftTop);
        tutorial->SetArrowPosition(m_BuyButton->GetNode()->Position());
    }
}

// Without an entry this is the zero value, which is also the category of tab 1. An empty cell is
// told by ObjID, which is then -1.
eRoomObjectCategory RoomObjListItem::Category() const {
    const auto entry = Entry();
    return entry ? entry->m_ObjCategory : C{};
}

int RoomObjListItem::ObjID() const {
    const auto entry = Entry();
    return entry ? entry->m_ObjID : -1;
}

// The cell decides nothing itself: the entry carries the handlers that ApplyScroll bound, and
// these end in OnChoose of the window.
void RoomObjListItem::OnPlacementButtonCallBack() {
    if (const auto entry = Entry()) {
        entry->OnPlacementButtonCallBack();
    }
}

void RoomObjListItem::OnSellButtonCallBack() {
    if (const auto entry = Entry()) {
        entry->OnSellButtonCallBack();
    }
}

// Takes back the arrow and the target that SetAttachCanvas turned on, before the press closes the
// list.
void RoomObjListItem::OnBuyButtonCallBack() {
    if (const auto& tutorial = GameSystem::Inst()->GetTutorialMessage()) {
        tutorial->SetEnableArrow(false);
    }
    if (m_TutorialTarget) {
        m_TutorialTarget->SetEnable(false);
    }
    if (const auto entry = Entry()) {
        entry->OnBuyButtonCallBack();
    }
}

// ---- The list

namespace {

Ref<RoomObjListBackupParam> Backup() {
    const auto game = GameSystem::Inst();
    return game ? game->GetRoomObjListBackupParam() : nullptr;
}

bool IsRoomTutorial() {
    const auto game = GameSystem::Inst();
    return game && game->TutorialMng() && game->TutorialMng()->IsRoomTutorial();
}

// Both storage modes share one filter setting, apart from the shop's.
UISettings::eUsingType_Filter FilterOf(Mode mode) {
    return mode == Mode::Shop ? UISettings::eUsingType_Filter::RoomObjectShop
                              : UISettings::eUsingType_Filter::RoomObjectStrage;
}

} // namespace

RoomObjListWindow::RoomObjListWindow() : m_HaveList(std::make_unique<RoomObjHaveList>()) {}
// Defined where RoomObjHaveList is a complete type, which the `unique_ptr` needs in order to
// delete it.
RoomObjListWindow::~RoomObjListWindow() = default;

void RoomObjListWindow::Setup(Ref<RoomObjShopList> shopList) {
    m_ShopList = std::move(shopList);
    m_Scroll->Setup();
    const DatabaseManager& db = DatabaseManager::Current();
    std::vector<std::string> labels{db.GetTextCommon(eText_CommonDB::CommonAll)};
    // Tab 0 is "all" and tab i stands for category i - 1. Tab 3, for instance, is category 2 and
    // takes the text two after RoomObjectCategoryDesk, so the texts must stay in the order of the
    // categories.
    for (int i = 1; i < TAB_NUM; ++i) {
        labels.push_back(
            db.GetTextCommon(static_cast<eText_CommonDB>(ToInt(eText_CommonDB::RoomObjectCategoryDesk) + i - 1)));
    }
    m_TabGroup->Setup(labels);
    // Adds a handler at each call, so Setup is meant to run once for a window.
    m_TabGroup->OnChangeIdx() += Bind(this, &RoomObjListWindow::OnClickTabCallBack);
    GetNode()->SetActive(false);
}

const std::vector<Ref<ScrollItemData>>& RoomObjListWindow::Entries() const {
    return m_Scroll->GetDataList();
}

// Refreshes the counters, restores the tab and scroll of the mode, and shows the list at once if
// it is already prepared. Otherwise UpdatePrepare opens it in a later frame. A prepared list is
// reused in the shop alone, while the mode and the offer stay the same.
void RoomObjListWindow::Open(eMode mode) {
    const DatabaseManager& db = DatabaseManager::Current();
    const UserData& player = *UserDataManager::Current().GetUserData();
    SetText(m_PlacementNumText, UIUtility::ItemHaveNumToString(UserRoomUtil::GetUserRoomObjPlacementNum(), true) + "/" +
                                    UIUtility::ItemHaveNumToString(FLOOR_LIMIT, true));
    SetText(m_StoreNumText, UIUtility::ItemHaveNumToString(UserRoomUtil::GetUserRoomObjRemainNum(), true) + "/" +
                                UIUtility::ItemHaveNumToString(player.RoomObjectLimit(), true));
    SetText(m_HaveGoldText, UIUtility::GoldValueToString(player.Gold(), true));
    m_SelectButton = eButton::None;
    m_IsClosed = false;
    // A list prepared for another mode is of no use, even when its data is still at hand.
    if (mode != m_Mode) {
        m_IsDonePrepare = false;
    }
    // Must come before the restore: the record is kept by mode, and the tab change made there
    // builds the list of `m_Mode`.
    m_Mode = mode;
    RestoreBackupScrollAndTabIdx();
    const auto showFilter = [&](bool on) {
        if (m_FilterButton) {
            m_FilterButton->GetNode()->SetActive(on);
            m_FilterButton->SetIsDecided(on && IsFilterInUse());
        }
    };
    switch (mode) {
    case eMode::Shop:
        SetText(m_TitleText, db.GetTextCommon(eText_CommonDB::RoomShop));
        // The offer is missing on the first visit and after MarkRefresh. Coming back from the
        // confirmation finds it in place, and the list opens without waiting.
        if (!m_ShopList->IsAvailable()) {
            m_ShopList->Open();
            m_IsDonePrepare = false;
        }
        showFilter(true);
        break;
    case eMode::HaveBedding:
        SetText(m_TitleText, db.GetTextCommon(eText_CommonDB::RoomStore));
        m_HaveList->Open(false);
        m_IsDonePrepare = false;
        showFilter(false);
        break;
    case eMode::Have:
        SetText(m_TitleText, db.GetTextCommon(eText_CommonDB::RoomStore));
        // Read anew at each opening, because a sale or placement may have changed what remains.
        m_HaveList->Open(true);
        m_IsDonePrepare = false;
        showFilter(true);
        break;
    case eMode::Max: break;
    }
    GetNode()->SetActive(true);
    if (m_IsDonePrepare) {
        Apply();
        UIGroup::Open();
    }
    const bool tutorial = IsRoomTutorial();
    if (const auto& message = GameSystem::Inst()->GetTutorialMessage()) {
        message->SetEnableDark(tutorial);
    }
    // In the room tutorial the first cell is the one to buy, and stays where the arrow shows it.
    if (const auto rect = m_Scroll->GetNode()->GetComponent<ScrollRect>()) {
        rect->SetVertical(!tutorial);
    }
}

// Called in each frame of the Idle step. The test of `m_IsClosed` keeps a window that the player
// has just closed from being opened again.
void RoomObjListWindow::UpdatePrepare() {
    if (!m_IsDonePrepare && !m_IsClosed) {
        if (m_Mode == eMode::Shop) {
            if (!m_ShopList->IsAvailable()) {
                return;
            }
        } else if (!m_HaveList->IsAvailable()) {
            // The storage list takes two calls: the first builds it and returns, the second finds
            // it available and opens the window.
            m_HaveList->UpdateOpen();
            return;
        }
        m_IsDonePrepare = true;
        Apply();
        UIGroup::Open();
    }
    UpdateTutorialArrow();
}

// Waits for the window to come to rest, so that the arrow gets the final place of the button, and
// then does its work once for the life of the window.
void RoomObjListWindow::UpdateTutorialArrow() {
    if (m_IsOpenTutorial || !IsIdle() || !IsRoomTutorial()) {
        return;
    }
    // The first active cell is the one pointed at. If no cell is active yet, `m_IsOpenTutorial`
    // stays false and the next frame tries again.
    for (const auto& cell : m_Scroll->GetItemInstAll()) {
        if (cell && cell->GetNode()->IsActiveInHierarchy()) {
            if (const auto item = cell.As<RoomObjListItem>()) {
                item->SetAttachCanvas();
                m_IsOpenTutorial = true;
                return;
            }
        }
    }
}

// The order matters: UpdateTabStatus may move the selection off an empty tab, and the list must be
// made for the tab chosen after that.
void RoomObjListWindow::Apply() {
    UpdateTabStatus();
    ChangeCategory(m_TabGroup->SelectIdx());
}

bool RoomObjListWindow::IsFilterInUse() const {
    const auto game = GameSystem::Inst();
    return game && game->GetUISettings() && game->GetUISettings()->CheckFilterFlg(FilterOf(m_Mode));
}

void RoomObjListWindow::UpdateTabStatus() {
    // When bedding is being swapped its tab is the only one that can be chosen, and no counting is
    // needed.
    if (m_Mode == eMode::HaveBedding) {
        const int bedding = CategoryToTabIdx(C::Bedding);
        for (int i = 0; i < TAB_NUM; ++i) {
            m_TabGroup->SetIntaractable(i == bedding, i);
        }
        m_TabGroup->SetSelectIdx(bedding);
        return;
    }
    const bool filtered = IsFilterInUse();
    // The "all" tab stays open whatever the counts, as it is the one to fall back on.
    m_TabGroup->SetIntaractable(true, 0);
    bool selectedEmpty = false;
    for (int i = 1; i < TAB_NUM; ++i) {
        const C category = static_cast<C>(i - 1);
        const int count = m_Mode == eMode::Shop ? m_ShopList->GetSimulateFilteredItemNum(category)
                                                : m_HaveList->GetSimulateFilteredItemNum(category);
        // An empty category is closed off while a filter is in use; without a filter its tab stays
        // open. In either case an empty tab that is selected now gives way to tab 0, so the window
        // does not come up on an empty category.
        m_TabGroup->SetIntaractable(count != 0 || !filtered, i);
        selectedEmpty |= count == 0 && i == m_TabGroup->SelectIdx();
    }
    if (selectedEmpty) {
        m_TabGroup->SetSelectIdx(0);
    }
}

void RoomObjListWindow::ChangeCategory(int tabIdx) {
    m_Scroll->RemoveAllData();
    // For tab 0 this is -1, which is no category; the branches below test for tab 0, or use
    // Bedding outright, before it could matter.
    const C category = static_cast<C>(tabIdx - 1);
    switch (m_Mode) {
    case eMode::Shop: tabIdx == 0 ? m_ShopList->ClearFilter() : m_ShopList->DoFilter(category); break;
    case eMode::HaveBedding: m_HaveList->DoFilter(C::Bedding); break;
    default: tabIdx == 0 ? m_HaveList->ClearFilter() : m_HaveList->DoFilter(category); break;
    }
    ApplyScroll();
    BackupTabIdx();
}

void RoomObjListWindow::RestoreBackupScrollAndTabIdx() {
    if (const auto backup = Backup()) {
        // The tab group reports a change, and the list of that tab is made at once.
        m_TabGroup->SetSelectIdx(backup->GetTabIdx(m_Mode));
        // Set after the tab: a list made by the tab change would use up the reserve, which is
        // meant for the list that is shown when the window opens.
        m_BackupScrollRateReserve = backup->GetScrollRate(m_Mode);
    }
}

// Done when a button of a cell is pressed, so the player finds the same place after the
// confirmation or sale. Leaving by the close button clears it instead.
void RoomObjListWindow::BackupScroll() {
    if (const auto backup = Backup()) {
        backup->SetScrollRate(m_Mode, m_Scroll->GetScrollValue());
    }
}

void RoomObjListWindow::BackupTabIdx() {
    if (const auto backup = Backup()) {
        backup->SetTabIdx(m_Mode, m_TabGroup->SelectIdx());
    }
}

void RoomObjListWindow::ApplyScroll() {
    m_Scroll->RemoveAllData();
    // Returns the same Ref that it gives to the scroll, so the shop's loop can still fill in cost
    // and flags before Refresh.
    const auto add = [&](RoomObjectItemData::eMode mode, C category, int id) {
        auto entry = MakeRef<RoomObjectItemData>();
        entry->m_Mode = mode;
        entry->m_ObjCategory = category;
        entry->m_ObjID = id;
        // Lets the cell offer placement in a full room, since the chosen bedding replaces the
        // present one.
        entry->m_SwapBedding = m_Mode == eMode::HaveBedding;
        entry->OnPlacement = Bind(this, [this](C c, int objID) { OnChoose(eButton::Placement, c, objID); });
        entry->OnSell = Bind(this, [this](C c, int objID) { OnChoose(eButton::Sell, c, objID); });
        entry->OnBuy = Bind(this, [this](C c, int objID) { OnChoose(eButton::Buy, c, objID); });
        m_Scroll->AddItem(entry);
        return entry;
    };
    if (m_Mode == eMode::Shop) {
        for (int i = 0; i < m_ShopList->GetFilteredItemNum(); ++i) {
            const auto e = m_ShopList->GetFilteredItem(i);
            const auto entry = add(RoomObjectItemData::eMode::Shop, e->category, e->id);
            entry->m_Cost = e->cost;
            entry->m_IsSale = e->sale;
            entry->m_IsPickup = e->isPickup;
        }
        m_ShopList->BufferingObjList();
    } else {
        for (int i = 0; i < m_HaveList->GetFilteredItemNum(); ++i) {
            const auto e = m_HaveList->GetFilteredItem(i);
            add(RoomObjectItemData::eMode::Have, e->category, e->id);
        }
        if (m_Mode == eMode::Have) {
            m_HaveList->BufferingObjList();
        }
    }
    // A negative reserve means there is nothing to restore. A reserve of 0.4 scrolls there and
    // becomes -1, so a later change of tab does not jump to the old place.
    if (m_BackupScrollRateReserve >= 0) {
        m_Scroll->SetScrollValue(std::exchange(m_BackupScrollRateReserve, -1.0f));
    }
    m_Scroll->Refresh();
}

// The choice is written before Close, because the screen reads it as soon as it sees the window
// closed. Category and id stay valid through the confirmation, number and purchase steps, which
// read them from here.
void RoomObjListWindow::OnChoose(eButton button, C category, int objID) {
    m_SelectButton = button;
    m_SelectObjCategory = category;
    m_SelectObjID = objID;
    BackupScroll();
    Close();
}

// None after closing is the sign to leave the screen. The selected category and id keep their
// former values.
void RoomObjListWindow::OnCloseButtonCallBack() {
    m_SelectButton = eButton::None;
    Close();
}

void RoomObjListWindow::Close() {
    // Tells a window that was closed from one still waiting for its entries; neither is visible.
    m_IsClosed = true;
    if (const auto backup = Backup()) {
        backup->ClearTmpDataList();
    }
    UIGroup::Close();
}

void RoomObjListWindow::OnClickFilterButtonCallback() {
    GameSystem::Inst()->OverlayUIMng()->Open(
        eOverlaySceneID::Filter,
        MakeRef<FilterUIArg>(FilterOf(m_Mode), Bind(this, &RoomObjListWindow::OnExecuteFilter)));
}

void RoomObjListWindow::OnExecuteFilter() {
    if (m_FilterButton) {
        m_FilterButton->SetIsDecided(IsFilterInUse());
    }
    // A new filter goes back to the "all" tab. Selecting tab 0 reports a change and so makes the
    // list, but when it is already selected nothing is reported and the list has to be made here.
    UpdateTabStatus();
    if (m_TabGroup->SelectIdx() != 0) {
        m_TabGroup->SetSelectIdx(0);
    } else {
        ChangeCategory(0);
    }
}

// ---- The shop's confirmation

void RoomShopConfirmGroup::Open(const RoomShopObjData& entry, Callback<> onClose) {
    Open(entry.category, entry.id, entry.cost, std::move(onClose));
}

void RoomShopConfirmGroup::Open(C category, int objID, int64_t amount, Callback<> onClose) {
    if (m_RoomObjInfo) {
        m_RoomObjInfo->Apply(category, objID, amount);
    }
    m_CloseAction = std::move(onClose);
    // Cleared at each opening, so that UpdateConfirm does not act on the answer to an earlier one.
    m_SelectButton = eButton::None;
    // Placing needs space on the floor and a kind below its maximum; storing needs just the
    // latter. With the floor at its limit and 3 of 10 owned, the store button alone is enabled.
    // Space in storage is looked at later, when the number is known.
    const bool full = HaveNum(category, objID) >= Row(category, objID).m_MaxNum;
    Enable(m_PlacementButton, UserRoomUtil::GetUserRoomObjPlacementNum() < FLOOR_LIMIT && !full);
    Enable(m_StoreButton, !full);
    UIGroup::Open();
}

// The three buttons record the answer and close; nothing is bought until the screen has seen the
// window hidden and asked for a number.
void RoomShopConfirmGroup::OnClickStoreButtonCallBack() {
    m_SelectButton = eButton::Store;
    Close();
}

void RoomShopConfirmGroup::OnClickPlaceButtonCallBack() {
    if (const auto game = GameSystem::Inst(); game && game->TutorialMng()->IsRoomTutorial()) {
        if (m_TutorialTarget) {
            m_TutorialTarget->SetEnable(false);
        }
        if (const auto& tutorial = game->GetTutorialMessage()) {
            tutorial->SetEnableArrow(false);
            tutorial->SetEnableDark(false);
        }
        // Keeps LateUpdate from turning the arrow and the target on again.
        m_AttachedCanvas = true;
    }
    m_SelectButton = eButton::Place;
    Close();
}

void RoomShopConfirmGroup::OnClickCloseButtonCallBack() {
    m_SelectButton = eButton::Close;
    Close();
}

// Runs until the place button is pressed in the tutorial, setting the arrow anew in each frame the
// window is idle, so it keeps to the button if that moves.
void RoomShopConfirmGroup::LateUpdate() {
    UIGroup::LateUpdate();
    const auto game = GameSystem::Inst();
    if (m_AttachedCanvas || !IsIdle() || !game || !game->TutorialMng()->IsRoomTutorial()) {
        return;
    }
    if (m_TutorialTarget) {
        m_TutorialTarget->SetEnable(true);
    }
    if (const auto& tutorial = game->GetTutorialMessage(); tutorial && m_PlacementButton) {
        tutorial->SetEnableArrow(true);
        tutorial->SetArrowDirection(TutorialMessage::eArrowDirection::LeftTop);
        tutorial->SetArrowPosition(m_PlacementButton->GetNode()->Position());
    }
}

void RoomShopConfirmGroup::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    if (m_RoomObjInfo) {
        m_RoomObjInfo->Destroy();
    }
    if (m_CloseAction) {
        // The member is emptied before the call. The action runs once, and if it opens the window
        // again, the new action is not wiped out afterwards.
        std::exchange(m_CloseAction, {})();
    }
}

// ---- The screen

void RoomShopListUI::Setup(Ref<RoomObjShopList> shopList, Handle<RoomBuilder> builder) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    m_Transit = eTransit::None;
    m_ShopList = std::move(shopList);
    // The window and this screen share one offer, so a refusal or refresh seen by one is seen by
    // the other.
    m_ObjListGroup->Setup(m_ShopList);
    m_builder = std::move(builder);
    ChangeStep(eStep::Hide);
}

void RoomShopListUI::PlayIn() {
    // Off while the screen is shown; PlayOut turns it on again, so the two calls belong in pairs.
    if (m_builder) {
        m_builder->SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), false);
    }
    // Each showing ends with a way out of its own: one played out by its owner is no hand-over to the room.
    m_Transit = eTransit::None;
    ChangeStep(eStep::In);
}

// A caller that wants to go back or to the room sets `m_Transit` first; otherwise the way out
// stays None.
void RoomShopListUI::PlayOut() {
    if (m_builder) {
        m_builder->SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), true);
    }
    ChangeStep(eStep::Out);
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
}

// Does the work of entering a step, while Update waits for its end. The two response waits are
// written to `m_Step` directly, as they have no such work. The selection is read at the top for
// any step, so the list window must exist even for Hide.
void RoomShopListUI::ChangeStep(eStep step) {
    m_Step = step;
    const C category = m_ObjListGroup->SelectObjCategory();
    const int objID = m_ObjListGroup->SelectObjID();
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        for (const auto& anim : m_AnimUIPlayerArray) {
            anim->PlayIn();
        }
        break;
    case eStep::Idle:
        ApplyShowing(eShowing::Idle);
        m_ObjListGroup->Open(m_Mode);
        break;
    case eStep::Confirm:
        ApplyShowing(eShowing::Idle);
        if (const auto entry = m_ShopList->GetItem(category, objID)) {
            m_ConfirmGroup->Open(*entry, {});
        } else {
            m_ConfirmGroup->Open(category, objID, 0, {});
        }
        break;
    case eStep::NumSelect: {
        ApplyShowing(eShowing::Idle);
        // Cleared before the window opens, so UpdateNumSelect waits for the answer to this window
        // and not the last one.
        selectBuyWindowButton = BuyButton::Invalid;
        m_IsBuyWindowSkipped = false;
        const auto entry = m_ShopList->GetItem(category, objID);
        // The button pressed in the confirmation is still held there and decides whether the
        // number is for storage or for the room.
        const BuyMode mode = m_ConfirmGroup->SelectButton() == RoomShopConfirmGroup::eButton::Store
                                 ? BuyMode::BuySendStockNumSelect
                                 : BuyMode::BuyPlaceNumSelect;
        m_BuyWindow->Open(category, objID, entry ? entry->cost : 0, mode,
                          Bind(this, &RoomShopListUI::OnCloseBuyWindow));
        break;
    }
    case eStep::NumSelectStock: EnterNumSelectStock(); break;
    case eStep::LimitExtend:
        // Asks for exactly the missing places: 98 remaining, 5 chosen and a limit of 100 give 3.
        // The ways into this step first check that the sum exceeds the limit, so the result is at
        // least 1.
        RoomMain::LimitExtendProcess::Request(UserRoomUtil::GetUserRoomObjRemainNum() + m_SelectNum - StockLimit(),
                                              Bind(this, &RoomShopListUI::OnLimitExtend));
        break;
    case eStep::Sale:
        ApplyShowing(eShowing::Idle);
        selectBuyWindowButton = BuyButton::Invalid;
        m_IsBuyWindowSkipped = false;
        m_BuyWindow->Open(category, objID, 0, BuyMode::SellNumSelect, Bind(this, &RoomShopListUI::OnCloseBuyWindow));
        break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        m_ObjListGroup->Close();
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    default: break;
    }
}

void RoomShopListUI::EnterNumSelectStock() {
    const C category = m_ObjListGroup->SelectObjCategory();
    const int objID = m_ObjListGroup->SelectObjID();
    selectBuyWindowButton = BuyButton::Invalid;
    // A number is asked for when there is a choice to make: with 3 remaining of a counted category
    // the window opens. With 1 remaining, a bedding swap or an uncounted category it is passed
    // over.
    if (RemainNum(category, objID) != 1 && m_Mode != Mode::HaveBedding && UserRoomUtil::IsPlacementCountObj(category)) {
        m_IsBuyWindowSkipped = false;
        m_BuyWindow->Open(category, objID, 0, BuyMode::PlaceNumSelect, Bind(this, &RoomShopListUI::OnCloseBuyWindow));
        ApplyShowing(eShowing::Idle);
        return;
    }
    // Stands in for a window answered with Yes and the number 1, so UpdateNumSelectStock goes on
    // in the next Update as it would after a real answer.
    m_SelectNum = 1;
    selectBuyWindowButton = BuyButton::Yes;
    m_IsBuyWindowSkipped = true;
}

// A window that was passed over has no closing to wait for. The steps that do open it must
// therefore reset the flag, or their answer would be taken while it is still on screen.
bool RoomShopListUI::IsBuyWindowDone() const {
    return m_IsBuyWindowSkipped || m_BuyWindow->IsHideOrOut();
}

void RoomShopListUI::Update() {
    switch (m_Step) {
    case eStep::In:
        // With no animations in the array the test holds at once, and the list opens in the first
        // Update.
        if (std::ranges::none_of(m_AnimUIPlayerArray,
                                 [](const auto& a) { return a->State() == AnimUIPlayer::STATE_IN; })) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle: UpdateIdle(); break;
    case eStep::Confirm: UpdateConfirm(); break;
    case eStep::NumSelect: UpdateNumSelect(); break;
    case eStep::NumSelectStock: UpdateNumSelectStock(); break;
    case eStep::Sale: UpdateSale(); break;
    case eStep::Out:
        // Both the animations and the list's own closing must be over, since either may take
        // longer.
        if (std::ranges::none_of(m_AnimUIPlayerArray,
                                 [](const auto& a) { return a->State() == AnimUIPlayer::STATE_OUT; }) &&
            m_ObjListGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    // The other steps wait for someone else: Hide for PlayIn, LimitExtend for OnLimitExtend, and
    // the response waits for their callbacks.
    default: break;
    }
}

void RoomShopListUI::UpdateIdle() {
    // Comes first, so that an offer that has arrived opens the list in the same frame.
    m_ObjListGroup->UpdatePrepare();
    // A refused offer never opens the list: the screen goes back rather than waiting for it.
    if (m_Mode == Mode::Shop && m_ShopList->IsFailed()) {
        m_Transit = eTransit::Back;
        PlayOut();
        return;
    }
    // The list opens only once its entries are at hand: until then it is hidden without having closed.
    if (!m_ObjListGroup->IsClosed()) {
        return;
    }
    switch (m_ObjListGroup->SelectButton()) {
    case RoomObjListWindow::eButton::Buy: ChangeStep(eStep::Confirm); break;
    case RoomObjListWindow::eButton::Placement: ChangeStep(eStep::NumSelectStock); break;
    case RoomObjListWindow::eButton::Sell: ChangeStep(eStep::Sale); break;
    case RoomObjListWindow::eButton::None:
        // Leaving the screen forgets the scroll place, which is kept while the player goes on to
        // buy, sell or place.
        if (const auto game = GameSystem::Inst(); game && game->GetRoomObjListBackupParam()) {
            game->GetRoomObjListBackupParam()->ClearScroll();
        }
        m_Transit = eTransit::Back;
        PlayOut();
        break;
    }
}

void RoomShopListUI::UpdateConfirm() {
    if (!m_ConfirmGroup->IsHideOrOut()) {
        return;
    }
    switch (m_ConfirmGroup->SelectButton()) {
    case RoomShopConfirmGroup::eButton::Store:
    // Both answers need a number first; NumSelect looks at the button again to tell them apart.
    case RoomShopConfirmGroup::eButton::Place: ChangeStep(eStep::NumSelect); break;
    case RoomShopConfirmGroup::eButton::Close: ChangeStep(eStep::Idle); break;
    case RoomShopConfirmGroup::eButton::None: break;
    }
}

void RoomShopListUI::UpdateNumSelect() {
    // The window must be gone and its answer in. The answer alone comes from the closing callback,
    // possibly before the window is hidden.
    if (!IsBuyWindowDone() || selectBuyWindowButton == BuyButton::Invalid) {
        return;
    }
    if (selectBuyWindowButton == BuyButton::No) {
        // No goes one step back to the confirmation of the same piece, not to the list.
        ChangeStep(eStep::Confirm);
        return;
    }
    const C category = m_ObjListGroup->SelectObjCategory();
    const int stocked = UserRoomUtil::GetUserRoomObjRemainNum();
    switch (m_ConfirmGroup->SelectButton()) {
    case RoomShopConfirmGroup::eButton::Store:
        // Filling storage exactly is allowed: with a limit of 100 and 98 remaining, 2 are bought
        // at once, while 3 first need an extension.
        if (StockLimit() < stocked + m_SelectNum) {
            ChangeStep(eStep::LimitExtend);
        } else {
            StartBuy();
        }
        break;
    case RoomShopConfirmGroup::eButton::Place: {
        // A counted piece goes onto the floor and needs no storage. An uncounted one replaces the
        // piece in place, and storage with enough space can take that, so neither needs a further
        // look.
        if (UserRoomUtil::IsPlacementCountObj(category) || StockLimit() >= stocked + m_SelectNum) {
            HandOver(true);
            break;
        }
        // The piece to be replaced is the one in the player's active room, also when the shop scene, which has no
        // room of its own, hands the purchase over.
        const int64_t own = UserDataManager::Current().GetUserData()->ID();
        const auto room = UserRoomUtil::GetManageIDToUserRoomData(UserRoomUtil::GetActiveRoomMngID(own));
        const auto placed = room ? UserRoomUtil::GetCategoryToPlacementData(*room, category) : nullptr;
        // With storage short, what counts is the piece to be replaced. If there is no active room,
        // no such piece, or CheckSwap is false for it, the purchase goes to the room without an
        // extension.
        if (placed && CheckSwap(placed->m_ManageID)) {
            ChangeStep(eStep::LimitExtend);
        } else {
            HandOver(true);
        }
        break;
    }
    default: ChangeStep(eStep::Idle); break;
    }
}

void RoomShopListUI::UpdateNumSelectStock() {
    if (!IsBuyWindowDone() || selectBuyWindowButton == BuyButton::Invalid) {
        return;
    }
    if (selectBuyWindowButton == BuyButton::No) {
        ChangeStep(eStep::Idle);
        return;
    }
    // The piece is already owned, so neither gold nor the storage limit comes into it.
    HandOver(false);
}

void RoomShopListUI::UpdateSale() {
    if (!IsBuyWindowDone() || selectBuyWindowButton == BuyButton::Invalid) {
        return;
    }
    if (selectBuyWindowButton == BuyButton::No) {
        ChangeStep(eStep::Idle);
        return;
    }
    // Read once: a later No of another window must not sell again.
    selectBuyWindowButton = BuyButton::Invalid;
    // A refused sale returns to the list too, rather than leaving the screen waiting with its list closed.
    m_ShopList->ExecuteSale(m_ObjListGroup->SelectObjCategory(), m_ObjListGroup->SelectObjID(), m_SelectNum,
                            Bind(this, &RoomShopListUI::OnResponseSale), Bind(this, &RoomShopListUI::OnResponseSale));
    m_Step = eStep::SaleResponseWait;
}

void RoomShopListUI::StartBuy() {
    // Clears the Yes that led here, so it cannot start a second purchase.
    selectBuyWindowButton = BuyButton::Invalid;
    RoomMain::BuySetProcess::Request(m_ObjListGroup->SelectObjCategory(), m_ObjListGroup->SelectObjID(), m_SelectNum,
                                     Bind(this, &RoomShopListUI::OnResponseBuy), m_builder ? m_builder.Get() : nullptr);
    m_Step = eStep::BuyResponseWait;
}

// Buys and places nothing itself: it leaves the request in the global parameters and plays out
// with Room as the way on. The request and `m_Transit` are both set before PlayOut, so they are in
// place when the screen ends.
void RoomShopListUI::HandOver(bool isBuy) {
    auto handOver = MakeRef<GameGlobalParameter::RoomShopRequestParam>();
    handOver->m_IsBuy = isBuy;
    handOver->m_Category = m_ObjListGroup->SelectObjCategory();
    handOver->m_RoomObjID = m_ObjListGroup->SelectObjID();
    handOver->m_PlacementNum = m_SelectNum;
    GameSystem::Inst()->GlobalParam()->SetRoomShopReqParam(handOver);
    m_Transit = eTransit::Room;
    PlayOut();
}

void RoomShopListUI::OnLimitExtend(bool isSuccess) {
    // Without the extra places the player may still choose a smaller number.
    if (!isSuccess) {
        ChangeStep(eStep::NumSelect);
        return;
    }
    // Takes up the path that was interrupted. Place comes to the extension with an uncounted
    // category alone and goes on to the room; what is left is Store, which buys here.
    if (m_ConfirmGroup->SelectButton() == RoomShopConfirmGroup::eButton::Place &&
        !UserRoomUtil::IsPlacementCountObj(m_ObjListGroup->SelectObjCategory())) {
        HandOver(true);
        return;
    }
    StartBuy();
}

void RoomShopListUI::OnCloseBuyWindow() {
    // Copied when the window closes, so later steps do not depend on the window, which is shared
    // by buying, selling and placing.
    m_SelectNum = m_BuyWindow->GetSelectNum();
    selectBuyWindowButton = m_BuyWindow->SelectButton();
}

void RoomShopListUI::OnResponseBuy(const std::optional<std::vector<int64_t>>& mngIDs) {
    // No ids means the purchase did not go through, so the offer may be out of date. It is marked
    // before the change to Idle, because that step opens the list and decides there whether to
    // fetch.
    if (!mngIDs && m_builder) {
        if (auto* owner = dynamic_cast<RoomMain*>(m_builder->GetOwner())) {
            owner->GetShopObjList().MarkRefresh();
        }
    }
    if (const auto game = GameSystem::Inst()) {
        game->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_003,
                                   Random::Range(0, 2) == 0 ? "voice_214" : "voice_215");
    }
    ChangeStep(eStep::Idle);
}

void RoomShopListUI::OnResponseSale() {
    // Opening the list again also reads the stored pieces anew, so a kind with nothing remaining
    // is gone from it.
    ChangeStep(eStep::Idle);
}

// Asks about the player's own active room, the same one in which UpdateNumSelect looked up the
// placed piece.
bool RoomShopListUI::CheckSwap(int64_t objMngID) const {
    const int64_t own = UserDataManager::Current().GetUserData()->ID();
    return RoomMain::CheckSwap(objMngID, UserRoomUtil::GetActiveRoomMngID(own));
}
