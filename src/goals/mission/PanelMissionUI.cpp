/*
 * Runs the beginners' mission panel as a small state machine stepped once per frame: it asks the
 * mission manager for the log, waits for the refresh callback, sorts the missions into a list and
 * then sits idle for the player's choices. SetUp has to run before Open, because it fills the
 * state table and takes over the header's back button, which Close gives back. Mission data is
 * shared by reference between the ordered map, the scroll list and the cells, so a state changed
 * in a click handler is seen by all of them at the next redraw. Cells are reused as the list
 * scrolls and keep no mission state beyond what they were last given; their clicks come back to
 * the panel through callbacks.
 */
#include "goals/mission/PanelMissionUI.h"

#include "data/master/DatabaseManager.h"
#include "goals/mission/MissionManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/scene/GameStateMain.h"
#include "town/scene/TownState_Home.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/gauges/ImageNumbers.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/GuidePictures.h"

FIELDS(MissionScrollItemPanel, m_LimitTermText, m_imgSelectPanel, m_imgNumbers, m_canvasGroup, m_rateBar);
// Only the canvas group is required, so hidden() and SetHidden() use it untested, while the other
// widgets are tested for null before use.
REQUIRED(MissionScrollItemPanel, m_canvasGroup);
METHODS(MissionScrollItemPanel, OnClickButtonCallBack);
FIELDS(PanelMissionUI, m_targetCategory, m_NaviNpcCharaId, m_imgNavi, m_txtNaviTweet, m_naviMsgId, m_goRewardList,
       m_rewardIcons, m_rewardNums, m_btnRewardDetail, m_btnRewardGetAll, m_sceneSkipBtn, m_MissionInfoPanelTemplate,
       m_tfMissionPanelListParent, m_missionNo, m_rtfListMask, m_MissionScroll);
REQUIRED(PanelMissionUI, m_imgNavi, m_txtNaviTweet, m_goRewardList, m_btnRewardGetAll, m_sceneSkipBtn,
         m_MissionInfoPanelTemplate, m_tfMissionPanelListParent, m_missionNo, m_rtfListMask, m_MissionScroll);
METHODS(PanelMissionUI, CB_ToChallengeScene, CB_GetRewardAll);

