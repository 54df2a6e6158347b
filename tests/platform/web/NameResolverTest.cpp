#include "platform/web/NameResolver.h"

#include "platform/web/HostsFile.h"

#include "platform/core/Threads.h"
#include "platform/core/Waker.h"

#include "support/FrameWatch.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/TestNameServer.h"
#include "support/WorldTest.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <mutex>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A resolver of the test's own, whose lookups are waited for one at a time.
class Resolver {
public:
    explicit Resolver(std::string hostsFile = "/etc/hosts")
        : m_Resolver(
              [this] {
                  const std::scoped_lock lock(m_Mutex);
                  m_IsWoken = true;
                  m_Woken.notify_all();
              },
              std::move(hostsFile)) {}

    NameResolver::Found Find(const std::string& name, const std::string& nameServers) {
        const NameResolver::Id id = m_Resolver.Start(name, nameServers);
        NameResolver::Found found = Next(id);
        m_Resolver.Cancel(id);
        return found;
    }
    NameResolver::Id Start(const std::string& name, const std::string& nameServers) {
        return m_Resolver.Start(name, nameServers);
    }
    void Cancel(NameResolver::Id id) { m_Resolver.Cancel(id); }
    /// What the lookup hands next.
    NameResolver::Found Next(NameResolver::Id id, std::chrono::milliseconds within = 20s) {
        for (const Clock::time_point deadline = Clock::now() + within; Clock::now() < deadline;) {
            for (auto& [ended, found] : m_Resolver.TakeFound()) {
                if (ended == id)
                    return std::move(found);
            }
            std::unique_lock lock(m_Mutex);
            m_Woken.wait_for(lock, 10ms, [&] { return m_IsWoken; });
            m_IsWoken = false;
        }
        return {.error = "not found in time"};
    }

    int HostsFileReadings() const { return m_Resolver.HostsFileReadings(); }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Woken;
    bool m_IsWoken = false;
    NameResolver m_Resolver;
};

/// An answer as a name server writes it, to the question of `name`'s IPv4 addresses, with the records added after it.
class Answer {
public:
    /// Where the question's name starts.
    static constexpr uint16_t QUESTION = 12;
    static constexpr uint16_t TYPE_A = 1;
    static constexpr uint16_t TYPE_CNAME = 5;
    static constexpr uint16_t TYPE_TEXT = 16;

    explicit Answer(std::string_view name) {
        m_Bytes = {0x12, 0x34, 0x81, 0x80, 0, 1, 0, 0, 0, 0, 0, 0};
        Append(Name(name));
        Put16(TYPE_A);
        Put16(1);
    }

    /// Labels of these lengths and the root.
    static Bytes Labels(const std::vector<size_t>& lengths) {
        Bytes bytes;
        for (const size_t length : lengths) {
            bytes.push_back(static_cast<uint8_t>(length));
            bytes.insert(bytes.end(), length, 'x');
        }
        bytes.push_back(0);
        return bytes;
    }
    static Bytes Name(std::string_view name) {
        Bytes bytes;
        for (const std::string& label : Strings::Split(name, '.')) {
            bytes.push_back(static_cast<uint8_t>(label.size()));
            bytes.insert(bytes.end(), label.begin(), label.end());
        }
        bytes.push_back(0);
        return bytes;
    }
    static Bytes Pointer(size_t at) { return {static_cast<uint8_t>(0xC0 | at >> 8), static_cast<uint8_t>(at)}; }
    static Bytes Address(uint8_t last) { return {127, 0, 0, last}; }

    /// Where the next record starts; its data starts 10 bytes after its owner's name.
    size_t Size() const { return m_Bytes.size(); }

    Answer& Add(const Bytes& owner, uint16_t type, const Bytes& data) {
        Append(owner);
        Put16(type);
        Put16(1);
        Put16(0);
        Put16(60);
        Put16(static_cast<uint16_t>(data.size()));
        Append(data);
        ++m_Bytes[7];
        m_Bytes[6] = static_cast<uint8_t>(m_Bytes[6] + (m_Bytes[7] == 0));
        return *this;
    }

    std::vector<std::string> Read() const { return NameResolver::ReadAnswer(m_Bytes, false).addresses; }

private:
    void Put16(uint16_t value) {
        m_Bytes.push_back(static_cast<uint8_t>(value >> 8));
        m_Bytes.push_back(static_cast<uint8_t>(value));
    }
    void Append(const Bytes& bytes) { m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end()); }

    Bytes m_Bytes;
};

/// Deletes the resolver on a thread of its own: whether that ended within `within`. One that never ends is left to its
/// thread.
bool DeletedWithin(Resolver* resolver, std::chrono::milliseconds within) {
    const auto ended = std::make_shared<std::promise<void>>();
    std::future<void> isEnded = ended->get_future();
    std::thread ending([resolver, ended] {
        delete resolver;
        ended->set_value();
    });
    if (isEnded.wait_for(within) != std::future_status::ready) {
        ending.detach();
        return false;
    }
    ending.join();
    return true;
}

