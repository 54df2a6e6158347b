/*
 * Acts on one model for its owner by way of the model's handler. Setup gives it the model, and
 * Destroy lets go of the cameras and then of the model. Fade stores a span of alpha factors, and
 * Update applies the current one to the working colours for as long as the fade flag is set. Those
 * colours reach the real materials when the model next pushes its blocks.
 */
#include "engine/core/model/CsbHndlWrapper.h"

#include "engine/core/model/CsbHandler.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "engine/effects/ModelEmitters.h"
#include "platform/render/Renderer.h"

namespace {

/// The working colours of the objects, and of the materials that tint emitters.
template <class Visit>
void ForEachColor(const Handle<CsbHandler>& model, Visit visit) {
    if (!model)
        return;
    for (const Ref<CsbObjectHandler>& object : model->m_CsbObjectHandlerArray) {
        if (object->GetWork())
            visit(object->EditWork().m_MeshColor);
    }
    for (const CsbHandler::CsbParticleEmitter& tinted : model->m_CsbParticleEmitterArray) {
        // EditWork lists the material for the next push, so the visit has to write through the
        // reference it gets.
        if (tinted.m_CsbMaterialHandler)
            visit(tinted.m_CsbMaterialHandler->EditWork().m_Diffuse);
    }
}

} // namespace

// The node and the model may each be empty. The emitters are set one by one besides the node's
// tree.
void CsbHndlWrapper::SetLayer(const Handle<Node>& go, const Handle<CsbHandler>& csbHndl, std::string_view layerName) {
    const int layer = Layers::IndexOf(layerName);
    if (go)
        go->SetLayerRecursively(layer);
    ForEachEmitter(csbHndl, [&](CorvelParticleEmitter& emitter) { emitter.SetLayer(layer); });
}

void CsbHndlWrapper::SetSortingOrder(const Handle<CsbHandler>& csbHndl, int sortingOrder) {
    if (!csbHndl)
        return;
    for (const Handle<Renderer>& renderer : csbHndl->GetRendererCache()) {
        if (renderer)
            renderer->SetSortingOrder(sortingOrder);
    }
    ForEachEmitter(csbHndl, [&](CorvelParticleEmitter& emitter) { emitter.SetSortingOrder(sortingOrder); });
}

void CsbHndlWrapper::Destroy() {
    // Comes first, since it reaches the cameras through the handle cleared below.
    DetachCamera();
    m_CsbHndl = nullptr;
}

void CsbHndlWrapper::Update() {
    if (m_CsbHndl && m_IsUpdateMeshColor)
        UpdateFade();
}

void CsbHndlWrapper::AttachCamera(const Handle<Camera>& camera) {
    // Attaches to the model's first camera, while DetachCamera releases each of them.
    if (m_CsbHndl)
        m_CsbHndl->AttachCamera(0, camera);
}

void CsbHndlWrapper::DetachCamera() {
    if (m_CsbHndl)
        m_CsbHndl->DetachCamera();
}

void CsbHndlWrapper::ResetCamera() {
    const Ref<CsbCameraHandler> camera = m_CsbHndl ? m_CsbHndl->GetCsbCameraHandler(0) : nullptr;
    // Restores the orthographic size and leaves the other working values. No mark is needed, as
    // cameras are pushed in every frame.
    if (camera && camera->GetWork())
        camera->GetWork()->m_OrthographicsSize = camera->m_Src.m_OrthographicsSize;
}

void CsbHndlWrapper::Fade(float startAlpha, float endAlpha, float sec) {
    m_StartAlpha = startAlpha;
    m_EndAlpha = endAlpha;
    m_FadeTime = sec;
    m_FadeTimer = 0;
    SetMeshAlpha(startAlpha);
    // With a time of 0 or less, startAlpha is applied once and Update does nothing more, which
    // also keeps UpdateFade from dividing by 0.
    m_IsUpdateMeshColor = sec > 0;
}

void CsbHndlWrapper::UpdateFade() {
    m_FadeTimer += Time::Delta();
    // Going from 1 to 0 in 2 seconds, the factor after 0.5 seconds is 0.75.
    SetMeshAlpha(Lerp(m_StartAlpha, m_EndAlpha, m_FadeTimer / m_FadeTime));
}

void CsbHndlWrapper::SetMeshAlpha(float a) {
    // Scales what is there: an alpha of 0.8 under factors of 0.5 and then 0.4 becomes 0.4 and then
    // 0.16.
    ForEachColor(m_CsbHndl, [&](Color& color) { color.a *= a; });
}

void CsbHndlWrapper::SetMeshColor(Color color) {
    ForEachColor(m_CsbHndl, [&](Color& working) { working = color; });
}

void CsbHndlWrapper::ResetMeshColor() {
    // A fade left running would multiply the alpha of the new white at the next Update.
    m_IsUpdateMeshColor = false;
    SetMeshColor(Color::White());
}

void CsbHndlWrapper::ResetMeshVisibility() {
    if (m_CsbHndl)
        m_CsbHndl->SetDefaultVisibility();
}

void CsbHndlWrapper::KillParticle() {
    ForEachEmitter(m_CsbHndl, [](CorvelParticleEmitter& emitter) { emitter.Kill(); });
}

void CsbHndlWrapper::SetTexture(std::string_view objName, const Ref<Texture>& texture) {
    const Ref<CsbObjectHandler> object = m_CsbHndl && texture ? m_CsbHndl->GetCsbObjectHandlerByName(objName) : nullptr;
    if (!object || !object->GetRenderer())
        return;
    // Goes straight to the material. The push of the working blocks writes texture matrices but no
    // textures, so it does not undo this.
    if (const Ref<Material> material = object->GetRenderer()->GetMaterial())
        CorvelShaderUtility::SetTexture(*material, texture, eTextureType_Albedo, 0);
}
