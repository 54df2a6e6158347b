/*
 * Drives the windows around a room piece, namely the select bar, the information panel, the amount
 * chooser and the confirmations, as well as a friend's header and the list of rooms to visit. The
 * amount and confirmation windows fill themselves from the piece's table row and the player's
 * data, and keep the caller's callback. A click there records the answer and closes, and the
 * callback runs in OnFinishFinalize when closing is over. While a piece is edited or bought, the
 * select bar puts the global header away and its Close brings it back.
 */
#include "room/ui/RoomObjWindows.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "party/friends/FriendData.h"
#include "party/friends/FriendManager.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "room/PlayScriptSoundId.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/select/NumberSelect.h"

FIELDS(RoomObjSelectWindow, m_ObjName, m_PlacementButton, m_BuyButton, m_FlipButton, m_EditCancelButton,
       m_BuyFlipButton, m_BuyCancelButton, m_SendStockButton, m_TextAnim, m_InfoButtonsAnim, m_EditButtonsAnim,
       m_BuyButtonsAnim, m_FriendInvalidButtons);
METHODS(RoomObjSelectWindow, OnClickInfoButton, OnClickMoveButton, OnClickPutAwayButton, OnClickPlacementButton,
        OnClickBuyButton, OnClickFlipButton, OnClickCancelButton, OnClickSendStockButton);
FIELDS(RoomObjInfo, m_NameText, m_Descript, m_HaveNumText, m_SizeText, m_BuyPriceText, m_SalePriceText, m_Icon);
FIELDS(RoomObjInfoWindow, m_ObjInfo);
METHODS(RoomObjInfoWindow, OnClickCloseButtonCallBack);
FIELDS(RoomObjBuyWindow, m_RoomObjectIcon, m_ObjNameTextObj, m_BeforeGoldObj, m_AfterGoldObj, m_TitleText,
       m_ConfirmTextBuy, m_ConfirmTextPlace, m_NumSelectObj, m_NumSelect, m_YesButton, m_BuyObject, m_PlaceObject,
       m_TutorialTarget);
METHODS(RoomObjBuyWindow, OnChangeCurrentNumCallBack, OnClickYesButtonCallBack, OnClickNoButtonCallBack);
FIELDS(RoomObjConfirmWindow, m_RoomObjectIcon, m_ObjNameTextObj, m_ConfirmText);
METHODS(RoomObjConfirmWindow, OnClickFooterButtonCallBack);
FIELDS(RoomObjCancelSendStockWindow, m_RoomObjectIcon, m_ObjNameTextObj, m_ConfirmText, m_NumberText);
METHODS(RoomObjCancelSendStockWindow, OnClickFooterButtonCallBack);
FIELDS(RoomFriendInfo, m_IconCloner, m_NameText, m_Rank);
FIELDS(RoomFriendListWindow, m_Scroll);
METHODS(RoomFriendListWindow, OnCloseButtonCallBack);
ENUM(RoomObjSelectWindow::eButton, None, Info, Move, PutAway, Placement, Buy, Flip, Cancel, SendStock);
ENUM(RoomObjBuyWindow::eMode, BuySendStockNumSelect, BuyPlaceNumSelect, SellNumSelect, PlaceNumSelect);
ENUM(RoomObjConfirmWindow::eMode, Store, BuyAndPlacement, BuyAndStock, Sell);
ENUM(RoomObjCancelSendStockWindow::eType, SendStock, CancelSendStock, CancelBuy);

using C = eRoomObjectCategory;

namespace {

/// Pieces that stand on one floor at most.
constexpr int FLOOR_LIMIT = 50;
/// The most of a piece bought for the stock at once.
constexpr int STOCK_BUY_LIMIT = 10000;
constexpr const char* MESSAGE_BOARD_NAME = "メッセージボード";

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

// An unknown piece yields the table's first row, so the reference can be used without a check but
// may describe something else.
const RoomObjectListDB_Param& Row(C category, int objID) {
    return RoomObjectListUtil::GetObjectParam(category, objID);
}

// True implies that GameSystem::Inst() is not null, which the amount window relies on when it
// reaches for the tutorial message without another check.
bool IsRoomTutorial() {
    const auto game = GameSystem::Inst();
    return game && game->TutorialMng()->IsRoomTutorial();
}

// This and the two setters below skip an empty handle, so a layout may leave out parts it does not
// show.
void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void SetActive(const Handle<Node>& node, bool on) {
    if (node) {
        node->SetActive(on);
    }
}

void SetInteractable(const Handle<CustomButton>& button, bool on) {
    if (button) {
        button->SetInteractable(on);
    }
}

// A piece without an owned record counts as 0, the same as one the player has run out of.
int HaveNum(C category, int objID) {
    const auto owned = UserRoomUtil::GetUserRoomObjData(category, objID);
    return owned ? owned->HaveNum() : 0;
}

// The count that MaxSelectable allows to be sold or placed, unlike HaveNum, which is measured
// against the row's m_MaxNum.
int RemainNum(C category, int objID) {
    const auto owned = UserRoomUtil::GetUserRoomObjData(category, objID);
    return owned ? owned->RemainNum() : 0;
}

} // namespace

