/*
 * Plays through the shop's market screen in a running game whose server answers are canned. SetUp
 * brings each test to the market's first page with an adult player and 2,500 paid gems, and
 * ShowTheExchanges turns from there to the exchanges on the second page. The tests wait until a
 * widget can be touched before they tap it, then compare the texts on screen with the store's
 * answer. What the game sent, or did not send, is read back from the same server object.
 */
#include "support/GameJourney.h"

#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "support/StoreAnswers.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::HasSubstr;

// Root of the market's widget paths. It is wrapped in std::string wherever a path is joined,
// because two plain C strings cannot be added.
constexpr const char* MARKET = "Shop_ShopMarketUI";
constexpr const char* BUY = "player/exchange_shop/buy";

/// A tea set for sale, and three exchanges of it for paid gems: one without a limit at 1,000, one of a single piece
/// at 100, which is new, and three for nothing.
constexpr const char* STORE = R"({"products": [
    {"id": 7, "sku": "tea", "name": "お茶会セット", "description": "紅茶とクッキーの詰め合わせ", "price": 480,
     "limitNum": -1, "directSale": {"stock": 3, "rewardId": 1, "detailText": "紅茶とクッキーを三つずつ"}}],
    "exchangeShops": [
     {"id": 1, "stock": -1, "srcType": 9, "srcAmount": 1000, "rewardType": 11, "rewardId": 1, "rewardAmount": 1,
      "uiPriority": 2, "detailText": "灯石千個で一セット"},
     {"id": 2, "stock": 1, "srcType": 9, "srcAmount": 100, "rewardType": 11, "rewardId": 1, "rewardAmount": 1,
      "uiPriority": 1, "badgeType": 2},
     {"id": 3, "stock": 3, "srcType": 9, "srcAmount": 0, "rewardType": 11, "rewardId": 1, "rewardAmount": 1,
      "uiPriority": 0}]})";

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheShortCut(GameJourney& game, GlobalUI::eShortCutButton to) {
    // The shortcut is started only once the header reports that it is waiting, not while it is
    // still busy.
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(to);
}

/// The market's tips, which show on the first visit.
void DismissTips(GameJourney& game) {
    game.WaitUntilTouchable("TipsWindow/Viewport");
    // The number of tip pages is not assumed: Next is tapped until Close can be touched, and not
    // at all if Close is there from the start. The half second lets a page finish turning before
    // Close is tried again.
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
}

// The test framework builds a new fixture for each test, so gems, answers and request counts do
// not carry over through it.
class ShopMarketJourney : public testing::Test {
protected:
    void SetUp() override {
        // The answers are set before the game starts, so they are in place for any request made on
        // the way to the market.
        game.Server().Answer(STORE_LIST, STORE);
        game.Server().Answer("player/tutorial/tip/add");
        for (const char* path :
             {"player/store/set_shown", "player/store/shown_direct_sale", "player/exchange_shop/shown"}) {
            game.Server().Answer(path);
        }
        game.StartToMenu();
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        // Without an age, the shop's age window comes up on the way to the market, so the age is
        // set before going there.
        Profile().SetAge(eAgeType::Age20);
        Profile().SetUnlimitedGem(2500);
        TakeTheShortCut(game, GlobalUI::eShortCutButton::Market);
        game.WaitUntilUncovered("Shop");
        DismissTips(game);
        game.WaitUntilTouchable(std::string(MARKET) + "/Page1");
    }

    // Gives a reference to the player data the game itself reads, so a setter called on it takes
    // effect in the running game.
    static UserData& Profile() { return *UserDataManager::Current().GetUserData(); }

    /// Opens the exchanges, on the second page.
    void ShowTheExchanges() {
        game.Tap(std::string(MARKET) + "/Page1");
        game.WaitUntilTouchable(ByText("交換", std::string(MARKET) + "/Categories"));
        game.Tap(ByText("交換", std::string(MARKET) + "/Categories"));
        game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeCell/Buy");
    }

