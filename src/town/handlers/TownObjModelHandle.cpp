/*
 * Loads one model for a town object, attaches it under the object's node and starts its looping
 * animation; a separate component tints models. The handler owns a loader that points back to it:
 * SetupHandle joins the two, Prepare starts the load, and PrepareMain is polled until it returns
 * true. The loader then instantiates the asset and calls back into the handler, first to attach
 * the model and then to register its clips. Tinting works from colours remembered at creation, so
 * it does not depend on earlier tints.
 */
#include "town/handlers/TownObjModelHandle.h"

#include "assets/ObjectResourceManager.h"
#include "assets/bundles/CorvelResource.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Renderer.h"

FIELDS(TownObjModelHandle);
FIELDS(TownModelIO, ModelColor, ModelUvOffset);

void TownObjectResource::Prepare() {
    m_IsPreparing = true;
    PrepareModel();
}

void TownObjectResource::PrepareModel() {
    // The path comes from the owner's category, resource key and time key, so the owner must be
    // set up before this runs.
    m_ModelHndl = ObjectResourceManager::CreateHandle(
        TownUtility::GetModelResourcePath(m_Hndl->HandleCategory(), m_Hndl->GetResourceKey(), m_Hndl->GetTimeKey()));
}

bool TownObjectResource::PreparingModel() {
    // No handle counts as finished. PrepareMain then goes on, and SetAttachModel leaves the
    // handler without a model.
    if (!m_ModelHndl) {
        return true;
    }
    if (!m_ModelHndl->IsDone()) {
        return false;
    }
    if (m_ModelHndl->IsError()) {
        // The retry reuses the same handle, and false keeps PrepareMain waiting for the new
        // attempt.
        ObjectResourceManager::RetryHandle(m_ModelHndl);
        return false;
    }
    return true;
}

void TownObjectResource::SetAttachModel() {
    // Without a bundle, or with one that holds no model, the handler gets none: it comes up showing nothing.
    if (!m_ModelHndl) {
        return;
    }
    const Ref<LayoutAsset> asset = m_ModelHndl->GetAsset<LayoutAsset>();
    if (!asset) {
        return;
    }
    const Handle<Node> model = asset->Instantiate();
    // Attaching comes first because it finds the model scene and creates the controller that the
    // clip setup fills.
    m_Hndl->AttachModel(model);
    SetUpBaseAnimation(model);
}

void TownObjectResource::SetUpBaseAnimation(const Handle<Node>& model) {
    const auto clips = model->GetComponentsInChildren<CorvelAnimClipHolder>(Inactive::Include);
    if (clips.empty()) {
        // A model without clips loses the controller made on attach, so the automatic playback in
        // PrepareMain skips it.
        m_Hndl->ClearAnimCtrl();
        return;
    }
    m_Hndl->AnimCtrlOpen();
    for (const Handle<CorvelAnimClipHolder>& clip : clips) {
        m_Hndl->AddAnim("event_001", clip);
    }
    m_Hndl->AnimCtrlClose();
}

void TownObjectResource::Destroy() {
    if (m_ModelHndl) {
        // The member is emptied as the handle is released, so a second Destroy finds nothing to
        // release.
        ObjectResourceManager::ReleaseHandle(std::exchange(m_ModelHndl, nullptr));
    }
}

TownObjModelHandle::~TownObjModelHandle() = default;

void TownObjModelHandle::SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder,
                                     uint8_t timeKey, bool initBuild) {
    m_SortingOrder = sortingOrder;
    ITownObjectHandler::SetupHandle(objID, buildPointIndex, manageID, sortingOrder, timeKey, initBuild);
    // An existing loader is kept and pointed at this handler again; a new one is made after
    // Destroy or DesModel has dropped it.
    if (!m_TownObjResource) {
        m_TownObjResource = std::make_unique<TownObjectResource>();
    }
    m_TownObjResource->SetupResource(*this);
}

