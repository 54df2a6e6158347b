/*
 * Plays the lottery screens from the menu through the select screen, the character selection, the
 * draw's presentation and the result list, against a server whose answers each test sets. The
 * helpers bring a test to a known screen, and each wait ends on something shown there. Most
 * answers derive from one set of four lotteries, which some tests alter by replacing text, so the
 * prices, points and ids expected below come from it. An answer or refusal has to be in place
 * before the tap that sends its request. Many tests refuse the draw on purpose, so that they can
 * read the request without playing the presentation.
 */
#include "support/GameJourney.h"

#include "assets/sound/SoundDefine.h"
#include "character/detail/CharaDetailPlayer.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "gacha/Gacha.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/FrameReads.h"
#include "system/GameGlobalParameter.h"
#include "system/TutorialManager.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::HasSubstr;

constexpr const char* GET_ALL = "player/gacha/get_all";
constexpr const char* DRAW = "player/gacha/draw";
constexpr const char* MULTI = "Gacha_GachaSelectUI/Buttons/Multi";

/// The festival's lottery with its first ten-draw and today's free single draw, a step-up lottery, the selection
/// lottery of the first visit and one that takes the festival's invitations.
constexpr const char* LOTTERIES = R"({"serverTime": "2024-05-01 12:00",
    "gachas": [
        {"gacha": {"id": 10, "name": "灯まつり召喚", "bannerId": "akari", "type": 2, "gem1": 50, "gem10": 1500,
                   "first10": 500, "itemId": -1, "unlimitedGem": -1, "rateUpTicketId": 9100, "reDrawItemId": 9300,
                   "sort": 1, "hasPeriod": true, "dispStartAt": "2024-04-25 15:00", "dispEndAt": "2024-05-09 14:59"},
         "gem1FreeDrawCount": 0, "drawPoints": [{"point": 200, "characterId": 10001}], "playerDrawPoint": 30},
        {"gacha": {"id": 20, "name": "招待状ステップ召喚", "bannerId": "invite", "type": 6, "gem1": -1, "gem10": 1000,
                   "first10": -1, "itemId": -1, "unlimitedGem": -1, "rateUpTicketId": -1, "reDrawItemId": -1,
                   "sort": 2, "gachaSteps": [{"step": 1, "gachaBonusItems": [{"id": 6001, "amount": 1}]},
                                 {"step": 2, "gachaBonusItems": [{"id": 9300, "amount": 2}]},
                                 {"step": 3, "gachaBonusItems": [{"id": 6001, "amount": 3}]},
                                 {"step": 4, "gachaBonusItems": [{"id": 9100, "amount": 5}]},
                                 {"step": 5, "gachaBonusItems": [{"id": 6001, "amount": 10}]}]},
         "gem10CurrentStep": 2},
        {"gacha": {"id": 1, "name": "はじまりの召喚", "bannerId": "hajimari", "type": 5, "gem1": -1, "gem10": 0,
                   "first10": -1, "itemId": -1, "unlimitedGem": -1, "rateUpTicketId": -1, "reDrawItemId": -1,
                   "sort": 3},
         "selectionCharacterIds": [10000, 10001, 10100]},
        {"gacha": {"id": 30, "name": "招待状召喚", "bannerId": "lantern", "type": 1, "gem1": -1, "gem10": -1,
                   "first10": -1, "itemId": 6001, "itemAmount": 1, "unlimitedGem": -1, "rateUpTicketId": -1,
                   "reDrawItemId": -1, "sort": 4}}],
    "gachaDailyFrees": [{"gachaId": 10, "drawType": 2, "startAt": "2024-01-01", "endAt": "2030-01-01"}]})";

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheGachaShortCut(GameJourney& game) {
    // The handle is taken once and used for both the wait and the shortcut. The shortcut is
    // started only after the header reports that it is waiting.
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Gacha);
}

/// Taps through the tips that a first visit shows, when they show.
void DismissTips(GameJourney& game) {
    // The tips may or may not come, so they get one second to appear; when the window is not shown
    // by then, there is nothing to dismiss.
    game.RunSeconds(1);
    if (!game.Shows("TipsWindow/Viewport")) {
        return;
    }
    game.WaitUntilTouchable("TipsWindow/Viewport");
    // Pages are turned until Close can be touched, so the number of tips does not matter. The half
    // second after each Next lets the page change before Close is looked for again.
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
}

/// The lotteries, with the festival's points enough for its character and two ended lotteries' points left over.
std::string WithPoints() {
    std::string answer = LOTTERIES;
    // The 21 is the length of the text searched for, so only that pair is replaced. The search
    // needs the exact spacing of the literal: if it finds nothing, replace throws instead of
    // leaving the points at 30. The new 250 points cover the character's price of 200.
    answer.replace(answer.find(R"("playerDrawPoint": 30)"), 21, R"("playerDrawPoint": 250)");
    // The new list goes in just before the daily free draws, whose key of 17 characters is written
    // back at the end of the replacement. The two leftovers make 30 + 20 = 50 points, the sum that
    // the notice is expected to show.
    answer.replace(
        answer.find(R"("gachaDailyFrees")"), 17,
        R"("finishedGachas": [{"gachaId": 7, "point": 30}, {"gachaId": 8, "point": 20}], "gachaDailyFrees")");
    return answer;
}

/// Waits for the data panel of the lottery whose ten-draw costs that much.
void WaitForTenDraw(GameJourney& game, std::string_view cost) {
    // The cost is looked for as a part of the label and as it is displayed, so a price of 1000 is
    // waited for as "1,000" and one of 0 as "無料". The label is read only once the button can be
    // touched.
    game.WaitUntil("the lottery's ten-draw", [&] {
        return game.CanTouch(MULTI) && game.TextOf(std::string(MULTI) + "/Cost").find(cost) != std::string::npos;
    });
}

/// From the menu to the select screen, on the festival's lottery.
void OpenTheGacha(GameJourney& game, const std::string& lotteries = LOTTERIES, const char* shown = MULTI) {
    // The answers are set before the game starts, because the way into the scene already asks for
    // the lotteries and a request without an answer would end at the title. The last parameter
    // names what must be touchable at the end; callers change it when a notice lies over the
    // ten-draw button or when there is no lottery to draw from.
    game.Server().Answer(GET_ALL, lotteries);
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    TakeTheGachaShortCut(game);
    game.WaitUntilUncovered("Gacha");
    DismissTips(game);
    game.WaitUntilTouchable(shown);
}

void SetGems(int free) {
    // This sets the limited gems alone. Tests call it after the game has been brought to the
    // screen, just before the draw that depends on the amount.
    UserDataManager::Current().GetUserData()->SetLimitedGem(free);
}

// No answer is set for the list of lotteries, so the request made on the way in fails. The message
// has to be answered before the title comes.
TEST(GachaSelectJourney, WithoutAServerTheWayInEndsAtTheTitle) {
    GameJourney game;
    game.StartToMenu();
    TakeTheGachaShortCut(game);
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    game.WaitForTitle();
}

