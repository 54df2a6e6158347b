#include "platform/web/WebRequest.h"

#include "platform/core/Threads.h"
#include "platform/core/Waker.h"
#include "platform/web/DownloadHandler.h"
#include "support/BlackHole.h"
#include "support/FileLimits.h"
#include "support/OwnProcess.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/TestNameServer.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TlsServer::Reply Echo(const TlsServer::Request& request) {
    return {.status = request.target == "/missing" ? 404 : 200,
            .headers = {{"X-Method", request.method}},
            .body = request.body};
}

void Exchange(WebRequest& request, int timeoutSeconds = 20) {
    request.SetTimeout(timeoutSeconds);
    request.Send();
    while (!request.IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

struct Collector : DownloadHandler {
    void ReceiveContentLength(int64_t length) override { announced = length; }
    bool ReceiveData(ByteView data) override {
        bytes.insert(bytes.end(), data.begin(), data.end());
        callers.insert(std::this_thread::get_id());
        return true;
    }
    void CompleteContent() override { isComplete = true; }

    int64_t announced = 0;
    Bytes bytes;
    bool isComplete = false;
    std::set<std::thread::id> callers;
};

TEST(WebRequest, HandsABinaryBodyToItsHandler) {
    const TlsServer server(Echo);
    server.Trust();
    const auto collector = std::make_shared<Collector>();
    const Bytes body(40'000, 0);

    WebRequest request(server.Origin());
    request.SetPostBody(body);
    request.SetDownloadHandler(collector);
    Exchange(request);

    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.GetResponseHeader("x-method"), "POST");
    EXPECT_EQ(collector->announced, 40'000);
    EXPECT_EQ(collector->bytes, body);
    EXPECT_TRUE(collector->isComplete);
    EXPECT_EQ(collector->callers.size(), 1u);
    EXPECT_FALSE(collector->callers.contains(std::this_thread::get_id())) << "the body arrives on the network's thread";
}

TEST(WebRequest, AnErrorStatusIsAnErrorButNotOfTheNetwork) {
    const TlsServer server(Echo);
    server.Trust();
    WebRequest request(server.Origin() + "/missing");
    Exchange(request);
    EXPECT_EQ(request.ResponseCode(), 404);
    EXPECT_NE(request.Error(), "");
    EXPECT_FALSE(request.IsNetworkError());
}

TEST(WebRequest, SendsNothingToATrustedCertificateOfAnotherHost) {
    const TlsServer server(Echo, "192.0.2.1");
    server.Trust();
    WebRequest request(server.Origin());
    Exchange(request);
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_TRUE(server.Received().empty());
}

TEST(WebRequest, RefusesInjectedHeadersAndLocalFiles) {
    const TlsServer server(Echo);
    server.Trust();
    WebRequest injected(server.Origin());
    injected.SetRequestHeader("X-Session", "a\r\nX-Admin: 1");
    Exchange(injected);
    EXPECT_TRUE(injected.IsNetworkError());
    EXPECT_TRUE(server.Received().empty());

    WebRequest local("file://" TSUDOI_SOURCE_DIR "/CMakeLists.txt");
    Exchange(local);
    EXPECT_TRUE(local.IsNetworkError());
    EXPECT_EQ(local.Text(), "");
}

TEST(WebRequest, CutsOffABodyPastItsLimitAsItArrives) {
    constexpr int64_t LIMIT = int64_t{8} << 20;
    constexpr int64_t SMALL_GROWTH = int64_t{48} << 20;
    const std::string mebibyte(size_t{1} << 20, 'x');
    const struct {
        size_t mebibytes;
        bool isLengthAnnounced;
        bool hasHandler;
    } cases[] = {{300, true, false}, {300, false, false}, {300, false, true}, {8, true, false}, {8, false, true}};
    for (const auto& served : cases) {
        SCOPED_TRACE(testing::Message() << served.mebibytes << " MiB, announced " << served.isLengthAnnounced
                                        << ", handler " << served.hasHandler);
        const TlsServer server([&](const TlsServer::Request&) {
            return TlsServer::Reply{
                .body = mebibyte, .repeat = served.mebibytes, .isLengthAnnounced = served.isLengthAnnounced};
        });
        server.Trust();
        const auto collector = std::make_shared<Collector>();
        const PeakMemory memory;

        WebRequest request(server.Origin() + "/big?session=s1");
        request.SetMaxBodySize(LIMIT);
        if (served.hasHandler)
            request.SetDownloadHandler(collector);
        Exchange(request);

        const int64_t received = std::ssize(request.Data()) + std::ssize(collector->bytes);
        if (std::cmp_greater(served.mebibytes * mebibyte.size(), LIMIT)) {
            EXPECT_TRUE(request.IsNetworkError());
            EXPECT_EQ(request.Error(), server.Origin() + "/big sent a body longer than the limit of 8388608 bytes");
            EXPECT_FALSE(collector->isComplete);
        } else {
            EXPECT_EQ(request.Error(), "");
            EXPECT_EQ(received, LIMIT);
        }
        EXPECT_LE(received, LIMIT);
        EXPECT_LT(memory.GrowthBytes(), SMALL_GROWTH);
    }
}

TEST(WebRequest, AServedErrorWithAPagePastTheLimitStaysThatError) {
    for (const bool isLengthAnnounced : {true, false}) {
        SCOPED_TRACE(testing::Message() << "announced " << isLengthAnnounced);
        const TlsServer server([&](const TlsServer::Request&) {
            return TlsServer::Reply{
                .status = 404, .body = std::string(4096, 'x'), .isLengthAnnounced = isLengthAnnounced};
        });
        server.Trust();
        const auto collector = std::make_shared<Collector>();
        WebRequest request(server.Origin() + "/bundle");
        request.SetMaxBodySize(300);
        request.SetDownloadHandler(collector);
        Exchange(request);
        EXPECT_FALSE(request.IsNetworkError());
        EXPECT_EQ(request.ResponseCode(), 404);
        EXPECT_EQ(request.Error(), "HTTP status 404");
        EXPECT_LE(collector->bytes.size(), 300U);
        EXPECT_FALSE(collector->isComplete);
    }
}

int64_t Milliseconds(Clock::duration span) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

/// Whether `socket` has something to read, or has been closed, before the deadline.
bool WaitReadable(int socket, Clock::time_point deadline) {
    pollfd wanted{.fd = socket, .events = POLLIN, .revents = 0};
    const int64_t left = std::max<int64_t>(0, Milliseconds(deadline - Clock::now()));
    return poll(&wanted, 1, static_cast<int>(left)) == 1;
}

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

/// An HTTP server on the loopback interface that reads requests and never answers them.
class SilentServer {
public:
    SilentServer() {
        sockaddr_in local = Loopback(0);
        socklen_t size = sizeof local;
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        if (bind(m_Listener, generic, size) != 0 || listen(m_Listener, SOMAXCONN) != 0)
            throw std::runtime_error("Cannot listen on the loopback interface");
        getsockname(m_Listener, generic, &size);
        m_Port = ntohs(local.sin_port);
    }
    SilentServer(const SilentServer&) = delete;
    ~SilentServer() {
        for (const int connection : m_Connections)
            close(connection);
        close(m_Listener);
    }

    std::string Origin() const { return fmt::format("http://127.0.0.1:{}", m_Port); }
    uint16_t Port() const { return m_Port; }

    /// Takes this many connections and reads a request's head from each. False when they do not all come in time.
    bool TakeRequests(int count) {
        const Clock::time_point deadline = Clock::now() + 10s;
        for (int taken = 0; taken < count; ++taken) {
            if (!WaitReadable(m_Listener, deadline))
                return false;
            const int connection = accept(m_Listener, nullptr, nullptr);
            m_Connections.push_back(connection);
            std::string head;
            for (char bytes[1024]; !head.ends_with("\r\n\r\n");) {
                if (!WaitReadable(connection, deadline))
                    return false;
                const ssize_t read = recv(connection, bytes, sizeof bytes, 0);
                if (read <= 0)
                    return false;
                head.append(bytes, static_cast<size_t>(read));
            }
        }
        return true;
    }

    /// Whether a client has connected and not been taken.
    bool HasWaitingConnection() const {
        pollfd waiting{.fd = m_Listener, .events = POLLIN, .revents = 0};
        return poll(&waiting, 1, 0) == 1;
    }

    /// How many of the connections taken the client has closed, waiting a while for all of them.
    int ClosedConnections() const {
        std::vector<pollfd> open;
        for (const int connection : m_Connections)
            open.push_back({.fd = connection, .events = POLLIN, .revents = 0});
        int closed = 0;
        for (const Clock::time_point deadline = Clock::now() + 10s; closed < std::ssize(open);) {
            const int64_t left = Milliseconds(deadline - Clock::now());
            if (left <= 0 || poll(open.data(), open.size(), static_cast<int>(left)) <= 0)
                break;
            for (pollfd& connection : open) {
                char byte = 0;
                if (connection.revents != 0 && recv(connection.fd, &byte, 1, MSG_DONTWAIT) <= 0) {
                    connection.fd = -connection.fd - 1;
                    ++closed;
                }
            }
        }
        return closed;
    }

private:
    int m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    uint16_t m_Port = 0;
    std::vector<int> m_Connections;
};

TEST(WebRequest, ADroppedRequestIsLetGoAtOnceAndOnesThatAServerNeverAnswersHoldUpNoOther) {
    constexpr int WAITING = 8;
    SilentServer silent;
    std::vector<std::unique_ptr<WebRequest>> waiting;
    for (int i = 0; i < WAITING; ++i) {
        waiting.push_back(std::make_unique<WebRequest>(fmt::format("{}/picture{}.png", silent.Origin(), i)));
        waiting.back()->Send();
    }
    ASSERT_TRUE(silent.TakeRequests(WAITING));
    const TlsServer server(Echo);
    server.Trust();
    WebRequest other(server.Origin());
    Exchange(other);
    EXPECT_EQ(other.Error(), "");

    // The library wakes the network's thread once more, some 200 ms after a connection's start; after that, nothing
    // but the drops would wake it.
    std::this_thread::sleep_for(500ms);
    waiting.clear();
    EXPECT_EQ(silent.ClosedConnections(), WAITING) << "a dropped request is let go of, and its connection closed";
}

// The game starts other programs, the browser among them, which take along every descriptor not marked to close as
// they start: they held a connection of the game's open after the game had closed it.
// Whether a request ended for its timeout is the request's to tell, as a value: whatever its words.
TEST(WebRequest, ARequestEndedByItsTimeoutSaysSoAndNoOtherFailureDoes) {
    SilentServer silent;
    const TlsServer server(Echo);
    server.Trust();
    struct Case {
        std::string address;
        bool isTimedOut;
    };
    for (const Case& each : {Case{silent.Origin() + "/never", true}, Case{"http://127.0.0.1:1/refused", false},
                             Case{server.Origin() + "/missing", false}}) {
        WebRequest request(each.address);
        Exchange(request, 1);
        EXPECT_NE(request.Error(), "") << each.address;
        EXPECT_EQ(request.IsTimedOut(), each.isTimedOut) << each.address << ": " << request.Error();
    }
}

TEST(WebRequest, AConnectionsSocketGoesAlongToNoProgramThatTheGameStarts) {
    SilentServer silent;
    WebRequest waiting(silent.Origin() + "/waiting");
    waiting.Send();
    ASSERT_TRUE(WaitInTime([&] { return silent.HasWaitingConnection() || waiting.IsDone(); }));
    ASSERT_FALSE(waiting.IsDone()) << waiting.Error();
    int connections = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int file = std::stoi(entry.path().filename());
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(file, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET ||
            ntohs(peer.sin_port) != silent.Port())
            continue;
        ++connections;
        EXPECT_NE(fcntl(file, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << file;
    }
    EXPECT_EQ(connections, 1);
}

/// A name server at 127.0.0.1:53 that reads every query and answers none.
class SilentNameServer {
public:
    static constexpr uint16_t PORT = 53;

    SilentNameServer() {
        const sockaddr_in local = Loopback(PORT);
        if (bind(m_Socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
            throw std::runtime_error("Cannot take the name server's port on the loopback interface");
    }
    SilentNameServer(const SilentNameServer&) = delete;
    ~SilentNameServer() { close(m_Socket); }

    /// Waits until each of these names has been asked for. False when one has not in time.
    bool WaitForQueries(std::set<std::string> names) {
        for (const Clock::time_point deadline = Clock::now() + 10s; !names.empty();) {
            if (!WaitReadable(m_Socket, deadline))
                return false;
            uint8_t query[512];
            const ssize_t read = recv(m_Socket, query, sizeof query, 0);
            names.erase(QueriedName(std::span(query, static_cast<size_t>(std::max<ssize_t>(read, 0)))));
        }
        return true;
    }

private:
    /// The name of a query's first question, as "picture0.never.test".
    static std::string QueriedName(std::span<const uint8_t> query) {
        constexpr size_t HEADER_SIZE = 12;
        std::string name;
        for (size_t at = HEADER_SIZE; at < query.size() && query[at] != 0; at += query[at] + 1) {
            const size_t length = query[at];
            if (at + 1 + length > query.size())
                return {};
            name += (name.empty() ? "" : ".") + std::string(query.begin() + at + 1, query.begin() + at + 1 + length);
        }
        return name;
    }

    int m_Socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

constexpr const char* NAME_SERVER_CONFIGURATION = "TSUDOI_OWN_NAME_SERVER";
constexpr std::string_view REPORTED = "reported: ";
/// Lookups at a name server that never answers take this long before the resolver gives up: far past every bound
/// below, so that nothing that waits for a lookup could pass.
constexpr auto LOOKUP_LIMIT = 30s;
/// A process whose namespaces cannot be made ends so.
constexpr int NO_NAMESPACES = 97;

void Report(std::string_view what, Clock::duration took) {
    fmt::print("{}{} {}\n", REPORTED, what, Milliseconds(took));
    std::fflush(stdout);
}

/// In the process of namespaces of its own that `RunBehindASilentNameServer` starts: has its resolver read the
/// configuration at `path`, in place of the system's, and raises its own loopback interface.
void UseOwnNameServer(const char* path) {
    ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(mount(path, "/etc/resolv.conf", nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    if (const std::filesystem::path hosts = std::filesystem::path(path).parent_path() / "hosts";
        std::filesystem::exists(hosts))
        ASSERT_EQ(mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    const int any = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback{};
    std::strcpy(loopback.ifr_name, "lo");
    ASSERT_EQ(ioctl(any, SIOCGIFFLAGS, &loopback), 0) << std::strerror(errno);
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
    ASSERT_EQ(ioctl(any, SIOCSIFFLAGS, &loopback), 0) << std::strerror(errno);
    close(any);
}

/// Sends requests to names that are never answered, and waits until each lookup has asked the name server.
std::vector<std::unique_ptr<WebRequest>> SendUnanswered(SilentNameServer& names, std::string_view prefix) {
    constexpr int COUNT = 8;
    std::vector<std::unique_ptr<WebRequest>> requests;
    std::set<std::string> asked;
    for (int i = 0; i < COUNT; ++i) {
        const std::string name = fmt::format("{}{}.never.test", prefix, i);
        requests.push_back(std::make_unique<WebRequest>("https://" + name + "/picture.png"));
        requests.back()->Send();
        asked.insert(name);
    }
    EXPECT_TRUE(names.WaitForQueries(asked)) << "the lookups of " << prefix << " did not begin";
    return requests;
}

/// Runs the current test again in a process of its own user, mount and network namespaces, where name lookups go to
/// the test's own name server on that process's loopback interface, which no other process sees. What that process
/// reported, by name. With `hosts`, that process's hosts file holds it in place of the system's.
std::map<std::string, int64_t> RunBehindASilentNameServer(const std::string& hosts = {}) {
    const TemporaryFolder folder;
    const std::string configuration = folder.Path() / "resolv.conf";
    if (!hosts.empty())
        std::ofstream(folder.Path() / "hosts") << hosts;
    std::ofstream(configuration) << fmt::format("nameserver 127.0.0.1\noptions timeout:{} attempts:1\n",
                                                std::chrono::seconds(LOOKUP_LIMIT).count());
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::string marker = fmt::format("{}={}", NAME_SERVER_CONFIGURATION, configuration);
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    environment.push_back(marker.data());
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), filter.data(), nullptr};
    // Maps the user to itself, so that the new process may set up its namespaces.
    const std::string users = fmt::format("0 {} 1", getuid());
    const std::string groups = fmt::format("0 {} 1", getgid());

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe after a fork, until the program starts again.
        const auto put = [](const char* path, const std::string& text) {
            const int file = open(path, O_WRONLY | O_CLOEXEC);
            const bool isWritten = file >= 0 && write(file, text.data(), text.size()) == std::ssize(text);
            close(file);
            return isWritten;
        };
        dup2(output[1], STDOUT_FILENO);
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0 || !put("/proc/self/setgroups", "deny") ||
            !put("/proc/self/uid_map", users) || !put("/proc/self/gid_map", groups))
            _exit(NO_NAMESPACES);
        execve(program.c_str(), arguments, environment.data());
        _exit(EXIT_FAILURE);
    }
    close(output[1]);
    std::string printed;
    const Clock::time_point deadline = Clock::now() + 4 * LOOKUP_LIMIT;
    for (char bytes[4096]; WaitReadable(output[0], deadline);) {
        const ssize_t read = ::read(output[0], bytes, sizeof bytes);
        if (read <= 0)
            break;
        printed.append(bytes, static_cast<size_t>(read));
    }
    close(output[0]);
    if (Clock::now() >= deadline)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_NE(WEXITSTATUS(status), NO_NAMESPACES) << "this test needs namespaces of a user's own (unshare)";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << printed;

    std::map<std::string, int64_t> reported;
    for (std::string_view line : Strings::Split(printed, '\n')) {
        if (!line.starts_with(REPORTED))
            continue;
        line.remove_prefix(REPORTED.size());
        const size_t space = line.rfind(' ');
        reported[std::string(line.substr(0, space))] = std::stoll(std::string(line.substr(space + 1)));
    }
    return reported;
}

TEST(WebRequest, LookupsThatNeverEndHoldUpNoOtherTransferNorTheExit) {
    if (const char* configuration = std::getenv(NAME_SERVER_CONFIGURATION)) {
        static Clock::time_point s_Exiting;
        // Before any request, so that it runs after the network's own end.
        std::atexit([] { Report("exit", Clock::now() - s_Exiting); });
        ASSERT_NO_FATAL_FAILURE(UseOwnNameServer(configuration));
        SilentNameServer names;
        {
            const TlsServer server(Echo);
            server.Trust();
            std::vector<std::unique_ptr<WebRequest>> pictures = SendUnanswered(names, "picture");
            const Clock::time_point dropped = Clock::now();
            pictures.clear();
            WebRequest next(server.Origin());
            Exchange(next);
            Report(next.Error().empty() ? "answered" : "failed", Clock::now() - dropped);
        }

        WebRequest timed("https://timed.never.test/");
        const Clock::time_point sent = Clock::now();
        constexpr int TIMEOUT_SECONDS = 1;
        Exchange(timed, TIMEOUT_SECONDS);
        Report(timed.IsNetworkError() ? "cut past its timeout" : "answered without a name",
               Clock::now() - sent - std::chrono::seconds(TIMEOUT_SECONDS));

        // Dropped as soon as their lookups have begun, and then a request handed over, as the game ends.
        SendUnanswered(names, "closing");
        WebRequest last("https://127.0.0.1:1/");
        last.Send();
        // Lets the network's thread take them, which it does at once.
        std::this_thread::sleep_for(100ms);
        s_Exiting = Clock::now();
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    const std::map<std::string, int64_t> reported = RunBehindASilentNameServer();
    for (const auto& [what, milliseconds] : reported)
        fmt::print("behind a name server that never answers, {}: {} ms\n", what, milliseconds);
    EXPECT_EQ(reported.size(), 3U);
    const auto within = [&](const std::string& what) { return reported.contains(what) && reported.at(what) < 1000; };
    EXPECT_TRUE(within("answered")) << "an answer that a server gives at once comes within a second";
    EXPECT_TRUE(within("cut past its timeout")) << "a lookup ends with its request's timeout";
    EXPECT_TRUE(within("exit")) << "the game ends within a second";
}

size_t CountEntries(const char* folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

/// The UDP sockets of the process: those of the test's name servers, and one of each lookup that still asks.
size_t UdpSockets() {
    std::set<std::string> held;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.starts_with("socket:["))
            held.insert(target.substr(8, target.size() - 9));
    }
    size_t count = 0;
    for (const char* table : {"/proc/net/udp", "/proc/net/udp6"}) {
        std::ifstream lines(table);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            // The tenth column is the socket's inode.
            std::istringstream columns(line);
            std::string column;
            for (int at = 0; at < 10 && columns >> column; ++at) {
            }
            count += held.contains(column);
        }
    }
    return count;
}

/// Ends once the network's thread and the resolver's have taken in everything handed to them before: a request to a
/// closed port of a name of the hosts file, which fails at once, is taken after the drops before it, and its lookup
/// after their lookups' cancelling.
void Settle() {
    WebRequest closed("http://localhost:1/");
    Exchange(closed);
    EXPECT_TRUE(closed.IsNetworkError());
}

TEST(WebRequest, AThousandLookupsDroppedAtANameServerThatNeverAnswersLeaveNoThreadNorDescriptor) {
    constexpr int MOST_LOOKUPS = 1000;
    constexpr rlim_t TESTS_OWN_FILES = 100;
    // Each waiting lookup holds a socket, which the usual soft limit of 1,024 would not hold beside the test's own. A
    // machine whose hard limit is lower still runs the test, with as many lookups as it holds.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit before = files;
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 2 * MOST_LOOKUPS));
    const int lookups = static_cast<int>(std::min<rlim_t>(MOST_LOOKUPS, (files.rlim_cur - TESTS_OWN_FILES) / 2));
    ASSERT_GE(lookups, 100) << "the limit of open files leaves no room for the lookups";
    setrlimit(RLIMIT_NOFILE, &files);
    const std::unique_ptr<const rlimit, void (*)(const rlimit*)> restore(
        &before, [](const rlimit* limit) { setrlimit(RLIMIT_NOFILE, limit); });
    TestNameServer names;
    Settle();
    const size_t threads = CountEntries("/proc/self/task");
    const size_t descriptors = CountEntries("/proc/self/fd");

    std::vector<std::unique_ptr<WebRequest>> requests;
    std::set<std::string> asked;
    for (int i = 0; i < lookups; ++i) {
        const std::string name = fmt::format("picture{}.never.test", i);
        requests.push_back(std::make_unique<WebRequest>("https://" + name + "/picture.png"));
        requests.back()->SetTimeout(30);
        requests.back()->Send();
        asked.insert(name);
    }
    ASSERT_TRUE(names.WaitForQueries(asked)) << "the lookups did not all begin";
    const size_t threadsLooking = CountEntries("/proc/self/task");
    const size_t descriptorsLooking = CountEntries("/proc/self/fd");
    requests.clear();
    Settle();
    const size_t threadsAfter = CountEntries("/proc/self/task");
    const size_t descriptorsAfter = CountEntries("/proc/self/fd");
    fmt::print("{} lookups: threads {} before, {} while they wait, {} once dropped; descriptors {}, {}, {}\n", lookups,
               threads, threadsLooking, threadsAfter, descriptors, descriptorsLooking, descriptorsAfter);
    EXPECT_EQ(threadsLooking, threads) << "no thread for a lookup";
    EXPECT_GE(descriptorsLooking, descriptors + lookups) << "each waiting lookup holds its socket";
    EXPECT_LE(descriptorsLooking, descriptors + 2 * lookups);
    EXPECT_EQ(threadsAfter, threads);
    EXPECT_EQ(descriptorsAfter, descriptors) << "a dropped lookup closes its socket at once";
}

TEST(WebRequest, ATransferToANamedHostIsAnsweredWhileOtherLookupsHang) {
    TestNameServer names({"answered.test"});
    const TlsServer server(Echo, "answered.test");
    server.Trust();
    std::vector<std::unique_ptr<WebRequest>> hanging;
    std::set<std::string> asked;
    for (int i = 0; i < 64; ++i) {
        const std::string name = fmt::format("hanging{}.never.test", i);
        hanging.push_back(std::make_unique<WebRequest>("https://" + name + "/"));
        hanging.back()->Send();
        asked.insert(name);
    }
    ASSERT_TRUE(names.WaitForQueries(asked));

    const std::string port = server.Origin().substr(server.Origin().rfind(':'));
    WebRequest named("https://answered.test" + port + "/named");
    Exchange(named);
    EXPECT_EQ(named.Error(), "");
    EXPECT_EQ(named.GetResponseHeader("X-Method"), "GET");
    ASSERT_EQ(server.Received().size(), 1U);
    EXPECT_EQ(server.Received()[0].target, "/named");
    EXPECT_EQ(server.Received()[0].headers.at("Host"), "answered.test" + port);
    EXPECT_TRUE(std::ranges::none_of(hanging, [](const auto& request) { return request->IsDone(); }))
        << "the others still wait for their names";
}

TEST(WebRequest, ALookupIsCutByItsRequestsTimeout) {
    TestNameServer names;
    WebRequest timed("https://timed.never.test/");
    Exchange(timed, 1);
    EXPECT_TRUE(timed.IsNetworkError());
    EXPECT_EQ(timed.Error(), "The lookup of timed.never.test timed out after 1 s");
    EXPECT_TRUE(timed.IsTimedOut());
    EXPECT_EQ(names.AskedCount(), 1U);
}

TEST(WebRequest, NamesOfTheHostsFileAreResolved) {
    // Nothing would answer them at the name server.
    TestNameServer names;
    const TlsServer server(Echo, "localhost");
    server.Trust();
    const std::string port = server.Origin().substr(server.Origin().rfind(':'));
    WebRequest request("https://localhost" + port + "/");
    Exchange(request);
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(names.AskedCount(), 0U) << "from /etc/hosts, as the C library takes it";
}

/// A redirect whose own body never ends, and the page that it leads to.
TlsServer::Reply EndlessRedirect(const TlsServer::Request& request, bool isChunked, bool isLengthAnnounced) {
    if (request.target == "/final")
        return {.body = "arrived"};
    // 10^11 bytes.
    return {.status = 302,
            .headers = {{"Location", "/final"}},
            .body = std::string(1'000'000, 'x'),
            .repeat = 100'000,
            .isLengthAnnounced = isLengthAnnounced,
            .isChunked = isChunked};
}

TEST(WebRequest, ARedirectsEndlessBodyCountsAgainstTheLimitAndIsReadNoFurtherThanABuffer) {
    // The transfer library's.
    constexpr int64_t BUFFER = 16 << 10;
    constexpr int64_t NO_LIMIT = INT64_MAX;
    for (const auto& [isChunked, isLengthAnnounced] :
         {std::pair(false, true), std::pair(true, false), std::pair(false, false)}) {
        for (const int64_t limit : {int64_t{256} << 10, int64_t{4096}, NO_LIMIT}) {
            SCOPED_TRACE(testing::Message()
                         << "chunked " << isChunked << ", announced " << isLengthAnnounced << ", limit " << limit);
            const TlsServer server([&](const TlsServer::Request& request) {
                return EndlessRedirect(request, isChunked, isLengthAnnounced);
            });
            server.Trust();
            const auto collector = std::make_shared<Collector>();
            WebRequest request(server.Origin() + "/start?session=s1");
            if (limit != NO_LIMIT)
                request.SetMaxBodySize(limit);
            request.FollowRedirects();
            request.SetDownloadHandler(collector);
            Exchange(request);
            fmt::print("an endless redirect's body, chunked {}, announced {}, limit {}: {} bytes read\n", isChunked,
                       isLengthAnnounced, limit, request.BytesReceived());
            if (limit < 2 * BUFFER) {
                EXPECT_TRUE(request.IsNetworkError());
                EXPECT_EQ(request.Error(), server.Origin() + "/start sent a body longer than the limit of 4096 bytes");
                EXPECT_LE(request.BytesReceived(), limit + BUFFER);
            } else {
                EXPECT_EQ(request.Error(), "");
                EXPECT_EQ(std::string(collector->bytes.begin(), collector->bytes.end()), "arrived");
                EXPECT_EQ(request.FinalAddress(), server.Origin() + "/final");
                EXPECT_LE(request.BytesReceived(), 2 * BUFFER + 7)
                    << "a redirect's body is read no further than it takes";
            }
            EXPECT_GT(request.BytesReceived(), 0) << "the redirect's body counts";
        }
    }
}

TEST(WebRequest, TwentyRedirectsAreFollowedAndTheTwentyFirstRefused) {
    for (const int redirects : {20, 21}) {
        SCOPED_TRACE(testing::Message() << redirects << " redirects");
        const TlsServer server([&](const TlsServer::Request& request) -> TlsServer::Reply {
            const int hop = std::stoi(request.target.substr(std::string_view("/hop/").size()));
            if (hop == redirects)
                return {.body = "arrived"};
            return {.status = 302, .headers = {{"Location", fmt::format("/hop/{}", hop + 1)}}, .body = "moved"};
        });
        server.Trust();
        WebRequest request(server.Origin() + "/hop/0");
        request.FollowRedirects();
        Exchange(request);
        EXPECT_EQ(server.Received().size(), 21U);
        if (redirects == 20) {
            EXPECT_EQ(request.Error(), "");
            EXPECT_EQ(request.Text(), "arrived");
            EXPECT_EQ(request.FinalAddress(), server.Origin() + "/hop/20");
        } else {
            EXPECT_TRUE(request.IsNetworkError());
            EXPECT_EQ(request.Error(), server.Origin() + "/hop/0 leads past the 20 redirects that are followed");
            EXPECT_EQ(request.Text(), "");
        }
    }
}

TEST(WebRequest, EveryHopKeepsToHttpsAndItsMethodBodyAndHeadersAsBrowsersDo) {
    SilentServer plain;
    const TlsServer server(
        [&](const TlsServer::Request& request) -> TlsServer::Reply {
            if (request.target.starts_with("/to/"))
                return {.status = std::stoi(request.target.substr(4, 3)),
                        .headers = {{"Location", request.target.substr(8)}}};
            return Echo(request);
        },
        "127.0.0.1,localhost");
    server.Trust();
    const std::string port = server.Origin().substr(server.Origin().rfind(':'));

    WebRequest kept(server.Origin() + "/to/302/" + plain.Origin() + "/plain");
    kept.FollowRedirects();
    kept.KeepToHttps();
    Exchange(kept);
    EXPECT_TRUE(kept.IsNetworkError());
    EXPECT_EQ(kept.Error(), plain.Origin() + "/plain is not over HTTPS, which the request keeps to");
    EXPECT_FALSE(plain.HasWaitingConnection()) << "nothing sent over http";

    for (const auto& [status, method, body] :
         {std::tuple(301, "GET", ""), std::tuple(302, "GET", ""), std::tuple(303, "GET", ""),
          std::tuple(307, "POST", "posted"), std::tuple(308, "POST", "posted")}) {
        SCOPED_TRACE(testing::Message() << status);
        // To the same server under another name: another origin.
        WebRequest posted(fmt::format("{}/to/{}/https://localhost{}/landed", server.Origin(), status, port));
        posted.SetPostBody(Bytes{'p', 'o', 's', 't', 'e', 'd'});
        posted.SetRequestHeader("Content-Type", "text/plain");
        posted.SetRequestHeader("Authorization", "Bearer secret");
        posted.SetRequestHeader("X-Kept", "1");
        posted.FollowRedirects();
        Exchange(posted);
        EXPECT_EQ(posted.Error(), "");
        EXPECT_EQ(posted.FinalAddress(), "https://localhost" + port + "/landed");
        const TlsServer::Request landed = server.Received().back();
        EXPECT_EQ(landed.target, "/landed");
        EXPECT_EQ(landed.method, method);
        EXPECT_EQ(landed.body, body);
        EXPECT_EQ(landed.headers.contains("Content-Type"), std::string_view(method) == "POST");
        EXPECT_FALSE(landed.headers.contains("Authorization")) << "not to another origin";
        EXPECT_EQ(landed.headers.at("X-Kept"), "1");
        EXPECT_EQ(server.Received().at(server.Received().size() - 2).headers.at("Authorization"), "Bearer secret");
    }
}

/// A plain HTTP server on the loopback interface for a page's pictures: "/picture/N/K" leads on to the same path with
/// K + 1 on a name of its own, "hK-pN.heavy.test", until K reaches the hops that it is made with, and then answers.
class PictureServer {
public:
    explicit PictureServer(int hops) : m_Hops(hops) {
        m_Port = ListenOnLoopback(m_Listener, SOMAXCONN);
        m_Thread = std::jthread([this](const std::stop_token& stop) {
            m_ThreadId = gettid();
            m_ThreadId.notify_all();
            Serve(stop);
        });
        m_ThreadId.wait(0);
    }
    PictureServer(const PictureServer&) = delete;
    ~PictureServer() {
        m_Thread = {};
        for (const auto& [socket, head] : m_Clients)
            close(socket);
        close(m_Listener);
    }

    int Port() const { return m_Port; }
    /// The id of the thread that serves it, for a span that its work is beside.
    pid_t ThreadId() const { return m_ThreadId; }
    std::string Address(int picture, int hop) const {
        return fmt::format("http://h{}-p{}.heavy.test:{}/picture/{}/{}", hop, picture, m_Port, picture, hop);
    }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::vector<pollfd> watched{{.fd = m_Listener, .events = POLLIN, .revents = 0}};
            for (const auto& [socket, head] : m_Clients)
                watched.push_back({.fd = socket, .events = POLLIN, .revents = 0});
            if (poll(watched.data(), watched.size(), 20) <= 0)
                continue;
            for (size_t at = 1; at < watched.size(); ++at) {
                if (watched[at].revents != 0)
                    Read(watched[at].fd);
            }
            std::erase_if(m_Clients, [](const auto& client) { return client.second == "closed"; });
            if (watched[0].revents & POLLIN) {
                if (const int client = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
                    m_Clients[client];
            }
        }
    }

    void Read(int socket) {
        std::string& head = m_Clients[socket];
        char bytes[4096];
        const ssize_t read = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (read > 0)
            head.append(bytes, static_cast<size_t>(read));
        if (read > 0 && !Strings::Contains(head, "\r\n\r\n"))
            return;
        if (read > 0) {
            int picture = 0;
            int hop = 0;
            std::sscanf(head.c_str(), "GET /picture/%d/%d", &picture, &hop);
            const std::string reply =
                hop < m_Hops ? fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\nConnection: "
                                           "close\r\n\r\n",
                                           Address(picture, hop + 1))
                             : std::string("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\npng");
            send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        close(socket);
        head = "closed";
    }

    const int m_Hops;
    int m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int m_Port = 0;
    std::map<int, std::string> m_Clients;
    std::atomic<pid_t> m_ThreadId = 0;
    std::jthread m_Thread;
};

/// How much longer the game's requests may wait beside a page than alone, in a test: room for a build under the
/// sanitizers on a loaded machine. The figures themselves are printed.
constexpr double BUSY_MEAN_MS = 25;
constexpr double BUSY_NINETY_FIFTH_MS = 100;
constexpr double BUSY_WORST_MS = 250;

struct Waits {
    size_t count = 0;
    double meanMs = 0;
    double ninetyFifthMs = 0;
    double worstMs = 0;
};

/// The game's own requests, one after another, while `isGoing` holds and at least `least` of them: to its address, or
/// to `origin`. Each is timed on the clock less what the threads of the process waited for a processor meanwhile: a
/// moment of a loaded machine that holds a request back leaves them as they were, and a wait behind other work of the
/// network's or the resolver's thread does not. The threads of the page's servers, `besides`, are never on a request's
/// way: what they wait leaves its time as it was.
Waits WaitsOfTheGame(const TlsServer& game, const std::function<bool()>& isGoing, size_t least,
                     const std::string& origin = {}, const std::set<pid_t>& besides = {}) {
    std::vector<double> took;
    while (took.size() < least || isGoing()) {
        WebRequest request((origin.empty() ? game.Origin() : origin) + "/answer");
        request.SetTimeout(20);
        const SpanLessQueueing sent(Queueing::LongestOfAnyThread, besides);
        request.Send();
        while (!request.IsDone())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        took.push_back(std::chrono::duration<double, std::milli>(sent.Elapsed()).count());
        EXPECT_EQ(request.Error(), "");
    }
    std::ranges::sort(took);
    double total = 0;
    for (const double each : took)
        total += each;
    return {.count = took.size(),
            .meanMs = total / static_cast<double>(took.size()),
            .ninetyFifthMs = took[took.size() * 95 / 100],
            .worstMs = took.back()};
}

/// A page of `pictures` pictures of the site, sent at once, and the game's own requests while it loads, 10 s at most.
struct PageBeside {
    std::vector<std::unique_ptr<WebRequest>> page;
    Waits game;
};
PageBeside WaitsBesideAPage(const TlsServer& game, const PictureServer& site, int pictures,
                            const std::string& origin = {}) {
    // The site's server is never on the game's requests' way.
    const std::set<pid_t> besides{site.ThreadId()};
    PageBeside beside;
    for (int picture = 0; picture < pictures; ++picture) {
        beside.page.push_back(std::make_unique<WebRequest>(site.Address(picture, 0)));
        beside.page.back()->SetTimeout(20);
        beside.page.back()->Send();
    }
    const Clock::time_point began = Clock::now();
    beside.game = WaitsOfTheGame(
        game,
        [&] {
            return Clock::now() - began < 10s &&
                   !std::ranges::all_of(beside.page, [](const auto& request) { return request->IsDone(); });
        },
        40, origin, besides);
    return beside;
}

// The measure that the game's requests beside a page are timed with: a page's server waiting for a processor while a
// request goes on elsewhere took its wait, up to the request's whole time, out of the request's.
TEST(SpanLessQueueing, TheWaitsOfThreadsBesideTheWorkTakeNothingOfTheWorkOut) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    ASSERT_GT(CPU_COUNT(&allowed), 1);
    int shared = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        shared = CPU_ISSET(cpu, &allowed) ? cpu : shared;
    const auto pin = [](const cpu_set_t& cpus) { (void)sched_setaffinity(0, sizeof cpus, &cpus); };
    // Threads busy beside the work, all on one processor, so that each waits for it most of the time.
    constexpr int BUSY = 4;
    std::atomic<bool> isDone = false;
    std::mutex mutex;
    std::set<pid_t> besides;
    std::vector<std::jthread> busy;
    const struct Stop {
        std::atomic<bool>& isDone;
        ~Stop() { isDone = true; }
    } stop{isDone};
    for (int each = 0; each < BUSY; ++each) {
        busy.emplace_back([&] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(shared, &one);
            pin(one);
            {
                const std::scoped_lock lock(mutex);
                besides.insert(gettid());
            }
            while (!isDone) {
            }
        });
    }
    ASSERT_TRUE(WaitInTime([&] {
        const std::scoped_lock lock(mutex);
        return besides.size() == BUSY;
    }));
    // The work: a fifth of a second of a thread's processor time on the other processors, however long the machine
    // makes it on the clock.
    constexpr auto WORK = 200ms;
    const SpanLessQueueing span(Queueing::LongestOfAnyThread, besides);
    std::jthread([&] {
        cpu_set_t others = allowed;
        CPU_CLR(shared, &others);
        pin(others);
        const std::chrono::nanoseconds start = Time::ThreadTime();
        while (Time::ThreadTime() - start < WORK) {
        }
    }).join();
    const auto elapsed = span.Elapsed();
    EXPECT_GE(elapsed, WORK * 9 / 10) << "measured as "
                                      << Milliseconds(std::chrono::duration_cast<Clock::duration>(elapsed)) << " ms";
}