namespace {

// Close and the state functions test the result for null before they use it.
MissionManager* Service() {
    return MissionManager::Inst().Get();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

// Both states count as a reward that can be received; sorting, overlays, clicks and the
// receive-all button share this one test, so they agree.
bool IsWaiting(eMissionState state) {
    return state == eMissionState::PrePop || state == eMissionState::PreComp;
}

/// The order of the groups: rewards waiting, then missions under way, then those received.
int GroupOf(eMissionState state) {
    return IsWaiting(state) ? 0 : state == eMissionState::Non ? 1 : 2;
}

} // namespace

// A mission's panel

void MissionScrollItemPanel::ApplyData() {
    ScrollItemIcon::ApplyData();
    // An entry of another type, or one whose owner is gone, leaves the panel as the base class
    // dressed it.
    if (const auto entry = m_Data.As<PanelMissionItemData>(); entry && entry->m_Owner) {
        entry->m_Owner->ShowMission(*this, entry->m_UIData);
    }
}

void MissionScrollItemPanel::SetUIData(const IMissionUIData& uiData) {
    MissionScrollItem::SetUIData(uiData);
    if (m_LimitTermText) {
        m_LimitTermText->SetText("");
    }
    if (m_rateBar) {
        // The bar is hidden at zero progress and otherwise filled by the ratio: 3 of 5 gives 0.6.
        // A maximum of 0 gives 0 instead of a division by zero.
        m_rateBar->GetNode()->SetActive(uiData.m_Rate != 0);
        m_rateBar->SetFillAmount(uiData.m_RateMax > 0 ? static_cast<float>(uiData.m_Rate) / uiData.m_RateMax : 0);
    }
    if (m_imgNumbers) {
        // Draws the index set beforehand, so SetPanelIndex has to come before SetUIData;
        // ShowMission keeps that order.
        m_imgNumbers->SetValue(m_panelIndex);
    }
}

void MissionScrollItemPanel::SetUIData(Ref<IMissionUIData> uiData) {
    m_stackUIData = std::move(uiData);
    // The dereferenced argument picks the other overload, so this does not call itself. The
    // reference must not be null.
    SetUIData(*m_stackUIData);
}

void MissionScrollItemPanel::SetComplete(int rateValue, int rateMax, eMissionState fstate) {
    // Stored before the overlays are chosen, because SetCompPanel and SetSelectPanel decide by
    // m_State.
    m_State = fstate;
    if (m_CompleteButton) {
        m_CompleteButton->SetIsEnableInput(true);
    }
    const auto show = [this](std::string_view name, bool on) {
        if (const Handle<Node> node = Child(name)) {
            node->SetActive(on);
        }
    };
    show("Rate", true);
    show("PreComp", IsWaiting(fstate));
    show("Comp", fstate == eMissionState::Comp);
    // Each branch sets the overlay afresh, since a reused cell may still carry the blink or tint
    // of the mission it showed before.
    if (IsWaiting(fstate)) {
        SetPreCompPanel(true);
    } else if (fstate == eMissionState::Comp) {
        SetCompPanel(true);
    } else {
        SetPreCompPanel(false);
    }
    if (m_RateValueTextObj) {
        m_RateValueTextObj->SetText(
            DatabaseManager::Current().GetTextCommon(eText_CommonDB::MissionSegMsgHaveFix, rateValue, rateMax));
    }
}

// No colour hides the overlay. Callers check m_imgSelectPanel first, as it is used here untested.
void MissionScrollItemPanel::ShowOverlay(std::optional<Color> color) {
    m_imgSelectPanel->GetNode()->SetActive(color.has_value());
    if (color) {
        m_imgSelectPanel->SetColor(*color);
    }
}

void MissionScrollItemPanel::SetPreCompPanel(bool active) {
    if (!m_imgSelectPanel) {
        return;
    }
    if (!active) {
        m_Blink.reset();
        // Also the path for a mission under way: it clears whatever the cell's last mission left.
        ShowOverlay(std::nullopt);
    } else if (!m_Blink) {
        // Entered only while no blink runs, so repeated calls for a waiting mission do not restart
        // the fade. This relies on SetCompPanel and SetSelectPanel resetting m_Blink whenever they
        // change the overlay.
        ShowOverlay(PANELCOLOR_PRECOMP);
        if (const Handle<Node> waiting = Child("PreComp")) {
            Color faded = PANELCOLOR_PRECOMP;
            faded.a = 0;
            m_Blink.emplace(Color::White(), faded, BLINK_TIME);
            m_Blink->SetTarget(waiting);
        }
    }
    if (m_CompleteButton) {
        // The cell may have been greyed as the selected one; a waiting reward has to stay
        // clickable.
        m_CompleteButton->SetInteractable(true);
    }
}

// Does nothing unless m_State is already Comp, so SetComplete stores the state before calling it.
void MissionScrollItemPanel::SetCompPanel(bool active) {
    if (!m_imgSelectPanel || m_State != eMissionState::Comp) {
        return;
    }
    m_Blink.reset();
    ShowOverlay(active ? std::optional(PANELCOLOR_COMPLETE) : std::nullopt);
    if (m_CompleteButton) {
        m_CompleteButton->SetInteractable(true);
    }
}

void MissionScrollItemPanel::SetSelectPanel(bool active) {
    // A waiting reward keeps its blinking overlay even when selected. Received missions are not
    // filtered here: callers skip them, because passing false would wipe their dark overlay.
    if (!m_imgSelectPanel || IsWaiting(m_State)) {
        return;
    }
    m_Blink.reset();
    ShowOverlay(active ? std::optional(PANELCOLOR_SELECTED) : std::nullopt);
    if (m_CompleteButton) {
        // The selected panel cannot be clicked again; losing the selection makes it clickable once
        // more.
        m_CompleteButton->SetInteractable(!active);
    }
}

// The panel's state at the time of the click picks the action: receive a waiting reward, drop the
// selection on a received one, or view the rewards of one under way.
void MissionScrollItemPanel::OnClickButtonCallBack() {
    if (IsWaiting(m_State)) {
        m_btnCallbackGetReward(m_panelIndex, m_stackUIData);
    } else if (m_State == eMissionState::Comp) {
        m_btnCallbackComplete();
    } else {
        m_btnCallbackViewReward(m_panelIndex, m_stackUIData);
    }
}

bool MissionScrollItemPanel::hidden() const {
    return m_canvasGroup->Alpha() <= 0;
}

void MissionScrollItemPanel::SetHidden(bool hidden) {
    // Hiding works by alpha and leaves the node active, so OptimizeInfo can go on measuring the
    // panel and show it again when it scrolls back.
    m_canvasGroup->SetAlpha(hidden ? 0 : 1);
}

void MissionScrollItemPanel::SetCallbacks(PanelCallback viewReward, PanelCallback getReward, Callback<> complete) {
    m_btnCallbackViewReward = std::move(viewReward);
    m_btnCallbackGetReward = std::move(getReward);
    m_btnCallbackComplete = std::move(complete);
}

void MissionScrollItemPanel::OnDestroy() {
    // Lets go of the shared mission data and of the callbacks, which are bound to the owning
    // panel.
    m_stackUIData = nullptr;
    m_btnCallbackViewReward = {};
    m_btnCallbackGetReward = {};
    m_btnCallbackComplete = {};
}

// The panel

void PanelMissionUI::SetUp(Weak<GameStateBase> stateHome) {
    // Closed has no entry, as Update returns before the lookup in that state.
    m_dicLocalStateAction = {{eLocalState::None, &PanelMissionUI::StateFunc_None},
                             {eLocalState::PreOpen, &PanelMissionUI::StateFunc_PreOpen},
                             {eLocalState::GetMissionData, &PanelMissionUI::StateFunc_GetMissionData},
                             {eLocalState::WaitAPI, &PanelMissionUI::StateFunc_WaitAPI},
                             {eLocalState::UISetUp, &PanelMissionUI::StateFunc_UISetUp},
                             {eLocalState::Idle, &PanelMissionUI::StateFunc_Idle},
                             {eLocalState::WaitGetRewardAll, &PanelMissionUI::StateFunc_WaitGetRewardAll}};
    m_stateHome = std::move(stateHome);
    SetNaviTweet(eTweetType::Init);
    m_btnRewardGetAll->SetInteractable(false);
    // Saved before the panel's own handler goes in, so Close can restore it. A second SetUp
    // without a Close between would save the panel's own handler instead.
    m_SavedBackButtonCallBack = Header()->GetBackButtonCallBack();
    Header()->SetBackButtonCallBack(Bind(this, &PanelMissionUI::OnBackButtonCallBack));
    m_InfoStack = Header()->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::BeginnersMission);
    m_selectedMngId = -1;
    // Greyed until a mission is viewed: with none selected, the challenge would only close the panel and lead nowhere.
    m_sceneSkipBtn->SetInteractable(false);
    m_imgNavi->Apply(m_NaviNpcCharaId);
    OnEnd() += Bind(this, &PanelMissionUI::CB_Cloased);
}

