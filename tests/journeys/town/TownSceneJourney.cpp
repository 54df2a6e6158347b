/*
 * Takes the game from its menu to the town by the header's Home shortcut, once with no answers and
 * once with a served player. Without answers the journey must show a communication error and fall
 * back to the title with no request sent; with them it waits until the town's builder reaches its
 * main mode.
 */
#include "assets/sound/SoundDefine.h"
#include "platform/web/WebRequest.h"
#include "support/FrameReads.h"
#include "support/GameJourney.h"
#include "support/ServedPlayer.h"
#include "support/WorldTest.h"
#include "town/field/net/TownNetComManager.h"
#include "town/scene/TownMain.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::HasSubstr;

/// The one step that is not a tap: the header's Home shortcut, whose window stays shut without a server.
void TakeTheHomeShortCut(GameJourney& game) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Home);
}

} // namespace

TEST(TownSceneJourney, WithoutAServerTheWayHomeEndsAtTheTitle) {
    GameJourney game;
    game.StartToMenu();
    TakeTheHomeShortCut(game);
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    game.WaitForTitle();
    EXPECT_EQ(WebRequest::SentCount(), 0);
    EXPECT_EQ(World::TargetFrameRate(), 30) << "the preparation's quicker frames end with the scene";
}

TEST(TownSceneJourney, WithTheTownsAnswersTheTownIsPreparedToItsMainMode) {
    // Declared before the game, so it is destroyed after it and can still take what the game logs
    // while it shuts down.
    const CapturedLog lacking;
    GameJourney game;
    const ServedPlayer served(game.Server());
    game.StartToMenu();
    // Started once the menu is up, so reads made before the shortcut stay out of the tally.
    Files::StartTally();
    TakeTheHomeShortCut(game);
    game.WaitUntil("the town's builder", [] {
        const auto builder = World::FindComponent<TownBuilder>();
        return builder && builder->Mode() == TownBuilder::eMode::Main;
    });
    // The town's sound sheet was read ahead: adding it costs the town's frames no read.
    EXPECT_EQ(TalliedReadsOf(SoundDefine::EXT_CBK), std::vector<std::string>());
    Files::StopTally();
    for (const char* path : {"player/town_facility/get_all", "player/town/get_all"}) {
        EXPECT_GE(game.Server().CountOf(path), 1) << path;
    }
    EXPECT_EQ(World::TargetFrameRate(), 30);
    EXPECT_FALSE(lacking.Has("town screen"));
}
