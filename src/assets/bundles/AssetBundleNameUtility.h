#pragma once

#include <string>
#include <string_view>

/// A bundle's resource name ends in exactly one ".cuast".
class AssetBundleNameUtility {
public:
    static constexpr std::string_view EXTENSION = ".cuast";

    static std::string Encode(std::string_view name);
    static std::string Decode(std::string_view name) { return Encode(name); }
    static std::string AlphaEncode(std::string name) { return name; }
    static std::string AlphaDecode(std::string name) { return name; }
};

/// The names of bundles on the disk, which hide their paths.
class CorvelAssetBundlesUtilityExt {
public:
    /// One hash for the folders, if there are any, then "/" and one for the file.
    static std::string ToBundleHashName(std::string_view bundlePath);
    /// A salted MD5, as 32 lower-case digits.
    static std::string GetStringHash(std::string_view text);
};
