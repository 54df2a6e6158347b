#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The terminal. Patterns are fmt's ("{}"). Safe on any thread.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Prints a line as the terminal shows it where no sink is set: a warning or an error after its kind. A sink that
/// passes lines on to the terminal prints them with this, so that a line reads the same wherever it is printed.
void Print(Level level, std::string_view message);

/// Replaces printing; an empty sink restores it. Returns the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink SetSink(Sink sink);

/// Printed only when TSUDOI_VERBOSE is set.
template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

/// Something outside the program is wrong (a damaged file, a refused request) and has been dealt with.
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

/// The program or its content is wrong. Fails any test that does not expect it.
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

} // namespace Log