TEST(WebRequest, TheGamesRequestsWaitNoLongerBesideAPageWhoseNamesAreAnsweredWithThousandsOfRecords) {
    // Each name of the page answered as fully as an answer can be: its IPv4 and IPv6 answers over TCP after truncated
    // ones over UDP, each of some 65 KB.
    const TestNameServer names([](const std::string& name) -> std::optional<TestNameServer::Records> {
        if (!name.ends_with(".heavy.test"))
            return std::nullopt;
        return TestNameServer::Records{.ipv4 = {"127.0.0.1"}, .ipv6 = {"::ffff:127.0.0.1"}, .isFilled = true};
    });
    const TlsServer game(Echo);
    game.Trust();
    constexpr size_t LEAST = 40;
    const Waits alone = WaitsOfTheGame(
        game, [] { return false; }, LEAST);
    for (const auto& [pictures, hops] : {std::pair(64, 0), std::pair(16, 20)}) {
        SCOPED_TRACE(testing::Message() << pictures << " pictures, " << hops << " hops");
        const PictureServer site(hops);
        std::vector<std::unique_ptr<WebRequest>> page;
        for (int picture = 0; picture < pictures; ++picture) {
            page.push_back(std::make_unique<WebRequest>(site.Address(picture, 0)));
            page.back()->FollowRedirects();
            page.back()->SetTimeout(60);
            page.back()->Send();
        }
        const Clock::time_point began = Clock::now();
        // The page as long as it loads, and no longer than would show what this test is for.
        const auto isLoading = [&] {
            return Clock::now() - began < 10s &&
                   !std::ranges::all_of(page, [](const auto& request) { return request->IsDone(); });
        };
        // The game's requests go to its address: neither the page's server nor its name server is on their way.
        const Waits beside = WaitsOfTheGame(game, isLoading, LEAST, {}, {site.ThreadId(), names.ThreadId()});
        // What is left of the page comes in its own time: the lookups of thousands of records are the machine's work,
        // which a loaded one does slowly.
        EXPECT_TRUE(WaitInTime(
            [&] { return std::ranges::all_of(page, [](const auto& request) { return request->IsDone(); }); }, 2min));
        const auto loaded = std::ranges::count_if(page, [](const auto& request) { return request->IsDone(); });
        fmt::print("the game's requests alone: mean {:.1f} ms, 95th {:.1f}, worst {:.1f} of {}; beside a page of {} "
                   "pictures behind {} hops on names of thousands of records: mean {:.1f}, 95th {:.1f}, worst {:.1f} "
                   "of {}, the page loaded in {} ms ({} of {} pictures)\n",
                   alone.meanMs, alone.ninetyFifthMs, alone.worstMs, alone.count, pictures, hops, beside.meanMs,
                   beside.ninetyFifthMs, beside.worstMs, beside.count, Milliseconds(Clock::now() - began), loaded,
                   pictures);
        // A few milliseconds on average, as the printed figures show. The bounds leave room for a build under the
        // sanitizers on a machine busy with every other test, and are still passed many times over by lookups that
        // wait for one another on the network's thread: those waited 98 ms on average, 936 at the 95th and 1,883 at
        // worst beside the first page, and 437, 963 and 969 beside the second.
        EXPECT_LT(beside.meanMs - alone.meanMs, BUSY_MEAN_MS);
        EXPECT_LT(beside.ninetyFifthMs - alone.ninetyFifthMs, BUSY_NINETY_FIFTH_MS);
        EXPECT_LT(beside.worstMs - alone.worstMs, BUSY_WORST_MS);
        EXPECT_EQ(loaded, pictures);
        for (const auto& request : page)
            EXPECT_EQ(request->Error(), "") << request->FinalAddress();
    }
}

