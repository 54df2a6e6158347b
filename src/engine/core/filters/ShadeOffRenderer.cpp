/*
 * Sends a camera's image through a material that receives a list of scaled offsets. Until Setup
 * has made the material, or while there is nothing to blur, the image is copied as it is.
 */
#include "engine/core/filters/ShadeOffRenderer.h"

#include "engine/core/shading/CorvelShaderUtility.h"
#include "platform/render/Graphics.h"

namespace {

constexpr int MAX_OFFSETS = 16;

} // namespace

FIELDS(ShadeOffRenderer, m_Level, m_OffsetArray);

void ShadeOffRenderer::Setup() {
    if (m_Material)
        return;
    m_Material = MakeRef<Material>("ProjDepend/ShadeOffShader");
    CorvelShaderUtility::SetUpForScreen(*m_Material, eBlendMode_None);
}

void ShadeOffRenderer::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!ChangesImage()) {
        Graphics::Blit(source, destination);
        return;
    }
    // The buffer below has a fixed size, so entries past the sixteenth are dropped.
    const int count = std::min(Count(m_OffsetArray), MAX_OFFSETS);
    std::array<Vector4, MAX_OFFSETS> offsets;
    for (int i = 0; i < count; ++i) {
        const Vector4& offset = m_OffsetArray[i];
        // Only the shift follows the level: at 0.002 an entry of (-1, 1, 0, 1) becomes (-0.002,
        // 0.002, 0, 1), its weight untouched.
        offsets[i] = {offset.x * m_Level, offset.y * m_Level, offset.z, offset.w};
    }
    m_Material->SetVectorArray("m_OffsetArray", std::span(offsets).first(count));
    m_Material->SetInt("m_OffsetArrayNum", count);
    Graphics::BlitAs("_Texture_Albedo", source, destination, *m_Material);
}
