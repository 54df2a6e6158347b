#pragma once

#include "platform/core/Time.h"

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

/// The processor time of the calling thread, which other work of the machine does not make longer.
inline std::chrono::nanoseconds ThreadTime() {
    return Time::ThreadTime();
}

/// How far the process's peak of resident memory has risen since this was made: what a test reads to show that an
/// input did not take the memory it stands for. Linux only.
class PeakMemory {
public:
    PeakMemory() {
        // Brings the peak down to what is resident now, so that earlier tests do not hide this one's growth.
        std::ofstream("/proc/self/clear_refs") << "5";
        m_Start = StatusBytes("VmHWM:");
    }

    int64_t GrowthBytes() const { return StatusBytes("VmHWM:") - m_Start; }

private:
    static int64_t StatusBytes(const std::string& field) {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word;) {
            if (word == field) {
                int64_t kilobytes = 0;
                status >> kilobytes;
                return kilobytes * 1024;
            }
        }
        return 0;
    }

    int64_t m_Start = 0;
};

/// The bytes of the pages under `bytes` that the process has touched, read or written: what making and using them cost
/// in memory, where they began as pages that the system zeroes on their first touch. Linux only.
inline int64_t TouchedBytes(std::span<const uint8_t> bytes) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(bytes.data()) / page * page;
    const uintptr_t end = reinterpret_cast<uintptr_t>(bytes.data() + bytes.size());
    std::vector<unsigned char> resident((end - start + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(start), end - start, resident.data()) != 0)
        return -1;
    int64_t touched = 0;
    for (const unsigned char flags : resident)
        touched += (flags & 1) * static_cast<int64_t>(page);
    return touched;
}
