#pragma once

#include <chrono>
#include <string>
#include <vector>

/// Work beside the game's of the kind that a build does, one process for each core in a session of their own:
/// computing, allocating and freeing memory in large blocks, writing and reading files. The workers start held and
/// work only while let run. Each ends by itself once this process is gone, or once its time is up while it runs,
/// and all are ended with this. Their files have no names, so that nothing of them is left on the disk.
class BusyWork {
public:
    /// Starts the workers, held, in a folder of their own below `folder`.
    BusyWork(const std::string& folder, std::chrono::seconds limit);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    void SetRunning(bool running);
    bool IsRunning() const { return m_IsRunning; }

    /// True in a worker's process, which then works instead of running benchmarks.
    static bool IsCalled();
    /// Works until its time is up or the process that started it is gone. Gives the process's exit code.
    static int Serve();

private:
    std::string m_Folder;
    /// Leads the workers' session and group.
    int m_Foreman = -1;
    bool m_IsRunning = false;
};
