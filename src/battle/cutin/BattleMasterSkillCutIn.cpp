/*
 * Plays the master skill's cut-in, with preparation and playing split into two calls. Prepare
 * starts loading the bundle, the master's picture and the orb's icon at once, and
 * UpdatePrepareWait builds a hidden model from them when all three have arrived. Each Play then
 * only restarts the clip on that model, and Update requests the voice and hides the model at the
 * clip's end. The flag m_IsDonePrepare, not the step, decides which of the two calls is accepted.
 */
#include "battle/cutin/BattleMasterSkillCutIn.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "character/CharacterUtility.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "party/tables/MasterOrbListDB.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Sprite.h"
#include "system/GameSystem.h"

FIELDS(BattleMasterSkillCutIn, m_CorvelAnimCtrl);
REQUIRED(BattleMasterSkillCutIn, m_CorvelAnimCtrl);

void BattleMasterSkillCutIn::Prepare(int masterOrbID, int sortingOrder) {
    if (m_IsDonePrepare) {
        return;
    }
    m_MasterOrbID = masterOrbID;
    // Kept for later, because the model that takes the sorting order does not exist until loading
    // is done.
    m_SortingOrder = sortingOrder;
    if (!m_Loader) {
        m_Loader = std::make_unique<ABResourceLoader>();
    }
    SpriteManager& sprites = *GameSystem::Inst()->SpriteMng();
    m_LoadingHndl = m_Loader->Load(RESOURCE_PATH);
    m_MasterIllustSpriteHndl = sprites.LoadAsyncMasterIllust();
    m_MasterOrbSpriteHndl = sprites.LoadAsyncOrbIcon(masterOrbID);
    m_Step = eStep::Prepare_Wait;
}

void BattleMasterSkillCutIn::Play(int masterSkillIndex) {
    // The model and its handles exist only after a finished preparation, and the lines below use
    // them without checking.
    if (!m_IsDonePrepare) {
        return;
    }
    m_MasterSkillIndex = masterSkillIndex;
    Vector3 position = m_BodyObj->LocalPosition();
    position.z = 0;
    m_BodyObj->SetLocalPosition(position);
    m_BodyObj->SetActive(true);
    // Visibility and particles are reset before the clip restarts, so that nothing from an earlier
    // play carries over.
    m_CsbHndl->SetDefaultVisibility();
    m_CsbHndlWrapper.KillParticle();
    m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::BTL_MASTERSKILL_CUTIN);
    // Lets the next Update request the voice once for this play.
    m_IsRequestedVoice = false;
    m_Step = eStep::Play_Wait;
}

bool BattleMasterSkillCutIn::IsPlaying() const {
    return m_CorvelAnimCtrl && BattleCutInUtility::IsPlaying(*m_CorvelAnimCtrl);
}

void BattleMasterSkillCutIn::Update() {
    // The loader is created by Prepare, so before that there is nothing to update.
    if (m_Loader) {
        m_Loader->Update();
    }
    if (m_Step == eStep::Prepare_Wait) {
        UpdatePrepareWait();
        return;
    }
    if (m_Step != eStep::Play_Wait) {
        return;
    }
    // The exchange returns the old flag and sets it, so the request is tried on the first Update
    // after Play and not again during that play.
    if (!std::exchange(m_IsRequestedVoice, true)) {
        const MasterOrbListDB_Param& orb =
            MasterOrbListDB_Ext::GetParam(GameSystem::Inst()->DbMng()->GetMasterOrbListDB(), m_MasterOrbID);
        // An index outside the orb's cue names plays no voice, and the cut-in goes on without it.
        // With two names, 0 and 1 are spoken and 2 is silent.
        if (HasIndex(orb.m_CueNames, m_MasterSkillIndex)) {
            GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_000,
                                                     orb.m_CueNames[m_MasterSkillIndex]);
        }
    }
    if (!IsPlaying()) {
        m_CsbHndlWrapper.KillParticle();
        m_BodyObj->SetActive(false);
        // The clip is evaluated once more with a step of 0 before it is paused.
        m_CorvelAnimCtrl->UpdateAnimation(0);
        m_CorvelAnimCtrl->Pause();
        // The step ends at None rather than Wait, but m_IsDonePrepare stays set, so Play is
        // accepted again.
        m_Step = eStep::None;
    }
}

void BattleMasterSkillCutIn::UpdatePrepareWait() {
    if (m_LoadingHndl->IsError()) {
        m_Step = eStep::Prepare_Error;
        return;
    }
    // All three loads must be in, since the model gets both textures in the same pass.
    if (!m_LoadingHndl->IsDone() || !m_MasterIllustSpriteHndl->IsAvailable() || !m_MasterOrbSpriteHndl->IsAvailable()) {
        return;
    }
    const Ref<LayoutAsset> model = m_LoadingHndl->FindObj(OBJ_MODEL_PATH, false).As<LayoutAsset>();
    const Handle<CorvelAnimClipHolder> holder =
        BattleCutInUtility::FindClipHolder(*m_LoadingHndl, OBJ_ANIM_PATH, false);
    // A bundle that lacks the model or its clip is as good as one that failed to load.
    if (!model || !holder) {
        m_Step = eStep::Prepare_Error;
        return;
    }
    // It stands in the interface's canvas, which looks at it from the front.
    m_BodyObj = model->Instantiate(GetNode());
    m_BaseTransform = m_BodyObj->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(model->Root()->Name(), false));
    m_CsbHndl = m_BaseTransform ? m_BaseTransform->GetComponent<CsbHandler>() : nullptr;
    // Without this handler neither the textures nor the clip could be attached, so the preparation
    // ends as failed.
    if (!m_CsbHndl) {
        m_Step = eStep::Prepare_Error;
        return;
    }
    m_CsbHndlWrapper.Setup(m_CsbHndl);
    m_CsbHndlWrapper.SetLayer(m_BodyObj, LAYER_MASK);
    m_CsbHndlWrapper.SetSortingOrder(m_SortingOrder);
    m_CsbHndlWrapper.SetTexture(OBJ_CHARA_ILLUST, m_MasterIllustSpriteHndl->Obj()->GetTexture());
    m_CsbHndlWrapper.SetTexture(OBJ_ORB_ILLUST, m_MasterOrbSpriteHndl->Obj()->GetTexture());
    m_CorvelAnimCtrl->Open();
    m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
    m_CorvelAnimCtrl->Close();
    // The finished model stays hidden until Play activates it.
    m_BodyObj->SetActive(false);
    // Released only after the instantiation and AddClip, which take their data from the bundle.
    m_Loader->UnloadAll();
    m_LoadingHndl = nullptr;
    // From here on Prepare returns early and Play is accepted.
    m_IsDonePrepare = true;
    m_Step = eStep::Wait;
}

void BattleMasterSkillCutIn::Destroy() {
    // Play is ignored again from here, until a new Prepare has completed.
    m_IsDonePrepare = false;
    m_BaseTransform = nullptr;
    m_CsbHndl = nullptr;
    m_BodyObj = nullptr;
    if (const auto system = GameSystem::Inst(); system && system->SpriteMng()) {
        // The loop runs over pointers to the members, so the exchange empties the members
        // themselves and no handle is unloaded twice.
        for (Ref<SpriteHandler>* sprite : {&m_MasterIllustSpriteHndl, &m_MasterOrbSpriteHndl}) {
            if (*sprite) {
                system->SpriteMng()->Unload(std::exchange(*sprite, nullptr));
            }
        }
    }
    m_CsbHndlWrapper.Destroy();
}
