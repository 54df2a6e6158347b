/*
 * Runs a list screen through its steps, from opening to the end of its closing animation. PlayIn
 * and PlayOut enter a step and start the screen's own animations. ChangeStep does the work of
 * entering a step once, while Update polls each frame for what that step waits on and moves to the
 * next.
 */
#include "shop/scene/ShopListScreen.h"

#include "shop/scene/ShopScreenAnims.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(ShopListScreen, m_AnimUIPlayerArray, m_MainGroup);
REQUIRED(ShopListScreen, m_MainGroup);
ENUM(ShopListScreen::eStep, Hide, In, Idle, Out, End);

void ShopListScreen::PlayIn() {
    ChangeStep(eStep::In);
    ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
}

void ShopListScreen::PlayOut() {
    ChangeStep(eStep::Out);
    ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
}

void ShopListScreen::Update() {
    switch (m_Step) {
    case eStep::In:
        // All three must be finished: the background load and the panel opening, both started by
        // ChangeStep, and the animations started by PlayIn.
        if (!GameSystem::Inst()->BackGroundManager()->IsLoadingAny() &&
            !ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle: UpdateIdle(); break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}

void ShopListScreen::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        GameSystem::Inst()->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::Low, Background(),
                                                        true);
        m_MainGroup->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        if (m_MainGroup->IsOpenOrIn()) {
            m_MainGroup->Close();
        }
        // A screen without a confirmation returns an empty handle here, so the handle is tested
        // before the panel is asked whether it is open.
        if (const Handle<UIGroup> confirm = ConfirmPanel(); confirm && confirm->IsOpenOrIn()) {
            confirm->Close();
        }
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}
