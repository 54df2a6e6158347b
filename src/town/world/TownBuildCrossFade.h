#pragma once

#include "platform/render/Camera.h"

class Material;
class RenderTexture;
class TownBuilder;
class TownRenderSync;

/// The switch between day and night: the models of the new time come into the cache, one frame of the old town is
/// laid over the screen, the town is built again behind it, and the picture then fades out in a quarter second.
class TownBuildCrossFade : public Component {
    COMPONENT(TownBuildCrossFade, Component);

public:
    static Handle<TownBuildCrossFade> CreateFade(const Handle<TownBuilder>& builder);
    void SetUp(const Handle<TownBuilder>& builder);
    void CreateCaptureCamera();
    /// The steps in order: the new time's models load, the town is drawn into a picture, the town is built again
    /// behind the picture, and the picture fades out.
    enum class eStep { PreLoad, WaitPreLoad, WaitCapture, WaitRebuild, FadeOut };

    int Step() const { return ToInt(m_Step); }
    const Ref<Material>& FadeMaterial() const { return m_FadeMtl; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdatePreLoad();
    void UpdateWaitPreLoad();
    void UpdateWaitCapture();
    void UpdateWaitRebuild();
    void UpdateFadeOut();

    eStep m_Step = eStep::PreLoad;
    Handle<Camera> m_RenderCamera;
    Handle<Node> m_CaptureCamera;
    Ref<Material> m_FadeMtl;
    Ref<RenderTexture> m_RenderTarget;
    Ref<RenderTexture> m_RenderDepth;
    Handle<TownBuilder> m_Builder;
    Handle<TownRenderSync> m_RenderSync;
    float m_FadeTime = 0;
};
