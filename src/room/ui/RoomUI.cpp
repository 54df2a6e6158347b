/*
 * Runs the room screen as a state machine: button callbacks and Open methods change the state and
 * bring up the matching window, and Update advances the states that wait for animations, time or
 * keys. Setup comes first, because it prepares the state controller and the exit handlers that
 * close the main window and the select bar. PlayIn leads through In to Main, PlayOut through Out
 * to End. Greetings wait in a queue that Update ages and OpenGreet serves one at a time while the
 * state is Main. In the room tutorial, RefreshTutorialStep chooses a button and LateUpdate points
 * the arrow at it.
 */
#include "room/ui/RoomUI.h"

#include "assets/sound/SoundIds.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "room/RoomListFilter.h"
#include "room/UserRoomUtil.h"
#include "room/builder/RoomBuilder.h"
#include "room/chara/RoomCharaManager.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/scene/RoomMain.h"
#include "room/shop/RoomObjShopList.h"
#include "room/shop/RoomShopListUI.h"
#include "room/ui/RoomGreet.h"
#include "room/ui/RoomMainWindow.h"
#include "room/ui/RoomObjWindows.h"
#include "room/ui/SlideMenu.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "town/UserFieldCharaData.h"
#include "town/field/ui/ScheduleWindow.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIRaycastChecker.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/text/SpecialTweet.h"

FIELDS(RoomUI, m_StateController, m_AnimList, m_ClockTextObj, m_MainWindow, m_Greet, m_SelectWindow, m_ObjInfoWindow,
       m_ObjConfirmWindow, m_ObjBuyWindow, m_ObjSelectGroup, m_ScheduleWindow, m_UIHideGroup, m_FriendInfo,
       m_FriendListWindow, m_HideButton, m_RoomChangeButton, m_ReturnButton, m_SlideMenu, m_Invisible, m_SpecialTweet,
       m_SlideButton, m_ShopButton, m_RaycastCheck, m_RoomObjCancelSendStockWindow);
METHODS(RoomUI, OnClickHaveButtonCallBack, OnClickShopButtonCallBack, OnClickStoreAllButtonCallBack,
        OnClickScheduleButtonCallBack, OnClickHideButtonCallBack, OnClickRoomChangeButtonCallBack,
        OnClickBackButtonCallBack_Main, OnClickBackButtonCallBack_Selecting, OnReturnPlayerRoomButtonCallBack,
        OpenFriendListWindow, ToggleSlideMenu, OnClickMoveButtonCallBack, OnClickInfoButtonCallBack,
        OnClickPutAwayButtonCallBack, OnClickPlaceButtonCallBack, OnClickBuyButtonCallBack, OnClickFlipButtonCallBack,
        OnClickPlaceCancelButtonCallBack, OnClickCancelObjSelect, OnClickBackButtonCallBack_StoreEdit,
        OnClickBackButtonCallBack_ShopEdit);
// Num stays last: Setup hands it to the state controller as the number of states, so a new state
// goes before it.
ENUM(RoomUI::eUIState, Hide, In, Out, End, Main, Select, Window, Greet, Schedule, ObjSelect, UIHide, Num);

using C = eRoomObjectCategory;
using Category = RoomGreet::eCategory;

