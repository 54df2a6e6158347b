#include "platform/device/ProgramPages.h"

#include "platform/core/Threads.h"
#include "support/RealThreads.h"
#include "support/WorldTest.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace {

/// Pages of the program's code out of memory that other runs of the tests cannot all read in again in a moment.
constexpr size_t MANY_PAGES = 1000;

/// The program's executable mappings, as the system lists them.
std::vector<std::span<char>> ProgramCode() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::span<char>> spans;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (!line.ends_with(" " + program) || line.find(" r-xp ") == std::string::npos)
            continue;
        const size_t dash = line.find('-');
        const uintptr_t start = std::stoull(line.substr(0, dash), nullptr, 16);
        const uintptr_t end = std::stoull(line.substr(dash + 1), nullptr, 16);
        spans.emplace_back(reinterpret_cast<char*>(start), end - start);
    }
    return spans;
}

/// The pages of the program's code that are not in memory.
size_t PagesOut() {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    size_t out = 0;
    for (const std::span<char> span : ProgramCode()) {
        std::vector<unsigned char> resident(span.size() / page);
        EXPECT_EQ(mincore(span.data(), span.size(), resident.data()), 0);
        out += std::ranges::count_if(resident, [](unsigned char flags) { return (flags & 1) == 0; });
    }
    return out;
}

/// As a machine short of memory does: what this process does not use of its code goes out of its mappings and of the
/// system's cache.
void PageOut() {
    for (const std::span<char> span : ProgramCode())
        madvise(span.data(), span.size(), MADV_PAGEOUT);
    const int program = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(program, 0);
    // A program just built is still being written out, and the system keeps the pages it has not written.
    fdatasync(program);
    posix_fadvise(program, 0, 0, POSIX_FADV_DONTNEED);
    close(program);
}

TEST(ProgramPages, ReadsTheProgramsCodeInAndLocksWhatTheLimitAllows) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_MEMLOCK, &limit), 0);
    const rlimit none{.rlim_cur = 0, .rlim_max = limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_MEMLOCK, &none), 0);
    // Pages that other runs of the tests use at the same time stay in.
    PageOut();
    const size_t wereOut = PagesOut();
    const ProgramPages::Kept refused = ProgramPages::KeepResidentNow();
    EXPECT_EQ(refused.lockedBytes, 0u);
    EXPECT_GT(refused.bytes, 1u << 20);
    // Read in all the same.
    EXPECT_EQ(PagesOut(), 0u) << wereOut << " pages were out";

    ASSERT_EQ(setrlimit(RLIMIT_MEMLOCK, &limit), 0);
    const ProgramPages::Kept kept = ProgramPages::KeepResidentNow();
    EXPECT_EQ(kept.bytes, refused.bytes);
    EXPECT_GT(kept.lockedBytes, 0u);
    EXPECT_LE(kept.lockedBytes, std::min<size_t>(limit.rlim_cur, kept.bytes));
    munlockall();
}

// A system with no thread to spare leaves the code unkept and the game going; the next call keeps it.
TEST(ProgramPages, ARefusedWorkerLeavesTheCodeToTheNextCall) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_MEMLOCK, &limit), 0);
    const rlimit none{.rlim_cur = 0, .rlim_max = limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_MEMLOCK, &none), 0);
    PageOut();
    const size_t wereOut = PagesOut();
    const CapturedLog log;
    Threads::RefuseNext(1);
    ProgramPages::KeepResident();
    EXPECT_TRUE(log.Has("The program's code is not kept in memory: no thread can be started for it")) << log.Text();
    // Other runs of the tests, sharing the program's pages, keep in what they use and read a few more in meanwhile:
    // only when many went out does it show that nothing read them in.
    if (wereOut > MANY_PAGES)
        EXPECT_GT(PagesOut(), 0u) << "nothing read it in";
    ProgramPages::KeepResident();
    EXPECT_TRUE(WaitInTime([] { return PagesOut() == 0; })) << "read in by the worker of the next call";
    ASSERT_EQ(setrlimit(RLIMIT_MEMLOCK, &limit), 0);
}

} // namespace
