#pragma once

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>

/// The current test run again in a process of its own whose hard limit of open files is `files`, as a player's system
/// may set it, with `variables` added to its environment. It starts at once, so that several may run side by side.
class LimitedRun {
public:
    LimitedRun(int files, const std::vector<std::string>& variables);
    LimitedRun(const LimitedRun&) = delete;
    LimitedRun& operator=(const LimitedRun&) = delete;
    ~LimitedRun();

    /// Waits for its end: whether it passed, and what it printed.
    std::pair<bool, std::string> Wait();

private:
    int m_Process = -1;
    std::string m_Printed;
    std::thread m_Reader;
    std::string m_Failure;
};

/// One such run, waited for.
std::pair<bool, std::string> RunUnderLimit(int files, const std::vector<std::string>& variables);

/// The soft limit of open files, for as long as it lives.
class SoftLimit {
public:
    explicit SoftLimit(rlim_t files);
    ~SoftLimit();

private:
    rlimit m_Before{};
};

/// Descriptors held open, as name lookups left behind hold them, until all but `free` of the limit are taken.
class HeldFiles {
public:
    explicit HeldFiles(int free) : m_Free(free) { Hold(); }
    HeldFiles(const HeldFiles&) = delete;
    HeldFiles& operator=(const HeldFiles&) = delete;
    ~HeldFiles() { Release(); }

    /// Takes again what has been freed since, but `free`.
    void Hold();
    /// Closes them now.
    void Release();

private:
    int m_Free;
    std::vector<int> m_Files;
};