// Meaningful only after SetUp, which starts loading the navigator's picture.
bool PanelMissionUI::isReady() const {
    return m_imgNavi->IsDoneLoad();
}

void PanelMissionUI::Open() {
    UIGroup::Open();
    // Only picks the state; the request itself goes out in the next Update.
    m_localState = eLocalState::GetMissionData;
}

void PanelMissionUI::Close() {
    if (Service()) {
        // Dropped first, so that an answer arriving later cannot move a closing panel to another
        // state.
        Service()->ReleaseRefreshCallback();
    }
    GameSystem::Inst()->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::Low);
    Header()->SetBackButtonCallBack(m_SavedBackButtonCallBack);
    if (m_InfoStack) {
        // The exchange empties m_InfoStack as it is removed, so a second Close does not remove it
        // twice.
        Header()->RemoveSceneInfoStack(std::exchange(m_InfoStack, nullptr));
    }
    SetHeaderInteractable(false);
    if (Header()->IsSelectedShortCut()) {
        // When a header shortcut caused the closing, the handler that was there before the panel
        // is run as well, with true to mark a shortcut.
        m_SavedBackButtonCallBack(true);
    }
    UIGroup::Close();
}

void PanelMissionUI::OnBackButtonCallBack(bool /*isCallFromShortCut*/) {
    Close();
}

