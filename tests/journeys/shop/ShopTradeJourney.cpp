/*
 * Plays through the shop's trade screens: the trade top, the event groups, the trade list with its
 * confirmation and number steps, and the sale of items. SetUp sets the recipes, the clock and the
 * player's belongings, then opens the trade top by the header's shortcut. Tests that need other
 * recipes replace the answer and go out to the shop's top and in again, because the recipes are
 * fetched on entry. Results are checked on screen, in the requests sent and by counting how often
 * the recipes were asked for.
 */
#include "support/GameJourney.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "net/ResultCode.h"
#include "platform/audio/AudioEngine.h"
#include "platform/ui/Text.h"
#include "shop/scene/ShopTradeListUI.h"
#include "support/Belongings.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

using testing::HasSubstr;

namespace {

// Ends in a slash, unlike LIST below, so what is added to it must not begin with one.
constexpr const char* TRADE_TOP = "Shop_ShopTradeTopUI/Main/Lists/";
constexpr const char* LIST = "Shop_ShopTradeListUI";
// Counting the requests to this path tells whether the game fetched the recipes anew or kept those
// it had.
constexpr const char* RECIPES = "player/item/trade/recipe/get_all";
constexpr const char* CHESTS = "player/chest/get_all";

/// Two events with limited trades, and ordinary trades: one for gems, one with a limit and one without.
constexpr const char* TRADES = R"({"itemTradeRecipes": [
    {"id": 1, "sort": 1, "groupId": -1, "eventType": -1, "dstType": 2, "dstId": 1000, "dstAmount": 2, "limitCount": 5, "tradeMax": 10,
     "srcType1": 2, "srcId1": 7000, "srcAmount1": 3, "srcType2": 2, "srcId2": 7001, "srcAmount2": 1},
    {"id": 2, "sort": 2, "groupId": -1, "eventType": -1, "dstType": 2, "dstId": 6001, "dstAmount": 1, "limitCount": -1, "tradeMax": 10,
     "srcType1": 9, "srcAmount1": 300},
    {"id": 3, "sort": 3, "groupId": -1, "eventType": -1, "dstType": 2, "dstId": 1001, "dstAmount": 1, "limitCount": -1, "tradeMax": 10,
     "srcType1": 2, "srcId1": 9000, "srcAmount1": 1},
    {"id": 11, "sort": 1, "limitedFlag": 1, "groupId": 101, "eventType": 101, "endAt": "2024-05-03T12:00:00",
     "dstType": 2, "dstId": 8001, "dstAmount": 1, "limitCount": 5, "srcType1": 2, "srcId1": 8000, "srcAmount1": 1},
    {"id": 21, "sort": 1, "limitedFlag": 1, "groupId": 201, "eventType": 201, "endAt": "2024-05-01T12:00:30",
     "dstType": 2, "dstId": 8001, "dstAmount": 1, "limitCount": 5, "srcType1": 2, "srcId1": 8000, "srcAmount1": 1}]})";

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheShortCut(GameJourney& game, GlobalUI::eShortCutButton to) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    // A shortcut is started only when the header is idle, so a second one in the same test waits
    // here for the first to be dealt with.
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(to);
}

/// The trade keeper's greeting, by her own voice of the time of day.
bool HasGreeted() {
    // Taking the cues also clears them, so each call answers only for the time since the last one.
    // Asking twice about the same stretch would give false the second time.
    return Contains(AudioEngine::Get().TakeStartedCues(), "voice_greeting");
}

/// The caption "所持" of a trade's cell, which takes the cell's tint.
Color HaveCaptionColor(GameJourney& game, const std::string& trade) {
    // Finds the trade by the name on show, amount included, and goes up to its parent to reach the
    // caption beside it. The name must therefore stay a direct child of the cell.
    return game.WaitFor(ByText(trade, LIST))->Parent()->Find("Have/Title")->GetComponent<Text>()->GetColor();
}