// A handler without its loader (not set up, or its model given up) loads nothing and never comes up.
void TownObjModelHandle::Prepare() {
    if (m_IsAvailable || !m_TownObjResource) {
        return;
    }
    m_TownObjResource->Prepare();
    m_IsPreparing = true;
}

bool TownObjModelHandle::PrepareMain() {
    if (!m_TownObjResource) {
        return false;
    }
    // The loader's flag falls once the load is finished. Until then each call ends at the next
    // test and changes nothing in the handler.
    if (m_TownObjResource->IsPreparing() && m_TownObjResource->PreparingModel()) {
        m_TownObjResource->SetPreparing(false);
    }
    if (m_TownObjResource->IsPreparing()) {
        return false;
    }
    m_TownObjResource->SetAttachModel();
    // The model comes up shown unless the handler was hidden before it came: a hidden handler whose model then
    // showed would be drawn while it says it is not.
    if (m_Obj) {
        m_Obj->SetActive(m_IsEnableRender);
    }
    // Both flags change before the callback, so its receiver sees a handler that is already
    // available and has its animation started.
    m_IsAvailable = true;
    m_IsPreparing = false;
    SetUpAutoPlayAnime();
    m_Callback(Handle<ITownObjectHandler>(this));
    return true;
}

void TownObjModelHandle::SetEnableRender(bool enable) {
    // The wish is stored even when there is no model yet; PrepareMain applies it when the model
    // arrives.
    m_IsEnableRender = enable;
    if (m_Obj) {
        m_Obj->SetActive(enable);
    }
}

void TownObjModelHandle::Destroy() {
    if (m_Obj) {
        ObjectResourceManager::ObjectDestroy(std::exchange(m_Obj, {}), true);
    }
    if (m_TownObjResource) {
        m_TownObjResource->Destroy();
        m_TownObjResource.reset();
    }
    m_CorvelAnimCtrl = {};
    m_CsbHndl = {};
    ITownObjectHandler::Destroy();
}

void TownObjModelHandle::DesModel() {
    if (m_TownObjResource) {
        // The loader goes along with the model, so SetupHandle must make a new one before another
        // model can load.
        m_TownObjResource->Destroy();
        m_TownObjResource.reset();
    }
    if (m_Obj) {
        ObjectResourceManager::ObjectDestroy(std::exchange(m_Obj, {}), true);
    }
    m_CorvelAnimCtrl = {};
    m_CsbHndl = {};
}

void TownObjModelHandle::AttachModel(const Handle<Node>& model) {
    if (!model) {
        return;
    }
    m_Obj = model;
    m_CsbHndl = model->GetComponentInChildren<CsbHandler>(Inactive::Include);
    // A model without a model scene has nothing to animate, and gets no controller.
    if (m_CsbHndl) {
        m_CorvelAnimCtrl = m_CsbHndl->GetNode()->AddComponent<CorvelAnimCtrl>();
    }
    // Models are drawn facing away; the town turns them round.
    model->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    // The model stays hidden while it is put together; PrepareMain shows it if rendering is
    // enabled.
    model->SetActive(false);
    OnBuildUpModel(model);
    OnBuildUpModel(model);
    for (const auto& emitter : model->GetComponentsInChildren<CorvelParticleEmitter>(Inactive::Include)) {
        // Particles are sorted five above the model: with an order of 10 the meshes get 10 and the
        // emitters 15.
        emitter->SetSortingOrder(m_SortingOrder + 5);
    }
    SetSortingOrder(m_SortingOrder);
}

void TownObjModelHandle::OnBuildUpModel(const Handle<Node>& model) {
    // The model moves to the handler's node first, and Keep::World then parents it without
    // changing its place or its turn in the world.
    model->SetPosition(GetNode()->Position());
    model->SetParent(Handle<Node>(GetNode()), Keep::World);
}

