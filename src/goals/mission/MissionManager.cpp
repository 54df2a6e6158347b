/*
 * Runs the mission feature on the client side, between the mission server API, the mission window
 * and the pop-ups. Prepare starts loading the pop-up template, and Update, which has to be called
 * regularly, finishes that load before it does anything else. After that each Update moves the
 * window one step along its path and, when the screen allows, shows the next pop-up. Reports and
 * queries pass straight to the API and do nothing, or give an empty answer, while there is none.
 * ForceResetOnReturnTitle takes it all back to the state before Prepare, apart from the pop-up
 * template.
 */
#include "goals/mission/MissionManager.h"

#include "assets/ABResourceLoader.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "goals/mission/MissionPopupControll.h"
#include "goals/mission/MissionServerApi.h"
#include "goals/mission/MissionUIData.h"
#include "platform/assets/LayoutAsset.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

constexpr const char* POPUP_BUNDLE = "template/ui/missionprecomp.cuast";
constexpr const char* POPUP_TEMPLATE = "MissionPreComp";
constexpr eChildSceneID WINDOW_SCENE = eChildSceneID::MissionUI;

Handle<MissionManager> s_Inst;

// The same node is passed to block and to release, so every block made here has to be released
// here.
void BlockInput(bool isBlocked) {
    GameSystem& game = *GameSystem::Inst();
    game.InputBlock()->SetBlockObj(game.GetNode(), isBlocked);
}

// Pop-ups wait while a loading overlay covers the screen; they stay in the queue until it is gone.
bool CanShowPopups() {
    const Handle<GameSystem>& game = GameSystem::Inst();
    return game && game->IsAvailable() && !(game->GetLoadingUI() && game->GetLoadingUI()->IsOverlay());
}

// The numbers and the state are copied, so data handed out earlier does not follow later changes
// to the mission.
Ref<IMissionUIData> ToUIData(const IMissionPakage& mission) {
    const auto data = MakeRef<IMissionUIData>();
    data->m_Type = mission.m_Type;
    data->m_TargetMessage = mission.GetTargetMessage();
    data->m_ManageID = mission.m_KeyManageID;
    data->m_DatabaseID = mission.m_MissionID;
    data->m_Rate = mission.m_Rate;
    data->m_RateMax = mission.m_RateBase;
    data->m_State = mission.m_State;
    data->m_LimitTime = mission.m_LimitTime;
    data->m_uiPriority = mission.m_uiPriority;
    data->m_RewardList = mission.m_RewardList;
    return data;
}

bool IsForBeginners(const Ref<IMissionPakage>& mission) {
    return mission->m_Type == eMissionCategory::Beginner;
}

} // namespace

const Handle<MissionManager>& MissionManager::Inst() {
    return s_Inst;
}

void MissionManager::Prepare() {
    // The first instance to be prepared stays the shared one; a later one does not replace it.
    if (!s_Inst) {
        s_Inst = this;
    }
    // A repeated call returns here, before the queue of pop-ups and the reserved fetches are
    // cleared.
    if (IsDonePrepare()) {
        return;
    }
    m_MissionApi = MissionServerApi::CreateServer();
    m_MissionApi->ReleaseRefreshCallback();
    if (!m_Loader) {
        m_Loader = MakeRef<ABResourceLoader>();
    }
    m_LoadingHndl = m_Loader->Load(POPUP_BUNDLE);
    m_PopupList.clear();
    m_PrepareStep = ePrepareStep::Preparing;
    m_IsReserveGetAll = m_IsReserveGetAllOnLoadOpen = false;
}

bool MissionManager::IsDonePrepare() const {
    // All four are needed. The template outlives a reset, so the step is what tells that preparing
    // has to run again.
    return m_MissionApi && m_MissionApi->IsAvailable() && m_PopUpModel && m_PrepareStep == ePrepareStep::DonePrepare;
}

