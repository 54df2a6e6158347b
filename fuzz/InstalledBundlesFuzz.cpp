// What the bundle system reads back from the device: an installed bundle, enciphered, deciphered and read as a
// bundle; the manifest, taken into the version cache as the manager takes it, and the cache written and read again;
// the version cache's file as it lies on the disk, and the table inside a good one.
#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleVersionCache.h"
#include "assets/bundles/Utility.h"
#include "platform/assets/AssetSet.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Cipher.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/Fuzz.h"

#include <filesystem>
#include <fstream>

using AssetBundles::Utility;

namespace {

enum Reader : size_t { BUNDLE, MANIFEST, CACHE_FILE, CACHE_TABLE, READERS };

/// Larger bundles only slow the run down; so do manifests of more bundles.
constexpr size_t MAX_SEED_BYTES = 64 * 1024;
constexpr size_t MAX_SEED_RECORDS = 20;
constexpr int LENGTH_BITS = 7;

void Plant(const std::string& path, std::string_view contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

std::string InstalledPath() {
    return Device::DataFolder() + "/a.b2/fu/fuzzed";
}

/// The decipher throws for a file that is damaged; the job that runs it for the loader keeps that as its failure.
std::optional<Bytes> Deciphered(ByteView file) {
    try {
        return AssetBundleCrypter().DecryptAsset(InstalledPath(), file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void ReadBundle(ByteView file) {
    const std::optional<Bytes> plain = Deciphered(file);
    Result<std::vector<AssetData>> assets = plain ? BundleFormat::Read(*plain) : Failure{"not deciphered"};
    if (assets)
        (void)MakeRef<AssetSet>("fuzzed.bin", std::move(*assets))->Preload();
}

void ReadManifest(std::string_view text) {
    Result<AssetBundles::AssetBundleVersion> manifest = Json::Read<AssetBundles::AssetBundleVersion>(text);
    if (!manifest)
        return;
    std::erase(manifest->list, nullptr);
    AssetBundleVersionCache cache;
    cache.SetVersionCacheFile(*manifest);
    cache.RemoveDataNotIncludedList(*manifest);
    Files::Remove(Utility::VersionCachePath());
    Files::Remove(Utility::VersionCachePathTmp());
    if (cache.SaveVersionCacheFile(true) && !AssetBundleVersionCache().LoadVersionCacheFile())
        throw std::logic_error("the version cache does not read back what it wrote");
}

void ReadCacheFile(std::string_view file) {
    Files::Remove(Utility::VersionCachePathTmp());
    Plant(Utility::VersionCachePath(), file);
    (void)AssetBundleVersionCache().LoadVersionCacheFile();
}

/// Sealed as the cache seals its table: under DES, in Base64, behind its length in groups of seven bits.
std::string SealedTable(std::string_view json) {
    const std::optional<Bytes> cipher =
        Cipher::EncryptDes(Strings::AsBytes(json), Utility::VersionCache_key(), Utility::VersionCache_iv());
    const std::string text = cipher ? Base64::Encode(*cipher) : "";
    std::string file;
    size_t length = text.size();
    for (; length >> LENGTH_BITS; length >>= LENGTH_BITS)
        file += static_cast<char>(length | 1 << LENGTH_BITS);
    return file + static_cast<char>(length) + text;
}

std::string PackedManifest() {
    for (const AssetData& asset : Fuzz::PackedAssets(
             "builtin", [](const std::string& kind) { return kind == TextAsset::StaticType().Name(); })) {
        if (asset.name != "manifest")
            continue;
        const auto set = MakeRef<AssetSet>("seed.bin", std::vector<AssetData>{asset});
        Result<AssetBundles::AssetBundleVersion> manifest =
            Json::Read<AssetBundles::AssetBundleVersion>(AssetAs<TextAsset>(set->Get(0))->GetText());
        manifest->list.resize(std::min(manifest->list.size(), MAX_SEED_RECORDS));
        return Json::Write(ToValue(*manifest));
    }
    throw std::runtime_error("the packed content has no manifest");
}

} // namespace

/// The installed bundles that are small enough as they lie on the disk, and a few records of the packed manifest, as
/// the manifest, as the file that the cache writes of it, and as the table inside that file.
std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder())) {
        if (entry.is_regular_file() && entry.file_size() <= MAX_SEED_BYTES &&
            entry.path().parent_path().parent_path().filename() == "a.b2")
            seeds.push_back(Chosen(BUNDLE, *Files::Read(entry.path())));
    }
    const std::string manifest = PackedManifest();
    seeds.push_back(Chosen(MANIFEST, Strings::AsBytes(manifest)));
    const AssetBundles::AssetBundleVersion records = *Json::Read<AssetBundles::AssetBundleVersion>(manifest);
    AssetBundleVersionCache cache;
    cache.SetVersionCacheFile(records);
    Files::Remove(Utility::VersionCachePath());
    Files::Remove(Utility::VersionCachePathTmp());
    if (!cache.SaveVersionCacheFile(true))
        throw std::runtime_error("cannot write " + Utility::VersionCachePath());
    seeds.push_back(Chosen(CACHE_FILE, *Files::Read(Utility::VersionCachePath())));
    AssetBundleVersionCache::VersionCache table;
    table.m_FileVersion = Utility::VersionCacheFileVersion;
    for (const auto& record : records.list)
        table.m_Dictionary[record->name] = *record;
    seeds.push_back(Chosen(CACHE_TABLE, Strings::AsBytes(Json::Write(ToValue(table)))));
    return seeds;
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, READERS);
    const std::string_view text = Strings::AsText(rest);
    switch (reader) {
    case BUNDLE: return ReadBundle(rest);
    case MANIFEST: return ReadManifest(text);
    case CACHE_FILE: return ReadCacheFile(text);
    default: return ReadCacheFile(SealedTable(text));
    }
}
