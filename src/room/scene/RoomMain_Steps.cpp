// The room scene's steps: what each does as it is entered, what it polls each frame, and the builder's and the
// screen's reports that move it on.

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "room/RoomObjListBackupParam.h"
#include "room/UserRoomData.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/builder/RoomBuilder.h"
#include "room/camera/RoomGameCamera.h"
#include "room/event/RoomEventCommands.h"
#include "room/object/IRoomObjectControll.h"
#include "room/scene/RoomMain.h"
#include "room/scene/RoomMainProcesses.h"
#include "room/shop/RoomObjShopList.h"
#include "room/shop/RoomShopListUI.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "room/ui/RoomObjWindows.h"
#include "room/ui/RoomUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "town/UserFieldCharaData.h"
#include "town/field/net/FieldNetUtil.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"

using C = eRoomObjectCategory;
using Button = RoomObjSelectWindow::eButton;

namespace {

// The singleton is dereferenced without a check, so these helpers need the GameSystem to exist
// before any step runs.
GameSystem& Game() {
    return *GameSystem::Inst();
}

// This is the current user's id even while another player's room is shown; the bed swap and the
// room change use it, so they work on the user's own rooms.
int64_t OwnID() {
    return UserDataManager::Current().GetUserData()->ID();
}

// These categories are swapped in place for the part the room already has, which is why they need
// a look at the piece being replaced. Other categories are set down as objects.
bool IsRoomPart(C category) {
    return category == C::Floor || category == C::Wall || category == C::Background;
}

// Opening the message leaves the step alone, so a caller that has to leave its step must change it
// itself. onClosed can be left out when nothing waits for the answer.
void ShowOk(eText_MessageDB title, eText_MessageDB text, Callback<int> onClosed = {}) {
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, title, text, std::move(onClosed));
}

} // namespace

int RoomMain::StockCount() const {
    return UserRoomUtil::GetUserRoomObjRemainNum();
}

int RoomMain::StockLimit() const {
    return UserDataManager::Current().GetUserData()->RoomObjectLimit();
}

// ---- Entering a step

void RoomMain::StopCamera() {
    if (m_GameCamera) {
        m_GameCamera->SetIsControllable(false);
    }
}

void RoomMain::SetCameraControllable(bool on) {
    if (m_GameCamera) {
        m_GameCamera->SetIsControllable(on);
    }
}

// m_Step is set before the entry runs, so an entry may call ChangeStep itself and the inner step
// is the one that stands afterwards. The camera and the greeting are switched off first; an entry
// that wants them turns them on again, so a new step that says nothing about them runs with both
// off.
void RoomMain::ChangeStep(eStep step) {
    StopCamera();
    m_Step = step;
    if (m_UI) {
        m_UI->SetEnableGreet(false);
    }
    EnterStep(step);
}