void MissionManager::Update() {
    if (m_Loader) {
        // Stepped in every state and before the load is looked at below.
        m_Loader->Update();
    }
    if (m_PrepareStep == ePrepareStep::Preparing) {
        UpdatePrepare();
        // Until the template has loaded, neither the window nor the pop-ups move on, so a window
        // opened early waits in its first step.
        return;
    }
    UpdateWindow();
    if (m_PopUpModel && CanShowPopups()) {
        UpdatePopup();
    }
}

void MissionManager::UpdatePrepare() {
    if (m_LoadingHndl->IsError()) {
        // A failed load is tried again for as long as it fails; there is no limit, and the step
        // stays at Preparing.
        m_LoadingHndl->Retry();
    } else if (m_LoadingHndl->IsDone()) {
        m_PopUpModel = m_LoadingHndl->FindObj(POPUP_TEMPLATE, false).As<LayoutAsset>();
        // The template is taken out before the bundle is let go. Clearing the handle in the same
        // step keeps a later reset from unloading it a second time.
        m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
        m_PrepareStep = ePrepareStep::DonePrepare;
    }
}

void MissionManager::ForceResetOnReturnTitle() {
    if (m_MissionApi) {
        MissionServerApi::DestroyServer();
    }
    // The handle is still set only when the reset comes in the middle of preparing.
    if (m_LoadingHndl) {
        m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
    }
    m_PopupList.clear();
    m_PrepareStep = ePrepareStep::None;
    m_MissionUI = nullptr;
    m_IsOpenUI = false;
    m_Step = eStep::None;
    UnloadBeginnersMissionUI();
    m_IsReserveGetAll = m_IsReserveGetAllOnLoadOpen = false;
}

// Reports

void MissionManager::UnlockAction(eXlsMissionSeg fcategory, int factionno,
                                  const CommonLogic::MissionConditionBase* condition) {
    if (m_MissionApi) {
        m_MissionApi->UnlockAction(fcategory, factionno, condition);
    }
}

void MissionManager::ReserveGetAll(bool includeLoadOpen) {
    if (m_MissionApi) {
        m_IsReserveGetAll = true;
        // The last call decides: reserving with true and then with false leaves only the plain
        // reservation.
        m_IsReserveGetAllOnLoadOpen = includeLoadOpen;
    }
}

void MissionManager::ExecuteReserveGetAll() {
    if (m_IsReserveGetAll) {
        RequestAdditionalGetAll();
    }
}

void MissionManager::ExecuteReserveGetAllOnLoadOpen() {
    if (m_IsReserveGetAllOnLoadOpen) {
        RequestAdditionalGetAll();
    }
}

void MissionManager::RequestAdditionalGetAll() {
    // One fetch serves both kinds of reservation, so both are cleared, whichever of them led here.
    // Otherwise the second Execute call would fetch again.
    m_IsReserveGetAll = m_IsReserveGetAllOnLoadOpen = false;
    if (m_MissionApi) {
        m_MissionApi->RefreshMissionLogList();
    }
}

void MissionManager::CompleteMission(int64_t fcompmangeid) {
    if (m_MissionApi) {
        m_MissionApi->CompleteMission(fcompmangeid);
    }
}

void MissionManager::EntryRefreshCallback(Callback<> pcallback) {
    if (m_MissionApi) {
        m_MissionApi->EntryRefreshCallback(std::move(pcallback));
    }
}

// Queries

bool MissionManager::IsFinishedRequestCompAll() const {
    return m_MissionApi && m_MissionApi->IsFinishedRequestCompAll();
}

bool MissionManager::IsFetchPending() const {
    return m_MissionApi && m_MissionApi->IsFetchPending();
}

MissionUIDataPack MissionManager::GetCategoryToMissionUIData(eMissionCategory category) const {
    if (!m_MissionApi) {
        return {};
    }
    MissionUIDataPack pack;
    for (const Ref<IMissionPakage>& mission : m_MissionApi->GetMissionList()) {
        if (mission->m_Type == category) {
            pack.m_Table.push_back(ToUIData(*mission));
        }
    }
    return pack;
}

