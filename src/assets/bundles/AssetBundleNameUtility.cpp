/*
 * Builds the names that bundles go by: resource names with a single extension, and disk names in
 * which folder and file are hashed apart.
 */
#include "assets/bundles/AssetBundleNameUtility.h"

#include "assets/bundles/Utility.h"
#include "platform/crypto/Digest.h"

std::string AssetBundleNameUtility::Encode(std::string_view name) {
    return Strings::Replace(name, EXTENSION, "").append(EXTENSION);
}

std::string CorvelAssetBundlesUtilityExt::ToBundleHashName(std::string_view bundlePath) {
    if (bundlePath.empty())
        return {};
    const std::string path = Strings::Replace(bundlePath, "\\", "/");
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the file.
    const std::string file = path.substr(path.rfind('/') + 1);
    // The file's name also goes from the folders' names. Installed files rely on that.
    const std::string folder = file.empty() ? path : Strings::Replace(path, file, "");
    // The folder is hashed with its slashes: "ab/cd/ab" has the file "ab" and the folder "/cd/".
    return folder.empty() ? GetStringHash(file) : GetStringHash(folder) + "/" + GetStringHash(file);
}

std::string CorvelAssetBundlesUtilityExt::GetStringHash(std::string_view text) {
    const std::string_view salt = Strings::AsText(AssetBundles::Utility::HashPathSrc());
    // The salt's prefix is as long as the text in UTF-16 units, not bytes; substr stops at the
    // salt's end.
    const std::string salted = std::string(text).append(salt.substr(0, Utf16::Length(text)));
    return Digest::ToHex(Digest::Md5(Strings::AsBytes(salted)));
}
