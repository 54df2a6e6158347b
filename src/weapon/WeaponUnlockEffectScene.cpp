/*
 * Loads a model, two sprites and a cue sheet, then plays the presentation and lets taps move it
 * on. Prepare() mainly records the request; Update() starts the model and sprite loads in one call
 * and checks them in the following ones. Play() uses the component that preparation found, so it
 * must wait for IsCompletePrepare(). The model is kept from one presentation to the next, the
 * sprites are replaced each time, and Destroy() releases both.
 */
#include "weapon/WeaponUnlockEffectScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/sound/SoundManager.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Sprite.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "weapon/WeaponUnlockEffectHandler.h"

namespace {

using eAnimType = WeaponUnlockEffectHandler::eAnimType;

constexpr const char* RESOURCE_PATH = "weaponunlock.cuast";
constexpr const char* OBJECT_PATH = "weapon_unlock";
constexpr float FADE_OUT_SEC = 0.3f;

void ShowLoading(bool isShown) {
    if (const Handle<LoadingUI>& loading = GameSystem::Inst()->GetLoadingUI()) {
        isShown ? loading->Open(LoadingUI::eDisplayMode::NowLoadingOnly) : loading->Close();
    }
}

} // namespace

bool WeaponUnlockEffectScene::Prepare(int charaID, int weaponID, const Handle<Node>& parentTransform,
                                      Vector3 position) {
    m_CharaID = charaID;
    m_WeaponID = weaponID;
    m_ParentTransform = parentTransform;
    m_Position = position;
    if (!m_Loader) {
        m_Loader = MakeRef<ABResourceLoader>();
    }
    ReleaseSprites();
    // The |= keeps an earlier true when a later call returns false, so Destroy() still knows that
    // it has a cue sheet to unload.
    m_LoadedGachaPlayCueSheet |= GameSystem::Inst()->SoundMng()->LoadCueSheet(eSoundCueSheetDB::Gacha);
    ShowLoading(true);
    m_Mode = eMode::Prepare;
    m_PrepareStep = ePrepareStep::Prepare;
    return true;
}

void WeaponUnlockEffectScene::Update() {
    if (m_Mode == eMode::UpdateMain) {
        UpdateMain();
    }
    if (m_Mode != eMode::Prepare) {
        return;
    }
    m_Loader->Update();
    if (m_PrepareStep == ePrepareStep::Prepare) {
        StartLoading();
    } else if (m_PrepareStep == ePrepareStep::Prepare_Wait) {
        m_PrepareStep = WaitForLoading();
        // Both End and Prepare_Error leave the wait, so the loading display closes after a failure
        // as well.
        if (m_PrepareStep != ePrepareStep::Prepare_Wait) {
            ShowLoading(false);
        }
    }
}

void WeaponUnlockEffectScene::StartLoading() {
    // Nothing is loaded when the model already exists or when an earlier preparation still has its
    // load pending.
    if (!m_EffectGO && !m_LoadingHndl) {
        m_LoadingHndl = m_Loader->Load(RESOURCE_PATH);
    }
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    m_SpriteHndl_CharaIllust = sprites.LoadAsyncCharaIllustBust(m_CharaID);
    m_SpriteHndl_WeaponIcon = sprites.LoadAsyncWeaponIcon(m_WeaponID);
    m_PrepareStep = ePrepareStep::Prepare_Wait;
}

WeaponUnlockEffectScene::ePrepareStep WeaponUnlockEffectScene::WaitForLoading() {
    // With a reused model the loading handle is null, which is no failure; it therefore counts
    // only while there is no model.
    const bool hasModelFailed = !m_EffectGO && (!m_LoadingHndl || m_LoadingHndl->IsError());
    // Missing handles are sorted out first, because the readiness test below dereferences them.
    if (hasModelFailed || !m_SpriteHndl_CharaIllust || !m_SpriteHndl_WeaponIcon) {
        return ePrepareStep::Prepare_Error;
    }
    if ((!m_EffectGO && !m_LoadingHndl->IsDone()) || !m_SpriteHndl_CharaIllust->IsAvailable() ||
        !m_SpriteHndl_WeaponIcon->IsAvailable() || GameSystem::Inst()->SoundMng()->IsLoadingCueSheets()) {
        return ePrepareStep::Prepare_Wait;
    }
    if (!m_EffectGO) {
        CreateModel();
    }
    // Without it no tap could end the presentation.
    if (!m_EffectHndl) {
        return ePrepareStep::Prepare_Error;
    }
    m_EffectHndl->ApplyTextures(m_SpriteHndl_CharaIllust->Obj()->GetTexture(),
                                m_SpriteHndl_WeaponIcon->Obj()->GetTexture());
    return ePrepareStep::End;
}