// Does the one-time work of a step, while UpdateStep does the polling that follows. Without a
// screen the step is still recorded but none of its entry work happens. A step without a case
// here, such as PutPlaceSelectCancel, only waits.
void RoomMain::EnterStep(eStep step) {
    if (!m_UI) {
        return;
    }
    class RoomUI& ui = *m_UI;
    const auto& selected = m_Builder->SelectingObj();
    // The two input switches keep their values from step to step. A step that sets neither, such
    // as SendStockConfirm, runs with those of the step before it, but with the camera already
    // stopped by ChangeStep.
    const auto inputs = [&](bool uiInput, bool objInput, bool camera) {
        ui.SetEnableInput(uiInput);
        ui.SetEnableObjInput(objInput);
        SetCameraControllable(camera);
    };
    switch (step) {
    case eStep::Idle:
        m_PlacementType = ePlacementType::Invalid;
        ui.SetEnableGreet(true);
        inputs(true, true, true);
        // If the builder answers this with OnUnSelectObject, m_Step is already Idle and that
        // method does nothing, so the entry is not started a second time.
        m_Builder->RequestCancelSelectObject();
        ui.CloseSelectWindow();
        ui.OpenMainWindow();
        if (const auto& backup = Game().GetRoomObjListBackupParam()) {
            backup->ClearScroll();
        }
        break;
    case eStep::Selecting:
        inputs(true, true, true);
        ui.OpenSelectWindowInfo(m_Category, m_ObjID);
        break;
    case eStep::ObjectInfo:
        ui.SetEnableInput(true);
        ui.SetEnableObjInput(false);
        if (selected) {
            ui.OpenObjInfoWindow(selected->ObjCategory(), selected->ObjID());
        }
        break;
    case eStep::MovePlaceSelect:
        m_PlacementType = ePlacementType::Move;
        inputs(true, true, true);
        m_Builder->RequestEditMode(false);
        if (const auto& moving = m_Builder->SelectingObj()) {
            ui.OpenSelectWindowEdit(moving->ObjCategory(), moving->ObjID(), true, m_EditingObjMax);
        }
        break;
    case eStep::StoreConfirm:
        ui.CloseSelectWindow();
        ui.SetEnableInput(false);
        ui.SetEnableObjInput(false);
        if (selected) {
            ui.OpenObjConfirmWindow2(selected->ObjCategory(), selected->ObjID(),
                                     ToInt(RoomObjConfirmWindow::eMode::Store),
                                     Bind(this, &RoomMain::OnClosedWindow_ConfirmPutAway));
        }
        break;
    case eStep::PutPlaceSelect:
        m_PlacementType = ePlacementType::Stock;
        inputs(true, true, true);
        // The button stays off until the builder reports through OnSelectingObjectCanPlacement
        // that the piece can stand where it is.
        ui.SetEnablePlacementButton(false);
        ui.OpenSelectWindowEdit(m_Category, m_ObjID, false, m_EditingObjMax);
        break;
    case eStep::BuyPlaceSelect:
        m_PlacementType = ePlacementType::Buy;
        inputs(true, true, true);
        // The preview is requested by this entry, whereas PutPlaceSelect relies on ObjPlacement
        // having asked for the object before the step was entered.
        m_Builder->RequestDummyPlacement(m_Category, m_ObjID);
        ui.OpenSelectWindowBuy(m_Category, m_ObjID, m_EditingObjMax);
        ui.SetEnablePlacementButton(false);
        break;
    case eStep::BuyPlaceRequest:
        ui.SetEnableInput(false);
        ui.SetEnableObjInput(false);
        // This step is passed through within its own entry: by the time the outer ChangeStep
        // returns, m_Step is BuyCompleteConfirm, so UpdateStep has no case for it.
        ChangeStep(eStep::BuyCompleteConfirm);
        break;
    case eStep::BuyCompleteConfirm: EnterBuyCompleteConfirm(); break;
    case eStep::ObjList:
        ui.SetEnableInput(true);
        ui.SetEnableObjInput(false);
        break;
    // m_EditingObjNum is the ordinal, from 1, of the piece in hand, so the pieces not yet placed
    // are max - num + 1. With 5 pieces and the third in hand, two are placed and 5 - 3 + 1 = 3 are
    // left for the stock.
    case eStep::SendStockConfirm:
        ui.GetRoomObjCancelSendStockWindow()->Open(RoomObjCancelSendStockWindow::eType::SendStock, m_Category, m_ObjID,
                                                   m_EditingObjMax - m_EditingObjNum + 1, {});
        break;
    // The full amount is sent, placed pieces included. This step is entered only when the rest
    // fits in the stock or the limit has been extended.
    case eStep::SendStock: m_Builder->SendBuyAndPlacementData(m_Category, m_ObjID, m_EditingObjMax); break;
    // The figure shown is how many pieces do not fit. With 3 left to place and 98 of 100 places
    // taken, 3 + 98 - 100 = 1 piece is over.
    case eStep::SendStockOverCancelConfirm:
        ui.GetRoomObjCancelSendStockWindow()->Open(
            RoomObjCancelSendStockWindow::eType::CancelSendStock, m_Category, m_ObjID,
            (m_EditingObjMax - m_EditingObjNum + 1) + StockCount() - StockLimit(), {});
        break;
    case eStep::SendStockOverCancel: EnterSendStockOverCancel(); break;
    case eStep::BuyCancelConfirm:
        ui.GetRoomObjCancelSendStockWindow()->Open(RoomObjCancelSendStockWindow::eType::CancelBuy, m_Category, m_ObjID,
                                                   m_EditingObjMax - m_EditingObjNum + 1, {});
        break;
    case eStep::BuyCancel: EnterBuyCancel(); break;
    // Asks for as many extra places as pieces are over, by the same sum as in
    // SendStockOverCancelConfirm. OnLimitExtend then picks the next step from the result.
    case eStep::LimitExtend:
        LimitExtendProcess::Request((m_EditingObjMax - m_EditingObjNum + 1) + StockCount() - StockLimit(),
                                    Bind(this, &RoomMain::OnLimitExtend));
        break;
    case eStep::Schedule: {
        ui.SetEnableInput(true);
        ui.SetEnableObjInput(false);
        StopCamera();
        const auto& field = UserDataManager::Current().UserFieldChara();
        // Without field data the window opens with an empty list of characters instead of failing.
        ui.OpenScheduleWindow(0, field ? field->GetRoomInCharaManageID() : std::vector<int64_t>{}, m_Builder);
        break;
    }
    case eStep::StoreAllConfirm:
        ui.SetEnableInput(false);
        ui.SetEnableObjInput(false);
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::RoomConfirmStoreAllTitle,
                                    eText_MessageDB::RoomConfirmStoreAll, Bind(this, &RoomMain::OnConfirmStoreAll));
        break;
    // UpdateStep has no case for this step either. The room waits with its input off until
    // RoomState_Main sees that the screen has finished playing out.
    case eStep::Transit:
        ui.SetEnableInput(false);
        ui.SetEnableObjInput(false);
        break;
    case eStep::ShopStart: ShopStart(); break;
    default: break;
    }
}

