#pragma once

#include "platform/core/Time.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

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
