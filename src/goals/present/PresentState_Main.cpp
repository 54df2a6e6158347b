/*
 * Runs the present screen as a chain of steps, one handler per frame: load the child scene, find
 * its UI and hook the window's events, then wait in Main until the UI has played out. Receipts,
 * history and reloads run beside the steps: a window event sends a request to PresentManager, and
 * the response refreshes the window or opens a message. Nothing leaves the screen directly.
 * Leaving starts with PlayOut on the UI, and UpdateMain sees the end of it, picks the next state
 * and unloads the scene. Arousal borrows the same PlayOut but moves to a step of its own first.
 */
#include "goals/present/PresentState_Main.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "goals/present/PresentUI.h"
#include "goals/present/PresentWindow.h"
#include "growth/arousal/ArousalLvUp.h"
#include "platform/core/Time.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "system/tutorial/TutorialMessage.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using eErrorReason = PresentManager::eErrorReason;
using eGetResult = PresentManager::eGetResult;

/// The story that follows the tutorial's first present.
constexpr int TUTORIAL_ADV_ID = 1000000;

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

PresentManager& Presents() {
    return *GameSystem::Inst()->PresentMng();
}

CommonMessageWindow& Messages() {
    return *GameSystem::Inst()->CmnMsgWindow();
}

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

// Asked afresh at each call and not kept, because the screen opens under one value of the sequence
// and a receipt is followed by another.
eTutorialSeq TutorialSeq() {
    return GameSystem::Inst()->TutorialMng()->GetTutoarialSeq();
}

// Points are pooled whatever their id: two MRLPoint entries with ids 1 and 2 are the same present,
// while weapons 1 and 2 are two.
bool IsSamePresent(const PresentData& a, const PresentData& b) {
    return a.m_Type == b.m_Type && (a.m_Type == ePresentType::MRLPoint || a.m_ID == b.m_ID);
}

// Expects m_PresentData to be set. The room object and weapon texts carry the name of the present
// that was held back; the other texts name none. The default is the same general text that
// ShowReceiveError uses for a mix of presents.
std::string ReceiveErrorText(const PresentManager::ReceiveError& error) {
    const PresentData& present = *error.m_PresentData;
    switch (error.m_Reason) {
    case eErrorReason::MPOver: return Db().GetTextMessage(eText_MessageDB::PresentHaveNumOverMP);
    case eErrorReason::RoomObjOver:
        return Db().GetTextMessage(eText_MessageDB::PresentHaveNumOverRoomObj,
                                   UIUtility::GetPresentTypeToName(ePresentType::RoomObject, present.m_ID));
    case eErrorReason::RoomObjRemainOver:
        return Db().GetTextMessage(eText_MessageDB::PresentHaveNumOverRoomObjRemain,
                                   UIUtility::GetPresentTypeToName(ePresentType::RoomObject, present.m_ID));
    case eErrorReason::WeaponOver:
        return Db().GetTextMessage(eText_MessageDB::PresentHaveNumOverWeapon,
                                   UIUtility::GetPresentTypeToName(ePresentType::Weapon, present.m_ID));
    default: return Db().GetTextMessage(eText_MessageDB::PresentHaveNumOver);
    }
}

} // namespace

int PresentState_Main::OnStateUpdate() {
    // Counts down in whatever step the screen is, so the wait for a reload also runs while arousal
    // plays. It may end a little below zero, which is why it is tested with > 0.
    if (m_ReloadTimer > 0) {
        m_ReloadTimer -= Time::Delta();
    }
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::Arousal: UpdateArousal(); break;
    // The one step that can return something other than STAY and so end this state.
    case eStep::UnloadChildSceneWait: return UpdateUnloadChildSceneWait();
    }
    return STAY;
}

void PresentState_Main::UpdateFirst() {
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
    ChangeStep(eStep::LoadWait);
}

void PresentState_Main::UpdateLoadWait() {
    if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
        SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
        ChangeStep(eStep::PlayIn);
    }
}

void PresentState_Main::UpdatePlayIn() {
    // The component may not be found yet. The step is then left as it is and the search repeats
    // next frame, so the handlers below are added once, when the UI is there.
    m_UI = UIUtility::GetMenuComponent<PresentUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return;
    }
    m_UI->Setup();
    PresentWindow& window = *m_UI->GetPresentWindow();
    window.OnClickExecuteGet() += Bind(this, &PresentState_Main::ExecuteGet);
    window.OnClickGetMultiButton() += Bind(this, &PresentState_Main::ExecuteGetMulti);
    window.OnEndResultWindow() += Bind(this, &PresentState_Main::OnEndResultWindow);
    window.OnClickHistoryButton() += Bind(this, &PresentState_Main::ExecteGetHistory);
    window.OnClickReloadButton() += Bind(this, &PresentState_Main::ExcuteGetPresentList);
    // While the tutorial waits for its first receipt the header stays closed, and with it the back
    // button: the way out is then OnEndResultWindow.
    if (TutorialSeq() != eTutorialSeq::SignupComplete_NextIsPresentGet) {
        OpenHeader();
    }
    m_UI->PlayIn();
    ChangeStep(eStep::Main);
}

