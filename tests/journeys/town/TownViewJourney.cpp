/*
 * Enters the town mode over a served layout and checks what stands there, what taps select, how
 * the view moves and how day turns to night. A table of Placed entries feeds both the server's
 * answers and the player's layout, and it is written between StartToMenu and EnterTheTownMode
 * because the town is built from that data on entry. After that the tests read the builder's
 * handlers and camera directly, or listen to its sent commands to see what a tap asked for.
 */
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "platform/collision/Collision.h"
#include "platform/core/Strings.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventSystem.h"
#include "support/Finger.h"
#include "support/GameJourney.h"
#include "support/ServedAccount.h"
#include "support/ServedTown.h"
#include "support/TownJourney.h"
#include "support/WorldTest.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/handlers/TownObjHandleArea.h"
#include "town/handlers/TownObjHandleBuild.h"
#include "town/handlers/TownObjHandleChara.h"
#include "town/handlers/TownObjHandleContent.h"
#include "town/handlers/TownObjHandleField.h"
#include "town/handlers/TownObjHandleMenu.h"
#include "town/scene/TownMain.h"
#include "town/world/BindTownCharaMap.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildCrossFade.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCamera.h"
#include "town/world/TownCharaManager.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

constexpr int INN = 10;
constexpr int AREA = 1;
constexpr int POST_OFFICE = 100;

// Id, object, point and level of one building. The same entry goes to the server's facilities and
// to the player's layout, so that the two agree.
struct Placed {
    int64_t id;
    int objID;
    int point;
    int level;
};

/// A lived-in town: the inn and the menus, two areas with their content buildings and five facilities.
std::vector<Placed> LivedInTown() {
    using namespace TownUtility;
    std::vector<Placed> town{{100, INN, 0, 2}};
    for (const int menu : {1200, 1201, 1202, 1203, 1204, 1205}) {
        town.push_back({menu, menu, MakeMenuPointID(menu), 1});
    }
    town.push_back({201, AREA, 1, 1});
    town.push_back({202, AREA, 2, 1});
    town.push_back({301, POST_OFFICE, MakeBuildContentID(1), 1});
    town.push_back({302, 110, MakeBuildContentID(2), 1});
    // Area 1 keeps plot 3 empty, between the filled plots 1, 2 and 4, and area 2 has plots 1 and 3
    // filled. The tests for free plots count on this.
    town.push_back({401, 30, MakeBuildPointID(1, 1), 1});
    town.push_back({402, 31, MakeBuildPointID(1, 2), 2});
    town.push_back({403, 32, MakeBuildPointID(1, 4), 3});
    town.push_back({404, 33, MakeBuildPointID(2, 1), 2});
    town.push_back({405, 34, MakeBuildPointID(2, 3), 1});
    return town;
}

/// The town's answers: its facilities, and the layout that stands for them as the game writes it.
void ServeTheTown(ServedTown& served, const std::vector<Placed>& placed) {
    UserTownData& layout = *GameSystem::Inst()->UserDataMng()->GetUserTownData();
    for (const Placed& each : placed) {
        served.facilities.push_back({each.id, each.objID, each.point, each.level, 1, 0, 0});
        auto entry = MakeRef<UserTownData::BuildObjectData>(each.point, each.objID, true, 0, each.id, 0);
        // The constructor call does not carry the level from the table, so it is written before
        // the entry joins the layout.
        entry->m_Lv = each.level;
        layout.AddBuildObjectData(entry);
    }
    served.towns.push_back({900, UserTownUtil::CreateTownBuildListString()});
}

} // namespace

