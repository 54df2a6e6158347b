/*
 * Holds the values and the clock state behind one animated material. Each shader value sits in a
 * wrapper that pairs it with its name in the material and a dirty flag, so a change is first
 * stored here and reaches the material only when the wrapper is sent. The wrappers share a base
 * class, which lets one list of pointers stand for values of different types. Start rates, end
 * rates, cycle and interval are plain members and have no name in the material.
 */
#pragma once

#include "engine/core/shading/ShaderParam.h"
#include "engine/effects/RangeValue.h"
#include "platform/scene/Component.h"

/// Owns and animates the material of the shine that sweeps over frames: turning rays and a sliding band, with a pause
/// between sweeps.
class FakeReflectionCtrl : public Component {
    COMPONENT(FakeReflectionCtrl, Component);

public:
    // Only tests the reference, so it can be asked before the material exists. It says nothing
    // about whether the parameters have been sent.
    bool IsAvailable() const { return static_cast<bool>(m_Material); }
    void CreateMateria();
    const Ref<Material>& GetMaterial();

    void RegisterShaderParam();
    // Drops the pointers only. The parameters are members, so they keep their values and their
    // dirty flags.
    void ClearShaderParam() { m_ShaderParamList.clear(); }
    /// Sends the parameters that changed.
    void Reflesh();
    void UpdateTime();
    /// Rises over the first tenth of a sweep and falls over the last.
    static float CalcFadeAlpha(float rate);

private:
    void OnCreate() override;
    void Update() override;
    void UpdateMeshColor();
    void UpdateWorkParams();

    Ref<Material> m_Material;
    SerializeShaderParam_Texture m_MaskTexture{"_MainTex"};
    SerializeShaderParam_Texture m_MaskTexture2{"_MainTex_SlopeMask"};
    // With these defaults the shine is added to what lies below, weighted by its alpha: a source
    // of 0.5 at alpha 0.4 over 0.3 gives 0.5 * 0.4 + 0.3 = 0.5. An alpha of 0 leaves the frame
    // unchanged.
    SerializeShaderParam_BlendMode m_BlendSrc{"_BlendSrc", eBlendFactor::SrcAlpha};
    SerializeShaderParam_BlendMode m_BlendDst{"_BlendDst", eBlendFactor::One};
    SerializeShaderParam_BlendOp m_BlendOpColor{"_BlendOpColor", eBlendOp::Add};
    SerializeShaderParam_BlendOp m_BlendOpAlpha{"_BlendOpAlpha", eBlendOp::Add};
    SerializeShaderParam_Float m_HDRFactor{"_HDRFactor", 1};

    SerializeShaderParam_Float m_RadialRotRate{"_RadialRotRate", 0};
    SerializeShaderParam_Float m_RadialRotWidthRate{"_RadialRotWidthRate", 0.2f};
    SerializeShaderParam_Float m_RadialRotDegreeOffset{"_RadialRotDegreeOffset", -30};
    SerializeShaderParam_Float m_RadialRotLightIntensity{"_RadialRotLightIntensity", 1};
    SerializeShaderParam_Float m_RadialRotLoopNum{"_RadialRotLoopNum", 1};
    // The wrapper's type picks the material call, SetInt here and SetFloat for the loop number
    // above, so changing a type also changes how the shader receives the value.
    SerializeShaderParam_Int m_RadialRotDivideNum{"_RadialRotDivideNum", 1};
    SerializeShaderParam_Int m_RadialRotNum{"_RadialRotNum", 1};
    SerializeShaderParam_Color m_RadialRotColor{"_RadialRotColor", Color::White()};

    SerializeShaderParam_Float m_SlideSlopeRate{"_SlideSlopeRate", 0};
    SerializeShaderParam_Float m_SlideSlopeRot{"_SlideSlopeRot", 0};
    SerializeShaderParam_Float m_SlideSlopeWidthRate{"_SlideSlopeWidthRate", 0.2f};
    SerializeShaderParam_Float m_SlideSlopeLightIntensity{"_SlideSlopeLightIntensity", 1};
    SerializeShaderParam_Float m_SlideSlopeLoopNum{"_SlideSlopeLoopNum", 1};
    SerializeShaderParam_Int m_SlideSlopeDivideNum{"_SlideSlopeDivideNum", 1};
    SerializeShaderParam_Color m_SlideSlopeColor{"_SlideSlopeColor", Color::White()};

    SerializeShaderParam_Vector m_RadialRotWorkParam{"_RadialRotWorkParam"};
    SerializeShaderParam_Vector m_SlideSlopeWorkParam{"_SlideSlopeWorkParam"};
    SerializeShaderParam_Float m_Roughness{"_Roughness", 0.5f};
    SerializeShaderParam_Float m_FresnelReflectance{"_FresnelReflectance", 0.5f};
    // Close to unit length, since 0.707 squared twice is about 1. It slants equally towards
    // negative y and negative z.
    SerializeShaderParam_Vector m_FakeEyeDir{"_FakeEyeDir", {0, -0.707f, -0.707f, 0}};
    SerializeShaderParam_Color m_MeshColor{"_MeshColor", Color::White()};

    // Parameters of this type switch a keyword instead of writing a number. Those without a second
    // argument start as false.
    ShaderVariantParam_Bool m_UsingRadialRotReflection{"_USING_RADIALROT_REFLECTION_ENABLE", true};
    ShaderVariantParam_Bool m_UsingRadialRotTexColor{"_USING_RADIALROT_TEXCOLOR_ENABLE"};
    ShaderVariantParam_Bool m_UsingRadialDivide{"_USING_RADIALROT_DIVIDE_ENABLE"};
    ShaderVariantParam_Bool m_UsingSlideSlopeReflection{"_USING_SLIDEDSLOPE_REFLECTION_ENABLE", true};
    ShaderVariantParam_Bool m_UsingSlideSlopeDivide{"_USING_SLIDEDSLOPE_DIVIDE_ENABLE"};
    ShaderVariantParam_Bool m_UsingSlideSlopeTexture{"_USING_SLIDEDSLOPE_TEXTURE_ENABLE"};
    ShaderVariantParam_Bool m_UsingCookTorrance{"_USING_COOKTORRANCE_ENABLE"};
    ShaderVariantParam_Bool m_UsingCookTorranceTexAlpha{"_USING_COOKTORRANCE_TEXALPHA_ENABLE"};
    ShaderVariantParam_Bool m_UsingFadeInOut{"_USING_FADE_IN_OUT", true};

    float m_CycleSec = 1.5f;
    /// No pause at 0 or less.
    float m_IntervalSec = 1;
    float m_Sec = 0;
    bool m_isInterval = false;
    // The parts of a sweep over which each light runs.
    float m_RadialRotStartRate = 0;
    // By default both lights run from 0 to 1, so they overlap for the whole sweep. Ranges of 0 to
    // 0.5 and 0.5 to 1 would put one after the other.
    float m_RadialRotEndRate = 1;
    float m_SlideSlopeStartRate = 0;
    float m_SlideSlopeEndRate = 1;
    RangeValueColor m_ColorAnimation{0};
    // The list doesn't own what it points to. The base destructor is protected, so deleting
    // through these pointers doesn't compile.
    std::vector<SerializeShaderParamBase*> m_ShaderParamList;
};
