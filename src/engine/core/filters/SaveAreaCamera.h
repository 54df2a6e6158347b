#pragma once

#include "platform/render/Camera.h"

/// Makes the camera on its node draw into a texture of its own size, for other effects to read.
class SaveAreaCamera : public Component {
    COMPONENT(SaveAreaCamera, Component);

public:
    /// Once it has found a camera, a failure is final.
    bool Setup();
    bool IsAvailable() const { return m_isAvailable; }

    const Handle<Camera>& GetCamera() const { return m_TargetCamera; }
    /// None when it could not be made.
    const Ref<RenderTexture>& GetRenderTexture() const { return m_RenderTexture; }
    void EnableCamera(bool flag) { m_TargetCamera->SetEnabled(flag); }
    bool IsEnableCamera() const { return m_TargetCamera->IsEnabled(); }

private:
    void OnCreate() override { Setup(); }
    void Update() override;
    void CreateRenderTexture();

    Handle<Camera> m_TargetCamera;
    Ref<RenderTexture> m_RenderTexture;
    bool m_isAvailable = false;
    Vector2 m_ScreenSize;
};
