#include "platform/web/PageJob.h"

#include "platform/core/Threads.h"
#include "platform/device/OpenFiles.h"
#include "platform/render/Texture.h"
#include "platform/web/PageFormat.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <ranges>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* PROGRAM = "tsudoi-page";
constexpr size_t READ_PIECE = 64 * 1024;
/// What one call takes at most: a millisecond or so of copying.
constexpr size_t READ_PER_CALL = 2 * 1024 * 1024;

struct Launch {
    std::vector<std::string> arguments;
    std::chrono::milliseconds deadline = PageJob::DEADLINE;
    std::vector<std::string> environment;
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
        if (signal == SIGSYS)
            return "the page process made a system call that its seal forbids";
        return fmt::format("the page process stopped on signal {} ({})", signal, strsignal(signal));
    }
    return fmt::format("the page process ended with status {}", WEXITSTATUS(status));
}

/// What the page program is started with, all made before the child shares the game's memory.
struct Launching {
    const char* program;
    char* const* arguments;
    char* const* environment;
    /// The process's end of the pair of sockets.
    int socket;
    pid_t game;
    /// Set by the child when the program cannot start.
    volatile int error = 0;
};

/// The child of `vfork`, on the game's memory and the stack of the thread that starts it, until the page program
/// replaces it. It makes system calls and nothing else: another thread of the game may hold any lock.
[[noreturn]] void BecomeThePageProgram(Launching& launching) {
    // It ends with the game, however early the game dies: that is asked for before the program starts, and a game
    // that is already gone, which would never send the signal, ends it here.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != launching.game)
        _exit(EXIT_FAILURE);
    // It holds its end of the sockets as its input and output, /dev/null as its errors, and nothing else of the game's.
    // Each is moved past the three first, so that none is put in place over another.
    const int input = fcntl(launching.socket, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int errors = nothing < 0 ? -1 : fcntl(nothing, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (input < 0 || errors < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(input, STDOUT_FILENO) < 0 ||
        dup2(errors, STDERR_FILENO) < 0 || close_range(STDERR_FILENO + 1, ~0U, 0) != 0) {
        launching.error = errno;
        _exit(EXIT_FAILURE);
    }
    // Nor the signals that the game handles, blocks or ignores: its processor limit ends it by a signal. All stay
    // held back, as the game held them for the start, until no handler of the game's is left to run here.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        sigaction(signal, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(launching.program, launching.arguments, launching.environment);
    launching.error = errno;
    _exit(EXIT_FAILURE);
}

/// Processes killed whose reaping no thread could be started for: the jobs that follow reap those that have ended, as
/// they start and as they are asked whether they are done.
struct Unreaped {
    std::mutex mutex;
    std::vector<pid_t> processes;
};

Unreaped& Left() {
    static Unreaped* const left = new Unreaped;
    return *left;
}

void ReapLeft() {
    Unreaped& left = Left();
    const std::scoped_lock lock(left.mutex);
    std::erase_if(left.processes, [](pid_t process) {
        int status = 0;
        return waitpid(process, &status, WNOHANG) != 0;
    });
}

/// Kills the process and reaps it on a thread of its own: the system takes a while to take back the memory of a
/// process that has filled its share, tens of milliseconds, and no frame waits for that. A system out of threads
/// leaves it to the jobs that follow.
void KillAndReap(pid_t process) {
    kill(process, SIGKILL);
    try {
        Threads::Start([process] {
            int status = 0;
            while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        Unreaped& left = Left();
        const std::scoped_lock lock(left.mutex);
        left.processes.push_back(process);
    }
}

/// Writes the request, blocking, as the process reads it, and ends once all is written or the process has gone.
void WriteRequest(int socket, const Bytes& request) {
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

void PageJob::ReplaceLaunch(std::vector<std::string> arguments, std::chrono::milliseconds deadline,
                            std::vector<std::string> environment) {
    *s_Launch = {std::move(arguments), deadline, std::move(environment)};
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
    ReapLeft();
    // Short of descriptors, the page waits for none: it is refused, its pane says so, and what must never lack them,
    // a save, still has them.
    if (const Status room = OpenFiles::Allow("the page process", OpenFiles::PAGE_PROCESS_FILES, OpenFiles::KeptFree());
        !room) {
        job->Finish(room.Failed());
        return job;
    }
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        job->Finish(Failure{Cause(Cause::Kind::Start, errno, "the page process")});
        return job;
    }
    exchange.socket = sockets[0];
    // The writer first, before there is a process to end: a system out of threads or of memory for one refuses the
    // page here, and the game goes on.
    try {
        exchange.writer =
            Threads::Start([socket = sockets[0], request = std::move(request)] { WriteRequest(socket, request); });
    } catch (const std::system_error& error) {
        close(sockets[1]);
        job->Finish(
            Failure{"the page process cannot be given its page", Cause(Cause::Kind::Thread, error.code().value())});
        return job;
    }

    const std::string program = ProgramPath();
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    for (const std::string& argument : s_Launch->arguments)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // The program starts with an environment of its own, which holds nothing of the game's: it needs none. It opens
    // its fonts by their paths, through no font configuration, and takes the rules of text from the data inside its
    // libraries; its libraries are found as the game's are, by where they were installed. What the game's environment
    // may hold, a library to load first, the loader's and the C library's settings, the player's own variables, could
    // only change how the sealed process runs, or hand it what is the game's.
    std::vector<char*> environment;
    for (const std::string& variable : s_Launch->environment)
        environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    Launching launching{.program = program.c_str(),
                        .arguments = arguments.data(),
                        .environment = environment.data(),
                        .socket = sockets[1],
                        .game = getpid()};
    // The child shares the game's memory and holds this thread until the program starts, as a spawn's does, so that
    // it can ask to end with the game before the program runs. No signal of the game's reaches it meanwhile.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t process = vfork();
    if (process == 0)
        BecomeThePageProgram(launching);
    const int failed = process < 0 ? errno : launching.error;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    close(sockets[1]);
    if (failed != 0) {
        if (process > 0)
            KillAndReap(process);
        job->Finish(Failure{Cause(Cause::Kind::Start, failed, "the page program " + program)});
        return job;
    }
    job->m_Process = process;
    // Held once, so that a large answer is never copied as it grows; only what arrives takes memory. A game out of
    // address space refuses the page.
    try {
        exchange.answer.reserve(PageBounds::MAX_ANSWER_BYTES + READ_PIECE);
    } catch (const std::bad_alloc&) {
        job->Stop();
        job->Finish(Failure{fmt::format("the page process's answer cannot be given the {} bytes that it may take",
                                        PageBounds::MAX_ANSWER_BYTES)});
        return job;
    }
    exchange.allowed = s_Launch->deadline;
    exchange.deadline = std::chrono::steady_clock::now() + exchange.allowed;
    return job;
}

bool PageJob::IsDone() {
    if (m_IsDone)
        return true;
    ReapLeft();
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
        return outcome.Failed();
    PageAnswer& answer = *outcome;
    LaidOutPage page{.height = answer.height,
                     .items = std::move(answer.items),
                     .links = std::move(answer.links),
                     .missingStyleSheets = std::move(answer.missingStyleSheets),
                     .missingPictures = std::move(answer.missingPictures),
                     .warnings = std::move(answer.warnings)};
    for (DecodedPicture& picture : answer.pictures) {
        page.pictures.push_back(
            MakeRef<Texture>(picture.width, picture.height, PixelFormat::RGBA8, std::move(picture.pixels)));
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
