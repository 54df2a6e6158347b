#include "platform/render/Graphics.h"
#include "support/GameJourney.h"
#include "support/ScreenLooks.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

#include <filesystem>

namespace {

using testing::HasSubstr;

/// The top menu once it has settled, and its look as approved.
class SettledMenu {
public:
    SettledMenu() {
        game.StartToMenu();
        game.WaitUntilTouchable("MenuTopUI/Library");
        game.RunSeconds(1);
        approved = Look::Of(*Graphics::Screenshot());
    }

    /// What is wrong with the screen now, as a failed screenshot of that name would say.
    std::string Differences(const std::string& name) {
        return ScreenLooks::Differences(name, approved, *Graphics::Screenshot());
    }

    GameJourney game;
    Look approved;
};

TEST(ScreenLooksJourney, TheMenuPlayingOnLooksAsApproved) {
    SettledMenu menu;
    // Its sparkles twinkle and its music plays on.
    for (int second = 0; second < 3; ++second) {
        menu.game.RunSeconds(0.7f);
        EXPECT_EQ(menu.Differences("checks/menu_playing"), "") << "after " << second << " s";
    }
}

TEST(ScreenLooksJourney, AMovedPanelAMissingPictureACoverOrABlankFailsAndWritesTheDifference) {
    const std::vector<std::pair<std::string, std::function<void(GameJourney&)>>> breakages{
        {"checks/library_moved",
         [](GameJourney& game) {
             const Handle<Node> panel = game.WaitFor("MenuTopUI/Feature");
             panel->SetAnchoredPosition(panel->AnchoredPosition() + Vector2(40, 0));
         }},
        {"checks/dock_moved",
         [](GameJourney& game) {
             const Handle<Node> panel = game.WaitFor("MenuTopUI/Dock");
             panel->SetAnchoredPosition(panel->AnchoredPosition() + Vector2(0, -40));
         }},
        {"checks/picture_left_out",
         [](GameJourney& game) { game.WaitFor("MenuTopUI/Library/Picture")->SetActive(false); }},
        {"checks/icon_left_out",
         [](GameJourney& game) { game.WaitFor("MenuTopUI/Dock/Notification/Icon")->SetActive(false); }},
        {"checks/blank", [](GameJourney& game) { game.WaitFor("MenuTopUI")->SetActive(false); }},
        // Last: the window stays open over the next start.
        {"checks/covered",
         [](GameJourney& game) {
             GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, "お知らせ");
             game.WaitFor("MessageWindow/Ok");
         }},
    };
    for (const auto& [name, breakage] : breakages) {
        SCOPED_TRACE(name);
        SettledMenu menu;
        breakage(menu.game);
        menu.game.RunFrames(2);
        const std::string picture =
            fmt::format("{}/build/screens/differences/{}_1334x750.png", TSUDOI_SOURCE_DIR, name);
        // Other runs of the suite in this tree write and remove the same picture.
        const ScreenLooks::SharedFilesLock alone;
        std::filesystem::remove(picture);
        const std::string problem = menu.Differences(name);
        EXPECT_THAT(problem, HasSubstr("does not look as approved"));
        EXPECT_THAT(problem, HasSubstr(picture));
        EXPECT_TRUE(std::filesystem::exists(picture));
    }
}

} // namespace