void PanelMissionUI::SetHeaderInteractable(bool flag) {
    Header()->SetInteractable(flag);
}

void PanelMissionUI::SetNaviTweet(eTweetType tweetType) {
    const int index = ToInt(tweetType);
    // A type without a message keeps the earlier text: with one message configured, MissionComp
    // has index 1 and changes nothing. The line is still shown in place of the rewards, the
    // reverse of what UpdateRewardList does.
    if (index < Count(m_naviMsgId)) {
        m_txtNaviTweet->SetText(DatabaseManager::Current().GetTextMessage(m_naviMsgId[index]));
    }
    m_txtNaviTweet->GetNode()->SetActive(true);
    m_goRewardList->SetActive(false);
}

void PanelMissionUI::Update() {
    UIGroup::Update();
    if (m_localState == eLocalState::Closed) {
        return;
    }
    if (ToInt(m_localState) <= ToInt(eLocalState::WaitGetRewardAll)) {
        // One state function runs per frame, so a state it sets takes effect in the next one.
        if (const auto found = m_dicLocalStateAction.find(m_localState); found != m_dicLocalStateAction.end()) {
            (this->*found->second)();
        }
    }
    // Repeated every frame, after the state function, because scrolling moves the panels without
    // telling this class.
    for (const Handle<MissionScrollItemPanel>& panel : BuiltPanels()) {
        OptimizeInfo(*panel);
    }
}

std::vector<Handle<MissionScrollItemPanel>> PanelMissionUI::BuiltPanels() const {
    std::vector<Handle<MissionScrollItemPanel>> panels;
    for (const Handle<ScrollItemIcon>& cell : m_MissionScroll->GetItemInstAll()) {
        if (const auto panel = cell.As<MissionScrollItemPanel>()) {
            panels.push_back(panel);
        }
    }
    return panels;
}

void PanelMissionUI::StateFunc_GetMissionData() {
    m_panelList.Clear();
    if (!Service()) {
        // The state is unchanged here, so the attempt is repeated each frame until there is a
        // manager.
        return;
    }
    // Registered before the request, so the answer finds its callback. The answer must come after
    // this method has returned, or the WaitAPI set at the end would overwrite UISetUp.
    Service()->EntryRefreshCallback(Bind(this, [this] { m_localState = eLocalState::UISetUp; }));
    Service()->RequestAdditionalGetAll();
    // The answer's common handling closes it.
    GameSystem::Inst()->ConnectingIcon()->Open();
    m_localState = eLocalState::WaitAPI;
}

