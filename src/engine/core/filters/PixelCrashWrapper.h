#pragma once

#include "engine/core/filters/PixelCrash.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

class ScreenQuad;

/// Breaks the picture that one camera captures, on a quad that fills the view of another.
class PixelCrashWrapper : public Component, public PixelCrash {
    COMPONENT(PixelCrashWrapper, Component);

public:
    /// Its target texture is the picture.
    Handle<Camera> m_CrashTargetCamera;
    /// The orthographic camera that sees the quad.
    Handle<Camera> m_RenderCamera;

    /// False when it is set up already, or a camera or the base material is missing.
    bool Setup();
    void EnableRender(bool flg);
    void AttachTargetCamera();
    void SetMeshScale(float scale);
    void SetMeshColor(const Color& color);

private:
    void OnCreate() override { Setup(); }
    void Update() override { Step(); }
    bool RefreshPicture() override;

    Ref<Material> m_PixelCrashMaterialBase;
    Ref<RenderTexture> m_Texture;
    Handle<MeshRenderer> m_Renderer;
    Handle<ScreenQuad> m_Mesh;
    /// Replaces the picture.
    Ref<Texture> m_DebugTexture;
};
