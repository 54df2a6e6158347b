/*
 * Pushes one mesh's working block, and the blocks of the materials it draws with, into the real
 * materials of its renderer. Init finds the renderer by mesh name, sets the state that stays
 * fixed, and pairs each material with its handler's shared block in a slot. UpdateParam switches
 * the renderer and pushes the slots whose revisions or scale have moved, and within a push most
 * values are compared with the last one written. Its result tells the model whether to visit the
 * object again next frame. The model's materials must be initialised before its objects.
 */
#include "engine/core/model/CsbObjectHandler.h"

#include "engine/core/CorvelUtility.h"
#include "engine/core/Helper.h"
#include "engine/core/ValueTypes.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

using namespace CorvelShaderUtility;

ENUM(eMeshBillBoardType, eMeshBillBoardType_None, eMeshBillBoardType_XYZ, eMeshBillBoardType_X, eMeshBillBoardType_Y,
     eMeshBillBoardType_Z);
FIELDS(CsbObjectParam, m_MeshColor, m_HDRFactor, m_eRenderStage, m_RenderOrder, m_eBillboardType, m_bVisibility,
       m_bHalfVertexColor, m_bFogEnable, m_OutlineWidth, m_OutlineDepthOffset, m_OutlineColor, m_OutlineType);
FIELDS(CsbObjectHandler, m_Name, m_RefID, m_HieIndex, m_BoundingReferHieIndex, m_Src);

namespace {

/// Whether the value is news; it is remembered if so.
template <class T>
bool Renew(T& history, T value) {
    // The exchange stores the new value and hands back the old one for the comparison.
    return std::exchange(history, value) != value;
}

bool Renew(Color& history, Color value) {
    // Compares the RGBA forms. On a match the old colour stays remembered, so small steps are
    // measured against the last colour written and cannot slip by unseen one after another.
    if (RGBA(history) == RGBA(value))
        return false;
    history = value;
    return true;
}

/// Bit for bit, so that what the material holds is always what the model last gave.
bool Renew(std::optional<Matrix4>& history, const Matrix4& value) {
    // An empty history counts as different, so the first matrix is written. Comparing bytes also
    // makes a NaN equal to itself, where == would report a change every time.
    if (history && std::memcmp(history->m, value.m, sizeof value.m) == 0)
        return false;
    history = value;
    return true;
}

Handle<Renderer> FindRenderer(const Node& root, std::string_view meshName) {
    // Covers inactive nodes too, so a mesh that starts hidden is found. A mesh named "Body
    // Instance" matches "Body", and the first match wins.
    return FindFirst(root.GetComponentsInChildren<Renderer>(Inactive::Include), [&](const Handle<Renderer>& renderer) {
        const std::optional<std::string> name = Helper::GetMeshNameByRenderer(*renderer);
        return name && Strings::Replace(*name, " Instance", "") == meshName;
    });
}

} // namespace

void CsbObjectHandler::Init(CsbHandler& owner, Ref<CsbWritten> written, int index) {
    // The renderer found below may be another one, and the old one would go on reporting to the
    // earlier list.
    if (m_Renderer)
        m_Renderer->SetChangeListener({});
    m_Work = MakeRef<CsbObjectParam>(m_Src);
    m_Written = std::move(written);
    m_Index = index;
    m_Slots.clear();
    m_Renderer = FindRenderer(*owner.GetNode(), m_Name);
    // Set before the loop, because SetUpMaterial reads the node's scale.
    m_Transfrom = m_Renderer ? m_Renderer->GetNode() : nullptr;
    if (!m_Renderer)
        return;
    for (const Ref<Material>& material : m_Renderer->GetMaterials()) {
        if (!material)
            continue;
        SetUpMaterial(*material);
        // A material without a handler gets the fixed set-up above but no slot, so later pushes
        // pass it by.
        if (const auto handler = owner.GetCsbMaterialHandlerByName(Helper::GetOriginalName(*material))) {
            m_Slots.push_back({material, handler->SharedWork()});
            // Lets LateUpdate find this object when the material is written.
            if (m_Written)
                m_Written->AddUser(handler->Index(), index);
        }
    }
    // The renderer may be switched by others, whom the next push overrules, and its node's moves may change the mesh's
    // scale, which its outline is pushed with. The listener lives in the renderer, so the renderer is there whenever
    // it is called.
    if (m_Written) {
        // Captures the list and the index instead of this, so the call does not depend on the
        // handler being alive.
        m_Renderer->SetChangeListener([written = m_Written, index, renderer = m_Renderer.Get()] {
            written->RendererChanged(index, renderer->IsEnabled());
        });
    }
}

