#pragma once

#include <gtest/gtest.h>

// Every test starts in an empty world at a fixed date, and fails if an error is printed while it runs.

inline constexpr float FRAME_SECONDS = 1.0f / 30;

void RunFrames(int count = 1);
void RunSeconds(float seconds);
/// Runs frames until `done`; false after `maxFrames`.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);

/// Sets the clock to the tests' date: 2024-04-10 12:00 in Japan.
void SimulateTestClock();

/// While it lives, errors and warnings are collected here and do not fail the test.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// One message a line.
    const std::string& Text() const { return m_Text; }
    bool Has(std::string_view piece) const { return Strings::Contains(m_Text, piece); }

private:
    Log::Sink m_Previous;
    std::string m_Text;
};

/// A new, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// Whether the test program was started with this flag, such as "--show".
bool HasTestFlag(std::string_view flag);

void PrintTo(const Vector2& v, std::ostream* out);
void PrintTo(const Vector3& v, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const DateTime& time, std::ostream* out);

/// `EXPECT_TRUE(IsNear(node->Position(), {1, 2, 3}))`
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f);
testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f);