namespace {

/// Seconds of the hide mode before a touch may end it.
constexpr float UI_HIDE_GUARD = 0.1f;
/// The room's sleep floor.
constexpr int SLEEP_FLOOR = 1;
/// Places in the room's list of residents.
constexpr int LIVE_SLOTS = 10;

GameSystem& Game() {
    return *GameSystem::Inst();
}

int64_t OwnID() {
    return UserDataManager::Current().GetUserData()->ID();
}

// The index in the result is the place in the room, which RequestGreet relies on. The list is
// padded or cut to ten entries: three residents give their ids followed by seven times -1, and a
// missing field record gives ten times -1.
std::vector<int64_t> LiveSlots() {
    const auto& field = UserDataManager::Current().UserFieldChara();
    std::vector<int64_t> slots = field ? field->GetRoomInCharaManageID() : std::vector<int64_t>{};
    slots.resize(LIVE_SLOTS, -1);
    return slots;
}

/// The character of the room's own manager that has that management id.
Handle<RoomObjectCtrlChara> CharaOf(const Handle<IRoomCharaManager>& manager, int64_t mngID) {
    // The packages can be searched only on a RoomCharaManager. Another kind of manager gives an
    // empty handle, which the sleep filter in OpenGreet takes as a character that is not there.
    const auto own = manager.As<RoomCharaManager>();
    if (!own) {
        return {};
    }
    for (int i = 0; i < own->GetCharaPakageMax(); ++i) {
        const RoomCharaPakage* pakage = own->GetCharaPakage(i);
        if (pakage && pakage->m_ManageID == mngID) {
            return pakage->m_RoomObj;
        }
    }
    return {};
}

} // namespace

// Can be asked before the state controller exists and then answers Hide. ChangeUIState has no such
// check and needs the controller.
RoomUI::eUIState RoomUI::UIState() const {
    return m_StateController ? eUIState(m_StateController->NowState()) : eUIState::Hide;
}

bool RoomUI::ChangeUIState(eUIState state) {
    return m_StateController->ChangeState(ToInt(state));
}

// ---- Set-up and the screen's life

void RoomUI::Setup(Handle<RoomMain> owner, Handle<RoomShopListUI> shopUI, int64_t playerID) {
    m_Owner = std::move(owner);
    m_ShopUI = std::move(shopUI);
    if (m_ScheduleWindow) {
        m_ScheduleWindow->Setup();
        m_ScheduleWindow->OnChangeChara() += Bind(this, &RoomUI::OnDecideLiveMember);
        m_ScheduleWindow->OnClose() += Bind(this, &RoomUI::OnCloseScheduleCallBack);
    }
    // The screen starts in Hide. The exit handlers below mean that a method moving on from Main or
    // Select need not close the main window or the bar itself.
    m_StateController->Setup(ToInt(eUIState::Num), ToInt(eUIState::Hide), true);
    m_StateController->AddOnExit(ToInt(eUIState::Main), Bind(this, [this] { m_MainWindow->Close(); }));
    m_StateController->AddOnExit(ToInt(eUIState::Select), Bind(this, &RoomUI::CloseSelectWindow));
    if (m_RoomChangeButton) {
        m_RoomChangeButton->SetInteractable(UserRoomUtil::IsHaveSubRoom(OwnID()));
    }
    if (m_Invisible) {
        // The cover keeps touches from the room until OpenMainWindow takes it away through
        // SetEnableObjInput.
        m_Invisible->SetActive(true);
    }
    if (m_Greet) {
        m_Greet->OnGreetEnd() += Bind(this, &RoomUI::OnCloseGreetCallBack);
    }
    if (m_SpecialTweet) {
        // The morning voice asks nothing back; the next greeting opens once the overlay no longer covers the bubble.
        m_SpecialTweet->OnComplete = Bind(this, [] {});
    }
    if (m_FriendListWindow) {
        m_FriendListWindow->OnRoomChange += Bind(this, &RoomUI::OnRoomChangeCallBack);
    }
    // A player id of -1 stands for the player's own room, and any other value for a friend's. The
    // side menu and the room change button belong to the own room, the return button and the
    // friend's header to the other.
    m_IsPlayerRoom = playerID == -1;
    const auto show = [](const Handle<Node>& node, bool on) {
        if (node) {
            node->SetActive(on);
        }
    };
    show(m_RoomChangeButton ? m_RoomChangeButton->GetNode() : Handle<Node>(), m_IsPlayerRoom);
    show(m_ReturnButton, !m_IsPlayerRoom);
    show(m_SlideMenu, m_IsPlayerRoom);
    // The button that opens the side menu goes with it.
    show(m_SlideButton ? m_SlideButton->GetNode() : Handle<Node>(), m_IsPlayerRoom);
    show(m_FriendInfo ? m_FriendInfo->GetNode() : Handle<Node>(), !m_IsPlayerRoom);
    if (!m_IsPlayerRoom && m_FriendInfo) {
        m_FriendInfo->Apply(playerID);
    }
    if (m_SelectWindow) {
        m_SelectWindow->SetFriendmode(!m_IsPlayerRoom);
    }
}

