/*
 * Runs the town screen as a small state machine: panels open and close as the state changes, and
 * the next window is chosen from the button the last one recorded. Setup binds the close events
 * and exit handlers and must come before PlayIn. Update then polls the select window and waits out
 * the closing animation. Choices travel through the owner's build request, an object ID and a
 * manage ID that the close handlers fill before raising an execute event. Nearly every step also
 * sets two shared switches: touch on the town's objects and the level labels over the buildings.
 */
#include "town/ui/TownUI.h"

#include "assets/sound/VoiceController.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/actions/TownPartsGetItem.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/ui/ScheduleWindow.h"
#include "town/scene/TownMain.h"
#include "town/ui/BuildListWindow.h"
#include "town/ui/ContentAreaListWindow.h"
#include "town/ui/TownBufWindow.h"
#include "town/ui/TownObjConfirmWindow.h"
#include "town/ui/TownObjSelectWindow.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIRaycastChecker.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/FixFontText.h"
#include "ui/widgets/pictures/GuidePictures.h"
#include "ui/widgets/text/SpecialTweet.h"

FIELDS(TownUI, m_StateController, m_MRLPointValueText, m_MainGroup, m_SelectWindow, m_BuildPointGroup,
       m_BuildPointCancelButton, m_BuildTopWindow, m_BuildListWindow, m_ContentAreaWindow, m_ScheduleWindow,
       m_CharaListWindow, m_TownObjChangeWindow, m_ConfirmWindow, m_StateWindow, m_TownBufWindow, m_SpecialTweet, m_Npc,
       m_NpcAnim, m_AnimUIPlayerArray, m_Invisible, m_RaycastCheck, m_BuildLvInfoBtn);
// The character picker, the guide character, its animation and the animation array are left out of
// this list, which is why UpdateNpc and ShowNpc test their handles while the other windows are
// used without a check.
REQUIRED(TownUI, m_StateController, m_MRLPointValueText, m_MainGroup, m_SelectWindow, m_BuildPointGroup,
         m_BuildPointCancelButton, m_BuildTopWindow, m_BuildListWindow, m_ContentAreaWindow, m_ScheduleWindow,
         m_TownObjChangeWindow, m_ConfirmWindow, m_StateWindow, m_TownBufWindow, m_SpecialTweet, m_Invisible,
         m_RaycastCheck, m_BuildLvInfoBtn);
METHODS(TownUI, OpenMainGroup, OnClickBuildLvInfoButtonCallBack, OnClickCancelBuildButtonCallBack,
        OnClickTownBufButtonCallBack, OnClickScheduleButtonCallBack, OnClickBackButtonCallBack,
        OnClickBuildButtonCallBack);
ENUM(TownUI::eUIState, Hide, In, Out, End, Main, Select, BuildPoint, MovePoint, Tweet, Num);

namespace {

using eLvInfo = LocalSaveData::eTownBuildLvInfoState;

GameSystem& Game() {
    return *GameSystem::Inst();
}

std::string CommonText(eText_CommonDB id) {
    return Game().DbMng()->GetTextCommon(id);
}

} // namespace

// Without a state controller the answer is Hide, so the state can be asked before the handle is
// set.
TownUI::eUIState TownUI::UIState() const {
    return m_StateController ? eUIState(m_StateController->NowState()) : eUIState::Hide;
}

bool TownUI::IsMain() const {
    return UIState() == eUIState::Main;
}

bool TownUI::IsSelect() const {
    return UIState() == eUIState::Select;
}

// False means that the controller refused the change. Callers that open a panel test this first,
// so that a panel never shows under the wrong state.
bool TownUI::ChangeUIState(eUIState state) {
    return m_StateController->ChangeState(ToInt(state));
}

// Does nothing while there is no owner or builder. PlayIn, PlayOut and the window handlers can
// therefore call it without checking either.
void TownUI::SetBuildLvView(bool flg) {
    if (m_Owner && m_Owner->Builder()) {
        m_Owner->Builder()->SetBuildLvViewFlg(flg);
    }
}

