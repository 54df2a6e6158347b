#pragma once

// The TownResourceDownload family: TownResourceDownload, which brings the models that the town will show into the
// disk cache before the town is built, and TownRenderSync, which lets a camera draw one frame into a picture.

#include "platform/render/Camera.h"

class RenderTexture;
namespace CorvelResource {
class Handler;
}

class TownResourceDownload : public Component {
    COMPONENT(TownResourceDownload, Component);

public:
    struct ResDownloadState {
        Ref<CorvelResource::Handler> m_Handle;
        std::string m_Filename;
    };

    /// Listed once, however often it is added.
    void AddResource(const std::string& name);
    bool IsDownloadEnd() const { return m_BuildUpNum >= Count(m_ListUp); }
    int ListNum() const { return Count(m_ListUp); }

protected:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<ResDownloadState> m_ListUp;
    int m_BuildUpNum = 0;
};

/// Draws one frame of its camera into the pictures given, and then gives the camera back to the screen.
class TownRenderSync : public Component, public PostRenderListener {
    COMPONENT(TownRenderSync, Component);

public:
    void SetLinkRender(const Handle<Camera>& camera, const Ref<RenderTexture>& colour, const Ref<RenderTexture>& depth);
    bool IsSync() const { return m_Sync; }
    void OnPostRender() override;

private:
    Handle<Camera> m_Camera;
    bool m_Sync = false;
};