// ---- The select bar

namespace {

/// Plays in what is not shown or coming in already.
void PlayIn(const Handle<AnimUIPlayer>& anim) {
    if (anim && anim->State() != AnimUIPlayer::STATE_WAIT && anim->State() != AnimUIPlayer::STATE_IN) {
        anim->PlayIn();
    }
}

/// Plays out what is not hidden or going already.
void PlayOut(const Handle<AnimUIPlayer>& anim) {
    if (anim && anim->State() != AnimUIPlayer::STATE_HIDE && anim->State() != AnimUIPlayer::STATE_OUT) {
        anim->PlayOut();
    }
}

/// Right padding and spacing of a button set, with and without its turn button.
constexpr float FLIP_PADDING = 0;
constexpr float FLIP_SPACING = 6;
constexpr float NO_FLIP_PADDING = 40;
constexpr float NO_FLIP_SPACING = 100;

} // namespace

// Brings in the name and one button set while the other two go out. OpenMission passes an empty
// handle, which matches no set in the layout, so the name stands alone.
void RoomObjSelectWindow::Show(const Handle<AnimUIPlayer>& buttons, const std::string& name) {
    PlayIn(m_TextAnim);
    for (const Handle<AnimUIPlayer>& set : {m_InfoButtonsAnim, m_EditButtonsAnim, m_BuyButtonsAnim}) {
        set == buttons ? PlayIn(set) : PlayOut(set);
    }
    SetText(m_ObjName, name);
}

// The bar is in only when the panel is and none of its four parts is still entering. Hidden sets
// do not hold it up, because the test is for STATE_IN and not for being shown.
bool RoomObjSelectWindow::CheckInEnd() {
    return UIGroup::CheckInEnd() &&
           std::ranges::none_of(
               std::array{m_TextAnim, m_InfoButtonsAnim, m_EditButtonsAnim, m_BuyButtonsAnim},
               [](const Handle<AnimUIPlayer>& a) { return a && a->State() == AnimUIPlayer::STATE_IN; });
}

// The same test for leaving: one part still in STATE_OUT keeps the bar from counting as closed.
bool RoomObjSelectWindow::CheckOutEnd() {
    return UIGroup::CheckOutEnd() &&
           std::ranges::none_of(
               std::array{m_TextAnim, m_InfoButtonsAnim, m_EditButtonsAnim, m_BuyButtonsAnim},
               [](const Handle<AnimUIPlayer>& a) { return a && a->State() == AnimUIPlayer::STATE_OUT; });
}

// Two separate things are decided here. Whether the button responds follows canFlip, the state of
// the moment, while whether it is shown at all follows the piece's row. A piece that may turn but
// has no space for it therefore shows a disabled button.
void RoomObjSelectWindow::SetFlip(const Handle<AnimUIPlayer>& buttons, const Handle<CustomButton>& flip, C category,
                                  int objID, bool canFlip) {
    SetInteractable(flip, canFlip);
    const Handle<Node> set = buttons ? buttons->GetNode() : Handle<Node>();
    const Handle<Node> child = set ? set->FindDescendant("FlipButton") : Handle<Node>();
    // A set without a child of this name keeps the padding and spacing of its layout.
    if (!child) {
        return;
    }
    const bool turns = Row(category, objID).m_nonReverce == 0;
    child->SetActive(turns);
    if (const auto row = set->GetComponent<RowLayout>()) {
        // The current margins are read back first so that only the right one changes.
        Margins padding = row->Padding();
        padding.right = turns ? FLIP_PADDING : NO_FLIP_PADDING;
        row->SetPadding(padding);
        row->SetSpacing(turns ? FLIP_SPACING : NO_FLIP_SPACING);
    }
}

