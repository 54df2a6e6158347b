/*
 * Runs a character's cut-in as a chain of steps that Update moves along. Play only records the
 * request; the next Update starts loading the picture, UpdatePrepareWait waits for it and dresses
 * the model, and the Play step then starts camera, clip, voice and sound together. CreateModel has
 * to succeed once, after which later plays reuse its model and change only the picture and the
 * element. When the clip ends, the picture is unloaded and the step goes back to None.
 */
#include "battle/cutin/BattleCharaCutIn.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "character/CharacterUtility.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "system/AdjustOrthographicCamera.h"
#include "system/GameSystem.h"

FIELDS(BattleCharaCutIn, m_Camera, m_AdjustOrthographicCamera, m_CorvelAnimCtrl);
// The camera adjuster is not in this list, which is why EnableCamera checks it before use.
REQUIRED(BattleCharaCutIn, m_Camera, m_CorvelAnimCtrl);

void BattleCharaCutIn::OnStart() {
    EnableCamera(false);
}

void BattleCharaCutIn::EnableCamera(bool isEnabled) {
    if (m_Camera) {
        m_Camera->SetEnabled(isEnabled);
    }
    if (m_AdjustOrthographicCamera) {
        m_AdjustOrthographicCamera->SetEnabled(isEnabled);
    }
}

void BattleCharaCutIn::Play(int viewCharaID, eElementType elementType) {
    m_ViewCharaID = viewCharaID;
    m_ElementType = elementType;
    // The camera stays off through the preparation and comes on in the Play step, once the picture
    // is in place.
    EnableCamera(false);
    m_Step = eStep::Prepare;
}

bool BattleCharaCutIn::IsPlaying() const {
    return m_CorvelAnimCtrl && BattleCutInUtility::IsPlaying(*m_CorvelAnimCtrl);
}

void BattleCharaCutIn::Update() {
    if (!m_Loader) {
        m_Loader = std::make_unique<ABResourceLoader>();
    }
    // The loader is updated before the step is looked at, so UpdatePrepareWait judges the loading
    // state of this same call.
    m_Loader->Update();
    switch (m_Step) {
    case eStep::Prepare:
        // The bundle is needed only until the model exists. On later plays m_LoadingHndl stays
        // null and only the sprite is waited for.
        if (!m_IsDoneFirstPrepare) {
            m_LoadingHndl = m_Loader->Load(RESOURCE_PATH);
        }
        m_SpriteHndl = GameSystem::Inst()->SpriteMng()->LoadAsyncBust(m_ViewCharaID);
        m_Step = eStep::Prepare_Wait;
        break;
    case eStep::Prepare_Wait: UpdatePrepareWait(); break;
    case eStep::Play:
        EnableCamera(true);
        m_BodyObj->SetActive(true);
        BattleCutInUtility::KillParticles(m_CsbHndl);
        m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
        GameSystem::Inst()->VoiceCtrl()->RequestCharaCutIn(m_ViewCharaID, false);
        GameSystem::Inst()->SoundMng()->PlaySE("Battle", "btl_chara_cutin", {}, 1);
        m_Step = eStep::Play_Wait;
        break;
    case eStep::Play_Wait:
        if (!IsPlaying()) {
            // The exchange empties the member as it hands the sprite over, so a later Destroy does
            // not unload the same handle twice.
            GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_SpriteHndl, nullptr));
            m_Texture = nullptr;
            BattleCutInUtility::KillParticles(m_CsbHndl);
            EnableCamera(false);
            m_BodyObj->SetActive(false);
            m_CorvelAnimCtrl->Pause();
            m_Step = eStep::None;
        }
        break;
    default: break;
    }
}

void BattleCharaCutIn::UpdatePrepareWait() {
    if (m_LoadingHndl && m_LoadingHndl->IsError()) {
        m_Step = eStep::Prepare_Error;
        return;
    }
    // A null bundle handle counts as done, while a null sprite handle keeps the step waiting.
    if ((m_LoadingHndl && !m_LoadingHndl->IsDone()) || !m_SpriteHndl || !m_SpriteHndl->IsAvailable()) {
        return;
    }
    if (!m_IsDoneFirstPrepare && !CreateModel()) {
        m_Step = eStep::Prepare_Error;
        return;
    }
    // A handle can be available and still hold no object; both illustration slots then get a null
    // texture.
    m_Texture = m_SpriteHndl->Obj() ? m_SpriteHndl->Obj()->GetTexture() : nullptr;
    for (const char* name : OBJ_CHARA_ILLUSTS) {
        m_CsbHndlWrapper.SetTexture(name, m_Texture);
    }
    // The index is compared with the enum's value: 2 shows "earth" and hides the other five, and a
    // value outside 0 to 5 hides all six.
    for (int i = 0; i < Count(OBJ_ELEMENTS); ++i) {
        if (const Handle<Node> element = m_BaseTransform->FindDescendant(OBJ_ELEMENTS[i])) {
            element->SetActive(i == ToInt(m_ElementType));
        }
    }
    m_IsDoneFirstPrepare = true;
    m_Step = eStep::Play;
}

bool BattleCharaCutIn::CreateModel() {
    const Ref<LayoutAsset> model = m_LoadingHndl->FindObj(OBJ_MODEL_PATH, false).As<LayoutAsset>();
    const Handle<CorvelAnimClipHolder> holder =
        BattleCutInUtility::FindClipHolder(*m_LoadingHndl, OBJ_ANIM_PATH, false);
    // A bundle that lacks the model or its clip is as good as one that failed to load.
    if (!model || !holder) {
        return false;
    }
    m_BodyObj = model->Instantiate(GetNode());
    m_BodyObj->SetLocalPosition({});
    m_BodyObj->SetLocalEulerAngles({0, 180, 0});
    m_BaseTransform = m_BodyObj->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(model->Root()->Name(), false));
    m_CsbHndl = m_BaseTransform ? m_BaseTransform->GetComponent<CsbHandler>() : nullptr;
    if (!m_CsbHndl) {
        return false;
    }
    m_CsbHndlWrapper.Setup(m_CsbHndl);
    m_CsbHndlWrapper.SetLayer(GetNode(), LAYER_MASK);
    m_CorvelAnimCtrl->Open();
    m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
    m_CorvelAnimCtrl->Close();
    // The bundle may go only now, after the model has been instantiated and the clip added, since
    // both come out of it.
    m_Loader->UnloadAll();
    m_LoadingHndl = nullptr;
    return true;
}

void BattleCharaCutIn::Destroy() {
    m_IsDoneFirstPrepare = false;
    if (m_SpriteHndl) {
        // The game system or its sprite manager may already be gone at teardown; the handle is
        // then dropped without an unload.
        if (const auto system = GameSystem::Inst(); system && system->SpriteMng()) {
            system->SpriteMng()->Unload(m_SpriteHndl);
        }
        m_SpriteHndl = nullptr;
    }
    m_CorvelAnimCtrl = nullptr;
    m_BaseTransform = nullptr;
    m_CsbHndl = nullptr;
    m_BodyObj = nullptr;
    m_Texture = nullptr;
    m_CsbHndlWrapper.Destroy();
}