TEST(GachaSelectJourney, TheLotteriesShowTheirBannersPricesAndFreeDraw) {
    GameJourney game;
    OpenTheGacha(game);
    EXPECT_EQ(game.TextOf("Header/Title"), "召喚");
    EXPECT_THAT(game.TextOf("Gacha_GachaSelectUI/Buttons/Single/Cost"), HasSubstr("0"));
    EXPECT_THAT(game.TextOf(std::string(MULTI) + "/Cost"), HasSubstr("500"));
    EXPECT_FALSE(game.CanTouch("Gacha_GachaSelectUI/Buttons/Day"));
    // The daily free draw names lottery 10 and runs from 2024 to 2030, which includes the server
    // time of 2024-05-01, so the balloon belongs to the first lottery shown.
    EXPECT_TRUE(game.Shows("Gacha_GachaSelectUI/Balloons/Free1"));
    // The date comes from the lottery's dispEndAt, 2024-05-09 14:59. This lottery has no startAt
    // or endAt; the tests of the redraw add them.
    EXPECT_THAT(game.TextOf("Gacha_GachaSelectUI/Period/Label"), HasSubstr("5/9"));
    game.Screenshot("gacha/select");

    // The rate page opens over the screen, with the lottery's id.
    game.Tap("Gacha_GachaSelectUI/Info/Rate");
    // The footer closes the rate page, and the ten-draw becoming touchable again shows that
    // nothing lies over the select screen any more.
    game.Tap("Gacha_GachaSelectUI/Rates/FooterLesser(Clone)");
    game.WaitUntilTouchable(MULTI);

    // The list's next row is the step-up lottery: its ten-draw, its step and its bonus button.
    game.Tap("Gacha_GachaSelectUI/List/Down");
    // Lottery 20 has the next sort value and a gem10 of 1000 with no first-draw price, so its
    // label tells that the list has moved on.
    WaitForTenDraw(game, "1,000");
    // The server's gem10CurrentStep of 2 is shown as it is, with no offset, out of the five steps
    // in the answer.
    EXPECT_EQ(game.TextOf("Gacha_GachaSelectUI/Step/Current"), "2");
    EXPECT_TRUE(game.Shows("Gacha_GachaSelectUI/Info/Bonus"));
    game.RunSeconds(1);
    game.Screenshot("gacha/select_step");

    game.Tap("Gacha_GachaSelectUI/Info/Bonus");
    game.WaitUntilTouchable("Gacha_GachaSelectUI/BonusList/FooterLesser(Clone)");
    EXPECT_TRUE(game.ShowsText("いまここ"));
    // The list opens at the current step, with its title row, the draw's name, scrolled above the view.
    const auto titles = Target("Gacha_GachaSelectUI/BonusList/Title/Label").AllMatches();
    // An assertion and not an expectation, since the next line takes the first element and an
    // empty list has none.
    ASSERT_FALSE(titles.empty());
    EXPECT_TRUE(titles.front()->GetComponent<Text>()->IsServed()) << "the draw's name";
    game.RunSeconds(1);
    game.Screenshot("gacha/step_bonus");
    game.Tap("Gacha_GachaSelectUI/BonusList/FooterLesser(Clone)");
    WaitForTenDraw(game, "1,000");
}

TEST(GachaSelectJourney, TheLineUpListsThePickUpsFirstWithTheirNotes) {
    GameJourney game;
    // The box is answered with the pick-ups in a list of their own, apart from the other
    // characters. It is set before the scene opens, though it is asked for only when the line-up
    // is tapped.
    game.Server().Answer("player/gacha/box/get", R"({"pickups": [10310], "characters": [10100, 10001, 10110, 10000]})");
    OpenTheGacha(game);
    game.Tap("Gacha_GachaSelectUI/Info/Lineup");
    game.WaitUntilTouchable("Gacha_GachaSelectUI/LineUp/FooterLesser(Clone)");
    // The request carries the id of the lottery on display, here the festival's 10, which is how
    // the server knows whose box to return.
    EXPECT_EQ(game.Server().Last("player/gacha/box/get")["gachaId"], 10);
    EXPECT_TRUE(game.ShowsText("しおん【灯まつり】"));
    EXPECT_TRUE(game.ShowsText("ピックアップ"));
    game.RunSeconds(1);
    game.Screenshot("gacha/lineup");

    // While the list is open the banners stay where they are; closing it lets them move again.
    game.Tap("Gacha_GachaSelectUI/LineUp/FooterLesser(Clone)");
    // The wait also proves that the list still stands on the same lottery, because the price is
    // that of the first row.
    WaitForTenDraw(game, "500");
}

TEST(GachaSelectJourney, TheListsArrowsStopAtItsEndsAndTheGachaShortCutStaysHere) {
    GameJourney game;
    OpenTheGacha(game);
    game.Tap("Gacha_GachaSelectUI/List/Up");
    // The wait below would succeed at once on the unmoved list, so this second gives a wrong move
    // the time to show itself first.
    game.RunSeconds(1);
    WaitForTenDraw(game, "500");
    // The rows follow the sort values: 500 for lottery 10, then 1000 for lottery 20, then lottery
    // 1, whose gem10 of 0 is shown as free. Waiting for each price keeps one tap from overtaking
    // the movement of the one before.
    for (const char* cost : {"1,000", "無料"}) {
        game.Tap("Gacha_GachaSelectUI/List/Down");
        WaitForTenDraw(game, cost);
    }
    // The last lottery takes only tickets, greyed while none is held; the filler rows below it never become current.
    const auto ticketOnly = [&] {
        // Lottery 30 has -1 for both gem prices and takes one of item 6001, so the single button
        // reads one ticket and the ten-draw is not shown. The label is read only after the button
        // is known to be shown.
        return game.Shows("Gacha_GachaSelectUI/Buttons/Single") && !game.Shows(MULTI) &&
               game.TextOf("Gacha_GachaSelectUI/Buttons/Single/Cost") == "1枚";
    };
    game.Tap("Gacha_GachaSelectUI/List/Down");
    game.WaitUntil("the ticket lottery", ticketOnly);
    EXPECT_FALSE(game.CanTouch("Gacha_GachaSelectUI/Buttons/Single"));
    // A fourth tap on Down would leave the last lottery if the filler rows counted. After a second
    // the same three conditions must still hold.
    game.Tap("Gacha_GachaSelectUI/List/Down");
    game.RunSeconds(1);
    EXPECT_TRUE(ticketOnly());

    // The shortcut leads to the scene the player is already in. The ticket lottery staying current
    // and the single request for the lotteries show that nothing was loaded anew, as a reload
    // would ask for them again and start from the first.
    TakeTheGachaShortCut(game);
    game.RunSeconds(2);
    EXPECT_TRUE(game.CanTouch("Gacha_GachaSelectUI/List/Up"));
    EXPECT_TRUE(ticketOnly());
    EXPECT_EQ(game.Server().CountOf(GET_ALL), 1);
}

