#include "engine/core/animation/CabAnimNodeHandler.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/model/CsbHandler.h"
#include "engine/effects/CorvelParticleEmitter.h"

FIELDS(AnimTargetInfo, m_TargetType, m_TargetName, m_RefID, m_Param0, m_Param1, m_Param2);
FIELDS(AnimNodeCurve, m_ComponentCurves);
FIELDS(CabAnimNodeHandler, m_Target, m_Curves);

namespace {

/// A target as the whole value that it belongs to and, when it is one component of that, which.
struct Channel {
    eAnimTargetType whole;
    std::optional<int> component = {};
};

Channel ChannelOf(eAnimTargetType type) {
    struct Family {
        eAnimTargetType whole, first, last;
    };
    static constexpr Family FAMILIES[] = {
        {eAnimTarget_MatColor, eAnimTarget_MatColor_R, eAnimTarget_MatColor_A},
        {eAnimTarget_MeshColor, eAnimTarget_MeshColor_R, eAnimTarget_MeshColor_A},
        {eAnimTarget_TexCoverageUV, eAnimTarget_TexCoverageUV_U, eAnimTarget_TexCoverageUV_V},
        {eAnimTarget_TexTranslationUV, eAnimTarget_TexTranslationUV_U, eAnimTarget_TexTranslationUV_V},
        {eAnimTarget_TexOffsetUV, eAnimTarget_TexOffsetUV_U, eAnimTarget_TexOffsetUV_V},
    };
    for (const Family& family : FAMILIES) {
        if (type >= family.first && type <= family.last)
            return {family.whole, type - family.first};
    }
    return {type};
}

/// A target of one value takes any number, of which the last wins.
int MostComponents(eAnimTargetType type) {
    switch (type) {
    case eAnimTarget_MatColor:
    case eAnimTarget_MeshColor: return 4;
    case eAnimTarget_TexCoverageUV:
    case eAnimTarget_TexTranslationUV:
    case eAnimTarget_TexOffsetUV: return 2;
    default: return INT32_MAX;
    }
}

int FindTexture(const CsbMaterialHandler& material, const AnimTargetInfo& target) {
    return material.m_Src.SearchTexIndex(eTextureType(target.m_Param1), target.m_Param2);
}

/// One number of a block: read from the block as it stands, or a place to write.
template <class Work>
using NumberIn = std::conditional_t<std::is_const_v<Work>, float, float&>;

/// A clip writes its value in every frame that it plays: only a value that the block does not hold, bit for bit, is
/// written, so that a still channel leaves the block unmarked and its materials unpushed. `place` gives the number in
/// a block, const or not.
template <class Handler, class Place>
void WriteNew(Handler& handler, Place place, float value) {
    if (std::bit_cast<uint32_t>(place(*handler.GetWork())) != std::bit_cast<uint32_t>(value))
        place(handler.EditWork()) = value;
}

void WriteTexture(CsbMaterialHandler& material, int index, eAnimTargetType type, int component, float value) {
    // Clips count v downwards.
    const float shift = component == 1 ? -value : value;
    WriteNew(
        material,
        [&]<class Work>(Work& work) -> NumberIn<Work> {
            auto& texture = work.m_Texture[index];
            switch (type) {
            case eAnimTarget_TexCoverageUV: return texture.m_CoverageUV[component];
            case eAnimTarget_TexTranslationUV: return texture.m_TranslationUV[component];
            case eAnimTarget_TexOffsetUV: return texture.m_OffsetUV[component];
            default: return texture.m_RotateUV;
            }
        },
        type == eAnimTarget_TexTranslationUV || type == eAnimTarget_TexOffsetUV ? shift : value);
}

void Write(const TargetInstance& slot, eAnimTargetType type, int component, float value) {
    const bool isOn = TruncToInt(value) == 1;
    if (CsbObjectHandler* object = slot.m_CsbObj.Get()) {
        if (type != eAnimTarget_MeshVisibility)
            WriteNew(
                *object, [&]<class Work>(Work& work) -> NumberIn<Work> { return work.m_MeshColor[component]; }, value);
        else if (object->GetWork()->m_bVisibility != isOn)
            object->EditWork().m_bVisibility = isOn;
    } else if (CsbMaterialHandler* material = slot.m_CsbMat.Get()) {
        WriteNew(
            *material, [&]<class Work>(Work& work) -> NumberIn<Work> { return work.m_Diffuse[component]; }, value);
    } else if (CsbMaterialHandler* textureOf = slot.m_CsbTextureOf.Get()) {
        WriteTexture(*textureOf, slot.m_TextureIndex, type, component, value);
    } else if (CsbCameraParam* camera = slot.m_CsbCameraWork.Get()) {
        (type == eAnimTarget_FocalLength ? camera->m_FocalLength : camera->m_OrthographicsSize) = value;
    } else if (CorvelParticleEmitter* emitter = slot.m_CorvelParticleEmitterWork.Get()) {
        emitter->Activate(isOn);
    }
}

/// The curve gives one value, bit for bit, at every frame: one key, or keys of one value joined by steps or lines (a
/// line between equal values gives that value, save -0, which it makes 0). A cubic segment may leave its keys' value.
bool IsStill(const CabCurve& curve) {
    const std::vector<CabKeyData>& keys = curve.m_KeyDatas;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const bool isStep = keys[i].m_CtrlType == eAnimControl_Bool || keys[i].m_CtrlType == eAnimControl_Constant;
        const bool isLine = keys[i].m_CtrlType == eAnimControl_Linear && !std::signbit(keys[i].m_Value);
        if (!(isStep || isLine) ||
            std::bit_cast<uint32_t>(keys[i].m_Value) != std::bit_cast<uint32_t>(keys[i + 1].m_Value))
            return false;
    }
    return true;
}

