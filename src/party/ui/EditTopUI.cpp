/*
 * Runs the edit scene's menu as a small step machine. Setup shows the buttons that belong to the
 * given top, PlayIn and PlayOut start the movement, and Update turns In into Idle and Out into End
 * once it is over. A click goes from the button's controller to OnClickButtonCallBack, which
 * stores the choice before it plays the screen out, so SelectButton is settled by the time
 * IsMenuEnd turns true.
 */
#include "party/ui/EditTopUI.h"

#include "party/ui/EditTopTransitEditChildSceneButtonController.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/details/CategorySelectMenu.h"
#include "ui/widgets/pictures/GuidePictures.h"

ENUM(EditTopUI::eButton, None, PartyEdit, SupportPartyEdit, Upgrade, LimitBreak, Evolution, CharaView, ViewChange,
     Ability);
ENUM(EditTopUI::eStep, Hide, In, Idle, Out, End);
FIELDS(EditTopUI, m_AnimList, m_MainGroup, m_MenuScroll, m_MasterIllust, m_TransitButtons);
REQUIRED(EditTopUI, m_MainGroup);
FIELDS(EditTopTransitEditChildSceneButtonController, m_Button, m_ButtonType);
METHODS(EditTopTransitEditChildSceneButtonController, OnClickButton);

// The two tops share no button. A kind without a case here is hidden on both, so a new one has to
// be added to show up.
bool EditTopUI::IsShownOn(eButton button, EditMain::eTopType topType) {
    switch (button) {
    case eButton::PartyEdit:
    case eButton::SupportPartyEdit:
    case eButton::CharaView:
    case eButton::ViewChange: return topType == EditMain::eTopType::CharaList;
    case eButton::Upgrade:
    case eButton::LimitBreak:
    case eButton::Evolution:
    case eButton::Ability: return topType == EditMain::eTopType::EnhanceTop;
    default: return false;
    }
}

void EditTopUI::Setup(EditMain::eTopType topType, float scrollValue) {
    for (const auto& button : m_TransitButtons) {
        if (button) {
            button->SetActive(IsShownOn(button->GetButtonType(), topType));
            // Until a button has its parent, OnClickButton does nothing.
            button->Setup(this);
        }
    }
    if (m_MasterIllust) {
        m_MasterIllust->ApplyCurrentEquip();
    }
    m_SceneObject = GetNode();
    if (m_MenuScroll) {
        m_MenuScroll->SetVerticalNormalizedPosition(scrollValue);
    }
}

float EditTopUI::GetScrollValue() const {
    return m_MenuScroll ? m_MenuScroll->GetVerticalScrollValue() : 1;
}

void EditTopUI::OnClickButtonCallBack(eButton button) {
    GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
    m_SelectButton = button;
    PlayOut();
}

void EditTopUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const auto& anim : m_AnimList) {
        anim->PlayIn();
    }
    m_MainGroup->Open();
}

void EditTopUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const auto& anim : m_AnimList) {
        anim->PlayOut();
    }
    m_MainGroup->Close();
}

// An empty list counts as finished, so a menu without animations turns Idle at its first Update
// after PlayIn.
bool EditTopUI::IsAnimEnd() const {
    return std::ranges::all_of(m_AnimList, [](const auto& anim) { return anim->IsEnd(); });
}

// In and Out give the same showing; only m_Step tells Update which of the two is running.
void EditTopUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
    case eStep::Out: ApplyShowing(eShowing::Moving); break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

void EditTopUI::Update() {
    switch (m_Step) {
    case eStep::In:
        // While the menu's panel still comes in, it holds every touch back itself.
        if (IsAnimEnd()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        // Waits for the panel as well as the animations, because End reports the menu as finished
        // while the panel could still be closing.
        if (IsAnimEnd() && !m_MainGroup->IsPlayingInOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}

void EditTopTransitEditChildSceneButtonController::SetActive(bool active) {
    if (m_Button) {
        m_Button->GetNode()->SetActive(active);
    }
}

void EditTopTransitEditChildSceneButtonController::OnClickButton() {
    if (m_Parent) {
        m_Parent->OnClickButtonCallBack(m_ButtonType);
    }
}
