#pragma once

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetBundleVersionCache.h"

/// What AssetBundleManager knows, for its own files only.
struct AssetBundleTables {
    template <class T>
    using ByName = std::unordered_map<std::string, T>;
    using Names = AssetBundleManager::Names;

    static AssetBundleTables& Get();

    /// The name, then the dependencies that were requested with it.
    Names WithDependencies(const std::string& name) const;

    AssetBundleManager::LogMode m_LogMode = AssetBundleManager::LogMode::All;
    std::string m_BaseDownloadingURL;
    Names m_ActiveVariants;
    Ref<AssetBundleManifest> m_AssetBundleManifest;
    // These two go by hashed name.
    ByName<Ref<AssetBundles::AssetBundleVersionParam>> m_IndividualVersion;
    ByName<Ref<AssetBundles::AssetBundleVersionParam>> m_StreamingAssetsVersion;
    bool m_manifestUpdateError = false;
    int m_manifestUpdateErrorCount = 0;
    ByName<Ref<LoadedAssetBundle>> m_LoadedAssetBundles;
    /// Of download-only requests: false while loading, then true.
    ByName<bool> m_AssetBundleFlags;
    OrderedMap<std::string, Ref<AssetBundleWWW>> m_DownloadingWWWs;
    ByName<AssetBundleManager::ErrorType> m_DownloadingErrors;
    /// Of the bundles in m_DownloadingErrors whose file the system refused, that cause.
    ByName<Cause> m_ErrorCauses;
    std::vector<Ref<AssetBundleLoadOperation>> m_InProgressOperations;
    ByName<int> m_ReferencedCounts;
    ByName<Names> m_Dependencies;
    AssetBundleVersionCache m_AssetBundleVersionCache;
    bool isReady = false;
};