// Only starts the animations. Update watches them and opens the main window when none is still
// playing in.
void RoomUI::PlayIn() {
    m_StateController->ForceChangeState(ToInt(eUIState::In));
    for (const auto& part : m_AnimList) {
        part->PlayIn();
    }
    if (m_Owner) {
        m_Owner->RefreshTutorialStep();
    }
}

void RoomUI::PlayOut() {
    m_StateController->ForceChangeState(ToInt(eUIState::Out));
    for (const auto& part : m_AnimList) {
        part->PlayOut();
    }
    // Closed here because the Out state in Update waits for the main window to be done playing out
    // before it moves to End.
    m_MainWindow->Close();
    CloseSelectWindow();
}

void RoomUI::Destroy() {
    MenuUIBase::Destroy();
    if (m_ScheduleWindow) {
        m_ScheduleWindow->Destroy();
    }
}

void RoomUI::Update() {
    // Requests age in every state, so one that waits behind an open window still expires. This
    // comes before the switch, so an expired request is gone before OpenGreet could take it in the
    // same frame.
    for (auto& request : m_GreetStack) {
        request.m_StockTime += Time::Delta();
    }
    std::erase_if(m_GreetStack, [](const GreetRequest& r) { return r.m_StockTime > GreetRequest::LIFE; });
    switch (UIState()) {
    case eUIState::In: {
        // With no animated parts at all, nothing counts as playing and the screen passes to Main
        // in the first frame.
        const bool playing =
            std::ranges::any_of(m_AnimList, [](const auto& a) { return a->State() == AnimUIPlayer::STATE_IN; });
        if (!playing) {
            OpenMainWindow();
        }
        break;
    }
    case eUIState::Out: {
        const bool playing =
            std::ranges::any_of(m_AnimList, [](const auto& a) { return a->State() == AnimUIPlayer::STATE_OUT; });
        if (!playing && m_MainWindow->IsDonePlayOut()) {
            ChangeUIState(eUIState::End);
        }
        break;
    }
    case eUIState::Main: OpenGreet(); break;
    case eUIState::Select: UpdateSelectBackKey(); break;
    case eUIState::UIHide: UpdateUIHide(); break;
    default: break;
    }
}

// The common way back to Main, used after the entrance, the hide mode and the schedule window, and
// before the shop list opens. The state changes before the window opens, since the handler for
// leaving Main closes that same window.
void RoomUI::OpenMainWindow() {
    ChangeUIState(eUIState::Main);
    SetEnableObjInput(true);
    m_MainWindow->Open();
}

void RoomUI::SetEnableObjInput(bool flg) {
    if (m_Invisible) {
        // With input on, touches pass through the screen to the room.
        m_Invisible->SetActive(!flg);
    }
}

bool RoomUI::CheckRaycast() const {
    // Without a checker the answer is false. The cast is needed because this method is const and
    // the checker's Check is called on a non-const object.
    return m_RaycastCheck && const_cast<UIRaycastChecker&>(*m_RaycastCheck).Check();
}

void RoomUI::SetInteractableAllButton(bool flg) {
    // Inactive buttons are included, so a button that is hidden now shows the same setting when it
    // appears later.
    for (const auto& button : GetNode()->GetComponentsInChildren<CustomButton>(Inactive::Include)) {
        button->SetInteractable(flg);
    }
}

std::string RoomUI::GetEditNumberSuffix(int idx, int max) {
    return Format("({0}/{1})", idx, max);
}

// ---- Greetings