void PanelMissionUI::StateFunc_UISetUp() {
    // Empties the list first, so that running this state again does not add the missions twice.
    Release();
    // Once the panel is open, when its list's view has its height: that sizes the list's few panels.
    m_MissionScroll->Setup();
    // Without a manager the pack is empty: the list stays blank, the receive-all button is greyed
    // and the panel still reaches Idle.
    MissionUIDataPack pack = Service() ? Service()->GetCategoryToMissionUIData(m_targetCategory) : MissionUIDataPack{};
    for (int index = 0; index < pack.GetListNum(); ++index) {
        // Numbered before sorting, so a number belongs to the mission and not to its place. States
        // under way, received, waiting get 1, 2, 3 and are then listed as 3, 1, 2; the stable sort
        // keeps number order within a group.
        pack.m_Table[index]->m_Num = index + 1;
    }
    std::ranges::stable_sort(pack.m_Table, {},
                             [](const Ref<IMissionUIData>& entry) { return GroupOf(entry->m_State); });
    for (const Ref<IMissionUIData>& entry : pack.m_Table) {
        AddPanel(entry);
    }
    UpdateRewardAllBtn();
    m_localState = eLocalState::Idle;
}

// A panel copied from the template for every mission made a list of thousands take a frame of a second, and every
// later frame tens of milliseconds. The missions go to the list in this order instead: it copies the same template only
// for the places in view, and fills each panel that comes to a mission's place as it scrolls (ShowMission) with what a
// panel of that mission's own would show.
void PanelMissionUI::AddPanel(const Ref<IMissionUIData>& entry) {
    // The map and the list item hold the same object, so the click handlers can change a mission
    // here and have its cell show it.
    m_panelList.Add(entry->m_ManageID, entry);
    m_MissionScroll->AddItem(MakeRef<PanelMissionItemData>(this, entry));
}

void PanelMissionUI::ShowMission(MissionScrollItemPanel& panel, const Ref<IMissionUIData>& uiData) {
    panel.SetPanelIndex(uiData->m_Num);
    panel.SetUIData(uiData);
    panel.SetCallbacks(Bind(this, &PanelMissionUI::CB_ViewReward), Bind(this, &PanelMissionUI::CB_GetReward),
                       Bind(this, &PanelMissionUI::CB_Complete));
    // Received panels are left out because SetSelectPanel(false) would remove their overlay.
    if (!panel.isComplete()) {
        panel.SetSelectPanel(uiData->m_ManageID == m_selectedMngId);
    }
    OptimizeInfo(panel);
}

void PanelMissionUI::RefreshPanels() {
    m_MissionScroll->ForceApply();
}

void PanelMissionUI::StateFunc_Idle() {
    for (const Handle<MissionScrollItemPanel>& panel : BuiltPanels()) {
        // Selection is applied by comparing ids every frame, so handlers only change
        // m_selectedMngId and the former panel loses its overlay by itself.
        if (panel->GetNode()->IsActiveSelf() && !panel->isComplete()) {
            panel->SetSelectPanel(panel->missionUIData()->m_ManageID == m_selectedMngId);
        }
    }
    // A refused receipt starts no fetch, and so would leave the header locked while the panel stays open: the log is
    // fetched again, whose arrival unlocks it.
    if (m_IsWaitingReceipt && Service() && Service()->IsFinishedRequestCompAll() && !Service()->IsFetchPending()) {
        // m_IsWaitingReceipt stays set until BackToIdle runs, so it does not by itself prevent
        // another request next frame; the tests on the manager have to.
        Service()->EntryRefreshCallback(Bind(this, &PanelMissionUI::BackToIdle));
        Service()->RequestAdditionalGetAll();
    }
}

void PanelMissionUI::StateFunc_WaitGetRewardAll() {
    // A missing manager counts as finished, so the header does not stay locked.
    if (!Service() || Service()->IsFinishedRequestCompAll()) {
        BackToIdle();
    }
}

// The common end of a single receipt and of receiving all: both lock the header, and this unlocks
// it.
void PanelMissionUI::BackToIdle() {
    m_IsWaitingReceipt = false;
    m_localState = eLocalState::Idle;
    SetHeaderInteractable(true);
}

