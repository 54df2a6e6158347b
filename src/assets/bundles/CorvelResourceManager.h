#pragma once

/// The one entry through which features load and release resources by name.
class CorvelResourceManager {
public:
    /// The manifest update failed, or a load error is still recorded. No new load starts meanwhile.
    static bool isError();
    /// Empties the disk cache and forgets its versions.
    static void AssetbundleCleanCache();
};