void PresentState_Main::OpenHeader() {
    Header()->Open();
    Header()->SetSceneInfo(eBackButtonIconType::Home, eSceneInfo::Present);
    Header()->SetBackButtonCallBack(Bind(this, &PresentState_Main::OnClickBackButton));
}

void PresentState_Main::UpdateMain() {
    // Covers the whole stay on the screen: until PlayOut has finished there is nothing to do here.
    if (!m_UI || !m_UI->IsMenuEnd()) {
        return;
    }
    // Set when a present had run out of its period. The state starts over from STATE_INIT and no
    // next scene is chosen.
    if (m_Restart) {
        m_NextState = PresentMain::STATE_INIT;
    } else {
        // With a shortcut selected in the header, no target scene is set here, so the Town default
        // does not override that choice.
        if (!Header()->IsSelectedShortCut()) {
            if (TutorialSeq() == eTutorialSeq::PresentGot_NextIsADVGachaPrevPlay) {
                GameSystem::Inst()->GetTutorialMessage()->Clear();
                m_Owner.SetNextTransitSceneID(eSceneID::ADV);
                GameSystem::Inst()->GlobalParam()->SetAdvParam(TUTORIAL_ADV_ID, eSceneID::ADV, false);
            } else {
                m_Owner.SetNextTransitSceneID(eSceneID::Town);
            }
        }
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    }
    // m_NextState has to be settled by now, as UpdateUnloadChildSceneWait returns it once the
    // scene is gone.
    SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
    ChangeStep(eStep::UnloadChildSceneWait);
}

void PresentState_Main::UpdateArousal() {
    // Update returns true once the arousal screens have finished. They are then switched off and
    // the present screen plays in again, which takes its step off End before UpdateMain next looks
    // at it.
    if (!m_ArousalLvUp->Update()) {
        return;
    }
    m_ArousalLvUp = nullptr;
    m_UI->SetActiveArousal(false);
    m_UI->PlayIn();
    Header()->OpenKeepCallBack();
    ChangeStep(eStep::Main);
}

int PresentState_Main::UpdateUnloadChildSceneWait() {
    if (!SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
        return STAY;
    }
    // None makes further updates idle, so the next state is handed out once.
    ChangeStep(eStep::None);
    return m_NextState;
}

void PresentState_Main::OnClickBackButton(bool isCallFromShortCut) {
    // Choosing the present screen's own shortcut must not leave it. The selection is cleared as
    // well, since UpdateMain would otherwise still find a shortcut selected at a later press of
    // the back button.
    if (isCallFromShortCut && Header()->SelectedShortCutButton() == GlobalUI::eShortCutButton::Present) {
        // Already here.
        Header()->ResetSelectedShortCut();
        return;
    }
    Header()->CloseSceneInfo();
    m_UI->PlayOut();
}

void PresentState_Main::OnDispose() {
    m_UI = nullptr;
    m_ArousalLvUp = nullptr;
}

// Receiving

void PresentState_Main::ExecuteGet(int64_t mngID) {
    m_RequestMngIDList = {mngID};
    Presents().Request_Get(m_RequestMngIDList, Bind(this, &PresentState_Main::OnResponse_Get));
}

// The ids are kept in the member because OnResponse_Get compares their count with what was
// received, and ShowResult tells a single receipt by it.
void PresentState_Main::ExecuteGetMulti(std::vector<int64_t> mngIDs) {
    m_RequestMngIDList = std::move(mngIDs);
    Presents().Request_Get(m_RequestMngIDList, Bind(this, &PresentState_Main::OnResponse_Get));
}

void PresentState_Main::OnResponse_Get(eGetResult result) {
    switch (result) {
    case eGetResult::OutOfPeriod:
        Messages().Open(CommonMessageWindow::eType::OK, eText_MessageDB::PresentGetTitle,
                        eText_MessageDB::PresentOutOfPeriod, Bind(this, [this](int) {
                            // The restart flag goes up before PlayOut, so that it is set when
                            // UpdateMain sees the menu end.
                            m_Restart = true;
                            m_UI->PlayOut();
                        }));
        break;
    case eGetResult::Success:
        m_UI->GetPresentWindow()->Refresh();
        // Fewer received than asked for means that some were held back: of 10 asked and 8
        // received, the message about the 2 comes first, and closing it leads on to ShowResult for
        // the 8.
        if (Count(Presents().GetGotList()) < Count(m_RequestMngIDList)) {
            ShowReceiveError();
        } else {
            ShowResult();
        }
        break;
    default: break;
    }
}

