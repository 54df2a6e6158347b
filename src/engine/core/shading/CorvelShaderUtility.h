/*
 * Declares the functions that write a material's shader state and read it back. eShaderPropertyID
 * names a slot and PropertyValue carries what goes into it. The typed setters and getters wrap
 * that pair so that callers deal in enumerations, colours and textures instead of floats. The
 * material is passed to each setter and getter, and no variable is declared here to hold state
 * beside it. Body and outline have separate blend and stencil groups, so one can be changed
 * without naming the other.
 */
#pragma once

#include "engine/core/shading/RenderEnums.h"
#include "platform/render/Material.h"

#include <variant>

/// Translates the engine's material model into the properties and keywords that its shaders read. Numbers,
/// enumerations and switches are all stored as floats.
namespace CorvelShaderUtility {

// No enumerator has an explicit value, so the numbers run from 0 in the order written. Inserting
// an entry shifts the number of each one after it, which matters to anything indexed by this type.
enum class eShaderPropertyID {
    ShadingType,
    BlendMode,
    BlendSrc,
    BlendDst,
    BlendOpColor,
    BlendOpAlpha,
    DepthTest,
    DepthWrite,
    DepthOffsetFactor,
    DepthOffsetUnits,
    Using_AlphaTest,
    CullMode,
    Lighting_Type,
    Using_Fog,
    MeshColor,
    HDRFactor,
    AlphaTest_RefValue,
    UsingHalfAccuracyColor,
    // A base entry is followed directly by its layer entry, and the colours and matrices below
    // repeat the pattern. Kind and layer together therefore pick one of eight slots: layer 1 of
    // the normal kind is Texture_NormalLayer.
    Texture_Albedo,
    Texture_AlbedoLayer,
    Texture_Normal,
    Texture_NormalLayer,
    Texture_Specular,
    Texture_SpecularLayer,
    Texture_Additional0,
    Texture_Additional0Layer,
    MatColor_Albedo,
    MatColor_AlbedoLayer,
    MatColor_Normal,
    MatColor_NormalLayer,
    MatColor_Specular,
    MatColor_SpecularLayer,
    MatColor_Additional0,
    MatColor_Additional0Layer,
    UVMatrix_Albedo,
    UVMatrix_AlbedoLayer,
    UVMatrix_Normal,
    UVMatrix_NormalLayer,
    UVMatrix_Specular,
    UVMatrix_SpecularLayer,
    UVMatrix_Additional0,
    UVMatrix_Additional0Layer,
    // Colour and alpha are kept apart, and there is no entry for Additional0. That is why
    // SetLayerBlendMode accepts only three kinds.
    LayerBlendMode_AlbedoColor,
    LayerBlendMode_AlbedoAlpha,
    LayerBlendMode_NormalColor,
    LayerBlendMode_NormalAlpha,
    LayerBlendMode_SpecularColor,
    LayerBlendMode_SpecularAlpha,
    // One switch for each kind with no twin for the layer, matching SetUsingTexture, which takes a
    // kind but no layer.
    Using_AlbedoTexture,
    Using_NormalTexture,
    Using_SpecularTexture,
    Using_Additional0Texture,
    OutlineType,
    OutlineColor,
    OutlineWidth,
    OutlineDepthOffset,
    OutlineBlendMode,
    OutlineBlendSrc,
    OutlineBlendDst,
    OutlineBlendOpColor,
    OutlineBlendOpAlpha,
    StencilCompare,
    StencilID,
    StencilOp,
    StencilOpFail,
    StencilOpZFail,
    StencilWriteMask,
    SteancilReadMask,
    OutlineStencilCompare,
    OutlineStencilID,
    OutlineStencilOp,
    OutlineStencilOpFail,
    OutlineStencilOpZFail,
    OutlineStencilWriteMask,
    OutlineSteancilReadMask,
};

// One blend equation: the factors weight the source and destination, and the operation joins the
// two results. The operation comes first here but the factors come first in BlendingParam, so a
// braced initialiser cannot be moved from one to the other unchanged.
struct BlendComponent {
    eBlendOp m_BlendOp;
    eBlendFactor m_BlendFactorSrc;
    eBlendFactor m_BlendFactorDst;
};

// Colour and alpha share one pair of factors but have an operation each. This is an aggregate, so
// the order of the members is also the order of values in a braced initialiser.
struct BlendingParam {
    eBlendFactor src;
    eBlendFactor dst;
    eBlendOp opColor;
    eBlendOp opAlpha;