void TownObjModelHandle::SetSortingOrder(int order) {
    if (!m_CsbHndl) {
        return;
    }
    for (const Handle<Renderer>& renderer : m_CsbHndl->GetRendererCache()) {
        // The cache can hold empty handles, which are skipped.
        if (renderer) {
            renderer->SetSortingOrder(order);
        }
    }
}

void TownObjModelHandle::AnimCtrlOpen() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Open();
    }
}

void TownObjModelHandle::AddAnim(const std::string& key, const Handle<CorvelAnimClipHolder>& clip) {
    (void)key;
    if (m_CorvelAnimCtrl && m_CsbHndl) {
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, clip);
    }
}

void TownObjModelHandle::AnimCtrlClose() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Close();
    }
}

void TownObjModelHandle::PlayAnim(const std::string& key, WrapMode mode) {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Play(key, 0, mode);
    }
}

void TownObjModelHandle::SetUpAutoPlayAnime() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->SetAnimationPlaySpeed(1);
        m_CorvelAnimCtrl->Play("event_001", 0, WrapMode::Loop);
    }
}

void TownObjModelHandle::SetRenderFlg(const Handle<Node>& target, bool flag) {
    // Switches the components and leaves the nodes' active state alone. Children that are inactive
    // now are included, so they carry the flag when they are activated.
    for (const auto& model : target->GetComponentsInChildren<CsbHandler>(Inactive::Include)) {
        model->SetEnabled(flag);
    }
    for (const auto& renderer : target->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetEnabled(flag);
    }
}

void TownModelIO::OnCreate() {
    m_BackColor = Color::White();
    const auto models = GetComponentsInChildren<CsbHandler>(Inactive::Include);
    // Plain renderers are collected only when there is no model scene, so a model is tinted by one
    // of the two ways and not by both.
    if (!models.empty()) {
        for (const Handle<CsbHandler>& model : models) {
            CsbModelHandle& kept = m_CsbHandle.emplace_back();
            kept.m_Handle = model;
            kept.m_Num = model->GetCsbObjectHandlerNum();
            for (const auto& object : model->m_CsbObjectHandlerArray) {
                // A mesh without work data still adds an entry, white, so that m_Color keeps the
                // same indexes as the handler array.
                kept.m_Color.push_back(object->GetWork() ? object->GetWork()->m_MeshColor : Color::White());
            }
        }
        return;
    }
    for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
        m_ModelHandle.push_back({renderer});
    }
}

void TownModelIO::Update() {
    // White is the starting value on both sides, so nothing is written to the model until
    // ModelColor is changed.
    if (ModelColor == m_BackColor) {
        return;
    }
    UpCsbModelColor(ModelColor);
    UpModelColor(ModelColor);
    m_BackColor = ModelColor;
}

void TownModelIO::UpCsbModelColor(Color color) {
    for (const CsbModelHandle& kept : m_CsbHandle) {
        if (!kept.m_Handle) {
            continue;
        }
        // Both counts bound the loop: the remembered one covers m_Color, and the current one
        // covers the handler array should its size have changed.
        for (int i = 0; i < kept.m_Num && i < kept.m_Handle->GetCsbObjectHandlerNum(); ++i) {
            if (CsbObjectHandler& object = *kept.m_Handle->m_CsbObjectHandlerArray[i]; object.GetWork()) {
                // The remembered colour is multiplied, not the current one, so tints do not pile
                // up. A channel of 0.8 becomes 0.4 under a tint of 0.5 and returns to 0.8 under
                // white.
                object.EditWork().m_MeshColor = kept.m_Color[i] * color;
            }
        }
    }
}

void TownModelIO::UpModelColor(Color color) {
    for (const ModelHandle& kept : m_ModelHandle) {
        if (kept.m_Handle) {
            // Here the tint replaces the material's colour outright, as no earlier colour is
            // remembered for plain renderers.
            kept.m_Handle->GetMaterial()->SetColor(PropertyId("_Color"), color);
        }
    }
}
