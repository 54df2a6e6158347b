/*
 * Plays the shop's first menu in and out and reports the button pressed. PlayIn and PlayOut set
 * the step through ChangeStep, which does the work of entering it, and Update then waits for the
 * animations and the main group before it moves on to Idle or End. At End, IsMenuEnd tells the
 * owner that the screen can go.
 */
#include "shop/scene/ShopTopUI.h"

#include "shop/scene/ShopScreenAnims.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(ShopTopUI, m_AnimUIPlayerArray, m_MainGroup);
REQUIRED(ShopTopUI, m_MainGroup);
ENUM(ShopTopUI::eStep, Hide, In, Idle, Out, End);
ENUM(ShopTopUI::eMainButton, None, Trade, Weapon, Build, Market);
METHODS(ShopTopUI, OnClickMainButtonCallBack);

void ShopTopUI::Setup() {
    // Nothing to prepare: the buttons are in the layout.
}

void ShopTopUI::PlayIn() {
    ChangeStep(eStep::In);
    ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
}

void ShopTopUI::PlayOut() {
    ChangeStep(eStep::Out);
    ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
}

// The value must be one of eMainButton, so 2 means Build. It is stored before the event is raised,
// because the event carries no argument and its listeners read SelectButton.
void ShopTopUI::OnClickMainButtonCallBack(int btn) {
    m_SelectButton = static_cast<eMainButton>(btn);
    m_OnClickMainButton();
}

void ShopTopUI::Update() {
    switch (m_Step) {
    case eStep::In:
        // The panel plays in over the background while it still loads, and waits for it.
        if (!GameSystem::Inst()->BackGroundManager()->IsLoadingAny() &&
            !ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        // Both the players and the group must be done; ending on the first alone would let the
        // owner remove the screen in mid-animation.
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}

// Each step's showing, background and group calls are made here, so a step set directly in m_Step
// would miss them.
void ShopTopUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        GameSystem::Inst()->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::Low,
                                                        UIBackGroundManager::eBackGroundID::Shop, true);
        m_MainGroup->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        m_MainGroup->Close();
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}