    GameJourney game;
};

TEST_F(ShopMarketJourney, AnExchangeStopsAtWhatThePaidGemsPayForAndIsSent) {
    EXPECT_EQ(game.TextOf("Header/Title"), "マーケット");
    EXPECT_FALSE(game.Shows("Header/Player/Bar/AddGem")) << "the market sells the gems itself";
    EXPECT_TRUE(game.Shows(ByText("特選品", std::string(MARKET) + "/Categories")));
    game.RunSeconds(1);
    game.Screenshot("shop/market");

    ShowTheExchanges();
    EXPECT_FALSE(game.Shows(ByText("特選品", std::string(MARKET) + "/Categories"))) << "the second page has one";
    // What the server reports after the purchase: 2,500 gems less two sets at 1,000 leaves 500. It
    // has to be set before the confirmation sends the request.
    game.Server().Answer(BUY, R"({"player": {"unlimitedGem": 500}})");
    // The cells follow uiPriority from the lowest: Buy[0] is exchange 3, Buy[1] is exchange 2 and
    // Buy[2] is exchange 1.
    game.ScrollTo(std::string(MARKET) + "/Products", std::string(MARKET) + "/ExchangeCell/Buy[2]");
    game.Tap(std::string(MARKET) + "/ExchangeCell/Buy[2]");
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeNumber/Decide");
    // The number starts at one, so a single tap reaches two, and a third set would need 3,000
    // gems. The cap of three taps ends the loop even if Plus never locks, and the check below then
    // fails. Two frames pass so that the button can change before it is asked about.
    for (int tap = 0; tap < 3 && game.CanTouch(std::string(MARKET) + "/ExchangeNumber/Plus"); ++tap) {
        game.Tap(std::string(MARKET) + "/ExchangeNumber/Plus");
        game.RunFrames(2);
    }
    EXPECT_FALSE(game.CanTouch(std::string(MARKET) + "/ExchangeNumber/Plus")) << "2,500 pays for two";
    EXPECT_EQ(game.TextOf(std::string(MARKET) + "/ExchangeNumber/Price/Value"), "2,000");
    game.RunSeconds(0.5f);
    game.Screenshot("shop/market_exchange");
    game.Tap(std::string(MARKET) + "/ExchangeNumber/Decide");
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeConfirm/Decide");
    EXPECT_THAT(game.TextOf(std::string(MARKET) + "/ExchangeConfirm/Name"), HasSubstr("2個"));
    game.Tap(std::string(MARKET) + "/ExchangeConfirm/Decide");
    game.AnswerMessage();
    const Value sent = game.Server().Last(BUY);
    // The id is the one from the store's answer, not the cell's place on screen, and the amount
    // counts sets, not gems.
    EXPECT_EQ(sent["exchangeShopId"], 1);
    EXPECT_EQ(sent["buyAmount"], 2);
}

TEST_F(ShopMarketJourney, ASalesAndAnExchangesDetailsAreTheStoresWords) {
    // Opens a cell's details, compares them and closes them again. It waits until the text is
    // gone, so that a second call cannot read the words of the first.
    const auto expectDetail = [&](const std::string& cell, const char* detail) {
        game.ScrollTo(std::string(MARKET) + "/Products", std::string(MARKET) + "/" + cell + "/Help");
        game.Tap(std::string(MARKET) + "/" + cell + "/Help");
        game.WaitUntilTouchable(ByText("閉じる", std::string(MARKET) + "/Details"));
        EXPECT_EQ(game.TextOf(std::string(MARKET) + "/Details/Scroll/Text"), detail);
        // Equal words are not enough: the text must also be marked as served.
        EXPECT_TRUE(game.Get<Text>(std::string(MARKET) + "/Details/Scroll/Text")->IsServed()) << cell;
        game.Tap(ByText("閉じる", std::string(MARKET) + "/Details"));
        game.WaitUntilGone(std::string(MARKET) + "/Details/Scroll/Text");
    };
    game.WaitUntilTouchable(std::string(MARKET) + "/DirectSaleCell/Help");
    // This is the detailText of the direct sale, which differs from the product's own description.
    expectDetail("DirectSaleCell", "紅茶とクッキーを三つずつ");
    ShowTheExchanges();
    // Exchange 1 is the only one of the three with a detailText, so its words are expected
    // although its cell stands last.
    expectDetail("ExchangeCell", "灯石千個で一セット");
}