TEST(TownViewJourney, TheTownStandsWithEveryBuildingOnItsPointByDay) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    // The hour chooses the time category, so the clock is pinned: 10:00 gives 0 here, and 20:30
    // gives 1 in the night test.
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    using namespace TownUtility;

    EXPECT_EQ(builder->TimeCategory(), 0);
    ASSERT_TRUE(builder->CharaManager()) << "made once the town stands, with no one in it";
    EXPECT_EQ(builder->CharaManager()->CharaNum(), 0);
    EXPECT_TRUE(builder->GetTownField().As<TownObjHandleField>());
    // A cast with As gives an empty handle when the type differs, so these checks test the kind of
    // handler on a point, not merely that something stands there.
    EXPECT_TRUE(HandlerAt(*builder, 0).As<TownObjHandleBuild>()) << "the inn";
    EXPECT_TRUE(HandlerAt(*builder, MakeMenuPointID(1205)).As<TownObjHandleMenu>());
    EXPECT_TRUE(HandlerAt(*builder, 1).As<TownObjHandleArea>());
    EXPECT_TRUE(HandlerAt(*builder, MakeBuildContentID(1)).As<TownObjHandleContent>());
    EXPECT_TRUE(HandlerAt(*builder, MakeBuildPointID(1, 2)).As<TownObjHandleBuild>());
    EXPECT_TRUE(HandlerAt(*builder, MakeBuildPointID(1, 3)).As<TownObjHandleBufFree>()) << "an empty plot";
    EXPECT_TRUE(HandlerAt(*builder, 2).As<TownObjHandleArea>());
    EXPECT_FALSE(builder->GetBuildTree()->GetBuildPointTreeNode(3)) << "the third area waits for the town to grow";
    const auto inn = HandlerAt(*builder, 0).As<TownObjHandleBuild>();
    EXPECT_EQ(inn->GetResourceKey(), 1001) << "the inn's model of its level";
    EXPECT_TRUE(inn->Model()->IsActiveSelf());
    game.RunSeconds(0.5f);
    game.Screenshot("town/day");
}

TEST(TownViewJourney, AtNightTheTownStandsInItsNightModels) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 20, 30); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    EXPECT_EQ(builder->TimeCategory(), 1);
    EXPECT_EQ(HandlerAt(*builder, 0)->GetTimeKey(), 1);
    game.RunSeconds(0.5f);
    game.Screenshot("town/night");
}

namespace {

Vector2 OnScreen(const Handle<Node>& node) {
    const Vector3 at = Camera::Main()->WorldToScreenPoint(node->Position());
    return {at.x, at.y};
}

// One TownComUI command as it was sent: the window it asks for, the point it concerns and whether
// to open or to clear. The fields are copied so that a test can look at them after the command has
// been handled.
struct Posted {
    eTownUICategory category;
    int point;
    bool open;
};

} // namespace