TEST(GachaSelectJourney, TheBannersDragBothWaysAroundAndTheDataFollows) {
    GameJourney game;
    OpenTheGacha(game);
    // A drag to the left brings the next lottery and one to the right the one before. Unlike the
    // list's arrows, which stop at the ends, the banners go round.
    game.Drag("Gacha_GachaSelectUI/Banners", {-400, 0});
    WaitForTenDraw(game, "1,000");
    game.RunSeconds(1);
    game.Screenshot("gacha/banner_dragged");

    // Back past the first lottery, the banners come round to the last one, which takes only tickets.
    game.Drag("Gacha_GachaSelectUI/Banners", {400, 0});
    // The first drag to the right only undoes the drag to the left. It has to arrive at the first
    // lottery before the second one can pass over the edge.
    WaitForTenDraw(game, "500");
    game.Drag("Gacha_GachaSelectUI/Banners", {400, 0});
    game.WaitUntil("the ticket lottery", [&] {
        return !game.Shows(MULTI) && game.TextOf("Gacha_GachaSelectUI/Buttons/Single/Cost") == "1枚";
    });
    game.RunSeconds(1);
    game.Screenshot("gacha/banner_looped");
}

// The refusal comes while the scene is being entered, so there is no select screen to go back to:
// after the message the game goes to the town. The count of one shows that the request is not
// tried again.
TEST(GachaSelectJourney, RefusedLotteriesAreToldAndTheGameGoesOnInTheTown) {
    GameJourney game;
    game.Server().RefuseOnce(GET_ALL, WWWTypes::ResultCode::GACHA_OUT_OF_PERIOD);
    game.StartToMenu();
    TakeTheGachaShortCut(game);
    game.AnswerMessage();
    game.WaitForScene("Town");
    EXPECT_EQ(game.Server().CountOf(GET_ALL), 1);
}

TEST(GachaSelectJourney, AFreeDrawAlreadyTakenIsToldAndLeadsToTheTown) {
    GameJourney game;
    OpenTheGacha(game);
    // Set after the screen has opened and before the tap, so the refusal meets the draw. It is
    // used up by that one request.
    game.Server().RefuseOnce(DRAW, WWWTypes::ResultCode::GACHA_NOT_FREE_DRAW);
    game.Tap("Gacha_GachaSelectUI/Buttons/Single");
    // The first message is the question whether to draw, the second tells of the refusal.
    game.AnswerMessage("Yes");
    game.AnswerMessage();
    EXPECT_EQ(game.Server().Last(DRAW)["gachaId"], 10);
    game.WaitForScene("Town");
    // This refusal leads away to the town and not back into the lotteries, so they are not fetched
    // again. An ended lottery, in a later test, does fetch them a second time.
    EXPECT_EQ(game.Server().CountOf(GET_ALL), 1);
}

TEST(GachaSelectJourney, WithNoLotteryTheScreenSaysSoAndOffersNothing) {
    GameJourney game;
    // The ten-draw never appears without a lottery, so the helper waits for the list's arrow
    // instead.
    OpenTheGacha(game, R"({"gachas": []})", "Gacha_GachaSelectUI/List/Up");
    game.RunSeconds(1);
    EXPECT_TRUE(game.Shows("Gacha_GachaSelectUI/NoGacha"));
    EXPECT_FALSE(game.Shows(MULTI));
    EXPECT_FALSE(game.Shows("Gacha_GachaSelectUI/Info"));
    // The point button stays in its place but is disabled, while the information buttons go away
    // altogether; the checks keep these two states apart.
    EXPECT_TRUE(game.Shows("Gacha_GachaSelectUI/PointButton"));
    EXPECT_FALSE(game.CanTouch("Gacha_GachaSelectUI/PointButton"));
    game.Screenshot("gacha/no_lottery");
}

TEST(GachaSelectJourney, ShortOfGemsTheTenDrawOffersTheShopAndSendsNothing) {
    GameJourney game;
    OpenTheGacha(game);
    // With no limited gems the first ten-draw at 500 cannot be paid. The shortage is found on
    // tapping, before anything is sent to the server.
    SetGems(0);
    game.Tap(MULTI);
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("足りません"));
    game.RunSeconds(1);
    // After No the select screen must be usable again, which the next tap on the same button
    // depends on.
    EXPECT_TRUE(game.CanTouch(MULTI));

    // Yes opens the gem shop; the screen is as it was once the shop has closed.
    UserDataManager::Current().GetUserData()->SetAge(eAgeType::Age20);
    // Both answers are set before Yes is given, since a request left without one would bring the
    // communication error and the title in place of the shop.
    game.Server().Answer("player/store/get_all", "{}");
    game.Server().Answer("player/store/set_shown");
    game.Tap(MULTI);
    game.AnswerMessage("Yes");
    game.Tap("GemShopUI/Close");
    game.WaitUntilTouchable(MULTI);
    // Counted at the very end, so it covers both ways out of the question, No and the visit to the
    // shop.
    EXPECT_EQ(game.Server().CountOf(DRAW), 0);
}

TEST(GachaSelectJourney, AConfirmedTenDrawIsSentAndAnEndedLotteryReloadsTheScene) {
    GameJourney game;
    OpenTheGacha(game);
    // 3000 gems are more than the 500 of the first ten-draw, so the question to spend them comes
    // and not the offer of the shop.
    SetGems(3000);
    // The refusal keeps the presentation from starting, while the server still records the
    // request, whose contents are checked below.
    game.Server().RefuseOnce(DRAW, WWWTypes::ResultCode::GACHA_OUT_OF_PERIOD);
    game.Tap(MULTI);
    EXPECT_THAT(game.AnswerMessage("Yes"), HasSubstr("500個使って10回"));
    game.AnswerMessage();
    EXPECT_EQ(game.Server().Last(DRAW)["gachaId"], 10);
    game.WaitUntilUncovered("Gacha");
    game.WaitUntilTouchable(MULTI);
    // One request comes from opening the scene and the second from its reload. The wait for the
    // uncovered scene alone would not tell the two apart.
    EXPECT_EQ(game.Server().CountOf(GET_ALL), 2);
}

/// From the select screen's first lottery to the selection lottery's characters.
void OpenTheSelection(GameJourney& game) {
    // Each row's price is waited for before the next tap, so that Down is never pressed while the
    // list still stands on the former lottery. The start has to be the first row, as the steps are
    // counted from there.
    game.Tap("Gacha_GachaSelectUI/List/Down");
    WaitForTenDraw(game, "1,000");
    game.Tap("Gacha_GachaSelectUI/List/Down");
    WaitForTenDraw(game, "無料");
    // On this lottery the ten-draw button asks nothing yet. It opens the characters to choose
    // from, and the question comes only after Decide.
    game.Tap(MULTI);
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide");
}

TEST(GachaSelectJourney, ASelectionLotteryOpensItsCharactersAndBackReturnsHome) {
    GameJourney game;
    OpenTheGacha(game);
    OpenTheSelection(game);
    // The draw's question must not have come up together with the characters.
    EXPECT_FALSE(game.CanTouch("MessageWindow/Yes"));
    game.RunSeconds(1);
    game.Screenshot("gacha/selection");

    // A hold opens the character's detail; back from it the characters are there again.
    game.Hold("Gacha_GachaSelectionUI/Charas/Cell[0]");
    game.WaitUntilTouchable("StatusTab/Breakdown");
    game.RunSeconds(1);
    game.Screenshot("gacha/selection_detail");
    game.Tap("Header/Back");
    // The detail is waited for until it reports itself closed, because the next Back is meant for
    // the selection and must not reach a detail that is still open.
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide");

    game.Tap("Header/Back");
    game.WaitUntilTouchable(MULTI);
    EXPECT_TRUE(game.Shows("Header/HomeIcon"));
    // Opening the characters, looking at one and going back are all free of draws.
    EXPECT_EQ(game.Server().CountOf(DRAW), 0);
}

