/*
 * Plays the home screen through a complete run of the game against a scripted server, from login
 * to the town, and checks what shows, what can be tapped and what is sent. A test first scripts
 * answers and fills the fixture's fields, since the fixture's way home reads them once as it
 * passes. That way logs in, puts in place what taps cannot produce, and starts the header's
 * shortcut; the test then taps, waits on conditions and compares. Tests that expect something
 * before or over the home start the way and do their own waiting, while the others wait until the
 * home takes taps. Two parameterised suites at the end reuse the fixture for the home's buttons
 * and the town's buildings.
 */
#include "assets/movie/MovieCanvas.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/scene/BattleMain.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserFavoriteMemberData.h"
#include "data/save/LocalSaveData.h"
#include "goals/OfferManager.h"
#include "goals/loginbonus/LoginBonusUI.h"
#include "goals/mission/MissionManager.h"
#include "goals/mission/PanelMissionUI.h"
#include "journeys/battle/BattleJourney.h"
#include "net/AnswerReader.h"
#include "net/convert/InformationData.h"
#include "net/endpoints/MissionEndpoints.h"
#include "net/wire/Goals.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "support/Belongings.h"
#include "support/FrameWatch.h"
#include "support/GameJourney.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/ServedAccount.h"
#include "support/ServedTown.h"
#include "support/WorldTest.h"
#include "system/GameGlobalParameter.h"
#include "system/TutorialManager.h"
#include "system/Version.h"
#include "system/advertise/AdvertiseMovePlayer.h"
#include "system/scene/SceneLoader.h"
#include "system/session/LoginManager.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/handlers/TownObjModelHandle.h"
#include "town/home/HomeCharaIllust.h"
#include "town/home/HomeUI.h"
#include "town/home/TownEventBanner.h"
#include "town/scene/TownMain.h"
#include "town/scene/TownState_Home.h"
#include "town/ui/TownUI.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"
#include "ui/widgets/list/ScrollViewBase.h"

namespace {

using testing::HasSubstr;

/// A login, and the lists of the home: no notices, one quest event and one gacha with a pick-up character.
void ServeTheHomeAccount(ScriptedServer& server) {
    // The general account goes in first and the home's own lists after it. These are defaults:
    // several tests answer the same path again after the fixture is built and count on the later
    // answer being the one served.
    ServeAccount(server);
    server.Answer("player/login_bonus/get", "{}");
    server.Answer("player/store/get_all", "{}");
    server.Answer("information/get_all", R"({"informations": []})");
    // Both banners run through the whole of May 2026, so the fixture's clock of 12 May lies inside
    // their windows. The second also has a dispEndAt that differs from its endAt, which lets a
    // test tell which of the two is displayed.
    server.Answer("event_banner/get_all", R"({"banners": [
        {"id": 7, "category": 1, "imgId": "festival", "startAt": "2026-05-01T00:00:00", "endAt": "2026-05-31T23:59:59"},
        {"id": 8, "category": 2, "pickupCharacterIds": [10100], "startAt": "2026-05-01T00:00:00",
         "endAt": "2026-05-31T23:59:59", "dispEndAt": "2026-05-20T23:59:00"}]})");
}

/// The inn and the six menu buildings.
void ServeTheMenus(ServedTown& served) {
    using namespace TownUtility;
    std::vector<std::pair<int64_t, int>> placed{{100, 10}};
    UserTownData& layout = *GameSystem::Inst()->UserDataMng()->GetUserTownData();
    // A building is entered twice under one managed ID, in the facilities the server lists and in
    // the player's own layout, and the two have to agree. Here that is managed ID 100, object 10,
    // at build point 0, the point the building tests tap for the room scene.
    served.facilities.push_back({100, 10, 0, 1, 1, 0, 0});
    layout.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(0, 10, true, 0, 100, 0));
    // A menu building uses its own number both as managed ID and as object ID, and its build point
    // comes from MakeMenuPointID. The tests call the same function to find the building again.
    for (const int menu : {1200, 1201, 1202, 1203, 1204, 1205}) {
        served.facilities.push_back({menu, menu, MakeMenuPointID(menu), 1, 1, 0, 0});
        layout.AddBuildObjectData(
            MakeRef<UserTownData::BuildObjectData>(MakeMenuPointID(menu), menu, true, 0, menu, 0));
    }
    // The build list string is made after the loop, when the layout holds the inn and the six menu
    // buildings. Made earlier, it could not take in the buildings still to be added.
    served.towns.push_back({900, UserTownUtil::CreateTownBuildListString()});
}

/// Two cards of the starter save among the favourites, as the profile's picker leaves them: a step that is not a tap.
void ChooseFavourites() {
    // Slots 0 and 2 are filled and slot 1 stays empty after the clear, so a swipe from the first
    // favourite has to pass over a gap to reach 10200. Both characters must be in the starter
    // save, because the looked-up cards are used directly.
    const UserDataManager& player = *GameSystem::Inst()->UserDataMng();
    UserFavoriteMemberData& favourites = *player.UserFavoriteData();
    favourites.DataClear();
    favourites.SetDataFromManagedID(0, player.GetUserCharaDataByCharaID(10100)->MngID());
    favourites.SetDataFromManagedID(2, player.GetUserCharaDataByCharaID(10200)->MngID());
}

/// The running banners, as the login's way through the opening movie asks for them: the one step that is not a tap.
void FetchTheEventBanners(GameJourney& game) {
    // The callback writes to a local variable by reference, so this function must not return
    // before the answer has come. The wait at the end sees to that, and it also means that the
    // banners are there when the home opens.
    EventBannerLoader& banners = *game.Root().EventBannerLoad();
    bool answered = false;
    banners.Request_EventBanner(Unowned([&] { answered = true; }));
    game.WaitUntil("the event banners", [&] { return answered; });
}

// The test framework builds a new fixture for each test, so the fields below start from their
// defaults every time. A test changes them before GoHome; a change made later has no effect on the
// way there.
class HomeJourney : public testing::Test {
protected:
    // The town is built from the game's server, which is why the game is declared before it below:
    // members are constructed in the order of their declaration.
    HomeJourney() : town(game.Server()) {
        ServeTheHomeAccount(game.Server());
        // A fixed time keeps date windows and the day's light the same on any machine. Expiry
        // dates in the tests are chosen against this 12 May 2026, 10:00, and a test that needs
        // another hour replaces the function before it goes home.
        town.clock = [] { return DateTime(2026, 5, 12, 10, 0); };
    }

