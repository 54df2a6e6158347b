/*
 * Runs the change of town as a chain of steps, with Update calling the handler of the current step
 * once a frame. Each step waits for the builder or for the captured picture before it hands over
 * to the next. The picture has to be complete before the rebuild is requested, and it stays opaque
 * until the builder is back in its main mode. The capture camera and the quad hang under the
 * fade's own node, so destroying that node ends the whole effect.
 */
#include "town/world/TownBuildCrossFade.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Screen.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownResourceDownload.h"

FIELDS(TownBuildCrossFade);

Handle<TownBuildCrossFade> TownBuildCrossFade::CreateFade(const Handle<TownBuilder>& builder) {
    const Handle<TownBuildCrossFade> fade = Node::Create("FadeModels")->AddComponent<TownBuildCrossFade>();
    fade->SetUp(builder);
    return fade;
}

// The town camera may be missing; the later steps then capture nothing and use default camera
// values.
void TownBuildCrossFade::SetUp(const Handle<TownBuilder>& builder) {
    m_Builder = builder;
    m_RenderCamera = builder ? builder->TownCameraView() : Handle<Camera>();
}

namespace {

/// How long the old town's picture takes to fade out, in seconds.
constexpr float FADE_OUT_TIME = 0.25f;

} // namespace

void TownBuildCrossFade::Update() {
    if (!m_Builder) {
        return;
    }
    switch (m_Step) {
    case eStep::PreLoad: UpdatePreLoad(); break;
    case eStep::WaitPreLoad: UpdateWaitPreLoad(); break;
    case eStep::WaitCapture: UpdateWaitCapture(); break;
    case eStep::WaitRebuild: UpdateWaitRebuild(); break;
    case eStep::FadeOut: UpdateFadeOut(); break;
    }
}

void TownBuildCrossFade::UpdatePreLoad() {
    m_Builder->PreLoadResource();
    m_Step = eStep::WaitPreLoad;
}

void TownBuildCrossFade::UpdateWaitPreLoad() {
    if (!m_Builder->IsEndPreLoadResource()) {
        return;
    }
    // The colour picture carries no depth of its own, so a second texture of the same size serves
    // as depth while the town is drawn.
    m_RenderTarget = MakeRef<RenderTexture>(Screen::Width(), Screen::Height(), PixelFormat::RGB565, false);
    m_RenderDepth = MakeRef<RenderTexture>(Screen::Width(), Screen::Height(), PixelFormat::Depth, true);
    m_RenderTarget->Create();
    m_RenderDepth->Create();
    if (m_RenderCamera) {
        m_RenderSync = m_RenderCamera->GetNode()->AddComponent<TownRenderSync>();
        m_RenderSync->SetLinkRender(m_RenderCamera, m_RenderTarget, m_RenderDepth);
    }
    m_Step = eStep::WaitCapture;
}

void TownBuildCrossFade::UpdateWaitCapture() {
    if (m_RenderSync && !m_RenderSync->IsSync()) {
        return;
    }
    // This component sits on the town camera's node, so destroying the fade would not remove it.
    if (m_RenderSync) {
        m_RenderSync->DestroyComponent();
    }
    m_RenderDepth->Release();
    m_RenderDepth = nullptr;
    // The picture must cover the screen before the rebuild starts, or the change of models would
    // show.
    CreateCaptureCamera();
    m_Builder->RebuildObject();
    m_Step = eStep::WaitRebuild;
}

void TownBuildCrossFade::UpdateWaitRebuild() {
    if (m_Builder->Mode() == TownBuilder::eMode::Main) {
        m_Step = eStep::FadeOut;
    }
}

void TownBuildCrossFade::UpdateFadeOut() {
    m_FadeTime += Time::Delta();
    if (m_FadeTime >= FADE_OUT_TIME) {
        GetNode()->Destroy();
    } else if (m_FadeMtl) {
        // The alpha falls in a straight line: after 0.1 s it is 1 - 0.1 / 0.25 = 0.6.
        m_FadeMtl->SetColor(PropertyId("_Color"), Color(1, 1, 1, 1 - m_FadeTime / FADE_OUT_TIME));
    }
}

void TownBuildCrossFade::CreateCaptureCamera() {
    const Handle<Node> root(GetNode());
    const int filter = Layers::IndexOf("FldFilter");
    m_CaptureCamera = Node::Create("Capture_Camera", root);
    const Handle<Camera> camera = m_CaptureCamera->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(m_RenderCamera ? m_RenderCamera->OrthographicSize() : 1);
    camera->SetCullingMask(LayerMask::Of("FldFilter"));
    // One above the town camera's depth, so this camera draws after it; with nothing cleared, the
    // new town stays visible through the fading picture.
    camera->SetDepth((m_RenderCamera ? m_RenderCamera->Depth() : 0) + 1);
    camera->SetNearClip(0);
    camera->SetFarClip(100);
    camera->SetClearMode(ClearMode::Nothing);
    m_RenderTarget->SetFilterMode(FilterMode::Point);

    const Handle<Node> quad = Node::Create("CaptureRenderObj", root);
    quad->SetLayer(filter);
    // Depth 10 lies within the camera's clip range of 0 to 100.
    quad->SetLocalPosition({0, 0, 10});
    const auto mesh = MakeRef<Mesh>();
    mesh->SetPositions({{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}});
    mesh->SetUVs({{0, 1}, {1, 1}, {0, 0}, {1, 0}});
    mesh->SetIndices({0, 1, 2, 2, 1, 3});
    mesh->RecalculateBounds();
    quad->AddComponent<MeshFilter>()->SetMesh(mesh);
    m_FadeMtl = MakeRef<Material>("Town/FadeSprite");
    m_FadeMtl->SetTexture(PropertyId("_MainTex"), m_RenderTarget);
    quad->AddComponent<MeshRenderer>()->SetMaterial(m_FadeMtl);
}

// The depth texture is normally gone since the capture; the check covers a fade destroyed before
// that step.
void TownBuildCrossFade::OnDestroy() {
    if (m_RenderTarget) {
        m_RenderTarget->Release();
    }
    m_RenderTarget = nullptr;
    if (m_RenderDepth) {
        m_RenderDepth->Release();
    }
    m_RenderDepth = nullptr;
    m_FadeMtl = nullptr;
}