TEST(WebRequest, TheGamesRequestsWaitNoLongerBesideAPageWhoseNamesAreInAHostsFileOfTwoHundredThousandLines) {
    constexpr int PICTURES = 64;
    if (const char* configuration = std::getenv(NAME_SERVER_CONFIGURATION)) {
        ASSERT_NO_FATAL_FAILURE(UseOwnNameServer(configuration));
        // Nothing is asked of it: every name is in the hosts file.
        SilentNameServer names;
        const TlsServer game(Echo);
        game.Trust();
        const Waits alone = WaitsOfTheGame(
            game, [] { return false; }, 40);
        const PictureServer site(0);
        const Clock::time_point began = Clock::now();
        const auto [page, beside] = WaitsBesideAPage(game, site, PICTURES);
        const auto print = [](std::string_view what, double milliseconds) {
            fmt::print("{}{} {}\n", REPORTED, what, std::llround(milliseconds * 1000));
        };
        print("alone mean", alone.meanMs);
        print("alone worst", alone.worstMs);
        print("beside mean", beside.meanMs);
        print("beside 95th", beside.ninetyFifthMs);
        print("beside worst", beside.worstMs);
        print("page", std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        print("loaded", static_cast<double>(std::ranges::count_if(
                            page, [](const auto& request) { return request->IsDone() && request->Error().empty(); })) /
                            1000);
        std::fflush(stdout);
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    // As lists of blocked hosts are, with the page's names among them.
    std::string hosts = "127.0.0.1 localhost\n";
    for (int line = 0; line < 200'000; ++line)
        hosts += fmt::format("0.0.0.0 tracker{}.blocked.example\n", line);
    for (int picture = 0; picture < PICTURES; ++picture)
        hosts += fmt::format("127.0.0.1 h0-p{}.heavy.test\n", picture);
    const std::map<std::string, int64_t> reported = RunBehindASilentNameServer(hosts);
    const auto at = [&](const std::string& what) { return reported.contains(what) ? reported.at(what) / 1000.0 : -1; };
    fmt::print("the game's requests alone: mean {:.1f} ms, worst {:.1f}; beside a page of {} pictures on names of a "
               "hosts file of 200,000 lines: mean {:.1f}, 95th {:.1f}, worst {:.1f}, the page loaded in {:.0f} ms ({} "
               "pictures)\n",
               at("alone mean"), at("alone worst"), PICTURES, at("beside mean"), at("beside 95th"), at("beside worst"),
               at("page"), reported.contains("loaded") ? reported.at("loaded") : -1);
    ASSERT_EQ(reported.size(), 7u);
    // A hosts file read for each lookup made the game's requests wait 798 ms at worst here.
    EXPECT_LT(at("beside mean") - at("alone mean"), BUSY_MEAN_MS);
    EXPECT_LT(at("beside worst") - at("alone worst"), BUSY_WORST_MS);
    EXPECT_EQ(reported.at("loaded"), PICTURES);
}

// Some home routers answer the question of a name's IPv4 addresses at once and never that of its IPv6 ones: every
// request failed at its timeout, the first answer in hand.
TEST(WebRequest, ANameThatOneFamilyAloneAnswersIsReachedWithinTheResolutionDelay) {
    struct Case {
        const char* family;
        std::optional<std::chrono::milliseconds> ipv4After;
        std::optional<std::chrono::milliseconds> ipv6After;
    };
    for (const Case& each : {Case{"IPv4 alone", 0ms, std::nullopt}, Case{"IPv6 alone", std::nullopt, 0ms}}) {
        SCOPED_TRACE(each.family);
        const TestNameServer names([&](const std::string& name) -> std::optional<TestNameServer::Records> {
            if (name != "game.test" && !name.ends_with(".heavy.test"))
                return std::nullopt;
            return TestNameServer::Records{.ipv4 = {"127.0.0.1"},
                                           .ipv6 = {"::ffff:127.0.0.1"},
                                           .ipv4After = each.ipv4After,
                                           .ipv6After = each.ipv6After};
        });
        const TlsServer game(Echo, "game.test");
        game.Trust();
        const PictureServer site(0);
        const size_t sockets = UdpSockets();
        WebRequest request("https://game.test" + game.Origin().substr(game.Origin().rfind(':')) + "/answer");
        WebRequest picture(site.Address(0, 0));
        for (WebRequest* sent : {&request, &picture}) {
            const SpanLessQueueing span(Queueing::LongestOfAnyThread);
            Exchange(*sent, 5);
            const int64_t took = Milliseconds(std::chrono::duration_cast<Clock::duration>(span.Elapsed()));
            fmt::print("{}: {} in {} ms\n", each.family, sent->FinalAddress(), took);
            EXPECT_EQ(sent->Error(), "");
            EXPECT_LT(took, 1000) << "it waited for the family that never answers";
        }
        EXPECT_EQ(picture.Text(), "png");
        // The question that was never answered is asked no longer once its request is done: its socket is closed.
        for (const Clock::time_point until = Clock::now() + 2s; UdpSockets() > sockets && Clock::now() < until;)
            std::this_thread::sleep_for(1ms);
        EXPECT_LE(UdpSockets(), sockets);
    }
}

// The transfer library takes a connection's addresses as it begins: those of the family that answered late, come while
// the request runs, are kept with the first family's for the next request to the name.
TEST(WebRequest, TheFamilyThatAnsweredLateIsTriedByTheNextRequestToTheName) {
    const PictureServer site(0);
    // Where the first family's address leads: a connection taken and never answered, then none.
    const int held = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local = Loopback(static_cast<uint16_t>(site.Port()));
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1);
    ASSERT_EQ(bind(held, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    ASSERT_EQ(listen(held, SOMAXCONN), 0);
    const TestNameServer names([](const std::string& name) -> std::optional<TestNameServer::Records> {
        if (name != "late.test")
            return std::nullopt;
        return TestNameServer::Records{.ipv4 = {"127.0.0.2"}, .ipv6 = {"::ffff:127.0.0.1"}, .ipv6After = 200ms};
    });
    const std::string address = fmt::format("http://late.test:{}/picture/0/0", site.Port());
    WebRequest first(address);
    Exchange(first, 1);
    EXPECT_THAT(first.Error(), testing::HasSubstr("timed out"));
    close(held);

    WebRequest next(address);
    Exchange(next, 5);
    EXPECT_EQ(next.Error(), "");
    EXPECT_EQ(next.Text(), "png");
    EXPECT_EQ(names.TimesAsked("late.test"), 1) << "the addresses kept";
}

// Where the family that answers first cannot be reached, its address refused or lost, and the other answers later than
// the resolution delay, every request failed, the first and each later one: the hop that could not connect ended the
// lookup still asking for the late family, and erased what was kept of the name. The late addresses join the attempt
// as they come, and serve the next requests too.
TEST(WebRequest, ANameWhoseFirstFamilyCannotBeReachedIsServedByTheLateOneAtEveryRequest) {
    if (!std::getenv(NAME_SERVER_CONFIGURATION)) {
        RunBehindASilentNameServer();
        return;
    }
    UseOwnNameServer(std::getenv(NAME_SERVER_CONFIGURATION));
    struct Case {
        bool isIpv6Broken;
        bool isLost;
        std::chrono::milliseconds late;
    };
    std::map<std::string, Case> cases;
    for (const bool isIpv6Broken : {true, false}) {
        for (const bool isLost : {false, true}) {
            for (const auto late : {60ms, 500ms})
                cases[fmt::format("{}-{}-{}.test", isIpv6Broken ? "v6" : "v4", isLost ? "lost" : "refused",
                                  late.count())] = {isIpv6Broken, isLost, late};
        }
    }
    // Nothing listens at the broken addresses of the one, and the other's lose what comes to them.
    const PictureServer refusing(0);
    const PictureServer losing(0);
    const auto lostPort = static_cast<uint16_t>(losing.Port());
    const BlackHole lostIpv6("::1", lostPort);
    const BlackHole lostIpv4("127.0.0.2", lostPort);
    const std::string TOGETHER = "together.test";
    const TestNameServer names([&](const std::string& name) -> std::optional<TestNameServer::Records> {
        if (name == TOGETHER)
            return TestNameServer::Records{
                .ipv4 = {"127.0.0.1"}, .ipv6 = {"::1"}, .ipv4After = 500ms, .ipv6After = 0ms};
        const auto found = cases.find(name);
        if (found == cases.end())
            return std::nullopt;
        const Case& each = found->second;
        if (each.isIpv6Broken)
            return TestNameServer::Records{
                .ipv4 = {"127.0.0.1"}, .ipv6 = {"::1"}, .ipv4After = each.late, .ipv6After = 0ms};
        return TestNameServer::Records{
            .ipv4 = {"127.0.0.2"}, .ipv6 = {"::ffff:127.0.0.1"}, .ipv4After = 0ms, .ipv6After = each.late};
    });
    for (const auto& [name, each] : cases) {
        const int port = each.isLost ? losing.Port() : refusing.Port();
        for (int request = 0; request < 3; ++request) {
            WebRequest sent(fmt::format("http://{}:{}/picture/0/0", name, port));
            const Clock::time_point began = Clock::now();
            Exchange(sent, 5);
            fmt::print("{}, request {}: {} ms\n", name, request, Milliseconds(Clock::now() - began));
            EXPECT_EQ(sent.Error(), "") << name << ", request " << request;
            EXPECT_EQ(sent.Text(), "png") << name << ", request " << request;
        }
        EXPECT_EQ(names.TimesAsked(name), 1) << name << ": both families kept for the next requests";
    }
    // A request made while another's lookup still asks for the late family finds the first family's addresses kept,
    // which it cannot connect to: it looks the name up again rather than failing.
    const std::string address = fmt::format("http://{}:{}/picture/0/0", TOGETHER, refusing.Port());
    WebRequest first(address);
    first.SetTimeout(5);
    first.Send();
    std::this_thread::sleep_for(200ms);
    WebRequest meanwhile(address);
    Exchange(meanwhile, 5);
    Exchange(first, 5);
    EXPECT_EQ(first.Error(), "");
    EXPECT_EQ(meanwhile.Error(), "");
    EXPECT_EQ(meanwhile.Text(), "png");
}

// Each pass over an answer's aliases read its names again: a page whose names were answered so held the resolver's
// thread, and the game's request by name behind it, a tenth of a second for each.
TEST(WebRequest, TheGamesRequestByNameWaitsNoLongerBesideAPageOfTheCostliestAnswers) {
    constexpr int PICTURES = 64;
    const TestNameServer names([](const std::string& name) -> std::optional<TestNameServer::Records> {
        // Looked up for each request.
        if (name == "game.test")
            return TestNameServer::Records{.timeToLive = 0};
        if (name.ends_with(".heavy.test"))
            return TestNameServer::Records{.costliestAliases = 16};
        return std::nullopt;
    });
    const TlsServer game(Echo, "game.test");
    game.Trust();
    const std::string origin = "https://game.test" + game.Origin().substr(game.Origin().rfind(':'));
    const Waits alone = WaitsOfTheGame(
        game, [] { return false; }, 40, origin);
    const PictureServer site(0);
    const Clock::time_point began = Clock::now();
    const auto [page, beside] = WaitsBesideAPage(game, site, PICTURES, origin);
    fmt::print(
        "the game's {} requests by name alone: mean {:.1f} ms, 95th {:.1f}, worst {:.1f}; {} beside a page of {} "
        "pictures on names of the costliest answers: mean {:.1f}, 95th {:.1f}, worst {:.1f}, the page in {} ms\n",
        alone.count, alone.meanMs, alone.ninetyFifthMs, alone.worstMs, beside.count, PICTURES, beside.meanMs,
        beside.ninetyFifthMs, beside.worstMs, Milliseconds(Clock::now() - began));
    // The 95th of forty, which a moment of a loaded machine that holds one request back leaves as it was.
    EXPECT_LT(beside.ninetyFifthMs - alone.ninetyFifthMs, 100);
    for (const auto& request : page)
        EXPECT_EQ(request->Error(), "") << request->FinalAddress();
}

TEST(WebRequest, AKeptAddressLivesNoLongerThanItsAnswerSaysNorPastAConnectionThatFails) {
    std::atomic<int> movedAnswers = 0;
    const TestNameServer names([&](const std::string& name) -> std::optional<TestNameServer::Records> {
        if (name == "kept.test")
            return TestNameServer::Records{.timeToLive = 60};
        if (name == "brief.test")
            return TestNameServer::Records{.timeToLive = 1};
        if (name == "unkept.test")
            return TestNameServer::Records{.timeToLive = 0};
        // First at an address on which nothing listens, then where the server is.
        if (name == "moved.test")
            return TestNameServer::Records{.ipv4 = {movedAnswers++ == 0 ? "127.0.0.2" : "127.0.0.1"}};
        return std::nullopt;
    });
    const PictureServer site(0);
    const auto get = [&](const std::string& name) {
        WebRequest request(fmt::format("http://{}:{}/picture/0/0", name, site.Port()));
        Exchange(request);
        return request.Error();
    };

    for (const char* name : {"kept.test", "brief.test", "unkept.test"}) {
        EXPECT_EQ(get(name), "") << name;
        EXPECT_EQ(get(name), "") << name;
    }
    EXPECT_EQ(names.TimesAsked("kept.test"), 1);
    EXPECT_EQ(names.TimesAsked("brief.test"), 1) << "kept for its second";
    EXPECT_EQ(names.TimesAsked("unkept.test"), 2) << "an answer of no time to live is not kept";
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(get("brief.test"), "");
    EXPECT_EQ(get("kept.test"), "");
    EXPECT_EQ(names.TimesAsked("brief.test"), 2) << "looked up again once its second has passed";
    EXPECT_EQ(names.TimesAsked("kept.test"), 1);

    EXPECT_THAT(get("moved.test"), testing::HasSubstr("Couldn't connect"));
    EXPECT_EQ(get("moved.test"), "") << "the address that failed is not tried again";
    EXPECT_EQ(names.TimesAsked("moved.test"), 2);
}

TEST(WebRequest, ALocationsCredentialsAreNeitherSentNorShown) {
    SilentServer plain;
    std::vector<std::string> locations;
    std::mutex mutex;
    const TlsServer server([&](const TlsServer::Request& request) -> TlsServer::Reply {
        if (request.target.starts_with("/to/")) {
            const std::scoped_lock lock(mutex);
            return {.status = 302, .headers = {{"Location", locations.at(std::stoul(request.target.substr(4)))}}};
        }
        return Echo(request);
    });
    server.Trust();
    const std::string port = server.Origin().substr(server.Origin().rfind(':') + 1);
    const auto follow = [&](const std::string& location, bool keepsToHttps = false) {
        size_t index = 0;
        {
            const std::scoped_lock lock(mutex);
            index = locations.size();
            locations.push_back(location);
        }
        auto request = std::make_unique<WebRequest>(fmt::format("{}/to/{}", server.Origin(), index));
        request->FollowRedirects();
        if (keepsToHttps)
            request->KeepToHttps();
        Exchange(*request);
        return request;
    };

    const auto landed = follow(fmt::format("https://player:secret@127.0.0.1:{}/landed", port));
    EXPECT_EQ(landed->Error(), "");
    EXPECT_EQ(landed->FinalAddress(), server.Origin() + "/landed");
    ASSERT_EQ(server.Received().size(), 2u);
    EXPECT_EQ(server.Received()[1].target, "/landed");
    EXPECT_FALSE(server.Received()[1].headers.contains("Authorization")) << "followed without its user information";

    const std::string refused = fmt::format("http://player:secret@127.0.0.1:{}/plain", plain.Origin().substr(17));
    for (const auto& failed :
         {follow("https://player:secret@127.0.0.1:1/closed"), follow(refused, true),
          follow("https://player:secret@[::1/unreadable"), follow("//player:secret@[::1/unreadable"),
          follow("ftp://player:secret@127.0.0.1/file")}) {
        SCOPED_TRACE(failed->Error());
        EXPECT_TRUE(failed->IsNetworkError());
        EXPECT_THAT(failed->Error(), testing::Not(testing::HasSubstr("secret")));
        EXPECT_THAT(failed->FinalAddress(), testing::Not(testing::HasSubstr("secret")));
    }
    EXPECT_FALSE(plain.HasWaitingConnection());
}

} // namespace

// The network's thread starts with the first request of a run, so the refusal is tried in a process of its own: the
// request that found no thread fails alone with the system's reason, and the next one starts the thread.
TEST(WebRequest, ARequestWhoseNetworkThreadIsRefusedFailsAloneAndTheNextStartsIt) {
    constexpr const char* FRESH = "TSUDOI_FRESH_NETWORK";
    if (std::getenv(FRESH)) {
        Threads::RefuseNext(1);
        WebRequest refused("http://127.0.0.1:1/");
        Exchange(refused);
        EXPECT_TRUE(Strings::Contains(refused.Error(), "The network's thread cannot be started: no thread can be "
                                                       "started for it ("))
            << refused.Error();
        WebRequest next("http://127.0.0.1:1/");
        Exchange(next);
        EXPECT_FALSE(next.Error().empty());
        EXPECT_FALSE(Strings::Contains(next.Error(), "thread")) << next.Error();
        return;
    }
    const OwnProcessRun run = RunInOwnProcess(fmt::format("{}=1", FRESH), std::nullopt, 2 * REAL_TIME_WAIT);
    EXPECT_TRUE(run.ended) << "the program never ended";
    EXPECT_TRUE(run.passed) << run.printed;
}

namespace {

/// Every descriptor that the limit of open files lets the process open, held until it closes them.
std::vector<int> TakeEveryDescriptor() {
    std::vector<int> held;
    for (int file = 0; (file = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        held.push_back(file);
    }
    return held;
}

/// The times that each thread of the process has gone to sleep, by its id.
std::map<std::string, int64_t> SleepsOfEachThread() {
    std::map<std::string, int64_t> sleeps;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        for (std::string word; status >> word;) {
            if (word == "voluntary_ctxt_switches:")
                status >> sleeps[task.path().filename()];
        }
    }
    return sleeps;
}

} // namespace

// A network whose waker cannot be opened turns by its bound: each request begins at its next turn, one that a server
// never answers ends by its deadline, and the exit waits for no wake-up that never comes.
TEST(WebRequest, ANetworkThatCannotBeWokenBeginsAndEndsItsRequestsInTimeAndExits) {
    constexpr const char* FRESH = "TSUDOI_UNWAKEABLE_NETWORK";
    if (std::getenv(FRESH)) {
        Waker::RefuseNext(std::numeric_limits<int>::max());
        SilentServer silent;
        for (int request = 0; request < 3; ++request) {
            WebRequest waiting(silent.Origin() + "/waiting");
            waiting.SetTimeout(1);
            const std::chrono::steady_clock::time_point sent = std::chrono::steady_clock::now();
            const SpanLessQueueing span(Queueing::LongestOfAnyThread);
            waiting.Send();
            ASSERT_TRUE(WaitInTime([&] { return waiting.IsDone(); }, 5s)) << "request " << request << " never ended";
            EXPECT_THAT(waiting.Error(), testing::HasSubstr("timed out"));
            EXPECT_GE(std::chrono::steady_clock::now() - sent, 900ms);
            EXPECT_LT(span.Elapsed(), 1500ms) << "past its deadline, but for the waits for a processor";
        }
        return;
    }
    const OwnProcessRun run = RunInOwnProcess(fmt::format("{}=1", FRESH), std::nullopt, 2 * REAL_TIME_WAIT);
    EXPECT_TRUE(run.ended) << "the program never ended";
    EXPECT_TRUE(run.passed) << run.printed;
}

// A network made when every descriptor was taken has no pair of sockets to wake its thread by: it served the first
// request alone, which the thread found as it started, and then slept for good, so that no later request began or
// timed out and the exit waited for the thread for ever. It is made once a run, with the first request, so the test
// runs in a process of its own, under a hard limit of open files as a player's system may set it.
TEST(WebRequest, ANetworkMadeWithEveryDescriptorTakenServesTheNextRequestOnceTheyAreFreeAndEnds) {
    constexpr std::string_view FRESH = "TSUDOI_NETWORK_WITHOUT_DESCRIPTORS";
    constexpr std::string_view HELD = "held";
    if (const char* way = std::getenv(std::string(FRESH).c_str())) {
        static std::vector<int> s_Held = TakeEveryDescriptor();
        // Registered before the network's end, so that the descriptors are given back after it: the exit waits for
        // the thread with every descriptor still taken.
        std::atexit([] {
            for (const int file : std::exchange(s_Held, {}))
                close(file);
        });
        // The first is found by the thread as it starts; each later one at the end of a short turn, whenever in the
        // turn it comes.
        for (int i = 0; i < 5; ++i) {
            const std::string address = fmt::format("http://127.0.0.1:1/{}", i);
            WebRequest refused(address);
            refused.SetTimeout(5);
            const SpanLessQueueing sent(Queueing::LongestOfAnyThread);
            refused.Send();
            ASSERT_TRUE(WaitInTime([&] { return refused.IsDone(); })) << address << " was never taken";
            EXPECT_LT(sent.Elapsed(), 300ms) << address << " waited to begin, but for the waits for a processor";
            EXPECT_EQ(refused.Error(),
                      fmt::format("{}: no socket can be opened to connect to it ({})", address, std::strerror(EMFILE)));
            std::this_thread::sleep_for(std::chrono::milliseconds(7 * i));
        }
        if (way == HELD)
            return;
        for (const int file : std::exchange(s_Held, {}))
            close(file);
        {
            const TlsServer server(Echo);
            server.Trust();
            WebRequest next(server.Origin() + "/next");
            next.SetPostBody(Bytes{'o', 'k'});
            next.SetTimeout(5);
            next.Send();
            ASSERT_TRUE(WaitInTime([&] { return next.IsDone(); })) << "the next request was never taken";
            EXPECT_EQ(next.Error(), "");
            EXPECT_EQ(next.Text(), "ok");
        }
        // Made again once descriptors were free, the handle wakes its thread, which sleeps until then.
        const std::map<std::string, int64_t> before = SleepsOfEachThread();
        std::this_thread::sleep_for(500ms);
        for (const auto& [thread, sleeps] : SleepsOfEachThread()) {
            if (thread != std::to_string(getpid()) && before.contains(thread))
                EXPECT_LE(sleeps - before.at(thread), 2) << "thread " << thread << " turns while nothing is asked";
        }
        return;
    }
    constexpr int HARD_LIMIT = 64;
    for (const std::string_view way : {HELD, std::string_view("freed")}) {
        const OwnProcessRun run = RunInOwnProcess(fmt::format("{}={}", FRESH, way), HARD_LIMIT, 2 * REAL_TIME_WAIT);
        EXPECT_TRUE(run.ended) << way << ": the program never ended";
        EXPECT_TRUE(run.passed) << way << ":\n" << run.printed;
    }
}

// With descriptors free for a connection once the network was made with none, a request under way ends by its
// deadline, and its transfer is not moved under it once more are free: a handle made again would not know it, and it
// would never end.
TEST(WebRequest, ARequestUnderWayOnANetworkThatCannotBeWokenEndsByItsDeadlineThoughDescriptorsFreeMeanwhile) {
    constexpr const char* FRESH = "TSUDOI_NETWORK_WITH_ONE_DESCRIPTOR";
    if (std::getenv(FRESH)) {
        SilentServer silent;
        std::vector<int> held = TakeEveryDescriptor();
        WebRequest first("http://127.0.0.1:1/");
        first.Send();
        ASSERT_TRUE(WaitInTime([&] { return first.IsDone(); })) << "the first request was never taken";
        // One for the connection, and one that the thread's waker takes at its next turn.
        for (int freed = 0; freed < 2; ++freed) {
            close(held.back());
            held.pop_back();
        }
        WebRequest waiting(silent.Origin() + "/waiting");
        waiting.SetTimeout(1);
        const std::chrono::steady_clock::time_point sent = std::chrono::steady_clock::now();
        const SpanLessQueueing span(Queueing::LongestOfAnyThread);
        waiting.Send();
        ASSERT_TRUE(WaitInTime([&] { return silent.HasWaitingConnection() || waiting.IsDone(); }));
        ASSERT_FALSE(waiting.IsDone()) << waiting.Error();
        for (const int file : std::exchange(held, {}))
            close(file);
        ASSERT_TRUE(WaitInTime([&] { return waiting.IsDone(); }, 5s)) << "the request never ended";
        EXPECT_THAT(waiting.Error(), testing::HasSubstr("timed out"));
        EXPECT_GE(std::chrono::steady_clock::now() - sent, 900ms);
        EXPECT_LT(span.Elapsed(), 1500ms) << "past its deadline, but for the waits for a processor";
        return;
    }
    const OwnProcessRun run = RunInOwnProcess(fmt::format("{}=1", FRESH), 64, 2 * REAL_TIME_WAIT);
    EXPECT_TRUE(run.ended) << "the program never ended";
    EXPECT_TRUE(run.passed) << run.printed;
}

// With every descriptor taken, a lookup could open no socket to a name server, and its request failed with "Could not
// contact DNS servers", as when they are down. It says why, and once descriptors are free the next lookup finds the
// name. Each name is answered with a time to live of 0, so that every request looks it up again.
TEST(WebRequest, ALookupThatCanOpenNoSocketSaysSoAndTheNextFindsTheNameOnceDescriptorsAreFree) {
    constexpr const char* FRESH = "TSUDOI_LOOKUP_WITHOUT_DESCRIPTORS";
    if (std::getenv(FRESH)) {
        const TestNameServer names([](const std::string& name) -> std::optional<TestNameServer::Records> {
            if (name != "game.test")
                return std::nullopt;
            return TestNameServer::Records{.timeToLive = 0};
        });
        const TlsServer server(Echo, "game.test");
        server.Trust();
        const std::string origin = "https://game.test" + server.Origin().substr(server.Origin().rfind(':'));
        WebRequest first(origin + "/first");
        Exchange(first, 5);
        ASSERT_EQ(first.Error(), "");
        {
            const HeldFiles held(0);
            WebRequest refused(origin + "/refused");
            Exchange(refused, 5);
            EXPECT_TRUE(refused.IsNetworkError());
            EXPECT_EQ(refused.Error(),
                      fmt::format("Could not resolve host: game.test: no socket can be opened to ask the name servers "
                                  "({})",
                                  std::strerror(EMFILE)));
        }
        WebRequest next(origin + "/next");
        Exchange(next, 5);
        EXPECT_EQ(next.Error(), "");
        EXPECT_EQ(next.GetResponseHeader("X-Method"), "GET");
        EXPECT_EQ(names.TimesAsked("game.test"), 2) << "the refused lookup asked nothing";
        return;
    }
    const OwnProcessRun run = RunInOwnProcess(fmt::format("{}=1", FRESH), 64, 2 * REAL_TIME_WAIT);
    EXPECT_TRUE(run.ended) << "the program never ended";
    EXPECT_TRUE(run.passed) << run.printed;
}

TEST(WebRequest, AShownAddressHoldsNoCredentialQueryNorFragment) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"https://login.example/done#access_token=secret&state=1", "https://login.example/done"},
        {"https://login.example#access_token=secret", "https://login.example"},
        {"https://login.example/done?code=secret#access_token=secret", "https://login.example/done"},
        {"https://login.example/done#access_token=secret?code=secret", "https://login.example/done"},
        {"https://player:secret@login.example/done#token=secret", "https://login.example/done"},
        {"//player:secret@pics.example/a.png?key=secret", "//pics.example/a.png"},
        {"/pictures/a.png#secret", "/pictures/a.png"},
        {"https://news.example/today", "https://news.example/today"},
    };
    for (const auto& [address, shown] : cases)
        EXPECT_EQ(WebRequest::Shown(address), shown) << address;
}
