/*
 * Plays through an event's prize chest, from its first screen to draws, the next box and the ways
 * out. SetUp serves the trades and one chest, then walks from the header's shortcut through the
 * trade lists to it; the derived fixtures only change fields that SetUp reads. ChestInfo and
 * Results build the served answers, and a test puts its own answer in place before the tap that
 * asks for it. The last test has no fixture, as it reaches the chest from a quest.
 */
#include "support/GameJourney.h"
#include "support/LibraryJourney.h"

#include "data/master/TutorialIds.h"
#include "data/player/UserDataManager.h"
#include "engine/effects/EffectHandler.h"
#include "shop/Chest.h"
#include "shop/ChestUtility.h"
#include "shop/scene/ShopChestUI.h"
#include "support/Belongings.h"
#include "support/QuestWorld.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

using testing::HasSubstr;

namespace {

// No slash at the end, unlike a path prefix: the screens are also looked up by this bare name, and
// paths add their own slash.
constexpr const char* CHEST = "Shop_ShopChestUI";
constexpr const char* LIST = "Shop_ShopTradeListUI";
constexpr const char* DRAW = "player/chest/draw";

/// One event's trades, whose chest is paid with cookies.
constexpr const char* TRADES = R"({"itemTradeRecipes": [
    {"id": 11, "sort": 1, "limitedFlag": 1, "groupId": 101, "eventType": 101, "endAt": "2024-05-03T12:00:00",
     "dstType": 2, "dstId": 8001, "dstAmount": 1, "limitCount": 5, "srcType1": 2, "srcId1": 7000, "srcAmount1": 1}]})";

/// A box of thirty, with one main prize left.
std::string ChestInfo(int stock, int mainLeft, int step = 1, int tips = -1, int cost = 1) {
    // The main prize is the one with resetTarget 1. The other prize reads 29 of 29 whatever the
    // arguments, so the sum fits a full box (29 + 1 = 30), while later states are told by stock
    // and mainLeft alone.
    return R"({"id": 5, "name": "灯まつりの宝箱", "bgName": "lantern", "eventType": 101, "tradeGroupId": 101,
        "startAt": "2024-04-01T12:00:00", "endAt": "2024-05-03T12:00:00",
        "dispStartAt": "2024-04-01T12:00:00", "dispEndAt": "2024-05-03T12:00:00",
        "costItemId": 8000, "costItemAmount": )" +
           std::to_string(cost) + R"(, "tutorialTipsId": )" + std::to_string(tips) +
           R"(, "enableReset": 1, "currentStock": )" + std::to_string(stock) +
           R"(, "totalStock": 30, "currentStep": )" + std::to_string(step) + R"(, "maxStep": 3,
        "resetChestPrizes": [
          {"rewardType": 2, "rewardId": 8001, "rewardAmount": 1, "resetTarget": 1, "currentStock": )" +
           std::to_string(mainLeft) + R"(, "maxStock": 1},
          {"rewardType": 2, "rewardId": 1000, "rewardAmount": 2, "currentStock": 29, "maxStock": 29}]})";
}

// Makes a JSON array of count prizes. The main prize takes the fourth place, so withMainPrize has
// an effect only from four prizes up: Results(10, true) gives three common ones, the main one,
// then six more.
std::string Results(int count, bool withMainPrize) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        const bool main = withMainPrize && i == 3;
        // The separator goes before each prize but the first, so the array has no trailing comma.
        list += std::string(i ? ", " : "") + R"({"rewardType": 2, "rewardId": )" + (main ? "8001" : "1000") +
                R"(, "rewardAmount": )" + (main ? "1" : "2") + R"(, "resetTarget": )" + (main ? "1" : "0") + "}";
    }
    return "[" + list + "]";
}