// Each test starts on the trade top with the same belongings, and changes them or the recipes
// itself where it needs others.
class ShopTradeJourney : public testing::Test {
protected:
    void SetUp() override {
        // Both answers must be in place before the shortcut below, as the trade top asks for
        // recipes and chests on the way in.
        game.Server().Answer(RECIPES, TRADES);
        game.Server().Answer(CHESTS, R"({"chests": []})");
        game.StartToMenu();
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        // 1,000 gold and three kinds of trade items. Ten of 7000 pay for three trades of recipe 1
        // at three each, with one left over.
        SetWealth(1000, {{7000, 10}, {7001, 2}, {9000, 1}});
        // With no paid gems and 100 others, the trade at 300 gems is out of reach from the start.
        UserDataManager::Current().GetUserData()->SetUnlimitedGem(0);
        UserDataManager::Current().GetUserData()->SetLimitedGem(100);
        TakeTheShortCut(game, GlobalUI::eShortCutButton::ShopTrade);
        game.WaitUntilUncovered("Shop");
        game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Limit");
    }

    GameJourney game;
};

TEST_F(ShopTradeJourney, TheTradeTopGoesDownToTheEventsAndBackUp) {
    EXPECT_EQ(game.TextOf("Header/Title"), "交換所");
    // Coming in costs one request of each kind. Later tests build on this first count.
    EXPECT_EQ(game.Server().CountOf(RECIPES), 1);
    EXPECT_EQ(game.Server().CountOf(CHESTS), 1);
    game.RunSeconds(1);
    game.Screenshot("shop/trade_top");

    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Limit");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Groups/Cell");
    EXPECT_FALSE(game.Shows(std::string(TRADE_TOP) + "Top"));
    EXPECT_EQ(Target(std::string(TRADE_TOP) + "Groups/Cell").Matches().size(), 2u) << "one for each event";
    // Group 201 ends thirty seconds after the time set in SetUp, while group 101 has days left, so
    // only the former can show less than a minute.
    EXPECT_TRUE(game.Shows(ByText("残り1分未満", "Shop_ShopTradeTopUI"))) << "the group whose end is near";
    game.RunSeconds(1);
    game.Screenshot("shop/trade_groups");

    // Either cell would do for the count below, since each of the two events has a single trade.
    game.Tap(std::string(TRADE_TOP) + "Groups/Cell");
    game.WaitUntilTouchable(std::string(LIST) + "/List/Cell");
    EXPECT_EQ(game.TextOf("Header/Title"), "期間限定の交換");
    EXPECT_EQ(Target(std::string(LIST) + "/List/Cell").Matches().size(), 1u) << "only that event's trades";
    game.Tap("Header/Back");
    // The way back retraces the way in one level at a time: list, events, trade top, shop top.
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Groups/Cell");
    EXPECT_FALSE(game.Shows(std::string(TRADE_TOP) + "Top")) << "back from an event's list, the events again";

    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Limit");
    EXPECT_TRUE(game.Shows("Shop_ShopTradeTopUI")) << "back goes up a level, not out";

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Shop_ShopTopUI/Main/Tiles/Trade");
    EXPECT_EQ(game.TextOf("Header/Title"), "ショップ");
}

TEST_F(ShopTradeJourney, TheKeeperGreetsAgainBackFromTheEverydayTradesButNotFromAnEvents) {
    // A voice starts some time after the screen can be touched, so a second passes before the cues
    // are taken.
    game.RunSeconds(1);
    EXPECT_TRUE(HasGreeted()) << "on the way in";

    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    game.WaitUntilTouchable(std::string(LIST) + "/List/Cell");
    game.RunSeconds(1);
    // The greeting of the way in was taken above, so this shows that opening the list starts no
    // new one.
    EXPECT_FALSE(HasGreeted());
    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Limit");
    game.RunSeconds(1);
    EXPECT_TRUE(HasGreeted()) << "she is still on show, and greets all the same";

    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Limit");
    game.Tap(std::string(TRADE_TOP) + "Groups/Cell");
    game.WaitUntilTouchable(std::string(LIST) + "/List/Cell");
    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Groups/Cell");
    game.RunSeconds(1);
    // The cues were last taken on the trade top, so this covers the way down to the event's list
    // as well as the way back.
    EXPECT_FALSE(HasGreeted());
}

