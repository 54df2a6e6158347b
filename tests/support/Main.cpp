#include "support/Journey.h"
#include "support/ScreenLooks.h"
#include "support/WorldTest.h"

namespace {

/// A broken component fails on every frame; the first few say it all.
constexpr int MAX_REPORTED_ERRORS = 8;

std::vector<std::string> s_Flags;

class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        SimulateTestClock();
        Log::SetSink([errors = 0](Log::Level level, std::string_view message) mutable {
            if (level == Log::Level::Error && ++errors <= MAX_REPORTED_ERRORS) {
                ADD_FAILURE() << "error: " << message;
            } else if (level != Log::Level::Error && (level == Log::Level::Warning || HasTestFlag("--verbose"))) {
                Log::Print(level, message);
            }
        });
    }

    void OnTestEnd(const testing::TestInfo&) override { World::Reset(); }
};

/// A filter for the tests whose source file's path holds `place`.
std::string FilterForSources(std::string_view place) {
    std::string filter;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            if (const testing::TestInfo& test = *suite.GetTestInfo(t); Strings::Contains(test.file(), place)) {
                filter += fmt::format("{}.{}:", suite.name(), test.name());
            }
        }
    }
    return filter;
}

} // namespace

bool HasTestFlag(std::string_view flag) {
    return Contains(s_Flags, flag);
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    s_Flags.assign(argv + 1, argv + argc);
    for (const std::string& flag : s_Flags) {
        if (constexpr std::string_view UNDER = "--under="; flag.starts_with(UNDER)) {
            GTEST_FLAG_SET(filter, FilterForSources(flag.substr(UNDER.size())));
        }
    }
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    testing::UnitTest::GetInstance()->listeners().Append(ScreenLooks::NewListener());
    if (HasTestFlag("--show")) {
        EndStopsQuietly();
    }
    const int ran = RUN_ALL_TESTS();
    const int result = ScreenLooks::Finish() ? ran : EXIT_FAILURE;
    // Whoever watched a shown run is told in words that it went through, as the tap in a window says.
    if (result == EXIT_SUCCESS && HasTestFlag("--show")) {
        fmt::print("The shown run passed.\n");
    }
    return result;
}