// The static lets callers get a reference, and the lookup is repeated at each call so that no
// handle from an earlier test's game is used. A kept reference changes with the next call.
const Handle<ShopChestUI>& Screen() {
    static Handle<ShopChestUI> screen;
    screen = UIUtility::GetMenuComponent<ShopChestUI>(CHEST);
    return screen;
}

class ShopChestJourney : public testing::Test {
protected:
    // The answers are set before the game starts, so no request can come ahead of them. Time and
    // belongings follow the start and come before the shop opens, as its screens depend on both.
    void SetUp() override {
        game.Server().Answer("player/item/trade/recipe/get_all", TRADES);
        game.Server().Answer("player/chest/get_all", R"({"chests": [)" + ChestInfo(30, 1, 1, tips, cost) + "]}");
        game.Server().Answer("player/tutorial/tip/add");
        game.StartToMenu();
        // Two days before the trades and the chest end, and after the chest's start, so the event
        // is running.
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        // Ten of item 8000, which pays for the draws, and ten of item 7000, which pays for the
        // trade.
        SetWealth(1000, {{7000, 10}, {8000, 10}});
        const Handle<GlobalUI> header = game.Root().GetGlobalUI();
        game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
        header->StartShortCut(GlobalUI::eShortCutButton::ShopTrade);
        game.WaitUntilUncovered("Shop");
        game.Tap("Shop_ShopTradeTopUI/Main/Lists/Top/Tiles/Limit");
        game.Tap("Shop_ShopTradeTopUI/Main/Lists/Groups/Cell");
        // Removed at the last moment before the chest opens, so that the chest screen is what
        // meets the gap.
        if (withoutBackgrounds) {
            LibraryJourney::RemoveBundle(ShopChestUI::BG_RESOURCE_PATH);
        }
        game.Tap(std::string(LIST) + "/Shortcuts/Chest");
        // A chest with a tip opens under the tip's window, so that test does its own waiting. At a
        // cost other than 1 the ten cookies may not pay for a draw, and the Check button shows
        // that the screen is ready instead.
        if (tips == -1) {
            game.WaitUntilTouchable(std::string(CHEST) + "/Main/Sheet/" + (cost == 1 ? "DrawMulti" : "Check"));
        }
    }

    // Reads a text of the chest's main sheet by its path below the sheet.
    std::string Text(const std::string& path) { return game.TextOf(std::string(CHEST) + "/Main/Sheet/" + path); }

    /// Draws with that button and taps the box-opening away; the result window is left popping.
    void DrawAndSkipTheBox(const std::string& button) {
        game.Tap(std::string(CHEST) + "/Main/Sheet/" + button);
        // The tap is meant for the opening effect, so it waits until that plays. Tests that look
        // at the effect itself do these steps on their own.
        game.WaitUntil("the box to open", [&] { return Screen()->isPlayEffect(); });
        game.TapScreen();
        game.WaitUntil("the result window", [&] { return game.Shows(std::string(CHEST) + "/Result/List/Cell"); });
    }

    /// The tip that the chest explains itself with; -1 for none.
    int tips = -1;
    /// Cookies a draw.
    int cost = 1;
    /// The chests' backgrounds are missing from the device.
    bool withoutBackgrounds = false;
    GameJourney game;
};

class ShopChestDearJourney : public ShopChestJourney {
protected:
    // GoogleTest calls SetUp once the whole fixture is constructed, so a value set in this
    // constructor still reaches the served chest.
    ShopChestDearJourney() { cost = 300'000'000; }
};

class ShopChestBareJourney : public ShopChestJourney {
protected:
    // Read in SetUp, which then takes the backgrounds away just before the chest is opened.
    ShopChestBareJourney() { withoutBackgrounds = true; }
};

class ShopChestHelpJourney : public ShopChestJourney {
protected:
    // The served chest names its tip by number, hence the cast.
    ShopChestHelpJourney() { tips = static_cast<int>(eTutorialTipsListDB::Event_Chest_1011); }
};

