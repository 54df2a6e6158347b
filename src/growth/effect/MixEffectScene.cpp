/*
 * Loads a growth effect's model and a character's illustration, then plays the model's clips with
 * a camera and a sound. Prepare starts the loads and sets the step to Prepare_Wait; Update polls
 * them each frame, builds the model once and puts the picture on its cards. Play then starts a
 * clip and Update watches the controller's normalized time until it reaches 1. Suspend hides the
 * model but keeps it for another Play, while Destroy releases what was loaded and forgets the
 * controller. m_Step carries the state between these calls, and the mix type picks the paths and
 * the sound.
 */
#include "growth/effect/MixEffectScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundManager.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "character/CharacterUtility.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHndlWrapper.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layers.h"
#include "system/GameSystem.h"

ENUM(MixEffectScene::eMixType, Upgrade, LimitBreak, Evolution);
ENUM(MixEffectScene::eStep, None, Prepare, Prepare_Wait, Prepare_Error, PlayEffect, PlayEffect_Wait, PlayLoop,
     PlayLoop_Wait);
FIELDS(MixEffectScene, m_MixType, m_Camera, m_CorvelAnimCtrl);
REQUIRED(MixEffectScene, m_CorvelAnimCtrl);

MixEffectScene::MixEffectScene() : m_Loader(std::make_unique<ABResourceLoader>(-1)) {}

MixEffectScene::~MixEffectScene() = default;

// The camera stays off until Play turns it on, so the effect's view is not drawn while nothing is
// playing.
void MixEffectScene::OnStart() {
    EnableCamera(false);
}

void MixEffectScene::OnDestroy() {
    Destroy();
}

void MixEffectScene::EnableCamera(bool enabled) {
    if (m_Camera) {
        m_Camera->SetEnabled(enabled);
    }
}

void MixEffectScene::Prepare(int charaID) {
    EnableCamera(false);
    // Once the model exists the bundle is not needed again: loading it anew would only be released unused.
    if (!m_LoadingHndl && !m_IsDonePrepareFirst) {
        m_LoadingHndl = m_Loader->Load(RESOURCE_PATHS.at(ToInt(m_MixType)));
    }
    // The same character keeps its picture: after Prepare(5), a second Prepare(5) starts no load,
    // while Prepare(6) releases the picture of 5 first. Since m_CharaID starts at -1, a first
    // Prepare(-1) loads no picture at all.
    if (charaID != m_CharaID) {
        SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
        // The previous character's picture is released, not dropped while still held.
        if (m_SpriteHndl) {
            sprites.Unload(std::exchange(m_SpriteHndl, nullptr));
        }
        m_Texture = nullptr;
        m_SpriteHndl = sprites.LoadAsyncCharaIllustChara(charaID);
    }
    m_CharaID = charaID;
    m_Step = eStep::Prepare_Wait;
}

void MixEffectScene::Update() {
    // The loader belongs to this component and is updated here before the step is handled, so
    // UpdatePrepareWait sees its state as of this frame.
    m_Loader->Update();
    switch (m_Step) {
    case eStep::Prepare_Wait: UpdatePrepareWait(); break;
    case eStep::PlayEffect_Wait:
        // Destroy can take the controller away during a play; the null test then ends the wait at
        // the next frame.
        if (!m_CorvelAnimCtrl || m_CorvelAnimCtrl->m_NormalizedPlayTime >= 1) {
            m_Step = eStep::None;
        }
        break;
    default: break;
    }
}