    /// From the menu towards the home. The header's Home shortcut is the one step that is not a tap: the header's
    /// shortcut menu stays closed in this game.
    void GoHome() {
        // Ends as soon as the shortcut has been started, without waiting for the town or the home.
        // The login has to be over first, since the steps below write into managers and player
        // data that the login fills.
        game.StartToMenu();
        for (const auto& advertisement : advertisements) {
            game.Root().AddUnplayedGachaAdvertise(advertisement);
        }
        ReadTheTips();
        // Runs after the tips and before the missions, the favourites and the town. A hook that
        // restarts the game, as the one with the battle does, therefore has to repeat just the
        // tips itself, and the later steps act on the restarted game.
        if (beforeHome) {
            beforeHome();
        }
        // The answer is scripted before Prepare asks for it, and the wait makes sure that the
        // missions are in when the home decides which buttons to show. With a null log the whole
        // step is left out and no beginners' button appears.
        if (missionLog) {
            game.Server().Answer("player/mission/get_all", missionLog);
            UserDataManager::Current().GetUserData()->SetID(1);
            game.Root().MissionMng()->Prepare();
            game.WaitUntil("the missions", [&] { return game.Root().MissionMng()->IsDonePrepare(); });
        }
        ChooseFavourites();
        // The count that the last badge check left.
        game.Root().UserDataMng()->SetNoticePresentCount(150);
        ServeTheMenus(town);
        FetchTheEventBanners(game);
        const Handle<GlobalUI> header = game.Root().GetGlobalUI();
        // The shortcut is called directly and not tapped, so this wait is what makes sure that the
        // header is at rest before it starts.
        game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
        header->StartShortCut(GlobalUI::eShortCutButton::Home);
    }

    /// The player has been through the town's tutorial, which keeps the buildings from taking taps, and has read the
    /// content rooms' tips and the beginners' missions' prompt.
    void ReadTheTips() {
        // Tips listed in unread are skipped here and so stay due. With unread holding
        // ContentRoom_001, for example, the other five are marked as seen and that one still opens
        // over the home.
        for (const auto tips : {eTutorialTipsListDB::Town_001, eTutorialTipsListDB::Town_002,
                                eTutorialTipsListDB::Town_003, eTutorialTipsListDB::Town_004,
                                eTutorialTipsListDB::ContentRoom_001, eTutorialTipsListDB::FIRST_BEGINNERS_MISSION}) {
            if (!Contains(unread, tips)) {
                game.Root().TutorialMng()->AddOccurredTipsID(tips);
            }
        }
    }

    /// Until the home screen takes taps.
    Handle<HomeUI> ReachTheHome() {
        // Suits tests in which nothing stands before or over the home. Where a sheet, a movie or a
        // window is expected, the wait for a tappable home would not end, so those tests call
        // GoHome and wait for that thing first.
        GoHome();
        return WaitForTheHome();
    }

    // The state alone is not enough: the home is already in Main while a window such as the total
    // login lies over it. The second wait, on the quest button, ends when nothing covers the home
    // any more. The component is looked up again on each poll because it may not exist yet.
    Handle<HomeUI> WaitForTheHome() {
        Handle<HomeUI> home;
        game.WaitUntil("the home screen", [&] {
            home = World::FindComponent<HomeUI>();
            return home && home->UIState() == HomeUI::eUIState::Main;
        });
        game.WaitUntilTouchable("Town_HomeUI/Quest");
        return home;
    }

    // The handle is empty while no town is loaded, as before the home is reached or after the town
    // has left for another scene. Callers that poll during such a change test it before using it.
    const Handle<TownMain> Scene() const { return World::FindComponent<TownMain>(); }

    // Must stay ahead of the town, whose constructor takes this game's server.
    GameJourney game;
    ServedTown town;
    /// The mission log of the login, when the player has missions.
    const char* missionLog = nullptr;
    /// Tips of the home that the player has not read.
    std::vector<eTutorialTipsListDB> unread;
    /// What the login leaves that is not a tap, done before the header's shortcut.
    std::function<void()> beforeHome;
    /// The gacha advertisements that the login's gacha list leaves unplayed.
    std::vector<Ref<GameSystem::UnplayedGachaAdvertise>> advertisements;
    const CapturedLog lacking;
};

// No expectation reads the light itself. The waits prove that the character and her comment appear
// at this hour, and the picture records how the night town looks.
TEST_F(HomeJourney, AtNightTheHomeStandsOverTheNightTown) {
    // Replaces the fixture's 10:00 before the way home starts. The date stays the same, so the
    // banners are still running.
    town.clock = [] { return DateTime(2026, 5, 12, 20, 0); };
    const Handle<HomeUI> home = ReachTheHome();
    game.WaitUntil("her comment", [&] { return home->CharaIllust()->IsDisplay() && game.Shows("Town_HomeUI/Talk"); });
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-night");
}

TEST_F(HomeJourney, TheHomeShowsTheFavouriteHerCommentTheBadgesAndTheRunningBanners) {
    const Handle<HomeUI> home = ReachTheHome();
    const Handle<HomeCharaIllust> chara = home->CharaIllust();
    EXPECT_EQ(chara->CharaID(), 10100) << "the first favourite";
    game.WaitUntil("her comment", [&] { return game.Shows("Town_HomeUI/Talk"); });
    EXPECT_FALSE(game.TextOf("Town_HomeUI/Talk/Balloon/Label").empty());
    // GoHome left a count of 150; the badge stops at 99 and puts a plus before it.
    EXPECT_EQ(game.TextOf("Town_HomeUI/Present/Count/Label"), "+99") << "the presents that wait, capped";
    EXPECT_FALSE(game.Shows("Town_HomeUI/Mission/Count/Label")) << "no mission waits";
    EXPECT_FALSE(game.Shows("Town_HomeUI/Beginners")) << "no beginners' missions wait";
    EXPECT_TRUE(game.Shows("Town_HomeUI/UserInfo"));
    EXPECT_TRUE(game.Shows("Town_HomeUI/QuestBanner/Banner"));
    // The quest banner takes banner 7, the one of category 1. Banner 8, of category 2, goes to the
    // gacha's place, which is checked next.
    EXPECT_EQ(home->GetEventID(), 7);
    game.WaitUntil("the pick-up banner", [&] { return game.Shows("Town_HomeUI/GachaBanner/Banner/PickUp"); });
    // The date shown is the banner's dispEndAt, 20 May 23:59, and not its endAt of 31 May.
    EXPECT_EQ(game.TextOf("Town_HomeUI/GachaBanner/Banner/Until"), "05/20 23:59");
    // By now the comment has been seen once, but the picture needs a still screen: the character
    // displayed and the buttons free. The half second after it lets running animations end.
    game.WaitUntil("her comment to settle",
                   [&] { return home->CharaIllust()->IsDisplay() && game.CanTouch("Town_HomeUI/Quest"); });
    game.RunSeconds(0.5f);
    game.Screenshot("town/home");

    // A swipe to the right brings the next favourite, who has her own comment.
    game.Drag("Town_HomeUI/Chara", {240, 0});
    // The second favourite sits in slot 2 with slot 1 empty, so this also proves that the swipe
    // skips empty slots. The ID and the display are asked for together, since a changed ID alone
    // would not show that her picture is up.
    game.WaitUntil("the next favourite", [&] { return chara->CharaID() == 10200 && chara->IsDisplay(); });
    game.WaitUntil("her comment", [&] { return game.Shows("Town_HomeUI/Talk"); });
}