Ref<IMissionPakage> MissionManager::GetMissionPackage(int64_t missionMngID) const {
    return m_MissionApi ? m_MissionApi->FindMission(missionMngID) : nullptr;
}

int MissionManager::GetNewListUpNum() const {
    return m_MissionApi ? m_MissionApi->GetPreCompNum(false) : 0;
}

int MissionManager::GetNewListUpNum(eMissionCategory category) const {
    return m_MissionApi ? m_MissionApi->GetPreCompNum(category) : 0;
}

bool MissionManager::CheckBeginnersMissionExist() const {
    return m_MissionApi && std::ranges::any_of(m_MissionApi->GetMissionList(), [](const Ref<IMissionPakage>& mission) {
               // A mission that is reached but whose reward is still waiting counts as existing;
               // only Comp leaves it out.
               return IsForBeginners(mission) && mission->m_State != eMissionState::Comp;
           });
}

// The window

void MissionManager::OpenUI() {
    // The window counts as open until its scene has been unloaded, so a call while it is closing
    // is ignored.
    if (m_IsOpenUI || !m_MissionApi) {
        return;
    }
    // Input stays blocked through the fetch and the scene load, until ShowWindow releases it.
    BlockInput(true);
    GameSystem::Inst()->GetSceneLoader()->AdditiveChildSceneAsync(WINDOW_SCENE);
    m_IsOpenUI = true;
    m_Step = eStep::First;
}

void MissionManager::CloseUI() {
    if (m_MissionUI) {
        // This only starts the closing. WatchWindow notices when the menu has ended and unloads
        // the scene.
        m_MissionUI->PlayOut();
    }
}

void MissionManager::UpdateWindow() {
    const Handle<SceneLoader>& scenes = GameSystem::Inst()->GetSceneLoader();
    switch (m_Step) {
    case eStep::First:
        // The window is to show what the server has made of all that was sent.
        if (!m_MissionApi->IsSending()) {
            m_Step = eStep::LoadWait;
            // This also uses up any reserved fetch, since the list is being fetched anyway.
            RequestAdditionalGetAll();
        }
        break;
    case eStep::LoadWait:
        // The list and the scene load side by side and may finish in either order; the scene is
        // activated only when both are there.
        if (m_MissionApi->IsListUp() && scenes->IsCompleteAdditiveChildScene(WINDOW_SCENE)) {
            scenes->ActivationChildScene(WINDOW_SCENE);
            m_Step = eStep::PlayIn;
        }
        break;
    case eStep::PlayIn: ShowWindow(); break;
    case eStep::Main: WatchWindow(); break;
    case eStep::UnloadChildSceneWait:
        if (scenes->IsCompleteUnloadChildScene(WINDOW_SCENE)) {
            m_Step = eStep::End;
        }
        break;
    case eStep::End:
        m_IsOpenUI = false;
        m_Step = eStep::None;
        break;
    default: break;
    }
}

void MissionManager::ShowWindow() {
    const Handle<Node> root = Node::FindInWorld(SceneDefine::GetSceneInfo(WINDOW_SCENE).m_SceneName);
    m_MissionUI = root ? root->GetComponent<MenuUIBase>() : nullptr;
    // The step stays at PlayIn, so the search is repeated on the next Update until the scene's
    // root and its menu are found.
    if (!m_MissionUI) {
        return;
    }
    // The window is filled before it plays in, and input comes back only after that.
    root->SendMessage("Setup");
    m_MissionUI->PlayIn();
    BlockInput(false);
    m_Step = eStep::Main;
}

void MissionManager::WatchWindow() {
    // It goes with the scene beneath it, when a mission sends the player elsewhere.
    if (!m_MissionUI) {
        // With the window already gone there is nothing to unload, so the unload steps are skipped
        // and OpenUI works again at once.
        m_IsOpenUI = false;
        m_Step = eStep::None;
    } else if (m_MissionUI->IsMenuEnd()) {
        // The handle is dropped before the unload starts, so CloseUI does nothing from here on.
        m_MissionUI = nullptr;
        GameSystem::Inst()->RequesetUnloadUnusedAssets();
        GameSystem::Inst()->GetSceneLoader()->UnloadChildSceneAsync(WINDOW_SCENE);
        m_Step = eStep::UnloadChildSceneWait;
    }
}

