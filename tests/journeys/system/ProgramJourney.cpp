// The game's own program, started as a player starts it, on a machine whose limits it meets as it starts.
#include "support/RealThreads.h"
#include "support/WorldTest.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

/// What the program printed, and how it ended.
struct ProgramRun {
    std::string printed;
    /// It was still running once it had printed what was awaited, or once the wait was over.
    bool wasRunning = false;
    int status = 0;
};

/// The environment of this process, with the program's home in `home`, and a display that draws nowhere.
std::vector<std::string> Environment(const std::string& home) {
    std::vector<std::string> variables;
    for (char** each = environ; *each; ++each) {
        const std::string_view variable(*each);
        if (!variable.starts_with("HOME=") && !variable.starts_with("XDG_") && !variable.starts_with("DISPLAY=") &&
            !variable.starts_with("WAYLAND_DISPLAY=") && !variable.starts_with("SDL_VIDEODRIVER="))
            variables.emplace_back(variable);
    }
    variables.push_back("HOME=" + home);
    variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    return variables;
}

/// Runs the game's program under a limit of `fileBytes` on the size of a file, until it has printed `awaited` or
/// `within` has passed, and then asks it to end as closing its window does.
ProgramRun RunTheGame(const std::string& home, rlim_t fileBytes, std::string_view awaited,
                      std::chrono::milliseconds within) {
    std::string program = TSUDOI_BUILD_DIR "/tsudoi";
    std::vector<std::string> variables = Environment(home);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), nullptr};
    const rlimit limit{.rlim_cur = fileBytes, .rlim_max = fileBytes};
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return {.printed = "no pipe"};
    const pid_t game = fork();
    if (game == 0) {
        // Only calls that are safe after a fork. What this process ignores, the program would too: it starts as a
        // player's shell starts it, the signal's default to end the process.
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        std::signal(SIGXFSZ, SIG_DFL);
        if (chdir(home.c_str()) == 0 && setrlimit(RLIMIT_FSIZE, &limit) == 0)
            execve(program.c_str(), arguments, environment.data());
        _exit(EXIT_FAILURE);
    }
    close(output[1]);
    ProgramRun run;
    const auto read = [&](std::chrono::steady_clock::time_point until) {
        for (pollfd watched{.fd = output[0], .events = POLLIN}; std::chrono::steady_clock::now() < until;) {
            if (poll(&watched, 1, 100) <= 0)
                continue;
            char bytes[4096];
            const ssize_t got = ::read(output[0], bytes, sizeof bytes);
            if (got <= 0)
                return;
            run.printed.append(bytes, static_cast<size_t>(got));
            if (!awaited.empty() && Strings::Contains(run.printed, awaited))
                return;
        }
    };
    read(std::chrono::steady_clock::now() + within);
    run.wasRunning = game > 0 && waitpid(game, &run.status, WNOHANG) == 0;
    if (run.wasRunning) {
        kill(game, SIGTERM);
        awaited = {};
        read(std::chrono::steady_clock::now() + within);
        if (waitpid(game, &run.status, WNOHANG) == 0) {
            kill(game, SIGKILL);
            waitpid(game, &run.status, 0);
        }
    }
    close(output[0]);
    return run;
}

} // namespace

// Under a limit on the size of a file below that of a save, as a shell's `ulimit -f` sets it, a save that would pass
// it fails as a full disk does: the game starts and plays on, says why it cannot save, and leaves no draft behind.
TEST(ProgramJourney, UnderALimitOnFileSizeTheGameStartsSaysWhyItCannotSaveAndLeavesNoDraft) {
    const TemporaryFolder home;
    constexpr const char* CAUSE = "s.d was not saved: the system refuses a file this large (File too large)";
    const ProgramRun run = RunTheGame(home.Path(), 1024, CAUSE, REAL_TIME_WAIT);
    EXPECT_TRUE(run.wasRunning) << run.printed;
    EXPECT_TRUE(Strings::Contains(run.printed, CAUSE)) << run.printed;
    EXPECT_FALSE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGXFSZ) << run.printed;
    for (const auto& file : std::filesystem::recursive_directory_iterator(home.Path()))
        EXPECT_FALSE(Strings::Contains(file.path().filename().string(), "draft")) << file.path();
}