// Finishes a purchase that needs no choice of place. For a floor, wall or background the change
// event carries OnResultBuy as its callback, so the result follows from the event. Any other
// category is placed at once and OnResultBuy is called directly.
void RoomMain::EnterBuyCompleteConfirm() {
    FieldNetUtil::ShowConnecting(false);
    m_UI->SetEnableInput(true);
    m_UI->SetEnableObjInput(false);
    const auto done = Bind(this, &RoomMain::OnResultBuy);
    switch (m_Category) {
    case C::Floor: SwapFloorModel(true, done); break;
    case C::Background: SwapBackground(true, done); break;
    case C::Wall: SwapWallModel(true, done); break;
    default:
        m_Builder->RequestPlacement();
        OnResultBuy();
        break;
    }
    m_Builder->RequestCancelSelectObject();
}

// Buys the pieces already placed plus those the stock still has room for. With the third of 5 in
// hand and 98 of 100 places taken, that is 2 + 2 = 4, one fewer than planned. With 103 of 100
// taken it is 2 + 0 = 2.
void RoomMain::EnterSendStockOverCancel() {
    // With the stock over its limit the free room is none, not a negative number of pieces.
    BuyPlacedAmount((m_EditingObjNum - 1) + std::max(0, StockLimit() - StockCount()));
}

// Keeps only what already stands in the room: with the third piece in hand 2 are bought, and with
// the first in hand 0, which BuyPlacedAmount treats as no purchase.
void RoomMain::EnterBuyCancel() {
    BuyPlacedAmount(m_EditingObjNum - 1);
}

// Takes an amount that may be zero. Below 1 no request is sent, so there is no reply to wait for
// and OnResultBuy is called from here; from 1 up the purchase and the placement go out together
// and UpdateStep watches the builder's sending flag.
void RoomMain::BuyPlacedAmount(int amount) {
    if (amount < 1) {
        // Nothing is bought: the pieces placed under the placeholder id go with the step.
        m_Builder->LinkPlaceObjectToManageID(-1);
        OnResultBuy();
        return;
    }
    m_Builder->SendBuyAndPlacementData(m_Category, m_ObjID, amount);
}

// ---- Polling