void RoomObjSelectWindow::OpenInfo(C category, int objID) {
    // Every opening forgets a button pressed while the bar was going away, when the room no longer listened: it was
    // no choice about the piece the bar now opens for.
    m_SelectButton = eButton::None;
    // Unlike the other openings, this one does not call HideHeader, so the header stays as it is
    // beside the information buttons.
    SetEnableGlobalUIMode(true);
    Open();
    m_EditingObjName = Row(category, objID).m_Name;
    Show(m_InfoButtonsAnim, m_EditingObjName);
}

void RoomObjSelectWindow::HideHeader() {
    const auto game = GameSystem::Inst();
    const auto header = game ? game->GetGlobalUI() : Handle<GlobalUI>();
    // A saved callback means the header is already away. Going from OpenEdit to OpenBuy without a
    // Close between them thus keeps the action saved first, instead of replacing it with whatever
    // the closed header holds.
    if (!header || m_SavedBackButtonCallBack) {
        return;
    }
    // The header steps aside while a piece is being placed; its back waits for the bar to close.
    m_SavedBackButtonCallBack = header->GetBackButtonCallBack();
    header->CloseKeepCallBack();
}

void RoomObjSelectWindow::OpenEdit(C category, int objID, const std::string& nameSuffix, bool canFlip) {
    m_SelectButton = eButton::None;
    HideHeader();
    SetEnableGlobalUIMode(false);
    Open();
    SetFlip(m_EditButtonsAnim, m_FlipButton, category, objID, canFlip);
    // The name is kept without its suffix, because ChangeNameSuffix builds the label from it
    // again.
    m_EditingObjName = Row(category, objID).m_Name;
    Show(m_EditButtonsAnim, m_EditingObjName + nameSuffix);
}

void RoomObjSelectWindow::OpenBuy(C category, int objID, const std::string& nameSuffix, bool canFlip) {
    m_SelectButton = eButton::None;
    HideHeader();
    SetEnableGlobalUIMode(false);
    Open();
    SetFlip(m_BuyButtonsAnim, m_BuyFlipButton, category, objID, canFlip);
    // The room tutorial allows neither sending to stock nor cancelling. Both buttons are set on
    // each opening, so they respond again once the tutorial is over.
    SetInteractable(m_SendStockButton, !IsRoomTutorial());
    SetInteractable(m_BuyCancelButton, !IsRoomTutorial());
    m_EditingObjName = Row(category, objID).m_Name;
    Show(m_BuyButtonsAnim, m_EditingObjName + nameSuffix);
}

void RoomObjSelectWindow::OpenMission() {
    m_SelectButton = eButton::None;
    HideHeader();
    SetEnableGlobalUIMode(false);
    Open();
    Show({}, MESSAGE_BOARD_NAME);
}

void RoomObjSelectWindow::Close() {
    // The header is given back before the panel's state is looked at, so this happens even when
    // the bar is already going out. Clearing the saved action makes a second Close leave the
    // header alone, where it could otherwise overwrite a back action set since.
    if (m_SavedBackButtonCallBack) {
        const auto game = GameSystem::Inst();
        if (const auto header = game ? game->GetGlobalUI() : Handle<GlobalUI>()) {
            header->OpenKeepCallBack();
            header->SetBackButtonCallBack(*m_SavedBackButtonCallBack);
        }
        m_SavedBackButtonCallBack.reset();
    }
    if (!IsHideOrOut()) {
        UIGroup::Close();
    }
    // All parts are sent out, whichever set was showing; PlayOut passes over those already hidden
    // or leaving.
    for (const Handle<AnimUIPlayer>& anim : {m_TextAnim, m_InfoButtonsAnim, m_EditButtonsAnim, m_BuyButtonsAnim}) {
        PlayOut(anim);
    }
}

void RoomObjSelectWindow::ChangeNameSuffix(const std::string& suffix) {
    // The new suffix replaces the old one: for a piece named Chair, " 1" followed by " 2" reads
    // "Chair 2", not "Chair 1 2".
    SetText(m_ObjName, m_EditingObjName + suffix);
}

// The edit and buy sets each have their own confirming button. Both are set, so the caller need
// not know which set is showing.
void RoomObjSelectWindow::SetPlaceButtonEnable(bool flg) {
    SetInteractable(m_PlacementButton, flg);
    SetInteractable(m_BuyButton, flg);
}