TEST(TownViewJourney, TapsOnBuildingsPlotsAndGroundAskForTheirWindows) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    std::vector<Posted> posted;
    // The listener sees the commands the builder sends; those of another type fail the cast and
    // are left out.
    builder->OnEventSend() += Unowned([&](Ref<IMainComCommand> command) {
        if (const auto ui = command.As<TownComUI>()) {
            posted.push_back({ui->m_OpenUI, ui->m_BuildPoint, ui->m_IsOpen});
        }
    });
    using namespace TownUtility;
    const auto tapOn = [&](int point) {
        const auto handler = HandlerAt(*builder, point);
        const auto buildingModel = handler.As<TownObjModelHandle>();
        // A building is hit through its model's child named Hit. An empty plot has no such model
        // and offers its HitNode instead, so the second branch needs a free-plot handler.
        const Handle<Node> at = buildingModel && buildingModel->Model() ? buildingModel->Model()->Find("Hit")
                                                                        : handler.As<TownObjHandleBufFree>()->HitNode();
        // The town screen's windows take no touch while they move.
        game.WaitUntil("the town screen to settle", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
        // Cleared after the wait, so that a command sent while the screen was still settling
        // cannot pass for the answer to this tap.
        posted.clear();
        game.TapAt(OnScreen(at));
        game.RunSeconds(0.2f);
    };

    tapOn(MakeBuildPointID(1, 2));
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().category, eTownUICategory::Buf);
    EXPECT_EQ(posted.back().point, MakeBuildPointID(1, 2));
    EXPECT_EQ(builder->BackSelectingObj(), HandlerAt(*builder, MakeBuildPointID(1, 2))) << "the tapped one blinks";

    tapOn(MakeMenuPointID(1204));
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().category, eTownUICategory::ShopView);

    tapOn(MakeBuildContentID(1));
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().category, eTownUICategory::Content);

    tapOn(0);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().category, eTownUICategory::Room) << "the inn opens its rooms";

    tapOn(MakeBuildPointID(1, 3));
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().category, eTownUICategory::FreeBuf) << "an empty plot offers a building";
    EXPECT_EQ(posted.back().point, MakeBuildPointID(1, 3));

    // A touch that the device takes away lets go of the building under it: the next tap decides afresh.
    const auto press = [&](int point) {
        const auto handler = HandlerAt(*builder, point).As<TownObjModelHandle>();
        return OnScreen(handler->Model()->Find("Hit"));
    };
    game.WaitUntil("the town screen to settle", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    Finger finger;
    finger.Press(press(MakeBuildPointID(1, 1)));
    // The press has to be noticed before it is cancelled, or the check after the cancel would pass
    // without a selection ever having been made.
    RunFrames(2);
    // SelectingObj is the building under a finger that is still down; BackSelectingObj, checked
    // above, is the one that stays marked after a completed tap.
    EXPECT_EQ(builder->SelectingObj(), HandlerAt(*builder, MakeBuildPointID(1, 1)));
    InputFeed::CancelTouches();
    RunFrames(2);
    EXPECT_FALSE(builder->SelectingObj()) << "a cancelled touch selects nothing";
    posted.clear();
    // Another building than the pressed one, so a selection left over from plot 1 would show up as
    // the wrong point.
    game.TapAt(press(MakeBuildPointID(1, 2)));
    game.RunSeconds(0.2f);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().point, MakeBuildPointID(1, 2)) << "the next tap is not lost";

    posted.clear();
    game.TapAt({20, 20});
    game.RunSeconds(0.2f);
    ASSERT_FALSE(posted.empty());
    EXPECT_FALSE(posted.back().open) << "the ground clears the selection";
    EXPECT_FALSE(builder->BackSelectingObj());
}