void RoomMain::UpdateStep() {
    // m_UI and m_Builder are used unchecked from here on, so polling must not start before both
    // are set up.
    const Handle<RoomObjSelectWindow> select = m_UI->GetRoomObjSelectWindow();
    int button = 0;
    // The press is read and cleared in the same frame, so one press acts once, and a step entered
    // because of it does not see it again. The list holds the four steps that are driven by this
    // window's buttons.
    if (select && (m_Step == eStep::Selecting || m_Step == eStep::MovePlaceSelect || m_Step == eStep::PutPlaceSelect ||
                   m_Step == eStep::BuyPlaceSelect)) {
        button = ToInt(select->SelectButton());
        select->ResetSelectButton();
    }
    switch (m_Step) {
    case eStep::Selecting: UpdateSelecting(button); break;
    case eStep::ObjectInfo:
        if (m_UI->IsObjInfoWindowEnd()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::MovePlaceSelect: UpdateMovePlaceSelect(button); break;
    case eStep::PutPlaceSelect: UpdatePutPlaceSelect(button); break;
    case eStep::PutPlaceSelectCancel:
        // Pieces placed before the cancel are still being sent, and the room becomes idle only
        // once that has finished.
        if (!m_Builder->isBuyAndPlacementDataSending) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::BuyPlaceSelect: UpdateBuyPlaceSelect(button); break;
    case eStep::ObjList: UpdateObjList(); break;
    case eStep::SendStockConfirm: UpdateSendStockConfirm(); break;
    // These three steps have sent their data on entry and end alike. The step is not changed here,
    // so the callback has to move it on, or it is called again on the next frame.
    case eStep::SendStock:
    case eStep::SendStockOverCancel:
    case eStep::BuyCancel:
        if (!m_Builder->isBuyAndPlacementDataSending) {
            m_UI->OnClickShopButtonCallBack();
        }
        break;
    case eStep::SendStockOverCancelConfirm:
        if (m_UI->GetRoomObjCancelSendStockWindow()->IsClosed()) {
            ChangeStep(eStep::SendStockOverCancel);
        }
        break;
    case eStep::BuyCancelConfirm: UpdateBuyCancelConfirm(); break;
    case eStep::ShopPrepareWait: UpdateShopPrepareWait(); break;
    // Both teardown steps share one handler, which has to tell them apart by itself.
    case eStep::DestroyBuilder:
    case eStep::UnloadResources: UpdateDestroy(); break;
    default: break;
    }
}

void RoomMain::UpdateSelecting(int button) {
    switch (static_cast<Button>(button)) {
    case Button::PutAway: ChangeStep(eStep::StoreConfirm); break;
    case Button::Move: ChangeStep(eStep::MovePlaceSelect); break;
    case Button::Info: ChangeStep(eStep::ObjectInfo); break;
    default: break;
    }
}

// Both ways out lead to Idle, whose entry cancels the selection. The edit is therefore cancelled
// or the placement requested first, while the piece is still selected.
void RoomMain::UpdateMovePlaceSelect(int button) {
    switch (static_cast<Button>(button)) {
    case Button::Cancel:
        m_Builder->RequestCancelEditMode();
        ChangeStep(eStep::Idle);
        break;
    case Button::Flip: m_Builder->RequestFlip(); break;
    case Button::Placement:
        m_Builder->RequestPlacement();
        ChangeStep(eStep::Idle);
        break;
    default: break;
    }
}

void RoomMain::UpdatePutPlaceSelect(int button) {
    switch (static_cast<Button>(button)) {
    case Button::Cancel:
        m_Builder->RequestCancelEditMode();
        // An ordinal above 1 means earlier pieces already stand in the room. They are sent with an
        // amount of 0, as they come from the stock and nothing is bought. With the first piece in
        // hand there is nothing to send and the room is idle at once.
        if (m_EditingObjNum > 1) {
            m_Builder->SendBuyAndPlacementData(m_Category, m_ObjID, 0);
            ChangeStep(eStep::PutPlaceSelectCancel);
        } else {
            ChangeStep(eStep::Idle);
        }
        break;
    case Button::Flip: m_Builder->RequestFlip(); break;
    case Button::Placement: {
        // Without free space the player gets a message and the step goes on, so the piece can
        // still be cancelled.
        if (!m_Builder->CheckFreeSpace(RoomObjectListUtil::GetObjectParam(m_Category, m_ObjID), 0)) {
            ShowOk(eText_MessageDB::RoomConfirmSizeOverTitle, eText_MessageDB::RoomConfirmSizeOver);
            break;
        }
        // Both counts are read before RequestPlacement, so that a change to them during that call
        // cannot affect the test below. With a total of 3, ordinals 1 and 2 stay in this step and
        // ordinal 3 ends it.
        const int ordinal = m_EditingObjNum;
        const int total = m_EditingObjMax;
        m_Builder->RequestPlacement();
        if (ordinal >= total) {
            m_Builder->RequestCancelEditMode();
            ChangeStep(eStep::Idle);
        }
        break;
    }
    default: break;
    }
}

void RoomMain::UpdateBuyPlaceSelect(int button) {
    switch (static_cast<Button>(button)) {
    case Button::Buy:
        if (!m_Builder->CheckFreeSpace(RoomObjectListUtil::GetObjectParam(m_Category, m_ObjID), 0)) {
            ShowOk(eText_MessageDB::RoomConfirmSizeOverTitle, eText_MessageDB::RoomConfirmSizeOver);
            break;
        }
        // The step is left as it is here, as more pieces of the same purchase may follow; nothing
        // is sent to the server from this method.
        m_Builder->RequestPlacement();
        break;
    case Button::Flip: m_Builder->RequestFlip(); break;
    // The preview is dropped before the question is asked. If the player decides to go on,
    // UpdateBuyCancelConfirm has to request a new one.
    case Button::Cancel:
        m_Builder->RequestCancelEditMode();
        ChangeStep(eStep::BuyCancelConfirm);
        break;
    case Button::SendStock:
        m_Builder->RequestCancelEditMode();
        ChangeStep(eStep::SendStockConfirm);
        break;
    default: break;
    }
}

void RoomMain::UpdateSendStockConfirm() {
    const auto& window = m_UI->GetRoomObjCancelSendStockWindow();
    if (!window->IsClosed()) {
        return;
    }
    // Answer 0 confirms sending the rest to the stock; any other value returns to placing.
    if (window->Answer() != 0) {
        // Going on: the step is taken back without its entry, and a new preview comes in.
        m_Step = eStep::BuyPlaceSelect;
        m_Builder->RequestDummyPlacement(m_Category, m_ObjID);
        return;
    }
    // The whole rest must fit. With 5 pieces, the third in hand and a limit of 100, a stock of 97
    // gives 5 + 97 - 3 + 1 = 100 and fits, while 98 gives 101 and leads to the limit extension.
    const bool fits = StockLimit() >= m_EditingObjMax + StockCount() - m_EditingObjNum + 1;
    ChangeStep(fits ? eStep::SendStock : eStep::LimitExtend);
}

void RoomMain::UpdateBuyCancelConfirm() {
    const auto& window = m_UI->GetRoomObjCancelSendStockWindow();
    if (!window->IsClosed()) {
        return;
    }
    if (window->Answer() != 0) {
        // Set directly, as in UpdateSendStockConfirm: the entry of BuyPlaceSelect would open the
        // buy window again, and only the preview has to be renewed.
        m_Step = eStep::BuyPlaceSelect;
        m_Builder->RequestDummyPlacement(m_Category, m_ObjID);
        return;
    }
    ChangeStep(eStep::BuyCancel);
}

// A refused or failed extension does not end the purchase: the player is next shown how many
// pieces are over, and after that only the amount that fits is bought.
void RoomMain::OnLimitExtend(bool isSuccess) {
    ChangeStep(isSuccess ? eStep::SendStock : eStep::SendStockOverCancelConfirm);
}

void RoomMain::UpdateShopPrepareWait() {
    if (!m_RoomObjShopList->IsAvailable()) {
        return;
    }
    // Pieces that are counted need a place chosen for them; the others go straight to the
    // purchase.
    ChangeStep(UserRoomUtil::IsPlacementCountObj(m_Category) ? eStep::BuyPlaceSelect : eStep::BuyPlaceRequest);
}

// ---- The furniture list and the shop's hand-over

void RoomMain::UpdateObjList() {
    if (!m_ShopUI->IsMenuEnd()) {
        return;
    }
    // The menu can close without leading back to the room, and then no hand-over is read.
    if (m_ShopUI->Transit() != RoomShopListUI::eTransit::Room) {
        ChangeStep(eStep::Idle);
        return;
    }
    const auto handOver = Game().GlobalParam()->RoomShopReqParam();
    if (!handOver) {
        // Nothing was handed over: the room is idle again, rather than waiting in the list for ever.
        ChangeStep(eStep::Idle);
        return;
    }
    m_Category = handOver->m_Category;
    m_ObjID = handOver->m_RoomObjID;
    m_EditingObjNum = 1;
    m_EditingObjMax = handOver->m_PlacementNum;
    // The slot is emptied so that the same request is not taken twice. The local handle still
    // gives access to m_IsBuy on the next line.
    Game().GlobalParam()->SetRoomShopReqParam({});
    TakeHandOver(handOver->m_IsBuy);
}

// Expects m_Category, m_ObjID and the two counts to be filled from the hand-over. A counted
// purchase goes to placing, an uncounted piece replaces the current part after CheckSwap, and a
// counted piece already owned is either exchanged for the selected bed or placed from the stock.
void RoomMain::TakeHandOver(bool isBuy) {
    const bool counts = UserRoomUtil::IsPlacementCountObj(m_Category);
    if (isBuy && counts) {
        ChangeStep(eStep::BuyPlaceSelect);
        return;
    }
    if (!counts) {
        const int64_t current = CurrentPartMngID(m_Category);
        if (!CheckSwap(current)) {
            const auto owned = UserRoomUtil::GetManageIDToUserRoomObjData(current);
            ShowSwapHaveNumOver(owned ? RoomObjectListUtil::GetObjectParam(owned->ObjCategory(), owned->ObjID()).m_Name
                                      : "");
            return;
        }
        if (isBuy) {
            m_ObjNum = 1;
            ChangeStep(eStep::BuyPlaceRequest);
        } else {
            ObjPlacement();
        }
        return;
    }
    // m_Category is the piece chosen in the list, while bed is what is still selected in the room.
    // Only when both are bedding is it an exchange; otherwise the new piece is placed like any
    // other.
    const auto& bed = m_Builder->SelectingObj();
    if (m_Category == C::Bedding && bed && bed->ObjCategory() == C::Bedding) {
        if (!CheckSwap(bed->ManageID())) {
            ShowSwapHaveNumOver(RoomObjectListUtil::GetObjectParam(bed->ObjCategory(), bed->ObjID()).m_Name);
            return;
        }
        SwapBedding();
        m_Builder->RequestCancelSelectObject();
        ChangeStep(eStep::Idle);
        return;
    }
    ObjPlacement();
}

// Takes the same hand-over as UpdateObjList, but for a purchase it first opens the shop list and
// waits for it in ShopPrepareWait. The swap check comes before that, so a refused floor, wall or
// background never opens the shop.
void RoomMain::ShopStart() {
    const auto handOver = Game().GlobalParam()->RoomShopReqParam();
    if (!handOver) {
        ChangeStep(eStep::Idle);
        return;
    }
    m_Category = handOver->m_Category;
    m_ObjID = handOver->m_RoomObjID;
    m_EditingObjNum = 1;
    m_EditingObjMax = handOver->m_PlacementNum;
    Game().GlobalParam()->SetRoomShopReqParam({});
    if (IsRoomPart(m_Category)) {
        const int64_t current = CurrentPartMngID(m_Category);
        if (!CheckSwap(current)) {
            const auto owned = UserRoomUtil::GetManageIDToUserRoomObjData(current);
            ShowSwapHaveNumOver(owned ? RoomObjectListUtil::GetObjectParam(owned->ObjCategory(), owned->ObjID()).m_Name
                                      : "");
            return;
        }
    }
    if (handOver->m_IsBuy) {
        m_RoomObjShopList->Open();
        ChangeStep(eStep::ShopPrepareWait);
    } else {
        ObjPlacement();
    }
}

// Gives -1 when the builder's room or a placement of that category is not found, so callers must
// be ready for an id that belongs to no piece.
int64_t RoomMain::CurrentPartMngID(C category) const {
    const auto room = UserRoomUtil::GetManageIDToUserRoomData(m_Builder->GetManageID());
    const auto placement = room ? UserRoomUtil::GetCategoryToPlacementData(*room, category) : nullptr;
    return placement ? placement->m_ManageID : -1;
}

bool RoomMain::CheckSwap(int64_t objMngID) const {
    return CheckSwap(objMngID, m_Builder->GetManageID());
}

// Refuses the swap when the piece is not owned, or when it is placed under a room number other
// than 0 and its count is at the maximum. With a maximum of 10, a count of 10 is refused and 9 is
// accepted; under room number 0 the count does not matter.
bool RoomMain::CheckSwap(int64_t objMngID, int64_t roomMngID) {
    const auto owned = UserRoomUtil::GetManageIDToUserRoomObjData(objMngID);
    if (!owned) {
        return false;
    }
    const auto room = UserRoomUtil::GetManageIDToUserRoomData(roomMngID);
    const auto placement = room ? room->GetPlacementManageID(objMngID) : nullptr;
    if (placement && placement->m_RoomNo != 0 &&
        owned->HaveNum() >= RoomObjectListUtil::GetObjectParam(owned->ObjCategory(), owned->ObjID()).m_MaxNum) {
        return false;
    }
    return true;
}

// Also returns the room to Idle, so callers must return right after it without changing the step.
// The name may be empty when the current piece is not found.
void RoomMain::ShowSwapHaveNumOver(const std::string& name) {
    const DatabaseManager& db = DatabaseManager::Current();
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                                db.GetTextMessage(eText_MessageDB::RoomConfirmSwapHaveNumOverTitle),
                                db.GetTextMessage(eText_MessageDB::RoomConfirmSwapHaveNumOver, name), "");
    ChangeStep(eStep::Idle);
}

