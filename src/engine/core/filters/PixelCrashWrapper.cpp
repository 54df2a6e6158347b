/*
 * Shows the target texture of one camera on a quad in front of another, drawn with the crash
 * material. Setup needs both cameras and the base material; after it, RefreshPicture looks up the
 * texture again and reports whether it can be drawn.
 */
#include "engine/core/filters/PixelCrashWrapper.h"

#include "engine/core/filters/ScreenQuad.h"
#include "engine/core/shading/CorvelShaderUtility.h"

FIELDS(PixelCrashWrapper, m_CrashTargetCamera, m_RenderCamera, m_PixelCrashMaterialBase, m_Param, m_DebugStartFlg,
       m_DebugTexture);
REQUIRED(PixelCrashWrapper, m_PixelCrashMaterialBase);

bool PixelCrashWrapper::Setup() {
    if (m_PixelCrashMaterial || !m_PixelCrashMaterialBase || !m_RenderCamera || !m_CrashTargetCamera)
        return false;
    // Works on a copy, so that the effect's settings stay out of the base material.
    Begin(m_PixelCrashMaterialBase->Copy());
    m_Renderer = GetNode()->GetOrAddComponent<MeshRenderer>();
    m_Renderer->SetMaterial(m_PixelCrashMaterial);
    // EnableRender may have run before there was a renderer, so the stored flag is applied here.
    m_Renderer->SetEnabled(m_isEnableRender);
    m_Mesh = GetNode()->GetOrAddComponent<ScreenQuad>();
    SetMeshScale(1);
    AttachTargetCamera();
    return true;
}

void PixelCrashWrapper::EnableRender(bool flg) {
    m_isEnableRender = flg;
    if (m_Renderer)
        m_Renderer->SetEnabled(flg);
}

void PixelCrashWrapper::AttachTargetCamera() {
    if (!m_CrashTargetCamera || !m_PixelCrashMaterial)
        return;
    m_Texture = m_CrashTargetCamera->TargetTexture();
    // m_Texture stays the camera's own target even when the debug texture is shown, so
    // RefreshPicture still depends on the capture.
    const Ref<Texture> picture = m_DebugTexture ? m_DebugTexture : Ref<Texture>(m_Texture);
    CorvelShaderUtility::SetTexture(*m_PixelCrashMaterial, picture, eTextureType_Albedo, 0);
}

bool PixelCrashWrapper::RefreshPicture() {
    AttachTargetCamera();
    return m_Texture && m_Texture->IsCreated();
}

void PixelCrashWrapper::SetMeshScale(float scale) {
    if (m_Mesh && m_RenderCamera)
        m_Mesh->Fit(m_RenderCamera, scale);
}

void PixelCrashWrapper::SetMeshColor(const Color& color) {
    if (m_Mesh)
        m_Mesh->Paint(color);
}