/// Writes a new file in place of the last, as editors and tools that keep a list of blocked hosts write it.
void WriteHostsFile(const std::filesystem::path& path, const std::string& game) {
    const std::filesystem::path next = path.string() + ".new";
    {
        std::ofstream file(next);
        file << "# Blocked hosts\n127.0.0.1\tlocalhost\n";
        for (int line = 0; line < 200'000; ++line)
            file << "0.0.0.0 tracker" << line << ".blocked.example\n";
        file << game << " # the game's\n";
    }
    std::filesystem::rename(next, path);
}

/// Whether `done` holds within a few seconds.
bool Eventually(const std::function<bool()>& done, Clock::duration within = 10s) {
    for (const Clock::time_point deadline = Clock::now() + within; Clock::now() < deadline;) {
        if (done())
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

int64_t Milliseconds(Clock::duration took) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
}

int64_t Microseconds(Clock::duration took) {
    return std::chrono::duration_cast<std::chrono::microseconds>(took).count();
}

// A hosts file of 200,000 lines takes a third of a second to read: read on the resolver's thread at the first lookup,
// and at the first after each change, it held that lookup and every other behind it.
TEST(NameResolver, ReadsAHostsFileOfTwoHundredThousandLinesAheadAndAgainOnlyWhenItChanges) {
    // It answers nothing: a name that it were asked for would not be found in time.
    std::optional<TestNameServer> names(std::in_place);
    const TemporaryFolder folder;
    const std::filesystem::path hosts = folder.Path() / "hosts";
    WriteHostsFile(hosts, "10.1.2.3 Game.Test\n::1\tgame.test.");
    // As the game reads the system's from its start.
    const std::shared_ptr<HostsFile> file = HostsFile::Of(hosts.string());
    file->Look(false);
    ASSERT_TRUE(Eventually([&] { return file->Readings() == 1; }));
    Resolver resolver(hosts.string());

    // Each lookup on the clock less what the threads waited for a processor, which a loaded machine makes long: a
    // lookup that waits for a reading waits for the reader's work.
    std::vector<int64_t> took;
    for (int lookup = 0; lookup < 5; ++lookup) {
        const SpanLessQueueing began(Queueing::LongestOfAnyThread);
        const NameResolver::Found found = resolver.Find("GAME.test", names->Address());
        took.push_back(Microseconds(began.Elapsed()));
        EXPECT_EQ(found.error, "");
        EXPECT_THAT(found.addresses, testing::UnorderedElementsAre("10.1.2.3", "[::1]"));
        EXPECT_EQ(found.timeToLive, 0s) << "looked at again for each lookup";
    }
    fmt::print("a hosts file of 200,000 lines read ahead: its first lookup {} us, the next {} {} {} {}\n", took[0],
               took[1], took[2], took[3], took[4]);
    EXPECT_LT(took[0], 100'000) << "the first lookup waits for no reading";
    EXPECT_EQ(resolver.Find("tracker199999.blocked.example", names->Address()).addresses,
              std::vector<std::string>{"0.0.0.0"});
    EXPECT_EQ(resolver.HostsFileReadings(), 1);

    WriteHostsFile(hosts, "10.1.2.4 game.test");
    const SpanLessQueueing changed(Queueing::LongestOfAnyThread);
    const NameResolver::Found meanwhile = resolver.Find("game.test", names->Address());
    const int64_t tookMeanwhile = Microseconds(changed.Elapsed());
    fmt::print("the first lookup after a change: {} us\n", tookMeanwhile);
    EXPECT_LT(tookMeanwhile, 100'000) << "nor the first after a change";
    EXPECT_THAT(meanwhile.addresses, testing::AnyOf(testing::UnorderedElementsAre("10.1.2.3", "[::1]"),
                                                    std::vector<std::string>{"10.1.2.4"}));
    ASSERT_TRUE(Eventually([&] { return resolver.HostsFileReadings() == 2; }));
    EXPECT_EQ(resolver.Find("game.test", names->Address()).addresses, std::vector<std::string>{"10.1.2.4"});
    EXPECT_EQ(resolver.Find("game.test", names->Address()).addresses, std::vector<std::string>{"10.1.2.4"});
    EXPECT_EQ(resolver.HostsFileReadings(), 2);
    EXPECT_EQ(names->AskedCount(), 0u);

    // A lookup that comes before a file's first reading has ended waits for it.
    const std::filesystem::path unread = folder.Path() / "unread";
    WriteHostsFile(unread, "10.1.2.5 first.test");
    Resolver early(unread.string());
    EXPECT_EQ(early.Find("first.test", names->Address()).addresses, std::vector<std::string>{"10.1.2.5"});

    std::filesystem::remove(hosts);
    WriteHostsFile(folder.Path() / "other", "");
    names.emplace(std::set<std::string>{"game.test"});
    EXPECT_EQ(resolver.Find("game.test", names->Address()).addresses, std::vector<std::string>{"127.0.0.1"})
        << "a hosts file gone: at the name servers";
}

// A resolver made before the file had ever been there took "never looked at" for "seen missing": it never read it, and
// each of its lookups waited for a first reading that never came.
TEST(NameResolver, AHostsFileMissingFromTheStartGivesNoNameAndIsReadOnceItIsWritten) {
    const TestNameServer names({"game.test"});
    const TemporaryFolder folder;
    const std::filesystem::path hosts = folder.Path() / "hosts";
    Resolver resolver(hosts.string());
    const NameResolver::Id missing = resolver.Start("game.test", names.Address());
    const NameResolver::Found atServers = resolver.Next(missing, 3s);
    EXPECT_EQ(atServers.error, "");
    EXPECT_EQ(atServers.addresses, std::vector<std::string>{"127.0.0.1"});

    std::ofstream(hosts) << "10.1.2.6 game.test\n";
    resolver.Find("game.test", names.Address());
    ASSERT_TRUE(Eventually([&] { return resolver.HostsFileReadings() == 1; }));
    EXPECT_EQ(resolver.Find("game.test", names.Address()).addresses, std::vector<std::string>{"10.1.2.6"});
}

TEST(NameResolver, AHostsFileChangedWhileItIsReadIsReadAgain) {
    const TestNameServer names;
    const TemporaryFolder folder;
    const std::filesystem::path hosts = folder.Path() / "hosts";
    WriteHostsFile(hosts, "10.1.2.7 game.test");
    const std::shared_ptr<HostsFile> file = HostsFile::Of(hosts.string());
    file->Look(false);
    // Written in place while the first reading goes through the lines that it has opened, a third of a second.
    std::this_thread::sleep_for(20ms);
    const std::filesystem::path next = folder.Path() / "next";
    std::ofstream(next) << "10.1.2.8 game.test\n";
    std::filesystem::rename(next, hosts);
    Resolver resolver(hosts.string());
    EXPECT_TRUE(Eventually(
        [&] { return resolver.Find("game.test", names.Address()).addresses == std::vector<std::string>{"10.1.2.8"}; }));
}

/// A list of `lines` blocked hosts, some 40 bytes a line as the largest lists have, and the game's line last.
void WriteBlockingList(const std::filesystem::path& path, int lines, const std::string& game) {
    std::ofstream file(path);
    for (int line = 0; line < lines; ++line)
        file << fmt::format("0.0.0.0 ad{:08}.trackers-list.example\n", line);
    file << game << "\n";
}

size_t Occurrences(std::string_view text, std::string_view piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// A FIFO in the hosts file's place held every lookup for good, even of names that the name server answers at once,
// and the exit with them; a link to the zero device grew the game by a gibibyte a second until it failed. Nothing but
// a regular file within its bound is read: anything else gives no name, with one line in the log, and a file that
// takes its place later is read.
TEST(NameResolver, AHostsFileThatIsNoRegularFileGivesNoNameHoldsNoLookupAndIsReadOnceOneTakesItsPlace) {
    const TestNameServer names({"game.test"});
    const TemporaryFolder folder;
    struct Case {
        const char* kind;
        std::function<void(const std::filesystem::path&)> make;
        const char* why;
    };
    const std::vector<Case> cases{
        {"FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "it is a FIFO"},
        {"zero device", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "it is a device"},
        {"folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
         "it is a folder"},
        // Past the bound, of which it holds nothing but a hole: nothing of it is read.
        {"file past the bound",
         [](const std::filesystem::path& path) {
             std::ofstream(path) << "10.1.2.8 game.test\n";
             std::filesystem::resize_file(path, HostsFile::MAX_BYTES + 1);
         },
         "it is longer than the 256 MiB that are read of one"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        const std::filesystem::path hosts = folder.Path() / each.kind;
        each.make(hosts);
        CapturedLog log;
        const PeakMemory memory;
        auto* resolver = new Resolver(hosts.string());
        for (int lookup = 0; lookup < 3; ++lookup) {
            // On the clock less what the threads waited for a processor, as the other lookups here are.
            const SpanLessQueueing began(Queueing::LongestOfAnyThread);
            const NameResolver::Found found = resolver->Find("game.test", names.Address());
            EXPECT_EQ(found.error, "");
            EXPECT_EQ(found.addresses, std::vector<std::string>{"127.0.0.1"});
            EXPECT_LT(began.Elapsed(), 2s) << "the lookup waited for the hosts file";
        }
        EXPECT_LT(memory.GrowthBytes(), 16 << 20);
        EXPECT_EQ(Occurrences(log.Text(), fmt::format("The hosts file {} is not read: {}", hosts.string(), each.why)),
                  1u)
            << log.Text();

        std::filesystem::remove(hosts);
        std::ofstream(hosts) << "10.1.2.9 game.test\n";
        EXPECT_TRUE(Eventually([&] {
            return resolver->Find("game.test", names.Address()).addresses == std::vector<std::string>{"10.1.2.9"};
        }));
        EXPECT_TRUE(DeletedWithin(resolver, 5s)) << "its end waited for the hosts file";
    }
}

// A FIFO put in the file's place between the look at its kind and its reading is opened by that reading: opened so
// that it waits for a writer, it held the reading thread for good, and no later version was ever read.
TEST(NameResolver, AFifoThatTakesTheFilesPlaceAsItIsReadHoldsNoLaterReading) {
    const TemporaryFolder folder;
    const std::filesystem::path hosts = folder.Path() / "hosts";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove(hosts);
        WriteHostsFile(hosts, "10.1.2.3 game.test");
        const auto file = std::make_shared<HostsFile>(hosts.string());
        file->Look(false);
        // Before its thread has begun to read it.
        std::filesystem::remove(hosts);
        ASSERT_EQ(mkfifo(hosts.c_str(), 0600), 0);
        EXPECT_TRUE(Eventually([&] { return file->Readings() == 1; })) << "the reading thread waits at the FIFO";

        std::filesystem::remove(hosts);
        std::ofstream(hosts) << "10.1.2.9 game.test\n";
        EXPECT_TRUE(Eventually([&] {
            const std::optional<HostsFile::Addresses> found = file->Find("game.test", 16);
            return found && found->ipv4 == std::vector<std::string>{"10.1.2.9"};
        }));
    }
}

/// The processor time of the whole process.
std::chrono::microseconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

/// Puts `version` in the file's place, as a tool that writes a new file and renames it over the old.
void Replace(const std::filesystem::path& hosts, const std::filesystem::path& version) {
    const std::filesystem::path next = hosts.string() + ".next";
    std::filesystem::create_hard_link(version, next);
    std::filesystem::rename(next, hosts);
}

// A list of 2,000,000 blocked hosts, 79 MiB, took 174 MiB to keep, and one that a tool rewrote every second twice
// that. Its names are kept in a few bytes each, and the last reading is let go of as the next comes.
TEST(NameResolver, AListOfTwoMillionBlockedHostsIsKeptWithinItsBoundReadOnceOrRewritten) {
    constexpr int LINES = 2'000'000;
    constexpr int64_t MOST_GROWTH = int64_t{64} << 20;
    const TemporaryFolder folder;
    const std::filesystem::path hosts = folder.Path() / "hosts";
    const std::filesystem::path first = folder.Path() / "first";
    const std::filesystem::path second = folder.Path() / "second";
    WriteBlockingList(first, LINES, "10.1.2.3 Game.Test");
    WriteBlockingList(second, LINES, "10.1.2.4 game.test");
    Replace(hosts, first);
    ASSERT_GT(std::filesystem::file_size(hosts), uintmax_t{78} << 20);

    const PeakMemory memory;
    const auto file = std::make_shared<HostsFile>(hosts.string());
    const Clock::time_point began = Clock::now();
    file->Look(false);
    ASSERT_TRUE(Eventually([&] { return file->Readings() == 1; }, 60s));
    const int64_t took = Milliseconds(Clock::now() - began);
    const int64_t readOnce = memory.GrowthBytes();
    EXPECT_EQ(file->Find("game.test", 16)->ipv4, std::vector<std::string>{"10.1.2.3"});
    EXPECT_EQ(file->Find("ad01999999.trackers-list.example", 16)->ipv4, std::vector<std::string>{"0.0.0.0"});
    EXPECT_EQ(file->Find("ad02000000.trackers-list.example", 16)->ipv4, std::vector<std::string>{});

    // Rewritten every second, with lookups all the while: the old reading is found until the new one ends.
    for (int change = 1; change <= 3; ++change) {
        Replace(hosts, change % 2 == 1 ? second : first);
        for (const Clock::time_point until = Clock::now() + 1s; Clock::now() < until;) {
            EXPECT_TRUE(file->Find("game.test", 16));
            std::this_thread::sleep_for(10ms);
        }
    }
    ASSERT_TRUE(Eventually([&] { return file->Readings() >= 2; }, 60s));
    fmt::print("a list of {} lines, {} MiB: read in {} ms with {} MiB of growth; rewritten every second, {} MiB\n",
               LINES, std::filesystem::file_size(hosts) >> 20, took, readOnce >> 20, memory.GrowthBytes() >> 20);
    EXPECT_LT(readOnce, MOST_GROWTH);
    // Under the address sanitizer, whose quarantine holds what is freed on purpose, the readings let go of stay.
    EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes())) << "rewritten every second";
}

// A file changed while it was read was read again at once, for as long as it went on changing: a list that a tool
// rewrote every second kept the reading thread busy for good. It rests before each reading again.
TEST(NameResolver, AHostsFileRewrittenAllTheTimeLeavesItsReaderAtRestMostOfTheTime) {
    const TemporaryFolder folder;
    const std::filesystem::path hosts = folder.Path() / "hosts";
    const std::filesystem::path first = folder.Path() / "first";
    const std::filesystem::path second = folder.Path() / "second";
    WriteBlockingList(first, 400'000, "10.1.2.3 game.test");
    WriteBlockingList(second, 400'000, "10.1.2.4 game.test");
    Replace(hosts, first);
    const auto file = std::make_shared<HostsFile>(hosts.string());
    file->Look(false);
    ASSERT_TRUE(Eventually([&] { return file->Readings() == 1; }));

    const std::chrono::microseconds before = ProcessorTime();
    const Clock::time_point began = Clock::now();
    int changes = 0;
    for (; Clock::now() - began < 4s; ++changes) {
        Replace(hosts, changes % 2 == 0 ? second : first);
        file->Look(false);
        std::this_thread::sleep_for(50ms);
    }
    const double busy = std::chrono::duration<double>(ProcessorTime() - before) / (Clock::now() - began);
    fmt::print("rewritten {} times in 4 s: {} readings, the process busy {:.0f}% of the time\n", changes,
               file->Readings(), busy * 100);
    EXPECT_LT(busy, 0.5) << "the reading thread is never at rest";
    // After a rest of four times a reading, and the reading: each as long as a loaded machine makes it.
    EXPECT_TRUE(Eventually(
        [&] {
            return file->Find("game.test", 16)->ipv4 ==
                   std::vector<std::string>{changes % 2 == 1 ? "10.1.2.4" : "10.1.2.3"};
        },
        2min))
        << "the last version is read";
}

// Some home routers answer the question of a name's IPv4 addresses at once and never that of its IPv6 ones: a lookup
// that waited for both failed every request at its timeout with the first answer in hand.
TEST(NameResolver, OnceOneFamilyHasAnsweredTheOtherIsAwaitedNoLongerThanTheResolutionDelay) {
    using Delay = std::optional<std::chrono::milliseconds>;
    constexpr Delay NEVER = std::nullopt;
    struct Case {
        const char* name;
        Delay ipv4After;
        Delay ipv6After;
        std::vector<std::string> first;
        bool isOtherFamilyAsked;
    };
    const std::vector<Case> cases{
        {"v4only.test", 0ms, NEVER, {"127.0.0.1"}, true},
        {"v6only.test", NEVER, 0ms, {"[::1]"}, true},
        {"v6soon.test", 0ms, 10ms, {"127.0.0.1", "[::1]"}, false},
        // Either side of the delay, with room for the threads' own lateness.
        {"v6within.test", 0ms, 40ms, {"127.0.0.1", "[::1]"}, false},
        {"v6past.test", 0ms, 60ms, {"127.0.0.1"}, true},
        {"v4past.test", 60ms, 0ms, {"[::1]"}, true},
    };
    const TestNameServer names([&](const std::string& name) -> std::optional<TestNameServer::Records> {
        for (const Case& each : cases) {
            if (name == each.name)
                return TestNameServer::Records{
                    .ipv4 = {"127.0.0.1"}, .ipv6 = {"::1"}, .ipv4After = each.ipv4After, .ipv6After = each.ipv6After};
        }
        if (name == "v6late.test")
            return TestNameServer::Records{.ipv4 = {"127.0.0.1"}, .ipv6 = {"::1"}, .ipv6After = 300ms};
        if (name == "v4slow.test")
            return TestNameServer::Records{.ipv4 = {"127.0.0.1"}, .ipv6 = {}, .ipv4After = 150ms};
        return std::nullopt;
    });
    Resolver resolver;
    // Each case has 10 ms of room either side of the delay. One in which a thread of this process (the server's, the
    // resolver's) waited for a processor for half of that tells nothing of the rule on a loaded machine, and is looked
    // up again: a moment of that is rare even there.
    constexpr auto ROOM = 5ms;
    constexpr int MOST_LOOKUPS = 20;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        NameResolver::Found found;
        Clock::duration took{};
        for (int lookup = 1;; ++lookup) {
            const SpanLessQueueing span(Queueing::LongestOfAnyThread);
            const Clock::time_point began = Clock::now();
            found = resolver.Find(each.name, names.Address());
            took = Clock::now() - began;
            if (span.Queued() < ROOM || lookup == MOST_LOOKUPS)
                break;
        }
        fmt::print("{} found in {} ms\n", each.name, Microseconds(took) / 1000);
        EXPECT_EQ(found.error, "");
        EXPECT_THAT(found.addresses, testing::UnorderedElementsAreArray(each.first));
        EXPECT_EQ(found.isOtherFamilyAsked, each.isOtherFamilyAsked);
        EXPECT_LT(took, 1s) << "a lookup ended by the family that never answered took its timeout";
        if (each.isOtherFamilyAsked)
            EXPECT_GE(took, NameResolver::RESOLUTION_DELAY) << "the other family is waited for a while";
    }

    // A family that has none is no answer to connect to: the other is waited for as long as it takes.
    const NameResolver::Found slow = resolver.Find("v4slow.test", names.Address());
    EXPECT_EQ(slow.addresses, std::vector<std::string>{"127.0.0.1"});
    EXPECT_FALSE(slow.isOtherFamilyAsked);

    // The late family's addresses follow, with the first's, for the next request to the name.
    const NameResolver::Id late = resolver.Start("v6late.test", names.Address());
    const NameResolver::Found first = resolver.Next(late);
    EXPECT_EQ(first.addresses, std::vector<std::string>{"127.0.0.1"});
    EXPECT_TRUE(first.isOtherFamilyAsked);
    const NameResolver::Found added = resolver.Next(late);
    EXPECT_EQ(added.error, "");
    EXPECT_THAT(added.addresses, testing::UnorderedElementsAre("127.0.0.1", "[::1]"));
    EXPECT_TRUE(added.isAddition);
    EXPECT_EQ(added.timeToLive, 60s);
}

TEST(NameResolver, ReadsNoMoreOfAnAnswerThanItTakesAndKeepsItsAddressesNoLongerThanItsRecordsSay) {
    const TestNameServer names([](const std::string& name) -> std::optional<TestNameServer::Records> {
        if (name == "full.test")
            return TestNameServer::Records{
                .ipv4 = {"127.0.0.1"}, .ipv6 = {"::ffff:127.0.0.1"}, .timeToLive = 3600, .isFilled = true};
        if (name == "aliased.test")
            return TestNameServer::Records{.ipv4 = {"127.0.0.2", "127.0.0.3"},
                                           .timeToLive = 30,
                                           .aliases = {"edge.cdn.test", "node7.edge.cdn.test"},
                                           .aliasTimeToLive = 5};
        if (name == "looped.test")
            return TestNameServer::Records{.ipv4 = {"127.0.0.4"}, .aliases = {"back.test", "looped.test"}};
        if (name == "brief.test")
            return TestNameServer::Records{.ipv4 = {"127.0.0.5"}, .timeToLive = 0};
        if (name == "empty.test")
            return TestNameServer::Records{.ipv4 = {}};
        return std::nullopt;
    });
    Resolver resolver;

    const Clock::time_point began = Clock::now();
    const NameResolver::Found full = resolver.Find("full.test", names.Address());
    fmt::print("a name of some 6,400 records over TCP found in {} ms\n",
               std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count());
    EXPECT_EQ(full.error, "");
    ASSERT_EQ(full.addresses.size(), NameResolver::MAX_ADDRESSES);
    EXPECT_THAT(std::vector(full.addresses.begin(), full.addresses.begin() + 2),
                testing::UnorderedElementsAre("127.0.0.1", "[::ffff:127.0.0.1]"))
        << "each family's first, in turn";
    EXPECT_EQ(full.timeToLive, 60s) << "an hour's answer, kept a minute at most";

    const NameResolver::Found aliased = resolver.Find("aliased.test", names.Address());
    EXPECT_EQ(aliased.addresses, (std::vector<std::string>{"127.0.0.2", "127.0.0.3"}));
    EXPECT_EQ(aliased.timeToLive, 5s) << "the alias is kept no longer than its record says";
    EXPECT_EQ(resolver.Find("looped.test", names.Address()).addresses, std::vector<std::string>{"127.0.0.4"});
    const NameResolver::Found brief = resolver.Find("brief.test", names.Address());
    EXPECT_EQ(brief.addresses, std::vector<std::string>{"127.0.0.5"});
    EXPECT_EQ(brief.timeToLive, 0s);
    EXPECT_EQ(resolver.Find("empty.test", names.Address()).error,
              "Could not resolve host: empty.test: DNS server returned answer with no data");
}

TEST(NameResolver, ALookupWhoseThreadIsRefusedFailsAloneWithItsReasonAndTheNextStartsIt) {
    const TestNameServer names({"game.test"});
    Resolver resolver;
    Threads::RefuseNext(1);
    EXPECT_EQ(resolver.Find("game.test", names.Address()).error,
              fmt::format("The lookup of game.test cannot start: no thread can be started for it ({})",
                          std::system_error(EAGAIN, std::generic_category()).what()));
    const NameResolver::Found found = resolver.Find("game.test", names.Address());
    EXPECT_EQ(found.error, "");
    EXPECT_EQ(found.addresses, std::vector<std::string>{"127.0.0.1"});
}

// A name is read as the standard bounds it, 255 bytes at most and its pointers going back only: the library read names
// of any length, so that one that runs on through a whole answer, read again for each of its records, held the
// resolver's thread, and the game's lookups behind it, half a second for one answer.
TEST(NameResolver, ReadsNoNameLongerThanANameMayBeNorOneThatPointsAhead) {
    const Bytes tooLong = Answer::Labels({63, 63, 63, 63, 63});
    const Bytes longest = Answer::Labels({63, 63, 63, 61});
    const auto aliasedTo = [](const Bytes& alias) {
        Answer answer("pics.test");
        answer.Add(Answer::Pointer(Answer::QUESTION), Answer::TYPE_A, Answer::Address(1));
        const size_t aliasAt = answer.Size() + 12;
        answer.Add(Answer::Pointer(Answer::QUESTION), Answer::TYPE_CNAME, alias);
        return answer.Add(Answer::Pointer(aliasAt), Answer::TYPE_A, Answer::Address(2)).Read();
    };
    EXPECT_EQ(aliasedTo(longest), (std::vector<std::string>{"127.0.0.1", "127.0.0.2"})) << "255 bytes";
    EXPECT_EQ(aliasedTo(tooLong), std::vector<std::string>{"127.0.0.1"}) << "an alias longer than a name";

    Answer ahead("pics.test");
    ahead.Add(Answer::Pointer(Answer::QUESTION), Answer::TYPE_A, Answer::Address(1));
    const size_t whole = ahead.Size() + 2 + 10 + 4;
    ahead.Add(Answer::Pointer(whole), Answer::TYPE_A, Answer::Address(3));
    ahead.Add(Answer::Name("pics.test"), Answer::TYPE_A, Answer::Address(4));
    EXPECT_EQ(ahead.Read(), std::vector<std::string>{"127.0.0.1"}) << "a name that points ahead ends the reading";

    Answer looped("pics.test");
    looped.Add(Answer::Pointer(Answer::QUESTION), Answer::TYPE_A, Answer::Address(1));
    looped.Add(Answer::Pointer(looped.Size()), Answer::TYPE_A, Answer::Address(5));
    EXPECT_EQ(looped.Read(), std::vector<std::string>{"127.0.0.1"}) << "a name that points to itself";

    // A chain of 15 aliases, each of a name that runs on through 60 KB of the answer and found one to a pass of the
    // records, and 200 records more that name the first of them again.
    Answer costly("pics.test");
    const size_t run = costly.Size() + 12;
    costly.Add(Answer::Pointer(Answer::QUESTION), Answer::TYPE_TEXT, Answer::Labels(std::vector<size_t>(940, 63)));
    for (size_t alias = 14; alias > 0; --alias)
        costly.Add(Answer::Pointer(run + (alias - 1) * 64), Answer::TYPE_CNAME, Answer::Pointer(run + alias * 64));
    costly.Add(Answer::Pointer(Answer::QUESTION), Answer::TYPE_CNAME, Answer::Pointer(run));
    for (int again = 0; again < 200; ++again)
        costly.Add(Answer::Pointer(Answer::QUESTION), Answer::TYPE_CNAME, Answer::Pointer(run));
    costly.Add(Answer::Pointer(run + 14 * 64), Answer::TYPE_A, Answer::Address(6));
    ASSERT_LT(costly.Size(), 65'536u);
    // On this thread's processor clock, which the machine's other work does not make longer.
    const auto began = Time::ThreadTime();
    EXPECT_EQ(costly.Read(), std::vector<std::string>{});
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Time::ThreadTime() - began);
    fmt::print("an answer of 64 KB whose names run through it read in {} us\n", took.count());
    EXPECT_LT(took, 20ms);
}

// Each pass over the aliases read every record's names again: the answer above took a tenth of a second of the
// resolver's thread, the game's lookups waiting behind it.
TEST(NameResolver, ReadsTheCostliestAnswerInTimeOfItsSizeAndFollowsSixteenAliases) {
    const auto costliest = [](size_t aliases) {
        return TestNameServer::CostliestAnswer("pics.test", aliases, "127.0.0.7");
    };
    const Bytes sixteen = costliest(16);
    const Bytes one = costliest(1);
    EXPECT_LT(sixteen.size(), 4'300u);
    // Against an answer of as many records, as costly names and one alias, read in turns with it on this thread's
    // processor clock, so that the machine's other work and the sanitizers' toll make both longer alike and only the
    // passes over the aliases tip it: sixteen of them, each reading the records' names again, took six times as long.
    constexpr int READINGS = 20;
    std::vector<NameResolver::Found> read;
    std::chrono::nanoseconds eachOfSixteen{}, eachOfOne{};
    for (int reading = 0; reading < READINGS; ++reading) {
        const auto began = Time::ThreadTime();
        read.push_back(NameResolver::ReadAnswer(sixteen, false));
        const auto between = Time::ThreadTime();
        (void)NameResolver::ReadAnswer(one, false);
        eachOfSixteen += (between - began) / READINGS;
        eachOfOne += (Time::ThreadTime() - between) / READINGS;
    }
    fmt::print("the costliest answer of {} bytes read in {} us, with one alias {} us\n", sixteen.size(),
               Microseconds(eachOfSixteen), Microseconds(eachOfOne));
    EXPECT_LT(eachOfSixteen, 2 * eachOfOne);
    EXPECT_EQ(read.front().addresses, std::vector<std::string>{"127.0.0.7"}) << "16 aliases followed";
    EXPECT_EQ(NameResolver::ReadAnswer(costliest(17), false).addresses, std::vector<std::string>{})
        << "the 17th is not";
}

// A resolver made when the game had no descriptor to spare had no way to wake its thread: its lookups were never
// begun, and the exit waited for the thread for good.
TEST(NameResolver, OneMadeWithNoDescriptorToSpareStillFindsAndEnds) {
    const TestNameServer names({"game.test", "next.test"});
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    auto* resolver = new Resolver;
    setrlimit(RLIMIT_NOFILE, &before);

    // The first lookup is taken as the thread starts; the next one needs it woken.
    for (const char* name : {"game.test", "next.test"}) {
        const NameResolver::Found found = resolver->Find(name, names.Address());
        EXPECT_EQ(found.error, "") << name;
        EXPECT_EQ(found.addresses, std::vector<std::string>{"127.0.0.1"}) << name;
    }
    EXPECT_TRUE(DeletedWithin(resolver, 5s)) << "its end waits for a thread that is never woken";
}

/// Threads of the process.
size_t ThreadCount() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// A thread that waits is woken by its waker; one whose waker cannot be opened turns by a bound, so that its waits
// still end by their deadlines and its end is seen: the resolver's as it looks up and ends, and the hosts file's
// reader as it rests between readings of a file that changes, let go of by its owner.
TEST(NameResolver, AResolverAndAHostsFileReaderThatCannotBeWokenEndTheirWaitsInTimeAndExit) {
    Waker::RefuseNext(std::numeric_limits<int>::max());
    const TestNameServer names({"game.test"});
    auto* resolver = new Resolver;
    const NameResolver::Id unanswered = resolver->Start("never.test", names.Address());
    for (int lookup = 0; lookup < 2; ++lookup) {
        const SpanLessQueueing began(Queueing::LongestOfAnyThread);
        EXPECT_EQ(resolver->Find("game.test", names.Address()).addresses, std::vector<std::string>{"127.0.0.1"});
        EXPECT_LT(began.Elapsed(), 1s) << "but for the waits for a processor";
    }
    resolver->Cancel(unanswered);
    EXPECT_TRUE(DeletedWithin(resolver, 2s)) << "the resolver's end waits for a thread that is never woken";

    const TemporaryFolder folder;
    const std::filesystem::path hosts = folder.Path() / "hosts";
    const std::filesystem::path second = folder.Path() / "second";
    WriteBlockingList(hosts, 1'000'000, "10.1.2.3 game.test");
    WriteBlockingList(second, 1'000'000, "10.1.2.4 game.test");
    auto file = std::make_shared<HostsFile>(hosts.string());
    file->Look(false);
    std::this_thread::sleep_for(20ms);
    const Clock::time_point replaced = Clock::now();
    Replace(hosts, second);
    file->Look(false);
    ASSERT_TRUE(Eventually([&] { return file->Readings() == 1; }, 60s));
    // Resting now, four times as long as its reading took, before it reads the file again.
    const Clock::duration reading = Clock::now() - replaced;
    const size_t threads = ThreadCount();
    const SpanLessQueueing letGo;
    file.reset();
    EXPECT_LT(letGo.Elapsed(), 100ms) << "the owner waited for its reading thread";
    // Let go of, it ends within a turn of its waker's bound, and then frees the reading that it held: on a loaded
    // machine under the sanitizers that takes as long as the reading may have, but never the four readings' rest.
    EXPECT_TRUE(Eventually([&] { return ThreadCount() < threads; }, 500ms + reading))
        << "the reader rests on, its reading having taken " << Milliseconds(reading) << " ms";
    Waker::RefuseNext(0);
}

} // namespace