void RoomUI::RequestGreet(int64_t charaMngID, Category category) {
    const auto same = std::ranges::find(m_GreetStack, category, &GreetRequest::m_Category);
    if (same != m_GreetStack.end()) {
        // The character takes its place among those of the request by the room's order of residents.
        const std::vector<int64_t> slots = LiveSlots();
        auto& ids = same->m_CharaMngIDs;
        // The place in the room serves as the insertion index. With residents 7 and 9 in places 0
        // and 1 and a request that holds only 9, adding 7 matches at 0 and gives 7, 9. The bound
        // on ids.size() keeps the insertion inside the list, since inserting at the end is the
        // furthest allowed; a character without a match up to there is appended.
        for (size_t i = 0; i < slots.size() && i <= ids.size(); ++i) {
            if (slots[i] == charaMngID) {
                ids.insert(ids.begin() + std::ptrdiff_t(i), charaMngID);
                return;
            }
        }
        ids.push_back(charaMngID);
        return;
    }
    // Finds the first request of a higher category and inserts before it, or at the end if there
    // is none. Equal categories cannot meet here, because the branch above has already returned
    // for them.
    const auto later = std::ranges::find_if(
        m_GreetStack, [&](const GreetRequest& r) { return ToInt(r.m_Category) > ToInt(category); });
    m_GreetStack.insert(later, GreetRequest{.m_CharaMngIDs = {charaMngID}, .m_Category = category});
}

// Called each frame in Main and again when a greeting closes. It handles at most one request per
// call, and the checks at the top leave the stack untouched until a greeting can really open.
void RoomUI::OpenGreet() {
    // The probe's ray cast last: it walks the screen's interface, and this is asked every frame.
    if (UIState() != eUIState::Main || !m_IsEnableOpenGreet || !m_Greet || m_Greet->IsOpen() || m_GreetStack.empty() ||
        !m_Greet->IsEnableOpen()) {
        return;
    }
    // Copied and removed before the characters are filtered, so a request whose characters have
    // all become unfit is dropped and does not block the ones behind it.
    const GreetRequest request = m_GreetStack.front();
    m_GreetStack.erase(m_GreetStack.begin());
    std::vector<int64_t> shown = request.m_CharaMngIDs;
    const auto manager = m_Owner && m_Owner->Builder() ? m_Owner->Builder()->GetCharaManager() : nullptr;
    switch (request.m_Category) {
    case Category::Morning:
        // A morning request never opens the greeting window. It plays one voice, that of the first
        // character, unless the saved option skips greetings, and the request is used up either
        // way.
        if (!LocalSaveData::Inst()->TownSkipGreet() && m_SpecialTweet && !shown.empty()) {
            m_SpecialTweet->PlayVoiceOnly(shown.front(), eSoundVoiceListDB::voice_002);
        }
        return;
    // Night requests are taken off the stack without showing anything.
    case Category::Night: return;
    case Category::Sleep:
        // The request may have waited a while, so the present state decides: only characters still
        // on the sleep floor and still asleep are kept.
        std::erase_if(shown, [&](int64_t id) {
            const auto chara = CharaOf(manager, id);
            return !chara || chara->FloorID() != SLEEP_FLOOR || chara->GetActMode() != RoomCharaActMode::eMode::Sleep;
        });
        break;
    case Category::Visit:
        // Drops visitors that are no longer in the room. Without a manager nobody counts as
        // present, and the greeting does not open.
        std::erase_if(shown, [&](int64_t id) { return !manager || !manager->IsCharaExist(id); });
        break;
    default: break;
    }
    if (!shown.empty()) {
        m_Greet->Open(shown, request.m_Category);
    }
}

// The listener hears of the end first. The next request is then tried at once instead of in the
// next Update, still subject to the checks in OpenGreet.
void RoomUI::OnCloseGreetCallBack() {
    OnCloseGreet();
    OpenGreet();
}

// ---- The select bar and the windows