TEST(GachaSelectJourney, OwnedCharactersAreDimmedButTheChoiceNever) {
    GameJourney game;
    OpenTheGacha(game);
    OpenTheSelection(game);
    const auto cell = [](int index) { return "Gacha_GachaSelectionUI/Charas/Cell[" + std::to_string(index) + "]"; };
    // What each of the three cells shows: owned, chosen, dimmed.
    const auto looks = [&](int index) {
        // The cell is found afresh at each call, so the result tells its present state and not
        // that of an earlier look. A card counts as dimmed when its icon has any colour other than
        // white.
        const Handle<Node> shown = game.WaitFor(cell(index));
        const Handle<Image> icon = shown->FindDescendant("Icon")->GetComponentInChildren<Image>();
        return std::tuple{shown->FindDescendant("Owned")->IsActiveInHierarchy(),
                          shown->FindDescendant("Cursor")->IsActiveInHierarchy(), icon->GetColor() != Color::White()};
    };
    // Checks all three cells against one rule: the chosen cell alone has the cursor, and a cell is
    // dimmed exactly when it is owned and not chosen. The number of dimmed cells is returned so
    // that a caller can also make sure that the rule was met by real cases and not by three plain
    // cells.
    const auto expectDimmedOnlyOwnedOthers = [&](int chosen) {
        int dimmed = 0;
        for (int index = 0; index < 3; ++index) {
            const auto [owned, current, isDimmed] = looks(index);
            EXPECT_EQ(current, index == chosen) << index;
            EXPECT_EQ(isDimmed, owned && !current) << index;
            dimmed += isDimmed ? 1 : 0;
        }
        return dimmed;
    };
    // The rest has meaning only if these two are owned: the first as an owned card that is chosen,
    // the last as an owned card that is not.
    ASSERT_TRUE(std::get<0>(looks(0)) && std::get<0>(looks(2))) << "the first and the last are owned";
    // The first cell is chosen, so it stays bright although owned. The last one is dimmed, which
    // makes 1, and the middle one adds another if the player owns it, which makes 2.
    EXPECT_EQ(expectDimmedOnlyOwnedOthers(0), std::get<0>(looks(1)) ? 2 : 1);

    game.Tap(cell(2));
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide");
    // Two frames are run before the colours are read, as the tint is looked at directly and not
    // waited for.
    game.RunFrames(2);
    EXPECT_FALSE(std::get<2>(looks(2))) << "the new choice";
    EXPECT_TRUE(std::get<2>(looks(0))) << "the former choice takes its tint back";
    // The count is of no interest here; the expectations inside go over all three cells with the
    // new choice.
    expectDimmedOnlyOwnedOthers(2);
}

TEST(GachaSelectJourney, ASelectionOpenedTwiceAsksOnceAndSendsTheChosenCharacter) {
    GameJourney game;
    OpenTheGacha(game);
    OpenTheSelection(game);
    // Leaving and opening the selection again comes before the choice. If the first visit left
    // something behind that still reacts, Decide would ask or send twice, and the count of draws
    // below would not be 1.
    game.Tap("Header/Back");
    game.WaitUntilTouchable(MULTI);
    game.Tap(MULTI);
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide");
    // On opening, the first picture slot has the character chosen from the start.
    EXPECT_EQ(game.TextOf("Gacha_GachaSelectionUI/Plate0/Name"), "日向井 こはる");

    // Another character takes the other picture slot.
    game.Tap("Gacha_GachaSelectionUI/Charas/Cell[2]");
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide");
    // The name is read from the second slot, since a change of character moves to the slot not in
    // use.
    const std::string chosen = game.TextOf("Gacha_GachaSelectionUI/Plate1/Name");
    EXPECT_NE(chosen, "日向井 こはる");

    game.Server().RefuseOnce(DRAW, WWWTypes::ResultCode::GACHA_OUT_OF_PERIOD);
    game.Tap("Gacha_GachaSelectionUI/Decide");
    // The question notes that the chosen character is already with the player, and Yes still sends
    // the draw.
    EXPECT_THAT(game.AnswerMessage("Yes"), HasSubstr("すでになかまです"));
    game.AnswerMessage();
    game.WaitUntilUncovered("Gacha");
    EXPECT_EQ(game.Server().CountOf(DRAW), 1);
    // The third cell stands for the third of the selectionCharacterIds, 10100, and that id is what
    // the draw must carry, not the first one's.
    EXPECT_EQ(game.Server().Last(DRAW)["characterId"], 10100);
    EXPECT_EQ(game.Server().Last(DRAW)["gachaId"], 1);
}

TEST(GachaSelectJourney, RateUpTicketsAreOfferedTickedAndAskedForOnceMore) {
    GameJourney game;
    OpenTheGacha(game);
    // Item 9100 is the festival's rateUpTicketId. Twelve are enough for one ten-draw, which takes
    // ten, and leave a remainder to check.
    SetWealth(12800, {{9100, 12}});
    SetGems(3000);
    constexpr const char* WINDOW = "Gacha_GachaSelectUI/RateTicket/";
    const std::string have = std::string(WINDOW) + "Have";
    // With the tickets held, the ten-draw opens their window first. In the tests that give the
    // player none, the question about the gems comes directly.
    game.Tap(MULTI);
    game.WaitUntilTouchable(std::string(WINDOW) + "Plain");
    EXPECT_EQ(game.TextOf(have), "所持数：12");
    // Drawing with tickets is possible only once the box is ticked; the plain draw is open from
    // the start.
    EXPECT_FALSE(game.CanTouch(std::string(WINDOW) + "WithTicket"));
    game.Tap(std::string(WINDOW) + "Check");
    // Ticking shows what will remain: 12 held less 10 for the ten draws gives 2. Nothing has been
    // spent at this point.
    EXPECT_EQ(game.TextOf(have), "所持数：12 → 2");
    EXPECT_THAT(game.TextOf(std::string(WINDOW) + "Warning"), HasSubstr("10枚"));
    game.RunSeconds(1);
    game.Screenshot("gacha/rate_ticket");

    // No to the second question brings the window back unticked, and sends nothing.
    game.Tap(std::string(WINDOW) + "WithTicket");
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("四つ葉の消印を10枚"));
    game.WaitUntilTouchable(std::string(WINDOW) + "Plain");
    // The label without its arrow shows that the box is unticked again, so a second try has to
    // tick it anew, as is done below.
    EXPECT_EQ(game.TextOf(have), "所持数：12");
    EXPECT_EQ(game.Server().CountOf(DRAW), 0);

    game.Server().RefuseOnce(DRAW, WWWTypes::ResultCode::GACHA_OUT_OF_PERIOD);
    game.Tap(std::string(WINDOW) + "Check");
    game.Tap(std::string(WINDOW) + "WithTicket");
    game.AnswerMessage("Yes");
    game.AnswerMessage();
    // The flag tells the server that the tickets are to be used. It is read from the one draw that
    // was sent, the one after Yes.
    EXPECT_EQ(game.Server().Last(DRAW)["isRateUp"], true);
    EXPECT_EQ(game.Server().Last(DRAW)["drawType"], 3);
}

