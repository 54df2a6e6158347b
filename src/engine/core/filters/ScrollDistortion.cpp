/*
 * Makes the distortion material and moves its two texture windows. The order in a frame is
 * SendChangedWindows, then Scroll, because Scroll overwrites the backups that the sending compares
 * with.
 */
#include "engine/core/filters/ScrollDistortion.h"

#include "engine/core/shading/CorvelShaderUtility.h"

namespace {

/// Keeps the offset between -1 and 1, with its sign.
void ScrollWindow(Vector4& window, Vector2 speed) {
    // Moves just the offsets in x and y; the tile numbers in z and w stay.
    for (const int axis : {0, 1}) {
        const float moved = window[axis] + speed[axis] * Time::Delta();
        // Drops whole tiles, so 1.05 becomes 0.05 and -1.05 becomes -0.05. The offset stays small
        // and keeps its precision however long it scrolls.
        window[axis] = moved - std::trunc(moved);
    }
}

} // namespace

Ref<Material> ScrollDistortion::MakeMaterial(eBlendMode blendMode) const {
    Ref<Material> material = MakeRef<Material>("ProjDepend/ScrollDistortionShader");
    CorvelShaderUtility::SetUpForScreen(*material, blendMode);
    material->SetFloat("_DistortionLevel", m_Level);
    material->SetVector("_NoiseTextureParam", m_NoiseParam);
    material->SetVector("_LevelTextureParam", m_LevelParam);
    return material;
}

void ScrollDistortion::SendChangedWindows(Material& material) const {
    if (m_NoiseParam != m_BackupNoiseParam)
        material.SetVector("_NoiseTextureParam", m_NoiseParam);
    if (m_LevelParam != m_BackupLevelParam)
        material.SetVector("_LevelTextureParam", m_LevelParam);
}

void ScrollDistortion::Scroll() {
    m_BackupNoiseParam = m_NoiseParam;
    m_BackupLevelParam = m_LevelParam;
    ScrollWindow(m_NoiseParam, m_NoiseSpeed);
    ScrollWindow(m_LevelParam, m_LevelSpeed);
}
