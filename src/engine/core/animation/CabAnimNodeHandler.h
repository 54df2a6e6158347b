#pragma once

#include "engine/core/animation/AnimTargetType.h"
#include "engine/core/animation/CabCurve.h"

class CorvelParticleEmitter;
class CsbHandler;
class CsbMaterialHandler;
struct CsbMaterialParam;
class CsbObjectHandler;
struct CsbCameraParam;
enum eTextureType : int;

/// What one node of a playing clip writes into; at most one is set. A model's blocks are written through their
/// handlers, which mark them changed.
struct TargetInstance {
    void Init() { *this = {}; }

    Ref<CsbObjectHandler> m_CsbObj;
    Ref<CsbMaterialHandler> m_CsbMat;
    /// A texture of this material's block, by its index there.
    Ref<CsbMaterialHandler> m_CsbTextureOf;
    int m_TextureIndex = -1;
    Handle<CorvelParticleEmitter> m_CorvelParticleEmitterWork;
    Ref<CsbCameraParam> m_CsbCameraWork;
    /// The node gives the same values at every frame, and writes a material's block (its colour or a texture's).
    bool m_Still = false;
    /// The material's block as this slot last left it, held so that no other block can take its place, and its
    /// revision then: while both stand, a still node's values are in it and writing them again would change nothing.
    Ref<const CsbMaterialParam> m_LeftWork;
    uint64_t m_LeftRevision = 0;
};

struct AnimTargetInfo {
    RECORD(AnimTargetInfo);

    eAnimTargetType m_TargetType = eAnimTarget_Invalid;
    /// Of the material or object.
    std::string m_TargetName = {};
    int m_RefID = 0;
    /// The target's index; only an emitter is found by it.
    int m_Param0 = 0;
    /// For a texture, its kind and its layer.
    int m_Param1 = 0;
    int m_Param2 = 0;
};

struct AnimNodeCurve {
    RECORD(AnimNodeCurve);

    std::vector<CabCurve> m_ComponentCurves;
};

/// One animated target of a keyframe clip. Its curves, taken in order, are the target's components.
class CabAnimNodeHandler {
    RECORD(CabAnimNodeHandler);

    /// The slot stays empty when the model has no such target.
    void Setup(TargetInstance& tgtCache, const CsbHandler& csbHndl) const;
    void Animate(TargetInstance& tgtCache, float frame) const;
    Status Check() const;

    void MakeTargetInfoForHierarchy(eAnimTargetType type, std::string name, int refID, int hieIndex);
    void MakeTargetInfoForMesh(eAnimTargetType type, std::string name, int refID, int csbObjIndex);
    void MakeTargetInfoForMaterial(eAnimTargetType type, std::string name, int refID, int csbMatIndex);
    void MakeTargetInfoForCamera(eAnimTargetType type, std::string name, int refID, int csbCamIndex);
    void MakeTargetInfoForParticle(eAnimTargetType type, std::string name, int refID, int peIndex);
    void MakeTargetInfoForTexture(eAnimTargetType type, std::string name, int refID, int csbMatIndex,
                                  eTextureType texType, int layerIdx);

    AnimTargetInfo m_Target;
    std::vector<AnimNodeCurve> m_Curves;
};
