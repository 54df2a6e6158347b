#pragma once

#include <string>

/// Where the asset server would be. Nothing is fetched from it.
class AssetServerSettings {
public:
    /// Takes the place of the usual address while the app is under review; see APIUtility::ApplyingOn.
    static inline std::string m_assetServerReleaseURL;

    /// The setting "assets.serverUrl" with the resource version for its "{0}". Ends with "/".
    static std::string assetServerURL();
    static constexpr bool awakeCleanCache() { return false; }
    static const std::string& resourceVersionHash() { return m_resourceVersionHash; }
    static void SetResourceVersionHash(std::string hash) { m_resourceVersionHash = std::move(hash); }

private:
    static inline std::string m_resourceVersionHash;
};
