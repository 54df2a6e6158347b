#include "support/ServedTour.h"

#include "assets/sound/SoundManager.h"
#include "data/master/WebDataListUtil.h"
#include "data/player/UserDataManager.h"
#include "goals/loginbonus/LoginBonusUI.h"
#include "goals/mission/MissionManager.h"
#include "goals/mission/PanelMissionUI.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/web/WebView.h"
#include "quest/model/QuestManager.h"
#include "room/scene/RoomMain.h"
#include "room/ui/RoomUI.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "system/session/LoginManager.h"
#include "town/TownUtility.h"
#include "town/handlers/TownObjModelHandle.h"
#include "town/home/HomeUI.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/info/InfoPages.h"

namespace {

constexpr const char* LOGIN_BONUS = "LoginBonus_LoginBonusUI";
constexpr const char* TEN_DRAW = "Gacha_GachaSelectUI/Buttons/Multi";
constexpr int ROOM_TIPS[] = {3000, 3001, 3002};
/// Four minutes of play: a battle by auto, a draw's presentation.
constexpr int LONG_WAIT = 30 * 60 * 4;

std::string In(const char* screen, const std::string& what) {
    return std::string(screen) + "/" + what;
}

} // namespace

ServedTour::ServedTour(GameJourney& game, ServedPlayer& served) : game(game), served(served) {
    // Tips that a player has read, and that would hold the home's notices back. The town's are read in its tutorial.
    for (const auto tip : {eTutorialTipsListDB::ContentRoom_001, eTutorialTipsListDB::FIRST_BEGINNERS_MISSION}) {
        served.tips.push_back(ToInt(tip));
    }
    // And those of the room, read in an earlier visit.
    for (const int tip : ROOM_TIPS) {
        served.tips.push_back(tip);
    }
}

void ServedTour::Shoot(const std::string& name, Target::Line line) {
    if (!screenshots.empty()) {
        game.RunSeconds(1);
        game.Screenshot(screenshots + "_" + name, line);
    }
}

void ServedTour::DismissTips() {
    // A first visit may explain itself in more than one window, one after another.
    constexpr int MAX_WINDOWS = 5;
    game.RunSeconds(1);
    for (int window = 0; window < MAX_WINDOWS && game.Shows("TipsWindow/Viewport"); ++window, game.RunSeconds(1)) {
        game.WaitUntilTouchable("TipsWindow/Viewport");
        while (!game.CanTouch("TipsWindow/Close")) {
            game.Tap("TipsWindow/Next");
            game.RunSeconds(0.5f);
        }
        game.Tap("TipsWindow/Close");
    }
}

void ServedTour::WaitForTheHome() {
    game.WaitUntil(
        "the home screen",
        [] {
            const auto home = World::FindComponent<HomeUI>();
            return home && home->UIState() == HomeUI::eUIState::Main;
        },
        LONG_WAIT);
    game.WaitUntilTouchable("Town_HomeUI/Quest");
}

void ServedTour::BackToTheHome() {
    game.WaitUntil(
        "the way back home",
        [&] {
            const auto home = World::FindComponent<HomeUI>();
            if (home && home->UIState() == HomeUI::eUIState::Main && game.CanTouch("Town_HomeUI/Quest")) {
                return true;
            }
            if (game.CanTouch("Header/Back")) {
                game.Tap("Header/Back");
            } else if (game.CanTouch(In(LOGIN_BONUS, "Skip"))) {
                game.Tap(In(LOGIN_BONUS, "Skip"));
            } else if (game.CanTouch("QuestUnlockWindow/Later")) {
                // A person's quest that a friendship opened is offered on the way; this player goes on home.
                game.Tap("QuestUnlockWindow/Later");
            }
            game.RunFrames(4);
            return false;
        },
        LONG_WAIT);
}

void ServedTour::PassTheLoginBonus(bool shoot) {
    // The day's login bonus comes before the home, after each login.
    game.WaitUntil(
        "the login bonus", [] { return World::FindComponent<LoginBonusUI>() != nullptr; }, LONG_WAIT);
    const Handle<LoginBonusUI> bonus = World::FindComponent<LoginBonusUI>();
    game.WaitUntil(
        "today's stamp", [&] { return bonus->Step() == LoginBonusUI::eStep::Idle; }, LONG_WAIT);
    if (shoot) {
        Shoot("login_bonus");
    }
    game.WaitUntil(
        "the login bonus to end",
        [&] {
            if (!bonus || bonus->IsMenuEnd()) {
                return true;
            }
            if (game.CanTouch(In(LOGIN_BONUS, "Skip"))) {
                game.Tap(In(LOGIN_BONUS, "Skip"));
            }
            game.RunFrames(10);
            return false;
        },
        LONG_WAIT);
}

