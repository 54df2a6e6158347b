/*
 * Takes a panel through its states: Hide, optionally Prepare, then In, Idle, Out, WaitFinalize and
 * back to Hide. Open and Close start the animations and set the state; Update polls until they
 * have ended, moves on and raises the idle and end events. If there is a window template, the
 * first Open builds a window around the group's content. The group counts as taking input only
 * while its own flag and its parent's are both set, and the global input block covers the time of
 * the animations.
 */
#include "ui/framework/UIGroup.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButtonGroup.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/GlobalUI.h"

ENUM(UIGroup::eState, Hide, Prepare, In, Idle, Out, WaitFinalize);
ENUM(UIGroup::eFooterType, None, OK, Close, YesNo, Cancel);
FIELDS(UIGroup::InstantiateWindowStatus, m_SortOrderTypeID, m_SortOrderOffset, m_BGDark, m_FitWindowRect, m_TitleText,
       m_ContentObj, m_FooterType, m_OnClickFooterButton);
FIELDS(UIGroup, m_AutoEnableInput, m_InputBlock, m_EnableGlobalUI, m_AnimsPrepareStart, m_Anims, m_CustomWindowTemplate,
       m_WindowStatus, m_AutoDisableInHide, m_OnIdle, m_OnClose, m_OnEnd);
METHODS(UIGroup, Open, Close, Hide);

namespace {

using Players = std::vector<Handle<AnimUIPlayer>>;

// Walks a copy, so that an action which changes the group's list does not disturb the loop. The
// null check skips the slots that RemovePlayAnim empties.
void ForEach(const Players& players, void (AnimUIPlayer::*act)()) {
    for (const auto& player : Players(players)) {
        if (player) {
            (*player.*act)();
        }
    }
}

bool AnyInState(const Players& players, int state) {
    return std::ranges::any_of(players, [&](const auto& player) { return player && player->State() == state; });
}

} // namespace

// Plays the preparing animations with the content hidden. Update has no step out of Prepare, so
// another call, normally Open, must follow.
void UIGroup::PrepareStart() {
    m_State = eState::Prepare;
    ForEach(m_AnimsPrepareStart, &AnimUIPlayer::PlayIn);
    if (m_WindowStatus.m_ContentObj) {
        m_WindowStatus.m_ContentObj->SetActive(false);
    }
}

void UIGroup::Open() {
    if (m_WindowStatus.m_ContentObj) {
        m_WindowStatus.m_ContentObj->SetActive(true);
    }
    // Built once and reused, so changes to m_WindowStatus after the first Open do not reach the
    // window.
    if (!m_CustomWindow && m_CustomWindowTemplate) {
        BuildWindow();
    }
    GetNode()->SetActive(true);
    if (m_CustomWindow) {
        m_CustomWindow->Open();
    }
    ForEach(m_Anims, &AnimUIPlayer::PlayIn);
    OpenChangeStateProcess();
}

void UIGroup::BuildWindow() {
    const InstantiateWindowStatus& status = m_WindowStatus;
    m_CustomWindow = Instantiate(m_CustomWindowTemplate, GetNode());
    CustomWindow& window = *m_CustomWindow;
    window.GetNode()->Stretch();
    window.GetNode()->SetLayerRecursively(GetNode()->Layer());
    if (window.BGDark()) {
        window.BGDark()->GetComponent<Image>()->SetEnabled(status.m_BGDark);
    }
    window.SetSortOrder(status.m_SortOrderTypeID, status.m_SortOrderOffset);
    // The given rect replaces automatic fitting; the fitter goes off first so that it does not
    // compete with the size set here.
    if (status.m_FitWindowRect) {
        if (const auto fitter = window.WindowRectTransform()->GetComponent<ContentFitter>()) {
            fitter->SetEnabled(false);
        }
        window.WindowRectTransform()->SetSizeDelta(status.m_FitWindowRect->SizeDelta());
        window.WindowRectTransform()->SetLocalPosition(status.m_FitWindowRect->LocalPosition());
    }
    // Without a title text the empty string hides the bar. The text object is only a source and is
    // hidden once it has been read.
    window.SetTitle(status.m_TitleText ? status.m_TitleText->GetText() : "");
    if (status.m_TitleText) {
        status.m_TitleText->GetNode()->SetActive(false);
    }
    window.SetContent(status.m_ContentObj);
    switch (status.m_FooterType) {
    case eFooterType::None: break;
    case eFooterType::OK: window.SetFooterOK(); break;
    case eFooterType::Close: window.SetFooterClose(); break;
    case eFooterType::YesNo: window.SetFooterYesNo(); break;
    case eFooterType::Cancel: window.SetFooterCancel(); break;
    }
    window.OnClickFooterButton() += Bind(this, &UIGroup::OnClickFooterButtonCallBack);
}