// Handles pieces that are already owned. Parts are swapped at once with an empty callback, since
// no purchase waits for a result, while an object is requested from the builder and then placed by
// the player.
void RoomMain::ObjPlacement() {
    switch (m_Category) {
    case C::Floor:
        SwapFloorModel(false, {});
        ChangeStep(eStep::Idle);
        return;
    case C::Background:
        SwapBackground(false, {});
        ChangeStep(eStep::Idle);
        return;
    case C::Wall:
        SwapWallModel(false, {});
        ChangeStep(eStep::Idle);
        return;
    default:
        m_Builder->RequestObjectToPlacement(m_Category, m_ObjID);
        ChangeStep(eStep::PutPlaceSelect);
        return;
    }
}

// ---- Swaps

void RoomMain::SwapBedding() {
    // Needs m_ObjManageID to be the old bed, as OnSelectObject left it, and m_ObjID the new one.
    // If the user's rooms or the new bed are not found, nothing is changed.
    const auto list = UserDataManager::Current().GetUserRoomListData();
    const auto own = list ? list->GetPlayerRoomList(OwnID()) : nullptr;
    const auto newBed = UserRoomUtil::GetUserRoomObjData(m_Category, m_ObjID);
    if (!own || !newBed) {
        return;
    }
    for (const auto& room : own->m_RoomList) {
        const auto placement = room->GetPlacementManageID(m_ObjManageID);
        if (!placement) {
            continue;
        }
        // The old bed's id is given back before m_ObjManageID is overwritten with the new one; in
        // the other order the old id would be lost.
        if (const auto old = UserRoomUtil::GetManageIDToUserRoomObjData(m_ObjManageID)) {
            old->SetFreeLinkMngID(m_ObjManageID);
        }
        placement->m_ObjectID = newBed->ResourceID();
        placement->m_ManageID = newBed->GetFreeLinkMngID(true);
        m_ObjManageID = placement->m_ManageID;
        break;
    }
    const auto command = MakeRef<RoomComModelChange>();
    // The selected object is what gets the new model, so it has to be read before the selection is
    // cancelled below.
    command->SetUpChangeModel(m_Builder->SelectingObj(), m_ObjManageID, m_ObjID);
    m_Builder->RequestCancelSelectObject();
    m_Builder->RequestEvent(command);
    Game().MissionMng()->UnlockAction(eXlsMissionSeg::Room, eXlsMissionRoomFuncType::ObjectSet);
}