TEST_F(HomeJourney, TheBackKeyAsksToQuitWhileTheBackButtonGoesToTheTownAndTheTownsBackButtonReturnsHome) {
    const Handle<HomeUI> home = ReachTheHome();
    // Back presses the device's back key, whereas the tap on Header/Back further down uses the
    // button on the screen. The two lead to different places from the home, which is the point of
    // this test.
    game.Back();
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("終了"));
    EXPECT_EQ(home->UIState(), HomeUI::eUIState::Main) << "the home stays";

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    EXPECT_EQ(Scene()->NowMode(), TownMain::eMode::Town);
    game.Tap("Header/Back");
    // The home is looked up afresh instead of through the handle from the start, so the check
    // holds whether the town kept its home screen or made another.
    game.WaitUntil("the home again", [&] {
        const auto again = World::FindComponent<HomeUI>();
        return again && again->UIState() == HomeUI::eUIState::Main;
    });
    game.WaitUntilTouchable("Town_HomeUI/Quest");
    EXPECT_EQ(Scene()->NowMode(), TownMain::eMode::Home);
}

TEST_F(HomeJourney, TheDaysLoginBonusComesFirstAndTheTotalLoginWindowOverTheHome) {
    // One answer carries both bonuses. The entry of type 0 produces the day's sheet with its three
    // days, and the entry of type 2 produces the total window, whose dayIndex of 30 appears in the
    // text checked below.
    game.Server().Answer("player/login_bonus/get", R"({"serverTime": "2026-05-12T10:00:00", "bonuses": [
        {"type": 0, "bonusId": 1, "imageId": 0, "dayIndex": 1,
         "bonusDays": [{"iconId": 0}, {"iconId": 1}, {"iconId": 2}]},
        {"type": 2, "dayIndex": 30, "bonusDays": [{"bonusItems": [
            {"type": 8, "objId": 0, "amount": 5000}, {"type": 10, "objId": 0, "amount": 50}]}]}]})");
    // ReachTheHome would wait for a tappable home, which cannot come while the sheet stands before
    // it.
    GoHome();
    Handle<LoginBonusUI> sheet;
    game.WaitUntil("the day's sheet", [&] {
        sheet = World::FindComponent<LoginBonusUI>();
        return sheet && sheet->Step() == LoginBonusUI::eStep::Idle;
    });
    EXPECT_EQ(game.Server().CountOf("player/store/get_all"), 1) << "the passes are asked after the bonus";
    // Whether the home already exists behind the sheet is left open. What must not happen is that
    // it has reached Main, the state in which it would be in use.
    const Handle<HomeUI> early = World::FindComponent<HomeUI>();
    EXPECT_TRUE(!early || early->UIState() != HomeUI::eUIState::Main) << "the sheet comes first";
    game.Tap("LoginBonus_LoginBonusUI/Skip");

    game.WaitUntilTouchable("TotalLogin/FooterLesser");
    EXPECT_EQ(game.TextOf("TotalLogin/DayText"), "通算30日目のログインです！");
    EXPECT_FALSE(World::FindComponent<LoginBonusUI>()) << "the sheet's screen is gone";
    // The home is in Main although the window covers it, so its state says nothing about whether
    // it takes taps. That is why the test waits for the quest button again after closing the
    // window.
    EXPECT_EQ(World::FindComponent<HomeUI>()->UIState(), HomeUI::eUIState::Main);
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-total-login");
    game.Tap("TotalLogin/FooterLesser");
    game.WaitUntil("the window to close", [&] { return !game.Shows("TotalLogin/DayText"); });
    game.WaitUntilTouchable("Town_HomeUI/Quest");
    // Sheet and window both come from a single request.
    EXPECT_EQ(game.Server().CountOf("player/login_bonus/get"), 1);
}

TEST_F(HomeJourney, ATotalWithNothingToShowOpensNoWindowAndTheHomeGoesOn) {
    // The single item has an amount of 0, where the test above has 5000 and 50, so there is
    // nothing to list. Were a window opened all the same, it would cover the quest button and the
    // wait in ReachTheHome would fail.
    game.Server().Answer("player/login_bonus/get", R"({"bonuses": [
        {"type": 2, "dayIndex": 31, "bonusDays": [{"bonusItems": [{"type": 8, "objId": 0, "amount": 0}]}]}]})");
    ReachTheHome();
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Shows("TotalLogin/DayText"));
    EXPECT_TRUE(game.CanTouch("Town_HomeUI/Quest"));
}

TEST_F(HomeJourney, PointsAndPassRewardsOfTheLoginAreToldOnceOverTheHome) {
    // In the raw string the backslash and n reach the JSON reader as an escape, so the pass's name
    // really contains a line break. The window is expected to put a space in its place. Points and
    // pass rewards arrive in the same answer and share one window.
    game.Server().Answer("player/login_bonus/get", R"({"gainMirelo": 15, "regularPremium": [
        {"premiumName": "灯守\nパス", "premiumRewards": [{"contentType": 8, "itemId": 0, "itemAmount": 100}]}]})");
    GoHome();
    game.WaitUntilTouchable("Town_HomeUI/Text/Box/Buttons/First");
    const std::string body = game.TextOf("Town_HomeUI/Text/Box/Scroll/Text");
    EXPECT_THAT(body, HasSubstr("【灯守 パス】")) << "the pass's name on one line";
    // The flag marks a text that contains words from the server. The content rooms' window uses
    // the same text object, and there the flag must be off.
    EXPECT_TRUE(game.Get<Text>("Town_HomeUI/Text/Box/Scroll/Text")->IsServed()) << "the names of the login's answer";
    EXPECT_FALSE(game.Shows("Town_HomeUI/Text/Box/Buttons/Second"));
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-login-reward");
    game.Tap("Town_HomeUI/Text/Box/Buttons/First");
    game.WaitUntil("the window to close", [&] { return !game.Shows("Town_HomeUI/Text/Box/Buttons/First"); });
    // Closing the window has to clear both the points and the pass rewards in the login manager.
    // If either stayed, the window would have something to tell again on the next visit.
    EXPECT_FALSE(game.Root().GetLoginManager()->IsAvailableAcquiredSupportMRLPoint()) << "told once";
    EXPECT_TRUE(game.Root().GetLoginManager()->GetLoginPremiumPresents().empty());
    game.WaitUntilTouchable("Town_HomeUI/Quest");
}

TEST_F(HomeJourney, WithoutABonusDueTheHomeAsksForNone) {
    const Handle<HomeUI> home = ReachTheHome();
    // The request itself is still made at login; it is the empty answer that leads to no sheet and
    // no window.
    EXPECT_EQ(game.Server().CountOf("player/login_bonus/get"), 1);
    EXPECT_FALSE(World::FindComponent<LoginBonusUI>()) << "an empty answer shows no sheet";
    EXPECT_FALSE(game.Shows("TotalLogin/DayText"));
    // Out to the town and back in on the same day of the clock: the home is entered a second time,
    // and the count of requests must not grow.
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    game.Tap("Header/Back");
    WaitForTheHome();
    EXPECT_EQ(game.Server().CountOf("player/login_bonus/get"), 1) << "once a day";
}

