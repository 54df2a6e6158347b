#include "support/OwnProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

OwnProcessRun RunInOwnProcess(std::string variable, std::optional<int> files, std::chrono::milliseconds within) {
    using Clock = std::chrono::steady_clock;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::vector<char*> environment;
    for (char** each = environ; *each; ++each) {
        environment.push_back(*each);
    }
    environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), filter.data(), nullptr};
    const rlimit limit{.rlim_cur = static_cast<rlim_t>(files.value_or(0)),
                       .rlim_max = static_cast<rlim_t>(files.value_or(0))};
    OwnProcessRun run;
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        run.printed = "no pipe";
        return run;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(output[0]);
        close(output[1]);
        run.printed = "no process";
        return run;
    }
    if (child == 0) {
        // Only calls that are safe after a fork, until the program starts again.
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        if (!files || setrlimit(RLIMIT_NOFILE, &limit) == 0) {
            execve(program.c_str(), arguments, environment.data());
        }
        _exit(EXIT_FAILURE);
    }
    close(output[1]);
    const Clock::time_point deadline = Clock::now() + within;
    run.ended = true;
    for (char bytes[4096];;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable{.fd = output[0], .events = POLLIN, .revents = 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready == 0) {
            run.ended = false;
            break;
        }
        const ssize_t got = read(output[0], bytes, sizeof bytes);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        run.printed.append(bytes, static_cast<size_t>(got));
    }
    close(output[0]);
    // Its output may end before it does, closed by what the program runs at its end: it is waited for until the same
    // time is up.
    int status = 0;
    pid_t reaped = 0;
    while (run.ended && (reaped = waitpid(child, &status, WNOHANG)) == 0) {
        if (Clock::now() >= deadline) {
            run.ended = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!run.ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    run.passed = run.ended && reaped == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    return run;
}
