#pragma once

#include <chrono>
#include <optional>
#include <string>

/// What the current test did when it ran again in a process of its own.
struct OwnProcessRun {
    /// It ended by itself, with success.
    bool passed = false;
    /// It ended before its time was up; else it was killed then.
    bool ended = false;
    /// Its standard output and error.
    std::string printed;
};

/// Runs the current test again as a program of its own, where what a process makes once (the network's thread, the
/// resolver's) is made anew: `variable` ("NAME=value") added to its environment tells that run what it is, a limit of
/// `files` open files (soft and hard) is set when given, as a player's system may set it, and it is killed once
/// `within` has passed, so that a program that never ends fails the test rather than hanging it.
OwnProcessRun RunInOwnProcess(std::string variable, std::optional<int> files, std::chrono::milliseconds within);
