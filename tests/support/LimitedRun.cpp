#include "support/LimitedRun.h"

#include "platform/device/OpenFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

LimitedRun::LimitedRun(int files, const std::vector<std::string>& variables) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::vector<std::string> added = variables;
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        // The run is of one test by its name, whatever share of the tests this process runs.
        if (!std::string_view(*variable).starts_with("GTEST_"))
            environment.push_back(*variable);
    }
    for (std::string& variable : added) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    char* arguments[] = {program.data(), filter.data(), nullptr};
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        m_Failure = "no pipe";
        return;
    }
    const rlimit limit{.rlim_cur = static_cast<rlim_t>(files), .rlim_max = static_cast<rlim_t>(files)};
    m_Process = fork();
    if (m_Process == 0) {
        // Only calls that are safe after a fork, until the program starts again.
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0) {
            execve(program.c_str(), arguments, environment.data());
        }
        _exit(EXIT_FAILURE);
    }
    close(output[1]);
    // Read as it comes, so that a run that prints much never waits on a full pipe while another is waited for.
    m_Reader = std::thread([this, from = output[0]] {
        for (char bytes[4096];;) {
            const ssize_t got = read(from, bytes, sizeof bytes);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            m_Printed.append(bytes, static_cast<size_t>(got));
        }
        close(from);
    });
}

LimitedRun::~LimitedRun() {
    if (m_Reader.joinable()) {
        Wait();
    }
}

std::pair<bool, std::string> LimitedRun::Wait() {
    if (!m_Failure.empty()) {
        return {false, m_Failure};
    }
    int status = 0;
    waitpid(m_Process, &status, 0);
    m_Reader.join();
    return {WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS, m_Printed};
}

std::pair<bool, std::string> RunUnderLimit(int files, const std::vector<std::string>& variables) {
    return LimitedRun(files, variables).Wait();
}

SoftLimit::SoftLimit(rlim_t files) {
    getrlimit(RLIMIT_NOFILE, &m_Before);
    rlimit lower = m_Before;
    lower.rlim_cur = std::min(files, m_Before.rlim_max);
    setrlimit(RLIMIT_NOFILE, &lower);
}

SoftLimit::~SoftLimit() {
    setrlimit(RLIMIT_NOFILE, &m_Before);
}

void HeldFiles::Hold() {
    // Counted once: a count reads a folder, which takes a file of its own.
    for (int left = OpenFiles::Limit() - OpenFiles::CountOpen(); left > m_Free; --left) {
        const int file = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (file < 0)
            break;
        m_Files.push_back(file);
    }
}

void HeldFiles::Release() {
    for (const int file : std::exchange(m_Files, {})) {
        close(file);
    }
}
