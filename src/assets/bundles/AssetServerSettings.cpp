/*
 * Chooses the asset server's address: the release one while Version::IsApplying holds, otherwise
 * the configured one.
 */
#include "assets/bundles/AssetServerSettings.h"

#include "platform/device/Device.h"
#include "system/Version.h"

ON_RUN_RESET {
    AssetServerSettings::m_assetServerReleaseURL.clear();
    AssetServerSettings::SetResourceVersionHash("");
}

std::string AssetServerSettings::assetServerURL() {
    if (Version::IsApplying())
        return m_assetServerReleaseURL;
    // With the hash "ab12", "/{0}/" becomes "/ab12/".
    return Strings::Replace(Device::Config("assets.serverUrl", "https://assets.tsudoi.invalid/{0}/"), "{0}",
                            m_resourceVersionHash);
}
