#pragma once

#include "engine/core/model/CsbCameraHandler.h"
#include "engine/core/model/CsbMaterialHandler.h"
#include "engine/core/model/CsbObjectHandler.h"

class ClipPlayer;
class CorvelAnimEventNotifier;
class CorvelParticleEmitter;
class CsbArticulatedDynamicsHandler;
class CsbHierarchyNode;

/// The root of a model (see docs/models.md). Late in each frame it pushes the working blocks of its objects, materials
/// and cameras out, and at each fixed step it swings its joints. The blocks exist once its node has been active.
class CsbHandler : public Component {
    COMPONENT(CsbHandler, Component);

public:
    /// An emitter that draws with a renderer's material, in that material's colour.
    struct CsbParticleEmitter {
        RECORD(CsbParticleEmitter);

        Handle<CorvelParticleEmitter> m_ParticleEmitter;
        Ref<CsbMaterialHandler> m_CsbMaterialHandler;
        Handle<Renderer> m_ParentRenderer;
    };

    void Init();

    Node* GetTransform() const { return GetNode(); }
    /// The renderers that were on active nodes at creation.
    const std::vector<Handle<Renderer>>& GetRendererCache() const { return m_rdArray; }
    const Handle<ClipPlayer>& GetAnimationTarget() const { return m_AnimationTarget; }
    const Handle<CorvelAnimEventNotifier>& GetAnimEventNotifier() const { return m_AnimEvNotifier; }

    int GetCsbObjectHandlerNum() const { return Count(m_CsbObjectHandlerArray); }
    int GetCsbMaterialHandlerNum() const { return Count(m_CsbMaterialHandlerArray); }
    int GetCsbCameraHandlerNum() const { return Count(m_CsbCameraHandlerArray); }
    /// The emitters that are placed directly or, when there are none, those that a material tints.
    int GetParticleEmitterNum() const;

    // Each is empty for an index or a name that the model does not have.
    Ref<CsbObjectHandler> GetCsbObjectHandler(int i) const;
    Ref<CsbMaterialHandler> GetCsbMaterialHandler(int i) const;
    Ref<CsbCameraHandler> GetCsbCameraHandler(int i) const;
    Handle<CorvelParticleEmitter> GetParticleEmitter(int i) const;
    Ref<CsbObjectHandler> GetCsbObjectHandlerByName(std::string_view name) const;
    Ref<CsbMaterialHandler> GetCsbMaterialHandlerByName(std::string_view name) const;
    Handle<CsbHierarchyNode> GetCsbHierarchyNodeByName(std::string_view name) const;

    void AttachCamera(int idx, const Handle<Camera>& cam);
    void DetachCamera();
    void DetachCamera(int idx);
    void SetDefaultVisibility();

    std::vector<Ref<CsbObjectHandler>> m_CsbObjectHandlerArray;
    std::vector<Ref<CsbMaterialHandler>> m_CsbMaterialHandlerArray;
    std::vector<Handle<CorvelParticleEmitter>> m_CorvelParticleEmitterArray;
    std::vector<CsbParticleEmitter> m_CsbParticleEmitterArray;
    std::vector<Ref<CsbCameraHandler>> m_CsbCameraHandlerArray;
    std::vector<Ref<CsbArticulatedDynamicsHandler>> m_CsbADHandlerArray;
    Handle<ClipPlayer> m_AnimationTarget;
    Handle<CorvelAnimEventNotifier> m_AnimEvNotifier;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void OnCreate() override { Init(); }
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void InitTintedEmitter(CsbParticleEmitter& tinted) const;

    std::vector<Handle<Renderer>> m_rdArray;
    /// What was written since the last push (see CsbWritten); empty before the first Init.
    Ref<CsbWritten> m_Written;
    /// The indices being pushed, kept to spare each frame its allocation.
    std::vector<int> m_Visiting;
    ByName<Ref<CsbObjectHandler>> m_DicCsbObj;
    ByName<Ref<CsbMaterialHandler>> m_DicCsbMat;
    ByName<Handle<CsbHierarchyNode>> m_DicCsbHie;
};
