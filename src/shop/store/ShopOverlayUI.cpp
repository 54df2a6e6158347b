/*
 * Plays a shop window in and out and moves m_Step from In to Idle and from Out to End. PlayIn and
 * PlayOut start the motions, and Update polls until the decorations and the main group have
 * finished. Each change of step here goes through the virtual ChangeStep, so an override sees them
 * all.
 */
#include "shop/store/ShopOverlayUI.h"

#include "room/PlayScriptSoundId.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"

FIELDS(ShopOverlayUI, m_AnimUIPlayerArray, m_MainGroup);
REQUIRED(ShopOverlayUI, m_MainGroup);

void ShopOverlayUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    m_MainGroup->Open();
}

void ShopOverlayUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    if (m_MainGroup->IsOpen()) {
        m_MainGroup->Close();
    }
}

void ShopOverlayUI::Update() {
    // Without decorations IsAnyAnimIn is false, and the main group alone decides when the step
    // ends.
    if (m_Step == eStep::In && !IsAnyAnimIn(AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && !IsAnyAnimIn(AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
        ChangeStep(eStep::End);
    }
}

void ShopOverlayUI::ChangeStep(eStep step) {
    m_Step = step;
    if (step == eStep::Idle) {
        m_MainGroup->SetEnableInput(true);
    }
}

void ShopOverlayUI::SetRoomSoundsOn(bool isOn) {
    if (const auto& game = GameSystem::Inst()) {
        game->SetRoomActionScriptPlaySoundFlg(ToInt(ePlayScriptSoundId::System), isOn);
    }
}

bool ShopOverlayUI::IsAnyAnimIn(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray, [&](const auto& anim) { return anim->State() == state; });
}
