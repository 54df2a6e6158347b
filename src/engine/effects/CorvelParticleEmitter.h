#pragma once

#include "engine/effects/EffectComponentBase.h"
#include "engine/effects/ParticleUnit.h"

class BillboardBuffer;
class ConfettiBuffer;
class EffectMeshBuffer;
class EffectRenderer;
class LineBuffer;
class Material;
class ParticleRule;
class PointBuffer;
class PolyLineBuffer;
class PrimBillboardBuffer;
class PrimConfettiBuffer;
class PrimGroup;
class PrimLineBuffer;
class PrimPointBuffer;
class PrimPolyLineBuffer;
class StrandGroup;

/// Turns a ParticleRule into moving, drawn particles. It emits in every frame while it is active, is alive while any
/// particle is, and stops being active when the last one dies. Nothing is allocated after Setup.
class CorvelParticleEmitter : public EffectComponentBase {
    COMPONENT(CorvelParticleEmitter, EffectComponentBase);

public:
    /// Meshes and a renderer that several emitters share, so that they are drawn together.
    struct RenderSettings {
        RECORD(RenderSettings);
        Handle<EffectMeshBuffer> m_MeshBufferPrimBillboard;
        Handle<EffectMeshBuffer> m_MeshBufferPrimPoint;
        Handle<EffectMeshBuffer> m_MeshBufferPrimLine;
        Handle<EffectMeshBuffer> m_MeshBufferPrimPolyline;
        Handle<EffectMeshBuffer> m_MeshBufferPrimConfetti;
        Handle<EffectMeshBuffer> m_MeshBufferPrimRibbon;
        Handle<EffectMeshBuffer> m_MeshBufferPrimTail;
        Handle<EffectRenderer> m_EffectRenderer;
    };

    /// Emits what one frame would. False when nothing was born.
    bool Shot() override;
    bool Kill() override;
    bool KillOnlyParticles();
    /// Sets up ahead of the first update; false when that has happened.
    bool FirstSetting();
    /// Builds the pool and the buffers anew. False without a rule, or with a rule of no particles.
    bool Setup();

    void SetLayer(int layer);
    void SetSortingOrder(int order);
    /// The turn of its own render object.
    Vector3 offsetRot() const { return m_offsetRot; }
    void SetOffsetRot(Vector3 degrees);
    const Ref<ParticleRule>& Rule() const { return m_Rule; }
    void SetRule(Ref<ParticleRule> rule) { m_Rule = std::move(rule); }
    /// This frame's step under the rule's time scale: in seconds, and in fixed steps.
    float GetTime() const { return m_Time; }
    float FrameRate() const { return m_FrameRate; }
    /// Oldest first.
    std::span<const ParticleUnit* const> LiveUnits() const {
        return {m_ActiveUnitArray.data(), m_ActiveUnitArray.size()};
    }
    /// The same, for a caller that moves them.
    std::span<ParticleUnit* const> EditLiveUnits() { return {m_ActiveUnitArray.data(), m_ActiveUnitArray.size()}; }
    /// The group of the rule's kind, or none before Setup.
    Ref<PrimGroup> ParticleGroup() const;
    const Ref<PolyLineBuffer>& TailGroup() const { return m_TailBuffer; }

    /// What a caller may run as the emitter's frame goes by.
    using HookUpdate = Event<>;

    void AddHook_UpdateShot(Callback<> hook) { m_UpdateHook_Shot += std::move(hook); }
    void RemoveHook_UpdateShot(const Callback<>& hook) { m_UpdateHook_Shot -= hook; }
    void AddHook_UpdateBefore(Callback<> hook) { m_UpdateHook_Before += std::move(hook); }
    void RemoveHook_UpdateBefore(const Callback<>& hook) { m_UpdateHook_Before -= hook; }
    void AddHook_UpdateAfter(Callback<> hook) { m_UpdateHook_After += std::move(hook); }
    void RemoveHook_UpdateAfter(const Callback<>& hook) { m_UpdateHook_After -= hook; }