void ServedTour::SignUp(const std::string& name) {
    game.StartToTitle();
    if (size) {
        game.Resize(size->first, size->second);
    }
    // The one step that is not a tap: this game's title leads to the menu, and the download that leads a new device
    // to the sign-up has nothing to fetch here. The music's sheet is loaded as the download loads it on its way out.
    game.Root().SoundMng()->LoadCueSheet(eSoundCueSheetDB::BGM);
    game.Root().GetLoadingUI()->Open();
    game.RunSeconds(2);
    // As leaving the title does: the wide-screen bars show their pictures from here on.
    game.Root().SetCineScoImagesm(true);
    game.Root().GetSceneLoader()->TransitSceneAsync(eSceneID::Signup);
    game.Type("SignupUI/Name", name);
    game.Tap("SignupUI/Decide");
    PlayTheTutorial();
    WaitForTheHome();
    FollowTheTownsTutorial();
}

void ServedTour::GoHome() {
    LogIn();
    WaitForTheHome();
}

void ServedTour::LogIn() {
    // The two steps that are not taps. This game's title fills the player from the device and logs in nowhere: the
    // login that a title with a server would send comes first, and then the header's Home shortcut, whose menu stays
    // shut in this game.
    const int fetched = game.Server().CountOf("player/get_all");
    game.Root().GetLoginManager()->Request_Login(false, {}, {});
    game.WaitUntil("the player's data", [&] {
        return game.Server().CountOf("player/get_all") > fetched && !game.Root().ConnectingIcon()->IsOpenConnecting();
    });
    // And the quests' lists and the missions, as a start that logs in asks for them next: a battle that the login
    // handed back is offered again only for a quest that the lists hold.
    bool isListed = false;
    game.Root().QuestMng()->Request_QuestGetAll(Unowned([&] { isListed = true; }));
    game.WaitUntil("the quests' lists", [&] { return isListed; });
    game.Root().MissionMng()->Prepare();
    game.WaitUntil("the missions", [&] { return game.Root().MissionMng()->IsDonePrepare(); });
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Home);
    PassTheLoginBonus(false);
}

void ServedTour::WinAQuest() {
    OpenTheQuest(FirstChapter::QUEST_1);
    game.WaitUntilTouchable("Edit_PartyEditUI/Decide");
    game.Tap("Edit_PartyEditUI/Decide");
    StartTheBattle(0);
    TurnAutoOn();
    Shoot("battle");
    TakeTheResult("result");
    BackToTheHome();
}

void ServedTour::DrawTen() {
    game.Tap("Town_HomeUI/Gacha");
    game.WaitUntilUncovered("Gacha");
    DismissTips();
    game.Tap(TEN_DRAW);
    SummonToTheList();
    Shoot("draw");
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Close");
    game.WaitForScene("Gacha");
    game.WaitUntilTouchable(TEN_DRAW);
    BackToTheHome();
}

void ServedTour::SummonToTheList() {
    game.AnswerMessage("Yes");
    game.WaitForScene("GachaPlay");
    game.WaitUntil(
        "the summoner", [&] { return game.Shows("Gacha_GachaPlayUI/WaitTouch/Prompt"); }, LONG_WAIT);
    game.Tap("Gacha_GachaPlayUI/Tap");
    game.WaitUntilTouchable("Gacha_GachaPlayUI/AllSkip", LONG_WAIT);
    game.Tap("Gacha_GachaPlayUI/AllSkip");
    // The tap area lies over everything: the draw's introductions go on by taps anywhere.
    game.WaitUntil(
        "the draw's list",
        [&] {
            if (game.CanTouch("Gacha_GachaPlayUI/Result/Buttons/Close")) {
                return true;
            }
            game.TapScreen();
            game.RunFrames(30);
            return false;
        },
        LONG_WAIT);
}

