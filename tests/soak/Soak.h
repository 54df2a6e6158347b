#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define TSUDOI_SOAK_ASAN 1
#endif
#endif

/// The endurance runs are short inside ./test and long under `./test soak`, which sets TSUDOI_SOAK=full.
/// TSUDOI_SOAK_SEED replays the run that a failure names.
namespace Soak {

inline bool IsFull() {
    const char* mode = std::getenv("TSUDOI_SOAK");
    return mode && std::string(mode) == "full";
}

inline int64_t Rounds(int64_t shortForm, int64_t fullForm) {
    return IsFull() ? fullForm : shortForm;
}

/// The seed of this run: the one asked for, or a new one each run, so that the runs cover more ground together.
inline uint64_t Seed() {
    if (const char* seed = std::getenv("TSUDOI_SOAK_SEED")) {
        return std::strtoull(seed, nullptr, 10);
    }
    return std::random_device()();
}

/// What the program holds of the heap now. Resident memory would not do: freed memory stays resident for a while,
/// and the address sanitizer keeps it in quarantine on purpose.
inline int64_t HeapBytes() {
#ifdef TSUDOI_SOAK_ASAN
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

inline std::string Replay(uint64_t seed) {
    return "replay with TSUDOI_SOAK_SEED=" + std::to_string(seed);
}

/// The times that the calling thread has blocked since it began: slept, waited for a lock, a condition or the disk. A
/// page of the program read back from the disk is left out, as the machine's memory, not the code, makes it.
inline int64_t BlockingWaits() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return int64_t{usage.ru_nvcsw} - int64_t{usage.ru_majflt};
}

/// Ends the run, naming what it was on, once the calls that it watches stop moving on for longer than `bound` on the
/// clock: a call that never returns is one that its caller cannot fail. Only a call stuck for good runs out a bound
/// that is many times what a machine loaded with other work makes of the slowest one; a call that returns too late is
/// the caller's to fail, by the work it did.
class HangWatch {
public:
    HangWatch(std::string what, std::chrono::seconds bound)
        : m_What(std::move(what)), m_Bound(bound), m_Thread([this] { Watch(); }) {}
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;
    ~HangWatch() {
        {
            const std::lock_guard lock(m_Mutex);
            m_IsDone = true;
        }
        m_Woken.notify_one();
    }

    /// Call `index` begins.
    void Begin(int64_t index) { m_Index.store(index, std::memory_order_relaxed); }

private:
    void Watch() {
        constexpr auto LOOK_EVERY = std::chrono::seconds(1);
        std::unique_lock lock(m_Mutex);
        int64_t seen = m_Index.load(std::memory_order_relaxed);
        auto since = std::chrono::steady_clock::now();
        while (!m_Woken.wait_for(lock, LOOK_EVERY, [this] { return m_IsDone; })) {
            const int64_t now = m_Index.load(std::memory_order_relaxed);
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > m_Bound) {
                std::fprintf(stderr, "%s: call %lld has not returned after %lld s\n", m_What.c_str(),
                             static_cast<long long>(now), static_cast<long long>(m_Bound.count()));
                std::abort();
            }
        }
    }

    const std::string m_What;
    const std::chrono::seconds m_Bound;
    std::atomic<int64_t> m_Index{-1};
    std::mutex m_Mutex;
    std::condition_variable m_Woken;
    bool m_IsDone = false;
    /// Last, so that it starts once the rest is made and is joined before the rest goes.
    std::jthread m_Thread;
};

/// Damages a sample as a bad disk, a cut download or a hostile peer would: flipped bits, odd bytes, lost, doubled or
/// inserted runs, and cut ends. One to four changes each.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : m_Random(seed) {}

    template <class Bytes>
    Bytes Mutate(Bytes sample) {
        const int changes = Pick(1, 4);
        for (int i = 0; i < changes; ++i) {
            Change(sample);
        }
        return sample;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }

private:
    template <class Bytes>
    void Change(Bytes& bytes) {
        using Byte = typename Bytes::value_type;
        constexpr uint8_t TELLING[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 0xc0, 0xdc, 0xdd, 0xde, 0xdf,
                                       '<',  '>',  '=',  '"',  '{',  '[',  ',',  '\n', '/'};
        const auto place = [&](size_t size) { return size == 0 ? 0 : static_cast<size_t>(Pick(0, int(size) - 1)); };
        switch (Pick(0, 6)) {
        case 0:
            if (!bytes.empty()) {
                bytes[place(bytes.size())] ^= static_cast<Byte>(1 << Pick(0, 7));
            }
            break;
        case 1:
            if (!bytes.empty()) {
                bytes[place(bytes.size())] = static_cast<Byte>(TELLING[Pick(0, std::size(TELLING) - 1)]);
            }
            break;
        case 2:
            if (!bytes.empty()) {
                bytes[place(bytes.size())] = static_cast<Byte>(Pick(0, 255));
            }
            break;
        case 3: {
            const size_t at = place(bytes.size());
            bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + Pick(1, 16)));
            break;
        }
        case 4: {
            const size_t at = place(bytes.size());
            const size_t end = std::min(bytes.size(), at + Pick(1, 32));
            const Bytes run(bytes.begin() + at, bytes.begin() + end);
            bytes.insert(bytes.begin() + place(bytes.size() + 1), run.begin(), run.end());
            break;
        }
        case 5: {
            const size_t at = bytes.empty() ? 0 : place(bytes.size() + 1);
            for (int i = Pick(1, 8); i > 0; --i) {
                bytes.insert(bytes.begin() + at, static_cast<Byte>(Pick(0, 255)));
            }
            break;
        }
        default: bytes.resize(place(bytes.size())); break;
        }
    }

    std::mt19937_64 m_Random;
};

} // namespace Soak
