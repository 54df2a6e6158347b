/*
 * Loads the effect's bundle, builds a hidden model from it and plays the model's one animation on
 * request. Prepare starts the load, Update finishes it and later notices the end of a play, and
 * Play may be called again and again in between. The step tells callers where things stand: None
 * means that no play is under way, so it is both the starting value and the sign of a finished
 * play.
 */
#include "shop/workshop/MixWpnUpgradeEffectScene.h"

#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "character/CharacterUtility.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHndlWrapper.h"
#include "platform/assets/LayoutAsset.h"

FIELDS(MixWpnUpgradeEffectScene, m_CorvelAnimCtrl);
REQUIRED(MixWpnUpgradeEffectScene, m_CorvelAnimCtrl);
FIELDS(MixWpnCreateEffectScene);
ENUM(MixWpnUpgradeEffectScene::eStep, None, Prepare_Wait, Prepare_Error, Wait, Play_Wait);

MixWpnUpgradeEffectScene::MixWpnUpgradeEffectScene() : m_Loader(std::make_unique<ABResourceLoader>(-1)) {}

MixWpnUpgradeEffectScene::~MixWpnUpgradeEffectScene() = default;

void MixWpnUpgradeEffectScene::Prepare(int sortingOrder) {
    // A call during the load or after it changes nothing, the sorting order included. After an
    // error the load is tried again.
    if (m_IsDonePrepare || m_Step == eStep::Prepare_Wait) {
        return;
    }
    m_SortingOrder = sortingOrder;
    m_LoadingHndl = m_Loader->Load(ResourcePath());
    m_Step = eStep::Prepare_Wait;
}

bool MixWpnUpgradeEffectScene::IsPlaying() const {
    return m_CorvelAnimCtrl && m_CorvelAnimCtrl->m_NormalizedPlayTime < 1;
}

void MixWpnUpgradeEffectScene::Update() {
    m_Loader->Update();
    switch (m_Step) {
    case eStep::Prepare_Wait: UpdatePrepareWait(); break;
    case eStep::Play_Wait:
        if (!m_CorvelAnimCtrl) {
            m_Step = eStep::None;
        } else if (m_CorvelAnimCtrl->m_NormalizedPlayTime >= 1) {
            m_CorvelAnimCtrl->UpdateAnimation(0);
            m_CorvelAnimCtrl->Pause();
            if (m_BodyObj) {
                m_BodyObj->SetActive(false);
            }
            m_Step = eStep::None;
        }
        break;
    default: break;
    }
}

void MixWpnUpgradeEffectScene::UpdatePrepareWait() {
    // A load that returned no handler is treated like one that failed.
    if (!m_LoadingHndl || m_LoadingHndl->IsError()) {
        m_Step = eStep::Prepare_Error;
        return;
    }
    if (!m_LoadingHndl->IsDone()) {
        return;
    }
    CreateModel();
    // Has to follow CreateModel, which looks up the model and its clips in the loaded bundle.
    m_Loader->UnloadAll();
    m_LoadingHndl = nullptr;
    m_IsDonePrepare = true;
    m_Step = eStep::Wait;
}

void MixWpnUpgradeEffectScene::CreateModel() {
    const Ref<LayoutAsset> model = m_LoadingHndl->FindObj(ModelPath(), true).As<LayoutAsset>();
    const Handle<CorvelAnimClipHolder> holder = BattleCutInUtility::FindClipHolder(*m_LoadingHndl, AnimPath(), true);
    // Without either the preparation still completes, with nothing to show.
    if (!model || !holder) {
        return;
    }
    m_BodyObj = model->Instantiate(GetNode());
    m_BodyObj->SetLocalPosition({});
    // Turned half round about the vertical axis.
    m_BodyObj->SetLocalEulerAngles({0, 180, 0});
    // When this node isn't found there is no CsbHandler either, and Play then ends at once.
    m_BaseTransform = m_BodyObj->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(model->Root()->Name(), false));
    m_CsbHndl = m_BaseTransform ? m_BaseTransform->GetComponent<CsbHandler>() : nullptr;
    m_CorvelAnimCtrl->Open();
    m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
    m_CorvelAnimCtrl->Close();
    CsbHndlWrapper::SetLayer(m_BodyObj, m_CsbHndl, LAYER_MASK);
    CsbHndlWrapper::SetSortingOrder(m_CsbHndl, m_SortingOrder);
    // Hidden until Play shows it, since preparation may finish long before.
    m_BodyObj->SetActive(false);
}

void MixWpnUpgradeEffectScene::Play() {
    if (!m_IsDonePrepare) {
        return;
    }
    if (!m_BodyObj || !m_CsbHndl) {
        // A bundle without the model: a play that is over at once.
        m_Step = eStep::None;
        return;
    }
    m_BodyObj->SetActive(true);
    m_BodyObj->SetLocalPosition({});
    // Set on each play, so a SetScale made since the last one takes effect. A PlayScale of 1 gives
    // a local scale of 100.
    m_BodyObj->SetLocalScale(PlayScale() * MODEL_SCALE);
    // The same model is reused, so visibility and particles left from an earlier play are reset
    // before the new one starts.
    m_CsbHndl->SetDefaultVisibility();
    BattleCutInUtility::KillParticles(m_CsbHndl);
    // ClampForever holds the last pose instead of stopping, so it is Update that ends the play,
    // once the normalized time reaches 1.
    m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
    m_Step = eStep::Play_Wait;
}

void MixWpnUpgradeEffectScene::Destroy() {
    // Play is ignored from here on. A play still under way ends at the next Update, which finds no
    // controller.
    m_IsDonePrepare = false;
    m_CorvelAnimCtrl = nullptr;
    m_CsbHndl = nullptr;
    m_BodyObj = nullptr;
    m_BaseTransform = nullptr;
}
