/*
 * Emits particles from a fixed pool and writes them into mesh groups, as a ParticleRule describes.
 * Setup builds the pool, the group for the rule's kind of particle, an optional tail, and the list
 * of steps that move a unit. Each Update then follows rule changes, gives birth to units, runs the
 * steps over the live ones and marks the meshes as changed. A unit stays in place in m_Units; only
 * pointers move between the active and inactive lists. m_History records the rule that the pool
 * was built for, and a mismatch leads to a new Setup.
 */
#include "engine/effects/CorvelParticleEmitter.h"

#include "engine/core/Helper.h"
#include "engine/effects/EffectObjectManager.h"
#include "engine/effects/EffectRenderer.h"
#include "engine/effects/ParticleRule.h"
#include "engine/effects/primitives/PrimPointBuffer.h"
#include "engine/effects/primitives/QuadBuffers.h"
#include "engine/effects/primitives/StrandBuffers.h"
#include "platform/render/Material.h"

FIELDS(CorvelParticleEmitter::RenderSettings, m_MeshBufferPrimBillboard, m_MeshBufferPrimPoint, m_MeshBufferPrimLine,
       m_MeshBufferPrimPolyline, m_MeshBufferPrimConfetti, m_MeshBufferPrimRibbon, m_MeshBufferPrimTail,
       m_EffectRenderer);
// The pool, the groups and m_History aren't listed; Setup makes them from the rule.
FIELDS(CorvelParticleEmitter, m_Rule, m_Material, m_RenderSettings, m_SortingOrder, m_offsetRot);

// Set-up

CorvelParticleEmitter::History CorvelParticleEmitter::History::Of(const ParticleRule& rule) {
    // The values are given by position, so their order must follow the members of History.
    return {rule.m_particleType,     rule.m_particleNum,         rule.m_UsingAccelerationFlg,
            rule.m_UsingRotationFlg, rule.m_UsingUVAnimationFlg, rule.m_UsingColorCurveFlg,
            rule.m_UsingTailFlg,     rule.m_UsingBlinkFlg,       rule.m_UsingPathMoveFlg};
}

bool CorvelParticleEmitter::History::IsEqual(const ParticleRule& rule) const {
    const History other = Of(rule);
    // A rule value that should force a new pool must be added to Of and, at the same position, to
    // both ties. A value that isn't compared here can change while the pool lives on.
    return std::tie(m_particleType, m_particleNum, m_UsingAccelerationFlg, m_UsingRotationFlg, m_UsingUVAnimationFlg,
                    m_UsingColorCurveFlg, m_UsingTailFlg, m_UsingBlinkFlg, m_UsingPathMoveFlg) ==
           std::tie(other.m_particleType, other.m_particleNum, other.m_UsingAccelerationFlg, other.m_UsingRotationFlg,
                    other.m_UsingUVAnimationFlg, other.m_UsingColorCurveFlg, other.m_UsingTailFlg,
                    other.m_UsingBlinkFlg, other.m_UsingPathMoveFlg);
}

void CorvelParticleEmitter::OnStart() {
    PrepareRenderObject();
    m_thisTransform = GetNode();
    m_isLocalTransHistory = m_Rule && m_Rule->m_isLocalTrans;
    FlushTime();
}

void CorvelParticleEmitter::PrepareRenderObject() {
    // Makes the call repeatable: OnStart and each Setup come through here, and the first one
    // decides which renderer is used.
    if (m_RenderObject)
        return;
    m_RenderSettingsFixed = m_RenderSettings.value_or(RenderSettings());
    m_EffectRenderer = m_RenderSettingsFixed.m_EffectRenderer;
    // Records whether the renderer was made here or handed in by the settings. Release,
    // FlushMaterial and UpdateDirtyMesh ask this before they touch it.
    m_RenderObjectIsSelf = !m_EffectRenderer;
    if (m_RenderObjectIsSelf) {
        m_EffectRenderer = Node::Create("ParticleEmitterRenderObject")->AddComponent<EffectRenderer>();
        m_EffectRenderer->GetNode()->SetLocalEulerAngles(m_offsetRot);
        m_EffectRenderer->GetNode()->SetParent(GetNode(), Keep::World);
    }
    m_RenderObject = m_EffectRenderer->GetNode();
    m_RenderObject->SetLayer(m_Layer);
    m_EffectRenderer->SetSortingOrder(m_SortingOrder);
}