// Checks a full box, then its contents window, then the way back.
TEST_F(ShopChestJourney, TheChestShowsItsBoxStockAndDrawsThatItemsPayFor) {
    EXPECT_EQ(game.TextOf("Header/Title"), "宝箱");
    EXPECT_EQ(Text("BoxNumber/Label"), "1箱目");
    EXPECT_EQ(Text("Stock"), "残り 30/30");
    EXPECT_EQ(Text("DrawMulti/body/Face/Label"), "10回あける") << "ten cookies at one a draw";
    // Ten draws at one cookie each cost 10, which is also all that the player has.
    EXPECT_EQ(Text("MultiCost/Value"), "10個");
    EXPECT_EQ(Text("Have/Value"), "10個");
    EXPECT_FALSE(game.Shows(std::string(CHEST) + "/Main/Sheet/Prize/Won")) << "the main prize is still in the box";
    EXPECT_EQ(Screen()->CurrentChestBGName(), "ChestBG_lantern");
    game.RunSeconds(1);
    game.Screenshot("shop/chest");

    // The contents window asks for the prizes of one step on its own. The step sent has to be 1,
    // the default that ChestInfo gave the chest.
    game.Server().Answer("player/chest/get_step", R"({"prizes": [
        {"rewardType": 2, "rewardId": 8001, "rewardAmount": 1, "resetTarget": 1, "currentStock": 1, "maxStock": 1},
        {"rewardType": 2, "rewardId": 1000, "rewardAmount": 2, "currentStock": 0, "maxStock": 29}]})");
    game.Tap(std::string(CHEST) + "/Main/Sheet/Check");
    game.WaitUntilTouchable(std::string(CHEST) + "/Box/List/Cell");
    EXPECT_EQ(game.Server().Last("player/chest/get_step")["step"], 1);
    EXPECT_TRUE(game.Shows(ByText("炎のしおり×2", std::string(CHEST) + "/Box")));
    game.RunSeconds(0.5f);
    game.Screenshot("shop/chest_box");
    // The label is searched for inside the Box window, because the result window has a button with
    // the same text.
    game.Tap(ByText("閉じる", std::string(CHEST) + "/Box"));
    game.WaitUntil("the box window to close", [&] { return !game.Shows(std::string(CHEST) + "/Box/List"); });

    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(LIST) + "/List/Cell");
    EXPECT_EQ(game.TextOf("Header/Title"), "期間限定の交換") << "back from the chest, its own trades";
}

// One hundred draws at 300,000,000 cookies come to 30,000,000,000, more than a 32-bit int holds,
// though the cost of a single draw fits. The label has to stop at 9,999 instead of showing what an
// overflow would leave.
TEST_F(ShopChestDearJourney, ADrawThatNoOneCanPayForShowsTheCostOfTheMostDrawsAtTheCap) {
    EXPECT_EQ(Text("DrawMulti/body/Face/Label"), "100回あける") << "the most draws at once";
    EXPECT_EQ(Text("MultiCost/Value"), "9,999個") << "thirty thousand million cookies, not a wrapped count";
    EXPECT_FALSE(game.CanTouch(std::string(CHEST) + "/Main/Sheet/DrawSingle"));
}

// SetUp has waited for the draw buttons.
TEST_F(ShopChestBareJourney, AChestWhoseBackgroundsAreMissingOpensWithoutOne) {
    EXPECT_EQ(Text("Stock"), "残り 30/30");
    // A draw has to be possible as well, so the missing picture holds up nothing but itself.
    EXPECT_TRUE(game.CanTouch(std::string(CHEST) + "/Main/Sheet/DrawSingle"));
}

