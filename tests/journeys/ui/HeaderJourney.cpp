/*
 * Drives what the game root keeps across scenes: the header with its back button, the loading
 * screen, the connecting icon and the background pictures. The tests open a bare panel in place of
 * a real screen, since the header's back button answers only for a panel in header mode. Calls go
 * straight to the root's objects, while results are mostly read from the nodes a player would see.
 * Presses of the back button and shortcuts arrive in one shared list, as false and true.
 */
#include "support/Journey.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/MasterRankDB.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "support/GameRoot.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundHandler.h"

namespace {

using eBackGroundID = UIBackGroundManager::eBackGroundID;
using eLayer = UIBackGroundManager::eBackGroundOrderID;

class HeaderJourney : public testing::Test {
protected:
    /// A screen with nothing on it but a panel in header mode.
    Handle<UIGroup> OpenScreen() {
        const auto panel = Node::Create("Screen")->AddComponent<UIGroup>();
        panel->SetEnableGlobalUIMode(true);
        panel->Open();
        backgrounds.Open(eLayer::Low, eBackGroundID::Menu, false);
        header.Open();
        header.SetBackButtonCallBack(Unowned([this](bool isShortCut) { backs.push_back(isShortCut); }));
        // The header and its scene info move in separately, so both have to rest before anything
        // is measured or tapped.
        game.WaitUntil("the header", [&] { return header.IsWait() && !header.IsPlayingInOutSceneInfo(); });
        return panel;
    }

    // Counts handlers in the tree, so a replaced picture that was left behind shows up as a number
    // above 1.
    int ShownBackGrounds() { return Count(backgrounds.GetComponentsInChildren<UIBackGroundHandler>()); }

    /// The two small buttons take a whole finger, keep their small look, and cover nothing else that is touched.
    void ExpectFingerSizedAddButtons(const std::string& screen) {
        // Dividing by the bar's 920 units gives the screen's scale, so the limits below hold at
        // each shape. A bar 1380 pixels wide gives 1.5, and an area then needs at least 87.9 * 1.5
        // = 131.85 pixels.
        const float scale = RectUtility::ScreenRect(game.WaitFor("Header/Bar")).width / 920;
        const Rect back = RectUtility::ScreenRect(game.WaitFor("Header/Back"));
        std::vector<Rect> areas;
        for (const char* button : {"Header/AddStamina", "Header/AddGem"}) {
            const Rect area = RectUtility::ScreenRect(game.WaitFor(button));
            EXPECT_GE(area.width / scale, 87.9f) << button << " at " << screen;
            EXPECT_GE(area.height / scale, 87.9f) << button << " at " << screen;
            // The plate is the part that is seen. It stays 56 units wide, while the area around it
            // that takes the finger is larger.
            EXPECT_NEAR(RectUtility::ScreenRect(game.WaitFor(std::string(button) + "/Plate")).width / scale, 56, 0.5f)
                << button << " at " << screen;
            EXPECT_TRUE(game.CanTouch(button)) << button << " at " << screen;
            EXPECT_FALSE(area.Overlaps(back)) << button << " at " << screen;
            areas.push_back(area);
        }
        // Areas larger than their plates could run into each other, and a finger aimed at one
        // button would then press its neighbour.
        EXPECT_FALSE(areas[0].Overlaps(areas[1])) << screen;
    }

    Journey game;
    // Members are built in the order they are declared: the journey has to exist before the root
    // starts, and the references below need a root that is running. Moving one of these lines up
    // breaks the fixture.
    GameSystem& root = StartGameRoot();
    GlobalUI& header = *root.GetGlobalUI();
    LoadingUI& loading = *root.GetLoadingUI();
    UIBackGroundManager& backgrounds = *root.BackGroundManager();
    std::vector<bool> backs;
};

} // namespace