// The buttons are set outright in both directions. For a button that another method here also
// sets, whichever call comes last decides.
void RoomObjSelectWindow::SetFriendmode(bool flg) {
    for (const auto& button : m_FriendInvalidButtons) {
        SetInteractable(button, !flg);
    }
}

// ---- Information

void RoomObjInfo::Apply(C category, int objID, int64_t buyPrice) {
    const RoomObjectListDB_Param& row = Row(category, objID);
    if (m_Icon) {
        m_Icon->Apply(category, objID);
    }
    SetText(m_NameText, row.m_Name);
    SetText(m_Descript, row.m_Description);
    const auto owned = UserRoomUtil::GetUserRoomObjData(category, objID);
    // Owned count over the most that may be owned, such as "2 / 5"; a piece never owned starts
    // from 0.
    SetText(m_HaveNumText, fmt::format("{} / {}", owned ? owned->HaveNum() : 0, row.m_MaxNum));
    std::string size = fmt::format("{}×{}", row.m_SizeX, row.m_SizeY);
    // Only pieces that also take cells in front get a third number: 2 by 1 with a depth of 1 reads
    // "2×1×1".
    if (row.m_Depth > 0) {
        size += fmt::format("×{}", row.m_Depth);
    }
    SetText(m_SizeText, size);
    // The buying price is the caller's, as it may differ from the row's, while the selling price
    // is taken from the row. A negative selling amount shows the text for unsellable pieces in
    // place of a number.
    SetText(m_BuyPriceText, UIUtility::GoldValueToString(buyPrice, true));
    SetText(m_SalePriceText, RoomObjectListDB_Ext::CheckBanOnSell(row)
                                 ? Db().GetTextCommon(eText_CommonDB::RoomBanOnSell)
                                 : UIUtility::GoldValueToString(row.m_SellAmount, true));
}

void RoomObjInfo::Destroy() {
    if (m_Icon) {
        m_Icon->Destroy();
    }
}

void RoomObjInfoWindow::Open(C category, int objID) {
    if (m_ObjInfo) {
        // This window is given no price to show, so the buying label gets the text for 0 gold.
        m_ObjInfo->Apply(category, objID, 0);
    }
    UIGroup::Open();
}

// ---- Amount

int RoomObjBuyWindow::MaxSelectable(C category, int objID, int64_t unitPrice, eMode mode) {
    // Works out how many pieces the amount window may offer, as the smallest of the limits that
    // apply to the mode. unitPrice matters only when buying.
    const RoomObjectListDB_Param& row = Row(category, objID);
    const int placed = UserRoomUtil::GetUserRoomObjPlacementNum();
    switch (mode) {
    case eMode::BuySendStockNumSelect:
    case eMode::BuyPlaceNumSelect: {
        // The tutorial always offers exactly one, before ownership, floor space or gold is looked
        // at.
        if (IsRoomTutorial()) {
            return 1;
        }
        // How many more the player may own, which holds for both kinds of buying.
        int left = row.m_MaxNum - HaveNum(category, objID);
        int room = STOCK_BUY_LIMIT;
        if (mode == eMode::BuyPlaceNumSelect) {
            room = FLOOR_LIMIT - placed;
            // Pieces of a category that does not count towards the floor's limit are bought for
            // placing one at a time; a left of 0 stays 0.
            if (!UserRoomUtil::IsPlacementCountObj(category) && left >= 2) {
                left = 1;
            }
        }
        int most = std::min(left, room);
        // Gold limits only pieces whose row has a price. With 5 left to own, 47 placed, 1000 gold
        // and a unit price of 400, buying to place gives min(5, 3) = 3 and then min(3, 1000 / 400)
        // = 2. A unit price of 0 is not divided by and gives 0.
        if (row.m_BuyAmount > 0) {
            const int64_t gold = UserDataManager::Current().GetUserData()->Gold();
            most = std::min<int64_t>(most, unitPrice > 0 ? gold / unitPrice : 0);
        }
        return most;
    }
    // Selling is bounded by the remaining count alone, while placing must also fit the floor: 48
    // placed and 6 remaining allow 2.
    case eMode::SellNumSelect: return RemainNum(category, objID);
    case eMode::PlaceNumSelect: return std::min(FLOOR_LIMIT - placed, RemainNum(category, objID));
    }
    return 0;
}

