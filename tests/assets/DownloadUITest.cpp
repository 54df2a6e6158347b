/*
 * Tests the download screen by feeding it progress values and touches directly and letting time
 * run. Setup selects the plain form with slides or the form over the movie, and PlayIn and PlayOut
 * bound the time in which the screen is active.
 */
#include "assets/download/DownloadUI.h"
#include "assets/download/DownloadMain.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "support/GameRoot.h"

namespace {

/// The download screen alone, without the download behind it.
class DownloadUITest : public testing::Test {
protected:
    // The screen is looked up until the scene has brought it in. DownloadMain is then disabled, so
    // that progress comes from the tests alone.
    void SetUp() override {
        StartGameRoot();
        Scenes::Load("Download");
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::FindComponent<DownloadUI>()); }));
        World::FindComponent<DownloadMain>()->SetEnabled(false);
        screen = World::FindComponent<DownloadUI>();
    }

    Handle<Node> Part(std::string_view name) const { return screen->GetNode()->FindDescendant(name); }
    std::string Percent() const { return Part("Percent")->GetComponent<Text>()->GetText(); }
    bool IsStatusShown() const { return Part("Status")->IsActiveInHierarchy(); }

    Handle<DownloadUI> screen;
};

TEST_F(DownloadUITest, ThePercentageIsClampedAndWrittenWithOneDecimal) {
    screen->Setup(false);
    // Progress is a fraction: 0.123 shows as 12.3, while -1 and 2 are held to 0 and 100. The
    // percent sign is the full-width one.
    const std::pair<float, const char*> cases[] = {{0.123f, "12.3％"}, {-1, "0.0％"}, {2, "100.0％"}, {0.5f, "50.0％"}};
    for (const auto& [progress, shown] : cases) {
        screen->UpdateDownloadStatus(progress);
        EXPECT_EQ(Percent(), shown) << progress;
    }
    screen->PlayIn();
    RunSeconds(1);
    screen->SetDLSizeChecking(true);
    // At a quarter second for each dot, 0.6 seconds covers the steps at 0.25 and 0.5 but not the
    // one at 0.75, hence two dots.
    RunSeconds(0.6f);
    EXPECT_EQ(Percent(), DownloadUI::GetDLSizeCheckingString(2)) << "a dot every quarter second";
}

TEST_F(DownloadUITest, NoSlideStartsLoadingOnceTheBarIsNearlyFull) {
    screen->Setup(false);
    screen->PlayIn();
    screen->UpdateDownloadStatus(0.5f);
    ASSERT_TRUE(RunUntil([&] { return screen->GetLoadedSprNum() == 2; }));
    // The earlier wait shows that slides do load at 0.5, so a count that stays at 2 here is due to
    // the progress.
    screen->UpdateDownloadStatus(0.95f);
    RunSeconds(2);
    EXPECT_EQ(screen->GetLoadedSprNum(), 2);

    screen->PlayOut();
    ASSERT_TRUE(RunUntil([&] { return screen->IsMenuEnd(); }));
    // Progress is put back to a value that would allow slides, so only the closed screen can hold
    // them back.
    screen->UpdateDownloadStatus(0.2f);
    RunSeconds(1);
    EXPECT_EQ(screen->GetLoadedSprNum(), 2) << "nor once the screen has gone";
}

TEST_F(DownloadUITest, OverTheMovieATouchShowsTheProgressForFiveSecondsFromTheLatestTouch) {
    screen->Setup(true);
    screen->PlayIn();
    RunSeconds(1);
    EXPECT_EQ(screen->GetLoadedSprNum(), -1) << "no slide loads over the movie";
    EXPECT_FALSE(IsStatusShown());

    screen->TouchDisplay();
    RunSeconds(2);
    screen->TouchDisplay();
    // This is 6.5 seconds after the first touch but 4.5 after the second, so the status is visible
    // only if the second touch restarted the time. One more second makes 5.5 and hides it.
    RunSeconds(4.5f);
    EXPECT_TRUE(IsStatusShown());
    RunSeconds(1);
    EXPECT_FALSE(IsStatusShown());
}

} // namespace