TEST_F(HeaderJourney, ShowsThePlayerAndThePlace) {
    UserData& player = *root.UserDataMng()->GetUserData();
    player.SetLv(12);
    player.SetLvExp(30);
    player.SetGold(1'234'500);
    player.SetLimitedGem(860);
    player.Stamina().SetValueMax(48);
    player.Stamina().SetValue(31, true);
    player.Stamina().SetRemainSec(185);
    header.SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Library);
    OpenScreen();
    EXPECT_EQ(game.TextOf("Header/Gold"), "1,234,500");
    EXPECT_EQ(game.TextOf("Header/Stamina"), "31/48");
    game.Screenshot("ui/header");
    ExpectFingerSizedAddButtons("16:9");

    // A new level with the same experience.
    player.SetLv(13);
    game.RunFrames();
    // Computed from the table for level 13, less the 30 points the player already has, so the
    // check does not depend on the numbers in the table.
    const int needed = MasterRankDB_Ext::GetNextExp(root.DbMng()->GetMasterRankDB(), 13);
    EXPECT_EQ(game.TextOf("Header/ExpLeft"), Format("{0:#,0}", needed - 30));

    // The returned entry is what takes this scene info off the stack again below; until then its
    // title is the one shown.
    const auto entry = header.AddSceneInfoStack(eBackButtonIconType::Home, eSceneInfo::Present);
    EXPECT_EQ(game.TextOf("Header/Title"), "プレゼント");
    game.Resize(1024, 768);
    // Gives the layout time to settle at the new shape before the buttons are measured.
    game.RunSeconds(0.5f);
    game.Screenshot("ui/header_4x3");
    ExpectFingerSizedAddButtons("4:3");
    game.Resize(1500, 750);
    game.RunSeconds(0.5f);
    game.Screenshot("ui/header_2x1");
    ExpectFingerSizedAddButtons("2:1");
    header.RemoveSceneInfoStack(entry);
    EXPECT_FALSE(game.ShowsText("プレゼント"));
}

TEST_F(HeaderJourney, TheStaminaShownFollowsItsValueAndMaximumAndATextWrittenOverIsPutBack) {
    UserData& player = *root.UserDataMng()->GetUserData();
    player.Stamina().SetValueMax(48);
    player.Stamina().SetValue(31, true);
    // No stamina comes back while the steps run.
    player.Stamina().SetRemainSec(1000);
    OpenScreen();
    // Looked up once and kept, so that the steps below all read and overwrite the same text.
    const Handle<Text> shown = game.WaitFor("Header/Stamina")->GetComponent<Text>();
    ASSERT_TRUE(shown);
    // Each step starts from what the one before it left, so their order matters. The header should
    // show 31/48, 30/48, again 30/48 in place of the 0/0 written over it, 30/30, 30/60 and at last
    // 75/60.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"nothing changes", [] {}},
        {"the stamina falls", [&] { player.Stamina().SetValue(30, true); }},
        {"the text is written over", [&] { shown->SetText("0/0"); }},
        {"the maximum falls to it, which stops the count", [&] { player.Stamina().SetValueMax(30); }},
        {"the maximum rises past it", [&] { player.Stamina().SetValueMax(60); }},
        {"the stamina passes it", [&] { player.Stamina().SetValue(75, false); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        // One frame is all the header gets to notice the change.
        game.RunFrames(1);
        EXPECT_EQ(shown->GetText(), UIUtility::StaminaValueToString(player.Stamina().GetValue(), true, true) + "/" +
                                        UIUtility::StaminaValueToString(player.Stamina().GetValueMax(), false, true))
            << what;
    }
    // States the last step's result outright: a value above the maximum has the count-stop look,
    // and the maximum has not.
    EXPECT_EQ(shown->GetText(), UIUtility::GetCountStopString("75") + "/60");

    // Set by hand: the count stops at the player's own maximum, whatever maximum is given.
    header.SetEnableUpdateDisp(false);
    header.SetUserStamina(40, 60);
    player.Stamina().SetValueMax(40);
    // Both arguments are the same as before and only the player's own maximum has changed, from 60
    // to 40. A header that compared just its arguments would skip this call and keep the old look.
    header.SetUserStamina(40, 60);
    EXPECT_EQ(shown->GetText(), UIUtility::GetCountStopString("40") + "/60");
}

TEST_F(HeaderJourney, TheBackButtonIsLiveOnlyWithAPanelInHeaderMode) {
    const auto panel = OpenScreen();
    game.Tap("Header/Back");
    game.Back();
    game.RunFrames(2);
    // The button on the screen and the back key both report false, which means an ordinary step
    // back and not a shortcut.
    EXPECT_EQ(backs, std::vector({false, false}));

    panel->SetEnableInput(false);
    // New scene info must not bring the button back to life while the panel takes no input.
    header.SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Option);
    game.RunSeconds(1);
    game.TapRegardless("Header/Back");
    game.Back();
    // Still the two presses from before: neither the tap nor the key got through.
    EXPECT_EQ(backs.size(), 2u);

    header.Close();
    game.WaitUntil("the header to go", [&] { return header.IsHide(); });
}

