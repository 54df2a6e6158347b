#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace {

std::recursive_mutex s_Mutex;

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

} // namespace

void Log::Write(Level level, std::string_view message) {
    const std::lock_guard lock(s_Mutex);
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    static const bool isVerbose = std::getenv("TSUDOI_VERBOSE") != nullptr;
    if (level == Level::Info && !isVerbose) {
        return;
    }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(s_Mutex);
    return std::exchange(CurrentSink(), std::move(sink));
}

void Unbuilt(std::string_view feature) {
    Log::Error("the game has no {} yet", feature);
}