void ServedTour::ReceiveMissionsAndPresents() {
    game.Tap("Town_HomeUI/Mission");
    game.WaitUntilTouchable("Mission_MissionUI/ReceiveAll");
    DismissTips();
    Shoot("missions");
    game.Tap("Mission_MissionUI/ReceiveAll");
    game.WaitUntil("the rewards", [&] {
        // The window lists all but the starter missions.
        return std::ranges::none_of(served.missions,
                                    [](const ServedPlayer::Mission& mission) {
                                        return mission.category != mission.STARTER && mission.IsWaiting();
                                    }) &&
               !game.Root().ConnectingIcon()->IsOpenConnecting();
    });
    game.WaitUntilTouchable("Mission_MissionUI/Close");
    game.Tap("Mission_MissionUI/Close");
    game.WaitUntil("the window to go", [&] { return !game.Root().MissionMng()->IsOpenUI(); });
    WaitForTheHome();

    const auto isStarterLeft = [&] {
        return std::ranges::any_of(served.missions, [](const ServedPlayer::Mission& mission) {
            return mission.category == ServedPlayer::Mission::STARTER && mission.state != mission.RECEIVED;
        });
    };
    if (isStarterLeft()) {
        OpenTheBeginnersPanel();
        game.WaitUntilTouchable("PanelMissionUITemplate/ReceiveAll");
        Shoot("beginners_rewards");
        game.Tap("PanelMissionUITemplate/ReceiveAll");
        game.WaitUntil("the starter rewards", [&] {
            const auto home = World::FindComponent<HomeUI>();
            return !isStarterLeft() && home && home->BeginnersMission() &&
                   home->BeginnersMission()->localState() == PanelMissionUI::eLocalState::Idle;
        });
        game.Tap("Header/Back");
        // With none left, the beginners' button gives way to the profile's.
        game.WaitUntilTouchable("Town_HomeUI/UserInfo");
        WaitForTheHome();
    }

    game.Tap("Town_HomeUI/Present");
    game.WaitUntilUncovered("Present");
    DismissTips();
    game.WaitUntilTouchable("Present_PresentUI/GetAll");
    game.Tap("Present_PresentUI/GetAll");
    game.WaitFor("ResultWindow/Result");
    Shoot("presents");
    game.Tap("ResultWindow/FooterLesser");
    game.WaitUntilGone("ResultWindow/Result");
    BackToTheHome();
}

void ServedTour::OpenTheBeginnersPanel() {
    game.Tap("Town_HomeUI/Beginners");
    game.WaitUntil("the beginners' panel", [] {
        const auto home = World::FindComponent<HomeUI>();
        return home && home->BeginnersMission() &&
               home->BeginnersMission()->localState() == PanelMissionUI::eLocalState::Idle;
    });
}

void ServedTour::TrainAParty() {
    constexpr const char* PARTY = "TrainingUI/Main/Sheet/Parties/Rows/PartyRow[0]";
    constexpr const char* ORDER = "TrainingUI/Result/Sheet/ReadyButtons/";
    constexpr int YARD = 1203;
    game.Tap("Header/Back");
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    TapBuilding(TownUtility::MakeMenuPointID(YARD));
    game.Tap("Town_TownUI/Select/Room");
    game.WaitUntilUncovered("Training");
    DismissTips();
    game.WaitUntilTouchable(PARTY);
    game.Tap(PARTY);
    game.WaitUntilTouchable("TrainingUI/Main/Sheet/Trainings/List/Cell");
    game.Tap("TrainingUI/Main/Sheet/Trainings/List/Cell");
    game.WaitUntilTouchable(In(ORDER, "Recommend"));
    game.Tap(In(ORDER, "Recommend"));
    game.WaitUntilTouchable(In(ORDER, "Decide"));
    Shoot("training");
    game.Tap(In(ORDER, "Decide"));
    game.WaitUntilTouchable(PARTY);
    // The hour of the order passes; on the served clock, which may be another day than the game's, whose next home
    // then brings that day's login bonus.
    const DateTime done(2024, 5, 1, 13, 0, 1);
    if (game.Root().ServerTime().Day() != done.Day() || game.Root().ServerTime().Month() != done.Month()) {
        served.loginBonusDue = true;
        ++served.loginBonusDay;
    }
    // The hour runs out over three seconds of play, so that its countdown is seen to run down.
    constexpr int STEPS = 90;
    const DateTime start = done.AddMinutes(-60);
    for (int step = 1; step <= STEPS; ++step) {
        game.Root().SetServerTime(start.AddSeconds(3600.0 * step / STEPS));
        game.RunFrames(1);
    }
    game.WaitUntil("the order done", [&] { return game.Shows("TrainingUI/Main/Sheet/Parties/Rows/PartyRow/Done"); });
    game.WaitUntilTouchable(PARTY);
    game.Tap(PARTY);
    // The members' gains play a while before the player skips the rest.
    game.RunSeconds(2);
    game.WaitUntil(
        "the training's result",
        [&] {
            if (game.CanTouch("TrainingUI/Result/Sheet/ResultButtons/Close")) {
                return true;
            }
            for (const char* next : {"TrainingUI/Result/Skip", "UnlockWindow/Window/Ok", "RewardUI/Main/Box/Close"}) {
                if (game.CanTouch(next)) {
                    game.Tap(next);
                    break;
                }
            }
            game.RunFrames(10);
            return false;
        },
        LONG_WAIT);
    Shoot("training_result");
    game.Tap("TrainingUI/Result/Sheet/ResultButtons/Close");
    game.WaitUntilTouchable(PARTY);
    BackToTheHome();
}