void RoomMain::SwapWallModel(bool buy, Callback<> callback) {
    m_Builder->RequestEvent(MakeRef<RoomComWallChange>(m_ObjID, buy, std::move(callback)));
    Game().MissionMng()->UnlockAction(eXlsMissionSeg::Room, eXlsMissionRoomFuncType::ObjectSet);
}

void RoomMain::SwapFloorModel(bool buy, Callback<> callback) {
    m_Builder->RequestEvent(MakeRef<RoomComFloorChange>(m_ObjID, buy, std::move(callback)));
    Game().MissionMng()->UnlockAction(eXlsMissionSeg::Room, eXlsMissionRoomFuncType::ObjectSet);
}

void RoomMain::SwapBackground(bool buy, Callback<> callback) {
    m_Builder->RequestEvent(MakeRef<RoomComBGChange>(m_ObjID, buy, std::move(callback)));
    Game().MissionMng()->UnlockAction(eXlsMissionSeg::Room, eXlsMissionRoomFuncType::ObjectSet);
}

// ---- The builder's reports

void RoomMain::OnSelectObject(const Handle<IRoomObjectControll>& obj, bool menuFlag) {
    // The hidden view ends on every report, even one that is ignored because the room is busy with
    // another step.
    if (m_UI) {
        m_UI->EndUIHide(true);
    }
    if (!obj || m_Step != eStep::Idle) {
        return;
    }
    if (menuFlag) {
        if (obj->ObjCategory() == C::Bedding) {
            // Kept for SwapBedding, which finds the placement to change by this id after the list
            // has closed.
            m_ObjManageID = obj->ManageID();
            ChangeStep(eStep::ObjList);
            m_ShopUI->SetMode(RoomObjListWindow::eMode::HaveBedding);
            m_ShopUI->PlayIn();
        }
        return;
    }
    if (obj->ObjCategory() == C::Msgboard) {
        // The message board has its own window and the step stays Idle, so the piece is not
        // offered for moving or storing.
        m_UI->OpenSelectWindowMission();
        return;
    }
    m_Category = obj->ObjCategory();
    m_ObjManageID = obj->ManageID();
    m_ObjID = obj->ObjID();
    ChangeStep(eStep::Selecting);
}

