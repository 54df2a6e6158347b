#pragma once

#include "assets/bundles/CorvelResource.h"
#include "system/SingletonComponent.h"

class TextAsset;
namespace CorvelResource {
class DLSizeHandle;
}

/// The one entry through which features load and release resources by name: a bundle (the name contains ".cuast"), a
/// scene, or a built-in picture. While any error is recorded no new load starts, so whoever sees a handle fail must
/// retry it, clear its error or Discard it.
class CorvelResourceManager : public SingletonComponent<CorvelResourceManager> {
    COMPONENT(CorvelResourceManager, SingletonComponent<CorvelResourceManager>);

public:
    using Handler = CorvelResource::Handler;
    using Options = CorvelResource::Options;
    using Error = CorvelResource::Error;

    static constexpr int DEFAULT_RETRY_COUNT = 5;
    static constexpr const char* AB_EXTENSION = ".cuast";

    /// Shares the name's handle while that is loading, has failed or holds an asset; the other arguments are then
    /// ignored. A built-in picture is done, and its callback has run, on return.
    static Ref<Handler> LoadHandler(const std::string& resourceName, const std::string& assetName,
                                    Handler::LoadCallback callback, const Options& options = {});
    static Ref<Handler> LoadHandler(const std::string& resourceName, const Options& options = {}) {
        return LoadHandler(resourceName, "", nullptr, options);
    }
    static Ref<Handler> LoadHandler(const std::string& resourceName, const std::string& assetName,
                                    const Options& options = {}) {
        return LoadHandler(resourceName, assetName, nullptr, options);
    }
    static Ref<Handler> LoadHandler(const std::string& resourceName, Handler::LoadCallback callback,
                                    const Options& options = {}) {
        return LoadHandler(resourceName, "", std::move(callback), options);
    }
    /// Releases the handle that is listed under this one's name, and leaves its recorded error.
    static void UnloadHandler(const Ref<Handler>& handler, bool isForce = false);
    /// Gives up a handle in any state, with its recorded error, and empties the reference.
    static void Discard(Ref<Handler>& handler);
    /// Loads again when another holder, or the return to the title, has released the handle.
    static void RenewIfReleased(Ref<Handler>& handler);
    static void RetryHandler(const Ref<Handler>& handler);
    static void UnloadHandlerAll();
    static Routine UnloadHandlerAllAsync();
    static const OrderedMap<std::string, Ref<Handler>>& GetHandlerAll() { return Inst()->m_resourceHandlers; }
    /// The names whose handles are not done, or have failed.
    static std::vector<std::string> GetLoadingList();
    static int GetLoadingCount() { return Count(GetLoadingList()); }

    static Ref<CorvelResource::DLSizeHandle> CheckDLSize(std::vector<std::string> resourceNames);
    static void SetAssetbundleServer(const std::string& url, const Ref<TextAsset>& manifest);
    static Routine UpdateAssetbundleManifest();
    /// Empties the disk cache and forgets its versions.
    static void AssetbundleCleanCache();
    static Routine AssetbundleCleanCacheAsync();
    static std::string GetVersion(const std::string& resourceName);

    /// The manifest update failed, or a load error is still recorded.
    static bool isError() { return GetError() != Error::None; }
    static Error GetError();
    static OrderedMap<std::string, Error> GetErrors() { return Inst()->m_errorList; }
    static void ClearError();
    static void ClearError(const std::string& resourceName);
    static bool isReadyAssetbundle();
    static bool CanStartLoad() { return isReadyAssetbundle() && !isError(); }

    /// The attempts of a load that times out.
    static int retryCount() { return Inst()->m_retryCount; }
    static void SetRetryCount(int count) { Inst()->m_retryCount = count; }
    static float timeoutSec();
    static void SetTimeoutSec(float seconds);
    static bool quit();

private:
    friend class CorvelResource::Handler;

    void OnQuit() override;
    static void RecordError(const std::string& resourceName, Error error) { Inst()->m_errorList[resourceName] = error; }
    void Run(const Ref<Handler>& handler, Routine routine);

    int m_retryCount = DEFAULT_RETRY_COUNT;
    OrderedMap<std::string, Ref<Handler>> m_resourceHandlers;
    OrderedMap<std::string, Error> m_errorList;
};