bool CorvelParticleEmitter::FirstSetting() {
    // The flag goes up even if Setup refuses the rule, so the first call returns true either way.
    // Later rule changes go through FollowRule.
    if (std::exchange(m_isInitialized, true))
        return false;
    Setup();
    return true;
}

bool CorvelParticleEmitter::Setup() {
    // A refused rule leaves the old pool and m_History as they were. SingleEmit then sees the
    // mismatch and makes no births.
    if (!m_Rule || m_Rule->m_particleNum < 1 || m_Rule->m_particleType == eParticleType_Invalid)
        return false;
    // The order matters from here on. The buffers are components of the render object, so that
    // must exist first, and DestroyObject compares the new rule with m_History, which may
    // therefore be renewed only after it. CreateUnits reads the tail's point number from
    // m_TailBuffer, so the tail comes before the units.
    PrepareRenderObject();
    DestroyObject(/*isForce=*/false);
    CreateBuffer();
    if (m_Rule->m_UsingTailFlg && !m_TailRenderObject && !m_TailRenderer)
        CreateTail();
    CreateUnits();
    BuildFuncLists();
    m_History = History::Of(*m_Rule);
    ChangeParent();
    UpdateDirtyMesh(false);
    // Gives a Shot made right after Setup a frame time to work out its number of births.
    FlushTime();
    return true;
}

template <class Buffer>
Buffer& CorvelParticleEmitter::NeedPrimBuffer(Handle<Buffer>& component, const Handle<EffectMeshBuffer>& external) {
    // The mesh is handed over only when the component is new. A component that outlived a change
    // of pool size keeps the one it has.
    if (!component) {
        component = m_RenderObject->AddComponent<Buffer>();
        component->SetExternalMeshBuffer(external);
    }
    return *component;
}

void CorvelParticleEmitter::CreateBuffer() {
    const RenderSettings& shared = m_RenderSettingsFixed;
    const int count = m_Rule->m_particleNum;
    const ParticleTypeParam& shapes = m_Rule->m_particleTypeParam;
    // A group that DestroyObject left in place still fits the rule's kind and count, so each case
    // adds one only when it is missing.
    switch (m_Rule->m_particleType) {
    case eParticleType_Point: {
        auto& buffer = NeedPrimBuffer(m_PrimPointBuffer, shared.m_MeshBufferPrimPoint);
        if (!m_PointBuffer)
            m_PointBuffer = buffer.AddBuffer(count);
        break;
    }
    case eParticleType_Line: {
        auto& buffer = NeedPrimBuffer(m_PrimLineBuffer, shared.m_MeshBufferPrimLine);
        if (!m_LineBuffer)
            m_LineBuffer = buffer.AddBuffer(count, shapes.m_line.PointNum());
        break;
    }
    case eParticleType_PolyLine: {
        auto& buffer = NeedPrimBuffer(m_PrimPolylineBuffer, shared.m_MeshBufferPrimPolyline);
        if (!m_PolylineBuffer)
            m_PolylineBuffer = buffer.AddBuffer(count, shapes.m_polyLine.PointNum());
        break;
    }
    case eParticleType_Ribbon: {
        auto& buffer = NeedPrimBuffer(m_PrimRibbonBuffer, shared.m_MeshBufferPrimRibbon);
        if (!m_RibbonBuffer)
            m_RibbonBuffer = buffer.AddBuffer(count, shapes.m_ribbon.PointNum());
        break;
    }
    case eParticleType_Confetti: {
        auto& buffer = NeedPrimBuffer(m_PrimConfettiBuffer, shared.m_MeshBufferPrimConfetti);
        if (!m_ConfettiBuffer)
            m_ConfettiBuffer = buffer.AddBuffer(count);
        break;
    }
    // Takes every kind not named above, so a new kind without its own case is drawn as billboards.
    default: {
        auto& buffer = NeedPrimBuffer(m_PrimBillboardBuffer, shared.m_MeshBufferPrimBillboard);
        if (!m_BillboardBuffer)
            m_BillboardBuffer = buffer.AddBuffer(count, /*isShareVetexColor=*/true);
        // Set outside the test, because a reused group may still carry the former rotation type.
        m_BillboardBuffer->rotateType = shapes.m_billboard.m_RotateType;
    }
    }
}

