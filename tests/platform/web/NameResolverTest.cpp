#include "platform/web/NameResolver.h"

#include "platform/core/Threads.h"

#include "support/TestNameServer.h"
#include "support/WorldTest.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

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
        for (const Clock::time_point deadline = Clock::now() + 20s; Clock::now() < deadline;) {
            for (auto& [ended, found] : m_Resolver.TakeFound()) {
                if (ended == id)
                    return std::move(found);
            }
            std::unique_lock lock(m_Mutex);
            m_Woken.wait_for(lock, 100ms, [&] { return m_IsWoken; });
            m_IsWoken = false;
        }
        m_Resolver.Cancel(id);
        return {.error = "not found in time"};
    }

    int HostsFileReadings() const { return m_Resolver.HostsFileReadings(); }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Woken;
    bool m_IsWoken = false;
    NameResolver m_Resolver;
};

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

TEST(NameResolver, ReadsAHostsFileOfTwoHundredThousandLinesOnceAndAgainOnlyWhenItChanges) {
    // It answers nothing: a name that it were asked for would not be found in time.
    std::optional<TestNameServer> names(std::in_place);
    const TemporaryFolder folder;
    const std::filesystem::path hosts = folder.Path() / "hosts";
    WriteHostsFile(hosts, "10.1.2.3 Game.Test\n::1\tgame.test.");
    Resolver resolver(hosts.string());

    std::vector<int64_t> took;
    for (int lookup = 0; lookup < 5; ++lookup) {
        const Clock::time_point began = Clock::now();
        const NameResolver::Found found = resolver.Find("GAME.test", names->Address());
        took.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began).count());
        EXPECT_EQ(found.error, "");
        EXPECT_THAT(found.addresses, testing::UnorderedElementsAre("10.1.2.3", "[::1]"));
        EXPECT_EQ(found.timeToLive, 0s) << "looked at again for each lookup";
    }
    fmt::print("a hosts file of 200,000 lines: its first lookup {} us, the next {} {} {} {}\n", took[0], took[1],
               took[2], took[3], took[4]);
    EXPECT_EQ(resolver.HostsFileReadings(), 1);
    EXPECT_EQ(resolver.Find("tracker199999.blocked.example", names->Address()).addresses,
              std::vector<std::string>{"0.0.0.0"});
    EXPECT_EQ(resolver.HostsFileReadings(), 1);

    WriteHostsFile(hosts, "10.1.2.4 game.test");
    EXPECT_EQ(resolver.Find("game.test", names->Address()).addresses, std::vector<std::string>{"10.1.2.4"});
    EXPECT_EQ(resolver.Find("game.test", names->Address()).addresses, std::vector<std::string>{"10.1.2.4"});
    EXPECT_EQ(resolver.HostsFileReadings(), 2);
    EXPECT_EQ(names->AskedCount(), 0u);

    std::filesystem::remove(hosts);
    WriteHostsFile(folder.Path() / "other", "");
    names.emplace(std::set<std::string>{"game.test"});
    EXPECT_EQ(resolver.Find("game.test", names->Address()).addresses, std::vector<std::string>{"127.0.0.1"})
        << "a hosts file gone: at the name servers";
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
              "The lookup of game.test cannot start: no thread can be started for it");
    const NameResolver::Found found = resolver.Find("game.test", names.Address());
    EXPECT_EQ(found.error, "");
    EXPECT_EQ(found.addresses, std::vector<std::string>{"127.0.0.1"});
}

} // namespace
