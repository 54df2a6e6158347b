/*
 * Loads one bundle in a routine that is resumed frame by frame. A cache load waits for one of a
 * limited number of slots, then opens a plain file directly, or has an encrypted one read and
 * decrypted by workers and opens it from memory. A manifest load fetches its bytes from the web
 * and takes no slot. Each opened request ends in Receive, which keeps the bundle or the cause, and
 * Run then marks the loader done and gives back its slot.
 */
#include "assets/bundles/AssetBundleWWW.h"

#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/AssetbundleCache.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/bundles/RunJob.h"
#include "net/ProjDepend.h"
#include "platform/assets/AssetBundle.h"
#include "platform/web/WebRequest.h"

using AssetBundles::Utility;

namespace {

constexpr int HTTP_OK = 200;
/// For a bundle that the manifest gives no size: some thirty times the largest that the game ships (2.2 MB).
constexpr int64_t MAX_UNLISTED_BUNDLE_BYTES = int64_t{64} << 20;

// Shared by the routine and its worker: the routine fills src before the job starts and reads dst
// only after RunJob has ended.
struct JobParam {
    std::string filePath;
    Bytes src;
    std::optional<Bytes> dst = {};
};

struct JobParam_GetMD5 {
    std::string path;
    std::string md5 = {};
};

void DoWorkJob(JobParam& param) {
    param.dst = AssetBundleCrypter().DecryptAsset(param.filePath, std::exchange(param.src, {}));
}

void DoWorkJob_GetMD5(JobParam_GetMD5& param) {
    param.md5 = Utility::GetMD5(param.path);
}

} // namespace

ON_RUN_RESET {
    AssetBundleWWW::SetTimeOutSec(AssetBundleWWW::DEFAULT_TIMEOUT);
}

// The hash is taken from m_assetBundleName, not from the parameter, which has been moved from by
// then. This needs the member to stay declared before m_assetBundleHashName.
AssetBundleWWW::AssetBundleWWW(const std::string& url, bool isManifest, std::string assetBundleName)
    : m_isManifest(isManifest), m_assetBundleName(std::move(assetBundleName)),
      m_assetBundleHashName(CorvelAssetBundlesUtilityExt::ToBundleHashName(m_assetBundleName)) {
    m_url = url + m_assetBundleHashName;
}

// A loader dropped before Run reaches its end still gives back its slot here.
AssetBundleWWW::~AssetBundleWWW() {
    DecrementLoadCount();
    Dispose();
}

float AssetBundleWWW::progress() const {
    return m_www ? m_www->DownloadProgress() : 0;
}

// Static, with the reference as a parameter, so that the coroutine's own frame owns the loader
// across each wait.
Routine AssetBundleWWW::Run(Ref<AssetBundleWWW> self) {
    Routine load = self->m_isManifest ? self->LoadManifest() : self->LoadFile();
    co_await std::move(load);
    self->m_isDone = true;
    self->DecrementLoadCount();
}

bool AssetBundleWWW::CanStartLoad() {
    return AssetBundleManager::isReady() && m_currentLoadCount < ProjDepend::ASSETBUNDLE_MAX_LOADING_COUNT &&
           !CorvelResourceManager::isError();
}

Routine AssetBundleWWW::LoadFile() {
    AssetbundleCache cache(m_assetBundleHashName);
    while (!CanStartLoad())
        co_await NextFrame();
    // Nothing suspends between the last check and this step, so another routine on the same thread
    // cannot take the slot in between.
    ++m_currentLoadCount;
    m_isCurrentLoad = true;

    co_await cache.ExistAssetbundle();
    const auto record = AssetBundleManager::GetBundleVersionParam(m_assetBundleHashName, m_isStreamingAssetsLoad);
    // A missing record, a missing file and a download-only request all end here with no bundle,
    // error or cause. Run still marks the load done.
    if (!record || (!cache.isExists() && !m_isStreamingAssetsLoad) || m_isDownloadOnly)
        co_return;
    if (!record->isEncrypt) {
        co_await LoadFromFileAsync(cache.GetFilePath());
        co_return;
    }
    co_await cache.LoadAssetbundle(m_isStreamingAssetsLoad);
    // The file can vanish or fail to read after the first look, so the bytes are checked again and
    // the cache's cause is passed on.
    if (cache.bytes())
        co_await Job(cache.GetFilePath(), *cache.TakeBytes());
    else
        m_cause = cache.why();
}

Routine AssetBundleWWW::Job(std::string filePath, Bytes src) {
    const auto param = MakeRef<JobParam>(JobParam{filePath, std::move(src)});
    co_await RunJob(MakeJob(&DoWorkJob, param));
    // A missing result becomes empty bytes, and LoadFromMemoryAsync judges those like any others.
    co_await LoadFromMemoryAsync(filePath, std::move(param->dst).value_or(Bytes()));
}

