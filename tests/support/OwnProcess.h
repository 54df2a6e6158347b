#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// What the current test did when it ran again in a process of its own.
struct OwnProcessRun {
    /// It ended by itself, with success.
    bool passed = false;
    /// It ended before its time was up; else it was killed then.
    bool ended = false;
    /// Its standard output and error.
    std::string printed;
};

/// The current test run again as a program of its own, where what a process makes once (the network's thread, the
/// resolver's) is made anew: `variables` ("NAME=value") added to its environment tell that run what it is, and a limit
/// of `files` open files (soft and hard) is set when given, as a player's system may set it. It starts at once, so
/// that several may run side by side.
class OwnProcess {
public:
    OwnProcess(const std::vector<std::string>& variables, std::optional<int> files);
    OwnProcess(const OwnProcess&) = delete;
    OwnProcess& operator=(const OwnProcess&) = delete;
    ~OwnProcess();

    /// Waits for its end, and kills it once `within` has passed, so that a program that never ends fails the test
    /// rather than hanging it.
    OwnProcessRun Wait(std::chrono::milliseconds within);

private:
    int m_Process = -1;
    /// What it printed, read as it comes, so that a run that prints much never waits on a full pipe while another is
    /// waited for; ready once it has closed its output.
    std::future<std::string> m_Printed;
    std::thread m_Reader;
    std::string m_Failure;
};

/// One such run, waited for.
OwnProcessRun RunInOwnProcess(std::string variable, std::optional<int> files, std::chrono::milliseconds within);
