/*
 * Sends each message to the installed sink or, without one, to stderr, under one lock shared by
 * all threads.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace {

// Never destroyed: a worker that is still busy while the process exits may log after every static is gone.
std::recursive_mutex& Mutex() {
    static auto* const mutex = new std::recursive_mutex;
    return *mutex;
}

Log::Sink& CurrentSink() {
    static auto* const sink = new Log::Sink;
    return *sink;
}

} // namespace

void Log::Write(Level level, std::string_view message) {
    // Held while the sink runs. The mutex is recursive, so a sink may itself log without a
    // deadlock.
    const std::lock_guard lock(Mutex());
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    // Read once, at the first message that finds no sink; later changes to the environment have no
    // effect.
    static const bool isVerbose = std::getenv("TSUDOI_VERBOSE") != nullptr;
    if (level == Level::Info && !isVerbose) {
        return;
    }
    Print(level, message);
}

void Log::Print(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(Mutex());
    // Returns the former sink, so a caller can put it back.
    return std::exchange(CurrentSink(), std::move(sink));
}