void WeaponUnlockEffectScene::CreateModel() {
    // If the layout is not found, m_EffectHndl stays unset and WaitForLoading() reports
    // Prepare_Error.
    if (const auto layout = m_LoadingHndl->FindObj(OBJECT_PATH, false).As<LayoutAsset>()) {
        m_EffectGO = layout->Instantiate(m_ParentTransform);
        m_EffectGO->SetPosition(m_Position);
        m_EffectGO->SetEulerAngles({0, 180, 0});
        m_EffectHndl = m_EffectGO->GetComponent<WeaponUnlockEffectHandler>();
    }
    // Runs with or without a model. The cleared handle lets StartLoading() try again when no model
    // was created.
    m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
}

void WeaponUnlockEffectScene::Play() {
    m_EffectHndl->Play(eAnimType::Effect);
    for (SoundSeRequest& sound : m_SeRequests) {
        sound.Play();
    }
    m_Mode = eMode::UpdateMain;
    // Replaces the End left by the previous presentation, so that IsPlaying() is true again.
    m_MainStep = eMainStep::Play;
}

void WeaponUnlockEffectScene::UpdateMain() {
    for (SoundSeRequest& sound : m_SeRequests) {
        sound.Update();
    }
    // The model goes with its scene, as on the return to the title.
    if (!m_EffectHndl || (m_MainStep == eMainStep::Play_Wait && !m_EffectHndl->IsFading())) {
        // End is set before the tap is examined, so OnTap() cannot run once the handle is gone.
        m_SeRequests[APPEAR_LOOP].Stop();
        m_MainStep = eMainStep::End;
    }
    Vector2 place;
    // During the fade the step is Play_Wait, so further taps are ignored.
    if (m_MainStep == eMainStep::Play && InputTouch::Inst()->DetectTriggerOfSingleTouch(place, 0)) {
        OnTap();
    }
}

void WeaponUnlockEffectScene::OnTap() {
    // The loop may have been reached by a tap or by the entrance running out; in the second case a
    // single tap ends the presentation.
    if (m_EffectHndl->CurrentAnimType() == eAnimType::Loop) {
        m_EffectHndl->Fade(1, 0, FADE_OUT_SEC);
        m_MainStep = eMainStep::Play_Wait;
        return;
    }
    m_EffectHndl->Play(eAnimType::Loop);
    for (SoundSeRequest& sound : m_SeRequests) {
        // A sound that has already played is left alone, so skipping the entrance does not make it
        // heard twice.
        if (sound.Status() != SoundSeRequest::eStatus::Played) {
            sound.Play(0);
        }
    }
}

void WeaponUnlockEffectScene::ReleaseSprites() {
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    sprites.Unload(std::exchange(m_SpriteHndl_CharaIllust, nullptr));
    sprites.Unload(std::exchange(m_SpriteHndl_WeaponIcon, nullptr));
}

bool WeaponUnlockEffectScene::Destroy() {
    for (SoundSeRequest& sound : m_SeRequests) {
        sound.Destroy();
    }
    // Clearing the flag keeps a second Destroy() from unloading the cue sheet again.
    if (std::exchange(m_LoadedGachaPlayCueSheet, false)) {
        GameSystem::Inst()->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Gacha);
    }
    ReleaseSprites();
    if (m_EffectGO) {
        std::exchange(m_EffectGO, nullptr)->Destroy();
    }
    m_EffectHndl = nullptr;
    m_ParentTransform = nullptr;
    m_LoadingHndl = nullptr;
    m_Loader = nullptr;
    m_CharaID = m_WeaponID = -1;
    // In this mode Update() does nothing until the next Prepare().
    m_Mode = eMode::Destroy;
    return true;
}