// Every close handler is added with +=, so a second call on the same windows would bind them twice
// and run each follow-up step twice.
void TownUI::Setup(Handle<TownMain> owner) {
    m_Owner = std::move(owner);
    m_BuildTopWindow->OnClose() += Bind(this, &TownUI::OnCloseBuildTopWindowCallBack);
    m_BuildListWindow->Setup();
    m_BuildListWindow->OnClose() += Bind(this, &TownUI::OnCloseBuildSelectWindowCallBack);
    m_ContentAreaWindow->Setup();
    m_ContentAreaWindow->OnClose() += Bind(this, &TownUI::OnCloseContentAreaWindowCallBack);
    m_TownBufWindow->OnClose() += Bind(this, &TownUI::OnCloseTownBufWindowCallBack);
    m_ScheduleWindow->Setup();
    m_ScheduleWindow->OnChangeChara() += Bind(this, &TownUI::OnDecideLiveMember);
    m_ScheduleWindow->OnClose() += Bind(this, &TownUI::OnCloseScheduleCallBack);
    m_ConfirmWindow->OnClose() += Bind(this, &TownUI::OnCloseConfirmWindowCallBack);

    // Num serves as the number of states, so a new state has to be placed before it in the enum.
    m_StateController->Setup(ToInt(eUIState::Num), ToInt(eUIState::Hide), true);
    // Leaving a state closes its panel whichever way it is left. The open methods rely on this and
    // never close the previous panel themselves. BuildPoint and MovePoint share one panel and so
    // share one handler.
    m_StateController->AddOnExit(ToInt(eUIState::Main), Bind(this, &TownUI::CloseMainGroup));
    m_StateController->AddOnExit(ToInt(eUIState::Select), Bind(this, &TownUI::CloseSelectWindow));
    m_StateController->AddOnExit(ToInt(eUIState::BuildPoint), Bind(this, &TownUI::CloseBuildPointGroup));
    m_StateController->AddOnExit(ToInt(eUIState::MovePoint), Bind(this, &TownUI::CloseBuildPointGroup));

    m_StateWindow->OnClose() += Bind(this, &TownUI::OnCloseObjStateWindow);
    // The town takes no touch until OpenMainGroup or another open method lets it through.
    SetEnableObjInput(false);
    const Handle<Node> pointText = m_MRLPointValueText->GetNode();
    // UpdateMRLPoint needs an outline to switch on and off, and gives up without one, so one is
    // added here if the text has none.
    if (!pointText->GetComponent<Outline>()) {
        pointText->AddComponent<Outline>()->SetColor(UIDefine::TEXT_COLOR);
        if (const auto font = pointText->GetComponent<FixFontText>()) {
            font->SetEnableChangeOutlineColor(false);
        }
    }
    m_SpecialTweet->OnComplete = Bind(this, &TownUI::OnCompleteTweet);
}

// The saved label setting is handed to the builder before OpenMainGroup, because that method reads
// it back to draw the label button as pressed or not. The state passes through In and goes on to
// Main within this same call if the controller accepts it.
void TownUI::PlayIn() {
    m_StateController->ForceChangeState(ToInt(eUIState::In));
    for (const auto& part : m_AnimUIPlayerArray) {
        part->PlayIn();
    }
    if (m_Owner && m_Owner->Builder()) {
        m_Owner->Builder()->buffLvInfoState(LocalSaveData::Inst()->TownUIShowBuildLvInfo());
    }
    OpenMainGroup();
    if (m_Owner) {
        m_Owner->RefreshTutorialStep();
    }
    SetBuildLvView(true);
}

// Only starts the closing. Update notices the Out state and finishes once the animations are over.
void TownUI::PlayOut() {
    m_StateController->ForceChangeState(ToInt(eUIState::Out));
    for (const auto& part : m_AnimUIPlayerArray) {
        part->PlayOut();
    }
    if (m_Owner && m_Owner->Builder()) {
        LocalSaveData& save = *LocalSaveData::Inst();
        const eLvInfo shown = m_Owner->Builder()->buffLvInfoState();
        // The setting is compared with the saved one first, so the save is written only when the
        // player has changed it during this visit.
        if (shown != save.TownUIShowBuildLvInfo()) {
            save.SetTownUIShowBuildLvInfo(shown);
            save.Save();
        }
    }
    SetBuildLvView(false);
}

