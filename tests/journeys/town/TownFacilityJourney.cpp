/*
 * Plays the town against a scripted server, from a tap on a plot or building to the window it
 * opens, the request it sends and the state left on both sides. The helpers above the fixture
 * write the same facilities into the server's answers and the device's layout, because the tests
 * compare the two afterwards. A test serves its town first, then enters the town mode, and then
 * acts by taps on screen points worked out from the live scene. The fixture holds the server's
 * clock at one moment, so elapsed times follow from the start times that a test serves. Where a
 * step cannot be a tap, such as a resident's find, the test sets the state directly.
 */
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/codec/Base64Json.h"
#include "platform/audio/AudioEngine.h"
#include "platform/collision/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "support/Finger.h"
#include "support/GameJourney.h"
#include "support/ServedAccount.h"
#include "support/ServedTown.h"
#include "support/TownJourney.h"
#include "support/WorldTest.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"
#include "town/TownUtility.h"
#include "town/UserFieldCharaData.h"
#include "town/UserScheduleData.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/UserTownUtil.h"
#include "town/actions/TownPartsBuildGauge.h"
#include "town/actions/TownPartsGetItem.h"
#include "town/actions/TownPartsPopObject.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/handlers/TownObjHandleArea.h"
#include "town/handlers/TownObjHandleBuild.h"
#include "town/handlers/TownObjHandleChara.h"
#include "town/scene/TownMain.h"
#include "town/ui/BuildListWindow.h"
#include "town/ui/TownBufWindow.h"
#include "town/ui/TownUI.h"
#include "town/ui/TownUIParts.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCamera.h"
#include "town/world/TownCharaManager.h"
#include "town/world/TownCharaSpeechHud.h"
#include "town/world/TownEffectManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/widgets/text/SpecialTweet.h"

namespace {

using namespace TownUtility;

// Object IDs name a kind of facility; they are distinct from the managed IDs, such as 402 or 403,
// that name one owned facility. A request or a lookup by managed ID will not find anything by
// these numbers.
constexpr int INN = 10;
constexpr int AREA = 1;
constexpr int TRAINING_DUMMY = 30;
constexpr int BOOKSHELF = 31;
constexpr int MEADOW = 40;
constexpr int EXCHANGE = 41;
constexpr int POST_OFFICE = 100;
constexpr int BOOKMARK = 1000;
constexpr int PRESSED_FLOWER = 1010;

// One facility to serve, filled in by position: managed ID, object ID, point, level, start. {403,
// MEADOW, point, 1, 1} is a level 1 meadow whose making began one millisecond after the epoch,
// which is long ago yet not zero.
struct Placed {
    int64_t id;
    int objID;
    int point;
    int level = 1;
    /// When its making began; 0 for long ago.
    int64_t actionTime = 0;
};

/// What a new player's town holds: the inn and the menus.
std::vector<Placed> ANewPlayersTown() {
    std::vector<Placed> placed{{100, INN, 0}};
    // A menu uses one number as both its managed ID and its object ID, and its point is derived
    // from that number too.
    for (const int menu : {1200, 1201, 1202, 1203, 1204, 1205}) {
        placed.push_back({menu, menu, MakeMenuPointID(menu)});
    }
    return placed;
}

/// The town as the server and the device both hold it.
void ServeTheTownOf(ServedTown& served, const std::vector<Placed>& placed) {
    UserTownData& layout = *GameSystem::Inst()->UserDataMng()->GetUserTownData();
    for (const Placed& each : placed) {
        // The fifth value is the open state, and 1 means finished; AnUnfinishedFacility puts the
        // waiting state there instead.
        served.facilities.push_back({each.id, each.objID, each.point, each.level, 1, each.actionTime, 0});
        auto entry = MakeRef<UserTownData::BuildObjectData>(each.point, each.objID, true, 0, each.id, each.actionTime);
        // The constructor takes no level, so it is set on the entry before the layout receives it.
        entry->m_Lv = each.level;
        layout.AddBuildObjectData(entry);
    }
    // The grid string is made from the device's layout, so it has to come after the loop; made
    // earlier, the server's town would lack the buildings added later.
    served.towns.push_back({900, UserTownUtil::CreateTownBuildListString()});
}

/// The inn, one area with its post office, a bookshelf on the first plot, the menus and whatever else is given.
void ServeATown(ServedTown& served, std::vector<Placed> extra = {}, bool withPostOffice = true) {
    // Managed IDs 100, 201, 402, 301 and the menus' 1200 to 1205 are taken here, as are the inn's
    // point, area point 1 and plot 1 of area 1. Nothing checks for clashes, so extras need other
    // IDs and other points.
    std::vector<Placed> placed{{100, INN, 0}, {201, AREA, 1}, {402, BOOKSHELF, MakeBuildPointID(1, 1)}};
    if (withPostOffice) {
        placed.push_back({301, POST_OFFICE, MakeBuildContentID(1)});
    }
    const std::vector<Placed> town = ANewPlayersTown();
    // Skips the first entry, the inn, which the list above already holds; copying it too would put
    // the inn in the town twice.
    placed.insert(placed.end(), town.begin() + 1, town.end());
    placed.insert(placed.end(), extra.begin(), extra.end());
    ServeTheTownOf(served, placed);
}

// Projects through the main camera and drops the depth. The result holds for the current view
// alone, so it has to be worked out again once the camera has moved.
Vector2 OnScreen(Vector3 world) {
    const Vector3 at = Camera::Main()->WorldToScreenPoint(world);
    return {at.x, at.y};
}

Vector2 OnScreen(const Handle<Node>& node) {
    return OnScreen(node->Position());
}

/// A tap on what stands at the point: a building's model, or an empty plot.
void TapThePoint(GameJourney& game, const TownBuilder& builder, int point) {
    // The town ignores touches while its input is blocked, for example during an opening or
    // closing window, so a tap sent too early would be lost.
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    const auto handler = HandlerAt(builder, point);
    // The cast gives null when the handler is of another kind. A building with a model is tapped
    // at its Hit node; otherwise the point must hold an empty plot, whose own hit node is used.
    const auto building = handler.As<TownObjModelHandle>();
    game.TapAt(OnScreen(building && building->Model() ? building->Model()->Find("Hit")
                                                      : handler.As<TownObjHandleBufFree>()->HitNode()));
}

Handle<TownObjHandleBuild> BuildingAt(GameJourney& game, const TownBuilder& builder, int point) {
    Handle<TownObjHandleBuild> building;
    // The handler on a point can be replaced while the town changes, so it is looked up again on
    // each poll. The handle returned is the one that passed the last check: a building, and in its
    // main state.
    game.WaitUntil("a building on the point", [&] {
        building = HandlerAt(builder, point).As<TownObjHandleBuild>();
        return building && building->State() == TownObjHandleBuild::eState::Main;
    });
    return building;
}

/// A day at home but for an outing from the hour to noon, set at nine: Base64 of its JSON, as the server keeps it.
std::string ADayOut(UserScheduleData::eType type, int tag, int fromHour) {
    using eType = UserScheduleData::eType;
    // Segments count in seconds from midnight. With fromHour 10 the day is home from 0 to 36,000,
    // out for 43,200 - 36,000 = 7,200, and home again for the other 43,200. The hour must lie
    // before noon, or the outing would have no length.
    constexpr int NOON = 12 * 3600, DAY = 24 * 3600;
    const int from = fromHour * 3600;
    UserScheduleData::Play play;
    const auto day = MakeRef<UserScheduleData::ListPack>();
    day->m_Table = {{eType::Room, 0, from, UserScheduleData::ROOM_TAG},
                    {type, from, NOON - from, tag},
                    {eType::Room, NOON, DAY - NOON, UserScheduleData::ROOM_TAG}};
    // Set at nine, an hour before the fixture's clock, so the day is already in force when the
    // town opens.
    day->m_SettingTime = day->m_ChangeStateTime = (DateTime(2026, 5, 12, 9, 0) - DateTime::UnixEpoch()).Ticks();
    play.m_DayListUp[0] = day;
    return Base64Json::Write(play);
}

/// A fighter of the starter save lives at the inn and practises from ten to twelve, as the schedule window leaves her:
/// a step that is not a tap. Her seat at the inn.
Ref<UserFieldCharaData::RoomInCharaData> APractisingFighter(GameJourney& game, ServedTown& town) {
    // The server's number for her seat, which differs from her card's managed ID; the device's
    // seat and the server's member entry must carry the same one.
    constexpr int64_t SEAT = 700;
    UserDataManager& player = *game.Root().UserDataMng();
    const auto fighter = std::ranges::find_if(player.UserCharaDatas(), [](const Ref<UserCharacterData>& card) {
        return card->Param()->ClassType() == eClassType::Fighter;
    });
    // A helper that returns a value cannot use a fatal assertion, so it records the failure and
    // returns null. Callers assert on the seat before they use it.
    if (fighter == player.UserCharaDatas().end()) {
        ADD_FAILURE() << "the starter save has no fighter";
        return nullptr;
    }
    const int64_t her = (*fighter)->MngID();
    // Room 1, place 0 on the device; the member entry below repeats both for the server.
    const auto seat = player.UserFieldChara()->AddRoomInChara(her, (*fighter)->Param()->CharaID(), 1, 0);
    seat->SetServerManageID(SEAT);
    town.members.push_back({SEAT, her, 1, 0, 0});
    // The answer ignores which card is asked about, which is enough for one resident. Her practice
    // starts at ten, the very hour at which the clock stands, so she is out when the town opens.
    town.schedule = [](int64_t) { return ADayOut(UserScheduleData::eType::Town, 200, 10); };
    return seat;
}

/// A facility bought two days ago whose building has never been finished, on the point: in the server's answers and
/// the device's layout as the game leaves them.
void AnUnfinishedFacility(ServedTown& town, int64_t id, int objID, int point) {
    // Two days and one hour before the fixture's clock, so a building time of 60 seconds is long
    // over while the facility still waits to be finished.
    const int64_t started =
        static_cast<int64_t>((DateTime(2026, 5, 10, 9, 0) - DateTime::UnixEpoch()).TotalMilliseconds());
    // Level 1 with the waiting state, and the start time in both time fields.
    town.facilities.push_back({id, objID, point, 1, ToInt(UserTownObjectData::eOpenState::Wait), started, started});
    // The server counts the level being built; the device, the one standing.
    auto entry = MakeRef<UserTownData::BuildObjectData>(point, objID, false, started, id, started);
    entry->m_Lv = 0;
    GameSystem::Inst()->UserDataMng()->GetUserTownData()->AddBuildObjectData(entry);
    // Saves the layout again so that the server's grid includes the new building. It writes to the
    // last town served, so one must have been served before this helper is called.
    town.towns.back().gridData = UserTownUtil::CreateTownBuildListString();
}

// Members are built in the order declared: the log capture first, then the game, then the served
// town, which needs the game's server. Teardown runs the other way, so the capture outlasts both.
class TownFacilityJourney : public testing::Test {
protected:
    TownFacilityJourney() {
        // The account has to be served before the game starts, because the start to the menu is
        // answered from it.
        ServeAccount(game.Server());
        // A clock that does not move: building times neither run down nor end during a test,
        // unless the test puts in a clock of its own.
        town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
        game.StartToMenu();
    }