TEST_F(ShopChestJourney, ADrawOfOneOpensTheBoxAndShowsThePrize) {
    // One draw leaves 29 of 30 in the box and 9 of 10 cookies. The sheet has to show both numbers
    // once the result is closed, so they are read after that.
    game.Server().Answer(DRAW, R"({"chest": )" + ChestInfo(29, 1) + R"(, "prizeResults": )" + Results(1, false) +
                                   R"(, "itemSummary": [{"id": 8000, "amount": 9}, {"id": 1000, "amount": 2}]})");
    DrawAndSkipTheBox("DrawSingle");
    EXPECT_EQ(game.Server().Last(DRAW)["count"], 1);
    game.WaitUntilTouchable(ByText("閉じる", std::string(CHEST) + "/Result"));
    game.Tap(ByText("閉じる", std::string(CHEST) + "/Result"));
    game.WaitUntilTouchable(std::string(CHEST) + "/Main/Sheet/DrawSingle");
    EXPECT_EQ(Text("Stock"), "残り 29/30");
    EXPECT_EQ(Text("Have/Value"), "9個");
}

TEST_F(ShopChestJourney, ATapEndsTheBoxOpeningAtTheEndOfItsClip) {
    game.Server().Answer(DRAW, R"({"chest": )" + ChestInfo(29, 1) + R"(, "prizeResults": )" + Results(1, false) +
                                   R"(, "itemSummary": [{"id": 8000, "amount": 9}]})");
    game.Tap(std::string(CHEST) + "/Main/Sheet/DrawSingle");
    game.WaitUntil("the box to open", [&] { return Screen()->isPlayEffect(); });
    // Taken while the box is opening, to compare its clock before and after the tap.
    const Handle<EffectHandler> effect =
        Screen()->GetNode()->FindDescendant("EffectRoot")->GetComponentInChildren<EffectHandler>();
    ASSERT_TRUE(effect);
    // Two frames get the clip under way. Had it already reached its end, the tap would prove
    // nothing, so the test stops there.
    game.RunFrames(2);
    ASSERT_LT(effect->GetPlayingSec(), effect->GetMaxSec());
    game.TapScreen();
    game.WaitUntil("the result window", [&] { return game.Shows(std::string(CHEST) + "/Result/List/Cell"); });
    EXPECT_FALSE(Screen()->isPlayEffect());
    // Ended, not held halfway, so that its sounds end with it.
    EXPECT_EQ(effect->GetPlayingSec(), effect->GetMaxSec());
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ShopChestJourney, TenDrawsWithTheMainPrizePopOneByOneAndNoteThePresentBox) {
    // Ten draws take the box from 30 to 20 and the cookies to 0. The main prize is among the
    // results, in fourth place, and none is left in the box. Three prizes go to the present box,
    // which the message after the result reports.
    game.Server().Answer(DRAW, R"({"chest": )" + ChestInfo(20, 0) + R"(, "prizeResults": )" + Results(10, true) +
                                   R"(, "addPresentAmount": 3, "itemSummary": [{"id": 8000, "amount": 0}]})");
    game.Tap(std::string(CHEST) + "/Main/Sheet/DrawMulti");
    // DrawAndSkipTheBox is not used, because the request and the rare result are checked between
    // the opening and the tap.
    game.WaitUntil("the box to open", [&] { return Screen()->isPlayEffect(); });
    EXPECT_EQ(game.Server().Last(DRAW)["count"], 10);
    EXPECT_TRUE(ChestUtility::IsRareChestResult());
    game.TapScreen();
    game.WaitUntil("the result window", [&] { return game.Shows(std::string(CHEST) + "/Result/List/Cell"); });

    const Handle<ChestResultScrollView> pops =
        Target(std::string(CHEST) + "/Result/List").AllMatches().front()->GetComponent<ChestResultScrollView>();
    // The window shows before its first prize pops, so counting starts once at least one is there.
    game.WaitUntil("the window to open", [&] { return pops->ShownCount() > 0; });
    int last = pops->ShownCount();
    // Each pass checks that the button is still closed to touch, runs one frame and compares the
    // count with the one before it, so two prizes popping in the same frame would be caught.
    while (!pops->IsFinishPopAnimation()) {
        EXPECT_FALSE(game.CanTouch(ByText("閉じる", std::string(CHEST) + "/Result"))) << "touches wait for the pops";
        game.RunFrames(1);
        EXPECT_LE(pops->ShownCount() - last, 1) << "one prize a frame at most";
        last = pops->ShownCount();
    }
    // The loop ends when the list says that the pops are over; the count then has to be all ten.
    EXPECT_EQ(last, 10);
    game.RunSeconds(0.5f);
    game.Screenshot("shop/chest_result");
    game.Tap(ByText("閉じる", std::string(CHEST) + "/Result"));
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("プレゼント"));
    game.WaitUntilTouchable(std::string(CHEST) + "/Main/Sheet/Check");
    // The mark follows from the main stock of 0 in the draw's answer; with 1 left, the first test
    // finds it hidden.
    EXPECT_TRUE(game.Shows(std::string(CHEST) + "/Main/Sheet/Prize/Won")) << "the main prize has been drawn";
    EXPECT_FALSE(game.CanTouch(std::string(CHEST) + "/Main/Sheet/DrawSingle")) << "no cookies left";
}

