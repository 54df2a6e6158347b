/*
 * Plays the town screen over a served town at a fixed ten in the morning: its build menus, the
 * select window of a tapped building, the go-in callback and the points display. The tests start
 * the game to its menu first, then put a small town into both the served answers and the player's
 * own data, and then enter the town mode. That order matters because the layout is written into
 * live user data and must be there before the town is built from it.
 */
#include <functional>

#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameJourney.h"
#include "support/ServedAccount.h"
#include "support/ServedTown.h"
#include "support/TownJourney.h"
#include "support/WorldTest.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/handlers/TownObjHandleBuild.h"
#include "town/scene/TownMain.h"
#include "town/ui/BuildListWindow.h"
#include "town/ui/TownObjSelectWindow.h"
#include "town/ui/TownUI.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

constexpr int INN = 10;
constexpr int AREA = 1;

/// The inn, the menus, one area with its post office and two facilities on its plots.
void ServeASmallTown(ServedTown& served) {
    using namespace TownUtility;
    struct Placed {
        int64_t id;
        int objID;
        int point;
    };
    // The point decides where a building stands: 0 for the inn, 1 for the area, and ids from the
    // Make functions for content, plots and menus. Facility 402 goes to plot 2 of area 1, which
    // the select test relies on.
    std::vector<Placed> placed{{100, INN, 0},
                               {201, AREA, 1},
                               {301, 100, MakeBuildContentID(1)},
                               {401, 30, MakeBuildPointID(1, 1)},
                               {402, 31, MakeBuildPointID(1, 2)}};
    for (const int menu : {1200, 1201, 1202, 1203, 1204, 1205}) {
        placed.push_back({menu, menu, MakeMenuPointID(menu)});
    }
    UserTownData& layout = *GameSystem::Inst()->UserDataMng()->GetUserTownData();
    for (const Placed& each : placed) {
        served.facilities.push_back({each.id, each.objID, each.point, 1, 1, 0, 0});
        layout.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(each.point, each.objID, true, 0, each.id, 0));
    }
    // Taken after the loop, because the string is made from the layout that the loop has just
    // filled.
    served.towns.push_back({900, UserTownUtil::CreateTownBuildListString()});
}

/// The town screen on its main panel, once the town mode has been entered.
Handle<TownUI> EnterTheTownScreen(GameJourney& game) {
    EnterTheTownMode(game);
    const Handle<TownUI> screen = World::FindComponent<TownUI>();
    game.WaitUntil("the town screen's main panel", [&] { return screen->IsMain(); });
    return screen;
}

// The offset is added in world space before the projection, and the depth of the result is
// dropped, which leaves a point that TapAt can take.
Vector2 OnScreen(const Handle<Node>& node, Vector3 offset = {}) {
    const Vector3 at = Camera::Main()->WorldToScreenPoint(node->Position() + offset);
    return {at.x, at.y};
}

} // namespace

TEST(TownScreenJourney, TheBuildButtonOpensTheCategoriesAndCancelReturnsToTheMainPanel) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeASmallTown(town);
    const Handle<TownUI> screen = EnterTheTownScreen(game);
    EXPECT_FALSE(screen->IsActive()) << "the town's objects take touches under the main panel";
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    game.Screenshot("town/screen");
    // A level plate reads left to right: its canvas faces the camera rather than showing its back.
    int plates = 0;
    for (const Handle<Node>& root : World::Roots()) {
        for (const Handle<TownBuildLvInfo>& plate : root->GetComponentsInChildren<TownBuildLvInfo>()) {
            const Handle<Node> node(plate->GetNode());
            ++plates;
            // Compares the plate's own place with a spot one step along its right-hand direction.
            // If the plate showed its back, that spot would land further left on the screen.
            EXPECT_GT(OnScreen(node, node->Right()).x, OnScreen(node).x) << "a level plate reads mirrored";
        }
    }
    // Without this count the loop would pass even if it had found no plate.
    EXPECT_GT(plates, 0) << "the level plates are shown";

    game.Tap("Town_TownUI/Main/Build");
    game.WaitUntilTouchable("Town_TownUI/BuildTop/Product");
    // Fails only if the panel is still the main one and its button can be touched too; either of
    // the two having ended is enough.
    EXPECT_FALSE(screen->IsMain() && game.CanTouch("Town_TownUI/Main/Build")) << "the categories cover the panel";
    game.Screenshot("town/build-categories");

    game.Tap("Town_TownUI/BuildTop/Product");
    game.WaitUntilTouchable("Town_TownUI/BuildList/Back");
    game.Tap("Town_TownUI/BuildList/Back");
    game.WaitUntilTouchable("Town_TownUI/BuildTop/Product");
    game.Back();
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    EXPECT_TRUE(screen->IsMain());
}

