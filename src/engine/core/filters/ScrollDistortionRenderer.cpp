/*
 * Distorts a camera's image with the scrolling material. Setup makes it once, Update sends changed
 * settings, and OnRenderImage binds the textures and draws.
 */
#include "engine/core/filters/ScrollDistortionRenderer.h"

#include "engine/core/shading/CorvelShaderUtility.h"
#include "platform/render/Graphics.h"

FIELDS(ScrollDistortionRenderer, m_Level, m_NoiseParam, m_LevelParam, m_NoiseSpeed, m_LevelSpeed, m_NoiseTexture,
       m_LevelTexture);

void ScrollDistortionRenderer::Setup() {
    if (m_Material)
        return;
    m_Material = MakeMaterial(eBlendMode_None);
    CorvelShaderUtility::SetUsingTexture(*m_Material, eUsingTexture::Single, eTextureType_Albedo);
}

void ScrollDistortionRenderer::Update() {
    if (UpdateBackup(m_BackupLevel, m_Level))
        m_Material->SetFloat("_DistortionLevel", m_Level);
    // Scrolling first would count a newly set window as sent, and at speed 0 it would never reach
    // the material.
    SendChangedWindows(*m_Material);
    Scroll();
}

void ScrollDistortionRenderer::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!ChangesImage()) {
        Graphics::Blit(source, destination);
        return;
    }
    m_Material->SetTexture("_Texture_Noise", m_NoiseTexture);
    m_Material->SetTexture("_Texture_Level", m_LevelTexture);
    // The saved area's texture, if there is one, takes the place of the source.
    Graphics::BlitAs("_Texture_Albedo", m_SaveAreaTexture ? m_SaveAreaTexture : source, destination, *m_Material);
}
