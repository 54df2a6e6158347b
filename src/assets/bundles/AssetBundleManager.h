#pragma once

#include "assets/bundles/Utility.h"
#include "system/SingletonComponent.h"

class AssetBundle;
class AssetBundleLoadAssetOperation;
class AssetBundleLoadOperation;
class AssetBundleManifest;
class AssetBundleVersionCache;
class AssetBundleWWW;
class TextAsset;

struct LoadedAssetBundle {
    Ref<AssetBundle> m_AssetBundle;
};

/// Knows the manifest and keeps the open bundles, by lower-case name. The tables outlive the component, which only
/// runs the loaders and steps the operations. Features go through CorvelResourceManager.
class AssetBundleManager : public SingletonComponent<AssetBundleManager> {
    COMPONENT(AssetBundleManager, SingletonComponent<AssetBundleManager>);

public:
    enum class ErrorType { None, Timeout, Unknown };
    enum class LogMode { All, JustErrors };
    using OperationCallback = Callback<Ref<AssetBundleLoadOperation>>;
    using Names = std::vector<std::string>;

    static constexpr uint32_t MAX_POOL_AB_VERSION_CACHE_DIRTY_COUNT = 64;

    /// Reads the shipped manifest, unless the manager is ready already.
    static void Initialize(const std::string& url, const Ref<TextAsset>& manifest);
    /// Without a usable manifest, the version cache's file answers.
    Routine UpdateManifest();
    static void RestartManifestUpdate();
    static bool manifestUpdateError();
    /// Whether the manifest has been read.
    static bool isReady();
    static void SetIsReady(bool isReady);

    static const std::string& BaseDownloadingURL();
    static void SetBaseDownloadingURL(std::string url);
    static void SetSourceAssetBundleURL(const std::string& absolutePath);
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    /// The built-in text "AssetBundleServerURL", if there is one, takes the place of `url`.
    static void SetDevelopmentAssetBundleServer(const std::string& url);
    static std::string GetStreamingAssetsPath();
    static LogMode logMode();
    static void SetLogMode(LogMode mode);
    static float timeoutSec();
    static void SetTimeoutSec(float seconds);
    static AssetBundleVersionCache& assetBundleVersionCache();
    static const OrderedMap<std::string, Ref<AssetBundleWWW>>& downloadingWWWs();

    /// Empty when no table knows the name. The version cache holds over the manifest.
    static Ref<AssetBundles::AssetBundleVersionParam> GetBundleVersionParam(const std::string& hashedName,
                                                                            bool isStreamingAssets);
    // Empty or 0 without a record.
    static std::string GetBundleVersion(const std::string& hashedName, bool isStreamingAssets);
    static uint32_t GetBundleCRC(const std::string& hashedName, bool isStreamingAssets);
    static int64_t GetBundleSize(const std::string& hashedName, bool isStreamingAssets);

    // Each request that is not download-only is paired with one UnloadAssetBundle, also after a failure.
    /// An empty `assetName` loads every asset.
    static Ref<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& name, const std::string& assetName,
                                                             const TypeInfo& type, OperationCallback callback = {});
    static Ref<AssetBundleLoadAssetOperation> LoadSubAssetAsync(const std::string& name, const std::string& assetName,
                                                                const TypeInfo& type, OperationCallback callback = {});
    static Ref<AssetBundleLoadOperation> LoadLevelAsync(const std::string& name, const std::string& levelName,
                                                        bool isAdditive, bool allowSceneActivation);
    static Ref<AssetBundleLoadOperation> DownloadOnlyAsync(const std::string& name, OperationCallback callback = {});
    static void LoadAssetBundle(const std::string& name, bool isLoadingAssetBundleManifest, bool isDownloadOnly);
    /// A new request like that of an asset or scene operation; empty for any other.
    static Ref<AssetBundleLoadOperation> Retry(const Ref<AssetBundleLoadOperation>& operation);
    /// The operation is no longer stepped. Its request still stands.
    static void Cancel(const Ref<AssetBundleLoadOperation>& operation);
    /// What was loaded from the bundle remains.
    static void UnloadAssetBundle(const std::string& name, bool doFlagUnload);
    static void UnloadErrors(const std::string& name);
    /// Of a bundle that failed, or one that it depends on, because the system refused its file: that cause.
    static Cause CauseOf(const std::string& name);
    static void UnloadFlag(const std::string& name);
    static void ClearFlags();

    /// Empty while it or a dependency loads, and after a failure.
    static Ref<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& name, ErrorType& error);
    /// Whether a download-only request has made it present.
    static bool GetLoadedAssetBundleFlag(const std::string& name, ErrorType& error);
    /// A loader for it or for a dependency is at work.
    static bool IsPending(const std::string& name);

    // Dependencies and variants come from a table that the shipped content does not have.
    static void SetAssetBundleManifest(Ref<AssetBundleManifest> manifest);
    static const Names& ActiveVariants();
    static void SetActiveVariants(Names variants);
    static bool IsDependence(const std::string& name);
    static void LoadDependencies(const std::string& name, bool isDownloadOnly);
    static Names RemakeListWithDependencies(const Names& names);
    /// The most preferred variant; nothing before the manager is ready.
    static std::optional<std::string> RemapVariantName(const std::string& name);

private:
    void Update() override;
    static void StartLoader(const std::string& name, bool isManifest, bool isDownloadOnly);

    bool m_isUpdate = false;
    Ref<TextAsset> localManifest;
};