void CsbObjectHandler::Destroy() {
    m_Slots.clear();
    if (m_Renderer)
        m_Renderer->SetChangeListener({});
}

// Sets the state that depends on the authored block. A render stage changed later in the working
// block moves the render queue, but not the depth write or alpha test chosen here.
void CsbObjectHandler::SetUpMaterial(Material& material) const {
    const eRenderStage stage = m_Src.m_eRenderStage;
    SetDepthTest(material, eCompareFunc::Less);
    // Depth is written except from Alpha_Higher to Alpha_Lower, both ends included. The alpha test
    // below is on within the punch-through range, ends included.
    SetEnableDepthWrite(material, stage < eRenderStage_Alpha_Higher || stage > eRenderStage_Alpha_Lower);
    SetEnableAlphaTest(material, stage >= eRenderStage_PunchThrough_Higher && stage <= eRenderStage_PunchThrough_Lower);
    SetOutlineType(material, m_Src.m_OutlineType);
    SetOutlineColor(material, m_Src.m_OutlineColor);
    SetOutlineWidth(material, m_Src.m_OutlineWidth);
    // Follows the node's x scale: an offset of 0.1 at scale 2 is set as 0.2.
    SetOutlineDepthOffset(material, m_Src.m_OutlineDepthOffset * m_Transfrom->WorldScale().x);
}

// Returns true when the object has to be visited in the next frame even if nothing is written.
bool CsbObjectHandler::UpdateParam() {
    if (!m_Renderer)
        return false;
    // The working block overrules whatever switched the renderer in the meantime.
    if (m_Renderer->IsEnabled() != m_Work->m_bVisibility)
        m_Renderer->SetEnabled(m_Work->m_bVisibility);
    // A hidden mesh pushes nothing and its slots keep their old revisions, so what was written
    // meanwhile is pushed at the first visit after it shows again.
    if (!m_Work->m_bVisibility) {
        if (m_Written)
            m_Written->Keep(m_Index, false, nullptr, 0);
        return false;
    }
    // The node keeps its world scale until something above it changes.
    const float worldScale = m_Slots.empty() ? 0 : m_Transfrom->WorldScale().x;
    if (m_Written)
        m_Written->Keep(m_Index, true, m_Slots.empty() ? nullptr : m_Transfrom, worldScale);
    for (Slot& slot : m_Slots) {
        // Most meshes stand as they were: nothing of either block was written and the scale is the same.
        const Pushed now{m_Work->m_Revision, slot.param->m_Revision, worldScale};
        // If the material's revision goes from 4 to 5, both pushes run for this slot, and the
        // histories then pick out the values that changed.
        if (slot.pushed == now)
            continue;
        slot.pushed = now;
        PushMaterialParam(slot);
        PushObjectParam(slot, worldScale);
    }
    if (m_Work->m_eBillboardType == eMeshBillBoardType_None)
        return false;
    // The camera may move in any frame.
    FaceCamera();
    // Has the model list this object again, so that it keeps turning towards the camera.
    return true;
}