TEST(TownScreenJourney, ATappedFacilityOpensItsSelectWindowAndAnotherTapClosesIt) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeASmallTown(town);
    const Handle<TownUI> screen = EnterTheTownScreen(game);
    const Handle<TownBuilder> builder = World::FindComponent<TownBuilder>();
    using namespace TownUtility;
    // Plot 2 of area 1 holds the served facility with id 402, the id expected in the scene's build
    // request after the tap.
    const auto node = builder->GetBuildTree()->GetBuildPointTreeNode(MakeBuildPointID(1, 2));
    const auto facility = node->m_Pakage->GetHandle().As<TownObjHandleBuild>();
    game.TapAt(OnScreen(facility->Model()->Find("Hit")));
    game.WaitUntil("the select window", [&] { return screen->IsSelect(); });
    const auto select = screen->GetSelectWindow();
    // Being in the select state does not mean that the window has finished opening, so its idle
    // state is waited for separately.
    game.WaitUntil("the select window to open", [&] { return select->IsIdle(); });
    const auto tmain = World::FindComponent<TownMain>();
    EXPECT_EQ(tmain->BuildReqData().m_MngID, 402);
    game.Screenshot("town/select");

    select->Close();
    game.WaitUntil("the main panel again", [&] { return screen->IsMain(); });
}

TEST(TownScreenJourney, TheGoInButtonRunsWhatTheSceneSetOnceAndForgetsIt) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeASmallTown(town);
    const Handle<TownUI> screen = EnterTheTownScreen(game);
    const Handle<TownBuilder> builder = World::FindComponent<TownBuilder>();
    const auto node = builder->GetBuildTree()->GetBuildPointTreeNode(TownUtility::MakeMenuPointID(1203));
    const auto yard = node->m_Pakage->GetHandle().As<TownObjModelHandle>();
    game.TapAt(OnScreen(yard->Model()->Find("Hit")));
    game.WaitUntil("the select window", [&] { return screen->IsSelect(); });
    ASSERT_TRUE(screen->OnRoomIn) << "the scene set where its go-in leads";
    // In place of the way to the training yard, what a scene that stays would set: a go-in that sets the next one.
    int first = 0, next = 0;
    // The outer callback counts itself and puts an inner one in its place while it is still
    // running. A screen that cleared OnRoomIn before the call would keep the inner one, and the
    // last check would fail; one that ran the inner one too would raise next to 1.
    screen->OnRoomIn = Unowned([&] {
        ++first;
        screen->OnRoomIn = Unowned([&] { ++next; });
    });
    game.Tap("Town_TownUI/Select/Room");
    game.RunFrames(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(next, 0) << "what was set while it ran goes with it";
    EXPECT_FALSE(screen->OnRoomIn);
}

TEST(TownScreenJourney, ThePointsShownFollowTheirValueAndLimitAndATextWrittenOverIsPutBack) {
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeASmallTown(town);
    const Handle<TownUI> screen = EnterTheTownScreen(game);
    const Handle<Text> shown = Field<Handle<Text>>(*screen, "m_MRLPointValueText");
    const auto outline = shown->GetNode()->GetComponent<Outline>();
    ASSERT_TRUE(outline);
    UserMRLPoint& points = GameSystem::Inst()->UserDataMng()->GetUserData()->MRLPoint();
    points.SetLimit(100000);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool outlined;
    };
    // The steps build on one another: 1234 points stay under the first limit of 100000, pass the
    // lowered limit of 1000 and so get the outline, then fall under 5000 and lose it. The third
    // step alters the text alone, so a display that refreshed only on a new value would stay at 0.
    const Step steps[] = {
        {"the points rise", [&] { points.SetPoint(1234); }, false},
        {"nothing changes", [] {}, false},
        {"the text is written over", [&] { shown->SetText("0"); }, false},
        {"the limit falls under them", [&] { points.SetLimit(1000); }, true},
        {"and rises again", [&] { points.SetLimit(5000); }, false},
    };
    for (const Step& step : steps) {
        step.change();
        game.RunFrames(1);
        // As the value and its limit give it now.
        EXPECT_EQ(shown->GetText(), UIUtility::MPValueToString(points.GetPoint())) << step.what;
        EXPECT_EQ(outline->IsEnabled(), step.outlined) << step.what;
    }
    // The loop takes its expected text from this same function, so the format itself is pinned
    // down here by a literal.
    EXPECT_EQ(UIUtility::MPValueToString(1234), "1,234");
}
