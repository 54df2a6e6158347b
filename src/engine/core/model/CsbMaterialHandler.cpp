/*
 * Prepares a material's working block and makes the matrices that place its textures. Init fills
 * the block from the source. UpdateParam then makes matrices when the block's revision has moved,
 * and each texture skips the work if its own inputs are unchanged.
 */
#include "engine/core/model/CsbMaterialHandler.h"

FIELDS(CsbTextureParam, m_Name, m_eType, m_Layer, m_CoverageUV, m_TranslationUV, m_OffsetUV, m_RotateUV,
       m_LayerBlendMode, m_LayerBlendModeAlpha);
FIELDS(CsbMaterialParam, m_Diffuse, m_BlendMode, m_Texture, m_OutlineBlendMode, m_AlphaTestRefValue);
FIELDS(CsbMaterialHandler, m_Name, m_RefID, m_Src);

void CsbTextureParam::UpdateParam() {
    const Made made{
        {m_CoverageUV.x, m_CoverageUV.y, m_TranslationUV.x, m_TranslationUV.y, m_OffsetUV.x, m_OffsetUV.y, m_RotateUV}};
    // Nothing is remembered before the first call, so that one makes the matrix.
    if (m_Made == made)
        return;
    m_Made = made;
    // Shift by the turned offset, turn about half the scale, then scale: multiplied out, since it runs for every
    // texture in every frame.
    const float sine = std::sin(m_RotateUV * DEG_TO_RAD), cosine = std::cos(m_RotateUV * DEG_TO_RAD);
    const auto turn = [&](Vector2 v) { return Vector2(cosine * v.x - sine * v.y, sine * v.x + cosine * v.y); };
    // Both coverages must differ from 0.
    const Vector2 scale(1 / m_CoverageUV.x, 1 / m_CoverageUV.y);
    const Vector2 centre = scale / 2;
    // With coverage 2, no turn, and an offset of 0.5 in x, scale is 0.5 and centre 0.25, so the x
    // origin is 0.5 * (0.25 + 0.5 - 0.25) = 0.25.
    const Vector2 origin = scale * (centre + turn(turn(m_OffsetUV - m_TranslationUV) - centre));
    m_UVMat.At(0, 0) = scale.x * cosine;
    m_UVMat.At(0, 1) = scale.x * -sine;
    m_UVMat.At(1, 0) = scale.y * sine;
    m_UVMat.At(1, 1) = scale.y * cosine;
    m_UVMat.At(0, 3) = origin.x;
    m_UVMat.At(1, 3) = origin.y;
}

// The first match wins when two textures share a kind and a layer.
int CsbMaterialParam::SearchTexIndex(eTextureType texType, int layerID) const {
    return FindIndex(m_Texture, [&](const CsbTextureParam& texture) {
        return texture.m_eType == texType && texture.m_Layer == layerID;
    });
}

void CsbMaterialParam::UpdateParam() {
    for (CsbTextureParam& texture : m_Texture)
        texture.UpdateParam();
}

void CsbMaterialHandler::UpdateParam() {
    // A block that nobody wrote since holds the matrices of what it holds.
    if (m_MadeRevision == m_Work->m_Revision)
        return;
    m_MadeRevision = m_Work->m_Revision;
    m_Work->UpdateParam();
}

void CsbMaterialHandler::Init(Ref<CsbWritten> written, int index) {
    m_Written = std::move(written);
    m_Index = index;
    // The new block counts from 0 again, so a remembered 0 would match it and its matrices would
    // not be made.
    m_MadeRevision.reset();
    // Objects that took the previous block keep that one until their own Init runs again.
    m_Work = MakeRef<CsbMaterialParam>();
    m_Work->m_Diffuse = m_Src.m_Diffuse;
    m_Work->m_BlendMode = m_Src.m_BlendMode;
    m_Work->m_Texture = m_Src.m_Texture;
}
