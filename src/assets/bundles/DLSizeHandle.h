#pragma once

#include "platform/core/Routine.h"

#include <atomic>
#include <mutex>

namespace CorvelResource {

/// How many bytes a list of bundles would take to fetch; see CorvelResourceManager::CheckDLSize. The game fetches
/// nothing, so the check measures no file and answers 0 as soon as loads may start.
class DLSizeHandle : public AsyncOperation, public Shareable {
public:
    enum class State { Wait, Checking, Done };

    struct JobWorkObject {
        /// The hashed name.
        std::string localFilePath;
        std::string fullFilePath;
        std::string streamingAssetsPath;
        int64_t dlSize = 0;
    };

    static constexpr int POOLING_JOB_NUM = 50;

    explicit DLSizeHandle(std::vector<std::string> resourceNames) : m_FilePathList(std::move(resourceNames)) {}

    Routine CheckAsync() { return Check({}); }
    /// The check, over the bundles that are to be measured.
    Routine Check(std::vector<std::string> names);

    bool IsDone() const override { return m_State == State::Done; }
    /// The bytes to fetch.
    int64_t GetResultCode() const { return m_ResultCode; }
    /// The outdated files of the disk cache.
    const std::vector<std::string>& GetListToDelete() const { return m_ListToDelete; }

    // These two run on workers.
    void DoWork_Check(JobWorkObject& work);
    void AddListToDelete(const std::string& path);

private:
    bool IsUpToDate(const JobWorkObject& work, int64_t size);

    std::vector<std::string> m_FilePathList;
    std::atomic<int> m_CacheSaveNum = 0;
    std::mutex m_LockObj;
    std::vector<std::string> m_ListToDelete;
    State m_State = State::Wait;
    int64_t m_ResultCode = 0;
};

} // namespace CorvelResource