TEST(GachaSelectJourney, PointsLeftOnEndedLotteriesAreToldOnceAndThenConverted) {
    GameJourney game;
    // The answer is ready before the scene opens, because closing the notice sends this request.
    game.Server().Answer("player/gacha/point_to_item");
    constexpr const char* NOTICE = "Gacha_GachaSelectUI/PointExchanged/";
    // The notice lies over the screen on arrival, so its Close is what the helper waits for and
    // not the ten-draw.
    OpenTheGacha(game, WithPoints(), "Gacha_GachaSelectUI/PointExchanged/Close");
    // The points of both ended lotteries are told as one sum, 30 + 20 = 50, and each point becomes
    // one item, hence the 50 items of the third line.
    EXPECT_EQ(game.TextOf(std::string(NOTICE) + "Line1"), "召喚ポイント 50pt");
    EXPECT_EQ(game.TextOf(std::string(NOTICE) + "Line3"), "召喚のあかし×50");
    // While the notice is open nothing has been converted; the request goes out on Close.
    EXPECT_EQ(game.Server().CountOf("player/gacha/point_to_item"), 0);
    game.RunSeconds(1);
    game.Screenshot("gacha/points_converted");

    game.Tap(std::string(NOTICE) + "Close");
    // The request follows the tap after some frames, so its count is waited for before its
    // contents are read.
    game.WaitUntil("the conversion", [&] { return game.Server().CountOf("player/gacha/point_to_item") == 1; });
    const Value sent = game.Server().Last("player/gacha/point_to_item");
    // Both lotteries go in a single request, in the order in which the server listed them.
    EXPECT_EQ(sent["gachaIds"].At(0), 7);
    EXPECT_EQ(sent["gachaIds"].At(1), 8);
    // The game's own list is emptied after the conversion, so the same points are not told a
    // second time.
    EXPECT_TRUE(game.Root().GetGacha()->GetFinishedGachaList().empty());
}

TEST(GachaSelectJourney, EndedLotteriesWithoutPointsTellNothingAndConvertNothing) {
    GameJourney game;
    std::string lotteries = WithPoints();
    const std::string finished = R"({"gachaId": 7, "point": 30}, {"gachaId": 8, "point": 20})";
    // The two entries give way to one with 0 points. The list of ended lotteries is then not
    // empty, which tests that the points decide and not the mere presence of an entry.
    lotteries.replace(lotteries.find(finished), finished.size(), R"({"gachaId": 7, "point": 0})");
    OpenTheGacha(game, lotteries);
    // The ten-draw was already touchable when the helper returned. The extra second leaves time
    // for a late notice.
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shows("Gacha_GachaSelectUI/PointExchanged/Close"));
    EXPECT_EQ(game.Server().CountOf("player/gacha/point_to_item"), 0);
}

TEST(GachaSelectJourney, PointsBuyTheChosenCharacterAfterAConfirmation) {
    GameJourney game;
    // The leftover points come with the same answer that gives the 250 points, so their notice has
    // to be closed first, and closing it needs this answer.
    game.Server().Answer("player/gacha/point_to_item");
    OpenTheGacha(game, WithPoints(), "Gacha_GachaSelectUI/PointExchanged/Close");
    game.Tap("Gacha_GachaSelectUI/PointExchanged/Close");
    constexpr const char* SELECT_WINDOW = "Gacha_GachaSelectUI/PointSelect/";
    game.Tap("Gacha_GachaSelectUI/PointButton");
    game.WaitUntilTouchable(std::string(SELECT_WINDOW) + "Cancel");
    // No row is chosen on opening, so Decide is shut although the points suffice: 250 are held and
    // the character costs 200, which is also why the shortage note is absent.
    EXPECT_FALSE(game.CanTouch(std::string(SELECT_WINDOW) + "Decide"));
    EXPECT_FALSE(game.Shows(std::string(SELECT_WINDOW) + "NotEnough"));
    // The lottery has one entry in its drawPoints, character 10001 for 200 points, so the first
    // row is that character.
    game.Tap(std::string(SELECT_WINDOW) + "Row[0]");
    game.Tap(std::string(SELECT_WINDOW) + "Decide");
    constexpr const char* CONFIRM = "Gacha_GachaSelectUI/PointConfirm/";
    game.WaitUntilTouchable(std::string(CONFIRM) + "Decide");
    // The confirmation shows the points before and after, 250 - 200 = 50.
    EXPECT_THAT(game.TextOf(std::string(CONFIRM) + "Message"), HasSubstr("250 → 50"));
    game.RunSeconds(1);
    game.Screenshot("gacha/points_confirm");

    // The refusal lets the request be checked without the player receiving the character. After
    // its message the scene comes up again, as it does for a refused draw.
    game.Server().RefuseOnce("player/gacha/point_to_character", WWWTypes::ResultCode::GACHA_OUT_OF_PERIOD);
    game.Tap(std::string(CONFIRM) + "Decide");
    game.AnswerMessage();
    const Value sent = game.Server().Last("player/gacha/point_to_character");
    EXPECT_EQ(sent["gachaId"], 10);
    EXPECT_EQ(sent["characterId"], 10001);
    // The test ends only once the scene stands uncovered again, so a refusal that left the screen
    // blocked would be noticed.
    game.WaitUntilUncovered("Gacha");
}