    /// Steps one unit through its frame; false once it has died.
    bool UpdateUnit(ParticleUnit& unit);
    static float GetRandomRadian();
    static float GetRandomDegree() { return GetRandomRadian() * RAD_TO_DEG; }

    // The properties are the rule's.
    int GetPropertyNum() const override;
    int GetArrayNum(int propertyIdx) const override;
    std::any GetValue(int propertyIdx, int arrayIdx) override;
    void SetValue(int propertyIdx, int arrayIdx, int tgtIdx, const std::any& value) override;
    void SetValue(int propertyIdx, int arrayIdx, int tgtIdx, int componentIdx, float value) override;
    eEffectAnimTypeCode GetTypeCode(int propertyIdx) const override;
    std::type_index GetPropertType(int propertyIdx) const override;
    std::string_view GetPropertyName(int propertyIdx) const override;

    /// What its own renderers draw with.
    Ref<Material> m_Material;

private:
    /// What a rule cannot change without a new Setup.
    struct History {
        static History Of(const ParticleRule& rule);
        bool IsEqual(const ParticleRule& rule) const;

        eParticleType m_particleType = eParticleType_Invalid;
        int m_particleNum = 0;
        bool m_UsingAccelerationFlg = false;
        bool m_UsingRotationFlg = false;
        bool m_UsingUVAnimationFlg = false;
        bool m_UsingColorCurveFlg = false;
        bool m_UsingTailFlg = false;
        bool m_UsingBlinkFlg = false;
        bool m_UsingPathMoveFlg = false;
    };
    using CalcFuncList = std::vector<void (CorvelParticleEmitter::*)(ParticleUnit&)>;

    // Set-up and the frame
    void OnStart() override;
    void Update() override;
    void Release() override;
    void PrepareRenderObject();
    void CreateBuffer();
    template <class Buffer>
    Buffer& NeedPrimBuffer(Handle<Buffer>& component, const Handle<EffectMeshBuffer>& external);
    template <class Buffer, class Group>
    void ReleasePrimBuffer(Handle<Buffer>& component, Ref<Group>& group, bool isDestroyed);
    void CreateTail();
    void CreateUnits();
    void DestroyObject(bool isForce);
    void ChangeParent();
    void FollowRule();
    void FlushTime();
    void FlushMatrix();
    void FlushMaterial();
    void UpdateUnits();
    void UpdateDirtyMesh(bool active);

    // Births
    bool SingleEmit();
    int CalcEmitNumberBySingleEmit() const;
    void ActivateParticleUnit(ParticleUnit& unit);
    Ray MakePosAndNormal();

    // What happens to a particle at its birth, and in each frame
    void BuildFuncLists();
    float WorldScale() const { return GetNode()->WorldScale().x; }
    void AttachFunc(ParticleUnit& unit);
    void AttachFunc_Move_Acceleration(ParticleUnit& unit);
    void AttachFunc_Move_Rotation(ParticleUnit& unit);
    void AttachFunc_Move_Tail(ParticleUnit& unit);
    void AttachFunc_Move_PathMove(ParticleUnit& unit);
    void AttachFunc_ColorAnim_ColorCurve(ParticleUnit& unit);
    void AttachFunc_ColorAnim_Blink(ParticleUnit& unit);
    void AttachFunc_UVAnim(ParticleUnit& unit);
    void AttachFunc_UVAnim_UVAnimation(ParticleUnit& unit);
    void CalcFunc_Move_Acceleration(ParticleUnit& unit);
    void CalcFunc_Move_Rotation(ParticleUnit& unit);
    void CalcFunc_Move_PathMove(ParticleUnit& unit);
    void CalcFunc_Move(ParticleUnit& unit);
    void CalcFunc_ColorAnim_ColorCurve(ParticleUnit& unit);
    void CalcFunc_ColorAnim_NotColorCurve(ParticleUnit& unit);
    void CalcFunc_ColorAnim_Blink(ParticleUnit& unit);
    void CalcFunc_UVAnim_UVAnimation(ParticleUnit& unit);
    void CalcFunc_LifeSpan(ParticleUnit& unit);
    void CalcFuncMerge(ParticleUnit& unit);
    /// Between point `segment` and the next.
    /// Through the control points around it, which it leaves in m_WorkPaths.
    Vector3 PointOnSpline(std::span<const Vector3> points, int segment, float progress);