void RoomUI::OpenSelectWindowInfo(C category, int objID) {
    // The state changes before the bar opens and only if it is not Select yet, because leaving
    // Select closes the bar. The other methods that open the bar keep the same order.
    if (UIState() != eUIState::Select) {
        ChangeUIState(eUIState::Select);
    }
    m_SelectWindow->OpenInfo(category, objID);
}

void RoomUI::OpenSelectWindowEdit(C category, int objID, bool isMove, int editingObjMax) {
    if (UIState() != eUIState::Select) {
        ChangeUIState(eUIState::Select);
    }
    // Moving a piece that already stands in the room shows no count. Placing starts at the first
    // piece, so five pieces give the suffix "(1/5)", which SetEditingNumSuffix later advances.
    // Wall decorations are the one category that cannot be flipped.
    m_SelectWindow->OpenEdit(category, objID, isMove ? "" : GetEditNumberSuffix(1, editingObjMax),
                             category != C::WallDecoration);
}

void RoomUI::OpenSelectWindowBuy(C category, int objID, int editingObjMax) {
    if (UIState() != eUIState::Select) {
        ChangeUIState(eUIState::Select);
    }
    m_SelectWindow->OpenBuy(category, objID, GetEditNumberSuffix(1, editingObjMax), category != C::WallDecoration);
}

void RoomUI::OpenSelectWindowMission() {
    if (UIState() != eUIState::Select) {
        ChangeUIState(eUIState::Select);
    }
    m_SelectWindow->OpenMission();
}

void RoomUI::CloseSelectWindow() {
    if (m_SelectWindow) {
        m_SelectWindow->Close();
    }
}

void RoomUI::SetEditingNumSuffix(int idx, int max) {
    m_SelectWindow->ChangeNameSuffix(GetEditNumberSuffix(idx, max));
}

void RoomUI::SetEnablePlacementButton(bool flg) {
    m_SelectWindow->SetPlaceButtonEnable(flg);
}

// Entering Window also matters to the tutorial: RefreshTutorialStep points at no button while that
// state lasts.
void RoomUI::OpenObjInfoWindow(C category, int roomObjID) {
    ChangeUIState(eUIState::Window);
    m_ObjInfoWindow->Open(category, roomObjID);
}

bool RoomUI::IsObjInfoWindowEnd() const {
    return m_ObjInfoWindow->IsDonePlayOut();
}

// Differs from OpenObjConfirmWindow in that another placement is never offered. In both, the mode
// is an int cast unchecked to RoomObjConfirmWindow::eMode, so callers must pass one of its values.
void RoomUI::OpenObjConfirmWindow2(C category, int roomObjID, int mode, Callback<int> onClose) {
    ChangeUIState(eUIState::Window);
    m_ObjConfirmWindow->Open(category, roomObjID, static_cast<RoomObjConfirmWindow::eMode>(mode), false,
                             std::move(onClose));
}

void RoomUI::OpenObjConfirmWindow(C category, int roomObjID, int mode, Callback<int> onClose) {
    ChangeUIState(eUIState::Window);
    // A piece the shop does not sell has no price to afford: no other one is offered.
    const Ref<RoomShopObjData> item = m_Owner ? m_Owner->GetShopObjList().GetItem(category, roomObjID) : nullptr;
    // Compares the gold held at this moment with the price of one more piece. Gold equal to the
    // price is enough: 300 gold and a cost of 300 still offer the next placement.
    const bool affordable = item && UserDataManager::Current().GetUserData()->Gold() >= item->cost;
    m_ObjConfirmWindow->Open(category, roomObjID, static_cast<RoomObjConfirmWindow::eMode>(mode), affordable,
                             std::move(onClose));
}

Handle<UIGroup> RoomUI::GetObjConfirmWindow() const {
    return m_ObjConfirmWindow;
}

Handle<UIGroup> RoomUI::GetObjInfoWindow() const {
    return m_ObjInfoWindow;
}

