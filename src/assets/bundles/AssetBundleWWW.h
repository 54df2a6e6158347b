#pragma once

#include "platform/core/Result.h"
#include "platform/core/Routine.h"

class AssetBundle;
class BundleRequest;
class WebRequest;

/// Loads one bundle from the disk cache for the bundle manager. Make it with MakeRef, start Update, poll isDone.
/// A load that finds no usable file ends without a bundle and without an error text: the manager judges it.
class AssetBundleWWW : public Shareable {
public:
    static constexpr float DEFAULT_TIMEOUT = 10;

    /// With `isManifest` the bundle is fetched from `url` + its hashed name instead.
    AssetBundleWWW(const std::string& url, bool isManifest, std::string assetBundleName);
    ~AssetBundleWWW();

    /// Of the manifest mode's request.
    static float timeOutSec() { return m_timeOut; }
    static void SetTimeOutSec(float seconds) { m_timeOut = seconds; }
    /// How many loaders hold a slot.
    static int currentLoadCount() { return m_currentLoadCount; }

    const std::string& url() const { return m_url; }
    bool isManifest() const { return m_isManifest; }
    const std::string& assetBundleName() const { return m_assetBundleName; }
    bool isDone() const { return m_isDone; }
    const std::string& error() const { return m_error; }
    bool isError() const { return !m_error.empty(); }
    /// The error is the request's timeout, which the manager tries again: told by the request, never by the words.
    bool isTimedOut() const { return m_isTimedOut; }
    /// Of a load that ends without a bundle because the system refused its file, that cause; otherwise none.
    const Cause& cause() const { return m_cause; }
    const Ref<AssetBundle>& assetBundle() const { return m_assetBundle; }
    /// The caller wants the bundle present, not opened.
    bool isDownloadOnly() const { return m_isDownloadOnly; }
    void SetIsDownloadOnly(bool isDownloadOnly) { m_isDownloadOnly = isDownloadOnly; }
    bool isStreamingAssetsLoad() const { return m_isStreamingAssetsLoad; }
    /// Of the web request; always 0 for a load from the cache.
    float progress() const;
    const std::string& md5() const { return m_md5; }

    /// The whole load. The routine keeps the loader alive.
    Routine Update() { return Run(RefTo(this)); }
    /// Digests a file on a worker, into md5.
    Routine Job_GetMD5(std::string path);
    /// The result is empty when the file cannot be read.
    static Routine Job_GetMD5(std::string path, std::function<void(const std::string&)> setResultCallback);

    void SetError(std::string text, bool isTimedOut = false);
    /// Gives back its slots, once however often it is called.
    void DecrementLoadCount();
    void Dispose();
    /// Forgets everything, also that it holds a slot.
    void Clear();

private:
    static Routine Run(Ref<AssetBundleWWW> self);
    static bool CanStartLoad();
    Routine LoadFile();
    Routine LoadManifest();
    Routine Job(std::string filePath, Bytes src);
    Routine LoadFromFileAsync(std::string path);
    Routine LoadFromMemoryAsync(std::string path, Bytes bytes);
    Routine Receive(Ref<BundleRequest> request);
    uint32_t Integrity() const;

    static inline float m_timeOut = DEFAULT_TIMEOUT;
    static inline int m_currentLoadCount = 0;
    static inline int m_currentDownloadCount = 0;

    Ref<WebRequest> m_www;
    std::string m_url;
    bool m_isManifest;
    std::string m_assetBundleName;
    std::string m_assetBundleHashName;
    bool m_isDownloadOnly = false;
    Ref<AssetBundle> m_assetBundle;
    bool m_isDone = false;
    std::string m_error;
    bool m_isTimedOut = false;
    Cause m_cause;
    std::string m_md5;
    bool m_isCurrentLoad = false;
    bool m_isCurrentDownload = false;
    bool m_isStreamingAssetsLoad = false;
};
