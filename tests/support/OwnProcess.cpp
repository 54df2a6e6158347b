/*
 * Runs the calling test again as a child process. The constructor prepares arguments and
 * environment, forks, executes the same binary with both output streams on one pipe, and starts a
 * thread that drains it. Wait combines the end of that output with the exit status, and kills the
 * child when time runs out. It also joins the reader, so a reader that can no longer be joined
 * tells the destructor and later calls that nothing is left to reap.
 */
#include "support/OwnProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

OwnProcess::OwnProcess(const std::vector<std::string>& variables, std::optional<int> files) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    // A copy that can be written to, because execve takes pointers to non-const characters. The
    // environment points into these strings, so the vector must not change after the loop below.
    std::vector<std::string> added = variables;
    std::vector<char*> environment;
    for (char** each = environ; *each; ++each) {
        // The run is of one test by its name, whatever share of the tests this process runs.
        if (!std::string_view(*each).starts_with("GTEST_")) {
            environment.push_back(*each);
        }
    }
    for (std::string& variable : added) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), filter.data(), nullptr};
    const rlimit limit{.rlim_cur = static_cast<rlim_t>(files.value_or(0)),
                       .rlim_max = static_cast<rlim_t>(files.value_or(0))};
    int output[2];
    // Close-on-exec keeps the pipe's own ends out of other programs started meanwhile, which would
    // hold the output open. The copies that dup2 makes do not inherit the flag, so the child's
    // streams survive execve.
    if (pipe2(output, O_CLOEXEC) != 0) {
        m_Failure = "no pipe";
        return;
    }
    m_Process = fork();
    if (m_Process < 0) {
        close(output[0]);
        close(output[1]);
        m_Failure = "no process";
        return;
    }
    if (m_Process == 0) {
        // Only calls that are safe after a fork, until the program starts again.
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        // A limit that cannot be set ends the child with a failure, rather than running the test
        // without it.
        if (!files || setrlimit(RLIMIT_NOFILE, &limit) == 0) {
            execve(program.c_str(), arguments, environment.data());
        }
        _exit(EXIT_FAILURE);
    }
    // While the parent held this write end, the reader would never see the end of the output.
    close(output[1]);
    std::promise<std::string> printed;
    m_Printed = printed.get_future();
    m_Reader = std::thread([from = output[0], printed = std::move(printed)]() mutable {
        std::string text;
        for (char bytes[4096];;) {
            const ssize_t got = read(from, bytes, sizeof bytes);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            text.append(bytes, static_cast<size_t>(got));
        }
        close(from);
        printed.set_value(std::move(text));
    });
}

OwnProcess::~OwnProcess() {
    if (m_Reader.joinable()) {
        Wait(std::chrono::milliseconds(0));
    }
}

OwnProcessRun OwnProcess::Wait(std::chrono::milliseconds within) {
    OwnProcessRun run;
    if (!m_Failure.empty() || !m_Reader.joinable()) {
        run.printed = m_Failure;
        return run;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + within;
    run.ended = m_Printed.wait_for(within) == std::future_status::ready;
    // Its output may end before it does, closed by what the program runs at its end: it is waited for until the same
    // time is up.
    int status = 0;
    pid_t reaped = 0;
    while (run.ended && (reaped = waitpid(m_Process, &status, WNOHANG)) == 0) {
        if (Clock::now() >= deadline) {
            run.ended = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!run.ended) {
        // The child must be gone before the join below, since the reader runs until the pipe is
        // closed.
        kill(m_Process, SIGKILL);
        reaped = waitpid(m_Process, &status, 0);
    }
    m_Reader.join();
    run.printed = m_Printed.get();
    run.passed = run.ended && reaped == m_Process && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    return run;
}

OwnProcessRun RunInOwnProcess(std::string variable, std::optional<int> files, std::chrono::milliseconds within) {
    return OwnProcess({std::move(variable)}, files).Wait(within);
}