bool TownUI::IsMenuEnd() {
    return UIState() == eUIState::End;
}

void TownUI::Destroy() {
    MenuUIBase::Destroy();
    if (m_ScheduleWindow) {
        m_ScheduleWindow->Destroy();
    }
}

// The flag behind IsActive is the reverse of the argument: IsActive is true while the blocker is
// up and the town takes no touch.
void TownUI::SetEnableObjInput(bool flg) {
    m_Invisible->SetActive(!flg);
    m_IsActive = !flg;
}

bool TownUI::CheckRaycast() {
    return m_RaycastCheck->Check();
}

void TownUI::SetMainGroupButtonInteractable(bool flg) {
    for (const auto& button : m_MainGroup->GetNode()->GetComponentsInChildren<CustomButton>(Inactive::Include)) {
        button->SetInteractable(flg);
    }
}

void TownUI::UpdateAndroidBackKey() {
    UIUtility::UpdateAndroidBackKey(m_BuildPointCancelButton);
}

// Shows the current points and switches the outline on when they reach the limit: with a limit of
// 100, a new text for 100 points gets the outline and one for 99 does not.
void TownUI::UpdateMRLPoint() {
    const UserMRLPoint& points = Game().UserDataMng()->GetUserData()->MRLPoint();
    // Asked every frame: the value is written out and its outline found only when the points or the text changed.
    const std::pair shown{points.GetPoint(), points.GetLimit()};
    if (m_MRLPointShown == shown && m_MRLPointValueText->GetText() == m_MRLPointText) {
        return;
    }
    const std::string text = UIUtility::MPValueToString(points.GetPoint(), true);
    const auto outline = m_MRLPointValueText->GetNode()->GetComponent<Outline>();
    // Leaving here records nothing, so the next frame tries again instead of taking the value as
    // shown.
    if (!outline) {
        return;
    }
    if (text != m_MRLPointValueText->GetText()) {
        m_MRLPointValueText->SetText(text);
        outline->SetEnabled(points.GetPoint() >= points.GetLimit());
    }
    m_MRLPointShown = shown;
    m_MRLPointText = text;
}

void TownUI::Update() {
    UpdateMRLPoint();
    UpdateNpc();
    switch (UIState()) {
    case eUIState::Out: {
        // The screen counts as closing while either the controller or at least one part is still
        // playing out; a single slow part holds back the end.
        bool playing = m_StateController->IsPlayingInOut();
        for (const auto& part : m_AnimUIPlayerArray) {
            playing = playing || part->State() == AnimUIPlayer::STATE_OUT;
        }
        if (!playing) {
            // The windows are torn down and the state is End before the event goes out, so a
            // listener that asks IsMenuEnd already gets true.
            Destroy();
            m_StateController->ChangeState(ToInt(eUIState::End));
            m_OnEnd();
        }
        break;
    }
    case eUIState::Select: UpdateSelect(); break;
    case eUIState::BuildPoint:
    case eUIState::MovePoint: UpdateAndroidBackKey(); break;
    default: break;
    }
}

// Brings the animation in line with m_IsShowNpc. It acts only from the two resting states, hidden
// and waiting, so a request made in mid-animation takes effect when that animation has settled.
// Playing in also waits for the picture to load.
void TownUI::UpdateNpc() {
    if (!m_Npc || !m_NpcAnim) {
        return;
    }
    if (m_IsShowNpc && m_NpcAnim->State() == AnimUIPlayer::STATE_HIDE && m_Npc->IsDoneLoad()) {
        m_NpcAnim->PlayIn();
    } else if (!m_IsShowNpc && m_NpcAnim->State() == AnimUIPlayer::STATE_WAIT) {
        m_NpcAnim->PlayOut();
    }
}