TEST_F(ShopMarketJourney, AWalletOfMoreThanTwoThousandMillionGemsStillPaysForExchanges) {
    // More than a signed 32-bit integer can hold, which ends at 2,147,483,647. Narrowed to one,
    // the amount would turn negative and pay for nothing.
    Profile().SetUnlimitedGem(3'000'000'000);
    ShowTheExchanges();
    game.ScrollTo(std::string(MARKET) + "/Products", std::string(MARKET) + "/ExchangeCell/Buy[2]");
    game.Tap(std::string(MARKET) + "/ExchangeCell/Buy[2]");
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeNumber/Decide");
    // An assertion that stops the test, since the tap below makes no sense on a locked button.
    ASSERT_TRUE(game.CanTouch(std::string(MARKET) + "/ExchangeNumber/Plus"));
    game.Tap(std::string(MARKET) + "/ExchangeNumber/Plus");
    game.RunFrames(2);
    EXPECT_EQ(game.TextOf(std::string(MARKET) + "/ExchangeNumber/Price/Value"), "2,000");
}

TEST_F(ShopMarketJourney, ASingleStockStopsAtOneAndLeavingReportsTheNewExchange) {
    ShowTheExchanges();
    game.Tap(std::string(MARKET) + "/ExchangeCell/Buy[1]");
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeNumber/Decide");
    // 2,500 gems would pay for 25 pieces at 100, so here it is the stock of one that locks Plus.
    EXPECT_FALSE(game.CanTouch(std::string(MARKET) + "/ExchangeNumber/Plus"));
    // The stock shown is what would remain after the purchase: one less one.
    EXPECT_THAT(game.TextOf(std::string(MARKET) + "/ExchangeNumber/Stock/Value"), HasSubstr("0"));
    game.Tap(std::string(MARKET) + "/ExchangeNumber/Cancel");
    game.WaitUntilTouchable(std::string(MARKET) + "/Page0");

    // What costs nothing is bounded by its stock alone.
    game.Tap(std::string(MARKET) + "/ExchangeCell/Buy[0]");
    game.WaitUntilTouchable(std::string(MARKET) + "/ExchangeNumber/Decide");
    // Two taps lead from one to the whole stock of three. The cap of four leaves room for a tap
    // too many to show up as a failure.
    for (int tap = 0; tap < 4 && game.CanTouch(std::string(MARKET) + "/ExchangeNumber/Plus"); ++tap) {
        game.Tap(std::string(MARKET) + "/ExchangeNumber/Plus");
        game.RunFrames(2);
    }
    EXPECT_EQ(game.TextOf(std::string(MARKET) + "/ExchangeNumber/Price/Value"), "0");
    EXPECT_THAT(game.TextOf(std::string(MARKET) + "/ExchangeNumber/Stock/Value"), HasSubstr("0"));
    game.Tap(std::string(MARKET) + "/ExchangeNumber/Cancel");
    game.WaitUntilTouchable(std::string(MARKET) + "/Page0");
    // Both windows were cancelled, so nothing may have been bought.
    EXPECT_EQ(game.Server().CountOf(BUY), 0);

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Shop_ShopTopUI/Main/Tiles/Market");
    // The report goes out once for the whole visit, however many windows were opened in it.
    EXPECT_EQ(game.Server().CountOf("player/exchange_shop/shown"), 1);
    EXPECT_TRUE(game.Shows("Header/Player/Bar/AddGem"));
}

} // namespace