void RoomObjBuyWindow::Open(C category, int objID, int64_t amount, eMode mode, Callback<> onClose) {
    const RoomObjectListDB_Param& row = Row(category, objID);
    // The price of one piece, multiplied later by the chosen number. The tutorial charges nothing.
    m_Amount = IsRoomTutorial() ? 0 : amount;
    if (m_RoomObjectIcon) {
        m_RoomObjectIcon->Apply(category, objID);
    }
    SetText(m_ObjNameTextObj, row.m_Name);
    UIGroup::Open();
    // Has to be set before ApplyUseGold runs below, since that method chooses between adding and
    // subtracting by the mode. A value left from an earlier opening would preview the wrong
    // balance.
    m_Mode = mode;
    SetActive(m_BuyObject, mode != eMode::PlaceNumSelect);
    SetActive(m_PlaceObject, mode == eMode::PlaceNumSelect);
    // The caller's amount stands only for buying: selling takes the row's selling amount and
    // placing moves no gold.
    if (mode == eMode::SellNumSelect) {
        m_Amount = row.m_SellAmount;
    } else if (mode == eMode::PlaceNumSelect) {
        m_Amount = 0;
    }
    const int most = MaxSelectable(category, objID, m_Amount, mode);
    if (m_NumSelect) {
        // The range always holds at least 1, even if nothing can be chosen. When a purchase is
        // beyond the player's gold, ApplyUseGold disables the yes button instead.
        m_NumSelect->SetRange(1, std::max(1, most));
        m_NumSelect->SetCurrentNum(1, false);
        m_NumSelect->SetChangeCurrentNumCallBack(Bind(this, &RoomObjBuyWindow::OnChangeCurrentNumCallBack));
    }
    const auto texts = [&](eText_CommonDB title, eText_CommonDB text) {
        SetText(m_TitleText, Db().GetTextCommon(title));
        SetText(m_ConfirmTextBuy, Db().GetTextCommon(text));
    };
    switch (mode) {
    case eMode::BuyPlaceNumSelect: texts(eText_CommonDB::RoomBuySetTitle, eText_CommonDB::RoomBuyMessage); break;
    case eMode::BuySendStockNumSelect: texts(eText_CommonDB::RoomBuyTitle, eText_CommonDB::RoomBuyMessage); break;
    case eMode::SellNumSelect: texts(eText_CommonDB::RoomSellTitle, eText_CommonDB::RoomSellMessage); break;
    case eMode::PlaceNumSelect:
        // A layout with a label of its own for placing gets the question there, and the buying
        // label is left untouched.
        if (m_ConfirmTextPlace) {
            SetText(m_TitleText, Db().GetTextCommon(eText_CommonDB::RoomSetTitle));
            SetText(m_ConfirmTextPlace, Db().GetTextCommon(eText_CommonDB::RoomSetText));
        } else {
            // One label asks every question.
            texts(eText_CommonDB::RoomSetTitle, eText_CommonDB::RoomSetText);
        }
        break;
    }
    // The selection has just been set to 1, so the price of one piece is also the total.
    ApplyUseGold(m_Amount);
    if (IsRoomTutorial()) {
        if (const auto& tutorial = GameSystem::Inst()->GetTutorialMessage()) {
            tutorial->SetEnableDark(true);
        }
        // Only the darkening starts at once. The arrow waits for the next Update, which reads the
        // yes button's position at that time.
        m_IsReserveAttach = true;
    }
    m_CloseAction = std::move(onClose);
}

void RoomObjBuyWindow::Update() {
    UIGroup::Update();
    // The exchange clears the request whatever follows, so the arrow is attached at most once per
    // opening, and a request outlived by the tutorial is dropped.
    if (!std::exchange(m_IsReserveAttach, false) || !IsRoomTutorial()) {
        return;
    }
    const auto& tutorial = GameSystem::Inst()->GetTutorialMessage();
    if (tutorial && m_YesButton) {
        tutorial->SetEnableArrow(true);
        tutorial->SetArrowDirection(TutorialMessage::eArrowDirection::LeftTop);
        tutorial->SetArrowPosition(m_YesButton->GetNode()->Position());
    }
    if (m_TutorialTarget) {
        m_TutorialTarget->SetEnable(true);
    }
}

int RoomObjBuyWindow::GetSelectNum() const {
    // Without a number selector the window deals with a single piece.
    return m_NumSelect ? m_NumSelect->GetCurrentNum() : 1;
}

