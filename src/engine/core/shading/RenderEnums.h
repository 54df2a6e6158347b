/*
 * Defines the numbered choices for blending, shading, texture slots and outlines, and gives the
 * platform's render state enums their local names. An enumerator put in the middle of a run shifts
 * those after it, so numbers already stored would then mean something else.
 */
#pragma once

#include "platform/render/RenderState.h"

// Materials and model files hold these as numbers.

using eBlendFactor = BlendFactor;
using eBlendOp = BlendOp;
using eCompareFunc = CompareFunc;
using eCullMode = CullMode;
using eStencilOp = StencilOp;

enum eBlendMode : int {
    // Starting at -1 puts the first real mode at 0, so valid modes run from 0 to eBlendMode_Max -
    // 1, which is 8.
    eBlendMode_Invalid = -1,
    eBlendMode_None,
    eBlendMode_Std,
    eBlendMode_Add,
    eBlendMode_Sub,
    eBlendMode_Negative,
    eBlendMode_SrcOne,
    eBlendMode_DstOne,
    eBlendMode_Mul,
    eBlendMode_Custom,
    eBlendMode_Max,
};

enum eShadingType : int {
    eShadingType_Invalid = -1,
    eShadingType_Unlight,
    eShadingType_BlinnPhong,
    eShadingType_Toon,
    eShadingType_BlinnToon,
    eShadingType_Outline,
    eShadingType_Regular_Max,
    // The gaps keep the groups apart: regular types can grow up to 254 without moving the user
    // types, which begin at 256.
    eShadingType_User_Before = 255,
    eShadingType_User_Start = 256,
    eShadingType_PostProcess_Before = 1023,
    eShadingType_PostProcess_Start = 1024,
    eShadingType_ColorCorrection = 1024,
    // Counts on from the line above, so this is 1025 and eShadingType_Particle is 1027.
    eShadingType_BrightPassFilter,
    eShadingType_Gauss,
    eShadingType_Particle,
    eShadingType_PostProcessUser_Before = 1279,
    eShadingType_PostProcessUser_Start = 1280,
};

enum eLayerBlendMode : int {
    eLayerBlendMode_Invalid = -1,
    eLayerBlendMode_Default,
    eLayerBlendMode_Std,
    eLayerBlendMode_Add,
    eLayerBlendMode_Sub,
    eLayerBlendMode_Mul,
    eLayerBlendMode_SrcOne,
    eLayerBlendMode_DstOne,
    eLayerBlendMode_Max,
};

enum eTextureType : int {
    eTextureType_Invalid = -1,
    eTextureType_Albedo,
    eTextureType_Normal,
    eTextureType_Specular,
    eTextureType_Additional_Start = 3,
    eTextureType_Additional0 = 3,
    // Follows the 3 above and so is 4, the number of slots. A further additional slot would push
    // it up.
    eTextureType_Max,
};

enum eOutlineType : int {
    eOutlineType_Invalid = -1,
    eOutlineType_Std,
    eOutlineType_MulBaseColor,
    eOutlineType_Max,
};

enum class eUsingTexture { None, Single, Layer };