void RoomUI::OpenObjSelectGroup() {
    ChangeUIState(eUIState::ObjSelect);
    if (m_ObjSelectGroup) {
        m_ObjSelectGroup->Open();
    }
}

void RoomUI::CloseObjSelectGroup() {
    if (m_ObjSelectGroup) {
        m_ObjSelectGroup->Close();
    }
}

// The group is closed before the listener is told, so a listener that opens something else does
// not find it still open.
void RoomUI::OnClickCancelObjSelect() {
    CloseObjSelectGroup();
    OnCancelSelectBed();
}

void RoomUI::OpenSpecial(int64_t mngID, int tweetID) {
    m_SpecialTweet->Play(mngID, tweetID);
}

void RoomUI::OpenScheduleWindow(int roomIdx, const std::vector<int64_t>& liveCharaMngIDs,
                                const Handle<RoomBuilder>& builder) {
    ChangeUIState(eUIState::Schedule);
    RoomBuilderLink link;
    // The window gets only this one function of the builder. The lambda holds its own copy of the
    // handle, so it does not depend on the caller's reference, and it does nothing when there is
    // no builder.
    link.SetFlgPlayScriptSound = Bind(this, [builder](bool on) {
        if (builder) {
            builder->SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), on);
        }
    });
    m_ScheduleWindow->Open(roomIdx, liveCharaMngIDs, link);
}

// Only starts the closing. The return to Main follows in OnCloseScheduleCallBack.
void RoomUI::DecideScheduleCharaChange() {
    m_ScheduleWindow->Close();
}

void RoomUI::OnDecideLiveMember() {
    OnDecideLiveCharas(m_ScheduleWindow->LiveCharaMngIDs());
}

void RoomUI::OnCloseScheduleCallBack() {
    // The close event alone is not enough: the listener is told and the main window returns only
    // if the schedule window reports that it has ended.
    if (m_ScheduleWindow->IsEnd()) {
        OnClosedScheduleWindow();
        OpenMainWindow();
    }
}

// ---- Hiding the interface

void RoomUI::OnClickHideButtonCallBack() {
    // Marks the hiding as the player's own, which lets a touch end it and makes EndUIHide ignore
    // calls that are not forced. StartUIHide called by itself leaves the mark unset.
    m_IsUIHideSelf = true;
    StartUIHide();
}

void RoomUI::StartUIHide() {
    ChangeUIState(eUIState::UIHide);
    // Paired with OpenKeepCallBack in EndUIHide: the global interface is put away with its
    // callbacks kept and brought back the same way.
    Game().GetGlobalUI()->CloseKeepCallBack();
    if (m_UIHideGroup) {
        m_UIHideGroup->Open();
    }
}

void RoomUI::UpdateUIHide() {
    // Input is ignored until the count exceeds the guard, so the touch that pressed the hide
    // button cannot end the mode at once. With frames of 0.04 seconds the counts are 0.04, 0.08
    // and 0.12, and the third frame is the first to listen.
    m_UIHideCount += Time::Delta();
    if (m_UIHideCount <= UI_HIDE_GUARD) {
        return;
    }
    Vector2 pos;
    const auto& touch = InputTouch::Inst();
    if (UIUtility::GetInputAndroidBackKey()) {
        // Noted before EndUIHide changes the state. Afterwards the state no longer shows that the
        // key was used here, and OwnsBackKey needs the frame number to say so for the rest of this
        // frame.
        m_BackKeyFrame = Time::FrameCount();
        EndUIHide(true);
    } else if (m_IsUIHideSelf && touch && touch->DetectTriggerOfSingleTouch(pos, 0)) {
        // Only the player's own hide ends by a touch: the one of a carried character ends when it is put down.
        EndUIHide(true);
    }
}