void CsbObjectHandler::PushMaterialParam(Slot& slot) const {
    Material& material = *slot.material;
    const CsbMaterialParam& param = *slot.param;
    History& history = slot.history;

    Color color = param.m_Diffuse * m_Work->m_MeshColor;
    // Doubles red, green and blue and keeps the alpha: (0.5, 0.5, 0.5, 0.8) becomes (1, 1, 1,
    // 0.8).
    if (m_Work->m_bHalfVertexColor)
        color = (color * 2).WithAlpha(color.a);
    if (Renew(history.m_MeshColor, color))
        SetMeshColor(material, color);
    // A still texture is not written again: each write stamps the material anew.
    if (!param.m_Texture.empty() && Renew(history.m_UVMatrix[0], param.m_Texture[0].GetMatrix()))
        SetUVMatrix(material, param.m_Texture[0].GetMatrix(), eTextureType_Albedo, 0);
    // Textures after the second are not pushed.
    if (param.m_Texture.size() > 1) {
        const CsbTextureParam& layer = param.m_Texture[1];
        if (Renew(history.m_UVMatrix[1], layer.GetMatrix()))
            SetUVMatrix(material, layer.GetMatrix(), eTextureType_Albedo, 1);
        // Worked out ahead of the condition so that both histories are renewed. Inside the ||, a
        // change in the alpha mode would skip this one and leave it stale.
        const bool isColorModeNew = Renew(history.m_LayerBlendMode, layer.m_LayerBlendMode);
        if (Renew(history.m_LayerBlendModeAlpha, layer.m_LayerBlendModeAlpha) || isColorModeNew)
            SetLayerBlendMode(material, layer.m_LayerBlendMode, layer.m_LayerBlendModeAlpha, eTextureType_Albedo);
    }
    if (Renew(history.m_BlendMode, param.m_BlendMode))
        SetAlphaBlendMode(material, param.m_BlendMode);
    if (Renew(history.m_AlphaTestRefValue, param.m_AlphaTestRefValue))
        SetAlphaTestRefValue(material, param.m_AlphaTestRefValue);
}

void CsbObjectHandler::PushObjectParam(Slot& slot, float worldScale) const {
    Material& material = *slot.material;
    const CsbObjectParam& work = *m_Work;
    History& history = slot.history;

    // Set at each push without a history, as the queue comes from two values, the stage and the
    // order.
    material.SetRenderQueue(CorvelUtility::RenderStageToRenderQueue(work.m_eRenderStage, work.m_RenderOrder));
    if (Renew(history.m_HDRFactor, work.m_HDRFactor))
        SetHDRFactor(material, work.m_HDRFactor);
    if (Renew(history.m_bFogEnable, work.m_bFogEnable))
        SetUsingFog(material, work.m_bFogEnable);
    if (Renew(history.m_OutlineType, work.m_OutlineType))
        SetOutlineType(material, work.m_OutlineType);
    if (Renew(history.m_OutlineColor, work.m_OutlineColor))
        SetOutlineColor(material, work.m_OutlineColor);
    if (Renew(history.m_OutlineWidth, work.m_OutlineWidth))
        SetOutlineWidth(material, work.m_OutlineWidth);
    // The history holds the scaled product, so a change of either the offset or the scale is
    // noticed, and the next line writes the product just stored.
    if (Renew(history.m_OutlineDepthOffset, work.m_OutlineDepthOffset * worldScale))
        SetOutlineDepthOffset(material, history.m_OutlineDepthOffset);
}

// Turns the mesh towards the main camera. Without one it keeps the rotation it has.
void CsbObjectHandler::FaceCamera() const {
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return;
    Vector3 target = camera->GetNode()->Position();
    // X, Y and Z give axis 0, 1 and 2, and XYZ gives -1, which holds none. Taking the mesh's own
    // coordinate on the held axis levels the target: for Y, a mesh at height 1 and a camera at
    // height 5 give a target at height 1, so the mesh does not tilt.
    if (const int heldAxis = m_Work->m_eBillboardType - eMeshBillBoardType_X; heldAxis >= 0)
        target[heldAxis] = m_Transfrom->Position()[heldAxis];
    m_Transfrom->LookAt(target);
}