// Only the steps that work on a selected piece fall back to Idle. In a confirmation or sending
// step a lost selection is expected and must not break off the flow.
void RoomMain::OnUnSelectObject() {
    if (m_Step == eStep::Selecting || m_Step == eStep::MovePlaceSelect || m_Step == eStep::PutPlaceSelect ||
        m_Step == eStep::BuyPlaceSelect) {
        ChangeStep(eStep::Idle);
    }
}

void RoomMain::OnSelectingObjectCanPlacement() {
    if (m_UI) {
        m_UI->SetEnablePlacementButton(true);
    }
}

void RoomMain::OnSelectingObjectCanNotPlacement() {
    if (m_UI) {
        m_UI->SetEnablePlacementButton(false);
    }
}

void RoomMain::OnObjectDragStart() {
    StopCamera();
}

void RoomMain::OnObjectDragEnd() {
    SetCameraControllable(true);
}

// ---- The screen's reports

void RoomMain::OnClickTownButton() {
    // The screen is played out here, so that the scene's main state sees it end and leaves for the town.
    m_NextSceneID = eSceneID::Town;
    SetNextTransitSceneID(eSceneID::Town);
    ChangeStep(eStep::Transit);
    m_UI->PlayOut();
}

void RoomMain::OnClickBackButton_Selecting() {
    m_UI->CloseSelectWindow();
    m_UI->OpenMainWindow();
}