TEST_F(ShopChestJourney, MorePrizesThanTheListLaysOutAllShowOnceThePopsReachItsEnd) {
    // A hundred prizes, the last a stew, in a list that lays out cells for what it shows.
    std::string results = Results(99, false);
    // Goes in just before the closing bracket, after the 99 prizes, and so makes a hundred. Its
    // amount of 7 is found nowhere else in the list, where the others show 2, so the label picks
    // out this one prize.
    results.insert(results.size() - 1, R"(, {"rewardType": 2, "rewardId": 8002, "rewardAmount": 7, "resetTarget": 0})");
    game.Server().Answer(DRAW, R"({"chest": )" + ChestInfo(20, 1) + R"(, "prizeResults": )" + results +
                                   R"(, "itemSummary": [{"id": 8000, "amount": 0}]})");
    // The ten cookies offer ten draws; it is the served answer alone that brings a hundred prizes.
    DrawAndSkipTheBox("DrawMulti");
    const std::string list = std::string(CHEST) + "/Result/List";
    const Handle<ChestResultScrollView> pops = Target(list).AllMatches().front()->GetComponent<ChestResultScrollView>();
    ASSERT_LT(Count(pops->GetItemInstAll()), 100) << "the case needs fewer cells than prizes";
    // The list is scrolled only after the pops have ended and the window takes touches again.
    game.WaitUntil("the pops to end", [&] { return pops->IsFinishPopAnimation(); });
    game.WaitUntilTouchable(ByText("閉じる", std::string(CHEST) + "/Result"));
    game.ScrollTo(list, ByText("×7", list));
    EXPECT_TRUE(game.Shows(ByText("×7", list))) << "the last prize, though no pop reached its cell";
    game.Screenshot("shop/chest_result_end");
}

// The answer has neither a chest nor prizes, so no box opens. After the message the player lands
// on the top of the trades, past the trade list that the chest was opened from.
TEST_F(ShopChestJourney, AChestThatHasEndedLeavesForTheTradeTop) {
    game.Server().Answer(DRAW, R"({"resultCode": 351})");
    game.Tap(std::string(CHEST) + "/Main/Sheet/DrawSingle");
    game.AnswerMessage();
    game.WaitUntilTouchable("Shop_ShopTradeTopUI/Main/Lists/Top/Tiles/Limit");
    EXPECT_FALSE(game.Shows(CHEST));
}