// Starts the global block that OnFinishPlayIn lifts when Update finds the animations over.
void UIGroup::OpenChangeStateProcess() {
    SetEnableInput(false);
    m_State = eState::In;
    BlockInput(true);
}

void UIGroup::Close() {
    // A group that was hidden must be active again for Update to run and bring it through Out back
    // to Hide.
    GetNode()->SetActive(true);
    if (m_CustomWindow) {
        m_CustomWindow->Close();
    }
    ForEach(m_AnimsPrepareStart, &AnimUIPlayer::PlayOut);
    ForEach(m_Anims, &AnimUIPlayer::PlayOut);
    SetEnableInput(false);
    // Listeners still see the previous state here, as Out is set after them.
    m_OnClose();
    m_State = eState::Out;
    BlockInput(true);
}

// Skips Out and WaitFinalize, so neither the close nor the end event is raised. The node is
// switched off later, in Update or LateUpdate.
void UIGroup::Hide() {
    if (m_CustomWindow) {
        m_CustomWindow->Hide();
    }
    ForEach(m_AnimsPrepareStart, &AnimUIPlayer::Hide);
    ForEach(m_Anims, &AnimUIPlayer::Hide);
    m_State = eState::Hide;
    BlockInput(false);
}

// Makes at most one step per call: even without animations, a closed group needs two updates to
// get from Out to Hide.
void UIGroup::Update() {
    if (m_State == eState::Hide) {
        DisableIfHidden();
    } else if (m_State == eState::In && CheckInEnd()) {
        m_State = eState::Idle;
        OnFinishPlayIn();
        if (m_AutoEnableInput) {
            SetEnableInput(true);
        }
        // Raised last, so listeners find the group idle and, with m_AutoEnableInput, its input
        // already on.
        m_OnIdle();
    } else if (m_State == eState::Out && CheckOutEnd()) {
        m_State = eState::WaitFinalize;
        OnFinishPlayOut();
    } else if (m_State == eState::WaitFinalize && IsCompleteFinalize()) {
        m_State = eState::Hide;
        OnFinishFinalize();
    }
}

void UIGroup::LateUpdate() {
    // Catches a Hide that came after this group's Update, so that the node still goes off in the
    // same frame.
    DisableIfHidden();
}

void UIGroup::DisableIfHidden() {
    if (m_State == eState::Hide && m_AutoDisableInHide) {
        GetNode()->SetActive(false);
    }
}

void UIGroup::OnDestroy() {
    if (m_CustomWindow) {
        m_CustomWindow->GetNode()->Destroy();
    }
    // Does not ask m_InputBlock, so a group destroyed in the middle of an animation leaves no
    // entry behind.
    if (const auto block = UIInputBlock::Global()) {
        block->SetBlockObj(GetNode(), false);
    }
}

void UIGroup::OnFinishPlayIn() {
    BlockInput(false);
}

void UIGroup::OnFinishFinalize() {
    if (m_AutoDisableInHide) {
        GetNode()->SetActive(false);
    }
    BlockInput(false);
    // Comes last so that a listener can open the group again at once; the steps above would
    // otherwise switch the node off and lift the new block.
    m_OnEnd();
}

