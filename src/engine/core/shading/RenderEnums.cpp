/*
 * Lists the enumerators of each render enum by name for the ENUM macro. The lists repeat the
 * header's enumerators in the same order but without their values, so one that is added or renamed
 * there has to be changed here too.
 */
#include "engine/core/shading/RenderEnums.h"

#include "platform/core/Core.h"

ENUM(eBlendMode, eBlendMode_Invalid, eBlendMode_None, eBlendMode_Std, eBlendMode_Add, eBlendMode_Sub,
     eBlendMode_Negative, eBlendMode_SrcOne, eBlendMode_DstOne, eBlendMode_Mul, eBlendMode_Custom, eBlendMode_Max);
// The values are not a plain run, and eShadingType_PostProcess_Start and
// eShadingType_ColorCorrection are both 1024, so that number alone doesn't tell the two names
// apart.
ENUM(eShadingType, eShadingType_Invalid, eShadingType_Unlight, eShadingType_BlinnPhong, eShadingType_Toon,
     eShadingType_BlinnToon, eShadingType_Outline, eShadingType_Regular_Max, eShadingType_User_Before,
     eShadingType_User_Start, eShadingType_PostProcess_Before, eShadingType_PostProcess_Start,
     eShadingType_ColorCorrection, eShadingType_BrightPassFilter, eShadingType_Gauss, eShadingType_Particle,
     eShadingType_PostProcessUser_Before, eShadingType_PostProcessUser_Start);
ENUM(eLayerBlendMode, eLayerBlendMode_Invalid, eLayerBlendMode_Default, eLayerBlendMode_Std, eLayerBlendMode_Add,
     eLayerBlendMode_Sub, eLayerBlendMode_Mul, eLayerBlendMode_SrcOne, eLayerBlendMode_DstOne, eLayerBlendMode_Max);
// eTextureType_Additional_Start and eTextureType_Additional0 likewise share the value 3.
ENUM(eTextureType, eTextureType_Invalid, eTextureType_Albedo, eTextureType_Normal, eTextureType_Specular,
     eTextureType_Additional_Start, eTextureType_Additional0, eTextureType_Max);
ENUM(eOutlineType, eOutlineType_Invalid, eOutlineType_Std, eOutlineType_MulBaseColor, eOutlineType_Max);
ENUM(eUsingTexture, None, Single, Layer);