// The line of the reward is searched from the reward itself, then its earlier forms, then its later ones; the first
// form owned decides between the two warnings by its arousal.
TEST(GachaSelectJourney, TheConfirmationWarnsOfTheFirstOwnedFormOfTheRewardsLineAndOfItsFullArousal) {
    GameJourney game;
    game.Server().Answer("player/gacha/point_to_item");
    OpenTheGacha(game, WithPoints(), "Gacha_GachaSelectUI/PointExchanged/Close");
    game.Tap("Gacha_GachaSelectUI/PointExchanged/Close");
    const DatabaseManager& db = DatabaseManager::Current();
    // The expected texts are taken from the game's own table, so a change of their wording does
    // not break the test.
    const std::string owned = db.GetTextCommon(eText_CommonDB::GachaPointSelectConfirmWarning_00);
    const std::string full = db.GetTextCommon(eText_CommonDB::GachaPointSelectConfirmWarning_01);
    constexpr int REWARD = 10001, EARLIER = 10000, FULL_AROUSAL = 5;
    struct Form {
        int charaID;
        int arousal;
    };
    // Each case gives the cards owned and the warning expected, where an empty text means none.
    // The last case shows the order of the search: the earlier form is at full arousal, which
    // alone would give the second warning, but the reward itself is owned at 0 and is looked at
    // first, so the first warning is expected.
    const struct {
        std::vector<Form> forms;
        std::string warning;
    } cases[] = {
        {{}, ""},
        {{{EARLIER, 0}}, owned},
        {{{EARLIER, FULL_AROUSAL}}, full},
        {{{EARLIER, FULL_AROUSAL}, {REWARD, 0}}, owned},
    };
    constexpr const char* SELECT_WINDOW = "Gacha_GachaSelectUI/PointSelect/";
    constexpr const char* CONFIRM = "Gacha_GachaSelectUI/PointConfirm/";
    for (int at = 0; at < Count(cases); ++at) {
        SCOPED_TRACE(at);
        // The cards of both forms are removed before each case, those of the case before as well
        // as any that the player starts with, so the case's own list is all that is owned of this
        // line.
        std::erase_if(UserDataManager::Current().UserCharaDatas(), [](const Ref<UserCharacterData>& chara) {
            return chara->Param()->CharaID() == REWARD || chara->Param()->CharaID() == EARLIER;
        });
        // The number is raised before each use, so the cards of a case get 9001, 9002 and so on
        // and never share one.
        int64_t mngID = 9000;
        for (const Form& form : cases[at].forms) {
            GiveChara(++mngID, form.charaID).SetArousalLv(form.arousal);
        }
        game.Tap("Gacha_GachaSelectUI/PointButton");
        game.Tap(std::string(SELECT_WINDOW) + "Row[0]");
        game.Tap(std::string(SELECT_WINDOW) + "Decide");
        game.WaitUntilTouchable(std::string(CONFIRM) + "Cancel");
        // The warning and the mark of ownership come and go together, so one flag serves for both.
        const bool isWarned = !cases[at].warning.empty();
        EXPECT_EQ(game.Shows(std::string(CONFIRM) + "Warning"), isWarned);
        EXPECT_EQ(game.Shows(std::string(CONFIRM) + "Owned"), isWarned);
        if (isWarned) {
            EXPECT_EQ(game.TextOf(std::string(CONFIRM) + "Warning"), cases[at].warning);
        }
        // Both windows are closed again, the confirmation first, so that the next case opens them
        // anew and the confirmation is made from the cards owned then.
        game.Tap(std::string(CONFIRM) + "Cancel");
        game.Tap(std::string(SELECT_WINDOW) + "Cancel");
        game.WaitUntilTouchable("Gacha_GachaSelectUI/PointButton");
    }
}

TEST(GachaSelectJourney, TheTutorialsDrawGoesStraightToTheFirstLotterysCharacters) {
    GameJourney game;
    // The usual helper is of no use here, since it waits for the select screen, which the tutorial
    // passes over.
    game.Server().Answer(GET_ALL, LOTTERIES);
    game.StartToMenu();
    // The tutorial's state is set before the shortcut, because it already decides which lotteries
    // the scene asks for.
    game.Root().TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVGachaPrevPlayed_NextIsGachaPlay);
    TakeTheGachaShortCut(game);
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide");
    // Only lottery 1 is asked for, though the answer holds all four. The screen must therefore
    // pick the selection lottery itself, which is not the first in the answer.
    EXPECT_EQ(game.Server().Last(GET_ALL)["gachaIds"], "1");
    EXPECT_FALSE(game.Shows("Gacha_GachaSelectUI"));
    EXPECT_FALSE(game.Root().GetGlobalUI()->IsOpen());

    game.Server().RefuseOnce(DRAW, WWWTypes::ResultCode::GACHA_OUT_OF_PERIOD);
    game.Tap("Gacha_GachaSelectionUI/Decide");
    game.AnswerMessage("Yes");
    game.AnswerMessage();
    EXPECT_EQ(game.Server().Last(DRAW)["stepCode"], 5);
    // No cell was tapped, so the draw carries the character chosen from the start, the first of
    // the selection.
    EXPECT_EQ(game.Server().Last(DRAW)["characterId"], 10000);
    // After a refusal the tutorial comes back to the same characters, so the player can decide
    // again and is not left without a way on.
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide");
}

} // namespace

namespace {

/// A ten-draw: a new card of the top rarity first, then a duplicate that came as its memory piece, and common cards.
constexpr const char* TEN_DRAW = R"({"gachaResults": [
    {"characterId": 10000, "itemId": -1, "itemAmount": 0}, {"characterId": 10100, "itemId": 7000, "itemAmount": 1},
    {"characterId": 10100, "itemId": -1, "itemAmount": 0}, {"characterId": 10100, "itemId": 7000, "itemAmount": 1},
    {"characterId": 10100, "itemId": 7000, "itemAmount": 1}, {"characterId": 10100, "itemId": 7000, "itemAmount": 1},
    {"characterId": 10100, "itemId": 7000, "itemAmount": 1}, {"characterId": 10100, "itemId": 7000, "itemAmount": 1},
    {"characterId": 10100, "itemId": 7000, "itemAmount": 1}, {"characterId": 10100, "itemId": 7000, "itemAmount": 1}],
    "gachaBonuses": [{"ItemId": 9300, "ItemAmount": 2}], "beforeDrawPoint": 30, "afterDrawPoint": 40})";

} // namespace