// The beginners' panel

void MissionManager::LoadBeginnersMissionUITemplate() {
    if (!IsLoadedBeginnersMissionUITemplate()) {
        CorvelResourceManager::LoadHandler(PanelMissionUITemplatePath,
                                           Bind(this, &MissionManager::CallbackLoadBeginnersMissionUITemplate),
                                           {CorvelResource::Option::ResourceKeep});
    }
}

void MissionManager::CallbackLoadBeginnersMissionUITemplate(const Ref<CorvelResource::Handler>& phandle) {
    m_ResourceHandlerPanelMissionUI = phandle;
}

Handle<Node> MissionManager::GetBeginnersMissionUITemplate() const {
    // Null until the handler has been delivered by the callback, and again after the panel is
    // unloaded.
    const auto layout =
        m_ResourceHandlerPanelMissionUI ? m_ResourceHandlerPanelMissionUI->GetAsset<LayoutAsset>() : nullptr;
    return layout ? layout->Root() : nullptr;
}

void MissionManager::UnloadBeginnersMissionUI() {
    if (m_ResourceHandlerPanelMissionUI) {
        CorvelResourceManager::UnloadHandler(std::exchange(m_ResourceHandlerPanelMissionUI, nullptr), true);
    }
}

// Pop-ups

void MissionManager::ExecutePopup() {
    if (!m_MissionApi) {
        return;
    }
    const std::vector<Ref<IMissionPakage>> reached = m_MissionApi->TakeNewCompMissions();
    if (reached.empty()) {
        return;
    }
    // A beginner's mission goes ahead of the others; when there are no others, ahead of all. The queue is the
    // beginners' missions and then the rest, so the two are filled apart and joined once, however many came.
    const auto firstOther = std::ranges::find_if_not(m_PopupList, IsForBeginners);
    // Both halves are copied out of the queue before it is overwritten below. With B for
    // beginners' missions and O for others, a queue of B1, O1 that receives B2 and O2 becomes B1,
    // B2, O1, O2. A queue of just B1 that receives B2 becomes B2, B1.
    std::deque<Ref<IMissionPakage>> beginners(m_PopupList.begin(), firstOther);
    std::vector<Ref<IMissionPakage>> others(firstOther, m_PopupList.end());
    for (const Ref<IMissionPakage>& mission : reached) {
        if (!IsForBeginners(mission)) {
            others.push_back(mission);
        } else if (others.empty()) {
            beginners.push_front(mission);
        } else {
            beginners.push_back(mission);
        }
        // The state moves on when the mission is queued, not when its pop-up appears.
        mission->m_State = eMissionState::PreComp;
    }
    m_PopupList.assign(beginners.begin(), beginners.end());
    m_PopupList.insert(m_PopupList.end(), others.begin(), others.end());
}

void MissionManager::UpdatePopup() {
    if (m_PopUpWindow) {
        // Forgotten as it leaves, so that the next comes in meanwhile.
        if (m_PopUpWindow->IsEnd()) {
            std::exchange(m_PopUpWindow, nullptr)->SetAutoDestroy();
        }
        // One pop-up at a time. After the old one is let go, the next is created on a later
        // Update.
        return;
    }
    if (m_PopupList.empty()) {
        return;
    }
    // Held by value, because the erase below would leave a reference to the front element
    // dangling.
    const Ref<IMissionPakage> mission = m_PopupList.front();
    m_PopupList.erase(m_PopupList.begin());
    const Handle<Node> popup = m_PopUpModel->Instantiate();
    // A scene change while the pop-up is showing must not take it away.
    popup->KeepAcrossScenes();
    m_PopUpWindow = popup->AddComponent<MissionPopupControll>();
    m_PopUpWindow->SetUp(*mission);
}