// Makes the back key act as the bar's cancel button, and only while that button is visible. Going
// through the button's own click keeps both ways on the same path.
void RoomUI::UpdateSelectBackKey() {
    const Handle<CustomButton> cancel = m_SelectWindow ? m_SelectWindow->GetEditCancelButton() : nullptr;
    if (!cancel || !cancel->GetNode()->IsActiveInHierarchy() || !UIUtility::GetInputAndroidBackKey(cancel)) {
        return;
    }
    // Recorded before the click, since the click may change the state that OwnsBackKey would
    // otherwise judge by.
    m_BackKeyFrame = Time::FrameCount();
    cancel->ExecuteClick();
}

// True when this screen has used the back key in this frame or is the one to use it next: in the
// hide mode, or in Select with the cancel button visible. Other users of the key can ask here so
// that one press does not act twice.
bool RoomUI::OwnsBackKey() const {
    if (m_BackKeyFrame == Time::FrameCount() || UIState() == eUIState::UIHide) {
        return true;
    }
    const Handle<CustomButton> cancel = m_SelectWindow ? m_SelectWindow->GetEditCancelButton() : nullptr;
    return UIState() == eUIState::Select && cancel && cancel->GetNode()->IsActiveInHierarchy();
}

// Does nothing outside the hide mode, so it may be called without checking first. Without forceEnd
// it also leaves a hiding started by the player in place.
void RoomUI::EndUIHide(bool forceEnd) {
    if ((!forceEnd && m_IsUIHideSelf) || UIState() != eUIState::UIHide) {
        return;
    }
    m_IsUIHideSelf = false;
    Game().GetGlobalUI()->OpenKeepCallBack();
    if (m_UIHideGroup) {
        m_UIHideGroup->Close();
    }
    OpenMainWindow();
    // Reset for the next hiding, which would otherwise begin with its guard time already spent.
    m_UIHideCount = 0;
}

// ---- The furniture list, the shop and the friends

void RoomUI::OpenShopList(int mode) {
    // The screen goes back to Main first, which also closes the select bar if it was open. The
    // mode is set before PlayIn, so the list comes in with the right contents.
    OpenMainWindow();
    OnOpenObjList();
    m_ShopUI->SetMode(static_cast<RoomObjListWindow::eMode>(mode));
    m_ShopUI->PlayIn();
}

void RoomUI::OnClickHaveButtonCallBack() {
    OpenShopList(ToInt(RoomObjListWindow::eMode::Have));
}

void RoomUI::OnClickShopButtonCallBack() {
    OpenShopList(ToInt(RoomObjListWindow::eMode::Shop));
    // The tutorial was pointing at the shop button. Asking again after the shop has been told to
    // play in lets the step be chosen anew.
    RefreshTutorialStep();
}

// Cancels the placement and brings the list back without setting a mode, so it returns in the one
// last chosen.
void RoomUI::OnClickBackButtonCallBack_StoreEdit() {
    OnClickPlaceCancelButton();
    m_ShopUI->PlayIn();
}

void RoomUI::OnClickBackButtonCallBack_ShopEdit() {
    OnClickPlaceCancelButton();
    m_ShopUI->PlayIn();
}

void RoomUI::OpenFriendListWindow() {
    m_FriendListWindow->Open(true);
}

// Shared by a visit to a friend and the return home. It does not carry the player id: that must
// already be in the global parameter when the listener is called.
void RoomUI::OnRoomChangeCallBack() {
    if (m_FriendListWindow) {
        m_FriendListWindow->Close();
    }
    m_MainWindow->Close();
    OnClickFriendRoomButton();
}

void RoomUI::OnReturnPlayerRoomButtonCallBack() {
    // The same -1 that Setup reads as the player's own room, stored before the room change is
    // announced.
    Game().GlobalParam()->SetRoomPlayerID(-1);
    OnRoomChangeCallBack();
}

void RoomUI::ToggleSlideMenu() {
    if (const auto menu = GetSlideMenu()) {
        menu->ToggleSlideMenu();
    }
    if (Game().TutorialMng()->IsRoomTutorial()) {
        // The step depends on whether the menu is open: closed, the arrow goes to the button that
        // opens it, and open, to the shop button inside it.
        RefreshTutorialStep();
    }
}

