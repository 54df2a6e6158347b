#include "support/WorldTest.h"

#include "platform/device/Files.h"

#include <random>
#include <sys/stat.h>

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        World::RunFrame(FRAME_SECONDS);
    }
}

void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / FRAME_SECONDS));
}

bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == maxFrames) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void SimulateTestClock() {
    Clock::Simulate(DateTime(2024, 4, 10, 3), TimeSpan::FromHours(9));
}

CapturedLog::CapturedLog() {
    m_Previous = Log::SetSink([this](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) {
            m_Text.append(message).append("\n");
        }
    });
}

CapturedLog::~CapturedLog() {
    Log::SetSink(std::move(m_Previous));
}

TemporaryFolder::TemporaryFolder() {
    // Named by digits rather than mkdtemp's letters: a screen that quotes the folder (a save's error) then lays its
    // lines out alike in every run, since every digit takes one width in the game's face, where letters of 7 to 24
    // pixels moved the rest of the message and its breaks from one run to the next.
    std::random_device random;
    std::uniform_int_distribution<uint32_t> digits(0, 99'999'999);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / fmt::format("tsudoi-{:08}", digits(random));
        if (mkdir(path.c_str(), 0700) == 0) {
            m_Path = path;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    throw std::runtime_error(fmt::format("cannot make a folder in {}: {}",
                                         std::filesystem::temp_directory_path().string(), std::strerror(errno)));
}

TemporaryFolder::~TemporaryFolder() {
    Files::WaitForWrites();
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

void PrintTo(const Vector2& v, std::ostream* out) {
    *out << Format("({0}, {1})", v.x, v.y);
}
void PrintTo(const Vector3& v, std::ostream* out) {
    *out << Format("({0}, {1}, {2})", v.x, v.y, v.z);
}
void PrintTo(const Color& color, std::ostream* out) {
    *out << "#" << color.ToHex();
}
void PrintTo(const DateTime& time, std::ostream* out) {
    *out << time.ToIso8601();
}

testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance) {
    return IsNear(Vector3(actual), Vector3(expected), tolerance);
}
