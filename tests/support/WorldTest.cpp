#include "support/WorldTest.h"

#include "platform/device/Files.h"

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
    std::string pattern = std::filesystem::temp_directory_path() / "tsudoi-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make " + pattern);
    }
    m_Path = pattern;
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