TEST_F(ShopTradeJourney, TheTradeShortCutOnTheTradeTopIsIgnoredAndAnotherLeaves) {
    TakeTheShortCut(game, GlobalUI::eShortCutButton::ShopTrade);
    // An ignored shortcut gives nothing to wait for. A second is allowed for a wrong transition to
    // begin, and the tile must still be touchable after it.
    game.RunSeconds(1);
    EXPECT_TRUE(game.CanTouch(std::string(TRADE_TOP) + "Top/Tiles/Trade"));

    // The second shortcut shows that the ignored one did not leave the header stuck.
    TakeTheShortCut(game, GlobalUI::eShortCutButton::Library);
    game.WaitUntilUncovered("Menu");
    EXPECT_FALSE(game.Shows("Shop_ShopTradeTopUI"));
}

TEST_F(ShopTradeJourney, ATradeOfThreeIsAskedForConfirmedAndCounted) {
    // The missions of a logged-in player, which a trade refreshes at once.
    constexpr const char* MISSIONS = "player/mission/get_all";
    game.Server().Answer(MISSIONS, R"({"missionLogs": []})");
    UserDataManager::Current().GetUserData()->SetID(1);
    game.Root().MissionMng()->Prepare();
    game.WaitUntil("the missions", [&] { return game.Root().MissionMng()->IsDonePrepare(); });
    // The count so far is kept because starting up may already have fetched the missions. Only the
    // increase matters below.
    const int fetched = game.Server().CountOf(MISSIONS);
    // The state after three trades: 7000 falls from ten to one, 7001 stays at two because it is
    // the other way to pay, and item 1000 arrives as three times two.
    game.Server().Answer("player/item/trade/trade", R"({"totalTradeCount": 3, "monthlyTradeCount": 0,
        "itemSummary": [{"id": 7000, "amount": 1}, {"id": 7001, "amount": 2}, {"id": 9000, "amount": 1},
                        {"id": 1000, "amount": 6}]})");
    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    game.WaitUntilTouchable(std::string(LIST) + "/List/Cell");
    EXPECT_EQ(game.TextOf("Header/Title"), "いつもの交換");
    EXPECT_TRUE(game.Shows(ByText("灯まつりの招待状", LIST))) << "the gem trade's tab comes first";
    // The reference tint: this trade costs 300 gems and the player has 100.
    const Color shortOfGems = HaveCaptionColor(game, "灯まつりの招待状");
    EXPECT_FALSE(game.Shows(std::string(LIST) + "/Shortcuts/Quest")) << "no event";
    EXPECT_FALSE(game.Shows(std::string(LIST) + "/Shortcuts/Chest"));
    game.RunSeconds(1);
    game.Screenshot("shop/trade_list");

    game.Tap(ByText("強化", std::string(LIST) + "/Tabs"));
    // Ten of 7000 cover the three this trade takes, so its caption must differ from the one that
    // cannot be paid.
    EXPECT_NE(HaveCaptionColor(game, "炎のしおりx2"), shortOfGems)
        << "a trade that cannot be made now is tinted, one that can is not";
    game.Tap(ByText("炎のしおりx2", LIST));
    game.WaitUntilTouchable(std::string(LIST) + "/Confirm/Src0/Pay");
    EXPECT_EQ(game.TextOf("Header/Title"), "交換の確認");
    // Src0 is the recipe's first price, three of 7000. The second price is an alternative, not an
    // addition, so owning only two of 7001 does not lower the number.
    game.Tap(std::string(LIST) + "/Confirm/Src0/Pay");
    game.WaitUntilTouchable(std::string(LIST) + "/Number/Plus");
    game.Tap(std::string(LIST) + "/Number/Plus");
    game.Tap(std::string(LIST) + "/Number/Plus");
    EXPECT_EQ(game.TextOf(std::string(LIST) + "/Number/Count/Value"), "3");
    // Ten divided by three gives three whole trades, which is below both the recipe's limit of
    // five and its maximum of ten at a time.
    EXPECT_FALSE(game.CanTouch(std::string(LIST) + "/Number/Plus")) << "ten owned at three a trade";
    game.RunSeconds(0.5f);
    game.Screenshot("shop/trade_number");
    game.Tap(std::string(LIST) + "/Number/Trade");
    // The first message asks for consent and names the total, three trades of two. The second
    // reports the result.
    EXPECT_THAT(game.AnswerMessage("Yes"), HasSubstr("炎のしおりx6"));
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("交換"));
    const Value sent = game.Server().Last("player/item/trade/trade");
    EXPECT_EQ(sent["recipeId"], 1);
    // Counts the prices from zero, so the first one, tapped as Src0, is sent as 0.
    EXPECT_EQ(sent["indexNo"], 0);
    EXPECT_EQ(sent["count"], 3);
    // The refresh runs by itself after the trade, so it is waited for, and it must be exactly one
    // more fetch.
    game.WaitUntil("the missions fetched again", [&] { return game.Server().CountOf(MISSIONS) == fetched + 1; });
    game.WaitUntilTouchable(ByText("炎のしおりx2", LIST));
    // The limit of five less the three trades the server reported.
    EXPECT_TRUE(game.Shows(ByText("2", std::string(LIST) + "/List"))) << "two trades left";

    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    // The second request comes with the return to the trade top. The first was made in SetUp.
    EXPECT_EQ(game.Server().CountOf(RECIPES), 2) << "a trade has the recipes asked for again";
}

