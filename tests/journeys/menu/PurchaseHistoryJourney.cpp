/*
 * Checks the purchase history and the window of pass periods that opens from it, against fixed
 * server answers and a fixed clock. The fixture starts the game, sets the time to noon on 1 May
 * 2024 and gives the player gems; the test then sets an answer before it opens the window that
 * asks for it. Expected texts are compared as the joined labels of a whole list, so the order of
 * the rows is checked too.
 */
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "support/GameJourney.h"
#include "support/StoreAnswers.h"

namespace {

using testing::HasSubstr;

// Id 3 still runs at the fixture's time, id 1 ran out on 15 March and id 2 has no end at all. Id 3
// is expected to show its end date and id 1 is not.
constexpr const char* PURCHASES = R"({"purchases": [
    {"id": 3, "name": "召喚パス", "price": 650, "purchasedAt": "2024-04-20 10:00", "expiredAt": "2024-05-20 09:00"},
    {"id": 2, "name": "灯石60個", "price": 800, "purchasedAt": "2024-04-02 08:30"},
    {"id": 1, "name": "灯まつりパス", "price": 980, "purchasedAt": "2024-03-01 19:00", "expiredAt": "2024-03-15 09:00"}]})";

/// An event pass, and two regular ones of which the second ends this morning.
constexpr const char* PASSES = R"({"products": [
    {"id": 5, "sku": "summon", "price": 650, "limitNum": -1, "tabId": 2, "passType": 2,
     "premium": {"id": 50, "name": "召喚パス", "extendDay": 3, "expiredAt": "2024-05-20 09:00"}},
    {"id": 6, "sku": "growth", "price": 650, "limitNum": -1, "tabId": 2, "passType": 1,
     "premium": {"id": 60, "name": "育成パス", "extendDay": 3, "expiredAt": "2024-05-01 09:00"}},
    {"id": 4, "sku": "event", "price": 980, "premium": {"id": 40, "name": "灯まつりパス", "expiredDay": 14,
     "expiredAt": "2024-05-08 23:00"}},
    {"id": 7, "sku": "unbought", "price": 980, "premium": {"id": 30, "name": "春のパス", "expiredDay": 14}}]})";

class PurchaseHistoryJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        // Set once the game is at the menu and before a screen is opened. At noon the pass that
        // ends at 09:00 on the same day is three hours past its end.
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        UserData& player = *UserDataManager::Current().GetUserData();
        player.SetUnlimitedGem(1200);
        // Above what the screen can show: the free gems are expected as 9,999,999 while the record
        // holds 12,345,678.
        player.SetLimitedGem(12'345'678);
    }

    GameJourney game;
};

TEST_F(PurchaseHistoryJourney, ShowsGemsPurchasesAndThePassesThatRun) {
    game.Server().Answer("player/store/purchase/get_all", PURCHASES);
    game.Tap("MenuTopUI/Dock/Purchase");
    game.WaitUntilTouchable("Menu_PurchaseHistoryUI/Passes");
    game.RunSeconds(1);
    game.Screenshot("menu/purchase_history");
    EXPECT_EQ(game.TextOf("Paid/Value"), "1,200");
    EXPECT_THAT(game.TextOf("Free/Value"), HasSubstr("9,999,999"));
    EXPECT_THAT(game.TextOf("Purchases"), HasSubstr("2024/04/20\n召喚パス\n2024/05/20まで\n650円"));
    EXPECT_THAT(game.TextOf("Purchases"), HasSubstr("2024/03/01\n灯まつりパス\n980円")) << "it ran out in March";
    // The name is the server's own text, while the date and the price are put together by the
    // game, so only the name carries the mark.
    for (const auto& [path, isServed] : std::vector<std::pair<const char*, bool>>{
             {"Purchases/Name[0]", true}, {"Purchases/Date[0]", false}, {"Purchases/Price[0]", false}}) {
        EXPECT_EQ(game.Get<Text>(path)->IsServed(), isServed) << path;
    }

    game.Server().Answer(STORE_LIST, PASSES);
    game.Tap("Menu_PurchaseHistoryUI/Passes");
    game.WaitUntilTouchable(ByText("閉じる", "PassWindow"));
    game.RunSeconds(1);
    game.Screenshot("menu/pass_periods");
    // The next renewal is the end date less extendDay: 20 May less 3 days is 17 May, and 1 May
    // less 3 days is 28 April. The event pass has no extendDay and shows dashes. The rows follow
    // the kind of pass, not the order of the answer. The growth pass is listed although its hour
    // has passed, and the spring pass, which has no expiredAt, gets no row.
    EXPECT_EQ(game.TextOf("PassWindow/Rows"), "灯まつりパス\n期限\n2024/05/08\n次の更新\n--\n"
                                              "育成パス\n期限\n2024/05/01\n次の更新\n2024/04/28\n"
                                              "召喚パス\n期限\n2024/05/20\n次の更新\n2024/05/17");
    // Counting the rows makes sure that the loop below has something to check.
    const std::vector<Handle<Node>> rows = Target("PassWindow/Rows/PassportPeriodUnit").Matches();
    EXPECT_EQ(std::ssize(rows), 3);
    for (const Handle<Node>& row : rows) {
        EXPECT_TRUE(row->FindDescendant("Title")->GetComponent<Text>()->IsServed()) << "the pass's name is the store's";
    }
    game.Tap(ByText("閉じる", "PassWindow"));
    game.WaitUntilGone("PassWindow/Rows");

    game.Tap("Header/Back");
    game.WaitUntilTouchable("MenuTopUI/Library");
}

TEST_F(PurchaseHistoryJourney, WithoutAServerTheHistoryEndsAtTheTitle) {
    // No answer is set for the history, so the request made on opening the screen fails.
    game.Tap("MenuTopUI/Dock/Purchase");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    game.WaitForTitle();
}

} // namespace
