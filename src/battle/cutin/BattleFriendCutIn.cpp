/*
 * Shows the support character's cut-in through steps that Update advances. The first Play goes
 * through Prepare and Prepare_Wait, where bundle and picture load behind the loading screen and
 * the model is built. Once m_IsDonePrepare is set, Play skips these steps and goes straight to the
 * Play step, until Destroy clears the flag. The model and the picture stay held between plays, and
 * only the camera and the body are switched off when the clip ends.
 */
#include "battle/cutin/BattleFriendCutIn.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "assets/sound/SoundManager.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "character/CharacterUtility.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHndlWrapper.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "system/AdjustOrthographicCamera.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/LoadingUI.h"

FIELDS(BattleFriendCutIn, m_Camera, m_AdjustOrthographicCamera, m_CorvelAnimCtrl);
// The adjuster may be absent, so each use of it is guarded by a check.
REQUIRED(BattleFriendCutIn, m_Camera, m_CorvelAnimCtrl);

void BattleFriendCutIn::OnStart() {
    EnableCamera(false);
}

void BattleFriendCutIn::EnableCamera(bool isEnabled) {
    if (m_Camera) {
        m_Camera->SetEnabled(isEnabled);
    }
    if (m_AdjustOrthographicCamera) {
        m_AdjustOrthographicCamera->SetEnabled(isEnabled);
    }
}

void BattleFriendCutIn::Play(int charaID) {
    m_CharaID = charaID;
    EnableCamera(false);
    // With the model already built, the texture is set again here and the next Update starts the
    // clip without the loading screen.
    if (m_IsDonePrepare) {
        ApplyTexture();
        m_Step = eStep::Play;
    } else {
        m_Step = eStep::Prepare;
    }
}

bool BattleFriendCutIn::IsPlaying() const {
    return m_CorvelAnimCtrl && BattleCutInUtility::IsPlaying(*m_CorvelAnimCtrl);
}

void BattleFriendCutIn::CloseLoading() {
    // Closes the loading screen only if this component opened it. The flag is cleared by the
    // exchange, so a second call does nothing.
    if (std::exchange(m_IsOpenedLoading, false)) {
        if (const Handle<LoadingUI>& loading = GameSystem::Inst()->GetLoadingUI()) {
            loading->Close();
        }
    }
}

void BattleFriendCutIn::Update() {
    if (!m_Loader) {
        m_Loader = std::make_unique<ABResourceLoader>();
    }
    m_Loader->Update();
    switch (m_Step) {
    case eStep::Prepare:
        if (const Handle<LoadingUI>& loading = GameSystem::Inst()->GetLoadingUI()) {
            loading->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
            // Set only when a loading screen was there to open, so that CloseLoading has something
            // to match.
            m_IsOpenedLoading = true;
        }
        m_LoadingHndl = m_Loader->Load(RESOURCE_PATH);
        m_SpriteHndl = GameSystem::Inst()->SpriteMng()->LoadAsyncCharaIllustChara(m_CharaID);
        m_Step = eStep::Prepare_Wait;
        break;
    case eStep::Prepare_Wait: UpdatePrepareWait(); break;
    case eStep::Play:
        // EnableCamera is not used here because it would switch the adjuster on as well. This
        // cut-in wants the fixed ORTHOGRAPHIC_SIZE, so the adjuster is kept off while the camera
        // runs.
        if (m_Camera) {
            m_Camera->SetEnabled(true);
            m_Camera->SetOrthographicSize(ORTHOGRAPHIC_SIZE);
        }
        if (m_AdjustOrthographicCamera) {
            m_AdjustOrthographicCamera->SetEnabled(false);
        }
        m_BodyObj->SetActive(true);
        BattleCutInUtility::KillParticles(m_CsbHndl);
        m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
        GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::BTL_FRIEND_CUTIN);
        m_Step = eStep::Play_Wait;
        break;
    case eStep::Play_Wait:
        // The clip clamps at its end, so its normalized time reaching 1 is the signal to hide
        // everything and report completion through None.
        if (!IsPlaying()) {
            EnableCamera(false);
            m_BodyObj->SetActive(false);
            m_CorvelAnimCtrl->Pause();
            m_Step = eStep::None;
        }
        break;
    default: break;
    }
}

void BattleFriendCutIn::UpdatePrepareWait() {
    if (m_LoadingHndl && m_LoadingHndl->IsError()) {
        // Each way out of the preparation, failed or finished, has to close the loading screen, or
        // it would stay over the battle.
        CloseLoading();
        m_Step = eStep::Prepare_Error;
        return;
    }
    // Both loads must be finished before anything is built; until then this returns and is asked
    // again at the next Update.
    if ((m_LoadingHndl && !m_LoadingHndl->IsDone()) || !m_SpriteHndl || !m_SpriteHndl->IsAvailable()) {
        return;
    }
    if (!m_BodyObj) {
        const Ref<LayoutAsset> model = m_LoadingHndl->FindObj(OBJ_MODEL_PATH, false).As<LayoutAsset>();
        const Handle<CorvelAnimClipHolder> holder =
            BattleCutInUtility::FindClipHolder(*m_LoadingHndl, OBJ_ANIM_PATH, false);
        // A bundle that lacks the model or its clip is as good as one that failed to load.
        if (!model || !holder) {
            CloseLoading();
            m_Step = eStep::Prepare_Error;
            return;
        }
        m_BodyObj = model->Instantiate(GetNode());
        m_BodyObj->SetLocalPosition({});
        m_BodyObj->SetLocalEulerAngles({0, 180, 0});
        m_BaseTransform =
            m_BodyObj->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(model->Root()->Name(), false));
        m_CsbHndl = m_BaseTransform ? m_BaseTransform->GetComponent<CsbHandler>() : nullptr;
        CsbHndlWrapper::SetLayer(GetNode(), m_CsbHndl, LAYER_MASK);
        m_CorvelAnimCtrl->Open();
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
        m_CorvelAnimCtrl->Close();
    }
    // The model is instantiated and its clip added by now, so the bundle they came from can be
    // released.
    m_Loader->UnloadAll();
    m_LoadingHndl = nullptr;
    ApplyTexture();
    m_IsDonePrepare = true;
    CloseLoading();
    m_Step = eStep::Play;
}

void BattleFriendCutIn::ApplyTexture() {
    // Without a sprite object the slot gets a null texture.
    m_Texture = m_SpriteHndl && m_SpriteHndl->Obj() ? m_SpriteHndl->Obj()->GetTexture() : nullptr;
    // The wrapper lives only for this call and is set up anew from m_CsbHndl, so the model must
    // exist before this runs.
    CsbHndlWrapper wrapper;
    wrapper.Setup(m_CsbHndl);
    wrapper.SetTexture(OBJ_CHARA_ILLUST, m_Texture);
}

void BattleFriendCutIn::Destroy() {
    // Clearing the flag sends the next Play through the whole preparation again.
    m_IsDonePrepare = false;
    if (m_SpriteHndl) {
        // The game system is checked because it can be gone before this component is; the handle
        // is cleared in either case.
        if (const auto system = GameSystem::Inst(); system && system->SpriteMng()) {
            system->SpriteMng()->Unload(m_SpriteHndl);
        }
        m_SpriteHndl = nullptr;
    }
    m_CorvelAnimCtrl = nullptr;
    m_Texture = nullptr;
    m_BaseTransform = nullptr;
    m_CsbHndl = nullptr;
    m_BodyObj = nullptr;
}
