/*
 * Fetches listed files ahead of use, and lets a camera draw a single frame into a texture. Names
 * must be added before OnStart, which starts all the loads together; Update then retries failures
 * and counts the files that are done until IsDownloadEnd holds. TownRenderSync works apart from
 * this.
 */
#include "town/world/TownResourceDownload.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/CorvelResource.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "platform/render/RenderTexture.h"

FIELDS(TownResourceDownload);
FIELDS(TownRenderSync);

void TownResourceDownload::AddResource(const std::string& name) {
    const std::string file = name + ".cuast";
    if (std::ranges::find(m_ListUp, file, &ResDownloadState::m_Filename) == m_ListUp.end()) {
        m_ListUp.push_back({nullptr, file});
    }
}

void TownResourceDownload::OnStart() {
    for (ResDownloadState& entry : m_ListUp) {
        entry.m_Handle = CorvelResourceManager::LoadHandler(entry.m_Filename, {CorvelResource::Option::DownloadOnly});
    }
}

void TownResourceDownload::Update() {
    for (ResDownloadState& entry : m_ListUp) {
        if (!entry.m_Handle || !entry.m_Handle->IsDone()) {
            continue;
        }
        if (entry.m_Handle->IsError()) {
            AssetBundleManager::RestartManifestUpdate();
            CorvelResourceManager::RetryHandler(entry.m_Handle);
            continue;
        }
        // Emptying the handle makes the loop skip this entry from now on, so each file is counted
        // once.
        CorvelResourceManager::UnloadHandler(std::exchange(entry.m_Handle, nullptr), false);
        ++m_BuildUpNum;
    }
}

void TownResourceDownload::OnDestroy() {
    for (ResDownloadState& entry : m_ListUp) {
        if (entry.m_Handle) {
            CorvelResourceManager::UnloadHandler(std::exchange(entry.m_Handle, nullptr), false);
        }
    }
}

void TownRenderSync::SetLinkRender(const Handle<Camera>& camera, const Ref<RenderTexture>& colour,
                                   const Ref<RenderTexture>& depth) {
    // One picture takes both the colour and the depth of the frame: the platform's targets carry their own depth.
    (void)depth;
    m_Camera = camera;
    m_Camera->SetTargetTexture(colour);
}

void TownRenderSync::OnPostRender() {
    // After the first frame m_Sync stays set and the camera is forgotten, so later calls leave its
    // target alone.
    if (m_Sync || !m_Camera) {
        return;
    }
    m_Camera->SetTargetTexture(nullptr);
    m_Sync = true;
    m_Camera = {};
}
