/*
 * Works out how many bytes of a list of bundles still have to be fetched. Check waits on the frame
 * loop and hands each name to a job; DoWork_Check, run by that job, compares the file on disk with
 * the size and version that the manager gives and leaves the answer in the job's own work object.
 * Check alone adds the answers up, so the total needs no lock, while the delete list and the save
 * counter are shared by the jobs and guarded by a mutex and an atomic.
 */
#include "assets/bundles/DLSizeHandle.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/AssetBundleVersionCache.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/bundles/RunJob.h"
#include "engine/core/JobQueue.h"
#include "platform/device/Files.h"

using AssetBundles::Utility;

namespace CorvelResource {

Routine DLSizeHandle::Check(std::vector<std::string> names) {
    // Keeps this handle alive across the waits, and through the copy in each job's function for as
    // long as a job may call it.
    const Ref<DLSizeHandle> self = RefTo(this);
    while (!CorvelResourceManager::CanStartLoad())
        co_await NextFrame();
    // The state is tested after the wait, so of two checks started early the second ends here.
    if (m_State != State::Wait)
        co_return;
    m_State = State::Checking;

    int64_t total = 0;
    std::vector<Ref<Job>> running;
    const auto countRunning = [&] {
        // The predicate also does the adding: a finished job is counted and dropped in the same
        // pass, so no size enters the total twice.
        std::erase_if(running, [&](const Ref<Job>& job) {
            const bool isDone = job->IsDone();
            total += isDone ? job->GetObject<JobWorkObject>()->dlSize : 0;
            return isDone;
        });
        return Count(running);
    };
    for (const std::string& name : names) {
        while (countRunning() >= POOLING_JOB_NUM)
            co_await NextFrame();
        const std::string file = CorvelAssetBundlesUtilityExt::ToBundleHashName(name);
        const auto work =
            MakeRef<JobWorkObject>(JobWorkObject{file, Utility::GetFilePath(file), Utility::GetStreamingPath(file)});
        running.push_back(MakeJob([self](JobWorkObject& argument) { self->DoWork_Check(argument); }, work));
        JobQueue::Enqueue(running.back());
    }
    while (countRunning() > 0)
        co_await NextFrame();

    // The result is stored before the state turns to Done, since callers read it once IsDone is
    // true.
    m_ResultCode = total;
    m_State = State::Done;
    if (m_CacheSaveNum > 0)
        AssetBundleManager::assetBundleVersionCache().SaveVersionCacheFile(true);
}

void DLSizeHandle::DoWork_Check(JobWorkObject& work) {
    const int64_t size = AssetBundleManager::GetBundleSize(work.localFilePath, false);
    work.dlSize = 0;
    if (!Files::Exists(work.fullFilePath)) {
        work.dlSize = size;
    } else if (!IsUpToDate(work, size)) {
        work.dlSize = size;
        AddListToDelete(work.fullFilePath);
    }
}

bool DLSizeHandle::IsUpToDate(const JobWorkObject& work, int64_t size) {
    // The cheap test comes first. An unreadable size falls back to the expected one, which leaves
    // the decision to the version.
    if (static_cast<int64_t>(Files::Size(work.fullFilePath).value_or(size)) != size)
        return false;
    const std::string version = AssetBundleManager::GetBundleVersion(work.localFilePath, false);
    AssetBundleVersionCache& cache = AssetBundleManager::assetBundleVersionCache();
    if (const auto cached = cache.GetVersion(work.localFilePath))
        return cached->version == version;
    if (Utility::GetMD5(work.fullFilePath) != version)
        return false;
    // The hash matched, so the version is remembered and a later check can skip reading the whole
    // file.
    cache.SetVersion(work.localFilePath, version, 0, size, false, false);
    ++m_CacheSaveNum;
    return true;
}

void DLSizeHandle::AddListToDelete(const std::string& path) {
    const std::lock_guard lock(m_LockObj);
    if (!Contains(m_ListToDelete, path))
        m_ListToDelete.push_back(path);
}

} // namespace CorvelResource