// Polled each frame while the state is Select. Apart from RoomIn, each choice calls OpenMainGroup
// first: leaving Select closes the window and stops the same choice from being handled again next
// frame. The follow-up window comes after, since it changes the touch and label switches that this
// step has just set.
void TownUI::UpdateSelect() {
    // Copied out before a case runs, so the later windows get the ID that was selected even if the
    // request changes on the way.
    const int64_t mngID = m_Owner->BuildReqData().m_MngID;
    using enum TownObjSelectWindow::eButton;
    switch (m_SelectWindow->SelectButton()) {
    case None:
        // No button was pressed, so the main panel waits until the window has finished playing
        // out.
        if (m_SelectWindow->IsDonePlayOut()) {
            OpenMainGroup();
        }
        break;
    case RoomIn:
        // The state stays Select here, so this case can come up again on the next frame; emptying
        // the callback makes it run only once.
        if (OnRoomIn) {
            OnRoomIn();
            OnRoomIn = {};
        }
        break;
    case Schedule:
        OpenMainGroup();
        OpenScheduleWindow(0, Game().UserDataMng()->UserFieldChara()->GetRoomInCharaManageID());
        break;
    case Info:
        OpenMainGroup();
        OpenInfoWindow(mngID);
        break;
    case LevelUp:
        OpenMainGroup();
        OpenLevelUpWindow(mngID);
        break;
    case Quick:
        OpenMainGroup();
        OpenQuick(mngID);
        break;
    case Store:
        OpenMainGroup();
        Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, CommonText(eText_CommonDB::TownBuildStockTitle),
                                    CommonText(eText_CommonDB::TownBuildStockText),
                                    CommonText(eText_CommonDB::TownBuildStockSubText),
                                    Bind(this, &TownUI::OnConfirmStore));
        // Has to follow OpenMainGroup, because CloseSelectWindow, run on leaving Select, turns the
        // labels on. A no in OnConfirmStore brings them back.
        SetBuildLvView(false);
        break;
    case Move: {
        OpenMainGroup();
        const auto object = UserTownUtil::GetTownObjData(mngID);
        // The request gets the object's own ID before the place is picked, or -1 if the manage ID
        // finds no object.
        m_Owner->BuildReqData().m_ObjID = object ? object->ObjID() : -1;
        OpenBuildPointGroup();
        break;
    }
    case Swap:
        OpenMainGroup();
        OpenBuildAreaWindow(true);
        break;
    }
}

// The usual way back from every window. A refused change is accepted when the state is already
// Main, because the schedule and buff windows cover the panel without leaving that state, and it
// must still be reopened after them. Touch is turned on after the change, since the exit handlers
// of Main and Select turn it off.
void TownUI::OpenMainGroup() {
    if (!ChangeUIState(eUIState::Main) && !IsMain()) {
        return;
    }
    m_MainGroup->Open();
    SetEnableObjInput(true);
    m_IsShowNpc = false;
    if (m_Owner && m_Owner->Builder()) {
        m_BuildLvInfoBtn->SetIsDecided(m_Owner->Builder()->buffLvInfoState() == eLvInfo::Show);
    }
}

void TownUI::CloseMainGroup() {
    m_MainGroup->Close();
    SetEnableObjInput(false);
}

// Opens for the object named by the request's manage ID. If the town has no such object, as after
// a no to building something new, nothing opens and only the labels return. When the state is
// already Select the window is simply opened again.
void TownUI::OpenSelectWindow() {
    m_IsShowNpc = false;
    const auto& town = Game().UserDataMng()->GetUserTownData();
    const TownMain::BuildRequestData& request = m_Owner->BuildReqData();
    if (!town || !town->GetBuildObjectDataAtBuildMngID(request.m_MngID)) {
        SetBuildLvView(true);
        return;
    }
    if (IsSelect() || ChangeUIState(eUIState::Select)) {
        m_SelectWindow->Open(request.m_BuildPoint);
        SetEnableObjInput(true);
    }
    // Comes last because a state change may have run handlers that turned the labels on.
    SetBuildLvView(false);
}

void TownUI::CloseSelectWindow() {
    m_SelectWindow->Close();
    SetEnableObjInput(false);
    SetBuildLvView(true);
}

void TownUI::OpenBuildTopWindow() {
    ShowNpc();
    Game().VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_003, "voice_208", true);
    m_BuildTopWindow->Open();
    SetBuildLvView(false);
}

void TownUI::OpenBuildAreaWindow(bool swapMode) {
    ShowNpc();
    Game().VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_003, "voice_208", true);
    m_ContentAreaWindow->Open(swapMode);
    SetBuildLvView(false);
}