Ref<PrimGroup> CorvelParticleEmitter::ParticleGroup() const {
    // No two of these exist at once after Setup, since a change of kind releases all six before
    // one is made. The first one found is therefore the particles' group. The result is null
    // before the first Setup, and the tail is not considered.
    for (const Ref<PrimGroup>& group : std::initializer_list<Ref<PrimGroup>>{
             m_BillboardBuffer, m_PointBuffer, m_LineBuffer, m_PolylineBuffer, m_ConfettiBuffer, m_RibbonBuffer}) {
        if (group)
            return group;
    }
    return nullptr;
}

void CorvelParticleEmitter::CreateTail() {
    m_TailRenderObject = Node::Create("m_TailObject");
    m_TailRenderObject->SetParent(m_RenderObject, Keep::World);
    m_TailRenderObject->SetLayer(m_Layer);
    m_TailRenderer = m_TailRenderObject->AddComponent<EffectRenderer>();
    m_TailRenderer->SetSortingOrder(m_SortingOrder);
    const auto tails = m_TailRenderObject->AddComponent<PrimPolyLineBuffer>();
    tails->SetExternalMeshBuffer(m_RenderSettingsFixed.m_MeshBufferPrimTail);
    // One strand for each unit in the pool, so a new particle count also needs a new tail.
    m_TailBuffer = tails->AddBuffer(m_Rule->m_particleNum, m_Rule->m_TailComponent.PointNum());
    m_PrimTailBuffer = tails;
}

void CorvelParticleEmitter::CreateUnits() {
    // One blank unit is sized for the rule and then copied over the pool, so each unit has its
    // point arrays before its first birth.
    ParticleUnit blank;
    blank.m_particleType = m_Rule->m_particleType;
    if (ParticleUnit::ParticleTypeParam::Strand* strand = blank.GetStrand()) {
        const ParticleTypeParam::Strand& shape = *m_Rule->GetStrand();
        // Stored in 16 bits, so the rule's counts must not exceed 32767.
        strand->m_jointNum = static_cast<int16_t>(shape.m_jointNum);
        strand->m_HistoryPointNum = static_cast<int16_t>(shape.m_HistoryPointNum);
        // A history replaces the joint points: with 12 history points there are 12 positions
        // whatever PointNum gives, and with 0 PointNum decides.
        strand->m_pPos.resize(shape.m_HistoryPointNum > 0 ? shape.m_HistoryPointNum : shape.PointNum());
        if (m_Rule->m_particleType == eParticleType_Ribbon)
            blank.m_particleTypeParam.m_ribbon.m_pVelocity.resize(strand->m_pPos.size());
    }
    if (m_TailBuffer)
        blank.m_TailComponent.m_pTailPos.resize(m_TailBuffer->pointNum);
    // This may move the units in memory. Both lists hold pointers into m_Units, so they are
    // emptied beforehand by DestroyObject, and m_Units must not change size while they are in use.
    m_Units.assign(m_Rule->m_particleNum, blank);
    // The live units can't outnumber the pool, so births never make this list grow its memory.
    m_ActiveUnitArray.reserve(m_Units.size());
    for (ParticleUnit& unit : m_Units) {
        // The count of units listed so far, which gives 0, 1, 2 and so on and equals the place in
        // m_Units. This holds only because the list starts empty.
        unit.m_Index = Count(m_InActiveUnitArray);
        m_InActiveUnitArray.push_back(&unit);
    }
}

