/*
 * Draws a camera's image through the crash material. Setup makes that material once, and
 * OnRenderImage gives it the noise texture and the source image before the draw.
 */
#include "engine/core/filters/PixelCrashRenderer.h"

#include "engine/core/shading/CorvelShaderUtility.h"
#include "platform/render/Graphics.h"

FIELDS(PixelCrashRenderer, m_NoiseTexture, m_Param, m_DebugStartFlg);

bool PixelCrashRenderer::Setup() {
    if (m_PixelCrashMaterial)
        return false;
    Begin(MakeRef<Material>("Corvel/ProjDepend/PixelCrashShader"));
    // Begin has to come first, because this line and the next dereference m_PixelCrashMaterial.
    CorvelShaderUtility::SetUpForScreen(*m_PixelCrashMaterial, eBlendMode_None);
    CorvelShaderUtility::SetUsingTexture(*m_PixelCrashMaterial, eUsingTexture::Single, eTextureType_Albedo);
    return true;
}

// The picture comes with each frame, so all that can be missing is the material, before the first one.
bool PixelCrashRenderer::RefreshPicture() {
    // Returns early once the material exists, so repeated refreshes do not build another.
    Setup();
    return true;
}

void PixelCrashRenderer::EnableRender(bool flg) {
    m_isEnableRender = flg;
    SetEnabled(flg);
}

void PixelCrashRenderer::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    m_PixelCrashMaterial->SetTexture("_Texture_Noise", m_NoiseTexture);
    Graphics::BlitAs("_Texture_Albedo", source, destination, *m_PixelCrashMaterial);
}
