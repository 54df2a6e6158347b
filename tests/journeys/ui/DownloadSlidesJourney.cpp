/*
 * Loads the download scene with its main component switched off and gives the screen a fixed
 * progress by hand. A flick to the right must then land on the last slide, and the screen must
 * play itself out.
 */
#include "support/Journey.h"

#include "assets/download/DownloadMain.h"
#include "assets/download/DownloadUI.h"
#include "platform/scene/Scene.h"
#include "support/GameRoot.h"
#include "ui/widgets/scroll/InfiniteScroll.h"

TEST(DownloadSlidesJourney, TheSlidesTurnWhileTheGaugeFills) {
    Journey game;
    StartGameRoot();
    Scenes::Load("Download");
    game.WaitForScene("Download");
    // The screen alone, without a download behind it.
    game.Get<DownloadMain>("DownloadUI")->SetEnabled(false);
    const auto screen = game.Get<DownloadUI>("DownloadUI");
    screen->Setup(false);
    screen->PlayIn();
    screen->UpdateDownloadStatus(0.4f);

    game.Flick("Pages/Viewport", {150, 0});
    game.RunSeconds(1);
    EXPECT_EQ(game.Get<InfiniteScroll>("Pages")->GetNowSelectDataIdx(), DownloadUI::SPRITE_MAX - 1);
    game.Screenshot("ui/download_slides");
    screen->PlayOut();
    // PlayOut() is followed by a wait, since the end comes only after further frames.
    game.WaitUntil("the screen to end", [&] { return screen->IsMenuEnd(); });
}