template <class Buffer, class Group>
void CorvelParticleEmitter::ReleasePrimBuffer(Handle<Buffer>& component, Ref<Group>& group, bool isDestroyed) {
    // The group has to leave the component before the last reference here is dropped. Emptying the
    // component's handle below is what makes NeedPrimBuffer add a new one.
    if (component && group)
        component->RemoveBuffer(group);
    group = nullptr;
    if (isDestroyed && component)
        std::exchange(component, {})->DestroyComponent();
}

void CorvelParticleEmitter::DestroyObject(bool isForce) {
    // Must come first: it clears the live units and marks the groups, which are released further
    // down. It also moves units to the inactive list, so both lists are emptied after it.
    KillOnlyParticles();
    m_ActiveUnitArray.clear();
    m_InActiveUnitArray.clear();
    // Without a rule everything counts as changed, so all of it is released.
    const bool isOtherKind = !m_Rule || m_History.m_particleType != m_Rule->m_particleType;
    const bool isOtherCount = !m_Rule || m_History.m_particleNum != m_Rule->m_particleNum;
    const bool isOtherTail = !m_Rule || m_History.m_UsingTailFlg != m_Rule->m_UsingTailFlg;
    if (isForce || isOtherKind || isOtherCount) {
        // A component of another kind goes; one of the same kind keeps its mesh for a pool of another size.
        const bool isDestroyed = isForce || isOtherKind;
        ReleasePrimBuffer(m_PrimBillboardBuffer, m_BillboardBuffer, isDestroyed);
        ReleasePrimBuffer(m_PrimPointBuffer, m_PointBuffer, isDestroyed);
        ReleasePrimBuffer(m_PrimLineBuffer, m_LineBuffer, isDestroyed);
        ReleasePrimBuffer(m_PrimPolylineBuffer, m_PolylineBuffer, isDestroyed);
        ReleasePrimBuffer(m_PrimConfettiBuffer, m_ConfettiBuffer, isDestroyed);
        ReleasePrimBuffer(m_PrimRibbonBuffer, m_RibbonBuffer, isDestroyed);
    }
    // The tail depends on the count and its own flag. A change from billboards to points with the
    // same count leaves it standing.
    if ((isForce || isOtherCount || isOtherTail) && m_TailRenderObject) {
        if (m_PrimTailBuffer && m_TailBuffer)
            m_PrimTailBuffer->RemoveBuffer(m_TailBuffer);
        // The handles below must be emptied too, since Setup makes a new tail only when it finds
        // none.
        m_TailRenderObject->Destroy();
        m_TailBuffer = nullptr;
        m_TailRenderObject = nullptr;
        m_TailRenderer = nullptr;
        m_PrimTailBuffer = nullptr;
    }
}

void CorvelParticleEmitter::Release() {
    DestroyObject(/*isForce=*/true);
    // A render object that came with the settings belongs to someone else and is left standing.
    if (m_RenderObjectIsSelf && m_RenderObject)
        m_RenderObject->Destroy();
    Super::Release();
}

void CorvelParticleEmitter::ChangeParent() {
    // Needs a rule. Recording the flag here keeps FollowRule from asking for the same change again
    // next frame.
    m_isLocalTransHistory = m_Rule->m_isLocalTrans;
    // The drawn nodes leave the emitter for the manager's node, whichever way the flag points.
    // World positions come from m_Matrix, so hanging below the emitter would move them twice.
    // Without a manager they stay where they are.
    const Handle<EffectObjectManager>& root = EffectObjectManager::Instance();
    for (const Handle<Node>& drawn : {m_RenderObject, m_TailRenderObject}) {
        if (root && drawn) {
            drawn->SetParent(root->m_ThisTransform, Keep::Local);
            ResetPlacement(*drawn);
        }
    }
}

void CorvelParticleEmitter::SetLayer(int layer) {
    // Kept as well as applied, because the render object and the tail may be made later and read
    // it then.
    m_Layer = layer;
    for (const Handle<Node>& drawn : {m_RenderObject, m_TailRenderObject}) {
        if (drawn)
            drawn->SetLayer(layer);
    }
}