TEST_F(ShopTradeJourney, ARefusedTradeStillHasTheRecipesAskedForAgain) {
    // Refuses a single request, which is the only one this test sends.
    game.Server().RefuseOnce("player/item/trade/trade", WWWTypes::ResultCode::ITEM_IS_SHORT);
    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    game.Tap(ByText("強化", std::string(LIST) + "/Tabs"));
    game.Tap(ByText("炎のしおりx2", LIST));
    game.Tap(std::string(LIST) + "/Confirm/Src0/Pay");
    game.WaitUntilTouchable(std::string(LIST) + "/Number/Trade");
    game.Tap(std::string(LIST) + "/Number/Trade");
    game.AnswerMessage("Yes");
    // Closes the message that reports the refusal. The one before it was the question whether to
    // trade.
    game.AnswerMessage();
    // The refused request is not sent again by itself.
    EXPECT_EQ(game.Server().CountOf("player/item/trade/trade"), 1);
    EXPECT_TRUE(game.Shows(std::string(LIST) + "/Number/Trade")) << "the refusal leaves the screen as it was";

    game.Tap("Header/Back");
    game.WaitUntilTouchable(ByText("炎のしおりx2", LIST));
    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    // A refusal means that the game's picture of the trades may be out of date, so it counts as
    // much as a success for fetching them anew.
    EXPECT_EQ(game.Server().CountOf(RECIPES), 2);
}

TEST_F(ShopTradeJourney, TheOwnedTradeItemsTurnTheirPageEveryThreeSeconds) {
    // Seven trade items in all: four more than the game's, one trade paid with each.
    auto& items = const_cast<ItemListDB&>(DatabaseManager::Current().GetItemListDB());
    std::string recipes;
    for (int id : {7000, 7001, 9000, 7100, 7101, 7102, 7103}) {
        // Adds only what the table lacks, so no id appears twice.
        if (!items.Find(id)) {
            items.m_Params.push_back({.m_ID = id,
                                      .m_sortID = id,
                                      .m_Name = "木札" + std::to_string(id),
                                      .m_SaleAmount = -1,
                                      .m_Type = eItemType::TradeItem});
        }
        // Each recipe takes its id from the item that pays for it, and a comma goes before every
        // recipe but the first to keep the JSON valid.
        recipes += std::string(recipes.empty() ? "" : ",") + R"({"id": )" + std::to_string(id) +
                   R"(, "groupId": -1, "eventType": -1, "dstType": 2, "dstId": 1000, "dstAmount": 1,
                   "limitCount": -1, "tradeMax": 10, "srcType1": 2, "srcId1": )" +
                   std::to_string(id) + R"(, "srcAmount1": 1})";
    }
    game.Server().Answer(RECIPES, R"({"itemTradeRecipes": [)" + recipes + "]}");
    // The trade top already holds the recipes from SetUp, so the new answer is only seen after
    // leaving and coming in again.
    game.Tap("Header/Back");
    game.Tap("Shop_ShopTopUI/Main/Tiles/Trade");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    game.WaitUntilTouchable(std::string(LIST) + "/List/Cell");

    const Handle<ShopTradeListUI> screen = UIUtility::GetMenuComponent<ShopTradeListUI>(LIST);
    // All seven recipes give item 1000, which belongs to this tab, and with no gem trade among
    // them it is the first one shown.
    EXPECT_EQ(screen->GetTab(), ShopTradeListUI::eTab::Upgrade);
    EXPECT_EQ(screen->GetDispHaveItemIDList().size(), 7u);
    EXPECT_EQ(screen->GetHaveItemCurrentIdx(), 0);
    // Half a second short of the turn, which leaves room for the time that has already passed
    // since the list opened.
    game.RunSeconds(2.5f);
    EXPECT_EQ(screen->GetHaveItemCurrentIdx(), 0) << "shown for three seconds";
    game.WaitUntil("the second page", [&] { return screen->GetHaveItemCurrentIdx() == 1; });
    game.RunSeconds(0.5f);
    game.Screenshot("shop/trade_ticker");
    // Seven items make two pages, so after index 1 the ticker wraps round to 0.
    game.WaitUntil("the first page again", [&] { return screen->GetHaveItemCurrentIdx() == 0; });
}