// Not a coroutine itself: the request is made during the call, and only the wait for it is left to
// Receive.
Routine AssetBundleWWW::LoadFromFileAsync(std::string path) {
    return Receive(AssetBundle::OpenFile(path, Integrity()));
}

Routine AssetBundleWWW::LoadFromMemoryAsync(std::string path, Bytes bytes) {
    if (!Utility::IsAssetbundle(bytes)) {
        // The load still ends without a bundle and without an error text, but the log names the file: the manager
        // reports no more than that the bundle could not be had.
        Log::Warning("Cannot open {} ({}): it is damaged", m_assetBundleName, path);
        co_return;
    }
    co_await Receive(
        AssetBundle::OpenMemory(std::move(bytes), Integrity(), fmt::format("{} ({})", m_assetBundleName, path)));
}

Routine AssetBundleWWW::Receive(Ref<BundleRequest> request) {
    co_await WaitFor(request);
    m_assetBundle = request->Bundle();
    // A success also clears any earlier cause.
    m_cause = m_assetBundle ? Cause() : request->Why();
}

uint32_t AssetBundleWWW::Integrity() const {
    return AssetBundleManager::GetBundleCRC(m_assetBundleHashName, m_isStreamingAssetsLoad);
}

Routine AssetBundleWWW::LoadManifest() {
    // The time changes the address each second, so a web cache that goes by the full address does
    // not answer with an older copy.
    m_www = MakeRef<WebRequest>(m_url + Format("?t={0:yyyyMMddHHmmss}", DateTime::Now()));
    m_www->SetTimeout(TruncToInt(m_timeOut));
    // A body longer than the manifest says cannot be the bundle, and is cut off as it arrives.
    const auto record = AssetBundleManager::GetBundleVersionParam(m_assetBundleHashName, false);
    // A record of 5000 bytes sets the limit to 5000; no record, or a size of 0 or less, sets it to
    // 64 MiB.
    m_www->SetMaxBodySize(record && record->size > 0 ? record->size : MAX_UNLISTED_BUNDLE_BYTES);
    m_www->Send();
    // Dispose and Clear can drop the request during the wait, so the pointer is tested again after
    // each frame.
    while (m_www && !m_www->IsDone())
        co_await NextFrame();

    if (!m_www) {
        m_error = "m_www is null.";
    } else if (m_www->IsNetworkError()) {
        m_error = "KestroWebRequest error : " + m_www->Error();
        m_isTimedOut = m_www->IsTimedOut();
    } else if (m_www->ResponseCode() != HTTP_OK) {
        m_error = fmt::format("KestroWebRequest status : {}", m_www->ResponseCode());
    } else {
        // A damaged body leaves m_error empty, as the request itself succeeded.
        co_await LoadFromMemoryAsync(m_url, m_www->Data());
    }
}

Routine AssetBundleWWW::Job_GetMD5(std::string path) {
    // The callback holds a reference, so the loader outlives the worker's job even if its other
    // owners let go.
    return Job_GetMD5(std::move(path), [self = RefTo(this)](const std::string& md5) { self->m_md5 = md5; });
}

Routine AssetBundleWWW::Job_GetMD5(std::string path, std::function<void(const std::string&)> setResultCallback) {
    const auto param = MakeRef<JobParam_GetMD5>(JobParam_GetMD5{std::move(path)});
    co_await RunJob(MakeJob(&DoWorkJob_GetMD5, param));
    setResultCallback(param->md5);
}

void AssetBundleWWW::SetError(std::string text, bool isTimedOut) {
    m_error = std::move(text);
    m_isTimedOut = isTimedOut;
    m_isDone = true;
    DecrementLoadCount();
}

// Each flag is read and cleared in one step, and counts as 1 or 0. With 3 slots taken, the first
// call leaves 2 and a second call still leaves 2.
void AssetBundleWWW::DecrementLoadCount() {
    m_currentLoadCount -= std::exchange(m_isCurrentLoad, false);
    m_currentDownloadCount -= std::exchange(m_isCurrentDownload, false);
}

// Without a request this does nothing, so a bundle loaded from the cache is not unloaded here,
// even after SetError.
void AssetBundleWWW::Dispose() {
    if (!std::exchange(m_www, nullptr))
        return;
    if (isError() && m_assetBundle)
        m_assetBundle->Unload();
}

// The shared counts are not lowered, so a held slot is given back only if DecrementLoadCount ran
// before. m_isManifest keeps its value.
void AssetBundleWWW::Clear() {
    m_assetBundle = nullptr;
    m_www = nullptr;
    m_isDone = m_isCurrentLoad = m_isCurrentDownload = m_isDownloadOnly = false;
    m_url = m_assetBundleName = m_assetBundleHashName = m_error = m_md5 = "";
    m_isTimedOut = false;
    m_cause = {};
}