Handle<SlideMenu> RoomUI::GetSlideMenu() const {
    return m_SlideMenu ? m_SlideMenu->GetComponent<SlideMenu>() : Handle<SlideMenu>();
}

namespace {

/// The middle of a button, whatever its pivot.
Vector3 CentreOf(const Handle<CustomButton>& button) {
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (0, 0) and (4, 2)
    // give (2, 1).
    const auto corners = button->GetNode()->WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

Handle<TutorialTarget> TargetOf(const Handle<CustomButton>& button) {
    return button ? button->GetNode()->GetComponent<TutorialTarget>() : Handle<TutorialTarget>();
}

} // namespace

// Works out the tutorial step from the present state of the screen, so it can be called after any
// change. It first takes back what the previous step showed, then chooses the new one; outside the
// room tutorial it does nothing.
void RoomUI::RefreshTutorialStep() {
    if (!Game().TutorialMng()->IsRoomTutorial()) {
        return;
    }
    const auto& tutorial = Game().GetTutorialMessage();
    if (tutorial) {
        tutorial->SetEnableArrow(false);
        tutorial->SetEnableMessage(false);
    }
    // The old step is undone while m_TutorialStep still names it, because that value tells which
    // button's target was raised.
    if (m_TutorialStep == eRoomTutorialStep::OpenShop || m_TutorialStep == eRoomTutorialStep::OpenSlide) {
        if (tutorial) {
            tutorial->SetEnableDark(false);
        }
        const auto target = TargetOf(m_TutorialStep == eRoomTutorialStep::OpenShop ? m_ShopButton : m_SlideButton);
        if (target) {
            target->SetEnable(false);
        }
    }
    const bool shopIdle = !m_ShopUI || !m_ShopUI->IsOpen();
    // A step is shown only while neither the shop nor an information or confirmation window is up.
    // A missing shop counts as closed, and a missing side menu leads straight to the shop button.
    if (shopIdle && UIState() != eUIState::Window) {
        const auto menu = GetSlideMenu();
        m_TutorialStep = menu && !menu->IsOpen() ? eRoomTutorialStep::OpenSlide : eRoomTutorialStep::OpenShop;
        if (tutorial) {
            tutorial->SetEnableDark(true);
        }
        // The button is only marked here. LateUpdate raises its target and sets the arrow and the
        // message.
        m_IsDirtyTutorialUI = true;
    } else {
        m_TutorialStep = eRoomTutorialStep::None;
    }
}

void RoomUI::LateUpdate() {
    const auto& tutorial = Game().GetTutorialMessage();
    // The last branch creates a temporary handle, so the whole expression yields a copy, and the
    // const reference keeps that copy alive until the method ends.
    const Handle<CustomButton>& button = m_TutorialStep == eRoomTutorialStep::OpenShop    ? m_ShopButton
                                         : m_TutorialStep == eRoomTutorialStep::OpenSlide ? m_SlideButton
                                                                                          : Handle<CustomButton>();
    // The exchange comes first in the condition, so the flag is cleared even if there is no button
    // or message to show, and the block runs once for each refresh.
    if (std::exchange(m_IsDirtyTutorialUI, false) && button && tutorial) {
        if (const auto target = TargetOf(button)) {
            target->SetEnable(true);
        }
        tutorial->SetEnableArrow(true);
        tutorial->SetArrowDirection(TutorialMessage::eArrowDirection::LeftBottom);
        tutorial->SetArrowPosition(CentreOf(button));
        tutorial->SetEnableMessage(true);
        tutorial->SetMessage(eTutorialMessageListDB::ROOM_OPENSHOP);
    }
    // The shop button slides with its menu, and the arrow follows it.
    if (m_TutorialStep == eRoomTutorialStep::OpenShop && m_ShopButton && tutorial) {
        // Repeated every frame of this step, unlike the placement above, which happens once.
        tutorial->SetArrowPosition(CentreOf(m_ShopButton));
    }
}