TEST_F(ShopTradeJourney, ThreeItemsSoldShowTheGoldAfterAndLeaveTheRestListed) {
    constexpr const char* SALE = "Shop_ShopTradeSaleListUI";
    // Fifty of item 1000 are enough to sell three and still have the row in the list afterwards.
    SetWealth(1000, {{1000, 50}, {1001, 1}, {7000, 10}});
    game.Server().Answer("player/item/sale", R"({"player": {"gold": 1060}, "itemSummary": [{"id": 1000, "amount": 47},
        {"id": 1001, "amount": 1}, {"id": 7000, "amount": 10}]})");
    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Sale");
    game.WaitUntilTouchable(ByText("炎のしおり", SALE));
    EXPECT_EQ(game.TextOf("Header/Title"), "アイテム売却");
    // A trade item is among the belongings set above, so it is left out for its kind and not
    // because none is owned.
    EXPECT_FALSE(game.Shows(ByText("思い出のかけら", SALE))) << "trade items are not sold here";
    game.Tap(ByText("炎のしおり", SALE));
    game.WaitUntilTouchable(std::string(SALE) + "/Confirm/Yes");
    game.Tap(std::string(SALE) + "/Confirm/Plus");
    game.Tap(std::string(SALE) + "/Confirm/Plus");
    // A preview worked out before anything is sent: 1,000 gold and sixty for three pieces, twenty
    // each.
    EXPECT_EQ(game.TextOf(std::string(SALE) + "/Confirm/After/Value"), "1,060");
    // Also counted ahead: fifty less the three chosen.
    EXPECT_EQ(game.TextOf(std::string(SALE) + "/Confirm/Item/Have/Value"), "47");
    game.RunSeconds(0.5f);
    game.Screenshot("shop/item_sale");
    game.Tap(std::string(SALE) + "/Confirm/Yes");
    game.WaitUntilTouchable(ByText("炎のしおり", std::string(SALE) + "/List"));
    const Value sent = game.Server().Last("player/item/sale");
    // The sale sends its values as strings, while the trade request sends numbers.
    EXPECT_EQ(sent["itemId"], "1000");
    EXPECT_EQ(sent["amount"], "3");
    EXPECT_EQ(game.TextOf("Header/Title"), "アイテム売却");

    game.Tap("Header/Back");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Sale");
}

