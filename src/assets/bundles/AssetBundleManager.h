#pragma once

#include "assets/bundles/Utility.h"

/// Knows the manifest and keeps the open bundles.
class AssetBundleManager {
public:
    /// Whether the manifest has been read.
    static bool isReady();
    /// Empty when no table knows the name.
    static Ref<AssetBundles::AssetBundleVersionParam> GetBundleVersionParam(const std::string& hashedName,
                                                                            bool isStreamingAssets);
    /// 0 without a record.
    static uint32_t GetBundleCRC(const std::string& hashedName, bool isStreamingAssets);
};