TEST_F(HeaderJourney, AShortCutLeavesThroughTheScreenAndItsLastState) {
    // An empty scene under this name gives the shortcut somewhere to arrive.
    Scenes::Define("Menu", []() -> Result<std::vector<Handle<Node>>> { return std::vector<Handle<Node>>(); });
    OpenScreen();
    header.StartShortCut(GlobalUI::eShortCutButton::Library);
    // A shortcut asks the screen to leave through the same callback as the back button, but with
    // true. The loading screen comes later, from the last state.
    EXPECT_EQ(backs, std::vector({true}));
    EXPECT_FALSE(loading.IsOverlay());

    const auto main = Node::Create("Main")->AddComponent<GameStateMain>();
    // Title is the planned next scene, but the shortcut chosen above goes first, and the test
    // waits for Menu.
    main->SetNextTransitSceneID(eSceneID::Title);
    CommonState_Final last(main);
    last.OnStateEnter();
    // The comma runs one update of the state for each check and then tests the handle, which turns
    // empty when its component goes with the old scene.
    game.WaitUntil("the scene to go", [&] { return last.OnStateUpdate(), !main; });
    game.WaitForScene("Menu");
    // The loading screen still covers the new scene, while the header is closed and has forgotten
    // the shortcut.
    EXPECT_EQ(loading.Step(), LoadingUI::eStep::Overlay);
    EXPECT_FALSE(header.IsSelectedShortCut() || header.IsOpen());
}

TEST_F(HeaderJourney, TheLoadingScreenCoversTheScreenAndTellsTips) {
    OpenScreen();
    loading.Open(LoadingUI::eDisplayMode::Default, eTipsCategory::Town);
    loading.EnableDelay();
    // Right after EnableDelay() this progress must not bring up the gauge, though the header can
    // no longer be touched.
    loading.UpdateProgress(0.4f);
    EXPECT_FALSE(game.Shows("LoadingScreen/Progress") || game.CanTouch("Header/Back"));

    const std::string tip = game.TextOf("LoadingScreen/Tips");
    EXPECT_FALSE(game.ShowsText("Now Loading"));
    game.Tap("LoadingScreen/NextTip");
    EXPECT_NE(game.TextOf("LoadingScreen/Tips"), tip);
    loading.UpdateProgress(0.4f);
    game.WaitFor("Mark/Dot3");
    game.Screenshot("ui/loading");
    // A wider screen keeps the mark clear of its side bars.
    game.Resize(1500, 750);
    game.RunFrames(2);
    const Rect shown = root.UICamera()->PixelRect();
    for (const char* part : {"Mark/Lantern", "Mark/Dot3", "LoadingScreen/Progress"}) {
        const Rect place = RectUtility::ScreenRect(game.WaitFor(part));
        EXPECT_TRUE(place.x >= shown.x && place.Max().x <= shown.Max().x) << part;
    }
    // Distance from the mark's right edge to that of the picture. The mark is measured anew at
    // each call, because the second display mode is checked with it too.
    const auto markGap = [&] {
        return shown.Max().x - RectUtility::ScreenRect(game.WaitFor("LoadingScreen/Mark")).Max().x;
    };
    EXPECT_NEAR(markGap(), 32, 1);
    game.Screenshot("ui/loading_2x1");

    loading.Close();
    // Closing takes time with the curtain, so the screen may not report itself complete at once.
    EXPECT_FALSE(loading.IsComplete());
    game.Tap("Header/Back");
    EXPECT_FALSE(loading.IsOverlay());

    // Without the curtain the whole screen is narrowed to the picture, and goes on the next frame.
    loading.Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    game.WaitFor("Mark/Dot3");
    // The gap shrinks with the picture. If that were 1350 pixels wide, 32 would become 32 * 1350 /
    // 1500 = 28.8.
    EXPECT_NEAR(markGap(), 32 * shown.width / 1500, 1);
    game.Screenshot("ui/loading_quick_2x1");
    loading.Close();
    game.RunFrames(1);
    EXPECT_TRUE(loading.IsComplete() && !loading.IsOverlay());
}

