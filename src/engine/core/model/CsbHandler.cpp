/*
 * Ties the parts of a model together and pushes their working blocks out once a frame. Init builds
 * the lookups by name and a fresh list of writes, then prepares the materials before the objects
 * and tinted emitters that look them up. From then on a write to a block lists its index, and
 * LateUpdate visits the listed materials, then the objects that draw them, and after those the
 * cameras and tinted emitters. The joints run apart from this, in FixedUpdate. OnDestroy takes the
 * model's listeners off its renderers.
 */
#include "engine/core/model/CsbHandler.h"

#include "engine/core/Helper.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbArticulatedDynamicsHandler.h"
#include "engine/core/model/CsbHierarchyNode.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "engine/effects/CorvelParticleEmitter.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Renderer.h"

// The material handler is left out, since InitTintedEmitter finds it by name.
FIELDS(CsbHandler::CsbParticleEmitter, m_ParticleEmitter, m_ParentRenderer);
FIELDS(CsbHandler, m_CsbObjectHandlerArray, m_CsbMaterialHandlerArray, m_CorvelParticleEmitterArray,
       m_CsbParticleEmitterArray, m_CsbCameraHandlerArray, m_CsbADHandlerArray, m_AnimationTarget, m_AnimEvNotifier);

namespace {

template <class T>
T ItemOrNone(const std::vector<T>& list, int index) {
    // The empty value has empty handles too, which lets GetParticleEmitter read a member of the
    // result without a check.
    return HasIndex(list, index) ? list[index] : T{};
}

template <class Map>
Map::mapped_type EntryOrNone(const Map& map, std::string_view name) {
    // The maps compare with std::less<>, so the view is looked up without building a string.
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

// May run again: the maps are cleared and each part gets the new list. Where two parts share a
// name, emplace keeps the first, so a lookup by name finds the one with the lower index.
void CsbHandler::Init() {
    m_DicCsbHie.clear();
    for (const Handle<CsbHierarchyNode>& node : GetComponentsInChildren<CsbHierarchyNode>())
        m_DicCsbHie.emplace(node->GetNode()->Name(), node);
    m_rdArray = GetComponentsInChildren<Renderer>();
    // A new list, in which everything waits for its first push; the renderers' listeners of an earlier one are
    // replaced.
    m_Written = MakeRef<CsbWritten>();
    m_Written->Reset(Count(m_CsbObjectHandlerArray), Count(m_CsbMaterialHandlerArray));
    m_DicCsbMat.clear();
    // Materials come before objects: an object's Init looks its materials up in this map and holds
    // on to the working blocks made here. The other way round it would find nothing, or blocks
    // about to be replaced.
    for (int i = 0; i < Count(m_CsbMaterialHandlerArray); ++i) {
        const Ref<CsbMaterialHandler>& material = m_CsbMaterialHandlerArray[i];
        material->Init(m_Written, i);
        m_DicCsbMat.emplace(material->m_Name, material);
    }
    m_DicCsbObj.clear();
    for (int i = 0; i < Count(m_CsbObjectHandlerArray); ++i) {
        const Ref<CsbObjectHandler>& object = m_CsbObjectHandlerArray[i];
        object->Init(*this, m_Written, i);
        m_DicCsbObj.emplace(object->m_Name, object);
    }
    for (const Ref<CsbCameraHandler>& camera : m_CsbCameraHandlerArray)
        camera->Init(*this);
    // Also needs the material map filled above.
    for (CsbParticleEmitter& tinted : m_CsbParticleEmitterArray)
        InitTintedEmitter(tinted);
    for (const Ref<CsbArticulatedDynamicsHandler>& dynamics : m_CsbADHandlerArray)
        dynamics->Init(*this);
}

void CsbHandler::InitTintedEmitter(CsbParticleEmitter& tinted) const {
    const Ref<Material> material =
        tinted.m_ParticleEmitter && tinted.m_ParentRenderer ? tinted.m_ParentRenderer->GetMaterial() : nullptr;
    // Without an emitter, a parent renderer or a material the entry stays as it is, and LateUpdate
    // skips it unless an earlier Init filled it.
    if (!material)
        return;
    // When no handler has the name, the emitter still draws with the material but LateUpdate does
    // not colour it.
    tinted.m_CsbMaterialHandler = GetCsbMaterialHandlerByName(Helper::GetOriginalName(*material));
    tinted.m_ParticleEmitter->m_Material = material;
}

// Emitters placed directly hide the tinted ones: 2 placed and 3 tinted count as 2, while 0 placed
// and 3 tinted count as 3. GetParticleEmitter makes the same choice, so its indices match this
// count.
int CsbHandler::GetParticleEmitterNum() const {
    return m_CorvelParticleEmitterArray.empty() ? Count(m_CsbParticleEmitterArray)
                                                : Count(m_CorvelParticleEmitterArray);
}

Ref<CsbObjectHandler> CsbHandler::GetCsbObjectHandler(int i) const {
    return ItemOrNone(m_CsbObjectHandlerArray, i);
}

Ref<CsbMaterialHandler> CsbHandler::GetCsbMaterialHandler(int i) const {
    return ItemOrNone(m_CsbMaterialHandlerArray, i);
}

Ref<CsbCameraHandler> CsbHandler::GetCsbCameraHandler(int i) const {
    return ItemOrNone(m_CsbCameraHandlerArray, i);
}

Handle<CorvelParticleEmitter> CsbHandler::GetParticleEmitter(int i) const {
    return m_CorvelParticleEmitterArray.empty() ? ItemOrNone(m_CsbParticleEmitterArray, i).m_ParticleEmitter
                                                : ItemOrNone(m_CorvelParticleEmitterArray, i);
}

Ref<CsbObjectHandler> CsbHandler::GetCsbObjectHandlerByName(std::string_view name) const {
    return EntryOrNone(m_DicCsbObj, name);
}

Ref<CsbMaterialHandler> CsbHandler::GetCsbMaterialHandlerByName(std::string_view name) const {
    return EntryOrNone(m_DicCsbMat, name);
}

Handle<CsbHierarchyNode> CsbHandler::GetCsbHierarchyNodeByName(std::string_view name) const {
    return EntryOrNone(m_DicCsbHie, name);
}

// An index without a camera does nothing, so callers need not ask whether the model has one.
void CsbHandler::AttachCamera(int idx, const Handle<Camera>& cam) {
    if (const Ref<CsbCameraHandler> camera = GetCsbCameraHandler(idx))
        camera->SetCamera(cam);
}

void CsbHandler::DetachCamera() {
    for (int i = 0; i < GetCsbCameraHandlerNum(); ++i)
        DetachCamera(i);
}

void CsbHandler::DetachCamera(int idx) {
    AttachCamera(idx, nullptr);
}

void CsbHandler::SetDefaultVisibility() {
    for (const Ref<CsbObjectHandler>& object : m_CsbObjectHandlerArray) {
        // An object has no working block until its Init.
        if (object->GetWork())
            object->EditWork().m_bVisibility = object->m_Src.m_bVisibility;
    }
}

void CsbHandler::FixedUpdate() {
    for (const Ref<CsbArticulatedDynamicsHandler>& dynamics : m_CsbADHandlerArray) {
        dynamics->CalculateHierarchyMatrix();
        dynamics->DoWork();
        dynamics->Flush();
    }
}

// Pushes in order of dependence. If material 2 was written and objects 0 and 5 draw it, its
// matrices are made first, then 0 and 5 are listed, and both are visited in the same call.
void CsbHandler::LateUpdate() {
    // Only what was listed since the last push: a written material lists the objects that draw it, and an object that
    // must be visited again lists itself for the next push.
    if (m_Written) {
        m_Written->TakeMaterials(m_Visiting);
        // The arrays are those that Init listed.
        for (const int i : m_Visiting) {
            if (!HasIndex(m_CsbMaterialHandlerArray, i))
                continue;
            // Must precede the objects' visit, which copies the matrices made here into the real
            // materials.
            m_CsbMaterialHandlerArray[i]->UpdateParam();
            for (const int user : m_Written->UsersOf(i))
                m_Written->ListObject(user);
        }
        // A moved mesh is visited only when its scale changed.
        m_Written->TakeMoved(m_Visiting);
        for (const int i : m_Visiting) {
            if (m_Written->HasScaleMoved(i))
                m_Written->ListObject(i);
        }
        // Taken last, because both loops above add objects to this list.
        m_Written->TakeObjects(m_Visiting);
        for (const int i : m_Visiting) {
            // An object that returns true, such as a billboard, goes on the list for the next
            // frame. The list is not m_Visiting, so this loop is undisturbed.
            if (HasIndex(m_CsbObjectHandlerArray, i) && m_CsbObjectHandlerArray[i]->UpdateParam())
                m_Written->ListObject(i);
        }
    }
    // Cameras are not listed: their nodes and blocks can change without notice, so each is pushed
    // in every frame.
    for (const Ref<CsbCameraHandler>& camera : m_CsbCameraHandlerArray)
        camera->UpdateParam();
    // Reads the colour through GetWork, which does not count as a write and so does not list the
    // material again.
    for (const CsbParticleEmitter& tinted : m_CsbParticleEmitterArray) {
        if (tinted.m_ParticleEmitter && tinted.m_ParticleEmitter->m_Material && tinted.m_CsbMaterialHandler)
            CorvelShaderUtility::SetMeshColor(*tinted.m_ParticleEmitter->m_Material,
                                              tinted.m_CsbMaterialHandler->GetWork()->m_Diffuse);
    }
}

// Switches the corrections off but leaves the cameras attached. The next LateUpdate can switch
// them on again, since UpdateParam passes true.
void CsbHandler::OnDisable() {
    for (const Ref<CsbCameraHandler>& camera : m_CsbCameraHandlerArray)
        camera->UpdatePostProcessParameter(false);
}

void CsbHandler::OnDestroy() {
    for (const Ref<CsbObjectHandler>& object : m_CsbObjectHandlerArray)
        object->Destroy();
}