/// The material block that the slot writes, if any.
const CsbMaterialHandler* MaterialOf(const TargetInstance& slot) {
    return slot.m_CsbMat ? slot.m_CsbMat.Get() : slot.m_CsbTextureOf.Get();
}

} // namespace

void CabAnimNodeHandler::Setup(TargetInstance& tgtCache, const CsbHandler& csbHndl) const {
    tgtCache.Init();
    switch (ChannelOf(m_Target.m_TargetType).whole) {
    case eAnimTarget_MatColor:
        if (const auto material = csbHndl.GetCsbMaterialHandlerByName(m_Target.m_TargetName);
            material && material->GetWork())
            tgtCache.m_CsbMat = material;
        break;
    case eAnimTarget_TexCoverageUV:
    case eAnimTarget_TexTranslationUV:
    case eAnimTarget_TexRotateUV:
    case eAnimTarget_TexOffsetUV:
        if (const auto material = csbHndl.GetCsbMaterialHandlerByName(m_Target.m_TargetName);
            material && material->GetWork()) {
            tgtCache.m_TextureIndex = FindTexture(*material, m_Target);
            if (tgtCache.m_TextureIndex >= 0)
                tgtCache.m_CsbTextureOf = material;
        }
        break;
    case eAnimTarget_FocalLength:
    case eAnimTarget_CamOrthographicSize:
        if (const auto camera = csbHndl.GetCsbCameraHandler(0))
            tgtCache.m_CsbCameraWork = camera->GetWork();
        break;
    case eAnimTarget_MeshVisibility:
    case eAnimTarget_MeshColor:
        if (const auto object = csbHndl.GetCsbObjectHandlerByName(m_Target.m_TargetName); object && object->GetWork())
            tgtCache.m_CsbObj = object;
        break;
    case eAnimTarget_PEActive:
        tgtCache.m_CorvelParticleEmitterWork = csbHndl.GetParticleEmitter(m_Target.m_Param0);
        break;
    default: break;
    }
    // Only a material's block is skipped while it holds what the node gives: the slot can hold it, and it has a
    // revision. A mesh's block, a camera and an emitter are written every frame as before.
    tgtCache.m_Still = MaterialOf(tgtCache) && std::ranges::all_of(m_Curves, [](const AnimNodeCurve& entry) {
                           return std::ranges::all_of(entry.m_ComponentCurves, IsStill);
                       });
}

void CabAnimNodeHandler::Animate(TargetInstance& tgtCache, float frame) const {
    // A still node writes the same values in every frame. Once they are in the block, nothing but another writer can
    // take them out, and every writer moves the block's revision (EditWork).
    const CsbMaterialHandler* material = tgtCache.m_Still ? MaterialOf(tgtCache) : nullptr;
    if (material && tgtCache.m_LeftWork && tgtCache.m_LeftWork.Get() == material->GetWork() &&
        tgtCache.m_LeftRevision == material->GetWork()->m_Revision)
        return;
    const Channel channel = ChannelOf(m_Target.m_TargetType);
    int index = 0;
    for (const AnimNodeCurve& entry : m_Curves) {
        for (const CabCurve& curve : entry.m_ComponentCurves)
            Write(tgtCache, channel.whole, channel.component.value_or(index++), curve.CalcValue(frame));
    }
    if (material) {
        tgtCache.m_LeftWork = material->SharedWork();
        tgtCache.m_LeftRevision = material->GetWork()->m_Revision;
    }
}

Status CabAnimNodeHandler::Check() const {
    int components = 0;
    for (const AnimNodeCurve& entry : m_Curves) {
        components += Count(entry.m_ComponentCurves);
        for (const CabCurve& curve : entry.m_ComponentCurves) {
            if (Status status = curve.Check(); !status)
                return status;
        }
    }
    if (components > MostComponents(m_Target.m_TargetType))
        return Failure{"there are more curves than the target has components"};
    return {};
}

void CabAnimNodeHandler::MakeTargetInfoForHierarchy(eAnimTargetType type, std::string name, int refID, int hieIndex) {
    m_Target = {type, std::move(name), refID, hieIndex};
}

void CabAnimNodeHandler::MakeTargetInfoForMesh(eAnimTargetType type, std::string name, int refID, int csbObjIndex) {
    m_Target = {type, std::move(name), refID, csbObjIndex};
}

void CabAnimNodeHandler::MakeTargetInfoForMaterial(eAnimTargetType type, std::string name, int refID, int csbMatIndex) {
    m_Target = {type, std::move(name), refID, csbMatIndex};
}

void CabAnimNodeHandler::MakeTargetInfoForCamera(eAnimTargetType type, std::string name, int refID, int csbCamIndex) {
    m_Target = {type, std::move(name), refID, csbCamIndex};
}

void CabAnimNodeHandler::MakeTargetInfoForParticle(eAnimTargetType type, std::string name, int refID, int peIndex) {
    m_Target = {type, std::move(name), refID, peIndex};
}

void CabAnimNodeHandler::MakeTargetInfoForTexture(eAnimTargetType type, std::string name, int refID, int csbMatIndex,
                                                  eTextureType texType, int layerIdx) {
    m_Target = {type, std::move(name), refID, csbMatIndex, texType, layerIdx};
}