TEST(TownViewJourney, ATapOnTheRoofOfABuildingInFrontOfAFreePlotReachesTheBuildingAndThePlotKeepsItsOwn) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    using namespace TownUtility;
    const int front = MakeBuildPointID(2, 3), behind = MakeBuildPointID(2, 1);
    // A sparse town, with one building on plot 3 of area 2 and plot 1 left free behind it, so the
    // two overlap on the screen with no other facility in the area.
    ServeTheTown(town, {{100, INN, 0, 1}, {202, AREA, 2, 1}, {405, 34, front, 1}});
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    std::vector<Posted> posted;
    std::vector<int> built;
    builder->OnEventSend() += Unowned([&](Ref<IMainComCommand> command) {
        if (const auto ui = command.As<TownComUI>()) {
            posted.push_back({ui->m_OpenUI, ui->m_BuildPoint, ui->m_IsOpen});
        } else if (const auto build = command.As<TownComBuild>()) {
            built.push_back(build->m_BuildPoint);
        }
    });
    const auto building = HandlerAt(*builder, front).As<TownObjModelHandle>();
    const auto plot = HandlerAt(*builder, behind).As<TownObjHandleBufFree>();
    ASSERT_TRUE(building && building->Model() && plot);
    // The second area, at the foot of the town, in the middle of the view.
    const Handle<TownCamera> camera = World::FindComponent<TownCamera>();
    camera->SetPositionKey({building->GetNode()->Position().x, building->GetNode()->Position().y}, 0);
    // A position set by hand may lie outside the camera's range, so it is brought back in. The
    // frames that follow let the view take it up before any screen point is worked out.
    camera->ClampIntoRange();
    game.RunFrames(2);
    // The plain answer of the colliders, on the TownObject layer alone: the node nearest the
    // camera, or an empty handle when the ray hits nothing. It shows where the builder's choice
    // has to differ from the first hit.
    const auto nearest = [](Vector2 at) {
        const auto hit = Collision::Raycast(Camera::Main()->ScreenPointToRay(at), LayerMask::Of("TownObject"));
        return hit ? hit->node : Handle<Node>();
    };
    // The building's upper part covers the plot behind it, whose collider lies nearer the camera.
    const Vector2 roof = OnScreen(building->Model()->Find("Hit")) + Vector2(0, 20);
    ASSERT_EQ(nearest(roof), plot->HitNode()) << "the plot's collider lies over the roof";
    const auto tap = [&](Vector2 at) {
        game.WaitUntil("the town screen to settle", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
        posted.clear();
        game.TapAt(at);
        game.RunSeconds(0.2f);
    };

    tap(roof);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().category, eTownUICategory::Buf) << "the building's window";
    EXPECT_EQ(posted.back().point, front);

    // Forty pixels to the left of the plot's centre, where the plot is still the nearest hit but
    // the building no longer covers it, so the plot must win.
    const Vector2 uncovered = OnScreen(plot->HitNode()) - Vector2(40, 0);
    ASSERT_EQ(nearest(uncovered), plot->HitNode());
    tap(uncovered);
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back().category, eTownUICategory::FreeBuf) << "the free plot offers a building";
    EXPECT_EQ(posted.back().point, behind);

    // Picking a plot for a new building, its marker is drawn over the building: the roof's tap picks the plot.
    builder->SetBuildPointsEnable(TownBuilder::eSelectType::FreeBufPoint, 30, -1, -1);
    game.RunSeconds(0.3f);
    tap(roof);
    // The same screen point that opened the building's window now sends a build command for the
    // plot behind, exactly once.
    EXPECT_EQ(built, (std::vector{behind}));
    builder->SetBuildPointsEnable(TownBuilder::eSelectType::Close, 0, -1, -1);
}

TEST(TownViewJourney, ALayoutLongerThanTheQueueStandsAndPointsThatNeverComeUpDoNotHoldTheTownBack) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    using namespace TownUtility;
    // Sixty facilities on plots that the field does not have, and the area that has not opened yet with one of its
    // own, come before the town that stands.
    std::vector<Placed> placed;
    // The ids run from 1000 to 1059 and the plots from 9 to 68, well past the plots 1 to 4 used in
    // LivedInTown.
    for (int i = 0; i < 60; ++i) {
        placed.push_back({1000 + i, 30, MakeBuildPointID(1, 9 + i), 1});
    }
    placed.push_back({2001, AREA, 3, 1});
    placed.push_back({2000, 31, MakeBuildPointID(3, 1), 1});
    // The standing town's 16 entries follow the 62 that cannot stand, 78 in total. If those ahead
    // blocked the queue or the loading, the building checked below would never appear.
    std::ranges::copy(LivedInTown(), std::back_inserter(placed));
    ServeTheTown(town, placed);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    EXPECT_TRUE(HandlerAt(*builder, MakeBuildPointID(2, 3)).As<TownObjHandleBuild>()) << "the last entry stands";
    // Commands for points that never come up must not linger in the queue once the town mode is
    // entered.
    EXPECT_EQ(builder->EventQue()->GetComCommandNum(), 0);
    const auto& layout = *GameSystem::Inst()->UserDataMng()->GetUserTownData();
    EXPECT_TRUE(layout.GetBuildObjectDataAtBuildMngID(2000)) << "the records of those that wait are kept";
    EXPECT_TRUE(layout.GetBuildObjectDataAtBuildMngID(1059));
}