    // Compares all four members, so two settings that differ only in opAlpha are unequal. A member
    // added later joins the comparison by itself.
    bool operator==(const BlendingParam&) const = default;
};

using PropertyValue = std::variant<std::monostate, float, Ref<Texture>, Matrix4, Vector4, Color, int>;

/// An empty value, or an empty texture, writes nothing.
void SaveShaderProperty(Material& material, eShaderPropertyID propertyID, const PropertyValue& value);
/// Switches the keyword at index `value` on and the others of the set off.
void EnableKeyword(Material& material, std::span<const std::string_view> keywords, int value);
// The view does not own its characters and promises no terminating null, so copy it into a string
// before passing it to a C interface.
std::string_view GetShaderPropertyName(eShaderPropertyID propertyID);
// Accepts the text that GetShaderPropertyName returns, which gives the route from an
// eShaderPropertyID to the platform's id.
PropertyId GetPropertyID(std::string_view propertyName);

/// What a screen filter's material needs: both sides drawn and the depth ignored.
void SetUpForScreen(Material& material, eBlendMode mode);

// Needs no material, so a preset can be worked out first, compared with ==, or passed to the
// overload that takes a BlendingParam.
BlendingParam MakeBlendingParam(eBlendMode blendMode);
/// Leaves the material alone for eBlendMode_Custom.
void SaveBlendingParam(Material& material, eBlendMode mode);
void SaveBlendingParam(Material& material, const BlendingParam& param);
/// `custom` counts only for eBlendMode_Custom.
void SaveBlendingParam(Material& material, eBlendMode mode, const BlendingParam& custom);
void SaveOutlineBlendingParam(Material& material, eBlendMode mode);
void SaveOutlineBlendingParam(Material& material, const BlendingParam& param);
void SaveOutlineBlendingParam(Material& material, eBlendMode mode, const BlendingParam& custom);
// Returns the factors along with the mode because eBlendMode_Custom alone does not say how to
// blend. Both halves fit the three-argument SaveBlendingParam, so the setting can be carried to
// another material.
std::pair<eBlendMode, BlendingParam> GetBlendingParam(const Material& material);
void SetAlphaBlendMode(Material& material, eBlendMode mode);
eBlendMode GetAlphaBlendMode(const Material& material);
void SetOutlineAlphaBlendMode(Material& material, eBlendMode mode);
/// Both give the standard mode for a value out of range.
eBlendMode ConvertLayerBlend(eLayerBlendMode mode);
// The fallback loses information: a value that became the standard mode cannot be recovered by
// converting it back.
eLayerBlendMode ConvertAlphaBlend(eBlendMode mode);

// Enumerations pass through a float in the material. A float holds whole numbers exactly up to
// 16,777,216, so an enumerator within that range survives the round trip.
void SetAlphaBlendSrcFactor(Material& material, eBlendFactor value);
eBlendFactor GetAlphaBlendSrcFactor(const Material& material);
void SetAlphaBlendDstFactor(Material& material, eBlendFactor value);
eBlendFactor GetAlphaBlendDstFactor(const Material& material);
void SetAlphaBlendOpColor(Material& material, eBlendOp value);
eBlendOp GetAlphaBlendOpColor(const Material& material);
void SetAlphaBlendOpAlpha(Material& material, eBlendOp value);
eBlendOp GetAlphaBlendOpAlpha(const Material& material);

void SetDepthTest(Material& material, eCompareFunc value);
eCompareFunc GetDepthTest(const Material& material);
void SetEnableDepthWrite(Material& material, bool value);
bool GetEnableDepthWrite(const Material& material);
// In the usual polygon offset, the factor scales with the slope of the surface and the units add a
// constant step, so surfaces facing the camera are moved mainly by the units.
void SetDepthOffsetFactor(Material& material, float value);
float GetDepthOffsetFactor(const Material& material);
void SetDepthOffsetUnits(Material& material, float value);
float GetDepthOffsetUnits(const Material& material);
void SetCullMode(Material& material, eCullMode value);
eCullMode GetCullMode(const Material& material);
void SetHDRFactor(Material& material, float value);
float GetHDRFactor(const Material& material);
// The switch for the test is a separate property, Using_AlphaTest, set through SetEnableAlphaTest.
void SetAlphaTestRefValue(Material& material, float value);
float GetAlphaTestRefValue(const Material& material);
void SetOutlineWidth(Material& material, float value);
void SetOutlineDepthOffset(Material& material, float value);

void SetStencilCompare(Material& material, eCompareFunc value);
eCompareFunc GetStencilCompare(const Material& material);
// The type limits the value to 0 to 255. A wider integer is cut to its low eight bits on the way
// in, so 256 arrives as 0.
void SetStencilID(Material& material, uint8_t value);
uint8_t GetStencilID(const Material& material);
// In the usual stencil stage this operation applies when both the stencil and depth tests pass,
// OpFail when the stencil test fails, and OpZFail when only the depth test fails.
void SetStencilOp(Material& material, eStencilOp value);
eStencilOp GetStencilOp(const Material& material);
void SetStencilOpFail(Material& material, eStencilOp value);
eStencilOp GetStencilOpFail(const Material& material);
void SetStencilOpZFail(Material& material, eStencilOp value);
eStencilOp GetStencilOpZFail(const Material& material);
// Works bit by bit: 0x0F lets the low four bits change and preserves the high four.
void SetStencilWriteMask(Material& material, uint8_t value);
uint8_t GetStencilWriteMask(const Material& material);
void SetStencilReadMask(Material& material, uint8_t value);
uint8_t GetStencilReadMask(const Material& material);

// With its own stencil group the outline can test what the body wrote. If the body writes 1 and a
// later outline pass requires a value not equal to 1, the outline shows only outside the body.
void SetOutlineStencilCompare(Material& material, eCompareFunc value);
eCompareFunc GetOutlineStencilCompare(const Material& material);
void SetOutlineStencilID(Material& material, uint8_t value);
uint8_t GetOutlineStencilID(const Material& material);
void SetOutlineStencilOp(Material& material, eStencilOp value);
eStencilOp GetOutlineStencilOp(const Material& material);
void SetOutlineStencilOpFail(Material& material, eStencilOp value);
eStencilOp GetOutlineStencilOpFail(const Material& material);
void SetOutlineStencilOpZFail(Material& material, eStencilOp value);
eStencilOp GetOutlineStencilOpZFail(const Material& material);
void SetOutlineStencilWriteMask(Material& material, uint8_t value);
uint8_t GetOutlineStencilWriteMask(const Material& material);
void SetOutlineStencilReadMask(Material& material, uint8_t value);
uint8_t GetOutlineStencilReadMask(const Material& material);

// These also switch the keyword of their value on.
void SetShadingType(Material& material, eShadingType value);
// The setting lives in the material twice, as a float and as a keyword. Writing Using_AlphaTest
// directly through SaveShaderProperty would change the first without the second.
void SetEnableAlphaTest(Material& material, bool value);
bool GetEnableAlphaTest(const Material& material);
/// 0 for each vertex, 1 for each pixel.
void SetLightingType(Material& material, int value);
int GetLightingType(const Material& material);
void SetUsingFog(Material& material, bool value);
bool GetUsingFog(const Material& material);
void SetHalfAccuracyColor(Material& material, bool value);
bool GetHalfAccuracyColor(const Material& material);
void SetOutlineType(Material& material, eOutlineType value);
void SetUsingTexture(Material& material, eUsingTexture value, eTextureType kind);
eUsingTexture GetUsingTexture(const Material& material, eTextureType kind);

void SetMeshColor(Material& material, const Color& color);
Color GetMeshColor(const Material& material);
void SetOutlineColor(Material& material, const Color& color);

// Layer 0 is the base and 1 the layer over it. A kind or layer that does not exist writes nothing, and reads as no
// texture, white or the identity.
void SetTexture(Material& material, const Ref<Texture>& texture, eTextureType kind, int layer);
Ref<Texture> GetTexture(const Material& material, eTextureType kind, int layer);
void SetMaterialColor(Material& material, const Color& color, eTextureType kind, int layer);
// White leaves a colour unchanged when multiplied, but it also means that a caller cannot tell a
// slot that does not exist from one really set to white.
Color GetMaterialColor(const Material& material, eTextureType kind, int layer);
void SetUVMatrix(Material& material, const Matrix4& matrix, eTextureType kind, int layer);
Matrix4 GetUVMatrix(const Material& material, eTextureType kind, int layer);

/// For the albedo, normal and specular kinds only.
void SetLayerBlendMode(Material& material, eLayerBlendMode colorMode, eLayerBlendMode alphaMode, eTextureType kind);
/// Despite its name, this form writes nothing: it gives the kind's layer blend mode for alpha.
eLayerBlendMode SetLayerBlendMode(const Material& material, eLayerBlendMode, eBlendMode, eTextureType kind);

} // namespace CorvelShaderUtility
