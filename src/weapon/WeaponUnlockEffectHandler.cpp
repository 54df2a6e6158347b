/*
 * Drives one model through an entrance and a loop. OnCreate() registers the clips and sets up the
 * model, Play() starts the entrance so that it holds its last frame, and Update() changes to the
 * loop once the entrance has run through.
 */
#include "weapon/WeaponUnlockEffectHandler.h"

#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"

FIELDS(WeaponUnlockEffectHandler, m_AnimCtrl, m_AnimClipHolders, m_CsbHndl);
REQUIRED(WeaponUnlockEffectHandler, m_AnimCtrl, m_CsbHndl);

namespace {

/// By eAnimType.
constexpr std::array PLAY_KEYS = {"effect", "loop"};
// These names have to match the objects inside the model asset.
constexpr const char* OBJ_CHARA_ILLUST = "CharaIllust";
constexpr const char* OBJ_WPN_ICON = "WPN_Icon";

} // namespace

void WeaponUnlockEffectHandler::OnCreate() {
    m_AnimCtrl->Open();
    for (const Handle<CorvelAnimClipHolder>& holder : m_AnimClipHolders) {
        m_AnimCtrl->AddClip(m_CsbHndl, holder);
    }
    m_AnimCtrl->Close();
    m_Model.Setup(m_CsbHndl);
    m_Model.SetLayer(GetNode(), "Graphic2D");
}

void WeaponUnlockEffectHandler::Update() {
    if (m_CurrentAnimType == eAnimType::Effect && !IsPlayingAnim()) {
        Play(eAnimType::Loop);
    }
    m_Model.Update();
}

void WeaponUnlockEffectHandler::Play(eAnimType animType) {
    m_CurrentAnimType = animType;
    // None is recorded as the current type but has no key, so the running animation is left alone.
    if (!HasIndex(PLAY_KEYS, animType)) {
        return;
    }
    const bool isEntrance = animType == eAnimType::Effect;
    // The model is reused, so the entrance clears what an earlier run left behind; the loop
    // carries on from the entrance and keeps its state.
    if (isEntrance) {
        m_Model.KillParticle();
        m_Model.ResetMeshColor();
        m_Model.ResetMeshVisibility();
    }
    m_AnimCtrl->Play(PLAY_KEYS[ToInt(animType)], 0, isEntrance ? WrapMode::ClampForever : WrapMode::Loop);
}

bool WeaponUnlockEffectHandler::IsPlayingAnim() const {
    // A clamped clip is finished by time: 0.5 still counts as playing, 1 does not.
    if (m_AnimCtrl->m_WrapMode == WrapMode::ClampForever) {
        return m_AnimCtrl->m_NormalizedPlayTime < 1;
    }
    return m_AnimCtrl->GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
}

void WeaponUnlockEffectHandler::ApplyTextures(const Ref<Texture>& charaIllust, const Ref<Texture>& weaponIcon) {
    m_Model.SetTexture(OBJ_CHARA_ILLUST, charaIllust);
    m_Model.SetTexture(OBJ_WPN_ICON, weaponIcon);
}