TEST_F(HomeJourney, TheGachasAdvertisementsInTheirWindowsPlayOneAfterTheOtherBeforeTheHomeAndOnlyOnce) {
    using Advertisement = GameSystem::UnplayedGachaAdvertise;
    const DateTime may(2026, 5, 1, 0, 0);
    const DateTime june(2026, 6, 1, 0, 0);
    // Against 12 May, number 31 ended on 1 May and number 35 has no movie name, so both must be
    // passed over. Numbers 32 and 33 are inside their windows and must play in the order they were
    // added. The bad ones come first, so dropping them is tested before anything plays.
    advertisements = {MakeRef<Advertisement>(31, "gone", DateTime(2026, 4, 1, 0, 0), may),
                      MakeRef<Advertisement>(35, "", may, june),
                      MakeRef<Advertisement>(32, MovieDefine::MV_OPENING, may, june),
                      MakeRef<Advertisement>(33, MovieDefine::MV_PROLOGUE, may, june)};
    GoHome();
    // The town may not be loaded yet on the first polls, so an empty handle is returned in that
    // case and the callers test it before they ask for the canvas.
    const auto movie = [this] { return Scene() ? Scene()->advertiseMoviePlayer() : Handle<AdvertiseMovePlayer>(); };
    for (const int id : {32, 33}) {
        game.WaitUntil("the advertisement", [&] { return movie() && movie()->movieCanvas()->IsPlaying(); });
        // The movie can already be running under the loading screen. Taps meant for the player
        // have to wait until that overlay is gone.
        game.WaitUntil("the loading screen to lift", [&] { return !game.Root().GetLoadingUI()->IsOverlay(); });
        // Index 0 is the advertisement now playing. In the first round this proves that 31 and 35
        // have been removed; in the second it proves that 32 was removed once it had ended.
        EXPECT_EQ(game.Root().GetUnplayedGachaAdvertiseAt(0)->m_ID, id)
            << "the one whose time has passed and the one without a movie are dropped";
        const Handle<HomeUI> home = World::FindComponent<HomeUI>();
        EXPECT_TRUE(!home || home->UIState() != HomeUI::eUIState::Main) << "the movie comes before the home";
        if (id == 32) {
            game.RunSeconds(0.5f);
            game.Screenshot("town/home-advertisement");
        }
        // Skipping takes three taps in this order: the screen, the Skip button, and Yes in the
        // message that asks.
        game.TapScreen();
        game.Tap("AdvertiseMovie/Player/Movie/Skip");
        game.Tap("MessageWindow/Buttons/Yes");
        // An entry in the played list of the local save marks the end of this advertisement.
        // Waiting for it keeps the next round from taking the movie just skipped for the following
        // one.
        game.WaitUntil("the advertisement's end",
                       [&] { return Contains(LocalSaveData::Inst()->playedGachaAdvertiseList(), id); });
    }
    WaitForTheHome();
    EXPECT_FALSE(movie()->GetNode()->IsActiveInHierarchy()) << "the player is put away";
    EXPECT_EQ(game.Root().GetUnplayedGachaAdvertiseNum(), 0);
    // Dropped is not the same as played: an advertisement that was passed over leaves the queue
    // without an entry in the save.
    EXPECT_FALSE(Contains(LocalSaveData::Inst()->playedGachaAdvertiseList(), 31));
    EXPECT_FALSE(Contains(LocalSaveData::Inst()->playedGachaAdvertiseList(), 35)) << "one without a movie is dropped";
    EXPECT_TRUE(game.Shows("Header/Back")) << "the header is back";

    // This one is inside its window and has a movie, so nothing about it prevents playing. That it
    // stays in the queue after a trip to the town shows that the visit, and not the advertisement,
    // decides.
    game.Root().AddUnplayedGachaAdvertise(MakeRef<Advertisement>(34, MovieDefine::MV_OPENING, may, june));
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    game.Tap("Header/Back");
    WaitForTheHome();
    EXPECT_EQ(game.Root().GetUnplayedGachaAdvertiseNum(), 1) << "once the notices were asked, none plays in this visit";
}

TEST_F(HomeJourney, NewlyOpenedContentRoomsAreToldOverTheHomeAndSentAsShownWhenClosed) {
    game.Server().Answer("player/content_room/set_shown", R"({"offerTitleTypes": [
        {"titleType": 0, "shown": 1}, {"titleType": 1, "shown": 1}]})");
    // The titles of the login's answer: a step that is not a tap.
    beforeHome = [this] {
        // Just the type is filled in and the other fields keep their defaults. The two titles are
        // handed over in the order 1, 0, and both must turn up in the one window.
        const auto opened = [](int titleType) {
            const auto title = MakeRef<WWWTypes::OfferTitleType>();
            title->titleType = titleType;
            return title;
        };
        game.Root().OfferMng()->SetTitlesFromWWWType({opened(1), opened(0)});
    };
    GoHome();
    game.WaitUntilTouchable("Town_HomeUI/Text/Box/Buttons/First");
    const std::string body = game.TextOf("Town_HomeUI/Text/Box/Scroll/Text");
    EXPECT_THAT(body, HasSubstr("風見坂郵便局"));
    EXPECT_THAT(body, HasSubstr("星見台喫茶室"));
    EXPECT_FALSE(game.Get<Text>("Town_HomeUI/Text/Box/Scroll/Text")->IsServed()) << "the rooms' names are the game's";
    EXPECT_FALSE(game.Shows("Town_HomeUI/Text/Box/Buttons/Second"));
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-content-rooms");
    game.Tap("Town_HomeUI/Text/Box/Buttons/First");
    // The request follows the tap that closes the window. A single request carries both types, as
    // the size of 2 below confirms.
    game.WaitUntil("the rooms sent as shown",
                   [&] { return game.Server().CountOf("player/content_room/set_shown") == 1; });
    EXPECT_EQ(game.Server().Last("player/content_room/set_shown")["titleTypes"].Size(), 2u);
    game.WaitUntilTouchable("Town_HomeUI/Quest");
    EXPECT_TRUE(game.Root().OfferMng()->GetUnlockNoticeTitleTypes().empty()) << "told once";
}