TEST_F(ShopChestJourney, TheNextBoxReplacesTheOneThatIsLeftAfterTheQuestion) {
    // A full box again, with its main prize back and the step at 2, which the label shows as the
    // second box.
    game.Server().Answer("player/chest/reset", R"({"chest": )" + ChestInfo(30, 1, 2) + "}");
    game.Tap(std::string(CHEST) + "/Main/Sheet/Reset");
    EXPECT_THAT(game.AnswerMessage("Yes"), HasSubstr("残りの中身は受け取れなくなります。"));
    // The request is awaited before its contents are read; it has to name chest 5, the id in
    // ChestInfo.
    game.WaitUntil("the next box", [&] { return game.Server().CountOf("player/chest/reset") == 1; });
    EXPECT_EQ(game.Server().Last("player/chest/reset")["chestId"], 5);
    game.WaitUntilTouchable(std::string(CHEST) + "/Main/Sheet/DrawMulti");
    EXPECT_EQ(Text("BoxNumber/Label"), "2箱目");
}

// The tip's window comes up by itself on entry, and again from the Help button. A draw button that
// takes touches at the end shows that nothing covers the sheet any more.
TEST_F(ShopChestHelpJourney, TheChestExplainsItselfOnTheFirstVisitAndOnItsHelpButton) {
    game.WaitUntilTouchable("TipsWindow/Close");
    EXPECT_TRUE(game.ShowsText("イベントで集めたアイテムで宝箱をあけられます。"));
    game.Tap("TipsWindow/Close");
    game.WaitUntilTouchable(std::string(CHEST) + "/Main/Sheet/Help");
    game.Tap(std::string(CHEST) + "/Main/Sheet/Help");
    game.WaitUntilTouchable("TipsWindow/Close");
    game.Tap("TipsWindow/Close");
    game.WaitUntilTouchable(std::string(CHEST) + "/Main/Sheet/DrawMulti");
}

// An event's quests show a button for its chest; the shop then opens on that chest.
TEST(ShopChestFromQuestJourney, TheEventsChestButtonOpensTheChest) {
    GameJourney game;
    // Served first, so that the changed quest list below can take the place of the usual one.
    QuestWorld::Serve(game.Server());
    std::string quests = QuestWorld::QUESTS;
    // Finds the group first and then the first pair of -1 ids behind it, so only that group gets a
    // chest. If either text were not found, replace would throw std::out_of_range and the test
    // would fail here instead of running on unchanged quests.
    const size_t monday = quests.find(R"("groupId": 100, "groupName": "月曜の依頼")");
    const std::string none = R"("tradeGroupId": -1, "chestId": -1)";
    // These ids match the group in TRADES and the chest of ChestInfo.
    quests.replace(quests.find(none, monday), none.size(), R"("tradeGroupId": 101, "chestId": 5)");
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    game.Server().Answer("player/item/trade/recipe/get_all", TRADES);
    game.Server().Answer("player/chest/get_all", R"({"chests": [)" + ChestInfo(30, 1) + "]}");
    game.StartToMenu();
    // Three cookies instead of the fixture's ten; the chest screen has to show this number at the
    // end.
    SetWealth(1000, {{8000, 3}});
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
    game.WaitUntilTouchable("Quest_QuestCategorySelectUI/DayOfWeek");
    game.Tap("Quest_QuestCategorySelectUI/DayOfWeek");
    game.WaitUntilTouchable("Quest_QuestGroupSelectUI/Web/Sheet/Close");
    // The sheet lies over the group screen, so it is closed before the chest button is used.
    game.Tap("Quest_QuestGroupSelectUI/Web/Sheet/Close");
    game.WaitUntilTouchable("Quest_QuestGroupSelectUI/Buttons/Chest");
    game.Tap("Quest_QuestGroupSelectUI/Buttons/Chest");
    game.WaitUntilUncovered("Shop");
    game.WaitUntilTouchable(std::string(CHEST) + "/Main/Sheet/DrawMulti");
    EXPECT_EQ(game.TextOf("Header/Title"), "宝箱");
    EXPECT_EQ(game.TextOf(std::string(CHEST) + "/Main/Sheet/Have/Value"), "3個");
}

} // namespace