// Takes the total for the chosen number without a sign and lets the mode decide its direction.
// From 1000 gold, 2 pieces at 400 leave 200 when bought and make 1800 when sold, while placing
// shows 1000 twice. A balance below 0 disables the yes button; exactly 0 is allowed.
void RoomObjBuyWindow::ApplyUseGold(int64_t priceChange) {
    const int64_t gold = UserDataManager::Current().GetUserData()->Gold();
    int64_t after = gold;
    if (m_Mode == eMode::BuySendStockNumSelect || m_Mode == eMode::BuyPlaceNumSelect) {
        after = gold - priceChange;
    } else if (m_Mode == eMode::SellNumSelect) {
        after = gold + priceChange;
    }
    SetText(m_BeforeGoldObj, UIUtility::GoldValueToString(gold, true));
    SetText(m_AfterGoldObj, UIUtility::GoldValueToString(after, true));
    SetInteractable(m_YesButton, after >= 0);
}

void RoomObjBuyWindow::OnChangeCurrentNumCallBack() {
    ApplyUseGold(m_Amount * GetSelectNum());
}

void RoomObjBuyWindow::OnClickYesButtonCallBack() {
    // Undoes the darkening from Open and the arrow from Update, which would otherwise stay over
    // the room after the window has gone.
    if (const auto game = GameSystem::Inst(); game && IsRoomTutorial()) {
        if (const auto& tutorial = game->GetTutorialMessage()) {
            tutorial->SetEnableDark(false);
            tutorial->SetEnableArrow(false);
        }
    }
    if (m_TutorialTarget) {
        m_TutorialTarget->SetEnable(false);
    }
    // Drops a request that no Update has taken up yet, so the arrow cannot appear while the window
    // is closing.
    m_IsReserveAttach = false;
    m_SelectButton = eButton::Yes;
    Close();
}

void RoomObjBuyWindow::OnClickNoButtonCallBack() {
    m_SelectButton = eButton::No;
    Close();
}

// The callback waits until the panel has finished closing. It takes no arguments, so the answer
// and the chosen number stay in the window. It is kept after the call and replaced by the next
// Open.
void RoomObjBuyWindow::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    if (m_CloseAction) {
        m_CloseAction();
    }
}

// ---- Confirmation

namespace {

void SetTitle(const UIGroup& group, eText_CommonDB title) {
    if (group.Window()) {
        group.Window()->SetTitle(Db().GetTextCommon(title));
    }
}

} // namespace

void RoomObjConfirmWindow::Open(C category, int objID, eMode mode, bool enableNextPlacement, Callback<int> onClose) {
    // -1 is what the callback receives if the window closes without a footer button having been
    // pressed.
    m_Answer = -1;
    if (m_RoomObjectIcon) {
        m_RoomObjectIcon->Apply(category, objID);
    }
    SetText(m_ObjNameTextObj, Row(category, objID).m_Name);
    m_IsEnableNextPlacement = enableNextPlacement;
    m_CloseAction = std::move(onClose);
    UIGroup::Open();
    const auto& window = Window();
    const auto texts = [&](eText_CommonDB title, eText_CommonDB text) {
        SetTitle(*this, title);
        SetText(m_ConfirmText, Db().GetTextCommon(text));
    };
    switch (mode) {
    case eMode::Store:
        if (window) {
            window->SetFooterYesNo();
        }
        texts(eText_CommonDB::RoomStoreResultTitle, eText_CommonDB::RoomStoreResultText);
        break;
    case eMode::BuyAndPlacement:
        if (window) {
            // The buttons are added one by one here, so those of an earlier opening are removed
            // first.
            window->ClearFooterButton();
            window->AddFooterButton(CustomWindow::FOOTER_CLOSE, Db().GetTextCommon(eText_CommonDB::CommonClose));
            // During the tutorial the close button is the only one, so the player cannot go on to
            // a further purchase.
            if (!IsRoomTutorial()) {
                const RoomObjectListDB_Param& row = Row(category, objID);
                // Buying one more needs the caller's consent, a category that counts towards the
                // floor's limit, fewer than 50 pieces placed and fewer owned than m_MaxNum. If one
                // of these fails, as with 5 owned of 5, the button is still shown but does not
                // respond.
                const bool another = enableNextPlacement && UserRoomUtil::IsPlacementCountObj(category) &&
                                     UserRoomUtil::GetUserRoomObjPlacementNum() < FLOOR_LIMIT &&
                                     HaveNum(category, objID) < row.m_MaxNum;
                window
                    ->AddFooterButton(FOOTER_NEXT_PLACEMENT,
                                      Db().GetTextCommon(eText_CommonDB::RoomBuyResultNextPlacement))
                    ->GetCustomButton()
                    ->SetInteractable(another);
            }
        }
        texts(eText_CommonDB::RoomBuyResultTitle, eText_CommonDB::RoomBuyResultPlacement);
        break;
    case eMode::BuyAndStock:
        if (window) {
            window->SetFooterClose();
        }
        texts(eText_CommonDB::RoomBuyResultTitle, eText_CommonDB::RoomBuyResultText);
        break;
    case eMode::Sell: break;
    }
}