// The flag is written on every call, so a plain question also clears it. Each caller sets up the
// window's content before coming here.
void TownUI::OpenConfirm(bool swapArea) {
    m_IsSwapAreaConfirm = swapArea;
    m_ConfirmWindow->Open();
    SetBuildLvView(false);
}

void TownUI::OpenBuildWindow(int objID) {
    m_ConfirmWindow->SetupBuild(objID, Game().TutorialMng()->IsTownTutorial());
    OpenConfirm();
}

void TownUI::OpenPlacementWindow(int64_t mngID) {
    m_ConfirmWindow->SetupPlacement(mngID);
    OpenConfirm();
}

void TownUI::OpenSwapAreaWindow(int objID) {
    m_ConfirmWindow->SetupSwapArea(objID);
    OpenConfirm(true);
}

void TownUI::OpenSell(int64_t mngID) {
    m_ConfirmWindow->SetupSell(mngID);
    OpenConfirm();
}

void TownUI::OpenLevelUpWindow(int64_t mngID) {
    m_ConfirmWindow->SetupLevelUp(mngID);
    OpenConfirm();
}

void TownUI::OpenQuick(int64_t mngID) {
    m_ConfirmWindow->SetupQuick(mngID);
    OpenConfirm();
}

void TownUI::OpenInfoWindow(int64_t mngID) {
    m_StateWindow->Open(mngID);
    SetBuildLvView(false);
}

void TownUI::OpenChangeWindow(int64_t mngID, int targetID) {
    m_TownObjChangeWindow->Open(mngID, targetID);
}

// Forces the state instead of asking for it, so picking a place starts from any state. The panel
// is opened after the change because the exit handler of BuildPoint and MovePoint closes that same
// panel.
void TownUI::OpenBuildPointGroup() {
    m_StateController->ForceChangeState(ToInt(eUIState::BuildPoint));
    m_BuildPointGroup->Open();
    SetEnableObjInput(true);
    m_Owner->StartPointSelect();
    SetBuildLvView(false);
}

// Unlike OpenBuildPointGroup this respects a refusal and then leaves both panel and touch as they
// were.
void TownUI::OpenMovePointGroup() {
    if (ChangeUIState(eUIState::MovePoint)) {
        m_BuildPointGroup->Open();
        SetEnableObjInput(true);
    }
}

void TownUI::CloseBuildPointGroup() {
    m_BuildPointGroup->Close();
}

// Closes the panel directly and leaves the state as it is, so OpenMainGroup has to reopen the
// panel when the schedule closes.
void TownUI::OpenScheduleWindow(int roomIdx, const std::vector<int64_t>& liveCharaMngID) {
    m_MainGroup->Close();
    m_ScheduleWindow->Open(roomIdx, liveCharaMngID, std::nullopt);
    SetEnableObjInput(false);
}

void TownUI::DecideScheduleCharaChange() {
    m_ScheduleWindow->Close();
}

void TownUI::OpenCharaTweetSpecial(int64_t charaMngID, int tweetID,
                                   const std::vector<Ref<TownPartsGetItem>>* popupList) {
    // The list may be null. Its pop-ups are added to those already held, and all stay frozen until
    // OnCompleteTweet releases them.
    if (popupList) {
        for (const Ref<TownPartsGetItem>& popup : *popupList) {
            popup->IsEnableUpdate = false;
            m_HoldPopupList.push_back(popup);
        }
    }
    m_SpecialTweet->Play(charaMngID, tweetID);
}

// Only raises the flag after choosing the picture; UpdateNpc starts the animation on a later
// frame.
void TownUI::ShowNpc() {
    if (m_Npc) {
        m_Npc->Apply(eNpc::Build);
    }
    m_IsShowNpc = true;
}

void TownUI::OnClickBuildLvInfoButtonCallBack() {
    const Handle<TownBuilder>& builder = m_Owner->Builder();
    if (!builder) {
        return;
    }
    // Flips the setting: Hide becomes Show, and everything else becomes Hide. The result stays
    // with the builder until PlayOut saves it.
    const bool show = builder->buffLvInfoState() == eLvInfo::Hide;
    builder->buffLvInfoState(show ? eLvInfo::Show : eLvInfo::Hide);
    m_BuildLvInfoBtn->SetIsDecided(show);
    builder->UpdateBuildLvInfo();
}