TEST_F(HeaderJourney, TheIndicatorStaysItsMinimumTime) {
    OpenScreen();
    root.ConnectingIcon()->Open();
    // Closed in the same frame it was opened, and still it has to cover the header nine frames
    // later.
    root.ConnectingIcon()->Close();
    game.RunFrames(9);
    EXPECT_FALSE(game.CanTouch("Header/Back"));
    game.Screenshot("ui/connecting");
    game.Tap("Header/Back");
    // Once the tap on the header has gone through, the icon must be closed.
    EXPECT_FALSE(root.ConnectingIcon()->IsOpenConnecting());
}

TEST_F(HeaderJourney, AnIndicatorOpenedAfterItsAnswerDoesNotCoverTheErrorWindow) {
    Scenes::Define("Title", []() -> Result<std::vector<Handle<Node>>> { return std::vector<Handle<Node>>(); });
    OpenScreen();
    header.Request_GetBadge();
    root.ConnectingIcon()->Open();
    game.WaitFor(ByText(APIUtility::ERROR_TITLE));
    // This tap needs the error window to be reachable, which an icon left in front would prevent.
    game.Tap("MessageWindow/Ok");
    // Going back to the title has to take both the header and the background picture away.
    game.WaitUntil("the return to the title", [&] { return header.IsHide() && ShownBackGrounds() == 0; });
}

TEST_F(HeaderJourney, BackGroundsReplaceEachOtherAndLeaveNothingBehind) {
    backgrounds.Open(eLayer::Low, "NotInstalled", true);
    EXPECT_EQ(backgrounds.GetHandler(eLayer::Low)->FilePath(), "BG_Menu_Com_02_13");
    game.RunSeconds(1);
    // A missing picture asked for again is looked for again, and its stand-in loads anew; the stand-in asked for by
    // its own name is already there.
    const Handle<UIBackGroundHandler> standIn = backgrounds.GetHandler(eLayer::Low);
    backgrounds.Open(eLayer::Low, eBackGroundID::Menu, true);
    EXPECT_EQ(backgrounds.GetHandler(eLayer::Low), standIn);
    backgrounds.Open(eLayer::Low, "NotInstalled", true);
    // Comparing handlers tells a picture loaded anew from one that was kept; the path is the same
    // in both cases.
    EXPECT_NE(backgrounds.GetHandler(eLayer::Low), standIn);
    EXPECT_EQ(backgrounds.GetHandler(eLayer::Low)->FilePath(), "BG_Menu_Com_02_13");
    game.RunSeconds(1);
    EXPECT_EQ(ShownBackGrounds(), 1);

    // More changes than there are handlers.
    for (const auto id : {eBackGroundID::Shop, eBackGroundID::Trade, eBackGroundID::Build, eBackGroundID::Weapon,
                          eBackGroundID::Quest}) {
        // The five changes follow each other without a frame between them, so the earlier ones are
        // overtaken while loading. Only the last, Quest, may remain.
        backgrounds.Change(eLayer::Low, id, true);
    }
    EXPECT_TRUE(backgrounds.IsLoadingAny());
    game.RunSeconds(1);
    EXPECT_EQ(backgrounds.GetHandler(eLayer::Low)->FilePath(), "BG_Menu_Com_01_00");
    EXPECT_EQ(ShownBackGrounds(), 1);

    // Closed while its successor loads.
    backgrounds.Change(eLayer::Low, eBackGroundID::Shop, true);
    // Closing has to call off the picture still on its way as well, or it would appear afterwards
    // and the count would be 1.
    backgrounds.Close(eLayer::Low);
    game.RunSeconds(1);
    EXPECT_EQ(ShownBackGrounds(), 0);
}