    /// The home screen is not in the game yet.
    const CapturedLog lacking;
    GameJourney game;
    ServedTown town{game.Server()};
};

} // namespace

// The plot goes through its states in one run: empty, built under scaffolding, then finished with
// gems. Each stage is checked both in the windows and on the building's handler.
TEST_F(TownFacilityJourney, AFacilityBuiltOnAFreePlotStandsUnderItsScaffoldingUntilGemsFinishIt) {
    ServeATown(town);
    // Enough to pay for the quick finish, and the amount that its window must show as held.
    town.gems = 100;
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    // Plot 3 of the area is free; the bookshelf of the served town stands on plot 1.
    const int plot = MakeBuildPointID(1, 3);

    TapThePoint(game, *builder, plot);
    game.Tap("Town_TownUI/BuildTop/Buff");
    game.WaitUntilTouchable("Town_TownUI/BuildList/Facilities/Build");
    game.Screenshot("town/build-list");
    game.Tap("Town_TownUI/BuildList/Facilities/Build");
    game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
    // The facility to build, as its first level gives it.
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/ObjInfo/Name"), "鍛錬の木人");
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/ObjInfo/Status1/Value"), "+3%") << "attack";
    // What it takes, each cost beside what the player holds; it asks for no points.
    EXPECT_TRUE(game.Shows("Town_TownUI/Confirm/BuildInfo"));
    EXPECT_FALSE(game.Shows("Town_TownUI/Confirm/SellInfo"));
    // The facility takes 60 seconds to build, and the expected text comes from the game's own
    // formatter, so the check is on the figure and not on the wording.
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/Side/Time/Value"), UIUtility::GetBuildTimeString(60));
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/Side/Gold/Value"), "1,000");
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/Side/Gold/Have"),
              UIUtility::GoldValueToString(game.Root().UserDataMng()->GetUserData()->Gold()));
    EXPECT_FALSE(game.Shows("Town_TownUI/Confirm/Side/Points"));
    game.Screenshot("town/build-confirm");
    game.Tap("Town_TownUI/Confirm/Yes");

    // The empty plot's handler is no building, so this waits until the plot has been replaced and
    // the new building has settled.
    const Handle<TownObjHandleBuild> building = BuildingAt(game, *builder, plot);
    EXPECT_EQ(building->GetObjID(), TRAINING_DUMMY) << "the first of the buff facilities";
    ASSERT_TRUE(building->Actions().GetAction<TownPartsBuildGauge>()) << "built under its scaffolding";
    EXPECT_TRUE(building->IsGaugeUp());
    EXPECT_EQ(town.FacilityCount(TRAINING_DUMMY), 1) << "bought from the server";
    // The main panel's button can be touched again only when the confirm window has gone, which
    // the next tap on the town needs.
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    game.RunSeconds(1);
    game.Screenshot("town/under-construction");

    TapThePoint(game, *builder, plot);
    game.Tap("Town_TownUI/Select/Quick");
    game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
    EXPECT_TRUE(game.Shows("Town_TownUI/Confirm/BuildInfo"));
    EXPECT_FALSE(game.Shows("Town_TownUI/Confirm/Side/Time"));
    // The price depends on the time left, so it is asked from the game for this building's managed
    // ID and not written down as a number.
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/Gems/Value"),
              UIUtility::GemValueToString(UserTownUtil::GetRemainingUseGem(building->GetManageID())));
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/Gems/Have"), "100");
    game.Screenshot("town/quick-confirm");
    game.Tap("Town_TownUI/Confirm/Yes");
    // Two messages follow one another: the question, answered here, and then the result, whose
    // title and text come back joined by a line break.
    game.AnswerMessage("Yes");
    EXPECT_EQ(game.AnswerMessage(), game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownBuildQuickResultTitle) +
                                        "\n" +
                                        game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownBuildQuickResultText));
    // The gauge action ends some frames after the message is closed, so its absence is waited for
    // and not checked at once.
    game.WaitUntil("the scaffolding to come down",
                   [&] { return !building->Actions().GetAction<TownPartsBuildGauge>(); });
    EXPECT_FALSE(building->IsGaugeUp());
    // Finishing must reach the device's layout as well as the model, since the layout is what a
    // later saved grid is made from.
    EXPECT_TRUE(UserTownUtil::GetTownBuildData(building->GetManageID())->m_IsOpen);
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

// Raises the bookshelf, 402, from level 1 to 2. The fixture's clock stands still, so its
// scaffolding stays up for the checks.
TEST_F(TownFacilityJourney, ALevelUpCostsItsGoldAndPutsTheFacilityUnderScaffoldingAgain) {
    town.level = 5; // what the second level asks
    ServeATown(town);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    // Read after the town is entered and before the purchase, so the later comparison sees the
    // level-up's cost alone.
    const int64_t goldBefore = game.Root().UserDataMng()->GetUserData()->Gold();
    const int point = MakeBuildPointID(1, 1);

    TapThePoint(game, *builder, point);
    game.Tap("Town_TownUI/Select/LvUp");
    game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/TitleBar"),
              game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownConfirmLvupTitle));
    // The level and the magic that it gives, now and after.
    EXPECT_FALSE(game.Shows("Town_TownUI/Confirm/ObjInfo/Lv"));
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/ObjInfo/LvChange/Before"), "1");
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/ObjInfo/LvChange/After"), "2");
    // The plain value gives way to the pair of values before and after: slot 2, magic, is shown as
    // a change from +3% to +5%.
    EXPECT_FALSE(game.Shows("Town_TownUI/Confirm/ObjInfo/Status2"));
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/ObjInfo/Change2/Before"), "+3%");
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/ObjInfo/Change2/After"), "+5%");
    // What the second level asks, each cost beside what the player holds.
    EXPECT_FALSE(game.Shows("Town_TownUI/Confirm/BuildInfo"));
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/LvUp/Gold/Value"), "3,000");
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/LvUp/Gold/Have"),
              UIUtility::GoldValueToString(game.Root().UserDataMng()->GetUserData()->Gold()));
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/LvUp/Points/Value"), "0");
    EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/LvUp/Points/Have"), "0");
    game.Screenshot("town/levelup-confirm");
    game.Tap("Town_TownUI/Confirm/Yes");

    const Handle<TownObjHandleBuild> building = BuildingAt(game, *builder, point);
    // The same handler stays on the point through a level-up, so it may be found before the change
    // has begun; the scaffolding is what marks the start.
    game.WaitUntil("the scaffolding", [&] { return building->Actions().GetAction<TownPartsBuildGauge>() != nullptr; });
    EXPECT_TRUE(building->Actions().GetAction<TownPartsBuildGauge>()->IsBuildUpType()) << "a level-up's scaffolding";
    EXPECT_LT(game.Root().UserDataMng()->GetUserData()->Gold(), goldBefore) << "paid at once";
    // The device pays and shows the scaffolding without waiting here, so the server's record of
    // 402 may reach level 2 a little later.
    game.WaitUntil("the level-up sent", [&] { return town.FindFacility(402)->level == 2; });
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

