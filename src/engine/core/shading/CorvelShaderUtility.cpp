/*
 * Translates typed render settings into a material's named properties and shader keywords, and
 * reads them back. A setter turns its id into a property through one name table and stores numbers
 * and enums as floats, which the getters convert back. Settings that pick a shader variant switch
 * a keyword as well, so both must be written together. Textures, colours and matrices go through
 * SaveShaderProperty instead. Ids of related properties lie next to each other, and much of the
 * code reaches them by adding an offset to the first, so the order of the ids and tables matters
 * throughout.
 */
#include "engine/core/shading/CorvelShaderUtility.h"

#include "engine/core/Helper.h"

namespace CorvelShaderUtility {
namespace {

using Id = eShaderPropertyID;

// Indexed by eShaderPropertyID, so a name's place must be its id's number. A new property needs an
// entry at the same place in both.
constexpr std::string_view m_ShaderPropertyName[] = {"_ShadingType",
                                                     "_BlendMode",
                                                     "_BlendSrc",
                                                     "_BlendDst",
                                                     "_BlendOpColor",
                                                     "_BlendOpAlpha",
                                                     "_DepthTest",
                                                     "_DepthWrite",
                                                     "_DepthOffsetFactor",
                                                     "_DepthOffsetUnits",
                                                     "_Using_AlphaTest",
                                                     "_CullMode",
                                                     "_Lighting_Type",
                                                     "_Using_Fog",
                                                     "_MeshColor",
                                                     "_HDRFactor",
                                                     "_AlphaTestRefValue",
                                                     "_Using_HalfAccuracy_Color",
                                                     "_Texture_Albedo",
                                                     "_Texture_AlbedoLayer",
                                                     "_Texture_Normal",
                                                     "_Texture_NormalLayer",
                                                     "_Texture_Specular",
                                                     "_Texture_SpecularLayer",
                                                     "_Texture_Additional0",
                                                     "_Texture_Additional0Layer",
                                                     "_MatColor_Albedo",
                                                     "_MatColor_AlbedoLayer",
                                                     "_MatColor_Normal",
                                                     "_MatColor_NormalLayer",
                                                     "_MatColor_Specular",
                                                     "_MatColor_SpecularLayer",
                                                     "_MatColor_Additional0",
                                                     "_MatColor_Additional0Layer",
                                                     "_UVMatrix_Albedo",
                                                     "_UVMatrix_AlbedoLayer",
                                                     "_UVMatrix_Normal",
                                                     "_UVMatrix_NormalLayer",
                                                     "_UVMatrix_Specular",
                                                     "_UVMatrix_SpecularLayer",
                                                     "_UVMatrix_Additional0",
                                                     "_UVMatrix_Additional0Layer",
                                                     "_LayerColorBlendMode_Albedo",
                                                     "_LayerAlphaBlendMode_Albedo",
                                                     "_LayerColorBlendMode_Normal",
                                                     "_LayerAlphaBlendMode_Normal",
                                                     "_LayerColorBlendMode_Specular",
                                                     "_LayerAlphaBlendMode_Specular",
                                                     "_Using_Albedo_Texture",
                                                     "_Using_Normal_Texture",
                                                     "_Using_Specular_Texture",
                                                     "_Using_Additional0_Texture",
                                                     "_OutlineType",
                                                     "_OutlineColor",
                                                     "_OutlineWidth",
                                                     "_OutlineOffset",
                                                     "_OutlineBlendMode",
                                                     "_OutlineBlendSrc",
                                                     "_OutlineBlendDst",
                                                     "_OutlineBlendOpColor",
                                                     "_OutlineBlendOpAlpha",
                                                     "_StencilComp",
                                                     "_Stencil",
                                                     "_StencilOp",
                                                     "_StencilOpFail",
                                                     "_StencilOpZFail",
                                                     "_StencilWriteMask",
                                                     "_StencilReadMask",
                                                     "_OutlineStencilComp",
                                                     "_OutlineStencil",
                                                     "_OutlineStencilOp",
                                                     "_OutlineStencilOpFail",
                                                     "_OutlineStencilOpZFail",
                                                     "_OutlineStencilWriteMask",
                                                     "_OutlineStencilReadMask"};
// Catches a missing or surplus name, but not two names that changed places.
static_assert(std::size(m_ShaderPropertyName) == ToInt(Id::OutlineSteancilReadMask) + 1);

// In this table and the keyword tables below, a keyword's place is the value that turns it on. For
// the switches, false is 0 and picks the DISABLE entry, true is 1 and picks ENABLE.
constexpr std::string_view m_ShaderKeywordName_ShaderType[] = {"_SHADINGTYPE_UNLIGHT", "_SHADINGTYPE_BLINNPHONG",
                                                               "_SHADINGTYPE_TOON"};
constexpr std::string_view m_ShaderKeywordName_AlphaTest[] = {"_USING_ALPHATEST_DISABLE", "_USING_ALPHATEST_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_Lighting[] = {"_LIGHTING_TYPE_VERTEX", "_LIGHTING_TYPE_PIXEL"};
constexpr std::string_view m_ShaderKeywordName_Fog[] = {"_USING_FOG_DISABLE", "_USING_FOG_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_HalfAccuracyColor[] = {"_USING_HALFACCURACY_COLOR_DISABLE",
                                                                      "_USING_HALFACCURACY_COLOR_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_OutlineType[] = {"_OTLINETYPE_STD", "_OTLINETYPE_MULBASECOLOR"};
/// By eTextureType, then by eUsingTexture.
constexpr std::string_view m_ShaderKeywordName_UsingTexture[][3] = {
    {"_USING_ALBEDO_TEXTURE_NONE", "_USING_ALBEDO_TEXTURE_SINGLE", "_USING_ALBEDO_TEXTURE_LAYER"},
    {"_USING_NORMAL_TEXTURE_NONE", "_USING_NORMAL_TEXTURE_SINGLE", "_USING_NORMAL_TEXTURE_LAYER"},
    {"_USING_SPECULAR_TEXTURE_NONE", "_USING_SPECULAR_TEXTURE_SINGLE", "_USING_SPECULAR_TEXTURE_LAYER"},
    {"_USING_ADDITIONAL0_TEXTURE_NONE", "_USING_ADDITIONAL0_TEXTURE_SINGLE", "_USING_ADDITIONAL0_TEXTURE_LAYER"},
};

/// By eBlendMode.
constexpr BlendComponent m_blendComponent[] = {
    {eBlendOp::Add, eBlendFactor::One, eBlendFactor::Zero},
    {eBlendOp::Add, eBlendFactor::SrcAlpha, eBlendFactor::OneMinusSrcAlpha},
    {eBlendOp::Add, eBlendFactor::SrcAlpha, eBlendFactor::One},
    {eBlendOp::RevSub, eBlendFactor::SrcAlpha, eBlendFactor::One},
    {eBlendOp::Add, eBlendFactor::OneMinusDstColor, eBlendFactor::OneMinusSrcAlpha},
    {eBlendOp::Add, eBlendFactor::One, eBlendFactor::Zero},
    {eBlendOp::Add, eBlendFactor::Zero, eBlendFactor::One},
    {eBlendOp::Add, eBlendFactor::DstColor, eBlendFactor::Zero},
    {eBlendOp::Add, eBlendFactor::SrcAlpha, eBlendFactor::OneMinusSrcAlpha},
};

// Turns an id into the material's property. The list is built from the names on the first call and
// kept, so later calls only index it. An id outside the table throws std::out_of_range.
PropertyId PropertyOf(Id id) {
    static const std::vector<PropertyId> properties(std::begin(m_ShaderPropertyName), std::end(m_ShaderPropertyName));
    return properties.at(ToInt(id));
}

/// The ids of a group follow each other.
Id After(Id first, int offset) {
    // From Texture_Albedo, whose name is entry 18, an offset of 3 gives entry 21,
    // _Texture_NormalLayer. Nothing checks that the result stays in the group; callers limit the
    // offset first.
    return static_cast<Id>(ToInt(first) + offset);
}

// Numbers, enums and switches all become floats here. A float holds whole numbers exactly up to
// 2^24, so enum values and 8-bit masks come back from Load unchanged.
template <class T>
void Store(Material& material, Id id, T value) {
    material.SetFloat(PropertyOf(id), static_cast<float>(value));
}

// The counterpart of Store: the type asked for decides how the float is read, so it should be the
// type that was stored.
template <class T>
T Load(const Material& material, Id id) {
    const float number = material.GetFloat(PropertyOf(id));
    if constexpr (std::is_same_v<T, float>) {
        return number;
    } else if constexpr (std::is_same_v<T, bool>) {
        // Any positive number counts as on, not just 1; zero and negative numbers are off.
        return number > 0;
    } else {
        // The fraction is cut off, not rounded, and the result is not checked against the enum's
        // values.
        return static_cast<T>(TruncToInt(number));
    }
}

// Keeps a kind within the four rows of the keyword table and the four pairs of each layered
// property group. It is tested before a kind is used as an index or offset.
bool IsTextureKind(eTextureType kind) {
    return kind >= eTextureType_Albedo && kind < eTextureType_Max;
}

// Additional0 has no layer blending properties. With kind 3 the offset of 6 from entry 42 would
// land on entry 48, _Using_Albedo_Texture, and overwrite an unrelated setting.
bool HasLayerBlending(eTextureType kind) {
    return kind >= eTextureType_Albedo && kind <= eTextureType_Specular;
}

// Each kind has two neighbouring ids, the base picture's and the layer's. Specular is kind 2, so
// its layer 1 is at offset 2 * 2 + 1 = 5: from Texture_Albedo that is _Texture_SpecularLayer. A
// bad kind or layer gives none, which the setters take as nothing to do and the getters as a
// default.
std::optional<Id> LayerId(Id albedoBase, eTextureType kind, int layer) {
    if (!IsTextureKind(kind) || (layer != 0 && layer != 1))
        return std::nullopt;
    return After(albedoBase, kind * 2 + layer);
}

/// `modeId` is BlendMode or OutlineBlendMode; the factors and operations follow it.
void StoreFactors(Material& material, Id modeId, const BlendingParam& param) {
    // The offsets hold for both groups because each lists mode, source, destination, colour
    // operation and alpha operation in this order.
    Store(material, After(modeId, 1), param.src);
    Store(material, After(modeId, 2), param.dst);
    Store(material, After(modeId, 3), param.opColor);
    Store(material, After(modeId, 4), param.opAlpha);
}

// Keeps the mode number and the factors in step. `custom` counts only for eBlendMode_Custom; for
// other modes the factors come from the table, so callers may pass an empty one.
void StoreBlending(Material& material, Id modeId, eBlendMode mode, const BlendingParam& custom) {
    Store(material, modeId, mode);
    StoreFactors(material, modeId, mode == eBlendMode_Custom ? custom : MakeBlendingParam(mode));
}

} // namespace

// The type held in the value chooses the material's setter. A null texture matches no branch, so
// nothing is written and the material keeps the texture it had. An int goes through SetInt, unlike
// the whole numbers that Store writes as floats.
void SaveShaderProperty(Material& material, eShaderPropertyID propertyID, const PropertyValue& value) {
    const PropertyId property = PropertyOf(propertyID);
    if (const auto* number = std::get_if<float>(&value)) {
        material.SetFloat(property, *number);
    } else if (const auto* texture = std::get_if<Ref<Texture>>(&value); texture && *texture) {
        material.SetTexture(property, *texture);
    } else if (const auto* matrix = std::get_if<Matrix4>(&value)) {
        material.SetMatrix(property, *matrix);
    } else if (const auto* vector = std::get_if<Vector4>(&value)) {
        material.SetVector(property, *vector);
    } else if (const auto* color = std::get_if<Color>(&value)) {
        material.SetColor(property, *color);
    } else if (const auto* integer = std::get_if<int>(&value)) {
        material.SetInt(property, *integer);
    }
}

// Turns on the keyword at `value` and turns the others in the table off, so that no two variants
// of a setting stay on together. A value outside the table turns all of them off.
void EnableKeyword(Material& material, std::span<const std::string_view> keywords, int value) {
    for (int i = 0; i < Count(keywords); ++i)
        material.SetKeyword(keywords[i], i == value);
}

std::string_view GetShaderPropertyName(eShaderPropertyID propertyID) {
    return PropertyOf(propertyID).Name();
}

// Converts the name straight to an id; it is not looked up in the table, so a name that the table
// lacks is accepted too.
PropertyId GetPropertyID(std::string_view propertyName) {
    return propertyName;
}

// Sets up drawing over the whole picture: both faces are drawn, the depth test passes everywhere
// and no depth is written. With eBlendMode_Custom the blending stays as the material had it, since
// SetAlphaBlendMode skips that mode.
void SetUpForScreen(Material& material, eBlendMode mode) {
    SetAlphaBlendMode(material, mode);
    SetCullMode(material, eCullMode::Off);
    SetDepthTest(material, eCompareFunc::Always);
    SetEnableDepthWrite(material, false);
}

// Looks up the factors and the colour operation for a mode. The fourth row, for example,
// subtracts: a source of 0.5 with alpha 0.4 over 0.9 gives 0.9 - 0.5 * 0.4 = 0.7.
BlendingParam MakeBlendingParam(eBlendMode blendMode) {
    if (!HasIndex(m_blendComponent, blendMode)) {
        // A mode without a row is reported, and the factors returned after that replace what lies
        // behind with the source multiplied by itself.
        Helper::Break(false, "MakeBlendingParam .... BlendMode is Invalid.");
        return {eBlendFactor::SrcColor, eBlendFactor::Zero, eBlendOp::Add, eBlendOp::Add};
    }
    const BlendComponent& recipe = m_blendComponent[blendMode];
    // The alpha operation is Add for each mode, even where the colour operation is RevSub.
    return {recipe.m_BlendFactorSrc, recipe.m_BlendFactorDst, recipe.m_BlendOp, eBlendOp::Add};
}

// Custom names no factors, so with it the call leaves both the mode and the factors untouched. The
// overloads that take a BlendingParam are the way to write custom ones.
void SaveBlendingParam(Material& material, eBlendMode mode) {
    if (mode != eBlendMode_Custom)
        StoreBlending(material, Id::BlendMode, mode, {});
}

// Writes the factors alone. The stored mode stays what it was, so GetAlphaBlendMode may then name
// a mode whose table row differs from them.
void SaveBlendingParam(Material& material, const BlendingParam& param) {
    StoreFactors(material, Id::BlendMode, param);
}

// Writes mode and factors together, and accepts eBlendMode_Custom, for which `custom` is used.
void SaveBlendingParam(Material& material, eBlendMode mode, const BlendingParam& custom) {
    StoreBlending(material, Id::BlendMode, mode, custom);
}

void SetAlphaBlendMode(Material& material, eBlendMode mode) {
    SaveBlendingParam(material, mode);
}

// The outline has its own mode and factors, written by the same rules as the mesh's: custom is
// skipped here too, and the mesh's blending is not touched.
void SaveOutlineBlendingParam(Material& material, eBlendMode mode) {
    if (mode != eBlendMode_Custom)
        StoreBlending(material, Id::OutlineBlendMode, mode, {});
}

// As with the mesh, only the factors change and the outline's stored mode stays.
void SaveOutlineBlendingParam(Material& material, const BlendingParam& param) {
    StoreFactors(material, Id::OutlineBlendMode, param);
}

void SaveOutlineBlendingParam(Material& material, eBlendMode mode, const BlendingParam& custom) {
    StoreBlending(material, Id::OutlineBlendMode, mode, custom);
}

void SetOutlineAlphaBlendMode(Material& material, eBlendMode mode) {
    SaveOutlineBlendingParam(material, mode);
}

// The pair fits the three-argument SaveBlendingParam, which copies the blending to another
// material. Factors set apart from the mode survive such a copy only when the mode is custom,
// since other modes take theirs from the table again.
std::pair<eBlendMode, BlendingParam> GetBlendingParam(const Material& material) {
    return {GetAlphaBlendMode(material),
            {GetAlphaBlendSrcFactor(material), GetAlphaBlendDstFactor(material), GetAlphaBlendOpColor(material),
             GetAlphaBlendOpAlpha(material)}};
}

eBlendMode GetAlphaBlendMode(const Material& material) {
    return Load<eBlendMode>(material, Id::BlendMode);
}

// Layer modes are stored in the material as eBlendMode numbers, so they pass through here before a
// write. What has no case, eLayerBlendMode_Invalid included, becomes Std.
eBlendMode ConvertLayerBlend(eLayerBlendMode mode) {
    switch (mode) {
    case eLayerBlendMode_Add: return eBlendMode_Add;
    case eLayerBlendMode_Sub: return eBlendMode_Sub;
    case eLayerBlendMode_Mul: return eBlendMode_Mul;
    case eLayerBlendMode_SrcOne: return eBlendMode_SrcOne;
    case eLayerBlendMode_DstOne: return eBlendMode_DstOne;
    default: return eBlendMode_Std;
    }
}

// Undoes ConvertLayerBlend for the five modes listed and for Std. Blend modes that no layer mode
// matches come back as Std.
eLayerBlendMode ConvertAlphaBlend(eBlendMode mode) {
    switch (mode) {
    case eBlendMode_Add: return eLayerBlendMode_Add;
    case eBlendMode_Sub: return eLayerBlendMode_Sub;
    case eBlendMode_Mul: return eLayerBlendMode_Mul;
    case eBlendMode_SrcOne: return eLayerBlendMode_SrcOne;
    case eBlendMode_DstOne: return eLayerBlendMode_DstOne;
    default: return eLayerBlendMode_Std;
    }
}

// For the normal kind and Layer, _USING_NORMAL_TEXTURE_LAYER goes on, its NONE and SINGLE keywords
// go off, and _Using_Normal_Texture gets the number. The kind is checked first because it picks
// the table row.
void SetUsingTexture(Material& material, eUsingTexture value, eTextureType kind) {
    if (!IsTextureKind(kind))
        return;
    EnableKeyword(material, m_ShaderKeywordName_UsingTexture[kind], ToInt(value));
    // GetUsingTexture reads this number and not the keywords, so it must be written with them.
    Store(material, After(Id::Using_AlbedoTexture, kind), value);
}

eUsingTexture GetUsingTexture(const Material& material, eTextureType kind) {
    return IsTextureKind(kind) ? Load<eUsingTexture>(material, After(Id::Using_AlbedoTexture, kind))
                               : eUsingTexture::None;
}

void SetMeshColor(Material& material, const Color& color) {
    SaveShaderProperty(material, Id::MeshColor, color);
}

Color GetMeshColor(const Material& material) {
    return material.GetColor(PropertyOf(Id::MeshColor));
}

void SetOutlineColor(Material& material, const Color& color) {
    SaveShaderProperty(material, Id::OutlineColor, color);
}

// A null texture leaves the current one in place, so this cannot take a picture away;
// SetUsingTexture with None turns its use off instead. A bad kind or layer is ignored.
void SetTexture(Material& material, const Ref<Texture>& texture, eTextureType kind, int layer) {
    if (const auto id = LayerId(Id::Texture_Albedo, kind, layer))
        SaveShaderProperty(material, *id, texture);
}

// Null may mean a bad kind or layer as well as a property without a texture.
Ref<Texture> GetTexture(const Material& material, eTextureType kind, int layer) {
    const auto id = LayerId(Id::Texture_Albedo, kind, layer);
    return id ? material.GetTexture(PropertyOf(*id)) : nullptr;
}

void SetMaterialColor(Material& material, const Color& color, eTextureType kind, int layer) {
    if (const auto id = LayerId(Id::MatColor_Albedo, kind, layer))
        SaveShaderProperty(material, *id, color);
}

// White is the fallback for a bad kind or layer, since multiplying by it changes nothing.
Color GetMaterialColor(const Material& material, eTextureType kind, int layer) {
    const auto id = LayerId(Id::MatColor_Albedo, kind, layer);
    return id ? material.GetColor(PropertyOf(*id)) : Color::White();
}

// Each kind and layer has a matrix of its own, so moving the base picture does not move the layer
// over it.
void SetUVMatrix(Material& material, const Matrix4& matrix, eTextureType kind, int layer) {
    if (const auto id = LayerId(Id::UVMatrix_Albedo, kind, layer))
        SaveShaderProperty(material, *id, matrix);
}

Matrix4 GetUVMatrix(const Material& material, eTextureType kind, int layer) {
    const auto id = LayerId(Id::UVMatrix_Albedo, kind, layer);
    return id ? material.GetMatrix(PropertyOf(*id)) : Matrix4();
}

// The colour and alpha modes of a kind are neighbours, so a kind takes two ids: for normal, kind
// 1, they are entries 44 and 45. Kinds without layer blending are left alone.
void SetLayerBlendMode(Material& material, eLayerBlendMode colorMode, eLayerBlendMode alphaMode, eTextureType kind) {
    if (!HasLayerBlending(kind))
        return;
    Store(material, After(Id::LayerBlendMode_AlbedoColor, kind * 2), ConvertLayerBlend(colorMode));
    Store(material, After(Id::LayerBlendMode_AlbedoAlpha, kind * 2), ConvertLayerBlend(alphaMode));
}

eLayerBlendMode SetLayerBlendMode(const Material& material, eLayerBlendMode, eBlendMode, eTextureType kind) {
    if (!HasLayerBlending(kind))
        return eLayerBlendMode_Std;
    return ConvertAlphaBlend(Load<eBlendMode>(material, After(Id::LayerBlendMode_AlbedoAlpha, kind * 2)));
}

// Changes this factor alone and leaves the stored blend mode. A later save of a mode other than
// custom overwrites it, so a single factor must be set after the mode.
void SetAlphaBlendSrcFactor(Material& material, eBlendFactor value) {
    Store(material, Id::BlendSrc, value);
}

eBlendFactor GetAlphaBlendSrcFactor(const Material& material) {
    return Load<eBlendFactor>(material, Id::BlendSrc);
}

void SetAlphaBlendDstFactor(Material& material, eBlendFactor value) {
    Store(material, Id::BlendDst, value);
}

eBlendFactor GetAlphaBlendDstFactor(const Material& material) {
    return Load<eBlendFactor>(material, Id::BlendDst);
}

// The colour and alpha operations are separate properties. Saving a table mode puts the alpha one
// back to Add.
void SetAlphaBlendOpColor(Material& material, eBlendOp value) {
    Store(material, Id::BlendOpColor, value);
}

eBlendOp GetAlphaBlendOpColor(const Material& material) {
    return Load<eBlendOp>(material, Id::BlendOpColor);
}

void SetAlphaBlendOpAlpha(Material& material, eBlendOp value) {
    Store(material, Id::BlendOpAlpha, value);
}

eBlendOp GetAlphaBlendOpAlpha(const Material& material) {
    return Load<eBlendOp>(material, Id::BlendOpAlpha);
}

void SetDepthTest(Material& material, eCompareFunc value) {
    Store(material, Id::DepthTest, value);
}

eCompareFunc GetDepthTest(const Material& material) {
    return Load<eCompareFunc>(material, Id::DepthTest);
}

// Stored as 1 or 0 and independent of the depth test: a material may be tested against depth
// without writing it.
void SetEnableDepthWrite(Material& material, bool value) {
    Store(material, Id::DepthWrite, value);
}

bool GetEnableDepthWrite(const Material& material) {
    return Load<bool>(material, Id::DepthWrite);
}

// Factor and units are two separate properties; setting one leaves the other as it was.
void SetDepthOffsetFactor(Material& material, float value) {
    Store(material, Id::DepthOffsetFactor, value);
}

float GetDepthOffsetFactor(const Material& material) {
    return Load<float>(material, Id::DepthOffsetFactor);
}

void SetDepthOffsetUnits(Material& material, float value) {
    Store(material, Id::DepthOffsetUnits, value);
}

float GetDepthOffsetUnits(const Material& material) {
    return Load<float>(material, Id::DepthOffsetUnits);
}

void SetCullMode(Material& material, eCullMode value) {
    Store(material, Id::CullMode, value);
}

eCullMode GetCullMode(const Material& material) {
    return Load<eCullMode>(material, Id::CullMode);
}

void SetHDRFactor(Material& material, float value) {
    Store(material, Id::HDRFactor, value);
}

float GetHDRFactor(const Material& material) {
    return Load<float>(material, Id::HDRFactor);
}

// Sets only the threshold. Whether the test runs is chosen by SetEnableAlphaTest, so the value can
// be set before or after that.
void SetAlphaTestRefValue(Material& material, float value) {
    Store(material, Id::AlphaTest_RefValue, value);
}

float GetAlphaTestRefValue(const Material& material) {
    return Load<float>(material, Id::AlphaTest_RefValue);
}

// Takes any float as it is; neither the width nor the depth offset is clamped.
void SetOutlineWidth(Material& material, float value) {
    Store(material, Id::OutlineWidth, value);
}

void SetOutlineDepthOffset(Material& material, float value) {
    Store(material, Id::OutlineDepthOffset, value);
}

// The mesh's stencil state is seven properties, each written alone. The setters may come in any
// order, but one left out keeps its earlier value.
void SetStencilCompare(Material& material, eCompareFunc value) {
    Store(material, Id::StencilCompare, value);
}

eCompareFunc GetStencilCompare(const Material& material) {
    return Load<eCompareFunc>(material, Id::StencilCompare);
}

// The byte's range of 0 to 255 fits a float exactly, so GetStencilID returns the same number.
void SetStencilID(Material& material, uint8_t value) {
    Store(material, Id::StencilID, value);
}

uint8_t GetStencilID(const Material& material) {
    return Load<uint8_t>(material, Id::StencilID);
}

void SetStencilOp(Material& material, eStencilOp value) {
    Store(material, Id::StencilOp, value);
}

eStencilOp GetStencilOp(const Material& material) {
    return Load<eStencilOp>(material, Id::StencilOp);
}

// The operations for a failed stencil test and a failed depth test have properties apart from
// StencilOp, so setting that one does not change them.
void SetStencilOpFail(Material& material, eStencilOp value) {
    Store(material, Id::StencilOpFail, value);
}

eStencilOp GetStencilOpFail(const Material& material) {
    return Load<eStencilOp>(material, Id::StencilOpFail);
}

void SetStencilOpZFail(Material& material, eStencilOp value) {
    Store(material, Id::StencilOpZFail, value);
}

eStencilOp GetStencilOpZFail(const Material& material) {
    return Load<eStencilOp>(material, Id::StencilOpZFail);
}

// The write mask limits which stencil bits change and the read mask which are compared; 255 covers
// all eight bits.
void SetStencilWriteMask(Material& material, uint8_t value) {
    Store(material, Id::StencilWriteMask, value);
}

uint8_t GetStencilWriteMask(const Material& material) {
    return Load<uint8_t>(material, Id::StencilWriteMask);
}

void SetStencilReadMask(Material& material, uint8_t value) {
    Store(material, Id::SteancilReadMask, value);
}

uint8_t GetStencilReadMask(const Material& material) {
    return Load<uint8_t>(material, Id::SteancilReadMask);
}

// The outline repeats the seven stencil properties under names of its own. Changing these does not
// reach the mesh's, so a state meant for both has to be set twice.
void SetOutlineStencilCompare(Material& material, eCompareFunc value) {
    Store(material, Id::OutlineStencilCompare, value);
}

eCompareFunc GetOutlineStencilCompare(const Material& material) {
    return Load<eCompareFunc>(material, Id::OutlineStencilCompare);
}

void SetOutlineStencilID(Material& material, uint8_t value) {
    Store(material, Id::OutlineStencilID, value);
}

uint8_t GetOutlineStencilID(const Material& material) {
    return Load<uint8_t>(material, Id::OutlineStencilID);
}

void SetOutlineStencilOp(Material& material, eStencilOp value) {
    Store(material, Id::OutlineStencilOp, value);
}

eStencilOp GetOutlineStencilOp(const Material& material) {
    return Load<eStencilOp>(material, Id::OutlineStencilOp);
}

void SetOutlineStencilOpFail(Material& material, eStencilOp value) {
    Store(material, Id::OutlineStencilOpFail, value);
}

eStencilOp GetOutlineStencilOpFail(const Material& material) {
    return Load<eStencilOp>(material, Id::OutlineStencilOpFail);
}

void SetOutlineStencilOpZFail(Material& material, eStencilOp value) {
    Store(material, Id::OutlineStencilOpZFail, value);
}

eStencilOp GetOutlineStencilOpZFail(const Material& material) {
    return Load<eStencilOp>(material, Id::OutlineStencilOpZFail);
}

// Separate from the mesh's write mask, so the outline can leave alone stencil bits that the mesh
// writes.
void SetOutlineStencilWriteMask(Material& material, uint8_t value) {
    Store(material, Id::OutlineStencilWriteMask, value);
}

uint8_t GetOutlineStencilWriteMask(const Material& material) {
    return Load<uint8_t>(material, Id::OutlineStencilWriteMask);
}

void SetOutlineStencilReadMask(Material& material, uint8_t value) {
    Store(material, Id::OutlineSteancilReadMask, value);
}

uint8_t GetOutlineStencilReadMask(const Material& material) {
    return Load<uint8_t>(material, Id::OutlineSteancilReadMask);
}

// The keyword picks the shader variant, while the number keeps the choice in the property. A value
// outside the table's three turns all the shading keywords off but is still stored.
void SetShadingType(Material& material, eShadingType value) {
    EnableKeyword(material, m_ShaderKeywordName_ShaderType, value);
    Store(material, Id::ShadingType, value);
}

// The bool serves as the table index, so true turns _USING_ALPHATEST_ENABLE on and its DISABLE
// partner off. The threshold is left as it was.
void SetEnableAlphaTest(Material& material, bool value) {
    EnableKeyword(material, m_ShaderKeywordName_AlphaTest, value);
    Store(material, Id::Using_AlphaTest, value);
}

bool GetEnableAlphaTest(const Material& material) {
    return Load<bool>(material, Id::Using_AlphaTest);
}

// 0 is per vertex and 1 per pixel. The int is not checked: 2 would turn both keywords off, and
// GetLightingType would still return 2.
void SetLightingType(Material& material, int value) {
    EnableKeyword(material, m_ShaderKeywordName_Lighting, value);
    Store(material, Id::Lighting_Type, value);
}

int GetLightingType(const Material& material) {
    return Load<int>(material, Id::Lighting_Type);
}

void SetUsingFog(Material& material, bool value) {
    EnableKeyword(material, m_ShaderKeywordName_Fog, value);
    Store(material, Id::Using_Fog, value);
}

// Reads the stored number, so a fog keyword switched directly on the material does not show here.
bool GetUsingFog(const Material& material) {
    return Load<bool>(material, Id::Using_Fog);
}

// Keyword and number change together here too, so the getter below agrees with the variant in use.
void SetHalfAccuracyColor(Material& material, bool value) {
    EnableKeyword(material, m_ShaderKeywordName_HalfAccuracyColor, value);
    Store(material, Id::UsingHalfAccuracyColor, value);
}

bool GetHalfAccuracyColor(const Material& material) {
    return Load<bool>(material, Id::UsingHalfAccuracyColor);
}

// Chooses how the outline gets its colour by keyword; the colour itself, the width and the depth
// offset are set apart and stay as they are.
void SetOutlineType(Material& material, eOutlineType value) {
    EnableKeyword(material, m_ShaderKeywordName_OutlineType, value);
    Store(material, Id::OutlineType, value);
}

} // namespace CorvelShaderUtility