void RoomObjConfirmWindow::OnClickFooterButtonCallBack() {
    // Every footer button closes the window; its id tells the caller which it was, with
    // FOOTER_NEXT_PLACEMENT asking for another piece.
    m_Answer = LastPressedFooterButtonID();
    Close();
}

void RoomObjConfirmWindow::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    if (m_CloseAction) {
        // The callback is taken out of the member before it runs. It may therefore open this
        // window again and store a new callback, which clearing the member afterwards would lose,
        // and an old one is not called twice.
        std::exchange(m_CloseAction, {})(m_Answer);
    }
}

// ---- Stock and cancel

void RoomObjCancelSendStockWindow::Open(eType type, C category, int objID, int amount, Callback<> onClose) {
    m_Answer = -1;
    // Stays false until OnFinishFinalize, so it covers the closing animation as well as the time
    // the window is up.
    m_IsClosed = false;
    if (m_RoomObjectIcon) {
        m_RoomObjectIcon->Apply(category, objID);
    }
    SetText(m_ObjNameTextObj, Row(category, objID).m_Name);
    SetText(m_NumberText, fmt::format("x{}", amount));
    m_CloseAction = std::move(onClose);
    UIGroup::Open();
    const auto& window = Window();
    // Sets footer, title and question together; yesNo chooses between a question with two answers
    // and a notice that can only be closed.
    const auto show = [&](eText_CommonDB title, eText_CommonDB text, bool yesNo) {
        if (window) {
            yesNo ? window->SetFooterYesNo() : window->SetFooterClose();
        }
        SetTitle(*this, title);
        SetText(m_ConfirmText, Db().GetTextCommon(text));
    };
    switch (type) {
    case eType::SendStock: show(eText_CommonDB::RoomStoreResultTitle, eText_CommonDB::RoomSendStockText, true); break;
    case eType::CancelSendStock:
        // Too full a stock leaves the player nothing to decide, so this is a notice with a close
        // button, unlike the two questions around it.
        show(eText_CommonDB::RoomBuyCancelTitle, eText_CommonDB::RoomBuyCancelDueToStockOverText, false);
        break;
    case eType::CancelBuy: show(eText_CommonDB::RoomBuyCancelTitle, eText_CommonDB::RoomBuyCancelText, true); break;
    }
}

void RoomObjCancelSendStockWindow::OnClickFooterButtonCallBack() {
    // The callback of this window takes no arguments, so the pressed button's id is kept here for
    // whoever asks after closing.
    m_Answer = LastPressedFooterButtonID();
    Close();
}

void RoomObjCancelSendStockWindow::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    // Set before the callback, which then finds the window closed. If the callback opens it again,
    // Open sets the flag to false, and setting it here afterwards would undo that.
    m_IsClosed = true;
    if (m_CloseAction) {
        std::exchange(m_CloseAction, {})();
    }
}

// ---- A friend's header

void RoomFriendInfo::Apply(int64_t playerID) {
    const auto game = GameSystem::Inst();
    // Without a game, a friend service or a record for this player, the header is blanked rather
    // than left with the previous friend: an empty name, rank 0 and no icon.
    const auto friendData = game && game->FriendMng() ? game->FriendMng()->GetFriendData(playerID) : nullptr;
    if (m_NameText) {
        m_NameText->SetServedText(friendData ? friendData->m_Name : std::string());
    }
    if (m_Rank) {
        m_Rank->SetValue(friendData ? friendData->m_Lv : 0);
    }
    if (m_IconCloner) {
        const bool hasLeader = friendData && friendData->m_LeaderCharaData;
        m_IconCloner->GetNode()->SetActive(hasLeader);
        // The icon's instance is asked for only when there is a leader to show; otherwise its node
        // is just switched off.
        if (hasLeader) {
            m_IconCloner->GetInst<CharaIconWithFrame>()->ApplySupport(friendData->m_LeaderCharaData);
        }
    }
}