// One cancel button serves both picking states, so the state decides which event the owner hears.
void TownUI::OnClickCancelBuildButtonCallBack() {
    if (UIState() == eUIState::BuildPoint) {
        m_OnClickBuildPointCancelButton();
    } else if (UIState() == eUIState::MovePoint) {
        m_OnClickMovePointCancelButton();
    }
    SetBuildLvView(true);
}

void TownUI::OnClickTownBufButtonCallBack() {
    SetEnableObjInput(false);
    m_MainGroup->SetEnableInput(false);
    SetBuildLvView(false);
    m_TownBufWindow->Open();
}

void TownUI::OnClickScheduleButtonCallBack() {
    SetEnableObjInput(false);
    m_MainGroup->SetEnableInput(false);
    OpenScheduleWindow(0, Game().UserDataMng()->UserFieldChara()->GetRoomInCharaManageID());
}

void TownUI::OnClickBuildButtonCallBack() {
    m_Owner->OnClickBuildButton();
}

// Each window gets its cancel or back choice, and the lists lose their selection, before it is
// closed. The close handlers branch on that choice, so closing first would let them act on an
// older one.
void TownUI::OnClickBackButtonCallBack() {
    m_BuildTopWindow->SetSelectButton(BuildTopWindow::eButton::Cancel);
    m_BuildTopWindow->Close();
    m_BuildListWindow->SetSelectButton(BuildListWindow::eButton::Back);
    m_BuildListWindow->SetSelect(-1, -1);
    m_BuildListWindow->Close();
    m_ContentAreaWindow->SetSelectButton(ContentAreaListWindow::eButton::Back);
    m_ContentAreaWindow->SetSelect(-1, -1);
    m_ContentAreaWindow->Close();
    m_TownBufWindow->SetSelectButton(TownBufWindow::eButton::Cancel);
    m_TownBufWindow->Close();
}

void TownUI::OnCloseBuildTopWindowCallBack() {
    using enum BuildTopWindow::eButton;
    switch (m_BuildTopWindow->SelectButton()) {
    case Area: OpenBuildAreaWindow(false); break;
    case Product: m_BuildListWindow->Open(TownBuildList::eCategory(1)); break;
    case Buff: m_BuildListWindow->Open(TownBuildList::eCategory(2)); break;
    case Have: m_BuildListWindow->Open(TownBuildList::eCategory(3)); break;
    case Cancel:
        OpenMainGroup();
        SetBuildLvView(true);
        break;
    }
}

// Copies the selection into the request, then picks the question by ID, with -1 meaning none.
// Manage ID 42 asks about placing that stored object; manage ID -1 with object ID 7 asks about
// building a new one; -1 for both returns to the main panel.
void TownUI::OnCloseBuildSelectWindowCallBack() {
    TownMain::BuildRequestData& request = m_Owner->BuildReqData();
    using enum BuildListWindow::eButton;
    switch (m_BuildListWindow->SelectButton()) {
    case Build:
    case Placement:
        request.m_ObjID = m_BuildListWindow->SelectObjID();
        request.m_MngID = m_BuildListWindow->SelectObjMngID();
        if (request.m_MngID != -1) {
            OpenPlacementWindow(request.m_MngID);
        } else if (request.m_ObjID == -1) {
            OpenMainGroup();
        } else {
            OpenBuildWindow(request.m_ObjID);
        }
        break;
    case Sell:
        request.m_ObjID = m_BuildListWindow->SelectObjID();
        request.m_MngID = m_BuildListWindow->SelectObjMngID();
        if (request.m_MngID != -1) {
            OpenSell(request.m_MngID);
        }
        break;
    case Cancel:
    case Back: m_BuildTopWindow->Open(); break;
    }
}