TEST_F(TownFacilityJourney, TheInfoButtonTellsWhatAFacilityAndAContentBuildingAreAndCloseGoesBackToTheTown) {
    // The exchange began its making just now, so that a tap on it opens its window and collects nothing.
    const auto now = static_cast<int64_t>((DateTime(2026, 5, 12, 10, 0) - DateTime::UnixEpoch()).TotalMilliseconds());
    // Its start equals the server's clock, so no time has passed and there is nothing to collect.
    ServeATown(town, {{403, EXCHANGE, MakeBuildPointID(1, 2), 1, now}});
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const DatabaseManager& db = *game.Root().DbMng();
    // Finds the button by its label within the info window, so the same target serves for all the
    // buildings below.
    const auto close = ByText(db.GetTextCommon(eText_CommonDB::CommonClose), "Town_TownUI/Info");

    TapThePoint(game, *builder, MakeBuildPointID(1, 1));
    game.Tap("Town_TownUI/Select/Info");
    game.WaitUntilTouchable(close);
    EXPECT_EQ(game.TextOf("Town_TownUI/Info/TitleBar"), db.GetTextCommon(eText_CommonDB::TownBuildInfoTitle));
    EXPECT_EQ(game.TextOf("Town_TownUI/Info/ObjInfo/Name"), "魔法書の書架");
    EXPECT_EQ(game.TextOf("Town_TownUI/Info/ObjInfo/Lv/Value"), "1");
    EXPECT_EQ(game.TextOf("Town_TownUI/Info/ObjInfo/Status2/Value"), "+3%") << "magic";
    EXPECT_EQ(game.TextOf("Town_TownUI/Info/ObjInfo/Condition"), "※「魔術師」のキャラクターにのみ効果が適用されます。");
    // A buff facility shows its status values and no effect line; the exchange below shows the
    // reverse.
    EXPECT_FALSE(game.Shows("Town_TownUI/Info/ObjInfo/Effect"));
    game.Screenshot("town/info-buff");
    game.Tap(close);
    game.WaitUntilTouchable("Town_TownUI/Main/Build");

    TapThePoint(game, *builder, MakeBuildPointID(1, 2));
    game.Tap("Town_TownUI/Select/Info");
    game.WaitUntilTouchable(close);
    EXPECT_EQ(game.TextOf("Town_TownUI/Info/ObjInfo/Name"), "灯の両替所");
    EXPECT_FALSE(game.Shows("Town_TownUI/Info/ObjInfo/Buff"));
    // The expected line is put together from the text table with the figures 500, 10 and 50, so a
    // change in the exchange's master data also needs a change here.
    EXPECT_EQ(game.TextOf("Town_TownUI/Info/ObjInfo/Effect/Text"),
              db.GetTextCommon(eText_CommonDB::TownBuildInfoGold, 500, 10, 50));
    game.Screenshot("town/info-production");
    game.Tap(close);
    game.WaitUntilTouchable("Town_TownUI/Main/Build");

    // The post office stands on the area's content point, which has an ID of its own kind and is
    // not one of the numbered plots.
    TapThePoint(game, *builder, MakeBuildContentID(1));
    game.Tap("Town_TownUI/Select/Info");
    game.WaitUntilTouchable(close);
    EXPECT_EQ(game.TextOf("Town_TownUI/Info/ObjInfo/Name"), "郵便局の休憩室");
    game.Screenshot("town/info-content");
    game.Tap(close);
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

// The tap goes to the bubble's own hit node and not to the building, since a collecting tap must
// not open the facility's window.
TEST_F(TownFacilityJourney, TappingTheBubbleOfAFacilityThatMadeSomethingCollectsItWithARisingPopUp) {
    // The meadow has made bookmarks since long ago.
    ServeATown(town, {{403, MEADOW, MakeBuildPointID(1, 3), 1, 1}});
    // Drops 3 and 4 lead to the two items, so that what the meadow has made can be answered with
    // real item IDs.
    town.itemOfDrop = {{3, BOOKMARK}, {4, PRESSED_FLOWER}};
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const Handle<TownObjHandleBuild> meadow = BuildingAt(game, *builder, MakeBuildPointID(1, 3));
    game.WaitUntil("its bubble", [&] { return static_cast<bool>(meadow->ItemPop()); });
    // Either icon will do: the test does not fix whether the meadow has reached its limit.
    ASSERT_TRUE(meadow->ItemPop()->PopIcon(TownPartsPopObject::eIcon::Item)->IsActiveInHierarchy() ||
                meadow->ItemPop()->PopIcon(TownPartsPopObject::eIcon::ItemMax)->IsActiveInHierarchy());
    game.RunSeconds(0.5f);
    game.Screenshot("town/item-bubble");

    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.TapAt(OnScreen(meadow->ItemPop()->GetNode()->Find("Hit")));
    Ref<TownPartsGetItem> popup;
    game.WaitUntil("the pop-up of what was collected", [&] {
        // The action is fetched anew on each poll because it exists only after the server has
        // answered. Any step from 4 on passes, so a poll that comes after that exact step still
        // succeeds.
        popup = meadow->Actions().GetAction<TownPartsGetItem>();
        return popup && popup->Step() >= 4;
    });
    EXPECT_FALSE(meadow->IsItemUp()) << "collected";
    EXPECT_FALSE(popup->Numbers().empty()) << "with its amount";
    // The count stands right under the item's icon.
    const auto corners = popup->Object()->FindDescendant("Title")->WorldCorners();
    // Screen height grows upwards here: the icon's lower corner must have the larger y, and must
    // lie less than 16 above the count. An overlap fails the first check and a wide gap the
    // second.
    const Vector2 iconBottom = OnScreen(corners[0]);
    const Vector2 countTop = OnScreen(popup->Numbers().front().m_Number->Position());
    EXPECT_GT(iconBottom.y, countTop.y) << "the icon over the count";
    EXPECT_LT(iconBottom.y - countTop.y, 16) << "no gap between them";
    game.Screenshot("town/item-popup");
    // The action leaves the building's list when the rise is over, which is the sign that the
    // whole pop-up has ended.
    game.WaitUntil("the pop-up to rise and go", [&] { return !meadow->Actions().GetAction<TownPartsGetItem>(); });
    EXPECT_FALSE(game.CanTouch("Town_TownUI/Select/Info")) << "a collecting tap opens no window";
}

// Follows one collection through its results: the request, the gold on the device, the coins and a
// fresh look at the missions.
TEST_F(TownFacilityJourney, CollectingGoldFromTheExchangeSendsOneItemUpShowsTheGoldAndLooksForMissions) {
    ServeATown(town, {{404, EXCHANGE, MakeBuildPointID(1, 4), 1, 1}});
    town.reward = 120;
    // The missions are read as the home screen reads them, so that a collection can ask for them again.
    game.Server().Answer("player/mission/get_all", R"({"missionLogs": []})");
    // The missions are prepared once before the town is entered. Without that first reading a
    // collection would have no list to ask for again.
    UserDataManager::Current().GetUserData()->SetID(1);
    game.Root().MissionMng()->Prepare();
    game.WaitUntil("the missions", [&] { return game.Root().MissionMng()->IsDonePrepare(); });
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const Handle<TownObjHandleBuild> exchange = BuildingAt(game, *builder, MakeBuildPointID(1, 4));
    game.WaitUntil("its bubble", [&] { return static_cast<bool>(exchange->ItemPop()); });
    using enum TownPartsPopObject::eIcon;
    // The plain and the full gold icon both count, since the time passed may have filled the
    // exchange.
    EXPECT_TRUE(exchange->ItemPop()->PopIcon(Money)->IsActiveInHierarchy() ||
                exchange->ItemPop()->PopIcon(MoneyMax)->IsActiveInHierarchy())
        << "a gold bubble";
    // The starting gold is the server's figure, and the device must arrive at that plus the reward
    // of 120.
    const int64_t goldBefore = town.gold;
    // The preparation above has already sent this request, so the later check is for more than
    // this count and not for one.
    const int missionsBefore = game.Server().CountOf("player/mission/get_all");

    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.TapAt(OnScreen(exchange->ItemPop()->GetNode()->Find("Hit")));
    game.WaitUntil("the gold", [&] {
        // Exactly one collecting request, together with the new gold: a second request from the
        // same tap would keep the wait from ending.
        return game.Server().CountOf("player/town_facility/item_up") == 1 &&
               game.Root().UserDataMng()->GetUserData()->Gold() == goldBefore + 120;
    });
    // The coins are an effect of limited life, so they are looked for straight after the gold and
    // before any longer wait.
    game.WaitUntil("the coins", [&] { return TownEffectManager::Inst()->PlayerNum() > 0; });
    game.RunSeconds(0.3f);
    game.Screenshot("town/gold-collected");
    game.WaitUntil("the missions asked for again",
                   [&] { return game.Server().CountOf("player/mission/get_all") > missionsBefore; });
    EXPECT_FALSE(exchange->IsItemUp()) << "collected";
    EXPECT_FALSE(exchange->ItemPop()) << "its bubble gone";
}

// Moves the bookshelf twice over: first refused at the question, then accepted, so that the second
// try also shows that the refusal left nothing behind.
TEST_F(TownFacilityJourney, AFacilityMovesToTheFreePlotThatThePlayerPicks) {
    ServeATown(town);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const int from = MakeBuildPointID(1, 1);
    const int to = MakeBuildPointID(1, 4);

    // Asked and answered no, the town stops picking: a tap on a plot then asks what to build there.
    TapThePoint(game, *builder, from);
    game.Tap("Town_TownUI/Select/Move");
    game.WaitUntilTouchable("Town_TownUI/BuildPoint/Cancel");
    TapThePoint(game, *builder, to);
    game.AnswerMessage("No");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    // Had the town stayed in its picking mode, the next tap on the plot would ask about the move
    // again and not open the build menu.
    EXPECT_EQ(builder->Mode(), TownBuilder::eMode::Main);
    TapThePoint(game, *builder, to);
    game.WaitUntilTouchable("Town_TownUI/BuildTop/Buff");
    game.Back();
    game.WaitUntilTouchable("Town_TownUI/Main/Build");

    TapThePoint(game, *builder, from);
    game.Tap("Town_TownUI/Select/Move");
    game.WaitUntilTouchable("Town_TownUI/BuildPoint/Cancel");
    // The arrow over each plot to pick bobs about its place, as far up as down.
    const auto arrows = builder->GetNode()->GetComponentsInChildren<TownBuildArrow>();
    // Guards the use of the first arrow below, since the list is empty if the picking mode did not
    // put any up.
    ASSERT_FALSE(arrows.empty()) << "an arrow over the free plots";
    const Handle<Node> bobbing = arrows.front()->GetNode();
    // Both ends start from the present height and widen with each frame. A reach of 0.15 about
    // 0.55 runs from 0.40 to 0.70, which gives the difference 0.3 and the middle 0.55. The
    // tolerance allows for a peak that falls between two frames.
    float low = bobbing->LocalPosition().y, high = low;
    for (int frame = 0; frame < 200; ++frame) {
        game.RunFrames(1);
        low = std::min(low, bobbing->LocalPosition().y);
        high = std::max(high, bobbing->LocalPosition().y);
    }
    EXPECT_NEAR(high - low, 0.3f, 0.02f) << "twice its reach over more than a period";
    EXPECT_NEAR((high + low) / 2, 0.55f, 0.02f) << "about where the marker holds it";
    game.Screenshot("town/move-pick");
    TapThePoint(game, *builder, to);
    // The comparison stops at the title, since the message goes on with the question's own text.
    EXPECT_TRUE(
        game.AnswerMessage("Yes").starts_with(game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownBuildMoveTitle)));

    const Handle<TownObjHandleBuild> moved = BuildingAt(game, *builder, to);
    // The same managed ID shows that the building itself was moved, and not a new one bought for
    // the plot.
    EXPECT_EQ(moved->GetManageID(), 402);
    game.WaitUntil("the plot it left to be empty",
                   [&] { return static_cast<bool>(HandlerAt(*builder, from).As<TownObjHandleBufFree>()); });
    // The scene changes before the request is known to have arrived, so the server's record is
    // waited for separately.
    game.WaitUntil("the move sent", [&] { return town.FindFacility(402)->point == to; });
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

TEST_F(TownFacilityJourney, TheBuffWindowListsWhatTheFacilitiesGiveAndGoesBackToTheMainPanel) {
    ServeATown(town);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    game.Tap("Town_TownUI/Main/Buff");
    // The buff window is a scene object of its own, outside the town's main interface, so the
    // button is looked for under its name.
    const auto close = ByText(game.Root().DbMng()->GetTextCommon(eText_CommonDB::CommonClose), "TownBuf");
    game.WaitUntilTouchable(close);
    const Handle<TownBufWindow> window = World::FindComponent<TownBufWindow>();
    // The bookshelf of the served town gives a buff, so an empty list would mean that the window
    // did not read the facilities.
    ASSERT_FALSE(window->ItemList().empty());
    game.Screenshot("town/buff-window");
    game.Tap(close);
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

// Sells the same stored bell twice: the server refuses the first request and takes the second, so
// the first must leave everything needed for the second in place.
TEST_F(TownFacilityJourney, AStoredFacilityIsSoldFromTheStockAndARefusalLosesNothing) {
    ServeATown(town);
    // A prayer bell in the stock: owned, standing nowhere.
    town.facilities.push_back({404, 32, -1, 1, 1, 0, 0});
    // The device needs the limit for the stock's count, and it must agree with the server's.
    game.Root().UserDataMng()->GetUserData()->SetFacilityLimit(town.facilityLimit);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    // Walks from the main panel to the confirmed sale. With a picture name it also checks the
    // window on the way; without one it just taps through, as the second sale does.
    const auto sell = [&](const char* look = nullptr) {
        game.Tap("Town_TownUI/Main/Build");
        game.Tap("Town_TownUI/BuildTop/Have");
        game.WaitUntilTouchable("Town_TownUI/BuildList/Facilities/Sell");
        game.Tap("Town_TownUI/BuildList/Facilities/Sell");
        game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
        if (look) {
            EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/ObjInfo/Name"), "祈りの鐘") << "the stored facility";
            // What the sale gives, beside what the player holds now.
            EXPECT_TRUE(game.Shows("Town_TownUI/Confirm/SellInfo"));
            EXPECT_FALSE(game.Shows("Town_TownUI/Confirm/BuildInfo"));
            EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/SellGold/Value"), "500");
            EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/SellGold/Have"),
                      UIUtility::GoldValueToString(game.Root().UserDataMng()->GetUserData()->Gold()));
            EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/SellPoints/Have"), "0");
            game.Screenshot(look);
        }
        game.Tap("Town_TownUI/Confirm/Yes");
    };

    // The warehouse list counts what waits in the stock against what it holds; a shop list counts nothing.
    const DatabaseManager& db = *game.Root().DbMng();
    game.Tap("Town_TownUI/Main/Build");
    game.Tap("Town_TownUI/BuildTop/Have");
    game.WaitUntilTouchable("Town_TownUI/BuildList/Facilities/Sell");
    // One stored facility, the bell, against a limit of 10; the buildings that stand in the town
    // are not counted.
    EXPECT_EQ(game.TextOf("Town_TownUI/BuildList/Stock/Value"), "1/10");
    EXPECT_EQ(game.TextOf("Town_TownUI/BuildList/TitleBar"), db.GetTextCommon(eText_CommonDB::TownMenuWarehouseTitle));
    game.RunSeconds(0.5f);
    game.Screenshot("town/build-warehouse");
    game.Tap("Town_TownUI/BuildList/Back");
    // The same list window is used for the shop, so this also shows that the stock count and the
    // title of the warehouse do not stay behind.
    game.Tap("Town_TownUI/BuildTop/Buff");
    game.WaitUntilTouchable("Town_TownUI/BuildList/Facilities/Build");
    EXPECT_FALSE(game.Shows("Town_TownUI/BuildList/Stock"));
    EXPECT_EQ(game.TextOf("Town_TownUI/BuildList/TitleBar"), db.GetTextCommon(eText_CommonDB::TownMenuBuffTitle));
    game.Tap("Town_TownUI/BuildList/Close");
    game.WaitUntilTouchable("Town_TownUI/BuildTop/Product");
    game.Back();
    game.WaitUntilTouchable("Town_TownUI/Main/Build");

    // Applies to one request, so the second sale further down goes through without any change to
    // the server.
    game.Server().RefuseOnce("player/town_facility/sale", WWWTypes::ResultCode::FACILITY_LIMIT);
    sell("town/sell-confirm");
    EXPECT_EQ(game.AnswerMessage(), APIUtility::ERROR_TITLE + std::string("\n") +
                                        ResultExtension::ToMessageString(WWWTypes::ResultCode::FACILITY_LIMIT));
    // The refusal is checked on both sides: the device may not drop the bell before the server has
    // agreed.
    EXPECT_TRUE(UserTownUtil::GetTownObjData(404)) << "still owned";
    EXPECT_TRUE(town.FindFacility(404));

    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    const int64_t goldBefore = town.gold;
    // The sale begins again from the main panel, which must be free of the error message by then;
    // the wait above sees to that.
    sell();
    game.WaitUntil("the sale", [] { return !UserTownUtil::GetTownObjData(404); });
    EXPECT_FALSE(town.FindFacility(404));
    // The sale pays the served reward, and the line below asks the device to hold the very same
    // total.
    EXPECT_EQ(town.gold, goldBefore + town.reward);
    EXPECT_EQ(game.Root().UserDataMng()->GetUserData()->Gold(), town.gold) << "the answer's player is taken";
    // The buildings on the grid take the new records of their facilities.
    const auto bookshelf = UserTownUtil::GetTownBuildData(402);
    ASSERT_TRUE(bookshelf);
    // Compares the grid's link with the record found by managed ID now. The sale's answer renews
    // the facility records, so a building that kept its old link would go on showing outdated
    // data.
    EXPECT_EQ(bookshelf->m_Object, UserTownUtil::GetTownObjData(402));
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

TEST_F(TownFacilityJourney, AStoredFacilityLeavesItsPlotAndWaitsInTheStock) {
    ServeATown(town);
    // Storing depends on room in the stock, so the device has to know the limit before the
    // facility is put away.
    game.Root().UserDataMng()->GetUserData()->SetFacilityLimit(town.facilityLimit);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const int point = MakeBuildPointID(1, 1);
    TapThePoint(game, *builder, point);
    game.Tap("Town_TownUI/Select/Store");
    game.AnswerMessage("Yes");
    // The first message is the question, answered just above; this one is the result, and reading
    // it also closes it.
    EXPECT_EQ(game.AnswerMessage(), game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownBuildStockTitle) + "\n" +
                                        game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownBuildStockResultText));
    game.WaitUntil("the plot to be empty",
                   [&] { return static_cast<bool>(HandlerAt(*builder, point).As<TownObjHandleBufFree>()); });
    // Three separate states are checked: gone from the layout, still among the owned facilities,
    // and counted as stock.
    EXPECT_FALSE(UserTownUtil::GetTownBuildData(402)) << "off the grid";
    EXPECT_TRUE(UserTownUtil::GetTownObjData(402)) << "still owned";
    EXPECT_EQ(UserTownUtil::GetTownObjStockNum(), 1);
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

// The free area point is tapped at its hit model, then the question, the list and the confirm
// window lead to the purchase. The rest follows the frames until the new area takes touches.
TEST_F(TownFacilityJourney, AWorksAreaOpensOnAFreeAreaPointAndTheTownTakesTouchesOnceItStands) {
    ServeATown(town);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const auto free = HandlerAt(*builder, 2).As<TownObjHandleFree>();
    // Without a free handler or its model there would be nothing to tap, so the test stops here
    // and does not use a null handle.
    ASSERT_TRUE(free && free->HitModel()) << "the second area is still to open";
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.TapAt(OnScreen(free->HitModel()));
    EXPECT_TRUE(game.AnswerMessage("Yes").starts_with(
        game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownBuildContentCheckTitle)));
    game.WaitUntilTouchable("Town_TownUI/ContentArea/Areas/Icon");
    // Titled in its frame, with its question over the works' areas.
    const DatabaseManager& db = *game.Root().DbMng();
    EXPECT_EQ(game.TextOf("Town_TownUI/ContentArea/TitleBar"), db.GetTextCommon(eText_CommonDB::TownBuildContentTitle));
    EXPECT_EQ(game.TextOf("Town_TownUI/ContentArea/Message"),
              db.GetTextCommon(eText_CommonDB::TownBuildContentQuestion));
    game.Screenshot("town/area-list");
    game.Tap("Town_TownUI/ContentArea/Areas/Icon");
    game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
    game.Screenshot("town/area-confirm");
    game.Tap("Town_TownUI/Confirm/Yes");

    game.WaitUntil("the area", [&] { return static_cast<bool>(HandlerAt(*builder, 2).As<TownObjHandleArea>()); });
    EXPECT_EQ(town.FacilityCount(110), 1) << "the tea room's area, bought";
    // Its plots come up only 48 frames after the camera began to draw back, and nothing takes a touch there before.
    const auto area = HandlerAt(*builder, 2).As<TownObjHandleArea>();
    int frames = 0;
    // Counts the frames during which the area stands without its points, and checks on each that
    // the content point is still absent. The bound of 150 ends the loop if the points never come,
    // and the check below then fails.
    for (; area->SubTreeNum() == 0 && frames < 150; ++frames) {
        EXPECT_FALSE(HandlerAt(*builder, MakeBuildContentID(2))) << "frame " << frames;
        game.RunFrames(1);
    }
    EXPECT_GE(frames, 48);
    EXPECT_LT(frames, 150);
    game.WaitUntil("the works' building's point",
                   [&] { return static_cast<bool>(HandlerAt(*builder, MakeBuildContentID(2))); });
    // The plots that the free area kept out of reach take touches now that they belong to it.
    for (const char* plot : {"HitBuf05", "HitBuf06", "HitBuf07", "HitBuf08"}) {
        const Handle<Node> node = area->GetNode()->FindDescendant(plot);
        ASSERT_TRUE(node) << plot;
        // Colliders on inactive nodes are included, because a hidden part left disabled would be
        // missed by a search among the active ones.
        for (const Handle<Collider>& collider : node->GetComponentsInChildren<Collider>(Inactive::Include)) {
            EXPECT_TRUE(collider->IsEnabled()) << plot;
        }
    }
    game.WaitUntil("the town to take touches again", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

// One run of the presentation and the frames it must keep, counted at 30 a second. The camera's
// starting zoom is the input; the other numbers are what the test expects to measure from it.
struct AreaPresentation {
    const char* name;
    /// Of the camera's range, as the player left it: 0 at the closest, 1 at the widest.
    float zoom;
    /// Frames from the presentation's start to its dust and sound, the area's points and the town's touches again.
    int dust;
    int points;
    int touches;
    /// Frames that the camera takes to draw back to its widest.
    int drawBack;
};

// The test library finds this by the parameter's type and prints the name in a failure; without it
// the raw bytes would be shown.
void PrintTo(const AreaPresentation& presentation, std::ostream* os) {
    *os << presentation.name;
}

// Adds a parameter to the fixture, so each run starts from the same served account and clock as
// the tests above.
class TownAreaPresentation : public TownFacilityJourney, public testing::WithParamInterface<AreaPresentation> {};

TEST_P(TownAreaPresentation, ANewAreaDrawsTheCameraBackRaisesDustAndPutsItsPointsUpOnItsFrames) {
    const AreaPresentation& expected = GetParam();
    ServeATown(town);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const auto free = HandlerAt(*builder, 2).As<TownObjHandleFree>();
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.TapAt(OnScreen(free->HitModel()));
    game.AnswerMessage("Yes");
    game.Tap("Town_TownUI/ContentArea/Areas/Icon");
    game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
    // The player's pinch before the last tap: a step that is not one.
    const Handle<TownCamera> camera = World::FindComponent<TownCamera>();
    // Turns the share into a camera size: 0.5 gives the middle between the smallest and the
    // largest, 1 the largest. It is set after the windows have opened and just before the
    // confirming tap, so that nothing else moves the view in between.
    camera->SetZoom(camera->m_SizeMin + expected.zoom * (camera->m_SizeMax - camera->m_SizeMin), false);
    // Empties the record of started sounds, so that a build sound found later belongs to this
    // presentation.
    AudioEngine::Get().TakeStartedCues();
    game.Tap("Town_TownUI/Confirm/Yes");

    // Each is the frame, counted from the presentation's first, at which it was first seen.
    std::optional<float> start;
    std::optional<int> dust, sound, points, touches, drawnBack;
    Handle<TownObjHandleArea> area;
    std::optional<Vector3> dustAt;
    // Turns the time since the start into a frame number. Times are floating-point, so it rounds:
    // 1.7666 seconds x 30 is 52.998 and counts as frame 53. The start must be set before this is
    // called.
    const auto frame = [&] { return static_cast<int>(std::lround((Time::Now() - *start) * 30)); };
    // Ends when touches are back and the camera has drawn back, whichever is later, or after 300
    // frames, so a missing event shows up as an empty value below and not as an endless loop.
    for (int i = 0; i < 300 && !(touches && drawnBack); ++i) {
        game.RunFrames(1);
        area = HandlerAt(*builder, 2).As<TownObjHandleArea>();
        if (!start) {
            // Frames before the area has reached its main state belong to the purchase and are not
            // counted. Everything below this block can rely on a start time and an area.
            if (!area || area->State() != TownObjHandleArea::eState::Main) {
                continue;
            }
            start = Time::Now();
            EXPECT_FALSE(builder->IsEnableInputTownUI()) << "the town takes no touch while it plays";
        }
        for (const Handle<TownEffectPlayer>& player :
             World::FindComponent<TownEffectManager>()->GetNode()->GetComponentsInChildren<TownEffectPlayer>()) {
            // Keeps the first effect player found; later ones, or the same one on the next frame,
            // must not overwrite the frame or the place.
            if (!dust) {
                dust = frame();
                dustAt = player->GetNode()->Position();
            }
        }
        // Taking the sounds also clears them, so each frame looks at its own. Once the build sound
        // has been found the record is left alone.
        if (!sound && Contains(AudioEngine::Get().TakeStartedCues(), std::string("town_build"))) {
            sound = frame();
        }
        if (!points && area->SubTreeNum() > 0) {
            points = frame();
        }
        if (!touches && builder->IsEnableInputTownUI()) {
            touches = frame();
        }
        // The size is a floating-point share, so the widest view is taken as above 0.999, and the
        // key animation must have ended as well.
        if (!drawnBack && !camera->IsKeyRunning() && camera->GetSizePer() > 0.999f) {
            drawnBack = frame();
        }
    }
    ASSERT_TRUE(start) << "the area's presentation never began";
    // An event that was never seen leaves its value empty, which is unequal to any frame number
    // and fails here too.
    EXPECT_EQ(dust, expected.dust);
    EXPECT_EQ(sound, expected.dust) << "the build sound goes with the dust";
    // The wait for the dust shifts the later events with it: from the widest view they come at 48
    // and 72, and half way, 5 frames later, at 53 and 77.
    EXPECT_EQ(points, expected.points);
    EXPECT_EQ(touches, expected.touches);
    EXPECT_EQ(drawnBack, expected.drawBack);
    ASSERT_TRUE(dustAt);
    // The dust's place was noted on its first frame, so the comparison holds even if the effect
    // has moved or ended since.
    const Handle<Node> locator = area->GetComponent<TownHitNodeState>()->GetLocNode(20);
    ASSERT_TRUE(locator);
    EXPECT_LT(Distance(*dustAt, locator->Position() + Vector3(0, 0, 50)), 1e-3f)
        << "the dust rises at the area's point, behind it";
}

// Half way the presentation waits (1 - 0.5) x 10 frames for its dust and draws back over (1 - 0.5) x 14; from the
// widest view it starts at once.
INSTANTIATE_TEST_SUITE_P(, TownAreaPresentation,
                         testing::Values(AreaPresentation{"HalfWay", 0.5f, 5, 53, 77, 7},
                                         AreaPresentation{"AtTheWidest", 1, 0, 48, 72, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tries a plot that is taken by scaffolding and then an empty one, in the same picking mode, so a
// difference comes from the plots alone.
TEST_F(TownFacilityJourney, AFacilityStillBeingBuiltIsNoPlaceToMoveToButAnEmptyPlotIs) {
    ServeATown(town);
    const int from = MakeBuildPointID(1, 1);
    const int unfinished = MakeBuildPointID(1, 2);
    const int empty = MakeBuildPointID(1, 4);
    AnUnfinishedFacility(town, 403, TRAINING_DUMMY, unfinished);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    std::vector<Ref<TownComMoveDecision>> decisions;
    // Listens to the builder's own commands and keeps the move decisions. This catches a decision
    // even if no question follows it on screen. The callback writes to a local list, which has to
    // outlast the taps.
    builder->OnEventSend() += Unowned([&](Ref<IMainComCommand> command) {
        if (const auto decision = command.As<TownComMoveDecision>()) {
            decisions.push_back(decision);
        }
    });
    TapThePoint(game, *builder, from);
    game.Tap("Town_TownUI/Select/Move");
    game.WaitUntilTouchable("Town_TownUI/BuildPoint/Cancel");
    ASSERT_EQ(builder->Mode(), TownBuilder::eMode::BufSelect);

    TapThePoint(game, *builder, unfinished);
    // Nothing should happen, so there is no event to wait for; the game is given a short time in
    // which a wrong decision would show.
    game.RunSeconds(0.3f);
    EXPECT_TRUE(decisions.empty()) << "the bookshelf may not swap with scaffolding";
    EXPECT_EQ(builder->Mode(), TownBuilder::eMode::BufSelect) << "the town is still picking";

    TapThePoint(game, *builder, empty);
    game.AnswerMessage("No");
    ASSERT_EQ(decisions.size(), 1u);
    // From the bookshelf's plot and ID to the empty plot, with -1 as the other ID because no
    // facility stands there to change places with.
    EXPECT_EQ(std::tuple(decisions[0]->m_BaseBuildPoint, decisions[0]->m_BaseMngID, decisions[0]->m_TargetBuildPoint,
                         decisions[0]->m_ChangeMngID),
              std::tuple(from, int64_t(402), empty, int64_t(-1)));
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

// Goes through the whole swap twice, first refused at the last window and then accepted, so the
// refusal is also shown to leave the way open.
TEST_F(TownFacilityJourney, AWorksAreaIsSwappedForAnotherOnlyOnYesAndANoGoesBackToTheTown) {
    ServeATown(town);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const int content = MakeBuildContentID(1);
    const DatabaseManager& db = *game.Root().DbMng();
    // The list opened to build first, so that the swap's opens a frame already titled.
    game.Tap("Town_TownUI/Main/Build");
    game.Tap("Town_TownUI/BuildTop/Area");
    game.WaitUntilTouchable("Town_TownUI/ContentArea/Close");
    EXPECT_EQ(game.TextOf("Town_TownUI/ContentArea/TitleBar"), db.GetTextCommon(eText_CommonDB::TownBuildContentTitle));
    game.Tap("Town_TownUI/ContentArea/Close");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    // Takes the swap from the tap on the works' building to the confirm window, and ends with the
    // named button. It starts from the main panel, to which the caller must have returned.
    const auto swapTo = [&](const char* answer) {
        TapThePoint(game, *builder, content);
        game.Tap("Town_TownUI/Select/Swap");
        game.WaitUntilTouchable(ByText("喫茶室の屋根裏"));
        EXPECT_EQ(game.TextOf("Town_TownUI/ContentArea/TitleBar"),
                  db.GetTextCommon(eText_CommonDB::TownBuildContentSwapTitle));
        EXPECT_EQ(game.TextOf("Town_TownUI/ContentArea/Message"),
                  db.GetTextCommon(eText_CommonDB::TownBuildContentSwapQuestion));
        // Compared as text: the parameter is a plain pointer, and comparing two of those would
        // compare addresses.
        if (std::string_view(answer) == "No") {
            game.RunSeconds(0.5f);
            game.Screenshot("town/area-swap-list");
        }
        game.Tap(ByText("喫茶室の屋根裏"));
        game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
        EXPECT_EQ(game.TextOf("Town_TownUI/Confirm/TitleBar"),
                  game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownConfirmContentSwapTitle));
        game.Tap(std::string("Town_TownUI/Confirm/") + answer);
    };

    swapTo("No");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    // The town's scene must be idle again and not still in the swap, or the second try would begin
    // from the wrong step.
    EXPECT_EQ(World::FindComponent<TownMain>()->Step(), TownMain::eStep::Idle);
    EXPECT_EQ(town.FacilityCount(110), 0) << "nothing bought";
    EXPECT_EQ(HandlerAt(*builder, content)->GetManageID(), 301) << "the post office stays";

    swapTo("Yes");
    // The new building must stand on the point and the server must count one purchase. Either can
    // come first, so both are asked for together.
    game.WaitUntil("the tea room on the point", [&] {
        const auto building = HandlerAt(*builder, content);
        return building && building->GetManageID() != 301 && town.FacilityCount(110) == 1;
    });
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    game.RunSeconds(0.5f);
    game.Screenshot("town/area-swapped");
}

TEST_F(TownFacilityJourney, AResidentPractisingAtHerFacilityShowsHerHudAndSpeaksInHerVoiceWhenTapped) {
    const int dummy = MakeBuildPointID(1, 2);
    // Gives her a facility to practise at; her served day sends her out, and the training dummy is
    // where she can go.
    ServeATown(town, {{405, TRAINING_DUMMY, dummy}});
    const auto seat = APractisingFighter(game, town);
    ASSERT_TRUE(seat);
    const int64_t her = seat->ManageID();
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    Handle<TownObjHandleChara> resident;
    game.WaitUntil("her in the town", [&] {
        // The character manager may not exist yet in the first frames, so it is checked before she
        // is looked up; she must also be visible to be tapped.
        resident = builder->CharaManager() ? builder->CharaManager()->GetChara(her) : nullptr;
        return resident && resident->GetNode()->IsActiveInHierarchy();
    });
    game.RunSeconds(1);
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    // Sounds from entering the town are dropped, so that the voice found later comes from the tap.
    AudioEngine::Get().TakeStartedCues();
    game.TapAt(OnScreen(resident->GetNode()->Find("CharaModel(Clone)")));
    Handle<TownCharaSpeechHud> hud;
    // The assignment inside the check is meant: it keeps the hud that was found, and its truth
    // value ends the wait.
    game.WaitUntil("her hud", [&] { return static_cast<bool>(hud = World::FindComponent<TownCharaSpeechHud>()); });
    // Her practice's line is one of the town's, and she says it in her own voice.
    game.RunFrames(10);
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), testing::Contains("voice_004"));
    // No schedule event notice has reached her: she speaks her practice's line all the same.
    const auto line = hud->GetNode()->GetComponentInChildren<Text>(Inactive::Include);
    // The text is looked for among inactive nodes as well, so the check does not depend on whether
    // the hud is fully shown yet.
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->GetText().empty());
    game.RunSeconds(0.5f);
    game.Screenshot("town/resident-hud");
    // Once a resident has spoken the town looks for what that unlocked, and goes on when nothing is to be told: her
    // words posted as the town would, a step that is not a tap.
    const Handle<TownMain> scene = World::FindComponent<TownMain>();
    scene->OnComEvent(MakeRef<TownComCharaPopup>());
    game.RunSeconds(0.2f);
    EXPECT_FALSE(scene->IsReserveADVCheck()) << "the look was made";
}

TEST_F(TownFacilityJourney, AResidentsSpecialFindPopsUpWhatSheBroughtAndSheSaysHerSpecialLine) {
    ServeATown(town, {{405, TRAINING_DUMMY, MakeBuildPointID(1, 2)}});
    const auto seat = APractisingFighter(game, town);
    ASSERT_TRUE(seat);
    const int64_t her = seat->ManageID();
    // What she found: three bookmarks.
    game.Server().Serve("player/schedule/reap_drop", [](const Value&) {
        // Doubled braces stand for single ones in the format, so with item 1000 the answer reads
        // {"itemSummary": [{"id": 1000, "amount": 3}]}.
        return fmt::format(R"({{"itemSummary": [{{"id": {}, "amount": 3}}]}})", BOOKMARK);
    });
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    Handle<TownObjHandleChara> resident;
    game.WaitUntil("her in the town", [&] {
        resident = builder->CharaManager() ? builder->CharaManager()->GetChara(her) : nullptr;
        return resident && resident->GetNode()->IsActiveInHierarchy();
    });
    // Her find is special, as the field notices it at a segment's end: a step that is not a tap.
    seat->m_TouchItemNew = true;
    seat->m_TouchItemSp = true;
    game.RunSeconds(1);
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.TapAt(OnScreen(resident->GetNode()->Find("CharaModel(Clone)")));

    Handle<SpecialTweet> tweet;
    // Finding the component is not enough, since it may exist before its line starts; the wait
    // ends once it plays.
    game.WaitUntil("her special line", [&] {
        tweet = World::FindComponent<SpecialTweet>();
        return tweet && tweet->IsPlaying();
    });
    EXPECT_EQ(game.Server().CountOf("player/schedule/reap_drop"), 1);
    EXPECT_FALSE(seat->m_TouchItemNew) << "the find is taken";
    // The pop-up already exists while she speaks, but with its updates off it stands still.
    // Skipping the line turns them on, and the rise begins.
    Ref<TownPartsGetItem> popup = resident->Actions().GetAction<TownPartsGetItem>();
    ASSERT_TRUE(popup) << "what she brought, held while she speaks";
    EXPECT_FALSE(popup->IsEnableUpdate);
    game.RunSeconds(0.8f);
    game.Screenshot("town/resident-special-find");
    // With no voice to wait for, the line stays until it is skipped; then what she brought rises.
    game.Tap("Town_TownUI/Special/Skip");
    game.WaitUntil("her line to end", [&] { return !tweet->IsPlaying(); });
    EXPECT_TRUE(popup->IsEnableUpdate) << "let go";
    game.WaitUntil("the pop-up to rise and go", [&] { return !resident->Actions().GetAction<TownPartsGetItem>(); });
}

// The arrow must come back after each way of turning back, so the same point is tapped three
// times: no at the question, yes and then back from the list, and no again.
TEST_F(TownFacilityJourney, TheTutorialPointsAtTheTeaRoomsPointAndATapThereAsksToOpenIt) {
    // No works stands yet, and the player has read the town's first tips only.
    ServeATown(town, {}, false);
    // With the first tips marked as read, the tutorial begins at the step that asks for the works'
    // area.
    game.Root().TutorialMng()->AddOccurredTipsID(eTutorialTipsListDB::Town_001);
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    const Handle<TownBuilder> builder = EnterTheTownModeAsItStands(game);

    const Handle<TutorialMessage>& prompt = game.Root().GetTutorialMessage();
    game.WaitUntil("the tutorial's arrow", [&] { return prompt->GetEnableArrow(); });
    EXPECT_EQ(game.Root().TutorialMng()->GetTownTutorialStep(), eTownTutorialStep::BuildContent);
    EXPECT_TRUE(header->IsOpen()) << "the header stands over a town entered straight in its town mode";
    game.RunSeconds(1);
    game.Screenshot("town/tutorial-build-content");
    EXPECT_FALSE(Node::FindInWorld("Town_TownUI/Main/Build")->GetComponent<CustomButton>()->Interactable())
        << "only the pointed-at place takes the tap";

    const auto free = HandlerAt(*builder, TownMain::TUTORIAL_CONTENT_IDX).As<TownObjHandleFree>();
    ASSERT_TRUE(free && free->HitModel());
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.TapAt(OnScreen(free->HitModel()));
    // The arrow is checked while the question is open, which is the moment at which it has to be
    // hidden.
    game.WaitUntil("the question", [&] { return game.Root().CmnMsgWindow()->IsActive(); });
    EXPECT_FALSE(prompt->GetEnableArrow()) << "the arrow goes once its place is tapped";
    EXPECT_TRUE(game.AnswerMessage("No").starts_with(
        game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownBuildContentCheckTitle)));

    // Whichever way the player turns back, the arrow stands over the point again.
    const Handle<Node> arrow = prompt->GetNode()->FindDescendant("Arrow");
    // The point lies in the town's view and the arrow in the interface's, so each goes through its
    // own camera before they are compared on screen. Less than 2 apart counts as over it, which
    // leaves room for rounding.
    const auto arrowOverThePoint = [&] {
        const Vector2 point = RectUtility::WorldToScreen(free->HitModel()->Position(), Camera::Main());
        const Vector2 at = RectUtility::WorldToScreen(arrow->Position(), game.Root().UICamera());
        return prompt->GetEnableArrow() && Distance(point, at) < 2;
    };
    game.WaitUntil("the arrow back after a no", arrowOverThePoint);
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.TapAt(OnScreen(free->HitModel()));
    game.AnswerMessage("Yes");
    game.Tap("Town_TownUI/ContentArea/Back");
    game.WaitUntil("the arrow back after the area list", arrowOverThePoint, 60);
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.TapAt(OnScreen(free->HitModel()));
    EXPECT_TRUE(game.AnswerMessage("No").starts_with(
        game.Root().DbMng()->GetTextCommon(eText_CommonDB::TownBuildContentCheckTitle)))
        << "the point still asks";
}

TEST_F(TownFacilityJourney, WhileTheTutorialPointsAtAPlotOnlyThatPlotOpensTheBuildWindows) {
    // The works' area stands on the tutorial's point and its tips are read: the arrow shows the meadow's plot.
    std::vector<Placed> placed = ANewPlayersTown();
    placed.push_back({201, AREA, TownMain::TUTORIAL_CONTENT_IDX});
    // Building point 2 of the content kind belongs to the area that stands on the tutorial's
    // point, so the works are already in place.
    placed.push_back({301, POST_OFFICE, MakeBuildContentID(2)});
    ServeTheTownOf(town, placed);
    // Reading both tips carries the tutorial past the area, to the step that points at a plot for
    // the first production facility.
    for (const auto tips : {eTutorialTipsListDB::Town_001, eTutorialTipsListDB::Town_002}) {
        game.Root().TutorialMng()->AddOccurredTipsID(tips);
    }
    const Handle<TownBuilder> builder = EnterTheTownModeAsItStands(game);
    const Handle<TutorialMessage>& prompt = game.Root().GetTutorialMessage();
    game.WaitUntil("the tutorial's arrow", [&] { return prompt->GetEnableArrow(); });
    ASSERT_EQ(game.Root().TutorialMng()->GetTownTutorialStep(), eTownTutorialStep::BuildWeapon);
    game.RunSeconds(1); // the view brought to the pointed-at plot

    // The exchange's plot of the same area, the first area's free point and the inn are passed over.
    const auto opensNothing = [&](const char* what, Vector2 at) {
        game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
        game.TapAt(at);
        game.RunSeconds(0.5f);
        EXPECT_FALSE(game.CanTouch("Town_TownUI/BuildTop/Product")) << what;
        EXPECT_FALSE(game.Root().CmnMsgWindow()->IsActive()) << what;
        EXPECT_FALSE(World::FindComponent<TownUI>()->IsSelect()) << what;
        EXPECT_TRUE(prompt->GetEnableArrow()) << what << ": the arrow stays";
    };
    // A free plot in the same area is the closest case: it differs from the pointed-at one in
    // nothing but its place.
    opensNothing("the exchange's plot", OnScreen(Node::FindInWorld(TownMain::TUTORIAL_MONEY_POINT)));
    opensNothing("the first area's free point", OnScreen(HandlerAt(*builder, 1).As<TownObjHandleFree>()->HitModel()));
    opensNothing("the inn", BuildingsMiddle(BuildingAt(game, *builder, 0)));

    TapWhereTheTutorialPoints(game);
    game.WaitUntilTouchable("Town_TownUI/BuildTop/Product");
    // The scene's request records which plot was tapped, which shows that the menu was opened for
    // plot 3 of area 2 and not for a neighbour.
    EXPECT_EQ(World::FindComponent<TownMain>()->BuildReqData().m_BuildPoint, MakeBuildPointID(2, 3))
        << "the meadow's plot, under the arrow";
}

// The change is followed frame by frame: the resource key switches at its start, while the old
// model stays up for 42 more frames.
TEST_F(TownFacilityJourney, TheInnsLevelUpSwapsItsModelAtTheFortyThirdFrameOfItsChange) {
    town.level = 5; // what the inn's second level asks
    ServeATown(town);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const Handle<TownObjHandleBuild> inn = BuildingAt(game, *builder, 0);
    ASSERT_EQ(inn->GetResourceKey(), 1000) << "the inn's first model";
    // Kept for comparison, since the handler will hold another node once the model has been
    // replaced.
    const Handle<Node> before = inn->Model();
    ASSERT_TRUE(before);

    TapThePoint(game, *builder, 0);
    game.Tap("Town_TownUI/Select/LvUp");
    game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
    game.Tap("Town_TownUI/Confirm/Yes");
    // The inn has no building time: the level-up is answered at once and its change starts from the answer, at frame
    // 0 taking the next level's model as its own.
    game.WaitUntil("the level-up's answer", [&] { return inn->GetResourceKey() == 1001; });
    // The inn's level-up goes through the opening request and is done in one step, with no build
    // to finish later.
    EXPECT_EQ(game.Server().CountOf("player/town_facility/open_up"), 1);
    EXPECT_EQ(town.FindFacility(100)->level, 2);
    EXPECT_FALSE(inn->Actions().GetAction<TownPartsBuildGauge>()) << "no scaffolding";
    for (int frame = 1; frame <= 42; ++frame) {
        game.RunFrames(1);
        // A fatal check, so that a model replaced too early stops the loop at its frame and does
        // not repeat the failure for the rest of the 42.
        ASSERT_TRUE(before && inn->Model() == before) << "the old model at frame " << frame;
    }
    game.RunFrames(1);
    // True if the old node has been destroyed or if the handler holds a different one or none; the
    // new model may need more time to load.
    EXPECT_FALSE(before && inn->Model() == before) << "the old model gone at frame 43";
    // The new model is waited for without a frame limit of its own, as the frame on which it
    // arrives depends on loading.
    game.WaitUntil("the new model", [&] {
        return inn->State() == TownObjHandleBuild::eState::Main && inn->Model() && inn->Model() != before;
    });
    EXPECT_EQ(inn->GetResourceKey(), 1001);
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
}

TEST_F(TownFacilityJourney, ABuildWhoseTimeIsUpIsFinishedByOneTapOnIt) {
    // A training dummy bought long ago and never finished: its building time is over.
    constexpr int64_t DUMMY = 405;
    const int plot = MakeBuildPointID(1, 2);
    ServeATown(town);
    // Comes after the town is served, as it adds to that town and saves its grid again.
    AnUnfinishedFacility(town, DUMMY, TRAINING_DUMMY, plot);
    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    const Handle<TownObjHandleBuild> dummy = BuildingAt(game, *builder, plot);
    ASSERT_TRUE(dummy->Actions().GetAction<TownPartsBuildGauge>()) << "still under its scaffolding";
    // The town must already count the build as ready to finish; otherwise the tap would open the
    // window for a build in progress.
    ASSERT_TRUE(UserTownUtil::IsManageIDToPreComplete(DUMMY)) << "its time is up";
    AudioEngine::Get().TakeStartedCues();

    TapThePoint(game, *builder, plot);
    // Waits for the server's record to change from waiting to open, which is the end of the
    // request and not just its start.
    game.WaitUntil("the finish sent",
                   [&] { return town.FindFacility(DUMMY)->openState == ToInt(UserTownObjectData::eOpenState::Open); });
    EXPECT_EQ(game.Server().CountOf("player/town_facility/level_up"), 1);
    EXPECT_FALSE(dummy->IsGaugeUp());
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), testing::Contains("town_build_complete"));
    // The same tap opens the facility's window.
    game.WaitUntilTouchable("Town_TownUI/Select/Info");
    game.WaitUntil("the scaffolding to come down", [&] { return !dummy->Actions().GetAction<TownPartsBuildGauge>(); });
    EXPECT_TRUE(UserTownUtil::GetTownBuildData(DUMMY)->m_IsOpen);
    // Counted again once the scaffolding is down, so that a second request sent in the meantime,
    // while the window opened, is caught.
    EXPECT_EQ(game.Server().CountOf("player/town_facility/level_up"), 1) << "finished once";
}

