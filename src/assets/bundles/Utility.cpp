/*
 * Gives the bundle system its paths, its device-bound key material and its file checks. The path
 * functions build on the device's folders at each call and hold no state, so they can be called in
 * any order. Names pass through Files::Confine before they become paths. The old cache is removed
 * by a routine that sends one job per place through RunJob, so the deleting is awaited and not
 * done in the caller's frame code.
 */
#include "assets/bundles/Utility.h"

#include "assets/bundles/RunJob.h"
#include "platform/assets/BundleFormat.h"
#include "platform/crypto/Digest.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

#include <fstream>
#include <sstream>

namespace AssetBundles {

FIELDS(AssetBundleVersionParam, name, version, crc, size, isEncrypt);
FIELDS(AssetBundleVersion, list);

// Ties the header's number to the real signature: FileDownloadHandler collects just that many
// bytes before it asks IsAssetbundle.
static_assert(Utility::AssetBundleFileHeader == BundleFormat::SIGNATURE.size());

namespace {

// Filled at compile time by a linear congruential generator. The unsigned state wraps at 32 bits
// by design, and its top byte is taken at each step. A change to the seed or to either constant
// changes the whole table.
constexpr auto SALT = [] {
    std::array<uint8_t, 256> salt{};
    uint32_t state = 0x7473'7564;
    for (uint8_t& byte : salt) {
        state = state * 1'664'525 + 1'013'904'223;
        byte = state >> 24;
    }
    return salt;
}();

// The setting is padded with spaces or cut to exactly four characters, so "ab" becomes "ab  " and
// "abcdef" becomes "abcd". Up to four characters of the device's identifier follow; the result has
// eight bytes only if the identifier has at least four.
Bytes DeviceBound(const std::string& setting, std::string_view builtIn) {
    constexpr size_t HALF = 4;
    const std::string text =
        fmt::format("{:<4.4}{}", Device::Config(setting, builtIn), Device::UniqueId().substr(0, HALF));
    return {text.begin(), text.end()};
}

} // namespace

std::string Utility::SavePath() {
    return Device::DataFolder() + "/" + SAVE_FOLDER;
}
std::string Utility::VersionCachePathBase() {
    return Device::DataFolder() + "/vc2";
}
std::string Utility::VersionCachePath() {
    return VersionCachePathBase() + "/vc.b";
}
std::string Utility::VersionCachePathTmp() {
    return VersionCachePathBase() + "/vc2.b2";
}
Bytes Utility::VersionCache_key() {
    return DeviceBound("assets.versionCacheKey", "t5Ud");
}
Bytes Utility::VersionCache_iv() {
    return DeviceBound("assets.versionCacheVector", "o1Kz");
}
ByteView Utility::HashPathSrc() {
    return SALT;
}

// The result can be dereferenced without a test because Android has a case in
// GetPlatformForAssetBundles.
std::string Utility::GetPlatformName() {
    // The bundles are built for the phone, and their folders on the asset server and among the built-in files are named
    // for it. The machine that runs the game is none of the platforms that have bundles, and asking for its own name
    // would find no folder at all, so every build asks for the phone's.
    return *GetPlatformForAssetBundles(RuntimePlatform::Android);
}

std::optional<std::string> Utility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::OSXPlayer: return "OSX";
    case RuntimePlatform::WindowsPlayer: return "Windows";
    case RuntimePlatform::IPhonePlayer: return "iOS";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::WebGLPlayer: return "WebGL";
    default: return std::nullopt;
    }
}

std::string Utility::GetFilePath(std::string_view fileName) {
    return Files::Confine(SavePath(), fileName).value_or("");
}

// Backslashes become slashes before the name is confined, so that both spellings of a separator
// are judged alike.
std::string Utility::GetStreamingPath(std::string_view fileName) {
    return Files::Confine(Device::BuiltInFolder() + "/" + GetPlatformName(), Strings::Replace(fileName, "\\", "/"))
        .value_or("");
}

std::string Utility::GetMD5(const std::string& path) {
    // Through Files, which finds a bundle that the writer has not yet taken to the disk.
    const Result<Bytes> file = Files::ReadWithin(path, BundleFormat::MAX_FILE_BYTES);
    if (!file)
        throw std::runtime_error(fmt::format("Cannot read {}: {}", path, file.Error()));
    return Digest::ToHex(Digest::Md5(*file));
}

// Hashes from the stream's current position to its end and holds all of it in memory; unlike
// GetMD5 it sets no limit on the size.
std::string Utility::GetMD5Proc(std::istream& stream) {
    std::ostringstream contents;
    contents << stream.rdbuf();
    return Digest::ToHex(Digest::Md5(Strings::AsBytes(contents.view())));
}

bool Utility::IsAssetbundle(ByteView bytes) {
    return BundleFormat::HasSignature(bytes);
}

// None of these places is in use now: the bundles are kept in "a.b2" and the version cache inside
// "vc2". A job that ends in an error stops the routine, and the places after it stay untouched.
Routine Utility::RemoveOldCacheAsync() {
    const std::string data = Device::DataFolder();
    const std::vector<std::string> places{Device::CacheFolder() + "/a.b", data + "/a.b", data + "/vc.b",
                                          data + "/vc.b2"};
    for (const std::string& place : places) {
        const Ref<Job> job = MakeJob(&DoWork_RemoveOldCache, MakeRef<RemoveOldCacheParam>(RemoveOldCacheParam{place}));
        co_await RunJob(job);
        if (job->IsError())
            co_return;
    }
}

void Utility::DoWork_RemoveOldCache(const RemoveOldCacheParam& param) {
    // The same name may be a folder or a single file, and each needs its own call.
    const bool isGone = Files::FolderExists(param.Path) ? Files::RemoveFolder(param.Path) : Files::Remove(param.Path);
    if (!isGone)
        throw std::runtime_error("Cannot remove " + param.Path);
}

} // namespace AssetBundles
