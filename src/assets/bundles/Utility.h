#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/Routine.h"

#include <iosfwd>

namespace AssetBundles {

/// What the manifest says of one bundle.
struct AssetBundleVersionParam {
    RECORD(AssetBundleVersionParam);

    /// The hashed file name.
    std::string name;
    /// The file's MD5.
    std::string version;
    /// The integrity value with which the bundle is opened.
    uint32_t crc = 0;
    int64_t size = 0;
    bool isEncrypt = false;
};

/// The manifest, shipped as JSON in the built-in text "manifest".
struct AssetBundleVersion {
    RECORD(AssetBundleVersion);

    std::vector<Ref<AssetBundleVersionParam>> list;
};

enum class RuntimePlatform { OSXPlayer, WindowsPlayer, IPhonePlayer, Android, WebGLPlayer, Other };

/// The fixed places and numbers of the bundle system, and its small file operations. The places follow the installed
/// device, so nothing has to be initialised.
class Utility {
public:
    struct RemoveOldCacheParam {
        std::string Path;
    };

    static constexpr const char* SAVE_FOLDER = "a.b2";
    static constexpr const char* VersionCacheFileVersion = "0.2";
    static constexpr const char* AssetBundlesOutputPath = "AssetBundles";
    static constexpr const char* VersionFileName = "v.b";
    /// The length of a plain bundle's signature.
    static constexpr size_t AssetBundleFileHeader = 7;
    static constexpr int AssetBundleSystemVersion = 4;
    static constexpr int AssetBundleEncryptVersion = 6;
    static constexpr int AssetBundleEncryptRangePercentIni = 1;
    static constexpr int AssetBundleEncryptRangePercentFin = 100;

    /// The disk cache of bundles.
    static std::string SavePath();
    static std::string VersionCachePathBase();
    static std::string VersionCachePath();
    static std::string VersionCachePathTmp();
    /// Eight bytes each, half of them from the device's identifier: the file opens only where it was written.
    static Bytes VersionCache_key();
    static Bytes VersionCache_iv();
    /// The 256 bytes that salt file names. Changing them orphans every installed bundle.
    static ByteView HashPathSrc();

    /// The phone's, on every machine: its bundles are the ones there are.
    static std::string GetPlatformName();
    static std::optional<std::string> GetPlatformForAssetBundles(RuntimePlatform platform);

    /// Both are empty for a name that would lead out of their folder.
    static std::string GetFilePath(std::string_view fileName);
    static std::string GetStreamingPath(std::string_view fileName);
    static std::string GetStreamingAssetURL(std::string_view fileName) { return GetStreamingPath(fileName); }

    /// Throws when the file cannot be read.
    static std::string GetMD5(const std::string& path);
    static std::string GetMD5Proc(std::istream& stream);
    static bool IsAssetbundle(ByteView bytes);

    /// Removes what older releases left behind, one place after the other, up to the first failure.
    static Routine RemoveOldCacheAsync();
    /// Throws when something stays.
    static void DoWork_RemoveOldCache(const RemoveOldCacheParam& param);
};

} // namespace AssetBundles