TEST_F(HomeJourney, PassesThatRunOutAreRemindedAfterTheOtherNoticesAndSentAsShown) {
    // Seen from 12 May, 10:00, the first pass has two days and two hours left, the second ran out
    // a day and ten hours ago, and the third has neither an expiry nor a remindType. So one window
    // has to hold two kinds of reminder and leave the third pass out.
    game.Server().Answer("player/store/get_all", R"({"products": [
        {"id": 1, "tabId": 2, "premium": {"id": 7, "name": "灯守\nパス", "expiredAt": "2026-05-14T12:00:00",
                                          "remindType": 1}},
        {"id": 2, "tabId": 2, "premium": {"id": 8, "name": "星見パス", "expiredAt": "2026-05-11T00:00:00",
                                          "remindType": 2}},
        {"id": 3, "tabId": 2, "premium": {"id": 9, "name": "静かなパス"}}]})");
    game.Server().Answer("player/store/remind/set_shown");
    GoHome();
    game.WaitUntilTouchable("Town_HomeUI/Text/Box/Buttons/Second");
    const DatabaseManager& db = *game.Root().DbMng();
    const std::string body = game.TextOf("Town_HomeUI/Text/Box/Scroll/Text");
    EXPECT_THAT(body, HasSubstr("灯守 パス")) << "the name on one line";
    EXPECT_TRUE(game.Get<Text>("Town_HomeUI/Text/Box/Scroll/Text")->IsServed()) << "the names of the store's answer";
    // The expected sentences are read from the game's own text database, so a change of wording
    // there does not break the test.
    EXPECT_THAT(body, HasSubstr(db.GetTextMessage(eText_MessageDB::RemindPremiumOverlap, 2)));
    EXPECT_THAT(body, HasSubstr(db.GetTextMessage(eText_MessageDB::RemindPremiumExpired)));
    EXPECT_THAT(body, testing::Not(HasSubstr("静かなパス"))) << "a pass with nothing to remind";
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-pass-reminder");
    EXPECT_EQ(game.Server().CountOf("player/store/remind/set_shown"), 0) << "sent once it is closed";
    game.Tap("Town_HomeUI/Text/Box/Buttons/First");
    game.WaitUntil("the reminders sent as shown",
                   [&] { return game.Server().CountOf("player/store/remind/set_shown") == 1; });
    // The IDs of the two passes that were reminded; the pass without a reminder is not reported.
    EXPECT_EQ(game.Server().Last("player/store/remind/set_shown")["premiumIds"].Size(), 2u);
    game.WaitUntilTouchable("Town_HomeUI/Quest");
}

TEST_F(HomeJourney, AtTheTutorialsEndOnlyItsTipsShowThenTheServerHearsAndTheOtherNoticesFollow) {
    game.Server().Answer("player/tutorial/step/add");
    game.Server().Answer("player/tutorial/tip/add");
    // With this one tip unread, two windows compete: the end of the tutorial and the content
    // rooms' tips. The test shows that the first comes alone and that the second waits for a later
    // pass.
    unread = {eTutorialTipsListDB::ContentRoom_001};
    // Set in the hook because it has to come after the login and before the home looks at the
    // tutorial's state.
    beforeHome = [this] { game.Root().TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVPrologueEndPlayed); };
    GoHome();
    game.WaitUntilTouchable("TipsWindow/Close");
    EXPECT_TRUE(game.ShowsText("つどい亭へようこそ"));
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-tutorial-end");
    // Nothing is sent while the tips are open. The step goes out once they are closed, and it
    // carries the code of Finish.
    EXPECT_EQ(game.Server().CountOf("player/tutorial/step/add"), 0);
    game.Tap("TipsWindow/Close");
    game.WaitUntil("the tutorial's end sent", [&] { return game.Server().CountOf("player/tutorial/step/add") == 1; });
    EXPECT_EQ(game.Server().Last("player/tutorial/step/add")["stepCode"], ToInt(eTutorialSeq::Finish));
    game.WaitUntil("the tutorial finished", [&] { return game.Root().TutorialMng()->IsFinishedTutorialSeq(); });

    // The next pass brings the content rooms' tips, which waited.
    game.WaitUntilTouchable("TipsWindow/Close");
    EXPECT_FALSE(game.ShowsText("つどい亭へようこそ"));
    // The number of windows that follow is left open. The half second after each tap gives the
    // window time to go or the next one time to come before the loop asks again; without it the
    // loop could see a window that is still closing.
    while (game.Shows("TipsWindow/Close")) {
        game.WaitUntilTouchable("TipsWindow/Close");
        game.Tap("TipsWindow/Close");
        game.RunSeconds(0.5f);
    }
    game.WaitUntilTouchable("Town_HomeUI/Quest");
}

/// Starter missions: one received, one under way that leads to the quests, and one whose reward waits.
constexpr const char* BEGINNERS_LOG = R"({"missionLogs": [
    {"managedMissionId": 11, "missionID": 901, "rate": 1, "rateMax": 1, "state": 3, "category": 5,
     "targetMessage": "宿に名前をつけよう", "reward": [{"RewardType": 1, "RewardNo": 0, "RewardNum": 500}]},
    {"managedMissionId": 12, "missionID": 902, "rate": 1, "rateMax": 3, "category": 5, "transitScene": 1,
     "targetMessage": "クエストを3回クリアしよう", "reward": [{"RewardType": 1, "RewardNo": 0, "RewardNum": 1000}]},
    {"managedMissionId": 13, "missionID": 903, "rate": 2, "rateMax": 2, "category": 5,
     "targetMessage": "なかまを2人迎えよう", "reward": [{"RewardType": 6, "RewardNo": 0, "RewardNum": 50}]}]})";

TEST_F(HomeJourney, TheBeginnersPanelOpensOverTheHomeAndItsChallengeLeavesForTheQuests) {
    missionLog = BEGINNERS_LOG;
    const Handle<HomeUI> home = ReachTheHome();
    EXPECT_TRUE(game.Shows("Town_HomeUI/Beginners"));
    // The beginners' button and the user info exclude each other: without such missions it is the
    // other way round, as the test of the plain home shows.
    EXPECT_FALSE(game.Shows("Town_HomeUI/UserInfo"));
    // Of the three missions just 13 counts: it stands at 2 of 2 and has not been received. Mission
    // 11 is already in state 3, and 12 is at 1 of 3.
    EXPECT_EQ(game.TextOf("Town_HomeUI/Beginners/Count/Label"), "1") << "the reward that waits";

    game.Tap("Town_HomeUI/Beginners");
    Handle<PanelMissionUI> panel;
    game.WaitUntil("the panel", [&] {
        // The handle is fetched from the home on each poll, since the panel does not have to exist
        // in the frame after the tap. Idle means that it has finished opening and can be used.
        panel = home->BeginnersMission();
        return panel && panel->localState() == PanelMissionUI::eLocalState::Idle;
    });
    // Picks the one mission of the log that has a transitScene, so the challenge button has
    // somewhere to lead.
    game.Tap(ByText("クエストを3回クリアしよう"));
    game.RunSeconds(1);
    game.Screenshot("town/home-beginners");
    EXPECT_TRUE(game.Get<CustomButton>("PanelMissionUITemplate/Challenge")->Interactable());

    // From here on the server's answers are held back, so the next scene cannot run on past its
    // first request while the test is looking for it.
    game.Server().SetHeld(true);
    game.Tap("PanelMissionUITemplate/Challenge");
    // Two signs are accepted because either may be the one a poll meets: while the town still
    // stands it names its next scene, and once it has gone the new scene itself can be found.
    game.WaitUntil("the town to leave for the quests", [&] {
        const Handle<TownMain> town = Scene();
        return (town && town->NextTransitSceneID() == eSceneID::Quest) ||
               SceneLoader::Inst()->GetScene(eSceneID::Quest);
    });
}