void TownUI::OnCloseContentAreaWindowCallBack() {
    TownMain::BuildRequestData& request = m_Owner->BuildReqData();
    using enum ContentAreaListWindow::eButton;
    switch (m_ContentAreaWindow->SelectButton()) {
    case Build:
        request.m_ObjID = m_ContentAreaWindow->SelectObjID();
        request.m_MngID = m_ContentAreaWindow->SelectObjMngID();
        if (m_ContentAreaWindow->IsSwapMode()) {
            OpenSwapAreaWindow(request.m_ObjID);
        } else {
            OpenBuildWindow(request.m_ObjID);
        }
        break;
    case Cancel:
        OpenMainGroup();
        SetBuildLvView(true);
        break;
    case Back: OpenMainGroup(); break;
    }
    // The tutorial's arrow went when its point was tapped; turning back from the list brings it back over the point,
    // as a no to the question before the list does.
    if (m_ContentAreaWindow->SelectButton() != Build && Game().TutorialMng()->IsTownTutorial()) {
        m_Owner->RefreshTutorialStep();
    }
}

void TownUI::OnCloseTownBufWindowCallBack() {
    OpenMainGroup();
    SetBuildLvView(true);
}

void TownUI::OnCloseObjStateWindow() {
    SetBuildLvView(true);
}

void TownUI::OnCloseConfirmWindowCallBack() {
    // The swap of a content area is answered by the scene, which goes back to the town on a no: the placed area that
    // the select window would reopen for is not the one in the request.
    if (std::exchange(m_IsSwapAreaConfirm, false)) {
        // The scene expects the message window's numbering, where 0 is yes and 1 is no.
        m_Owner->OnConfirmSwapArea(m_ConfirmWindow->SelectButton() == TownObjConfirmWindow::eButton::Yes ? 0 : 1);
        return;
    }
    if (m_ConfirmWindow->SelectButton() != TownObjConfirmWindow::eButton::Yes) {
        // A no returns to the object's own menu if the request names a placed object; otherwise
        // OpenSelectWindow only turns the labels back on.
        OpenSelectWindow();
        return;
    }
    using enum TownObjConfirmWindow::eMode;
    switch (m_ConfirmWindow->Mode()) {
    case Build:
    case Placement: m_OnExecuteBuild(); break;
    case Levelup: m_OnExecuteLevelUp(); break;
    case Sell: m_OnExecuteSell(); break;
    case Quick:
        // Finishing at once takes a second yes, with the remaining gem cost written into the
        // question. Nothing is executed until OnConfirmQuick gets that answer.
        Game().CmnMsgWindow()->Open(
            CommonMessageWindow::eType::YES_NO, CommonText(eText_CommonDB::TownQuickFinalConfirmTitle),
            Game().DbMng()->GetTextCommon(eText_CommonDB::TownQuickFinalConfirm,
                                          UserTownUtil::GetRemainingUseGem(m_ConfirmWindow->MngID())),
            "", Bind(this, &TownUI::OnConfirmQuick));
        break;
    }
}

void TownUI::OnConfirmQuick(int btn) {
    if (btn != 0) {
        return;
    }
    m_OnExecuteQuick();
    OpenSelectWindow();
    // Comes after OpenSelectWindow, which turns object touch on; this separate switch then holds
    // the town's input back.
    FieldMapManager::SetEnableInputTownUI(false);
}

// The labels were hidden when the question opened. A no restores them here, while a yes leaves
// what follows to the listeners of the store event.
void TownUI::OnConfirmStore(int btn) {
    if (btn == 0) {
        m_OnExecuteStore();
    } else {
        SetBuildLvView(true);
    }
}

void TownUI::OnDecideLiveMember() {
    m_OnDecideLiveCharas(m_ScheduleWindow->LiveCharaMngIDs());
}

// The close event alone is not enough: the main panel returns only when the window reports that it
// has ended.
void TownUI::OnCloseScheduleCallBack() {
    if (m_ScheduleWindow->IsEnd()) {
        m_OnClosedScheduleWindow();
        OpenMainGroup();
    }
}

// Undoes what the special line held back: the pop-ups move again, and input and labels return. The
// held list is emptied before the closed event, so a listener that starts another line fills a
// fresh list.
void TownUI::OnCompleteTweet() {
    for (const Ref<TownPartsGetItem>& popup : m_HoldPopupList) {
        popup->IsEnableUpdate = true;
    }
    FieldMapManager::SetEnableInputTownUI(true);
    SetBuildLvView(true);
    m_HoldPopupList.clear();
    m_OnClosedTweetWindow();
    OpenMainGroup();
}