void CorvelParticleEmitter::SetSortingOrder(int order) {
    // Kept for the same reason as the layer: renderers made later start with it.
    m_SortingOrder = order;
    for (const Handle<EffectRenderer>& renderer : {m_EffectRenderer, m_TailRenderer}) {
        if (renderer)
            renderer->SetSortingOrder(order);
    }
}

void CorvelParticleEmitter::SetOffsetRot(Vector3 degrees) {
    m_offsetRot = degrees;
    // Before the render object exists the angles are only stored, and PrepareRenderObject applies
    // them.
    if (m_RenderObject)
        m_RenderObject->SetLocalEulerAngles(degrees);
}

// The frame

void CorvelParticleEmitter::Update() {
    FirstSetting();
    if (!m_Rule)
        return;
    FlushTime();
    // Has to run before the births, since SingleEmit refuses a rule that the pool wasn't built
    // for.
    FollowRule();
    // The matrix is read at most once per Update, by the first birth or by the call below,
    // whichever comes first. A second read would make m_OldMatrix equal to m_Matrix.
    m_isMatrixDirty = true;
    if (m_isActive)
        SingleEmit();
    // This tests for live units, not for m_isActive, so units already born live on after emission
    // is switched off.
    if (!m_isAlive)
        return;
    // The rotation type isn't part of History, so it is carried over here without a new Setup.
    if (m_BillboardBuffer && m_BillboardBuffer->rotateType != m_Rule->m_particleTypeParam.m_billboard.m_RotateType)
        m_BillboardBuffer->rotateType = m_Rule->m_particleTypeParam.m_billboard.m_RotateType;
    m_UpdateHook_Before();
    FlushMaterial();
    FlushMatrix();
    UpdateUnits();
    m_UpdateHook_After();
    if (m_ActiveUnitArray.empty()) {
        // Also clears m_isActive, so once the last unit has died no births follow until the
        // emitter is made active again. An active emitter still waiting for its first birth has
        // already returned above.
        Kill();
    } else {
        UpdateDirtyMesh(true);
    }
}

void CorvelParticleEmitter::FlushTime() {
    if (!m_Rule)
        return;
    // m_Time is in scaled seconds and m_FrameRate in scaled fixed steps: a frame of two fixed
    // steps at a speed scale of 0.5 gives an m_FrameRate of 1.
    m_Time = Time::Delta() * m_Rule->m_frameSpeedScale;
    m_FrameRate = Time::Delta() / Time::FIXED_STEP * m_Rule->m_frameSpeedScale;
}

void CorvelParticleEmitter::FollowRule() {
    // A completed Setup also calls ChangeParent, so the second test then finds nothing left to do.
    if (!m_History.IsEqual(*m_Rule))
        Setup();
    if (m_isLocalTransHistory != m_Rule->m_isLocalTrans)
        ChangeParent();
}

void CorvelParticleEmitter::FlushMatrix() {
    if (!std::exchange(m_isMatrixDirty, false))
        return;
    // Only the first locator counts here; when it is absent or empty, the emitter's own node gives
    // the matrix.
    const bool hasLocator = !m_LocatorTransforms.empty() && m_LocatorTransforms[0];
    m_OldMatrix = std::exchange(m_Matrix, (hasLocator ? m_LocatorTransforms[0].Get() : GetNode())->LocalToWorld());
}

void CorvelParticleEmitter::FlushMaterial() {
    // A renderer that was handed in keeps its own material.
    if (!m_Material || !m_RenderObjectIsSelf)
        return;
    for (const Handle<EffectRenderer>& renderer : {m_EffectRenderer, m_TailRenderer}) {
        if (renderer && renderer->GetMaterial() != m_Material)
            renderer->SetMaterial(m_Material);
    }
}

namespace {

/// How many units ahead the walk asks for memory.
constexpr size_t PREFETCH_DISTANCE = 24;
// In bytes. A processor with another line size gets the same results, only at another speed.
constexpr size_t CACHE_LINE = 64;

/// The live units lie all over the pool, so the walk would otherwise wait for each one in turn.
void Prefetch(const ParticleUnit* unit) {
    const char* bytes = reinterpret_cast<const char*>(unit);
    // A unit of 200 bytes would take four requests, at 0, 64, 128 and 192. The 1 asks for the line
    // with writing in mind, as the steps change the unit.
    for (size_t offset = 0; offset < sizeof(ParticleUnit); offset += CACHE_LINE)
        __builtin_prefetch(bytes + offset, 1);
}

} // namespace