TEST(GachaSelectJourney, ATenDrawIsSummonedOneByOneSkippedAndListedThenFixed) {
    GameJourney game;
    // Started before the scene opens, so the tally takes in the loading, the presentation and the
    // result list up to the check below.
    Files::StartTally();
    OpenTheGacha(game);
    SetGems(3000);
    game.Server().Answer(DRAW, TEN_DRAW);
    // Set long before it is needed: the request goes out only when the result list is closed.
    game.Server().Answer("player/gacha/fix");
    game.Tap(MULTI);
    game.AnswerMessage("Yes");
    game.WaitForScene("GachaPlay");
    // The tap area lies over everything, so the journey waits for what is shown.
    game.WaitUntil(
        "the summoner", [&] { return game.Shows("Gacha_GachaPlayUI/WaitTouch/Prompt"); }, 60 * 30);
    game.RunSeconds(1);
    game.Screenshot("gacha/play_wait");

    // The first tap starts the summoning; the top card's line comes once its branch has played.
    game.TapAt({667, 375});
    game.WaitUntil(
        "the summoner's line", [&] { return game.Shows("Gacha_GachaPlayUI/CutIn/Box"); }, 60 * 30);
    game.RunSeconds(0.5f);
    game.Screenshot("gacha/play_cutin");
    game.WaitUntil(
        "the first card", [&] { return game.Shows("Gacha_GachaPlayUI/ShowChara/Card"); }, 60 * 30);
    game.RunSeconds(0.5f);
    game.Screenshot("gacha/play_card");
    game.TapAt({667, 375});

    // The second card came as an item: one tap shows its label, the next goes on.
    game.WaitUntil(
        "the first card gone", [&] { return !game.Shows("Gacha_GachaPlayUI/ShowChara/Card"); }, 60 * 30);
    game.WaitUntil(
        "the second card", [&] { return game.Shows("Gacha_GachaPlayUI/ShowChara/Card"); }, 60 * 30);
    game.RunSeconds(0.5f);
    // This tap turns the card to its item label, because the second result has the itemId 7000
    // where a new card has -1.
    game.TapAt({667, 375});
    game.RunSeconds(0.6f);
    game.Screenshot("gacha/play_item");

    // Skip-all goes straight to the introductions of the cards gained: the first and the third.
    AudioEngine::Get().TakeStartedCues();
    game.Tap("Gacha_GachaPlayUI/AllSkip");
    game.WaitUntil(
        "the introductions", [&] { return game.Shows("Gacha_GachaPlayUI/Flavor/Talk/Box"); }, 60 * 10);
    // Two of the ten results have no item, the first and the third, so there are two introductions
    // and one tap ends each. The pause lets an introduction come up before its tap.
    for (int i = 0; i < 2; ++i) {
        game.RunSeconds(1.5f);
        if (i == 0) {
            game.Screenshot("gacha/play_flavor");
        }
        game.TapAt({667, 375});
    }
    game.WaitUntilTouchable("Gacha_GachaPlayUI/Result/Buttons/Close");
    game.RunSeconds(1);
    game.Screenshot("gacha/result");
    // A top card drawn: the rare line. The points before and after; no redraw outside the lottery's period.
    EXPECT_EQ(game.TextOf("Gacha_GachaPlayUI/Result/Talk/Line"),
              DatabaseManager::Current().GetTextCommon(eText_CommonDB::GachaPlayResultWindowTalkMessageRare));
    const std::vector<std::string> voices = AudioEngine::Get().TakeStartedCues();
    // The rare voice must be heard exactly once and the other not at all. On failure the message
    // lists the cues that were started.
    EXPECT_EQ(std::ranges::count(voices, "voice_gacha_003"), 1) << Strings::Join(voices, ", ");
    EXPECT_EQ(std::ranges::count(voices, "voice_gacha_004"), 0);
    EXPECT_EQ(game.TextOf("Gacha_GachaPlayUI/Result/Points/Values/Before"), "30");
    EXPECT_THAT(game.TextOf("Gacha_GachaPlayUI/Result/Points/Values/After"), HasSubstr("40"));
    EXPECT_FALSE(game.Shows("Gacha_GachaPlayUI/Result/Buttons/Redraw"));
    // Compared with an empty list and not by its size, so that a failure prints the names of the
    // files that were read.
    EXPECT_EQ(TalliedReadsOf(SoundDefine::EXT_CBK), std::vector<std::string>());
    Files::StopTally();
    // A card gained opens its detail; one that came as an item does not.
    EXPECT_TRUE(game.CanTouch("Gacha_GachaPlayUI/Result/Cards/Cell(Clone)[0]"));
    EXPECT_FALSE(game.CanTouch("Gacha_GachaPlayUI/Result/Cards/Cell(Clone)[1]"));
    // The detail keeps every touch from the list while it comes up and covers it once up: the list's close pressed
    // meanwhile does nothing, and works again once the detail has closed.
    game.Tap("Gacha_GachaPlayUI/Result/Cards/Cell(Clone)[0]");
    // Looked at right after the tap, while the detail is still coming up; the same check further
    // down is for the time when it is open.
    EXPECT_FALSE(game.CanTouch("Gacha_GachaPlayUI/Result/Buttons/Close"));
    // An ordinary tap is for something that can be touched, and here the button cannot. This one
    // is sent all the same, to show that it has no effect.
    game.TapRegardless("Gacha_GachaPlayUI/Result/Buttons/Close");
    game.WaitUntilTouchable("StatusTab/Breakdown");
    EXPECT_FALSE(game.CanTouch("Gacha_GachaPlayUI/Result/Buttons/Close"));
    // A close that got through would have sent the fix by now.
    EXPECT_EQ(game.Server().CountOf("player/gacha/fix"), 0);
    game.Screenshot("gacha/result_detail");
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Close");
    game.WaitForScene("Gacha");
    game.WaitUntilTouchable(MULTI);
    // The one fix belongs to the second press of Close, so the press during the detail was neither
    // carried out nor kept for later.
    EXPECT_EQ(game.Server().CountOf("player/gacha/fix"), 1);
}

namespace {

/// The festival's lottery within its period, so that its result list offers the redraw.
std::string InPeriod() {
    // The period goes in before the first dispStartAt, which is the festival's. The server time of
    // 2024-05-01 12:00 lies between its start on 2024-04-25 and its end on 2024-05-09.
    std::string answer = LOTTERIES;
    answer.replace(answer.find(R"("dispStartAt")"), 13,
                   R"("startAt": "2024-04-25 15:00", "endAt": "2024-05-09 14:59", "dispStartAt")");
    return answer;
}

/// From the ten-draw to the result list, skipping the presentation and the introductions.
void DrawAndSkipToTheList(GameJourney& game) {
    game.WaitUntil(
        "the summoner", [&] { return game.Shows("Gacha_GachaPlayUI/WaitTouch/Prompt"); }, 60 * 30);
    game.RunSeconds(1);
    // The summoning has to be started by a tap first; the skip is pressed after that.
    game.TapAt({667, 375});
    game.Tap("Gacha_GachaPlayUI/AllSkip");
    // The number of introductions depends on the cards drawn, so taps go on until the list's Close
    // can be touched. The check comes before each tap, so none falls on the list once it is open.
    while (!game.CanTouch("Gacha_GachaPlayUI/Result/Buttons/Close")) {
        game.RunSeconds(1.5f);
        game.TapAt({667, 375});
    }
    game.RunSeconds(1);
}

} // namespace

TEST(GachaSelectJourney, ARedrawTakesAnItemForEachResultAndPlaysTheNewResultsAgain) {
    GameJourney game;
    OpenTheGacha(game, InPeriod());
    SetGems(3000);
    game.Server().Answer(DRAW, TEN_DRAW);
    game.Tap(MULTI);
    game.AnswerMessage("Yes");
    game.WaitForScene("GachaPlay");
    DrawAndSkipToTheList(game);

    // Three of the ten that a redraw takes: the count after reads -7 in the shortage colour, and only OK is offered.
    SetWealth(0, {{9300, 3}});
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Redraw");
    game.WaitUntilTouchable("Gacha_GachaPlayUI/Redraw/Decide");
    EXPECT_THAT(game.TextOf("Gacha_GachaPlayUI/Redraw/Sub"), HasSubstr("-7"));
    EXPECT_FALSE(game.Shows("Gacha_GachaPlayUI/Redraw/Cancel"));
    game.RunSeconds(0.5f);
    game.Screenshot("gacha/redraw_short");
    // In the shortage window Decide only closes it, and the result list with its redraw button
    // comes back. The count below confirms that nothing was sent.
    game.Tap("Gacha_GachaPlayUI/Redraw/Decide");
    game.WaitUntilTouchable("Gacha_GachaPlayUI/Result/Buttons/Redraw");
    EXPECT_EQ(game.Server().CountOf("player/gacha/redraw"), 0);

    // With twelve the question warns and asks; OK redraws, and the new results are presented anew.
    SetWealth(0, {{9300, 12}});
    // Each of the ten results takes one item, so twelve are enough. The answer has to be there
    // before the question is accepted.
    game.Server().Answer("player/gacha/redraw", TEN_DRAW);
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Redraw");
    game.WaitUntilTouchable("Gacha_GachaPlayUI/Redraw/Cancel");
    EXPECT_THAT(game.TextOf("Gacha_GachaPlayUI/Redraw/Sub"), HasSubstr("12"));
    game.RunSeconds(0.5f);
    game.Screenshot("gacha/redraw_ask");
    game.Tap("Gacha_GachaPlayUI/Redraw/Decide");
    // The scene is the same before and after the redraw, so waiting for it by name could succeed
    // on the old list. The list's disappearance is therefore waited for first.
    game.WaitUntil(
        "the replay", [&] { return !game.Shows("Gacha_GachaPlayUI/Result/Buttons/Close"); }, 60 * 10);
    game.WaitForScene("GachaPlay");
    DrawAndSkipToTheList(game);
    EXPECT_EQ(game.Server().CountOf("player/gacha/redraw"), 1);

    game.Server().Answer("player/gacha/fix");
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Close");
    game.WaitForScene("Gacha");
    game.WaitUntilTouchable(MULTI);
    // The draw and its redraw are fixed together by this one request when the list is closed.
    EXPECT_EQ(game.Server().CountOf("player/gacha/fix"), 1);
}