TEST(TownViewJourney, TwoFacilitiesOnOnePointAreMendedByOneLayoutBeforeTheTownStands) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    using namespace TownUtility;
    std::vector<Placed> placed = LivedInTown();
    // Shares plot 1 of area 1 with facility 401 and comes later in the list, which decides who has
    // to give way.
    placed.push_back({406, 34, MakeBuildPointID(1, 1), 1});
    ServeTheTown(town, placed);
    // Requests made on the way to the menu are already in the log, so this index marks where the
    // town's own begin.
    const size_t before = game.Server().Requests().size();
    const Handle<TownBuilder> builder = EnterTheTownMode(game);

    std::vector<std::string> sent;
    for (size_t i = before; i < game.Server().Requests().size(); ++i) {
        sent.push_back(game.Server().Requests()[i].path);
    }
    EXPECT_EQ(std::ranges::count(sent, "player/town/set"), 1) << Strings::Join(sent, ", ");
    // Finds the first request to either town path that is not a read: player/town/get_all is
    // passed over, player/town/set matches. The facility path needs a prefix of its own, since
    // player/town/ with its slash does not cover it.
    const auto first = std::ranges::find_if(sent, [](const std::string& path) {
        return (path.starts_with("player/town/") || path.starts_with("player/town_facility/")) &&
               !path.ends_with("/get_all");
    });
    ASSERT_NE(first, sent.end());
    EXPECT_EQ(*first, "player/town/set") << "after reading the town, the mend goes before anything else it sends";

    const auto plot = HandlerAt(*builder, MakeBuildPointID(1, 1)).As<TownObjHandleBuild>();
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->GetManageID(), 401) << "the first on the point keeps it";
    const auto& layout = *GameSystem::Inst()->UserDataMng()->GetUserTownData();
    EXPECT_FALSE(layout.GetBuildObjectDataAtBuildMngID(406)) << "the later one leaves the layout for the stock";
    EXPECT_TRUE(layout.GetBuildObjectDataAtBuildMngID(401));
}

TEST(TownViewJourney, AtSixInTheEveningTheTownCrossFadesToItsNightModelsWithNoFrameWithoutIt) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    // The served time is a constant four seconds before six, so the change comes from the game
    // counting on from it.
    town.clock = [] { return DateTime(2026, 5, 12, 17, 59, 56); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    ASSERT_EQ(builder->TimeCategory(), 0);
    bool faded = false;
    // Before the fade the town is already in its main mode with no fade around, so the loop also
    // needs faded to know that one has come and gone. The limit of 600 frames, 20 seconds at 30 a
    // second, ends it if none comes.
    for (int frame = 0; frame < 600 && !(faded && builder->Mode() == TownBuilder::eMode::Main &&
                                         !World::FindComponent<TownBuildCrossFade>());
         ++frame) {
        const auto fade = World::FindComponent<TownBuildCrossFade>();
        faded |= static_cast<bool>(fade);
        const bool townShown = builder->GetTownField() && builder->Mode() == TownBuilder::eMode::Main;
        const bool pictureShown = fade && fade->Step() >= 3;
        // A frame fails when the town is not shown in its main mode and no cross fade exists; a
        // fade in its early steps, below 3, is let through although its picture does not count as
        // shown yet.
        ASSERT_TRUE(townShown || pictureShown || (fade && fade->Step() < 3)) << "frame " << frame;
        game.RunFrames(1);
    }
    EXPECT_TRUE(faded);
    EXPECT_EQ(builder->TimeCategory(), 1);
    EXPECT_EQ(builder->GetTownField()->GetTimeKey(), 1) << "the field was built again for the night";
    EXPECT_EQ(HandlerAt(*builder, 0)->GetTimeKey(), 1);
    EXPECT_EQ(World::TargetFrameRate(), 30);
}

