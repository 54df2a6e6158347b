/*
 * Runs the header's life cycle, its stack of titles and its input lock. Opening and closing ask
 * the state controller for a switch and start the animations; Update then watches these and moves
 * In on to Wait and Out on to Hide. Entering and leaving Wait turns the input of both panels on
 * and off. The buttons also depend on a general flag and on the registered UI groups, which
 * UpdateInput combines. Setup must run first, as it gives the controller its states and switches.
 */
#include "ui/framework/overlays/GlobalUI.h"

#include "data/player/UserDataManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/Utility.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomButtonGroup.h"
#include "ui/framework/UIStateController.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/effects/SwitchFade.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/header/GlobalContentRoomWindow.h"
#include "ui/framework/overlays/header/ShortCutButton.h"
#include "ui/widgets/gauges/ImageNumbers.h"

// clang-format off
FIELDS(GlobalUI,
       m_StateController, m_Anims, m_CustomButtonGroup, m_BaseWindow, m_SceneInfoWindow,
       m_BackButton, m_BackButtonRaycastTargetObj,
       m_LvImageNumbers, m_ExpGauge, m_ExpRemainText,
       m_StaminaGauge, m_StaminaText, m_StaminaRemainObj, m_StaminaRemainBaseObj,
       m_StaminaRemainTimeMin, m_StaminaRemainTimeSec, m_AddStaminaButton,
       m_GemTextObj, m_GemAddButton, m_GoldTextObj, m_VipLight,
       m_ShortCutWindow, m_ShortCutObj, m_ContentRoomObj, m_ContentRoomWindow,
       m_ShortCutButton, m_ShortCutToggleBadge, m_CancelButton, m_ShortCutButtonParent, m_ShortCutButtonTemplate,
       m_MarketSwitchFade, m_MarketNewIcon, m_MarketUpdateIcon);
METHODS(GlobalUI,
        OnClickBackButtonCallBack, OnClickAddStaminaButtonCallBack, OnClickAddGemButtonCallBack,
        OnClickHomeButtonCallBack, OnClickMarketButtonCallBack, ToggleShortCutWindow, OnClickCancel);
// clang-format on

namespace {

using enum GlobalUI::eUIState;

// In to Out and Out to In let the header turn round in the middle of an animation. Hide to Out and
// Wait to In are not listed, as there is nothing to play in those cases.
constexpr std::pair<GlobalUI::eUIState, GlobalUI::eUIState> ALLOWED_SWITCHES[]{
    {Hide, In}, {In, Wait},           {In, Out},           {Wait, Out}, {Wait, ShortCutWait}, {Out, Hide},
    {Out, In},  {ShortCutWait, Wait}, {ShortCutWait, Out},
};

} // namespace

// Leaves the header hidden and inactive, with a single blank title and no back handler.
void GlobalUI::Setup() {
    m_StateController->Setup(ToInt(eUIState::Num), ToInt(eUIState::Hide), false);
    for (const auto& [from, to] : ALLOWED_SWITCHES) {
        m_StateController->AddTransit(ToInt(from), ToInt(to), true);
    }
    m_StateController->AddOnEnter(ToInt(eUIState::Wait), Bind(this, &GlobalUI::OnEnterWait));
    m_StateController->AddOnExit(ToInt(eUIState::Wait), Bind(this, &GlobalUI::OnExitWait));
    m_CancelButton->GetNode()->SetActive(false);
    SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::None);
    m_OnClickBackButton.Clear();
    m_IsEnableUpdateDisp = true;
    GetNode()->SetActive(false);
}

GlobalUI::eUIState GlobalUI::State() const {
    return static_cast<eUIState>(m_StateController->NowState());
}

bool GlobalUI::ChangeState(eUIState state) {
    return m_StateController->ChangeState(ToInt(state));
}

// The handlers are dropped even if the switch to In is then refused.
void GlobalUI::Open() {
    m_OnClickBackButton.Clear();
    OpenKeepCallBack();
}

void GlobalUI::Close() {
    m_OnClickBackButton.Clear();
    CloseKeepCallBack();
}

void GlobalUI::OpenKeepCallBack() {
    GetNode()->SetActive(true);
    if (!ChangeState(eUIState::In)) {
        return;
    }
    for (const auto& anim : m_Anims) {
        anim->PlayIn();
    }
    if (m_BackButtonOnly) {
        m_BaseWindow->Hide();
    } else {
        m_BaseWindow->Open();
    }
    m_SceneInfoWindow->Open();
    // The state is In by now, so this turns the buttons off until Wait is reached.
    UpdateInput();
}

void GlobalUI::CloseKeepCallBack() {
    if (!ChangeState(eUIState::Out)) {
        return;
    }
    for (const auto& anim : m_Anims) {
        anim->PlayOut();
    }
    // Closing a panel activates it, which would flash a bar that was left out.
    if (m_BackButtonOnly) {
        m_BaseWindow->Hide();
    } else {
        m_BaseWindow->Close();
    }
    m_SceneInfoWindow->Close();
    UpdateInput();
}

// Acts on the bar at once, and is remembered because opening and closing treat the bar differently
// while it is set.
void GlobalUI::SetBackButtonOnly(bool only) {
    m_BackButtonOnly = only;
    m_BaseWindow->GetNode()->SetActive(!only);
}

