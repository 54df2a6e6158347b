#pragma once

// What a test does to the open files that the game may have: `SoftLimit` lowers the limit for a while, and `HeldFiles`
// takes all but a few of it, as another part of the game would.

#include <vector>

#include <sys/resource.h>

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
    size_t Count() const { return m_Files.size(); }

private:
    int m_Free;
    std::vector<int> m_Files;
};
