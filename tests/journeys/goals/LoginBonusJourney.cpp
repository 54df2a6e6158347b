/*
 * Plays the login bonus screen and the total login window in a running game and checks what is
 * drawn. The fixture loads the bonus screen as an additive child scene, hands it pages built from
 * made-up sheets and starts its entrance; the tests then tap Skip or SkipAll and follow the
 * screen's steps before they read its panels. The game must have reached the menu before the
 * screen is shown, and the helpers read a handle that is set only by showing it. The total login
 * window needs no scene: it is instantiated from its layout and opened directly.
 */
#include "goals/loginbonus/BonusPanel.h"
#include "goals/loginbonus/LoginBonusUI.h"
#include "goals/loginbonus/TotalLoginGroup.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "support/GameJourney.h"
#include "system/scene/SceneLoader.h"
#include "system/session/LoginBonus.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using eStep = LoginBonusUI::eStep;

constexpr const char* SCREEN = "LoginBonus_LoginBonusUI";

// The index of today counts from zero and is not checked against the number of days, so a test can
// ask for a day past the end: Sheet(0, 3, 5) has days 0 to 2 and today at 5. Icons repeat after
// six days, so day 6 has icon 0 again.
LoginBonus Sheet(int imageID, int days, int today) {
    LoginBonus sheet{.m_ImageID = imageID, .m_DayIndex = today};
    for (int day = 0; day < days; ++day) {
        sheet.m_Days.push_back({.m_IconID = day % 6});
    }
    return sheet;
}

class LoginBonusJourney : public testing::Test {
protected:
    /// The one step that is not a tap: the home screen, which shows the login bonus, is not there yet.
    LoginBonusUI& Show(std::vector<PageUIData> pages) {
        const Handle<GlobalUI> header = game.Root().GetGlobalUI();
        game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
        header->Close();
        // Loading and activation are separate steps: the scene is activated once its load is
        // complete, and the root is waited for because the lookup after it is dereferenced without
        // a check.
        const Handle<SceneLoader>& loader = SceneLoader::Inst();
        loader->AdditiveChildSceneAsync(eChildSceneID::LoginBonusUI, true);
        game.WaitUntil("the screen", [&] { return loader->IsCompleteAdditiveChildScene(eChildSceneID::LoginBonusUI); });
        loader->ActivationChildScene(eChildSceneID::LoginBonusUI);
        game.WaitUntil("its root", [&] { return Node::FindInWorld(SCREEN) != nullptr; });
        ui = Node::FindInWorld(SCREEN)->GetComponent<LoginBonusUI>();
        ui->Setup(std::move(pages));
        ui->PlayIn();
        return *ui;
    }

    void WaitFor(eStep step) {
        game.WaitUntil("the login bonus to reach its step", [&] { return ui->Step() == step; });
    }

    /// For each day shown: its row, 0 for the normal one and 1 and 2 for the event rows; and whether it is stamped.
    std::vector<std::pair<std::string, bool>> Days() const {
        // Panels that are switched off are left out, so the result is as long as the sheet and not
        // as the pool of panels. The stamp is read through the hierarchy: one below a hidden
        // parent counts as not stamped.
        std::vector<std::pair<std::string, bool>> days;
        for (const Handle<BonusPanel>& panel : ui->Panels()) {
            if (panel->GetNode()->IsActiveSelf()) {
                days.emplace_back(panel->GetNode()->Parent()->Name(),
                                  panel->GetNode()->Find("StampPlace/Stamp")->IsActiveInHierarchy());
            }
        }
        return days;
    }

    GameJourney game;
    Handle<LoginBonusUI> ui;
};

