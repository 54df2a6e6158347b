/*
 * Steps a shop menu from its background load through playing in and idling to playing out.
 * ChangeStep does the one-time work of entering a step, while Update polls for the end of the step
 * in hand, so writing m_Step directly would skip the animations. Hide, Idle and End have nothing
 * to poll and last until PlayIn or PlayOut is called.
 */
#include "shop/scene/ShopMenuScreen.h"

#include "shop/scene/ShopScreenAnims.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"

FIELDS(ShopMenuScreen, m_AnimUIPlayerArray, m_MainGroup);
REQUIRED(ShopMenuScreen, m_MainGroup);
ENUM(ShopMenuScreen::eStep, Hide, BGLoad, In, Idle, Out, End);

void ShopMenuScreen::Update() {
    switch (m_Step) {
    case eStep::BGLoad:
        if (!GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
            ChangeStep(eStep::In);
        }
        break;
    case eStep::In:
        // Both the separate players and the main group must have finished; testing one alone could
        // report Idle while the other still moves.
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
}

void ShopMenuScreen::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::BGLoad:
        ApplyShowing(eShowing::Moving);
        GameSystem::Inst()->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::Low, Background(),
                                                        true);
        break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
        m_MainGroup->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
        m_MainGroup->Close();
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}