TEST_F(HomeJourney, AHomeThatLeavesUnderTheBeginnersPanelEndsOnlyOnceThePanelHasClosed) {
    missionLog = BEGINNERS_LOG;
    const Handle<HomeUI> home = ReachTheHome();
    game.Tap("Town_HomeUI/Beginners");
    Handle<PanelMissionUI> panel;
    game.WaitUntil("the panel", [&] {
        panel = home->BeginnersMission();
        return panel && panel->localState() == PanelMissionUI::eLocalState::Idle;
    });
    // As the town plays its home out when it leaves.
    home->PlayOut();
    // Two seconds give the home's own parts time to play out. It must then still be in Out and not
    // in End, because the open panel holds it back.
    game.RunSeconds(2);
    EXPECT_EQ(home->UIState(), HomeUI::eUIState::Out) << "its parts have gone, but the panel is open";
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->localState(), PanelMissionUI::eLocalState::Idle);
    panel->Close();
    // The panel's state is recorded in the very poll that first sees the home at its end. Checked
    // after the wait, a panel that closed a frame too late would go unnoticed. A panel that no
    // longer exists counts as closed.
    bool endedOverThePanel = false;
    game.WaitUntil("the home to end", [&] {
        const bool ended = home->UIState() == HomeUI::eUIState::End;
        endedOverThePanel = ended && panel && panel->localState() != PanelMissionUI::eLocalState::Closed;
        return ended;
    });
    EXPECT_FALSE(endedOverThePanel);
}

TEST_F(HomeJourney, TheFirstBeginnersPromptPointsAtTheirButtonWhichAloneTakesTheTapAndClosesIt) {
    missionLog = BEGINNERS_LOG;
    // The prompt needs both: missions in the log, so that there is a button to point at, and its
    // tip unread.
    unread = {eTutorialTipsListDB::FIRST_BEGINNERS_MISSION};
    game.Server().Answer("player/tutorial/tip/add");
    const Handle<HomeUI> home = ReachTheHome();
    constexpr const char* PROMPT = "迷ったときは「はじめてミッション」を見てみましょう。";
    game.WaitUntil("the prompt", [&] { return game.ShowsText(PROMPT); });
    // The tip is reported when the prompt appears, before the player has touched anything.
    EXPECT_EQ(game.Server().CountOf("player/tutorial/tip/add"), 1);
    EXPECT_FALSE(game.CanTouch("Town_HomeUI/Quest")) << "the prompt covers the rest";
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-beginners-prompt");
    game.WaitUntilTouchable("Town_HomeUI/Beginners");
    game.Tap("Town_HomeUI/Beginners");
    game.WaitUntil("the panel", [&] {
        const Handle<PanelMissionUI> panel = home->BeginnersMission();
        return panel && panel->localState() == PanelMissionUI::eLocalState::Idle;
    });
    EXPECT_FALSE(game.ShowsText(PROMPT)) << "the prompt is gone";
}

/// As many starter missions as the log's bound of values lets through, each of the fewest values: in the server's
/// order, one under way, one whose reward waits and one received, and again.
std::string BeginnersAtTheBounds() {
    // A mission here has five fields, and with the object around them that makes six values.
    // Adding a field to the format string below means raising this number too.
    constexpr int VALUES = 6;
    // Ten values are set aside for what surrounds the entries, and the division rounds down, so
    // the log stays within the reader's bound. With a bound of 100, for example, it would be (100
    // - 10) / 6 = 15 missions.
    const auto count = static_cast<int>((AnswerReader::MaxValuesFor("player/mission/get_all") - 10) / VALUES);
    std::string log = R"({"missionLogs": [)";
    for (int id = 1; id <= count; ++id) {
        // The remainder picks the progress: 1, 4, 7 stand at 0 of 2, 2, 5, 8 at 2 of 2 with the
        // reward waiting, and 3, 6, 9 are in state 3, received.
        const char* progress = id % 3 == 1 ? R"("rate":0)" : id % 3 == 2 ? R"("rate":2)" : R"("state":3)";
        // Doubled braces stand for literal ones in the format string. The first placeholder is the
        // comma, left empty for the first entry.
        log += fmt::format(R"({}{{"managedMissionId":{},"missionID":{},{},"rateMax":2,"category":5}})",
                           id == 1 ? "" : ",", id, id, progress);
    }
    return log + "]}";
}

TEST_F(HomeJourney, TheBeginnersPanelOfAsManyMissionsAsTheLogHoldsOpensInShortFramesWithAFewPanels) {
    const auto drawFrames = [] {
        for (int frame = 0; frame < 30; ++frame) {
            // What the device was given is drawn to its end between frames, as a window's frame is before it is shown.
            Graphics::Finish();
            World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
        }
    };
    // The fixture keeps just a pointer to the text, so the string needs a name that lives to the
    // end of the test; a temporary would be gone before GoHome reads it.
    const std::string log = BeginnersAtTheBounds();
    missionLog = log.c_str();
    const Handle<HomeUI> home = ReachTheHome();
    // The home's own first drawing, apart from the panel's.
    drawFrames();
    // Both watches start after the home has been drawn, so memory and frame times cover the
    // opening of the panel and its first thirty frames and nothing earlier.
    const PeakMemory memory;
    const FrameWatch frames;
    game.Tap("Town_HomeUI/Beginners");
    Handle<PanelMissionUI> panel;
    game.WaitUntil("the panel", [&] {
        panel = home->BeginnersMission();
        return panel && panel->localState() == PanelMissionUI::eLocalState::Idle;
    });
    drawFrames();
    // The log that opening the panel fetches is read by a worker, in the frame's place here, left out as in the game.
    EXPECT_TRUE(WithinAFrame(frames.Worst()));
    EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes()));
    // Under the sanitizers, where the two above always hold, this bounds the work.
    EXPECT_LT(game.WaitFor("PanelMissionUITemplate/Missions/Viewport/Content")->Children().size(), 10u)
        << "panels only for the places in view";
}

TEST_F(HomeJourney, TheFeaturedNoticeOpensOnceOverTheHomeAndIsReadOnClose) {
    game.Server().Answer("player/information/read");
    // The login's featured notice: a step that is not a tap.
    beforeHome = [this] {
        // The notice and the mark that one has already opened are set together, after the login
        // and before the home looks at them. The mark is not cleared again later in the test, so
        // the second visit must stay without a notice.
        GameGlobalParameter& global = *game.Root().GlobalParam();
        global.SetIsOccuredOpenInfo(false);
        global.SetInfoHomeOpen(MakeRef<InformationHomeOpen>(InformationHomeOpen{7, "https://news.example/festival"}));
    };
    GoHome();
    // The page itself is out of reach: the game has no network.
    game.WaitUntilTouchable("InfoUI/Sheet/Close");
    EXPECT_TRUE(game.Root().OverlayUIMng()->IsOpen(eOverlaySceneID::Info));
    // The network's thread tells of the failure in its own time; the pane then says so.
    ASSERT_TRUE(WaitInTime([&] { return game.ShowsText("このページは表示できません。"); }, REAL_TIME_WAIT,
                           [&] { game.RunFrames(); }))
        << "the pane says that its page cannot be reached";
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-featured-notice");
    game.Tap("InfoUI/Sheet/Close");
    // The notice is reported as read after its sheet has been closed.
    game.WaitUntil("the notice read", [&] { return game.Server().CountOf("player/information/read") == 1; });
    game.WaitUntilTouchable("Town_HomeUI/Quest");

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    game.Tap("Header/Back");
    WaitForTheHome();
    // That something does not open cannot be waited for, so the home is given a second in which a
    // wrong notice would have time to appear.
    game.RunSeconds(1);
    EXPECT_FALSE(game.Root().OverlayUIMng()->IsOpen(eOverlaySceneID::Info)) << "once since the start";
}

