#include "assets/bundles/AssetbundleCache.h"

#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/RunJob.h"
#include "assets/bundles/Utility.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleFormat.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"
#include "platform/device/SettingsStore.h"

#include <filesystem>

using AssetBundles::Utility;

namespace {

struct GetIsEncryptedParam {
    std::string savePath;
    bool isEncrypted = false;
};

struct ExistParam {
    std::string savePath;
    bool exists = false;
};

struct LoadAssetbundleParam {
    std::string savePath;
    bool exists = false;
    /// There at first, and gone once its read failed.
    bool isGone = false;
    std::optional<Bytes> dst = {};
    /// Why a file that is there could not be read.
    Cause why;
};

struct SaveAssetbundleParam {
    std::string savePath;
    Bytes bytes;
};

/// The job of each file that has one. It is held by its routine and its worker, so a stopped routine blocks nobody.
PerRun<std::unordered_map<std::string, Weak<Job>>> m_accessLists;

bool IsBusy(const std::string& fileName) {
    const Ref<Job> job = (*m_accessLists)[fileName].Lock();
    return job && !job->IsDone();
}

/// An empty name stands for the whole cache.
std::string PlaceOf(const std::string& name) {
    return name.empty() ? Utility::SavePath() : Utility::GetFilePath(name);
}

/// Through Files, so that a bundle that the writer has not finished writing cannot come back.
void RemoveFile(const std::string& path) {
    if (!Files::Remove(path))
        throw std::runtime_error("cannot delete " + path);
}

bool TryToClean(const std::string& name, const std::function<void(const std::string& place)>& clean) {
    try {
        const std::string place = PlaceOf(name);
        if (place.empty())
            throw std::invalid_argument(name + " is outside the cache");
        clean(place);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("AssetbundleCache.CleanCache Exception : {0}", error.what());
        return false;
    }
}

} // namespace

std::string AssetbundleCache::GetFilePath() const {
    return PlaceOf(m_fileName);
}

std::string AssetbundleCache::GetStreamingPath() const {
    return Utility::GetStreamingPath(m_fileName);
}

Routine AssetbundleCache::ExistAssetbundle() {
    // In lockstep the look is taken at once in a worker's place, so that a load takes the frames that it always took.
    if (AssetBundle::IsLockstep()) {
        const Files::UntalliedReads asAWorker;
        m_isExists = Files::Exists(GetFilePath());
        co_return;
    }
    const auto param = MakeRef<ExistParam>(ExistParam{GetFilePath()});
    co_await RunJob(MakeJob([](ExistParam& job) { job.exists = Files::Exists(job.savePath); }, param));
    m_isExists = param->exists;
}

Routine AssetbundleCache::RunAlone(Ref<Job> job) {
    while (IsBusy(m_fileName))
        co_await NextFrame();
    (*m_accessLists)[m_fileName] = job;
    co_await RunJob(job);
    if (!IsBusy(m_fileName))
        m_accessLists->erase(m_fileName);
}

// The worker that reads the file also looks whether it is there, before the read and after one that failed, so that
// the frame looks at nothing on the disk.
Routine AssetbundleCache::LoadAssetbundle(bool isStreamingAssetsLoad) {
    m_bytes.reset();
    m_why = {};
    if (isStreamingAssetsLoad) {
        co_await ExistAssetbundle();
        if (!m_isStreamingAssets)
            co_return;
    }

    const auto param =
        MakeRef<LoadAssetbundleParam>(LoadAssetbundleParam{isStreamingAssetsLoad ? GetStreamingPath() : GetFilePath()});
    const auto read = [](LoadAssetbundleParam& job) {
        job.exists = Files::Exists(job.savePath);
        if (!job.exists)
            return;
        Result<Bytes> bytes = Files::ReadWithin(job.savePath, BundleFormat::MAX_FILE_BYTES);
        if (bytes)
            job.dst = std::move(*bytes);
        else if (Files::Exists(job.savePath)) {
            Log::Warning("Cannot open the bundle {}: {}", job.savePath, bytes.Error());
            job.why = bytes.Why();
        } else
            job.isGone = true;
    };
    co_await RunAlone(MakeJob(read, param));
    if (!isStreamingAssetsLoad)
        m_isExists = param->exists;
    m_bytes = std::move(param->dst);
    m_why = std::move(param->why);
    if (param->isGone)
        DeleteVersion(m_fileName);
}

Routine AssetbundleCache::SaveAssetbundle(Bytes bytes) {
    const auto save = [](const SaveAssetbundleParam& job) {
        if (job.savePath.empty() || !Files::Write(job.savePath, job.bytes))
            Log::Warning("Cannot write the bundle {}", job.savePath);
    };
    co_await RunAlone(
        MakeJob(save, MakeRef<SaveAssetbundleParam>(SaveAssetbundleParam{GetFilePath(), std::move(bytes)})));
}

Routine AssetbundleCache::GetIsEncrypted(bool isStreamingAssetsLoad) {
    const auto param =
        MakeRef<GetIsEncryptedParam>(GetIsEncryptedParam{isStreamingAssetsLoad ? GetStreamingPath() : GetFilePath()});
    if (!Files::Exists(param->savePath))
        co_return;
    const auto look = [](GetIsEncryptedParam& job) {
        job.isEncrypted =
            !Utility::IsAssetbundle(Files::ReadHead(job.savePath, Utility::AssetBundleFileHeader).value());
    };
    co_await RunAlone(MakeJob(look, param));
    m_isEncrypted = param->isEncrypted;
}

Routine AssetbundleCache::CleanCacheAsync() {
    if (!m_fileName.empty())
        DeleteVersion(m_fileName);
    const auto param = MakeRef<Utility::RemoveOldCacheParam>(Utility::RemoveOldCacheParam{GetFilePath()});
    if (!Files::Exists(param->Path) && !Files::FolderExists(param->Path))
        co_return;
    co_await RunJob(MakeJob(&Utility::DoWork_RemoveOldCache, param));
}

// The screens that ask show what is cached as they open, and ask again; the cache changes only through the game's own
// writes, downloads and removals, which the file layer counts.
bool AssetbundleCache::IsExist(std::string_view fileName) {
    return Files::ExistsAsLastSeen(
        Utility::GetFilePath(CorvelAssetBundlesUtilityExt::ToBundleHashName(Strings::ToLower(fileName))));
}

bool AssetbundleCache::CleanCache(const std::string& bundleName) {
    if (bundleName.empty())
        return CleanCacheByDirectoryName(bundleName);
    return TryToClean(bundleName, [&](const std::string& place) {
        RemoveFile(place);
        DeleteVersion(bundleName);
    });
}

bool AssetbundleCache::CleanCacheByDirectoryName(const std::string& directoryName) {
    return TryToClean(directoryName, [](const std::string& place) { CleanCacheProc(place, ""); });
}

void AssetbundleCache::CleanCacheProc(const std::string& folder, const std::string& path) {
    for (const std::string& name : Files::ListFiles(folder)) {
        DeleteVersion(path + name);
        RemoveFile(folder + "/" + name);
    }
    for (const std::string& name : Files::ListFolders(folder))
        CleanCacheProc(folder + "/" + name, path + name + "/");
}

void AssetbundleCache::DeleteVersion(const std::string& fileName) {
    Device::Settings().Remove(PREFS_VERSION_KEY + fileName);
}