Vector2 ServedTour::BuildingOnScreen(int point) const {
    const Handle<TownBuilder> builder = World::FindComponent<TownBuilder>();
    const auto handle =
        builder->GetBuildTree()->GetBuildPointTreeNode(point)->m_Pakage->GetHandle().As<TownObjModelHandle>();
    const Vector3 at = Camera::Main()->WorldToScreenPoint(handle->Model()->Find("Hit")->Position());
    return {at.x, at.y};
}

void ServedTour::TapBuilding(int point) {
    game.TapAt(BuildingOnScreen(point));
}

void ServedTour::WaitForTheRoom(int64_t playerId) {
    game.WaitUntil(
        "the room, idle",
        [&] {
            const auto main = World::FindComponent<RoomMain>();
            return main && main->PlayerID() == playerId && main->GetRoomUI() && main->Step() == RoomMain::eStep::Idle &&
                   main->GetRoomUI()->UIState() == RoomUI::eUIState::Main;
        },
        LONG_WAIT);
    game.WaitUntil("the curtain to lift", [&] { return !game.Root().GetLoadingUI()->IsOverlay(); });
}

void ServedTour::EnterTheRoom() {
    TapBuilding(ServedTown::INN_POINT);
    WaitForTheRoom(-1);
    DismissTips();
}

void ServedTour::VisitTheRoom() {
    EnterTheRoom();
    Shoot("room");
    BackToTheHome();
}

void ServedTour::ReadANotice() {
    constexpr const char* LINK = "灯まつりのご案内";
    // The notices' first page, as the page server gives it to this player: a link to the notice.
    std::map<std::string, std::string> site = ServedPlayer::NoticeSite();
    site[WebDataListUtil::GetIDToAdress(InfoPages::TABS[0])] =
        fmt::format(R"(<h1>お知らせ</h1><p><a href="message:{}">{}</a></p>)", ServedPlayer::NOTICE_PAGE, LINK);
    WebView::ReplaceNetwork([site](const std::string& address) -> std::optional<std::string> {
        const auto page = site.find(address.substr(0, address.find('?')));
        return page == site.end() ? std::nullopt : std::optional(page->second);
    });
    game.Tap("Town_HomeUI/Main/Corner/Notices");
    const auto corners = game.WaitFor(ByText(LINK, "WebView"))->WorldCorners();
    game.RunFrames(2);
    game.TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    game.WaitFor(ByText("灯まつりのお知らせ", "WebView"));
    const auto pictures = [] {
        const Handle<Node> page = Node::FindInWorld("WebView/Pane/Page");
        return page ? Count(page->GetComponentsInChildren<RawImage>()) : 0;
    };
    game.WaitUntil("the notice's first pictures", [&] { return pictures() > 0; });
    Shoot("notice");
    // Strokes of a finger, each read a while, down to its end.
    constexpr int MAX_STROKES = 40;
    for (int stroke = 0; !game.ShowsText("おしまい"); ++stroke) {
        if (stroke == MAX_STROKES) {
            throw std::runtime_error("the notice does not scroll to its end");
        }
        game.Drag("WebView/Pane", {0, 400});
        game.RunSeconds(0.5f);
    }
    game.WaitUntil("the pictures at the notice's end", [&] { return pictures() > 0; });
    game.Tap("InfoUI/Close");
    game.WaitUntil("the notices to close", [&] { return !game.Root().OverlayUIMng()->IsOpen(eOverlaySceneID::Info); });
    WebView::ReplaceNetwork({});
    BackToTheHome();
}

void ServedTour::ReturnToTheTitle() {
    game.Tap("Town_HomeUI/UserInfo");
    game.WaitUntilUncovered("Menu");
    DismissTips();
    game.WaitUntil(
        "the menu's top",
        [&] {
            if (game.CanTouch("MenuTopUI/Title")) {
                return true;
            }
            if (game.CanTouch("GlobalUI/Back")) {
                game.Tap("GlobalUI/Back");
            }
            game.RunFrames(4);
            return false;
        },
        LONG_WAIT);
    game.Tap("MenuTopUI/Title");
    game.AnswerMessage("Yes");
    game.WaitForTitle();
}
