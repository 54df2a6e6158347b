/*
 * Plays the present screen in and out and reports when it is done. PlayIn and PlayOut set a moving
 * step and start the animations, and Update polls the animations and the window until both have
 * finished, then goes on to Idle or End. End is what IsMenuEnd reports to the owning state. During
 * the tutorial's first receipt it also hides the other buttons and shows a guide message.
 */
#include "goals/present/PresentUI.h"

#include "data/master/TextIds.h"
#include "goals/present/PresentWindow.h"
#include "growth/arousal/ArousalPopupUI.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(PresentUI, m_AnimUIPlayerArray, m_PresentWindow, m_WindowRect, m_ArousalPopupCloner, m_ArousalResultCloner);
REQUIRED(PresentUI, m_PresentWindow, m_ArousalPopupCloner, m_ArousalResultCloner);
METHODS(PresentUI, PlayOut);

namespace {

bool IsTutorialPresent() {
    return GameSystem::Inst()->TutorialMng()->GetTutoarialSeq() == eTutorialSeq::SignupComplete_NextIsPresentGet;
}

} // namespace

void PresentUI::Setup() {
    const Handle<GameSystem>& game = GameSystem::Inst();
    // Without a running game nothing is set up, and the arousal handles stay empty.
    if (!game || !game->IsAvailable()) {
        return;
    }
    m_ArousalPopupUI = m_ArousalPopupCloner->GetInst<ArousalPopupUI>();
    m_ArousalResultUI = m_ArousalResultCloner->GetInst<ArousalResultUI>();
    SetActiveArousal(false);
    m_PresentWindow->Setup();
    if (IsTutorialPresent() && m_WindowRect) {
        m_WindowRect->SetLocalPosition({});
    }
    ChangeStep(eStep::Hide);
}

void PresentUI::SetActiveArousal(bool active) {
    m_ArousalPopupCloner->GetNode()->SetActive(active);
    m_ArousalResultCloner->GetNode()->SetActive(active);
}

// The window opens and closes here, not in PlayIn or PlayOut, so its movement starts with the step
// that waits for it.
void PresentUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        m_PresentWindow->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        m_PresentWindow->Close();
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

// Missing players count as finished. With no players at all this is false, and the window alone
// decides when a step ends.
bool PresentUI::IsAnimPlaying() const {
    return std::ranges::any_of(m_AnimUIPlayerArray,
                               [](const Handle<AnimUIPlayer>& anim) { return anim && !anim->IsEnd(); });
}

void PresentUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    if (!IsTutorialPresent()) {
        return;
    }
    // The tutorial's receipt is the receive-all button's alone.
    const Handle<CustomButton>& getAll = m_PresentWindow->GetMultiButton();
    for (const Handle<CustomButton>& button : m_PresentWindow->GetNode()->GetComponentsInChildren<CustomButton>()) {
        if (button != getAll) {
            button->GetNode()->SetActive(false);
        }
    }
    // The list's cells may not exist yet, so their receive icons are left to LateUpdate.
    m_EraseGetIcon = true;
}

void PresentUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
}

void PresentUI::Update() {
    switch (m_Step) {
    case eStep::In:
        // Both conditions are needed, as the players and the window may take different times.
        if (!IsAnimPlaying() && m_PresentWindow->IsDonePlayIn()) {
            if (IsTutorialPresent()) {
                GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                                                         eText_MessageDB::TutorialGuideTitle_0,
                                                         eText_MessageDB::TutorialGuideMessage_0);
            }
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        if (!IsAnimPlaying() && m_PresentWindow->IsDonePlayOut()) {
            // From here IsMenuEnd is true, until another PlayIn changes the step.
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}

void PresentUI::LateUpdate() {
    if (!m_EraseGetIcon) {
        return;
    }
    const std::vector<Handle<ScrollItemIcon>> cells = m_PresentWindow->Scroll()->GetItemInstAll();
    // The flag stays up while the list has no cells, and the next frame tries again. Once cells
    // are there, SetEnableGet(false) hides their icons and also makes OnClickGetButtonCallBack
    // ignore clicks, so single receipts are closed off and receive-all remains.
    if (cells.empty()) {
        return;
    }
    for (const Handle<ScrollItemIcon>& cell : cells) {
        if (const Handle<PresentScrollItem> present = cell.As<PresentScrollItem>()) {
            present->SetEnableGet(false);
        }
    }
    m_EraseGetIcon = false;
}