void PanelMissionUI::Release() {
    m_panelList.Clear();
    // Every child of the list's content is one of its panels.
    if (m_MissionScroll) {
        m_MissionScroll->RemoveAll();
    }
}

void PanelMissionUI::UpdateRewardAllBtn() {
    // Goes by the data and not by the cells, so a waiting mission out of view counts too. Call it
    // after changing any m_State.
    m_btnRewardGetAll->SetInteractable(
        std::ranges::any_of(m_panelList, [](const auto& entry) { return IsWaiting(entry.second->m_State); }));
}

void PanelMissionUI::OptimizeInfo(MissionScrollItemPanel& panel) {
    // The panel's centre, measured down from the top edge of the visible area as negative: local positions here are
    // taken from each rectangle's pivot, so the centre is brought into the mask's own space rather than summed.
    const Handle<Node> node = panel.GetNode();
    const Vector3 centre =
        m_rtfListMask->InverseTransformPoint(node->TransformPoint(Vector3(node->LocalRect().Center(), 0)));
    const float y = centre.y - m_rtfListMask->LocalRect().Max().y;
    const float m = m_rtfListMask->SizeDelta().y;
    const float r = m_rtfListMask->LocalRect().height;
    const float h = node->LocalRect().height;
    // The visible band for y runs from m - r - h/2 to m + h/2. With m = 0, r = 600 and h = 100 a
    // panel is hidden above 50 or below -650, that is, once no part of it overlaps the mask.
    panel.SetHidden(y > m + h * 0.5f || m - r - h * 0.5f - y > 0);
}

// The player's choices

void PanelMissionUI::CB_ViewReward(int index, Ref<IMissionUIData> uiData) {
    // Only records the choice; StateFunc_Idle draws the selection overlay.
    m_selectedMngId = uiData->m_ManageID;
    UpdateRewardList(index, *uiData);
}

void PanelMissionUI::UpdateRewardList(int index, const IMissionUIData& uiData) {
    m_txtNaviTweet->GetNode()->SetActive(false);
    m_goRewardList->SetActive(true);
    m_missionNo->SetValue(index);
    for (const Handle<TemplateCloner>& icon : m_rewardIcons) {
        // All slots are emptied first, since this mission may have fewer rewards than the one
        // viewed before.
        icon->GetInst<VariableIconWithFrame>()->DestroyAllIcon();
    }
    for (const Handle<Node>& amount : m_rewardNums) {
        amount->SetActive(false);
    }
    const IMissionPakage::Rewards& rewards = *uiData.m_RewardList;
    // Rewards beyond the number of icons are not shown: three rewards with two icons fill two
    // slots.
    for (int slot = 0; slot < std::min(Count(rewards), Count(m_rewardIcons)); ++slot) {
        const IMissionPakage::IMissionReward& reward = rewards[slot];
        VariableIconWithFrame& icon = *m_rewardIcons[slot]->GetInst<VariableIconWithFrame>();
        switch (reward.m_Category) {
        case eMissionRewardCategory::Money: icon.ApplyGold(); break;
        case eMissionRewardCategory::Item: icon.ApplyItem(reward.m_ItemNo); break;
        case eMissionRewardCategory::MRLPoint: icon.ApplyMirelo(); break;
        case eMissionRewardCategory::Gem: icon.ApplyGem(); break;
        default: break;
        }
        if (slot < Count(m_rewardNums)) {
            m_rewardNums[slot]->SetActive(true);
            if (const Handle<Text> text = m_rewardNums[slot]->Find("Text")->GetComponent<Text>()) {
                text->SetText(UIUtility::ItemHaveNumToString(reward.m_Num));
            }
        }
        if (slot < Count(m_btnRewardDetail)) {
            Event<>& onClick = m_btnRewardDetail[slot]->OnClick();
            // Cleared so that a click does not also open the reward of a mission viewed earlier.
            // The reward is captured by copy, so the handler does not depend on the list it came
            // from.
            onClick.Clear();
            if (reward.m_Category != eMissionRewardCategory::Gem) {
                onClick += Bind(this, [this, reward] { CB_RewardDetail(reward); });
            }
        }
    }
    if (const Ref<IMissionPakage> mission = Service() ? Service()->GetMissionPackage(uiData.m_ManageID) : nullptr) {
        // The way to the challenge opens only for a mission with a destination; if the mission is
        // not found, the button keeps its state.
        m_sceneSkipBtn->SetInteractable(mission->m_TransitScene != eMissionTransit::None);
    }
}