TEST(TownViewJourney, AWindowOverTheTownHoldsTheEveningsCrossFadeBackUntilItCloses) {
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    // Twenty seconds before six leave room to open the window first; the hour is checked below
    // because a window opened after six would not test the holding back.
    town.clock = [] { return DateTime(2026, 5, 12, 17, 59, 40); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    game.Tap("Town_TownUI/Main/Buff");
    const auto close = ByText(game.Root().DbMng()->GetTextCommon(eText_CommonDB::CommonClose), "TownBuf");
    game.WaitUntilTouchable(close);
    ASSERT_EQ(ScheduleTimeUtil::GetManageUnixTime().Hour(), 17) << "the window opened before six";
    game.WaitUntil(
        "six in the evening", [] { return ScheduleTimeUtil::GetManageUnixTime().Hour() == 18; }, 1200);
    // Thirty frames past the hour give a fade the chance to start, so its absence means that it is
    // held back.
    game.RunFrames(30);
    EXPECT_FALSE(World::FindComponent<TownBuildCrossFade>()) << "no fade under the window";
    EXPECT_EQ(builder->TimeCategory(), 0);

    game.Tap(close);
    // The fade is waited for on its own first. The next condition already holds for the untouched
    // day town, so without this wait it could pass at once.
    game.WaitUntil("the cross fade", [] { return static_cast<bool>(World::FindComponent<TownBuildCrossFade>()); });
    game.WaitUntil("the night town", [&] {
        return builder->Mode() == TownBuilder::eMode::Main && !World::FindComponent<TownBuildCrossFade>();
    });
    EXPECT_EQ(builder->TimeCategory(), 1);
}

TEST(TownViewJourney, FramesWithNoTouchAndNoNewHourCastNoRayInTheTownOrAtTheHome) {
    GameJourney game;
    ServeAccount(game.Server());
    game.Server().Answer("player/login_bonus/get", "{}");
    game.Server().Answer("player/store/get_all", "{}");
    game.Server().Answer("information/get_all", R"({"informations": []})");
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    for (const auto tips : {eTutorialTipsListDB::ContentRoom_001, eTutorialTipsListDB::FIRST_BEGINNERS_MISSION}) {
        // Counted as already seen, so that these tips do not come up over the home later in the
        // test.
        game.Root().TutorialMng()->AddOccurredTipsID(tips);
    }
    EnterTheTownMode(game);
    int64_t before = EventSystem::RaycastCount();
    game.RunFrames(60);
    EXPECT_EQ(EventSystem::RaycastCount() - before, 0) << "in the town";

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_HomeUI/Quest");
    // Taken anew, because the count is a running total and the tap on the header may have cast
    // rays of its own.
    before = EventSystem::RaycastCount();
    game.RunFrames(60);
    EXPECT_EQ(EventSystem::RaycastCount() - before, 0) << "at the home";
}

namespace {

/// A command that stays queued until told.
struct Waiting : ITownEventCommand {
    Waiting() { m_Enable = true; }
    // An assignment, not a comparison: while done is false it sets m_Enable and returns true,
    // which keeps the command queued; once done is true both turn false and the queue can let it
    // go.
    bool CalcRequest(TownBuilder&) override { return m_Enable = !done; }
    bool done = false;
};

} // namespace

TEST(TownViewJourney, ACharacterMapThatFoundTheQueueFullIsQueuedOnceThereIsRoom) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    std::vector<Ref<Waiting>> waiting;
    // Fills the queue to its limit, whatever that is, and keeps a reference to each command so
    // that the test can release them when it chooses.
    while (!builder->EventQue()->IsFull()) {
        waiting.push_back(MakeRef<Waiting>());
        builder->EventRequest(waiting.back());
    }
    EXPECT_FALSE(builder->EventRequest(MakeRef<Waiting>())) << "a full queue says so";
    const auto map = builder->GetCharaBind(100);
    const Handle<ITownObjectHandler> someone = Node::Create("Someone")->AddComponent<TownObjHandleMenuChara>();
    map->BindSceneObject(someone);
    EXPECT_FALSE(map->m_Enable) << "a map whose push was dropped is not counted as queued";
    // One finished command makes room for one more after a frame. Binding a second character then
    // makes the map ask again, and it still holds the first, hence the two bound.
    waiting.front()->done = true;
    game.RunFrames(1);
    map->BindSceneObject(Node::Create("Another")->AddComponent<TownObjHandleMenuChara>());
    EXPECT_TRUE(map->m_Enable);
    EXPECT_EQ(map->BindNum(), 2);
    for (const auto& each : waiting) {
        each->done = true;
    }
}