// Builds a full town by hand and waits until the field has put the residents where their served
// days send them, before the picture is taken.
TEST_F(TownFacilityJourney, SixResidentsStandWhereTheirDaysSendThem) {
    // Two at the post office, two at the tea room, one practising at the prayer bell with a find to give, one at home;
    // a training dummy being built and a meadow with something to collect.
    constexpr int64_t DUMMY = 405, BELL = 406, MEADOW_ID = 407;
    // A second area stands on point 2 with the tea room, object 110, as its content building, so
    // the residents who work there have a place of their own.
    ServeATown(town, {{202, AREA, 2},
                      {302, 110, MakeBuildContentID(2)},
                      {BELL, 32, MakeBuildPointID(1, 4)},
                      {MEADOW_ID, MEADOW, MakeBuildPointID(1, 3), 1, 1}});
    const int building = MakeBuildPointID(1, 2);
    AnUnfinishedFacility(town, DUMMY, TRAINING_DUMMY, building);
    UserDataManager& player = *game.Root().UserDataMng();

    using eType = UserScheduleData::eType;
    // A resident's card and the one outing of her day. The last value is the managed ID of the
    // building where she must be found, or -1 for at home.
    struct Resident {
        int charaID;
        eClassType classType;
        eType type;
        int tag;
        int64_t at;
    };
    // Cards of the six, made where the save has none.
    const std::vector<Resident> residents{{10000, eClassType::Fighter, eType::Office, 100, 301},
                                          {10100, eClassType::Fighter, eType::Office, 100, 301},
                                          {10300, eClassType::Magician, eType::Office, 110, 302},
                                          {10400, eClassType::Knight, eType::Office, 110, 302},
                                          {10200, eClassType::Priest, eType::Town, 200, BELL},
                                          {10500, eClassType::Fighter, eType::Room, UserScheduleData::ROOM_TAG, -1}};
    // Collected in a list of its own and handed back after the loop, so that new cards are added
    // in one step.
    UserDataManager::Characters cards = player.UserCharaDatas();
    std::map<int64_t, Resident> byCard;
    Ref<UserFieldCharaData::RoomInCharaData> practising;
    for (size_t i = 0; i < residents.size(); ++i) {
        const Resident& each = residents[i];
        // A card that the save already holds is used as it is, with its own managed ID; just the
        // missing ones are made.
        auto owned = std::ranges::find_if(
            cards, [&](const Ref<UserCharacterData>& card) { return card->Param()->CharaID() == each.charaID; });
        if (owned == cards.end()) {
            const auto card = MakeRef<UserCharacterData>();
            // Made cards are numbered from 900, so the third resident would get 902. The card and
            // its parameters must carry the same number.
            card->SetMngID(900 + int64_t(i));
            card->Param()->SetMngID(900 + int64_t(i));
            card->Param()->SetCharaID(each.charaID);
            card->Param()->SetClassType(each.classType);
            cards.push_back(card);
            // Adding to the list can move its elements, which would leave the earlier position
            // invalid, so it is taken again from the end.
            owned = std::prev(cards.end());
        }
        const int64_t mngID = (*owned)->MngID();
        byCard[mngID] = each;
        const int seat = static_cast<int>(i);
        const auto record =
            player.UserFieldChara()->AddRoomInChara(mngID, each.charaID, 1 + seat / UserFieldCharaData::ROOM_LIVE_MAX,
                                                    seat % UserFieldCharaData::ROOM_LIVE_MAX);
        // Server seats count from 700 in the order of the list: seat 0 is place 0 of room 1. A
        // full room passes the next resident on to the following one. The member entry below
        // repeats the same room and place.
        record->SetServerManageID(700 + seat);
        town.members.push_back({700 + seat, mngID, 1 + seat / UserFieldCharaData::ROOM_LIVE_MAX,
                                seat % UserFieldCharaData::ROOM_LIVE_MAX, 0});
        if (each.type == eType::Town) {
            practising = record;
        }
    }
    player.SetUserCharaDatas(cards);
    // The table is copied into the answer, since the served town outlives this test's own
    // variables. A card that is not in the table would throw, so the members served and the table
    // must agree.
    town.schedule = [byCard](int64_t charaId) {
        const Resident& each = byCard.at(charaId);
        // The outing runs from nine to noon and the clock stands at ten, so all six are in the
        // middle of it. For the last resident the outing is itself a stay in her room.
        return ADayOut(each.type, each.tag, 9);
    };

    const Handle<TownBuilder> builder = EnterTheTownMode(game);
    for (const auto& [mngID, each] : byCard) {
        game.WaitUntil("each at her place", [&] {
            const auto chara = FieldMapManager::GetCharaState(mngID);
            // -2 stands for a resident who is not in the field yet and matches no expected place.
            // At home the field may give either -1 or 100, the inn's managed ID, so both are
            // taken.
            const int64_t stay = chara ? chara->GetStayBuildMngID() : -2;
            return each.at == -1 ? stay == -1 || stay == 100 : stay == each.at;
        });
    }
    // Her find, as the field notices it at a segment's end: a step that is not a tap.
    practising->m_TouchItemNew = true;
    EXPECT_TRUE(BuildingAt(game, *builder, building)->IsGaugeUp()) << "the dummy under its scaffolding";
    const Handle<TownObjHandleBuild> meadow = BuildingAt(game, *builder, MakeBuildPointID(1, 3));
    // Its start time is long past, so the meadow has something to give; the bubble comes some
    // frames after the building.
    game.WaitUntil("the meadow's bubble", [&] { return static_cast<bool>(meadow->ItemPop()); });
    // The view drawn down a little, so that the post office's residents stand clear of the header.
    Finger finger;
    finger.Press({600, 300});
    // Three moves of 15 draw the view by 45 in all. Moving in steps makes it a drag, where a
    // single press and release would be a tap on the town.
    for (int i = 0; i < 3; ++i) {
        finger.MoveBy({0, -15});
    }
    finger.Release();
    game.RunSeconds(1.5f);
    game.Screenshot("town/six-residents");
}