void MixEffectScene::UpdatePrepareWait() {
    if (m_LoadingHndl && m_LoadingHndl->IsError()) {
        m_Step = eStep::Prepare_Error;
        return;
    }
    // A null handle means there is nothing to wait for, so a repeated preparation with the model
    // made and the character unchanged completes at the next Update.
    if ((m_LoadingHndl && !m_LoadingHndl->IsDone()) || (m_SpriteHndl && !m_SpriteHndl->IsAvailable())) {
        return;
    }
    // The model is made once and reused by later preparations until Destroy clears the flag;
    // without the test, each one would try to build it again.
    if (!m_IsDonePrepareFirst) {
        CreateModel();
    }
    m_IsDonePrepareFirst = true;
    // A picture that has loaded without an object leaves m_Texture as it is, and a null texture
    // makes ApplyCharaIllustTexture leave the cards alone.
    if (m_SpriteHndl && m_SpriteHndl->IsAvailable() && m_SpriteHndl->Obj()) {
        m_Texture = m_SpriteHndl->Obj()->GetTexture();
    }
    ApplyCharaIllustTexture();
    m_Step = eStep::None;
}

void MixEffectScene::CreateModel() {
    if (!m_LoadingHndl) {
        return;
    }
    const int type = ToInt(m_MixType);
    // If the bundle holds no such layout, the model stays null, yet the bundle is still unloaded
    // below and the preparation completes.
    if (const Ref<LayoutAsset> model = m_LoadingHndl->FindObj(MODEL_OBJECT_PATHS.at(type), false).As<LayoutAsset>()) {
        m_BodyObj = model->Instantiate(GetNode());
        m_BodyObj->SetLocalPosition({});
        m_BodyObj->SetLocalEulerAngles({});
        std::array<Handle<CorvelAnimClipHolder>, ANIM_KEYS.size()> holders;
        for (size_t i = 0; i < holders.size(); ++i) {
            holders[i] = FindClipHolderIn(*m_LoadingHndl, ANIM_OBJECT_PATHS.at(type)[i], false);
        }
        m_BaseTransform =
            m_BodyObj->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(model->Root()->Name(), false));
        // Our clip players animate whether their nodes are seen or not, so the mesh root needs no setting for it.
        m_CsbHndl = m_BaseTransform ? m_BaseTransform->GetComponent<CsbHandler>() : nullptr;
        // Destroy forgets the controller with the rest; a preparation after it makes a model that plays nothing.
        if (m_CsbHndl && m_CorvelAnimCtrl) {
            // The clips are added between Open and Close, bound to the model's CsbHandler and in
            // the order of ANIM_KEYS. One that was not found is skipped, so the other can still
            // play.
            m_CorvelAnimCtrl->Open();
            for (const Handle<CorvelAnimClipHolder>& holder : holders) {
                if (holder) {
                    m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
                }
            }
            m_CorvelAnimCtrl->Close();
        }
        // The whole instance and every emitter of the model.
        CsbHndlWrapper::SetLayer(m_BodyObj, m_CsbHndl, LAYER_MASK);
    }
    // This comes last because the layout and the clips are looked up through the handle. Setting
    // it to null also tells UpdatePrepareWait that no load is pending.
    m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
}

void MixEffectScene::SetLayerRecursively(const Handle<Node>& object, std::string_view layer) {
    if (object) {
        object->SetLayerRecursively(Layers::IndexOf(layer));
    }
}

void MixEffectScene::ApplyCharaIllustTexture() {
    if (!m_Texture) {
        return;
    }
    CsbHndlWrapper model;
    model.Setup(m_CsbHndl);
    for (const char* name : OBJ_CHARA_ILLUSTS) {
        model.SetTexture(name, m_Texture);
    }
}

// Undoes a Suspend first: the camera is enabled and attached again and the model made active.
// Particles left from an earlier play are killed before the clip starts from 0.
void MixEffectScene::Play(eAnimType animType) {
    EnableCamera(true);
    if (m_BodyObj) {
        m_BodyObj->SetActive(true);
    }
    CsbHndlWrapper model;
    model.Setup(m_CsbHndl);
    model.AttachCamera(m_Camera);
    BattleCutInUtility::KillParticles(m_CsbHndl);
    // Destroy forgets the controller; a play after it shows nothing and is over at once.
    if (!m_CorvelAnimCtrl) {
        m_Step = eStep::None;
        return;
    }
    // The loop clip repeats, while the effect clip holds its last pose when it ends. The sound
    // goes with the effect clip alone, so passing on to the loop does not start it again.
    const bool isLoop = animType == eAnimType::Loop;
    m_CorvelAnimCtrl->Play(ANIM_KEYS.at(ToInt(animType)), 0, isLoop ? WrapMode::Loop : WrapMode::ClampForever);
    if (!isLoop) {
        // The first effect play creates the handler and has the sound manager fill it; later ones
        // replay that same handler until Destroy drops it.
        if (m_SoundHndl) {
            m_SoundHndl->Play();
        } else {
            m_SoundHndl = MakeRef<SoundHandler>();
            GameSystem::Inst()->SoundMng()->PlaySE(CUE_IDS.at(ToInt(m_MixType)), m_SoundHndl, 1.0f, 0, -1, -1);
        }
    }
    m_Step = eStep::PlayEffect_Wait;
}