TEST(TownViewJourney, PickingAPlotShowsMarkersOnTheEmptyOnesAndATapPostsTheBuild) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    std::vector<int> built;
    builder->OnEventSend() += Unowned([&](Ref<IMainComCommand> command) {
        if (const auto build = command.As<TownComBuild>()) {
            built.push_back(build->m_BuildPoint);
        }
    });
    using namespace TownUtility;
    // What the town screen's build list does once a facility is chosen.
    builder->SetBuildPointsEnable(TownBuilder::eSelectType::FreeBufPoint, 30, -1, -1);
    game.RunSeconds(0.3f);
    const auto markers = [&] {
        int shown = 0;
        // Hidden markers are looked at as well but add nothing, since a marker counts when it is
        // active in the hierarchy. Markers can lie under the builder or under the field, so the
        // two are searched in turn.
        for (const auto& point : builder->GetNode()->GetComponentsInChildren<TownMakerPoint>(Inactive::Include)) {
            shown += point->GetNode()->IsActiveInHierarchy() ? 1 : 0;
        }
        for (const auto& point :
             World::FindComponent<TownObjHandleField>()->GetComponentsInChildren<TownMakerPoint>()) {
            shown += point->GetNode()->IsActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(markers(), 3) << "the three empty plots of the two areas";
    game.Screenshot("town/pick_plot");
    // Asking again replaces a presentation that is still up. Markers of the first one that stayed
    // behind would lift the count above three.
    builder->SetBuildPointsEnable(TownBuilder::eSelectType::FreeBufPoint, 30, -1, -1);
    game.RunSeconds(0.1f);
    EXPECT_EQ(markers(), 3) << "a marker whose presentation was replaced went back";
    const auto plot = HandlerAt(*builder, MakeBuildPointID(1, 3)).As<TownObjHandleBufFree>();
    game.TapAt(OnScreen(plot->HitNode()));
    game.RunSeconds(0.2f);
    EXPECT_EQ(built, (std::vector{MakeBuildPointID(1, 3)}));
    builder->SetBuildPointsEnable(TownBuilder::eSelectType::Close, 0, -1, -1);
    game.RunSeconds(0.2f);
    EXPECT_EQ(markers(), 0) << "the markers went back to their cache";
    EXPECT_EQ(builder->Mode(), TownBuilder::eMode::Main);
}

TEST(TownViewJourney, TheWheelZoomsInAndADragMovesTheViewWhichGlidesOnAfterRelease) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const Handle<TownCamera> camera = World::FindComponent<TownCamera>();
    ASSERT_TRUE(camera);
    const Handle<Node> view = camera->GetNode();
    EXPECT_FLOAT_EQ(camera->GetCamera()->OrthographicSize(), 2.5f) << "the town mode's first size";

    InputFeed::TurnWheel(3, {667, 375});
    game.RunSeconds(1);
    const float zoomed = camera->GetCamera()->OrthographicSize();
    // A smaller orthographic size means a closer view: the turn of the wheel takes it from 2.5 to
    // below 2.2, but not past the camera's minimum.
    EXPECT_LT(zoomed, 2.2f);
    EXPECT_GE(zoomed, camera->m_SizeMin);
    EXPECT_LT(builder->CameraSizePer(), 0.6f);

    // A finger that goes left takes the view to the right, towards the first area.
    Finger finger;
    finger.Press({900, 300});
    // Eight moves of (-30, 10) carry the finger from (900, 300) to (660, 380). The view goes the
    // opposite way, so its x must grow and its y stay low.
    for (int i = 0; i < 8; ++i) {
        finger.MoveBy({-30, 10});
    }
    EXPECT_TRUE(camera->IsDragging());
    // Read while the finger is still down, so that any further way after the release is the glide
    // alone.
    const Vector3 held = view->LocalPosition();
    EXPECT_GT(held.x, 0.5f);
    EXPECT_LT(held.y, 0.3f);
    finger.Release();
    game.RunSeconds(1);
    const Vector3 glided = view->LocalPosition();
    EXPECT_GT(glided.x, held.x) << "the view glides on after release";
    const Rect range = camera->MoveRange();
    // The glide must stop at the edge of the move range; the small margin allows for float
    // rounding.
    EXPECT_LE(glided.x, range.Max().x + 1e-4f);
    EXPECT_FALSE(builder->SelectingObj()) << "a drag selects nothing";
    game.Screenshot("town/dragged");
}