// ---- The friends whose rooms may be visited

namespace {

using FriendSelect = IFriendUIData::eSelect;

/// The room's kind of entry for a relation of the friend service.
FriendSelect RoomSelectOf(FriendDefine::eType relation) {
    // Relations up to Guest keep their order in the entry kinds, so value 2 becomes RoomBase + 2.
    // The two enums must stay in step for this to hold. Values outside the range are treated as
    // guests.
    const int type = ToInt(relation);
    return type >= 0 && type <= ToInt(FriendDefine::eType::Guest)
               ? static_cast<FriendSelect>(ToInt(FriendSelect::RoomBase) + type)
               : FriendSelect::RoomGuest;
}

} // namespace

void RoomFriendListWindow::Open(bool) {
    const auto game = GameSystem::Inst();
    // Without the friend service there is no list to ask for, and the window does not appear.
    if (!game || !game->FriendMng()) {
        return;
    }
    // Comes before the request, so the scroll is ready whenever the answer arrives. The panel
    // itself is opened by OnResponse_GetAll, after the list has been filled.
    m_Scroll->Setup();
    // The list needs the friends only, not their support parties.
    game->FriendMng()->Request_GetAll(FriendDefine::eGetAllType::Both,
                                      Bind(this, &RoomFriendListWindow::OnResponse_GetAll), -1,
                                      /*opt_ignoreSupportParty=*/true, /*opt_reload=*/false);
}

void RoomFriendListWindow::OnResponse_GetAll(bool) {
    const auto game = GameSystem::Inst();
    const FriendManager& friends = *game->FriendMng();
    // Without this, opening the window again would add the friends to the entries of the last
    // time.
    m_Scroll->RemoveAllData();
    for (int i = 0; i < friends.GetFriendListNum(); ++i) {
        const auto data = friends.GetFriendDataAt(i);
        if (!data) {
            continue;
        }
        auto entry = MakeRef<IFriendUIData>(*data, Bind(this, &RoomFriendListWindow::OnActionResponse));
        entry->m_Select = RoomSelectOf(data->m_Type);
        m_Scroll->AddItem(entry);
    }
    // The interface sounds of the room's scripts are off while the list is open, and the handler
    // below turns them on again at closing.
    game->SetRoomActionScriptPlaySoundFlg(ToInt(ePlayScriptSoundId::UI), false);
    // The handler stays registered between openings, so it is added only the first time; otherwise
    // each opening would add another.
    if (!std::exchange(m_IsSoundHooked, true)) {
        OnClose() += Bind(this, [] {
            if (const auto system = GameSystem::Inst()) {
                system->SetRoomActionScriptPlaySoundFlg(ToInt(ePlayScriptSoundId::UI), true);
            }
        });
    }
    UIGroup::Open();
}

void RoomFriendListWindow::OnActionResponse(MenuFriendListItem::eAction action) {
    // Entering a room leaves the list as it is and only raises the event; the other actions may
    // have changed relations, so they go on to bring the entries up to date.
    if (action == MenuFriendListItem::eAction::RoomIn) {
        OnRoomChange();
        return;
    }
    const FriendManager& friends = *GameSystem::Inst()->FriendMng();
    auto& entries = m_Scroll->GetDataList();
    for (size_t i = 0; i < entries.size();) {
        const auto entry = entries[i].As<IFriendUIData>();
        if (!entry) {
            ++i;
            continue;
        }
        entry->m_Select = FriendSelect::RoomGuest;
        const auto record = friends.GetFriendData(entry->m_PlayerID);
        if (!record) {
            // The index stays put after an erase, because the next entry has moved into this
            // place: with entry 1 of three removed, the old entry 2 is looked at next as entry 1.
            entries.erase(entries.begin() + std::ptrdiff_t(i));
            continue;
        }
        entry->ApplyFriendData(*record);
        // Worked out again from the new record, since an action can change the relation and with
        // it the kind of entry.
        entry->m_Select = RoomSelectOf(record->m_Type);
        ++i;
    }
    // The entries were changed directly in the scroll's data, so the view is refreshed once after
    // the whole pass.
    m_Scroll->Refresh();
}
