#include "platform/web/PageJob.h"

#include "platform/render/Texture.h"
#include "platform/web/PageFormat.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <ranges>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* PROGRAM = "tsudoi-page";
constexpr size_t READ_PIECE = 64 * 1024;
/// What one call takes at most: a millisecond or so of copying.
constexpr size_t READ_PER_CALL = 2 * 1024 * 1024;

struct Launch {
    std::vector<std::string> arguments;
    std::chrono::milliseconds deadline = PageJob::DEADLINE;
};

PerRun<Launch> s_Launch;

/// The page program is built and installed beside the game's own.
std::string ProgramPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / PROGRAM).string();
}

std::string SecondsOf(std::chrono::milliseconds time) {
    return fmt::format("{:g} s", std::chrono::duration<double>(time).count());
}

/// Why a process that ended of itself gave no page.
std::string WhyItStopped(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGXCPU)
            return "the page process used up the processor time that it may take";
        if (signal == SIGKILL)
            return "the page process was killed";
        return fmt::format("the page process stopped on signal {} ({})", signal, strsignal(signal));
    }
    return fmt::format("the page process ended with status {}", WEXITSTATUS(status));
}

/// Kills the process and reaps it on a thread of its own: the system takes a while to take back the memory of a
/// process that has filled its share, tens of milliseconds, and no frame waits for that.
void KillAndReap(pid_t process) {
    kill(process, SIGKILL);
    std::thread([process] {
        int status = 0;
        while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

/// What passes between the game and the process.
struct PageJob::Exchange {
    /// The game's end of the pair of sockets; the process has the other as its input and output.
    int socket = -1;
    /// Writes the request, blocking, as the process reads it. It ends once all is written or the process has gone.
    std::thread writer;
    Bytes answer;
    bool isAnswerEnded = false;
    std::chrono::steady_clock::time_point deadline;
    std::chrono::milliseconds allowed{};
    std::optional<Result<PageAnswer>> outcome;

    ~Exchange() { Close(); }

    /// Ends the writer, which may be waiting for the process to read, and lets go of the sockets.
    void Close() {
        if (socket >= 0)
            shutdown(socket, SHUT_RDWR);
        if (writer.joinable())
            writer.join();
        if (socket >= 0)
            close(socket);
        socket = -1;
    }

    /// Takes what has arrived, without waiting for more, and no more than a frame's share of it: a process that writes
    /// as fast as it is read would otherwise keep the frame until its answer passed the bound. False once the answer
    /// passes what one may hold.
    bool Receive() {
        for (size_t taken = 0; !isAnswerEnded && taken < READ_PER_CALL; taken += READ_PIECE) {
            const size_t had = answer.size();
            answer.resize(had + READ_PIECE);
            const ssize_t got = recv(socket, answer.data() + had, READ_PIECE, MSG_DONTWAIT);
            answer.resize(had + static_cast<size_t>(std::max<ssize_t>(got, 0)));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return true;
            isAnswerEnded = got <= 0;
            if (answer.size() > PageBounds::MAX_ANSWER_BYTES)
                return false;
        }
        return true;
    }
};

PageJob::PageJob() : m_Exchange(std::make_unique<Exchange>()) {}

PageJob::~PageJob() {
    Stop();
}

void PageJob::ReplaceLaunch(std::vector<std::string> arguments, std::chrono::milliseconds deadline) {
    *s_Launch = {std::move(arguments), deadline};
}

std::unique_ptr<PageJob> PageJob::Start(PageInput input) {
    std::unique_ptr<PageJob> job(new PageJob());
    Exchange& exchange = *job->m_Exchange;
    Bytes request = WritePageRequest(input);
    if (request.size() > PageBounds::MAX_REQUEST_BYTES) {
        job->Finish(Failure{fmt::format("the page and what it refers to take {} bytes, more than the {} that a page "
                                        "may be given",
                                        request.size(), PageBounds::MAX_REQUEST_BYTES)});
        return job;
    }
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        job->Finish(Failure{fmt::format("the page process cannot be given its input: {}", std::strerror(errno))});
        return job;
    }

    // The process holds its end of the sockets as its input and output, and nothing else of the game's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Nor the signals that the game blocks or ignores: its processor limit ends it by a signal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const std::string program = ProgramPath();
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    for (const std::string& argument : s_Launch->arguments)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t process = 0;
    const int failed = posix_spawn(&process, program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(sockets[1]);
    exchange.socket = sockets[0];
    if (failed != 0) {
        job->Finish(Failure{fmt::format("the page program {} cannot start: {}", program, std::strerror(failed))});
        return job;
    }
    job->m_Process = process;
    // Held once, so that a large answer is never copied as it grows; only what arrives takes memory.
    exchange.answer.reserve(PageBounds::MAX_ANSWER_BYTES + READ_PIECE);
    exchange.allowed = s_Launch->deadline;
    exchange.deadline = std::chrono::steady_clock::now() + exchange.allowed;
    exchange.writer = std::thread([socket = exchange.socket, request = std::move(request)] {
        ByteView left = request;
        while (!left.empty()) {
            const ssize_t sent = send(socket, left.data(), left.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return;
            left = left.subspan(static_cast<size_t>(sent));
        }
        shutdown(socket, SHUT_WR);
    });
    return job;
}

bool PageJob::IsDone() {
    if (m_IsDone)
        return true;
    Exchange& exchange = *m_Exchange;
    if (!exchange.Receive()) {
        Stop();
        Finish(Failure{fmt::format("the page process's answer passes the {} bytes that one may hold",
                                   PageBounds::MAX_ANSWER_BYTES)});
        return true;
    }
    int status = 0;
    if (exchange.isAnswerEnded && waitpid(m_Process, &status, WNOHANG) == m_Process) {
        m_Process = 0;
        // Whatever it sent is no answer unless it ended well.
        if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
            Finish(ReadPageAnswer(exchange.answer));
        else
            Finish(Failure{WhyItStopped(status)});
        return true;
    }
    if (std::chrono::steady_clock::now() >= exchange.deadline) {
        Stop();
        Finish(Failure{fmt::format("the page process gave no answer within {}", SecondsOf(exchange.allowed))});
    }
    return m_IsDone;
}

void PageJob::Stop() {
    if (m_Process > 0)
        KillAndReap(std::exchange(m_Process, 0));
    m_Exchange->Close();
}

void PageJob::Finish(Result<PageAnswer> outcome) {
    m_Exchange->Close();
    m_Exchange->answer = {};
    m_Exchange->outcome = std::move(outcome);
    m_IsDone = true;
}

Result<LaidOutPage> PageJob::Take() {
    if (!m_IsDone || !m_Exchange->outcome)
        return Failure{"the page is not laid out yet, or it has been taken"};
    Result<PageAnswer> outcome = *std::exchange(m_Exchange->outcome, std::nullopt);
    if (!outcome)
        return Failure{outcome.Error()};
    PageAnswer& answer = *outcome;
    std::vector<Ref<Texture>> pictures;
    for (DecodedPicture& picture : answer.pictures) {
        pictures.push_back(
            MakeRef<Texture>(picture.width, picture.height, PixelFormat::RGBA8, std::move(picture.pixels)));
    }
    LaidOutPage page{.height = answer.height,
                     .links = std::move(answer.links),
                     .missingStyleSheets = std::move(answer.missingStyleSheets),
                     .missingPictures = std::move(answer.missingPictures),
                     .warnings = std::move(answer.warnings)};
    page.items.reserve(answer.items.size());
    for (PageAnswer::Item& item : answer.items) {
        page.items.push_back({.place = item.place,
                              .color = item.color,
                              .picture = item.picture ? pictures[*item.picture] : nullptr,
                              .text = std::move(item.text),
                              .fontSize = item.fontSize,
                              .bold = item.bold,
                              .italic = item.italic});
    }
    return page;
}

std::string LaidOutPage::LinkAt(Vector2 point) const {
    for (const PageLink& link : std::views::reverse(links)) {
        if (link.place.Contains(point))
            return link.target;
    }
    return {};
}