void CorvelParticleEmitter::UpdateUnits() {
    // Compared after the walk to see whether any unit died, so a frame without deaths skips the
    // erase.
    const size_t freeCount = m_InActiveUnitArray.size();
    // Testing before the decrement lets the unsigned index stop at 0 and copes with an empty list.
    for (size_t i = m_ActiveUnitArray.size(); i-- > 0;) {
        // Keeps the subtraction from wrapping below 0. The entry further ahead hasn't been visited
        // yet, so it can't be null.
        if (i >= PREFETCH_DISTANCE)
            Prefetch(m_ActiveUnitArray[i - PREFETCH_DISTANCE]);
        // A dead unit leaves a null behind instead of closing the gap at once. One erase after the
        // walk removes them all and keeps the survivors in order.
        if (!UpdateUnit(*m_ActiveUnitArray[i]))
            m_InActiveUnitArray.push_back(std::exchange(m_ActiveUnitArray[i], nullptr));
    }
    if (m_InActiveUnitArray.size() != freeCount)
        std::erase(m_ActiveUnitArray, nullptr);
}

bool CorvelParticleEmitter::UpdateUnit(ParticleUnit& unit) {
    // All steps run, even when an early one ends the unit's life; the result is only read after
    // the last.
    for (const auto step : m_CalcFuncList)
        (this->*step)(unit);
    // Raised after the steps, so during a unit's first pass they find it false and m_aliveCount at
    // 0.
    unit.m_initializedFlg = true;
    ++unit.m_aliveCount;
    return unit.m_activeFlg;
}

namespace {

// A template because billboards and confetti have different group types with the same calls.
template <class Group>
void MarkQuads(Group& group, bool active) {
    group.UpdatePositions();
    group.UpdateSizes();
    group.UpdateRots();
    group.UpdateUVs();
    group.UpdateColors();
    group.SetEnabled(active);
}

// Lines, polylines, ribbons and tails all pass as StrandGroup, which has widths where quads have
// sizes and rotations.
void MarkStrands(StrandGroup& group, bool active) {
    group.UpdatePositions();
    group.UpdateWidths();
    group.UpdateUVs();
    group.UpdateColors();
    group.SetEnabled(active);
}

} // namespace

void CorvelParticleEmitter::UpdateDirtyMesh(bool active) {
    if (m_BillboardBuffer)
        MarkQuads(*m_BillboardBuffer, active);
    // Written out because points have no rotation to mark.
    if (m_PointBuffer) {
        m_PointBuffer->UpdatePositions();
        m_PointBuffer->UpdateSizes();
        m_PointBuffer->UpdateUVs();
        m_PointBuffer->UpdateColors();
        m_PointBuffer->SetEnabled(active);
    }
    if (m_LineBuffer)
        MarkStrands(*m_LineBuffer, active);
    if (m_PolylineBuffer)
        MarkStrands(*m_PolylineBuffer, active);
    if (m_ConfettiBuffer)
        MarkQuads(*m_ConfettiBuffer, active);
    if (m_RibbonBuffer)
        MarkStrands(*m_RibbonBuffer, active);
    if (m_TailBuffer)
        MarkStrands(*m_TailBuffer, active);
    // A renderer that was handed in isn't switched on or off here; only the groups are.
    if (m_RenderObjectIsSelf && m_EffectRenderer)
        m_EffectRenderer->SetEnabled(active);
    if (m_TailRenderer)
        m_TailRenderer->SetEnabled(active);
}

bool CorvelParticleEmitter::Kill() {
    // Killing the particles alone leaves m_isActive as it is, so the next Update could emit again.
    // Clearing it here stops that too.
    KillOnlyParticles();
    m_isActive = false;
    return true;
}