// For example, room object 7 with RoomObjRemainOver, then room object 7 with RoomObjOver, then
// weapon 3 give two entries: object 7, now with RoomObjOver, and weapon 3. The replaced entry
// keeps its place, so the order is that of first appearance. The search is linear in the kept
// entries.
std::vector<PresentManager::ReceiveError>
PresentState_Main::ReduceReceiveErrors(const std::vector<PresentManager::ReceiveError>& errors) {
    std::vector<PresentManager::ReceiveError> reduced;
    for (const PresentManager::ReceiveError& error : errors) {
        const auto kept = std::ranges::find_if(reduced, [&](const PresentManager::ReceiveError& known) {
            return IsSamePresent(*known.m_PresentData, *error.m_PresentData);
        });
        if (kept == reduced.end()) {
            reduced.push_back(error);
        } else if (error.m_Reason == eErrorReason::RoomObjOver && kept->m_Reason == eErrorReason::RoomObjRemainOver) {
            *kept = error;
        }
    }
    return reduced;
}

void PresentState_Main::ShowReceiveError() {
    const std::vector<PresentManager::ReceiveError> reduced = ReduceReceiveErrors(Presents().GetReceiveErrorList());
    // The exact reason is told when a single entry is left. Several different presents, or an
    // empty error list, get the general text.
    const std::string text = reduced.size() == 1 ? ReceiveErrorText(reduced.front())
                                                 : Db().GetTextMessage(eText_MessageDB::PresentHaveNumOver);
    Messages().Open(CommonMessageWindow::eType::OK, Db().GetTextMessage(eText_MessageDB::PresentGetTitle), text, "",
                    Bind(this, [this](int) { ShowResult(); }));
}

void PresentState_Main::ShowResult() {
    const PresentManager::Presents& got = Presents().GetGotList();
    PresentWindow& window = *m_UI->GetPresentWindow();
    // Nothing received opens no result window, as when every present asked for was held back.
    if (!got.empty() && window.IsGetMulti()) {
        window.OpenResult(got);
    }
    // From here on it concerns a single receipt. An m_AltItemID other than -1 means that the
    // character came as an item instead, and the message names both. Arousal waits until that
    // message is closed; after a multiple receipt it waits for OnEndResultWindow.
    if (window.IsGetMulti() || m_RequestMngIDList.size() != 1) {
        return;
    }
    const auto alt =
        std::ranges::find_if(got, [](const Ref<PresentData>& present) { return present->m_AltItemID != -1; });
    if (alt == got.end()) {
        return;
    }
    const PresentData& present = **alt;
    Messages().Open(CommonMessageWindow::eType::OK, Db().GetTextMessage(eText_MessageDB::PresentGetTitle),
                    Db().GetTextMessage(eText_MessageDB::PresentAltResult,
                                        UIUtility::GetPresentTypeToName(ePresentType::Chara, present.m_ID),
                                        UIUtility::GetPresentTypeToName(ePresentType::Item, present.m_AltItemID)),
                    "", Bind(this, [this](int) { StartArousalIfPending(); }));
}

void PresentState_Main::OnEndResultWindow() {
    // After the tutorial's receipt the screen closes by itself, and UpdateMain goes on to the
    // story. Arousal is not started on this path.
    if (TutorialSeq() == eTutorialSeq::PresentGot_NextIsADVGachaPrevPlay) {
        m_UI->PlayOut();
        return;
    }
    StartArousalIfPending();
}

// Does nothing without pending arousal data. Otherwise the present screen plays out underneath
// while the arousal plays. The change to the Arousal step keeps UpdateMain from taking that
// PlayOut for a wish to leave; UpdateArousal brings the screen back.
void PresentState_Main::StartArousalIfPending() {
    if (!UserDataManager::Current().IsExistUserArousalResultData()) {
        return;
    }
    m_UI->SetActiveArousal(true);
    m_ArousalLvUp = MakeRef<ArousalLvUp>(m_UI->GetArousalPopupUI(), m_UI->GetArousalResultUI());
    m_ArousalLvUp->Play();
    m_UI->PlayOut();
    Header()->CloseKeepCallBack();
    ChangeStep(eStep::Arousal);
}

// The history and reloads

void PresentState_Main::ExecteGetHistory() {
    Presents().Request_GetPresentReceived(Bind(this, &PresentState_Main::OnResponse_GetHistory));
}

void PresentState_Main::OnResponse_GetHistory(bool isError) {
    if (isError) {
        return;
    }
    PresentWindow& window = *m_UI->GetPresentWindow();
    // The lists are refreshed before the mode changes, because ChangeHistoryMode closes the window
    // and fills it from the history list when it reopens.
    window.Refresh();
    window.ChangeHistoryMode();
}

void PresentState_Main::ExcuteGetPresentList() {
    if (m_ReloadTimer > 0) {
        Messages().Open(CommonMessageWindow::eType::OK, eText_MessageDB::QuestFriendListReloadTitle,
                        eText_MessageDB::QuestFriendListReloadMessageErr);
        return;
    }
    Presents().Request_GetPresentList(Bind(this, &PresentState_Main::OnResponse_GetPresentList));
}

void PresentState_Main::OnResponse_GetPresentList(bool isError) {
    // The wait starts with the answer, failed or not, so a failed reload cannot be repeated at
    // once either.
    m_ReloadTimer =
        VelkaDefineDB_Ext::GetValue(Db().GetVelkaDefineDB(), eVelkaDefineDB::PresentListWaitTimeUntilReload);
    if (!isError) {
        m_UI->GetPresentWindow()->Refresh();
    }
}