/// The friendship with a new card that the last quest raised to 5: a step that is not a tap.
void RaiseAFriendship(int charaID) {
    // Three things have to fit together: a card of the character, which also yields the person's
    // type, that person's data at level 5, and the rise from 4 to 5 handed to the unlock window.
    // The window is given the two levels directly and does not have to find them out.
    const eCharaNamedType person = GiveChara(900, charaID).NamedType();
    UserDataManager::Current().UserNamedDatas()[person] = MakeRef<UserNamedData>(900, person, 5, 5, 0);
    GameSystem::Inst()->GetCharaUnlockWindow()->AddUnlockADV(charaID, 4, 5);
}

TEST_F(HomeJourney, AStoryThatAFriendshipOpenedIsToldOverTheHomeAndReadingItLeavesForTheStory) {
    constexpr int NAGI = 10400;
    constexpr int NAGIS_STORY = 3000401;
    // NAGI is a compile-time constant passed by value, so the lambda can use it without capturing
    // it.
    beforeHome = [] { RaiseAFriendship(NAGI); };
    GoHome();
    game.WaitUntilTouchable("UnlockWindow/Read");
    game.RunSeconds(0.5f);
    game.Screenshot("town/home-story-unlocked");
    game.Server().SetHeld(true);
    game.Tap("UnlockWindow/Read");
    game.WaitUntil("the town to leave for the story", [&] {
        const Handle<TownMain> town = Scene();
        return (town && town->NextTransitSceneID() == eSceneID::ADV) || SceneLoader::Inst()->GetScene(eSceneID::ADV);
    });
    EXPECT_EQ(game.Root().GlobalParam()->AdvID(), NAGIS_STORY);
    EXPECT_TRUE(game.Root().GlobalParam()->IsHomeModeStart()) << "the story comes back to the home";
}

TEST_F(HomeJourney, AStoryToldAndPutOffLeavesThePlayerAtTheHome) {
    beforeHome = [] { RaiseAFriendship(10400); };
    GoHome();
    game.WaitUntilTouchable("UnlockWindow/Read");
    // The back key closes the notice without reading the story, so the town must not leave for
    // another scene.
    game.Back();
    game.WaitUntil("the notice to close", [&] { return !game.Root().GetCharaUnlockWindow()->IsOpen(); });
    WaitForTheHome();
    EXPECT_EQ(Scene()->NowMode(), TownMain::eMode::Home);
}

/// A battle that was cut off, of a quest that the game no longer knows.
void LeaveABattleCutOff(QuestManager& quests) {
    // The receive ID and the quest ID are set once in the save and copied from there to the
    // manager's working fields, so that the serialised battle and the manager speak of the same
    // quest.
    BattleSystemData save;
    save.Ver = Version::CurrentVersion;
    save.RecvID = 78;
    save.QuestID = 990001;
    quests.SaveResponse = BattleUtility::BSDToSaveResponse(save);
    quests.WorkRecvID = save.RecvID;
    quests.WorkQuestID = save.QuestID;
}

TEST_F(HomeJourney, ACutOffBattleIsOfferedAgainUntilThePlayerLetsItGoAndOneWhoseQuestIsGoneCanOnlyBeLetGo) {
    game.Server().Answer("player/quest_log/reset");
    beforeHome = [this] { LeaveABattleCutOff(*game.Root().QuestMng()); };
    GoHome();
    QuestManager& quests = *game.Root().QuestMng();
    const DatabaseManager& db = *game.Root().DbMng();
    // Declining the restart asks whether to let it go; declining that asks to restart again.
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr(db.GetTextMessage(eText_MessageDB::QuestRestartConfirmTitle)));
    // AnswerMessage presses the named button and gives back the text of the message it pressed it
    // on. This chain of expectations therefore checks the windows and their order at once.
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr(db.GetTextMessage(eText_MessageDB::QuestRestartDeleteTitle)));
    game.RunSeconds(0.3f);
    game.Screenshot("town/home-quest-restart");
    EXPECT_THAT(game.AnswerMessage("Yes"), HasSubstr(db.GetTextMessage(eText_MessageDB::QuestRestartConfirmTitle)));
    // Taken up, the quest is not found: the battle can only be let go.
    EXPECT_THAT(game.AnswerMessage("Ok"), HasSubstr(db.GetTextMessage(eText_MessageDB::QuestRestartFailedTitle)));
    game.WaitUntil("the battle let go", [&] { return game.Server().CountOf("player/quest_log/reset") == 1; });
    game.WaitUntilTouchable("Town_HomeUI/Quest");
    EXPECT_FALSE(quests.IsExistSaveResponse());
    EXPECT_EQ(game.Server().CountOf("player/quest_log/reset"), 1);

    // The second round takes the shorter way: no to the restart, then yes to letting go. The
    // failure message is not met, and the count of resets reaches 2.
    LeaveABattleCutOff(quests);
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    game.Tap("Header/Back");
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr(db.GetTextMessage(eText_MessageDB::QuestRestartConfirmTitle)));
    game.AnswerMessage("Yes");
    game.WaitUntil("the battle let go", [&] { return game.Server().CountOf("player/quest_log/reset") == 2; });
    WaitForTheHome();
}