bool UIGroup::CheckInEnd() {
    return !(m_CustomWindow && m_CustomWindow->IsPlayingAnim()) &&
           !AnyInState(m_AnimsPrepareStart, AnimUIPlayer::STATE_IN) && !AnyInState(m_Anims, AnimUIPlayer::STATE_IN);
}

bool UIGroup::CheckOutEnd() {
    const auto isGoingOut = [](const Handle<AnimUIPlayer>& player) {
        // A player that is inactive or disabled is not waited for, since it could stay in
        // STATE_OUT and hold up the close.
        return player && player->IsActiveAndEnabled() && player->State() == AnimUIPlayer::STATE_OUT;
    };
    return !(m_CustomWindow && m_CustomWindow->IsPlayingAnim()) &&
           !AnyInState(m_AnimsPrepareStart, AnimUIPlayer::STATE_OUT) && std::ranges::none_of(m_Anims, isGoingOut);
}

void UIGroup::BlockInput(bool flag) {
    if (const auto block = UIInputBlock::Global(); block && m_InputBlock) {
        block->SetBlockObj(GetNode(), flag);
    }
}

void UIGroup::SetEnableInput(bool flag) {
    m_IsEnableInputSelf = flag;
    const bool isOn = flag && m_IsEnableInputParent;
    // When input goes off and there is no global UI to tell, only the flag changes;
    // SetEnableInputParent applies its result in either case.
    if (isOn || m_EnableGlobalUI) {
        ApplyInput(isOn);
    }
}

void UIGroup::SetEnableInputParent(bool flag) {
    // The group's own flag is kept: with own on and parent off the result is off, and it comes
    // back on with the parent.
    m_IsEnableInputParent = flag;
    ApplyInput(m_IsEnableInputSelf && flag);
}

void UIGroup::ApplyInput(bool isOn) {
    if (const auto buttons = GetCustomButtonGroup()) {
        buttons->SetIsEnableInput(isOn);
    }
    if (const auto canvasGroup = GetCanvasGroup()) {
        canvasGroup->SetBlocksRaycasts(isOn);
    }
    const auto& game = GameSystem::Inst();
    if (m_EnableGlobalUI && game && game->GetGlobalUI()) {
        game->GetGlobalUI()->SetEnableInputFromUIGroup(this, isOn);
    }
}

bool UIGroup::IsEnableInput() const {
    const auto buttons = GetCustomButtonGroup();
    // The button group can also refuse by itself; a group without one depends on the two flags
    // alone.
    return m_IsEnableInputSelf && m_IsEnableInputParent && (!buttons || buttons->IsEnableInput());
}

void UIGroup::AddPlayAnim(const Handle<AnimUIPlayer>& player) {
    if (Contains(m_Anims, player)) {
        return;
    }
    // Fills a slot emptied by RemovePlayAnim first, so repeated adding and removing does not
    // lengthen the list.
    if (const int free = IndexOf(m_Anims, Handle<AnimUIPlayer>()); free >= 0) {
        m_Anims[free] = player;
    } else {
        m_Anims.push_back(player);
    }
}

void UIGroup::RemovePlayAnim(const Handle<AnimUIPlayer>& player) {
    if (const int slot = IndexOf(m_Anims, player); slot >= 0) {
        // Emptied rather than erased, so the other players keep their positions.
        m_Anims[slot] = nullptr;
    }
}

Handle<CustomButtonGroup> UIGroup::GetCustomButtonGroup() const {
    return GetComponent<CustomButtonGroup>();
}

Handle<CanvasGroup> UIGroup::GetCanvasGroup() const {
    return GetComponent<CanvasGroup>();
}

int UIGroup::LastPressedFooterButtonID() const {
    return m_CustomWindow ? m_CustomWindow->LastPressedFooterButtonID() : -1;
}