TEST_F(ShopTradeJourney, AFullWeaponStorageAndThePointLimitRefuseBeforeAnyRequest) {
    // Points for one gem, and a weapon and points for a trade item.
    game.Server().Answer(RECIPES, R"({"itemTradeRecipes": [
        {"id": 4, "groupId": -1, "eventType": -1, "dstType": 3, "dstId": 1000, "dstAmount": 1, "limitCount": -1,
         "tradeMax": 10, "srcType1": 2, "srcId1": 7000, "srcAmount1": 1},
        {"id": 5, "groupId": -1, "eventType": -1, "dstType": 7, "dstAmount": 500, "limitCount": -1, "tradeMax": 10,
         "srcType1": 2, "srcId1": 7000, "srcAmount1": 1},
        {"id": 6, "groupId": -1, "eventType": -1, "dstType": 7, "dstAmount": 500, "limitCount": -1, "tradeMax": 10,
         "srcType1": 9, "srcAmount1": 1}]})");
    UserData& profile = *UserDataManager::Current().GetUserData();
    // With room for no weapon at all, the storage counts as full whatever the player owns.
    profile.SetWeaponLimit(0);
    profile.MRLPoint().SetLimit(1000);
    // One trade brings 500 points, and 800 and 500 make 1,300, past the limit of 1,000.
    profile.MRLPoint().SetPoint(800);
    // Through the shop top, which has the recipes asked for again.
    game.Tap("Header/Back");
    game.Tap("Shop_ShopTopUI/Main/Tiles/Trade");
    game.WaitUntilTouchable(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Trade");

    // A gem row stays live and says why; any other row of a refused trade is locked.
    game.WaitUntilTouchable(ByText("ミレロポイントx500", LIST));
    // Two recipes show this same name. The gem tab comes first, so this is the one that costs a
    // gem, and the player has 100 of them: only the points can be the reason for the refusal.
    game.Tap(ByText("ミレロポイントx500", LIST));
    game.Tap(std::string(LIST) + "/Confirm/Src0/Pay");
    const CommonMessageWindow& window = *game.Root().CmnMsgWindow();
    // The message must be there before its text is read, since front() on an empty list is
    // undefined. It is read before AnswerMessage closes the window.
    game.WaitUntil("the refusal", [&] { return !window.WindowList().empty(); });
    EXPECT_THAT(window.WindowList().front().m_SubText, HasSubstr("800/1,000"));
    game.AnswerMessage();
    EXPECT_FALSE(game.Shows(std::string(LIST) + "/Number/Trade")) << "no number is asked for";

    game.Tap("Header/Back");
    game.Tap(ByText("その他", std::string(LIST) + "/Tabs"));
    game.Tap(ByText("ミレロポイントx500", LIST));
    // The button is expected to stay locked, so waiting for it to become touchable would not end.
    // A fixed time passes instead.
    game.RunSeconds(0.5f);
    // Checks that the button is there at all, so that the next check speaks of a locked button and
    // not of a missing one.
    EXPECT_TRUE(game.Shows(std::string(LIST) + "/Confirm/Src0/Pay"));
    EXPECT_FALSE(game.CanTouch(std::string(LIST) + "/Confirm/Src0/Pay")) << "points past their limit";

    game.Tap("Header/Back");
    game.Tap(ByText("武器", std::string(LIST) + "/Tabs"));
    // The price is one of 7000 and ten are owned, so the lock comes from the storage and not from
    // the price.
    game.Tap(ByText("ペーパーナイフ", LIST));
    game.RunSeconds(0.5f);
    EXPECT_TRUE(game.Shows(std::string(LIST) + "/Confirm/Src0/Pay"));
    EXPECT_FALSE(game.CanTouch(std::string(LIST) + "/Confirm/Src0/Pay")) << "a full weapon storage";
    // All three trades were stopped in the game itself.
    EXPECT_EQ(game.Server().CountOf("player/item/trade/trade"), 0);
}

TEST_F(ShopTradeJourney, AShortGemPriceOffersTheGemShop) {
    // Ten gems against a price of 300, with no paid ones to make up the difference.
    UserDataManager::Current().GetUserData()->SetLimitedGem(10);
    game.Tap(std::string(TRADE_TOP) + "Top/Tiles/Trade");
    game.Tap(ByText("灯まつりの招待状", LIST));
    // A gem price can be tapped even when it cannot be paid, and the tap brings up the offer
    // instead of the number step.
    game.Tap(std::string(LIST) + "/Confirm/Src0/Pay");
    // Declining the offer ends it there, and no trade is sent.
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("灯石"));
    EXPECT_EQ(game.Server().CountOf("player/item/trade/trade"), 0);
}

} // namespace