TEST_F(HomeJourney, ABattleCutOffInItsSecondWaveIsTakenUpAgainThereOnYes) {
    using namespace BattleWorld;
    Serve(game.Server());
    // Lives outside the hook because the hook fills it and the comparison at the end of the test
    // reads it, long after the hook has returned.
    Ref<BattleSystemData> saved;
    beforeHome = [&] {
        // The forest quest is fought into its second wave, and the game is closed there.
        GiveParty(true);
        OrderAndEnterBattle(game);
        // Waves are counted from 0, so WaveIdx 1 is the second wave, and it comes with the second
        // save. The larger limit, 30 * 60 * 4 = 7200, leaves room for the whole first wave to be
        // fought.
        game.WaitUntil(
            "the save of the second wave", [&] { return game.Server().CountOf(SAVE) == 2; }, 30 * 60 * 4);
        // The save is kept in two forms: the raw string is handed back at the next login as it was
        // sent, and the parsed one serves for the comparison later.
        const std::string save = game.Server().Last(SAVE)["questData"].AsString();
        saved = SavedBattleOf(game.Server().Requests().back());
        ASSERT_EQ(saved->WaveIdx, 1);
        // The restart throws away what was prepared for the first run, so the tips and the party
        // are set up once more. The unfinished battle is handed back last, before GoHome
        // continues.
        game.Restart();
        ReadTheTips();
        GiveParty(true);
        // At the next start the login hands back the unfinished quest with the quest list.
        HandBackTheCutOffBattle(game, save);
    };
    GoHome();
    // The saves of the first run are in the count already, so the resumed wave's save is
    // recognised by one more than this. It has to be read before the answer that starts the
    // battle.
    const int savesBefore = game.Server().CountOf(SAVE);
    EXPECT_THAT(game.AnswerMessage("Yes"),
                HasSubstr(game.Root().DbMng()->GetTextMessage(eText_MessageDB::QuestRestartConfirmTitle)));

    game.WaitUntil("the battle scene", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); });
    BattleSystem& resumed = *Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System();
    game.WaitUntil("the resumed wave", [&] { return resumed.Mode() == BattleSystem::eMode::BattleMain; });
    EXPECT_EQ(resumed.BSD()->QuestID, QUEST_ID);
    EXPECT_EQ(resumed.BSD()->WaveIdx, 1) << "the wave it was cut off in";
    EXPECT_EQ(resumed.EnemyParty()->GetJoinCharaNum(false), 1) << "the second wave's one enemy";
    // The hit points must equal those in the save, member by member. A battle started anew at that
    // wave with a full party would fail here if anyone had been hurt.
    for (int slot = 0; slot < 3; ++slot) {
        const Handle<CharacterHandler> member = resumed.PlayerParty()->GetMemberAt(slot);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->CharaBattle()->Param()->Hp, (*saved->PLs)[slot].Param->Hp) << "slot " << slot;
    }
    // The resumed wave writes a save of its own, and its index must still be 1: taking the battle
    // up again neither advances the wave nor goes back to the first.
    game.WaitUntil("the save of the resumed wave", [&] { return game.Server().CountOf(SAVE) == savesBefore + 1; });
    EXPECT_EQ(SavedBattleOf(game.Server().Requests().back())->WaveIdx, 1);
    game.WaitUntil("the first turn", [&] { return resumed.MainStep() == BattleSystem::eMainStep::CommandInput_Wait; });
    game.Screenshot("town/home-quest-resumed");
}

// One row of the table of buttons: where to tap and how to tell that the right scene has begun.
struct WayOut {
    const char* button;
    eSceneID scene;
    /// The scene's first request, which the journey leaves unanswered; none for a scene that asks nothing first.
    const char* request;
};

// Adds the parameter to the fixture, so the same way home is taken anew for each button of the
// table.
class HomeWaysOut : public HomeJourney, public testing::WithParamInterface<WayOut> {};

TEST_P(HomeWaysOut, EachButtonStartsItsScene) {
    const WayOut& way = GetParam();
    ReachTheHome();
    // Held before the tap, so that the scene's first request stays open and the scene remains
    // where the checks below can find it.
    game.Server().SetHeld(true);
    game.Tap(way.button);
    game.WaitUntil("the town to leave for the scene", [&] {
        const Handle<TownMain> town = Scene();
        return (town && town->NextTransitSceneID() == way.scene) || SceneLoader::Inst()->GetScene(way.scene);
    });
    // For rows without a request the test ends with the town leaving. For the others it goes on
    // until the request is out, and by then the scene must be loaded.
    if (way.request) {
        game.WaitUntil("the scene's first request", [&] { return game.Server().CountOf(way.request) >= 1; });
        EXPECT_TRUE(SceneLoader::Inst()->GetScene(way.scene)) << way.button;
    }
}

// The present scene is not in the game yet: the way there ends as the town leaves for it.
INSTANTIATE_TEST_SUITE_P(, HomeWaysOut,
                         testing::Values(WayOut{"Town_HomeUI/Quest", eSceneID::Quest, "player/quest/get_all"},
                                         WayOut{"Town_HomeUI/Gacha", eSceneID::Gacha, "player/gacha/get_all"},
                                         WayOut{"Town_HomeUI/Present", eSceneID::Present, nullptr},
                                         WayOut{"Town_HomeUI/UserInfo", eSceneID::Menu, nullptr}));

/// Where a building's touch lands on the screen.
Vector2 OnScreen(int point) {
    // Goes from the build point to its node in the build tree, to the object placed there, to the
    // model's child named Hit, and projects that position with the main camera. The result holds
    // for the camera as it stands now, so it has to be asked for after a change of mode and not
    // before. The point must carry a building, as nothing is checked on the way.
    const Handle<TownBuilder> builder = World::FindComponent<TownBuilder>();
    const auto link = builder->GetBuildTree()->GetBuildPointTreeNode(point);
    const auto handler = link->m_Pakage->GetHandle().As<TownObjModelHandle>();
    const Vector3 at = Camera::Main()->WorldToScreenPoint(handler->Model()->Find("Hit")->Position());
    return {at.x, at.y};
}

struct Building {
    /// Its build point.
    int point;
    eSceneID scene;
    /// The building lies under the home screen's character: it is tapped in the town mode, and there the training
    /// yard asks through its select window first.
    bool fromTheTown = false;
};

// Runs the same test for each building of the table, with a new game and town every time.
class HomeBuildings : public HomeJourney, public testing::WithParamInterface<Building> {};

TEST_P(HomeBuildings, ATappedMenuBuildingLeavesForItsScene) {
    const Building& building = GetParam();
    ReachTheHome();
    // Leaving the home screen comes first for these buildings. The wait for the build button makes
    // sure that the town mode is reached before the position on the screen is worked out.
    if (building.fromTheTown) {
        game.Tap("Header/Back");
        game.WaitUntilTouchable("Town_TownUI/Main/Build");
    }
    game.Server().SetHeld(true);
    // The place is computed at the moment of the tap, with the camera of the mode the town is in
    // by then.
    game.TapAt(OnScreen(building.point));
    // Just this building needs a second tap, on the Room button of the select window; the others
    // leave at the first.
    if (building.scene == eSceneID::Training) {
        game.Tap("Town_TownUI/Select/Room");
    }
    game.WaitUntil("the town to leave for the scene", [&] {
        const Handle<TownMain> town = Scene();
        return (town && town->NextTransitSceneID() == building.scene) || SceneLoader::Inst()->GetScene(building.scene);
    });
}

// The quest board, the gacha's spring and the mission box lie under the home screen's buttons, which lead to the same
// places.
INSTANTIATE_TEST_SUITE_P(, HomeBuildings,
                         testing::Values(Building{0, eSceneID::Room},
                                         Building{TownUtility::MakeMenuPointID(1204), eSceneID::Shop},
                                         Building{TownUtility::MakeMenuPointID(1201), eSceneID::Edit, true},
                                         Building{TownUtility::MakeMenuPointID(1203), eSceneID::Training, true}));

} // namespace