bool CorvelParticleEmitter::KillOnlyParticles() {
    if (!m_isAlive)
        return false;
    for (ParticleUnit* unit : m_ActiveUnitArray) {
        // The units are cleared before UpdateDirtyMesh below, so that the cleared data is what
        // gets marked.
        unit->m_activeFlg = false;
        ClearUnit(*unit);
        ClearTail(*unit);
        m_InActiveUnitArray.push_back(unit);
    }
    m_ActiveUnitArray.clear();
    UpdateDirtyMesh(false);
    m_isAlive = false;
    return true;
}

// Births

float CorvelParticleEmitter::GetRandomRadian() {
    return Helper::GetFRandom(-PI, PI);
}

bool CorvelParticleEmitter::Shot() {
    // Births start from where the emitter is now, not where it was at the last Update. This needs
    // no m_isActive, but the number of births still follows from the last frame time.
    m_isMatrixDirty = true;
    return SingleEmit();
}

bool CorvelParticleEmitter::SingleEmit() {
    // The pool serves only the rule that it was built for.
    if (!m_isInitialized || !m_Rule || !m_History.IsEqual(*m_Rule))
        return false;
    const int wanted = CalcEmitNumberBySingleEmit();
    if (wanted <= 0 || m_InActiveUnitArray.empty())
        return false;
    // Runs only when births are due and a unit is free.
    m_UpdateHook_Shot();
    // With 5 wanted and 3 free, 3 are born and the other 2 are dropped, not saved for the next
    // frame.
    const int count = std::min(wanted, Count(m_InActiveUnitArray));
    if (count == 0)
        return false;
    for (ParticleUnit* unit : std::span(m_InActiveUnitArray).first(count)) {
        ActivateParticleUnit(*unit);
        m_ActiveUnitArray.push_back(unit);
    }
    // Births take units from the front while the dead join at the back, so the unit that has
    // rested longest is used first.
    m_InActiveUnitArray.erase(m_InActiveUnitArray.begin(), m_InActiveUnitArray.begin() + count);
    // Raised only after the loop, because MakePosAndNormal reads it. The matrices aren't refreshed
    // while the emitter idles, so the old one may be far behind, and the first births are placed
    // at the present position alone.
    m_isAlive = true;
    return true;
}

int CorvelParticleEmitter::CalcEmitNumberBySingleEmit() const {
    // For 0.02 seconds at 120 births per second without the random part, 2.4 are due: 2 for
    // certain and a third with a chance of 0.4, if the random number is even from 0 to 1. The
    // average thus keeps to the rate without storing a remainder.
    const float due = m_Time * (m_Rule->m_incidentNumberPerSec + Helper::GetFRandom() * m_Rule->m_incidentRandomLevel);
    if (due <= 0)
        return 0;
    const float whole = std::floor(due);
    return TruncToInt(whole + (Helper::GetFRandom() < due - whole ? 1 : 0));
}

Ray CorvelParticleEmitter::MakePosAndNormal() {
    Ray birth = m_Rule->m_emitionParam.CalcEmitionTransform(m_Rule->m_emitionType);
    if (m_Rule->m_isRandomEmitDir)
        birth.direction = RandomParticleDirection();
    // Births come before Update's own call, so the matrix has to be brought up to date here.
    FlushMatrix();
    // Local units keep the emitter's space, so no matrix is applied to them here.
    if (m_Rule->m_isLocalTrans)
        return birth;
    const auto carry = [&](const Matrix4& matrix) {
        // A ribbon's origin is carried as a direction, which leaves out the emitter's position.
        // With an unrotated emitter at (10, 0, 0), an origin of (1, 0, 0) stays (1, 0, 0), where
        // other kinds get (11, 0, 0).
        const bool isRibbon = m_Rule->m_particleType == eParticleType_Ribbon;
        return isRibbon ? matrix.TransformVector(birth.origin) : matrix.TransformPoint(birth.origin);
    };
    // A frame's births are spread along the way that the emitter moved.
    const Vector3 position =
        m_isAlive ? Lerp(carry(m_OldMatrix), carry(m_Matrix), Helper::GetFRandom()) : carry(m_Matrix);
    // The direction uses the newest matrix only. It isn't normalised here, so its length goes into
    // the speed.
    return {position, m_Matrix.TransformVector(birth.direction)};
}