// Goes by the controller's time and not by m_Step, so it can differ from IsCompletePlay.
bool MixEffectScene::IsPlaying() const {
    return m_CorvelAnimCtrl && m_CorvelAnimCtrl->m_NormalizedPlayTime < 1;
}

// Stops the sound and nothing else: the clip and m_Step go on as before. The handler is kept, so
// the next effect play can use it again.
void MixEffectScene::OnSkip() {
    if (m_SoundHndl) {
        m_SoundHndl->Stop();
    }
}

float MixEffectScene::GetMaxSec(eAnimType animType) const {
    const auto clip =
        m_CorvelAnimCtrl ? m_CorvelAnimCtrl->GetReferenceAnimHandler(ANIM_KEYS.at(ToInt(animType))) : nullptr;
    return clip ? clip->m_AnimationTime : 0;
}

// Scales the clip's length by the controller's present position: a clip of 2 seconds at 0.25 gives
// 0.5. The position is that of whatever is playing, so the result has meaning just for the clip in
// play. It is 0 without a controller or clip.
float MixEffectScene::GetPlayingSec(eAnimType animType) const {
    return GetMaxSec(animType) * (m_CorvelAnimCtrl ? m_CorvelAnimCtrl->m_NormalizedPlayTime : 0);
}

void MixEffectScene::Suspend() {
    EnableCamera(false);
    if (m_BodyObj) {
        m_BodyObj->SetActive(false);
    }
    CsbHndlWrapper model;
    model.Setup(m_CsbHndl);
    model.DetachCamera();
    BattleCutInUtility::KillParticles(m_CsbHndl);
    m_Step = eStep::None;
}

// Called directly and again by OnDestroy. Each handle is set to null once released, so a second
// call has nothing left to unload.
void MixEffectScene::Destroy() {
    m_IsDonePrepareFirst = false;
    CsbHndlWrapper model;
    model.Setup(m_CsbHndl);
    // The camera is detached while m_CsbHndl still points to the model; below, the handle is
    // cleared and the model destroyed.
    model.DetachCamera();
    if (m_LoadingHndl) {
        m_Loader->Unload(std::exchange(m_LoadingHndl, nullptr));
    }
    // When the component goes away during shutdown, the game system may be gone before it. The
    // picture and the sound are then not handed back to their managers, and just the references
    // are dropped.
    if (const Handle<GameSystem>& game = GameSystem::Inst(); game && game->IsAvailable()) {
        if (m_SpriteHndl) {
            game->SpriteMng()->Unload(m_SpriteHndl);
        }
        if (m_SoundHndl) {
            game->SoundMng()->RemoveHndl(m_SoundHndl);
        }
    }
    m_SpriteHndl = nullptr;
    m_SoundHndl = nullptr;
    m_CorvelAnimCtrl = nullptr;
    m_BaseTransform = nullptr;
    m_CsbHndl = nullptr;
    // The model is taken away, not only forgotten: a later preparation makes a new one, which would otherwise
    // stand beside the old one for as long as the component lives.
    if (m_BodyObj) {
        m_BodyObj->Destroy();
    }
    m_BodyObj = nullptr;
    m_Texture = nullptr;
    // The picture is gone with the rest, so a later preparation for the same character loads it again.
    m_CharaID = -1;
}