TEST_F(LoginBonusJourney, TheNormalSheetThenTwoEventSheetsEachWithItsStamp) {
    game.StartToMenu();
    // Today's index sets the number of stamps: 2 gives three on the normal sheet, 3 gives four on
    // the festival's and 0 gives one on the spring's. The pages are made from the sheets'
    // addresses, hence named locals and not temporaries.
    const LoginBonus normal = Sheet(0, 7, 2), festival = Sheet(1, 7, 3), spring = Sheet(2, 4, 0);
    Show(LoginBonusPages::Make(&normal, {&festival, &spring}));
    WaitFor(eStep::Idle);
    const std::vector<std::pair<std::string, bool>> normalDays({{"NormalRow", true},
                                                                {"NormalRow", true},
                                                                {"NormalRow", true},
                                                                {"NormalRow", false},
                                                                {"NormalRow", false},
                                                                {"NormalRow", false},
                                                                {"NormalRow", false}});
    EXPECT_EQ(Days(), normalDays) << "the days before today stamped, and today's pressed";
    EXPECT_TRUE(game.Shows(std::string(SCREEN) + "/Balloon/Body"));
    EXPECT_FALSE(game.Shows(std::string(SCREEN) + "/Day/Day")) << "no day numbers on the normal sheet";
    game.RunSeconds(1);
    game.Screenshot("goals/login-bonus");

    // On an idle sheet Skip turns to the next one; during the wait for a stamp it finishes the
    // stamp instead, as the next test shows.
    game.Tap(std::string(SCREEN) + "/Skip");
    WaitFor(eStep::Idle);
    EXPECT_FALSE(game.Shows(std::string(SCREEN) + "/Balloon/Body")) << "only the normal sheet has the guide";
    std::vector<std::pair<std::string, bool>> festivalDays;
    for (int day = 0; day < 7; ++day) {
        festivalDays.emplace_back(day < 4 ? "EventRow1" : "EventRow2", day <= 3);
    }
    EXPECT_EQ(Days(), festivalDays) << "four days in the first row and three in the second";
    game.RunSeconds(1);
    game.Screenshot("goals/login-bonus-event");

    game.Tap(std::string(SCREEN) + "/Skip");
    // The tap on SkipAll must fall within the stamp's own step, and the days are read right after
    // it without a wait, so the stamp has to stand by the time the tap returns.
    WaitFor(eStep::Stamp);
    game.Tap(std::string(SCREEN) + "/SkipAll");
    EXPECT_EQ(Days(), (std::vector<std::pair<std::string, bool>>{
                          {"EventRow1", true}, {"EventRow1", false}, {"EventRow1", false}, {"EventRow1", false}}))
        << "today's stamp at once, and none on later days";
    WaitFor(eStep::End);
    EXPECT_TRUE(ui->IsMenuEnd());
}

TEST_F(LoginBonusJourney, SkipShowsTodaysStampAtOnceAndADayOutsideTheSheetHasNone) {
    game.StartToMenu();
    // Three edges: a sheet of a single day, a today of 5 on a sheet of three days, where each day
    // lies before today and is stamped, and a sheet of eight days.
    const LoginBonus single = Sheet(9, 1, 0), beyond = Sheet(0, 3, 5), eight = Sheet(1, 8, 0);
    Show(LoginBonusPages::Make(&single, {&beyond, &eight}));
    WaitFor(eStep::WaitStamp);
    game.Tap(std::string(SCREEN) + "/Skip");
    EXPECT_EQ(ui->Step(), eStep::Idle);
    EXPECT_EQ(Days(), (std::vector<std::pair<std::string, bool>>{{"NormalRow", true}}));
    EXPECT_FALSE(game.Shows(std::string(SCREEN) + "/Day/Day")) << "a single day has no number";
    game.Tap(std::string(SCREEN) + "/Skip");
    WaitFor(eStep::Idle);
    EXPECT_EQ(Days(), (std::vector<std::pair<std::string, bool>>(3, {"EventRow1", true})));
    game.Tap(std::string(SCREEN) + "/Skip");
    WaitFor(eStep::Idle);
    // Indices count from zero: 6 is the seventh day, the last to have a number here, and 7 is the
    // eighth.
    const auto hasNumber = [&](int day) { return ui->Panels()[day]->GetNode()->Find("Day")->IsActiveSelf(); };
    EXPECT_TRUE(hasNumber(6));
    EXPECT_FALSE(hasNumber(7)) << "a day beyond the numbers drawn shows none";
    game.Tap(std::string(SCREEN) + "/Skip");
    WaitFor(eStep::End);
}

TEST_F(LoginBonusJourney, TheTotalLoginWindowShowsItsRewardsAtItsWidth) {
    game.StartToMenu();
    // The one step that is not a tap: the home screen, which lays the window over itself, is not there yet.
    const Handle<Node> window = Resources::Load<LayoutAsset>("ui/goals/TotalLogin")->Instantiate();
    const Handle<TotalLoginGroup> group = window->GetComponentInChildren<TotalLoginGroup>();
    // The three lists belong together by index: 1000 gold, three of item 1000, and a gem reward of
    // amount 0, which is the one missing from the count of 2 below.
    group->Open(TotalLoginUIData{.m_Day = 30,
                                 .m_Type = {ePresentType::Gold, ePresentType::Item, ePresentType::UnlimitedGem},
                                 .m_ID = {0, 1000, 0},
                                 .m_Amount = {1000, 3, 0}});
    game.WaitUntilTouchable("TotalLogin/FooterLesser");
    EXPECT_EQ(game.TextOf("TotalLogin/DayText"), "通算30日目のログインです！");
    const Handle<Node> content = game.WaitFor("TotalLogin/Content");
    EXPECT_EQ(content->SizeDelta().x, 667);
    const Handle<Node> rewards = game.WaitFor("TotalLogin/Rewards");
    int shown = 0;
    for (int index = 0; index < rewards->ChildCount(); ++index) {
        shown += rewards->Child(index)->IsActiveSelf();
    }
    EXPECT_EQ(shown, 2) << "a reward of no amount is left out";
    game.RunSeconds(1);
    game.Screenshot("goals/total-login");
    game.Tap("TotalLogin/FooterLesser");
    game.WaitUntilGone("TotalLogin/DayText");
}

} // namespace