TEST(GachaSelectJourney, TheTutorialsDrawIsPresentedWithoutPointsOrRedrawThenItsStoryFollows) {
    GameJourney game;
    game.Server().Answer(GET_ALL, LOTTERIES);
    game.StartToMenu();
    game.Root().TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVGachaPrevPlayed_NextIsGachaPlay);
    TakeTheGachaShortCut(game);
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide");
    game.Server().Answer(DRAW, TEN_DRAW);
    game.Tap("Gacha_GachaSelectionUI/Decide");
    game.AnswerMessage("Yes");
    game.WaitForScene("GachaPlay");
    DrawAndSkipToTheList(game);
    // The answer does contain points before and after, 30 and 40, but the tutorial's list leaves
    // them out.
    EXPECT_FALSE(game.Shows("Gacha_GachaPlayUI/Result/Points/Values"));
    EXPECT_FALSE(game.Shows("Gacha_GachaPlayUI/Result/Buttons/Redraw"));

    // Closing sends no fix: the tutorial fetches the parties that the draw filled, and its story follows.
    game.Server().Answer("player/battle_party/get_all");
    game.Server().Answer("player/field_party/member/get_all");
    game.Server().Answer("player/favorite_member/get_all");
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Close");
    game.WaitUntil(
        "the story", [&] { return game.Root().GlobalParam()->AdvID() == 1000001; }, 60 * 10);
    // Checked once the story has begun, when a fix sent by closing the list would already have
    // been counted.
    EXPECT_EQ(game.Server().CountOf("player/gacha/fix"), 0);
    EXPECT_EQ(game.Server().CountOf("player/favorite_member/get_all"), 1);
}

TEST(GachaSelectJourney, ADrawAnsweredWithNoCardsGoesStraightToItsEmptyListAndBackToItsBanner) {
    GameJourney game;
    OpenTheGacha(game);
    SetGems(3000);
    game.Server().Answer(DRAW,
                         R"({"gachaResults": [], "gachaBonuses": [], "beforeDrawPoint": 30, "afterDrawPoint": 40})");
    // The second lottery is used on purpose: coming back to the first would prove nothing, as the
    // scene starts there anyway. Its 1000 gems are covered by the 3000 set above.
    game.Tap("Gacha_GachaSelectUI/List/Down");
    WaitForTenDraw(game, "1,000");
    game.Tap(MULTI);
    game.AnswerMessage("Yes");
    EXPECT_EQ(game.Server().Last(DRAW)["gachaId"], 20);
    game.WaitForScene("GachaPlay");
    // No tap is made between the scene and its list; with no results there is neither a summoning
    // to start nor an introduction to end.
    game.WaitUntilTouchable("Gacha_GachaPlayUI/Result/Buttons/Close");
    EXPECT_FALSE(game.Shows("Gacha_GachaPlayUI/Result/Cards/Cell(Clone)"));
    game.Server().Answer("player/gacha/fix");
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Close");
    game.WaitForScene("Gacha");
    // Even an empty result is fixed once when its list closes.
    EXPECT_EQ(game.Server().CountOf("player/gacha/fix"), 1);
    // The lotteries come back on the one just drawn, not on the first.
    WaitForTenDraw(game, "1,000");
}

// The draw's screen lays the arousal screens over itself as it is set up: read ahead while the scene loads, they cost
// that frame no read.
TEST(GachaSelectJourney, TheDrawsScreenIsSetUpWithoutAFrameReadingTheArousalScreens) {
    GameJourney game;
    OpenTheGacha(game);
    SetGems(3000);
    game.Server().Answer(DRAW,
                         R"({"gachaResults": [], "gachaBonuses": [], "beforeDrawPoint": 30, "afterDrawPoint": 40})");
    game.Tap(MULTI);
    // The tally starts with the question already open, so it covers what follows Yes: the loading
    // of the draw's scene and the setting up of its screen. The answer without cards then leads to
    // the list with no presentation in between.
    Files::StartTally();
    game.AnswerMessage("Yes");
    game.WaitForScene("GachaPlay");
    game.WaitUntilTouchable("Gacha_GachaPlayUI/Result/Buttons/Close");
    // The reads are taken out before the tally is stopped and compared afterwards.
    const std::vector<std::string> reads = TalliedReadsOf("/ui/growth/arousal");
    Files::StopTally();
    EXPECT_EQ(reads, std::vector<std::string>());
}

TEST(GachaSelectJourney, ADuplicateDrawnAwakensItsCardOnceTheListCloses) {
    GameJourney game;
    OpenTheGacha(game);
    SetGems(3000);
    // The fix makes the cards the player's, and its answer tells what the duplicate did.
    game.Server().Answer(DRAW, TEN_DRAW);
    // The fix is answered with an arousal result for 10100, the character that the draw gave as
    // duplicates. With an answer that has none, as in the tests above, closing the list leads
    // straight back to the lotteries.
    game.Server().Answer("player/gacha/fix", R"({"arousalResults": [{"characterId": 10100, "arousalLevel": 2,
        "duplicatedCount": 0, "arousalItemId": -1, "arousalItemAmount": 0}]})");
    game.Tap(MULTI);
    game.AnswerMessage("Yes");
    game.WaitForScene("GachaPlay");
    DrawAndSkipToTheList(game);
    // Closing sends the fix, and its answer decides what is shown before the scene is left.
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Close");

    // The list gives way to what the duplicate did, then to its awakening.
    game.WaitUntilTouchable("Gacha_GachaPlayUI/ArousalPopup/Window/Buttons/Close");
    game.RunSeconds(4);
    game.Screenshot("gacha/arousal_popup");
    game.Tap("Gacha_GachaPlayUI/ArousalPopup/Window/Buttons/Close");
    game.WaitUntil(
        "the awakening", [&] { return game.Shows("Gacha_GachaPlayUI/ArousalResult/Window"); }, 60 * 20);
    // These seconds bring the card to its loop, where the tap below can end the awakening.
    game.RunSeconds(3);
    game.Screenshot("gacha/arousal_result");
    // A tap once the card loops ends the awakening, and the scene goes back to the lotteries.
    game.Tap("Gacha_GachaPlayUI/ArousalResult/Window/Tap");
    game.WaitForScene("Gacha");
    // The popup and the awakening both come from the one answer; neither sends the fix again.
    EXPECT_EQ(game.Server().CountOf("player/gacha/fix"), 1);
}