// Runs the whole tutorial as one path, because each step starts from the state that the one before
// it left: the tips, the area, two production facilities and the closing tips.
TEST_F(TownFacilityJourney, ANewPlayerPlaysTheTownsTutorialByTapsFromItsFirstWindowToItsEnd) {
    // A new player's town: the inn and the menus. The server's clock is the game's, so that builds take their time.
    ServeTheTownOf(town, ANewPlayersTown());
    game.Root().SetServerTime(DateTime(2026, 5, 12, 10, 0));
    // The server reads the game's running clock here in place of the fixture's fixed one, so that
    // a building time really passes on both sides.
    town.clock = [this] { return game.Root().ServerTime(); };
    // Each tips window that is read is reported to the server, and the report needs an answer
    // before the tutorial can go on.
    game.Server().Answer("player/tutorial/tip/add");
    TutorialManager& tutorial = *game.Root().TutorialMng();
    const Handle<TutorialMessage>& prompt = game.Root().GetTutorialMessage();
    const Handle<TownBuilder> builder = EnterTheTownModeAsItStands(game);
    const Handle<TownMain> main = World::FindComponent<TownMain>();
    // For a target in the town, given as a screen point. The point is fixed when this is called,
    // so the view must not move while it waits.
    const auto arrowAt = [&](Vector2 target) {
        game.WaitUntil("the arrow over its target",
                       [&] { return prompt->GetEnableArrow() && Distance(TutorialArrowOnScreen(game), target) < 2; });
    };
    // For a target in the interface: it is enough that the arrow's tip lies inside the control's
    // frame, as a button has no single point to hit.
    const auto arrowOn = [&](const char* control) {
        const Handle<Node> node = game.WaitFor(control);
        game.WaitUntil("the arrow on " + std::string(control), [&] {
            return prompt->GetEnableArrow() &&
                   RectUtility::Contains(node, TutorialArrowOnScreen(game), game.Root().UICamera());
        });
    };
    // The step is checked while the tips are still open, since reading them moves the tutorial on.
    // Afterwards the device must have them recorded and the last report to the server must carry
    // their number.
    const auto tipsRead = [&](eTutorialTipsListDB tips, eTownTutorialStep step, const char* look) {
        game.WaitUntilTouchable("TipsWindow/Viewport");
        EXPECT_EQ(tutorial.GetTownTutorialStep(), step);
        if (look) {
            game.RunSeconds(0.5f);
            game.Screenshot(look);
        }
        ReadTheTips(game);
        game.WaitUntil("the tips recorded", [&] { return tutorial.IsOccurredTips(tips); });
        EXPECT_EQ(game.Server().Last("player/tutorial/tip/add")["tipId"].AsString(), std::to_string(ToInt(tips)));
    };
    // The build button serves as the sign for the whole panel: while the tutorial leads, it cannot
    // be pressed.
    const auto townLocked = [] {
        return !Node::FindInWorld("Town_TownUI/Main/Build")->GetComponent<CustomButton>()->Interactable();
    };

    tipsRead(eTutorialTipsListDB::Town_001, eTownTutorialStep::FirstTips, nullptr);

    // The works' area on the pointed-at free area point, the post office's.
    game.WaitUntil("the tutorial's arrow", [&] { return prompt->GetEnableArrow(); });
    EXPECT_EQ(tutorial.GetTownTutorialStep(), eTownTutorialStep::BuildContent);
    const auto free = HandlerAt(*builder, TownMain::TUTORIAL_CONTENT_IDX).As<TownObjHandleFree>();
    ASSERT_TRUE(free && free->HitModel());
    // The target is taken from the scene's own free point, so the arrow is compared with where the
    // point really stands.
    arrowAt(OnScreen(free->HitModel()));
    EXPECT_TRUE(townLocked());
    // The first area's free point is passed over: only the pointed-at one asks.
    game.WaitUntil("the town to take touches", [] { return !GameSystem::Inst()->InputBlock()->IsBlockInput(); });
    game.RunSeconds(1); // the view brought to the pointed-at point
    game.TapAt(OnScreen(HandlerAt(*builder, 1).As<TownObjHandleFree>()->HitModel()));
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Root().CmnMsgWindow()->IsActive()) << "the first area's point asks nothing";
    OpenTheTutorialsAreaList(game);
    game.Tap(ByText("郵便局の休憩室"));
    game.WaitUntilTouchable("Town_TownUI/Confirm/Yes");
    arrowOn("Town_TownUI/Confirm/Yes");
    ConfirmTheTutorialsBuild(game);
    // The tutorial's area has number 2, and its content point exists only after the new area has
    // put its points up.
    game.WaitUntil("the post office", [&] { return static_cast<bool>(HandlerAt(*builder, MakeBuildContentID(2))); });
    EXPECT_EQ(town.FacilityCount(POST_OFFICE), 1) << "bought";
    EXPECT_EQ(tutorial.GetTownTutorialStep(), eTownTutorialStep::WaitBuildContent);
    // The lock must hold between the steps too, when no arrow tells the player what to do.
    EXPECT_TRUE(townLocked()) << "while the tutorial waits for the area";

    tipsRead(eTutorialTipsListDB::Town_002, eTownTutorialStep::AfterContentTips, nullptr);

    // Then a production facility on each pointed-at plot of the new area: the list holds the tutorial's one.
    // The first shows each step; the second, its facility under construction.
    const auto buildAndComplete = [&](int objID, eTownTutorialStep build, eTownTutorialStep complete,
                                      const std::string& looks, bool isShowingEachStep) {
        // The arrow comes back after the step before it has been wound up, so the step is read
        // once the arrow stands.
        game.WaitUntil("the tutorial's arrow", [&] { return prompt->GetEnableArrow(); });
        EXPECT_EQ(tutorial.GetTownTutorialStep(), build);
        if (isShowingEachStep) {
            game.RunSeconds(0.5f);
            game.Screenshot(looks + "-point");
        }
        TapWhereTheTutorialPoints(game);
        arrowOn("Town_TownUI/BuildTop/Product");
        if (isShowingEachStep) {
            game.RunSeconds(0.5f);
            game.Screenshot(looks + "-category");
        }
        // The tile is fetched before the tap, since the next window takes its place and it could
        // not be waited for by name any more.
        const Handle<Node> product = game.WaitFor("Town_TownUI/BuildTop/Product");
        game.Tap("Town_TownUI/BuildTop/Product");
        EXPECT_FALSE(product->GetComponent<TutorialTarget>()->GetEnable()) << "the tile is let down as it answers";
        game.WaitUntilTouchable("Town_TownUI/BuildList/Facilities/Build");
        // The tap followed the arrow without naming a plot, so the plot is read from the scene's
        // request and used to find the building afterwards.
        const int point = main->BuildReqData().m_BuildPoint;
        EXPECT_EQ(GetBuildAreaID(point), 2) << "a plot of the area just opened";
        const Handle<BuildListWindow> list = World::FindComponent<BuildListWindow>();
        // A fatal check, as the lines below read row 0 and need it to exist.
        ASSERT_EQ(list->List().GetItemNum(), 1) << "the tutorial's row alone";
        EXPECT_EQ(list->List().GetItem(0)->objID, objID);
        EXPECT_EQ(list->List().GetItem(0)->cost, 0) << "for nothing";
        arrowOn("Town_TownUI/BuildList/Facilities/Build");
        if (isShowingEachStep) {
            game.RunSeconds(0.5f);
            game.Screenshot(looks + "-list");
        }
        // Read right before the build, so that an unchanged amount afterwards proves that neither
        // the row nor the purchase took gold.
        const int64_t goldBefore = game.Root().UserDataMng()->GetUserData()->Gold();
        game.Tap("Town_TownUI/BuildList/Facilities/Build");
        ConfirmTheTutorialsBuild(game);
        const Handle<TownObjHandleBuild> building = BuildingAt(game, *builder, point);
        EXPECT_EQ(building->GetObjID(), objID);
        game.WaitUntil("the build sent", [&] { return town.FacilityCount(objID) == 1; });
        EXPECT_EQ(game.Root().UserDataMng()->GetUserData()->Gold(), goldBefore) << "the tutorial's build costs nothing";
        // The arrow alone is not enough, since it may still belong to the step before; the
        // tutorial must have reached the completing step as well.
        game.WaitUntil("the arrow over the building",
                       [&] { return tutorial.GetTownTutorialStep() == complete && prompt->GetEnableArrow(); });
        EXPECT_TRUE(building->Actions().GetAction<TownPartsBuildGauge>()) << "still under its scaffolding";
        game.RunSeconds(0.5f);
        game.Screenshot(looks + "-complete");
        CompleteTheTutorialsFacility(game);
        game.WaitUntil("the facility opened", [&] {
            // The record is looked up on every poll and may be absent. The server must have it
            // open, state 1, and the scaffolding must be gone.
            const auto* facility = town.FindFacility(building->GetManageID());
            return facility && facility->openState == 1 && !building->Actions().GetAction<TownPartsBuildGauge>();
        });
    };
    // The steps called weapon are met by the meadow and those called money by the exchange; the
    // order is the tutorial's own and cannot be turned round.
    buildAndComplete(MEADOW, eTownTutorialStep::BuildWeapon, eTownTutorialStep::CompleteWeapon, "town/tutorial-meadow",
                     true);
    buildAndComplete(EXCHANGE, eTownTutorialStep::BuildMoney, eTownTutorialStep::CompleteMoney,
                     "town/tutorial-exchange", false);

    tipsRead(eTutorialTipsListDB::Town_003, eTownTutorialStep::AfterBuffTips, "town/tutorial-facilities-tips");
    tipsRead(eTutorialTipsListDB::Town_004, eTownTutorialStep::EndTips, nullptr);

    // The end: the town is the player's again, and the server holds every window read and the town as it stands.
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    EXPECT_EQ(tutorial.GetTownTutorialStep(), eTownTutorialStep::None);
    EXPECT_FALSE(townLocked());
    EXPECT_FALSE(prompt->GetEnableArrow());
    std::vector<std::string> recorded;
    // Collects the reported tips in the order sent, so the comparison below fails on a missing, a
    // repeated or a misplaced report.
    for (const ScriptedServer::Sent& sent : game.Server().Requests()) {
        if (sent.path == "player/tutorial/tip/add") {
            recorded.push_back(sent.parameters["tipId"].AsString());
        }
    }
    EXPECT_EQ(recorded, (std::vector<std::string>{"2000", "2001", "2002", "2003"}));
    // The town served at the start is the one that the game saves to. Its grid must equal a string
    // made now from the device's layout, which includes the area and the facilities just built.
    EXPECT_EQ(town.towns.front().gridData, UserTownUtil::CreateTownBuildListString()) << "the town saved";
    game.RunSeconds(1);
    game.Screenshot("town/tutorial-end");
}