TEST(TownViewJourney, AfterDragWheelDriftAndTheShopTheTownModeOpensOnItsOwnViewAgain) {
    const CapturedLog lacking;
    GameJourney game;
    ServeAccount(game.Server());
    // The home screen's answers: the town comes back from the shop at home.
    game.Server().Answer("player/login_bonus/get", "{}");
    game.Server().Answer("player/store/get_all", "{}");
    game.Server().Answer("information/get_all", R"({"informations": []})");
    ServedTown town(game.Server());
    town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    game.StartToMenu();
    ServeTheTown(town, LivedInTown());
    // The home's first tips have been read.
    for (const auto tips : {eTutorialTipsListDB::ContentRoom_001, eTutorialTipsListDB::FIRST_BEGINNERS_MISSION}) {
        game.Root().TutorialMng()->AddOccurredTipsID(tips);
    }
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const Handle<TownCamera> camera = World::FindComponent<TownCamera>();
    ASSERT_TRUE(camera);
    const Vector3 first = camera->GetNode()->LocalPosition();
    const float firstSize = camera->GetCamera()->OrthographicSize();

    // Closer by the wheel, then a short drag towards the shop's corner, let go to drift.
    InputFeed::TurnWheel(1, {667, 375});
    game.RunSeconds(1);
    Finger finger;
    finger.Press({500, 400});
    for (int i = 0; i < 4; ++i) {
        finger.MoveBy({10, 10});
    }
    finger.Release();
    game.RunSeconds(1.5f);
    // Both changes are asserted, since a view that had never left its first place would pass the
    // final comparison without showing anything.
    ASSERT_FALSE(IsNear(camera->GetNode()->LocalPosition(), first)) << "the view moved";
    ASSERT_LT(camera->GetCamera()->OrthographicSize(), firstSize) << "and came closer";

    // Into the shop by its building and out by the header: a town left for another scene comes back at home, so the
    // view that the town mode had is let go.
    game.WaitUntil("the town screen to settle", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    const auto shop = HandlerAt(*builder, TownUtility::MakeMenuPointID(1204)).As<TownObjHandleMenu>();
    ASSERT_TRUE(shop && shop->Model());
    game.TapAt(OnScreen(shop->Model()->Find("Hit")));
    game.Tap("Town_TownUI/Select/Room");
    game.WaitUntilUncovered("Shop");
    game.Tap("Header/Back");
    // The scene is looked up afresh on each try, because the town was left for the shop and has to
    // come up again at home.
    Handle<TownMain> scene;
    game.WaitUntil("the home over the town", [&] {
        scene = World::FindComponent<TownMain>();
        return scene && scene->NowMode() == TownMain::eMode::Home;
    });
    game.WaitUntilTouchable("Town_HomeUI/Quest");
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    game.RunSeconds(1);
    // The earlier camera handle belongs to the town that was left, so the camera is looked up
    // again.
    const Handle<TownCamera> back = World::FindComponent<TownCamera>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(IsNear(back->GetNode()->LocalPosition(), first));
    EXPECT_FLOAT_EQ(back->GetCamera()->OrthographicSize(), firstSize);
}