    // Writing a particle into its slot
    void CalcFuncMerge_NotRotation(ParticleUnit& unit);
    void CalcFuncMerge_Rotation(ParticleUnit& unit);
    void CalcFuncMerge_Tail(ParticleUnit& unit);
    void WriteUnit(ParticleUnit& unit, Vector3 displacement, Vector3 rotation);
    void AdvanceRibbon(ParticleUnit& unit, Vector3 head) const;
    void WriteStrand(ParticleUnit& unit);
    /// The group of the lines, poly-lines or ribbons.
    StrandGroup& Strands() const;
    void ClearUnit(const ParticleUnit& unit);
    void ClearTail(const ParticleUnit& unit);

    Ref<ParticleRule> m_Rule;
    std::optional<RenderSettings> m_RenderSettings;
    /// As they were before the first frame.
    RenderSettings m_RenderSettingsFixed;

    Handle<Node> m_thisTransform;
    Matrix4 m_Matrix;
    Matrix4 m_OldMatrix;
    bool m_isMatrixDirty = true;
    float m_Time = 0;
    float m_FrameRate = 0;

    Handle<Node> m_RenderObject;
    bool m_RenderObjectIsSelf = false;
    Handle<EffectRenderer> m_EffectRenderer;
    // Only the component of the rule's kind is there, with one slot or line for each unit.
    Handle<PrimBillboardBuffer> m_PrimBillboardBuffer;
    Handle<PrimPointBuffer> m_PrimPointBuffer;
    Handle<PrimLineBuffer> m_PrimLineBuffer;
    Handle<PrimPolyLineBuffer> m_PrimPolylineBuffer;
    Handle<PrimConfettiBuffer> m_PrimConfettiBuffer;
    Handle<PrimPolyLineBuffer> m_PrimRibbonBuffer;
    Ref<BillboardBuffer> m_BillboardBuffer;
    Ref<PointBuffer> m_PointBuffer;
    Ref<LineBuffer> m_LineBuffer;
    Ref<PolyLineBuffer> m_PolylineBuffer;
    Ref<ConfettiBuffer> m_ConfettiBuffer;
    Ref<PolyLineBuffer> m_RibbonBuffer;
    Handle<Node> m_TailRenderObject;
    Handle<EffectRenderer> m_TailRenderer;
    Handle<PrimPolyLineBuffer> m_PrimTailBuffer;
    Ref<PolyLineBuffer> m_TailBuffer;
    int m_SortingOrder = 0;
    int m_Layer = 0;
    Vector3 m_offsetRot;

    std::vector<ParticleUnit> m_Units;
    // Both point into m_Units. Births take from the front of the free list, and deaths join its back.
    std::vector<ParticleUnit*> m_ActiveUnitArray;
    std::vector<ParticleUnit*> m_InActiveUnitArray;
    bool m_isInitialized = false;
    History m_History;
    bool m_isLocalTransHistory = false;
    CalcFuncList m_AttachFuncList;
    CalcFuncList m_CalcFuncList;
    /// Scratch for the points of a spline.
    std::array<Vector3, 4> m_WorkPaths{};
    HookUpdate m_UpdateHook_Shot;
    HookUpdate m_UpdateHook_Before;
    HookUpdate m_UpdateHook_After;
};