void RoomMain::OnDecideLiveChara(const std::vector<int64_t>& ids) {
    // With nobody chosen the characters in the room are left as they are, but the window is still
    // told that the choice is done.
    if (!ids.empty()) {
        m_Builder->RefreshChara(UserFieldCharaData::CreateSetUpData(ids));
    }
    m_Builder->SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), true);
    m_UI->DecideScheduleCharaChange();
}

void RoomMain::OnCloseSchedule() {
    SetCameraControllable(true);
    ChangeStep(eStep::Idle);
}

void RoomMain::OnClickRoomChangeCallBack() {
    // The question names the room to go to, not the current one: floor 1 asks about the sub room,
    // any other floor about the main one.
    const eText_MessageDB text = m_Builder->GetFloorNO() == 1 ? eText_MessageDB::RoomConfirmRoomChangeSub
                                                              : eText_MessageDB::RoomConfirmRoomChangeMain;
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::RoomConfirmRoomChangeTitle, text,
                                Bind(this, &RoomMain::OnConfirmRoomChange));
}

void RoomMain::OnConfirmRoomChange(int btn) {
    // The scene is reloaded only if the change itself succeeded; otherwise the room simply goes
    // on.
    if (btn == 0 && UserRoomUtil::SetRoomChange(OwnID())) {
        ExecuteRoomChange();
    }
}

void RoomMain::ExecuteRoomChange() {
    m_NextSceneID = eSceneID::Room;
    SetNextTransitSceneID(eSceneID::Room);
    m_UI->PlayOut();
    ChangeStep(eStep::Transit);
}

void RoomMain::OnClosedWindow_ConfirmPutAway(int btn) {
    SetCameraControllable(true);
    if (btn != 0) {
        ChangeStep(eStep::Selecting);
        return;
    }
    // One free place is enough for one piece: 99 of 100 can store it, 100 of 100 cannot and
    // returns to Selecting with a message.
    if (StockCount() < StockLimit()) {
        // The builder puts away the selected piece, so this has to come before the selection is
        // cancelled.
        m_Builder->RequestPutAway();
        m_Builder->RequestCancelSelectObject();
        ChangeStep(eStep::Idle);
        return;
    }
    ShowOk(eText_MessageDB::RoomConfirmStoreOverTitle, eText_MessageDB::RoomConfirmStoreOver);
    ChangeStep(eStep::Selecting);
}

void RoomMain::OnConfirmStoreAll(int btn) {
    if (btn == 0 && UserRoomUtil::GetUserRoomObjPlacementNum() > 0) {
        if (StockCount() < StockLimit()) {
            // A partly full stock only adds a warning. With 95 of 100 places taken and 8 pieces
            // placed, 5 < 8 shows the message and the storing is still requested; with 100 taken
            // nothing is requested.
            if (StockLimit() - StockCount() < UserRoomUtil::GetUserRoomObjPlacementNum()) {
                ShowOk(eText_MessageDB::RoomConfirmStoreAllTitle, eText_MessageDB::RoomConfirmStoreAllFailed);
            }
            ExecuteStoreAll();
        } else {
            ShowOk(eText_MessageDB::RoomConfirmStoreAllTitle, eText_MessageDB::RoomConfirmStoreAllFailedAll);
        }
    }
    ChangeStep(eStep::Idle);
}

void RoomMain::ExecuteStoreAll() {
    m_Builder->RequestPutAll();
}
