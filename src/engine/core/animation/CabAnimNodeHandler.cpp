#include "engine/core/animation/CabAnimNodeHandler.h"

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

Ref<CsbTextureParam> FindTexture(const CsbHandler& model, const AnimTargetInfo& target) {
    const Ref<CsbMaterialHandler> material = model.GetCsbMaterialHandlerByName(target.m_TargetName);
    const int index = material ? material->m_Src.SearchTexIndex(eTextureType(target.m_Param1), target.m_Param2) : -1;
    if (index < 0)
        return nullptr;
    const Ref<CsbMaterialParam>& work = material->GetWork();
    return Ref<CsbTextureParam>({work.Shared(), &work->m_Texture[index]});
}

void WriteTexture(CsbTextureParam& texture, eAnimTargetType type, int component, float value) {
    // Clips count v downwards.
    const float shift = component == 1 ? -value : value;
    switch (type) {
    case eAnimTarget_TexCoverageUV: texture.m_CoverageUV[component] = value; break;
    case eAnimTarget_TexTranslationUV: texture.m_TranslationUV[component] = shift; break;
    case eAnimTarget_TexOffsetUV: texture.m_OffsetUV[component] = shift; break;
    default: texture.m_RotateUV = value; break;
    }
}

void Write(const TargetInstance& slot, eAnimTargetType type, int component, float value) {
    const bool isOn = TruncToInt(value) == 1;
    if (CsbObjectParam* object = slot.m_CsbObjWork.Get()) {
        if (type == eAnimTarget_MeshVisibility)
            object->m_bVisibility = isOn;
        else
            object->m_MeshColor[component] = value;
    } else if (CsbMaterialParam* material = slot.m_CsbMatWork.Get()) {
        material->m_Diffuse[component] = value;
    } else if (CsbTextureParam* texture = slot.m_CsbTextureWork.Get()) {
        WriteTexture(*texture, type, component, value);
    } else if (CsbCameraParam* camera = slot.m_CsbCameraWork.Get()) {
        (type == eAnimTarget_FocalLength ? camera->m_FocalLength : camera->m_OrthographicsSize) = value;
    } else if (CorvelParticleEmitter* emitter = slot.m_CorvelParticleEmitterWork.Get()) {
        emitter->Activate(isOn);
    }
}

} // namespace

void CabAnimNodeHandler::Setup(TargetInstance& tgtCache, const CsbHandler& csbHndl) const {
    tgtCache.Init();
    switch (ChannelOf(m_Target.m_TargetType).whole) {
    case eAnimTarget_MatColor:
        if (const auto material = csbHndl.GetCsbMaterialHandlerByName(m_Target.m_TargetName))
            tgtCache.m_CsbMatWork = material->GetWork();
        break;
    case eAnimTarget_TexCoverageUV:
    case eAnimTarget_TexTranslationUV:
    case eAnimTarget_TexRotateUV:
    case eAnimTarget_TexOffsetUV: tgtCache.m_CsbTextureWork = FindTexture(csbHndl, m_Target); break;
    case eAnimTarget_FocalLength:
    case eAnimTarget_CamOrthographicSize:
        if (const auto camera = csbHndl.GetCsbCameraHandler(0))
            tgtCache.m_CsbCameraWork = camera->GetWork();
        break;
    case eAnimTarget_MeshVisibility:
    case eAnimTarget_MeshColor:
        if (const auto object = csbHndl.GetCsbObjectHandlerByName(m_Target.m_TargetName))
            tgtCache.m_CsbObjWork = object->GetWork();
        break;
    case eAnimTarget_PEActive:
        tgtCache.m_CorvelParticleEmitterWork = csbHndl.GetParticleEmitter(m_Target.m_Param0);
        break;
    default: break;
    }
}

void CabAnimNodeHandler::Animate(const TargetInstance& tgtCache, float frame) const {
    const Channel channel = ChannelOf(m_Target.m_TargetType);
    int index = 0;
    for (const AnimNodeCurve& entry : m_Curves) {
        for (const CabCurve& curve : entry.m_ComponentCurves)
            Write(tgtCache, channel.whole, channel.component.value_or(index++), curve.CalcValue(frame));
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
