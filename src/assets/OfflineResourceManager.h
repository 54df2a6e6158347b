#pragma once

#include <deque>
#include <set>

class ADVDataBase;
class OfflineScriptPlayer;
namespace CorvelResource {
class Handler;
}

/// Brings into the disk cache what the player's own content needs: the resources of every story seen, the pictures and
/// models of every character owned, and the library's pictures. LoadFirstScript, then UpdatePrepare once a frame until
/// it is true, then Update until it is true.
class OfflineResourceManager {
public:
    /// How many requests start in one batch, and in each frame after it.
    static constexpr int DOWNLOAD_MAX_IN_PROC = 5;

    void LoadFirstScript();
    /// Reads the stories, one at a time. One that cannot be loaded is passed over.
    bool UpdatePrepare();
    /// A failed request counts as finished.
    bool Update();
    void Dispose();

    int DownloadedNum() const { return m_DownloadedNum; }
    int DownloadMax() const { return Count(m_DownloadResHandler) + Count(m_WaitDownloadResPaths); }

private:
    /// Starts the request, or queues it once the batch has `num` full; gives the batch's new count.
    int SetDownloadResHandler(const std::string& path, int num);
    void SetWaitDownloadAssetbundle();
    void StartDownload(const std::string& path);

    /// False when the player has seen no further story.
    bool StartScript();
    bool PrepareScript();
    void FetchScriptResources();
    void FinishScripts();
    void DownloadAssetbundles();

    /// A finished request leaves an empty entry.
    std::vector<Ref<CorvelResource::Handler>> m_DownloadResHandler;
    std::deque<std::string> m_WaitDownloadResPaths;
    int m_DownloadedNum = 0;
    Ref<OfflineScriptPlayer> m_ScriptPlayer;
    Ref<ADVDataBase> m_DB;
    /// The story resources handled so far, in all runs.
    std::set<std::string> m_ADVResourcePathList;
    bool m_PrepareScript = false;
    bool m_waitUnloadScript = false;
    int m_ScriptIndex = 0;
};