void GlobalUI::Update() {
    const auto& game = GameSystem::Inst();
    if (game && game->IsAvailable() && m_IsEnableUpdateDisp) {
        UpdatePlayerValues(*game->UserDataMng()->GetUserData());
    }
    UIUtility::UpdateAndroidBackKey(m_BackButton, [this] { return Utility::CheckTapUI(m_BackButtonRaycastTargetObj); });
    UpdateState();
}

// In ends when no animation is playing in any more. Out also waits for the controller, and the
// node is switched off only after the state has become Hide. ShortCutWait falls back to Wait at
// the next update.
void GlobalUI::UpdateState() {
    const eUIState state = State();
    if (state == eUIState::In && !IsAnyAnimIn(AnimUIPlayer::STATE_IN)) {
        m_CancelButton->GetNode()->SetActive(false);
        ChangeState(eUIState::Wait);
    } else if (state == eUIState::Out && !m_StateController->IsPlayingInOut() &&
               !IsAnyAnimIn(AnimUIPlayer::STATE_OUT)) {
        m_CancelButton->GetNode()->SetActive(false);
        ChangeState(eUIState::Hide);
        GetNode()->SetActive(false);
    } else if (state == eUIState::ShortCutWait) {
        ChangeState(eUIState::Wait);
    }
}

bool GlobalUI::IsAnyAnimIn(int state) const {
    // With no animations this is false, so In passes to Wait at the next update.
    return std::ranges::any_of(m_Anims, [&](const auto& anim) { return anim->State() == state; });
}

// Replaces every handler, whereas adding to OnClickBackButton keeps those already there.
void GlobalUI::SetBackButtonCallBack(Callback<bool> callback) {
    m_OnClickBackButton.Clear();
    m_OnClickBackButton += std::move(callback);
}

void GlobalUI::OnClickBackButtonCallBack() {
    if (m_SceneInfoWindow->BackButtonIconType() != eBackButtonIconType::None) {
        // The selection is cleared before the handlers run, so that one which asks for a selected
        // shortcut finds none.
        ResetSelectedShortCut();
        m_OnClickBackButton(false);
    }
}

// Starts the stack afresh. Entries handed out earlier are no longer in it.
void GlobalUI::SetSceneInfo(eBackButtonIconType backButtonType, eSceneInfo sceneInfo) {
    ClearSceneInfoStack();
    AddSceneInfoStack(backButtonType, sceneInfo);
}

Ref<GlobalUI::SceneInfoStack> GlobalUI::AddSceneInfoStack(eBackButtonIconType backButtonType, eSceneInfo sceneInfo) {
    const auto entry = MakeRef<SceneInfoStack>(SceneInfoStack{backButtonType, sceneInfo});
    m_InfoStack.push_back(entry);
    ApplySceneInfoLatest();
    return entry;
}

// The entry may lie anywhere in the stack: with A, B and C pushed, removing B leaves C on show,
// and removing C brings back B.
void GlobalUI::RemoveSceneInfoStack(const Ref<SceneInfoStack>& entry) {
    RemoveFirst(m_InfoStack, entry);
    ApplySceneInfoLatest();
}

void GlobalUI::ApplySceneInfoLatest() {
    // With nothing left in the stack, the title last shown stays.
    if (m_InfoStack.empty()) {
        return;
    }
    const SceneInfoStack top = *m_InfoStack.back();
    m_SceneInfoWindow->SetBackButtonIconType(top.m_BackButtonType);
    m_SceneInfoWindow->SetInfo(top.m_SceneInfo);
}

void GlobalUI::SetEnableInput(bool flag) {
    m_EnableInput = flag;
    UpdateInput();
}

bool GlobalUI::GetInteractable() const {
    return m_CustomButtonGroup->Interactable();
}

// A group is listed once however often it is added, so a single call with false takes it out
// again.
void GlobalUI::SetEnableInputFromUIGroup(const Handle<UIGroup>& group, bool flag) {
    if (!flag) {
        RemoveFirst(m_EnableInputUIGroupList, group);
    } else if (!Contains(m_EnableInputUIGroupList, group)) {
        m_EnableInputUIGroupList.push_back(group);
    }
    UpdateInput();
}

void GlobalUI::SetWindowsInput(bool flag) {
    m_BaseWindow->SetEnableInput(flag);
    m_SceneInfoWindow->SetEnableInput(flag);
    UpdateInput();
}

// The buttons are on when the general flag is set, the header is in Wait and at least one listed
// group takes input; an empty list therefore turns them off. Update does not call this itself, so
// a change in a group's own input counts from the next call.
void GlobalUI::UpdateInput() {
    // Groups that are gone must be removed first, because the check below calls into each one.
    std::erase_if(m_EnableInputUIGroupList, [](const auto& group) { return !group; });
    const bool isOn = m_EnableInput && IsWait() &&
                      std::ranges::any_of(m_EnableInputUIGroupList, [](const auto& g) { return g->IsEnableInput(); });
    // The button group is written to only when the value changes.
    if (m_CustomButtonGroup->IsEnableInput() != isOn) {
        m_CustomButtonGroup->SetIsEnableInput(isOn);
    }
}