void CorvelParticleEmitter::ActivateParticleUnit(ParticleUnit& unit) {
    const ParticleRule& rule = *m_Rule;
    const LifeSpanParam& life = rule.m_LifeSpanParam;
    // Units are reused, so the values of the previous life have to be overwritten in this method.
    const Ray birth = MakePosAndNormal();
    unit.m_birthPos = unit.m_pos = birth.origin;
    unit.m_offset = {};
    unit.m_scale = 1;
    unit.m_lifeSpanRate = 0;
    unit.m_lifeSpanType = rule.m_lifeSpanType;
    // Only a height range needs both entries, its lower and upper bound. The other types draw one
    // limit at birth and use the first entry.
    if (rule.m_lifeSpanType == eParticleLifeSpanType_HeightRange) {
        unit.m_lifeSpanParam = {life.m_Height.m_lifeSpanHeightRange.ValueMin(),
                                life.m_Height.m_lifeSpanHeightRange.ValueMax()};
    } else {
        const bool isDistance = rule.m_lifeSpanType == eParticleLifeSpanType_Distance;
        // Any type other than distance and height takes its limit from the range in seconds.
        unit.m_lifeSpanParam[0] =
            (isDistance ? life.m_Distance.m_lifeSpanDistanceMaxRange : life.m_Time.m_lifeSpanSecRange).Random();
    }
    const bool fadesIn = rule.m_lifeSpanAlpha == eParticleLifeSpanAlpha_FadeIn ||
                         rule.m_lifeSpanAlpha == eParticleLifeSpanAlpha_FadeInOut;
    // A unit that fades in starts unseen, or it would show at full strength in its first frame.
    unit.m_lifeSpanFadeAlphaRate = fadesIn ? 0 : 1;
    AttachFunc(unit);
    unit.m_velocity = birth.direction * rule.m_speedRange.Random().m_Value;
    unit.m_initializedFlg = false;
    unit.m_activeFlg = true;
    unit.m_aliveCount = 0;
    // Kept per unit because the rule's flag can change while units live: FollowRule then calls
    // only ChangeParent and builds no new pool.
    unit.m_isLocal = rule.m_isLocalTrans;
}

// Properties

int CorvelParticleEmitter::GetPropertyNum() const {
    // Asked of the class and not of m_Rule, so the answer is the same without a rule.
    return ParticleRule::GetPropertyNum();
}

int CorvelParticleEmitter::GetArrayNum(int propertyIdx) const {
    return m_Rule ? m_Rule->GetArrayNum(propertyIdx) : 0;
}

std::any CorvelParticleEmitter::GetValue(int propertyIdx, int arrayIdx) {
    // Without a rule the result is empty, so test it before any_cast, which throws on an empty
    // value.
    return m_Rule ? m_Rule->GetValue(propertyIdx, arrayIdx) : std::any();
}

void CorvelParticleEmitter::SetValue(int propertyIdx, int arrayIdx, int tgtIdx, const std::any& value) {
    // Writes straight into the rule. If the value is one that History compares, the next Update
    // builds a new pool; without a rule the call does nothing.
    if (m_Rule)
        m_Rule->SetValue(propertyIdx, arrayIdx, tgtIdx, value);
}

void CorvelParticleEmitter::SetValue(int propertyIdx, int arrayIdx, int tgtIdx, int componentIdx, float value) {
    if (m_Rule)
        m_Rule->SetValue(propertyIdx, arrayIdx, tgtIdx, componentIdx, value);
}

eEffectAnimTypeCode CorvelParticleEmitter::GetTypeCode(int propertyIdx) const {
    return ParticleRule::GetTypeCode(propertyIdx);
}

std::type_index CorvelParticleEmitter::GetPropertType(int propertyIdx) const {
    return ParticleRule::GetPropertType(propertyIdx);
}

std::string_view CorvelParticleEmitter::GetPropertyName(int propertyIdx) const {
    return ParticleRule::GetPropertyName(propertyIdx);
}