void PanelMissionUI::CB_RewardDetail(IMissionPakage::IMissionReward reward) {
    ItemDetailWindow& detail = *GameSystem::Inst()->GetItemDetailWindow();
    switch (reward.m_Category) {
    case eMissionRewardCategory::Money: detail.OpenGold(); break;
    case eMissionRewardCategory::Item: detail.OpenItem(reward.m_ItemNo); break;
    case eMissionRewardCategory::MRLPoint: detail.OpenMP(); break;
    default: break;
    }
}

void PanelMissionUI::CB_GetReward(int /*index*/, Ref<IMissionUIData> uiData) {
    // Registered before the receipt is sent, so that the refresh following it unlocks the header.
    Service()->EntryRefreshCallback(Bind(this, &PanelMissionUI::BackToIdle));
    Service()->CompleteMission(uiData->m_ManageID);
    m_IsWaitingReceipt = true;
    SetHeaderInteractable(false);
    // Marked as received without waiting for the answer, so the redraw and the button below
    // already count it so. It keeps its place, as sorting happens only in StateFunc_UISetUp.
    uiData->m_State = eMissionState::Comp;
    m_selectedMngId = -1;
    RefreshPanels();
    SetNaviTweet(eTweetType::MissionComp);
    UpdateRewardAllBtn();
}

void PanelMissionUI::CB_Complete() {
    m_selectedMngId = -1;
    SetNaviTweet(eTweetType::MissionComp);
}

void PanelMissionUI::CB_GetRewardAll() {
    // Every mission listed, in view or not: the panels in view are drawn again after.
    for (const auto& [id, data] : m_panelList) {
        if (!IsWaiting(data->m_State)) {
            continue;
        }
        // One receipt is sent per waiting mission: with five listed and two waiting, two calls go
        // out.
        Service()->CompleteMission(id);
        data->m_State = eMissionState::Comp;
        data->m_Rate = data->m_RateMax;
    }
    RefreshPanels();
    UpdateRewardAllBtn();
    SetHeaderInteractable(false);
    // The end is found by polling in StateFunc_WaitGetRewardAll, not by a refresh callback as for
    // a single receipt. Until then the idle step, and with it the selection overlay, pauses.
    m_localState = eLocalState::WaitGetRewardAll;
}

void PanelMissionUI::CB_ToChallengeScene() {
    OnEnd() += Bind(this, &PanelMissionUI::Release);
    Close();
    // Looked up after closing, which works because neither Close nor CB_Cloased resets
    // m_selectedMngId.
    const Ref<IMissionPakage> mission = Service() ? Service()->GetMissionPackage(m_selectedMngId) : nullptr;
    // The home state is held weakly and may be gone by now; the panel then just closes.
    const Ref<GameStateBase> state = m_stateHome.Lock();
    if (mission && state) {
        if (auto* home = dynamic_cast<TownState_Home*>(state.Get())) {
            home->MissionTransit(*mission);
        }
    }
}

void PanelMissionUI::CB_Cloased() {
    Release();
    // From here on Update does no more than the base class's update, until Open sets a new state.
    m_localState = eLocalState::Closed;
}

void PanelMissionUI::OnDestroy() {
    UIGroup::OnDestroy();
    m_panelList.Clear();
}
