/*
 * Plays through the gem shop and the stamina shop from the menu's header, against scripted server
 * answers and a scripted device store. The fixture starts a game at the menu with a fixed clock,
 * age and purse, and the tests then tap, wait and read back what is shown, what was sent and what
 * the device was asked for. A purchase runs from the tap to an order on the device, then to the
 * receipt sent to the server, whose answer sets the player's gems. Answers have to be set before
 * the tap that sends the request, since a request without one ends in the communication error.
 */
#include "support/GameJourney.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "room/IRoomActionSounds.h"
#include "room/PlayScriptSoundId.h"
#include "shop/store/PackageDetailDisplay.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "shop/store/gem/GemShopScrollView.h"
#include "shop/store/stamina/StaminaShopPlayer.h"
#include "support/Belongings.h"
#include "support/StoreAnswers.h"
#include "support/TestDevice.h"
#include "ui/framework/CommonMessageWindow.h"

/// Stands for a room behind the shops, and hears whether its scripts may sound.
class ListeningRoom : public Component, public IRoomActionSounds {
    COMPONENT(ListeningRoom, Component);

public:
    // Keeps the last flag heard for a sound, so closing a shop overwrites what opening it had set.
    void SetActionScriptPlaySoundFlg(int soundID, bool flag) override { sounds[soundID] = flag; }

    // By sound id. A missing key means that the room was told nothing about that sound, which is
    // different from a stored false.
    std::map<int, bool> sounds;
};

FIELDS(ListeningRoom);

namespace {

using testing::HasSubstr;

// The shops' ways in. ExpectClosed also waits for this button, as a sign that nothing lies over
// the menu any more.
constexpr const char* ADD_GEMS = "Header/AddGem";
constexpr const char* ADD_STAMINA = "Header/AddStamina";

// Two JSON members without braces around them, so that the same text fits both the store list and
// the answer to a receipt. The tests' expected texts are worked out from these numbers, so the two
// have to change together. The fixture's clock, 1 May 2024, lies inside the display periods given
// here, which end on 8 May at the earliest.
constexpr const char* PRODUCTS = R"("products": [
    {"id": 1, "sku": "gem_10", "name": "灯石10個", "description": "有償灯石×10", "price": 160, "limitNum": -1},
    {"id": 2, "sku": "gem_60", "name": "灯石60個", "description": "有償灯石×50\n無償灯石×10", "price": 800,
     "limitNum": 1, "uiType": 1},
    {"id": 3, "sku": "pack", "name": "はじめてパック", "description": "灯石と招待状のセット", "price": 3200,
     "limitNum": 3, "amount1": 200, "amount2": 50, "dispStartAt": "2024-04-20", "dispEndAt": "2024-05-08",
     "storeBonuses": [{"contentId": 6001, "contentAmount": 10, "expireAt": "2024-06-30"}]},
    {"id": 4, "sku": "event", "price": 980, "isNew": true, "dispStartAt": "2024-04-20", "dispEndAt": "2024-05-08",
     "premium": {"id": 40, "name": "灯まつりパス\n（14日間）", "expiredDay": 14, "bgName": "pass_lantern", "rewards": [
        {"contentType": 9, "grantType": 1, "itemAmount": 60}, {"contentType": 10, "grantType": 2, "itemAmount": 5},
        {"contentType": 2, "grantType": 1, "itemId": 6000, "itemAmount": 1}]}},
    {"id": 5, "sku": "daily", "price": 650, "limitNum": -1, "tabId": 2, "passType": 1,
     "premium": {"id": 50, "name": "召喚パス\n（30日間）", "extendDay": 3, "summary": "30日間、毎日無償灯石×3がとどきます。",
        "notice": "購入した日から30日間有効です。", "bannerName": "pass_recommended", "helpBannerName": "pass_daily",
        "rewards": [{"contentType": 9, "grantType": 1, "itemAmount": 40}, {"contentType": 10, "grantType": 2, "itemAmount": 3}]}},
    {"id": 6, "sku": "odd", "price": 650, "limitNum": -1, "tabId": 2, "passType": 0,
     "premium": {"id": 60, "name": "育成パス", "extendDay": 3, "summary": "育成の素材がとどきます。", "expiredAt": "2024-05-20"}},
    {"id": 7, "sku": "tea", "name": "お茶会セット", "description": "紅茶とクッキーの詰め合わせ", "price": 480, "purchaseCount": 1,
     "dispStartAt": "2024-04-20", "dispEndAt": "2024-06-30",
     "directSale": {"stock": 1, "restockType": 2, "restockAt": "2024-05-06", "rewardId": 1}},
    {"id": 8, "sku": "tea2", "name": "お茶会セット", "description": "紅茶とクッキーの詰め合わせ", "price": 480, "limitNum": -1,
     "directSale": {"stock": 3, "rewardId": 1, "detailText": "紅茶×3"}}],
    "exchangeShops": [{"id": 1, "stock": -1, "srcAmount": 50, "rewardId": 1}])";

// Starts at noon on 1 May 2024 with an adult who has no paid gems and five free ones. Tests that
// need the age window set the age back to None before they open the gem shop.
class ShopJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        game.Root().SetServerTime(DateTime(2024, 5, 1, 12));
        Player().SetAge(eAgeType::Age20);
        Player().SetUnlimitedGem(0);
        Player().SetLimitedGem(5);
    }

    // Looked up again at each call, so that a test holds no reference to the player's data across
    // a return to the title.
    static UserData& Player() { return *UserDataManager::Current().GetUserData(); }

    /// The answer to a receipt, which leaves the player with that many gems.
    static std::string Granting(int gems) {
        // Doubled braces come out of the format as single ones. Granting(10) gives {"player":
        // {..., "unlimitedGem": 10}, "products": [...], "exchangeShops": [...]}. PRODUCTS goes in
        // as an argument, so its own braces are not read as placeholders.
        return fmt::format(R"({{"player": {{"age": 3, "level": 1, "unlimitedGem": {}}}, {}}})", gems, PRODUCTS);
    }

    void ServeStore() {
        // The format is an escaped brace, the placeholder and another escaped brace, which makes
        // an object of the PRODUCTS members.
        game.Server().Answer(STORE_LIST, fmt::format("{{{}}}", PRODUCTS));
        game.Server().Answer(STORE_TOKEN, R"({"payload": "token"})");
        game.Server().Answer("player/store/set_shown");
    }

    void Buy(const Target& button) {
        // Counted before the tap, so that an order from an earlier purchase cannot be taken for
        // this one. The device may succeed only once the new order has reached it.
        const size_t ordered = device.orders.size();
        game.Tap(button);
        game.WaitUntil("the device's store", [&] { return device.orders.size() > ordered; });
        device.Succeed("t1", DeviceReceipt("data"));
    }

    void Shoot(const Target& settled, const std::string& name) {
        // Being touchable marks the screen as ready; the further second lets what still moves come
        // to rest before the picture is taken.
        game.WaitUntilTouchable(settled);
        game.RunSeconds(1);
        game.Screenshot("shop/" + name);
    }

    void ExpectClosed() {
        // Both shops are asked, whichever was opened, so a test also notices if the other one was
        // left open.
        game.WaitUntil("the shops to close",
                       [] { return !GemShopPlayer::Inst()->IsOpen() && !StaminaShopPlayer::Inst()->IsOpen(); });
        game.WaitUntilTouchable(ADD_GEMS);
    }

    GameJourney game;
    // A reference to the test device's own script: what a test puts here is what the game's
    // purchases meet.
    ScriptedPurchases& device = TestDevice::Get().purchases;
};

TEST_F(ShopJourney, RestoresStaminaByItemsAndByGems) {
    const std::string path = "player/stamina/add";
    Player().Stamina().SetValueMax(138);
    Player().Stamina().SetValue(20, true);
    Player().Stamina().SetRemainSec(300);
    // Three of item 8000, which is what limits the count in the item window below.
    SetWealth(0, {{8000, 3}});
    game.Tap(ADD_STAMINA);
    Shoot("StaminaShopUI/Choices/Choice[3]", "stamina");
    // Tapped although it cannot be touched: the tap has to have no effect, which the missing
    // confirmation shows a second later.
    game.TapRegardless("StaminaShopUI/Choices/Choice[0]");
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shows("GemConfirm")) << "five gems are too few";

    game.Tap("StaminaShopUI/Choices/Choice[3]");
    // The count starts at 1, so two presses reach the three items owned. The press after the loop
    // is made regardless of the button's state and must not go past them: the request further down
    // still has num 3.
    for (int press = 0; press < 2; ++press) {
        game.Tap("ItemConfirm/Plus");
    }
    game.TapRegardless("ItemConfirm/Plus");
    Shoot("ItemConfirm/Minus", "stamina_items");
    // Three items restore 39, 13 for each: 20 + 39 = 59.
    EXPECT_EQ(game.TextOf("ItemConfirm/After"), "59/138");
    // Also raises the free gems from 5 to 25, which is what makes the gem choice usable in the
    // next step.
    game.Server().Answer(path, R"({"player": {"level": 1, "stamina": 59, "staminaMax": 138, "recastTime": 300,
                                              "limitedGem": 25}, "itemSummary": []})");
    game.Tap(ByText("はい", "ItemConfirm"));

    game.Tap("StaminaShopUI/Choices/Choice[0]");
    // Read after the next tap has gone through, when the item request has been sent, and before
    // the gem request replaces it as the last one.
    EXPECT_EQ(Json::Write(game.Server().Last(path)), R"({"type":2,"num":3,"itemId":8000})");
    Shoot(ByText("はい", "GemConfirm"), "stamina_gems");
    // Gems add a whole maximum on top of what is there, 59 + 138 = 197, and the result may exceed
    // the maximum.
    EXPECT_EQ(game.TextOf("GemConfirm/After"), "197/138");
    game.Tap(ByText("はい", "GemConfirm"));
    game.Tap(ByText("閉じる", "StaminaShopUI"));
    // A restore by gems names no item and sends -1 in its place.
    EXPECT_EQ(Json::Write(game.Server().Last(path)), R"({"type":1,"num":1,"itemId":-1})");
    ExpectClosed();
}

// The stamina shop is closed by the time its end action runs, so that the action may open it again.
TEST_F(ShopJourney, TheStaminaShopsEndActionFindsItClosedAndMayOpenItAgain) {
    const Handle<StaminaShopPlayer>& shop = StaminaShopPlayer::Inst();
    std::vector<bool> openAtTheEnd;
    // The action opens the shop with an empty end action, so the second close ends the chain
    // instead of opening the shop a third time.
    shop->Open(0, Unowned([&] {
                   openAtTheEnd.push_back(shop->IsOpen());
                   shop->Open(0, {});
               }));
    game.Tap(ByText("閉じる", "StaminaShopUI"));
    game.WaitUntil("the end action", [&] { return !openAtTheEnd.empty(); });
    // One entry proves that the action ran once, and its value that the shop already counted as
    // closed.
    EXPECT_EQ(openAtTheEnd, std::vector{false});
    EXPECT_TRUE(shop->IsOpen());
    game.Tap(ByText("閉じる", "StaminaShopUI"));
    ExpectClosed();
}

TEST_F(ShopJourney, BuysGemsAfterDeclaringAnAge) {
    ServeStore();
    game.Server().Answer("player/age/set");
    game.Server().Answer(STORE_RECEIPT, Granting(10));
    // Without a declared age the age window comes before the shop; the choice is sent to
    // player/age/set, answered above.
    Player().SetAge(eAgeType::None);
    game.Tap(ADD_GEMS);
    Shoot("AgeConfirmWindow/Age1", "age");
    game.Tap("AgeConfirmWindow/Age1");
    Shoot("GemShopUI/GemCell/Buy", "gems");
    EXPECT_EQ(Player().Age(), eAgeType::Age16_19);
    for (const char* path : {"GemShopUI/GemCell/Name[0]", "GemShopUI/GemCell/Detail[0]"}) {
        // Names and descriptions come from the store's answer and have to carry the served mark,
        // unlike the game's own wording.
        EXPECT_TRUE(game.Get<Text>(path)->IsServed()) << path;
    }

    game.Tap("GemShopUI/GemCell/Help");
    Shoot(ByText("閉じる", "Details"), "pack_details");
    // The expireAt of the bonus in product 3, the pack, written out as a date.
    EXPECT_THAT(game.TextOf("Details"), HasSubstr("2024年6月30日"));
    EXPECT_TRUE(game.Get<Text>("Details/Scroll/Text")->IsServed()) << "the pack's name and warnings";
    game.Back();

    Buy("GemShopUI/GemCell/Buy");
    game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
    EXPECT_TRUE(game.Root().CmnMsgWindow()->WindowList().front().m_IsServed) << "the product's name is the store's";
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("灯石10個を購入しました"));
    // The payload is the token that the server handed out for this order, passed on to the
    // device's store.
    EXPECT_EQ(device.orders.back().developerPayload, "token");
    // The purchase is finished on the device once, after the server has answered the receipt.
    EXPECT_EQ(device.finished.size(), 1u);
    EXPECT_EQ(game.TextOf("GemShopUI/Wallet/Value"), "10");
    game.Back();
    ExpectClosed();
    // Product 4 is the one marked isNew, and its tab was not opened here, so there is nothing to
    // report.
    EXPECT_EQ(game.Server().CountOf("player/store/set_shown"), 0);
    game.Back();
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("終了しますか")) << "only now is the back key the menu's";
}

TEST_F(ShopJourney, ShowsAndSellsPassesAndReportsWhatWasNew) {
    ServeStore();
    game.Server().Answer(STORE_RECEIPT, Granting(40));
    game.Tap(ADD_GEMS);
    game.Tap(ByText("イベント", "GemShopUI/Tabs"));
    Shoot("GemShopUI/EventPassCell/Buy", "event_passes");
    // The daily grant over the pass's whole run: 5 a day for 14 days makes 70. The 60 gems granted
    // at once are not part of this total.
    EXPECT_THAT(game.TextOf("EventPassCell"), HasSubstr("合計70個"));
    EXPECT_TRUE(game.Get<Text>("GemShopUI/EventPassCell/Name")->IsServed()) << "the pass's name";

    game.Tap(ByText("定期パス", "GemShopUI/Tabs"));
    Shoot("GemShopUI/RegularPassCell/Buy", "regular_passes");
    for (const char* path : {"GemShopUI/RegularPassCell/Name[0]", "GemShopUI/RegularPassCell/Grants[0]"}) {
        EXPECT_TRUE(game.Get<Text>(path)->IsServed()) << "the pass's name and summary: " << path;
    }
    game.Tap("GemShopUI/RegularPassCell/Help");
    Shoot(ByText("閉じる", "PassDetails"), "pass_details");
    EXPECT_TRUE(game.Get<Text>("PassDetails/TitleBar/Label")->IsServed()) << "the pass's name in its title";
    EXPECT_EQ(game.TextOf("PassDetails/Scroll/Text"), "購入した日から30日間有効です。");
    EXPECT_TRUE(game.Get<Text>("PassDetails/Scroll/Text")->IsServed()) << "the pass's notice";
    game.Tap(ByText("閉じる", "PassDetails"));
    Buy("GemShopUI/RegularPassCell/Buy");
    Shoot(ByText("閉じる", "Bought"), "bought");
    // From product 5: 40 paid gems at once, and the first day's 3 free ones.
    EXPECT_THAT(game.TextOf("Bought"), HasSubstr("有償灯石×40\n無償灯石×3（1日目）"));
    game.Tap(ByText("閉じる", "Bought"));

    game.Tap("GemShopUI/Close");
    ExpectClosed();
    // Read after the shop has closed. It lists product 4 with its premium's id, and leaves out the
    // regular passes, which were also shown but are not marked isNew.
    EXPECT_EQ(Json::Write(game.Server().Last("player/store/set_shown")["shown"]), R"([{"id":4,"premiumId":40}])");
}

TEST_F(ShopJourney, RestoresAnUnfinishedPurchaseAndDropsASaleThatHasEnded) {
    ServeStore();
    game.Server().Answer(STORE_RECEIPT, Granting(60));
    // A purchase that the device still holds from before. Opening the shop has to send its receipt
    // and finish it without a tap on a product.
    device.products = {{"gem_60", "gem_60", "t0", DeviceReceipt("old")}};
    game.Tap(ADD_GEMS);
    EXPECT_EQ(game.TextOf("GemShopUI/Wallet/Value"), "60");
    EXPECT_EQ(device.finished.size(), 1u);

    game.Tap(ByText("イベント", "GemShopUI/Tabs"));
    game.WaitUntilTouchable("EventPassCell/Buy");
    // Moved on after the cell is on show. The event pass ends on 8 May, so on the 9th its button
    // is still there to be tapped but the sale is over.
    game.Root().SetServerTime(DateTime(2024, 5, 9));
    game.Tap("EventPassCell/Buy");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("販売期間は終了"));
    game.WaitUntilTouchable("GemShopUI/GemCell/Buy");
    // The sale is checked before the device is asked, so no order was made; the shop has gone back
    // to its gem products.
    EXPECT_TRUE(device.orders.empty());
}

TEST_F(ShopJourney, TurningBackAtTheAgeWindowEndsTheFirstCaller) {
    Player().SetAge(eAgeType::None);
    std::vector<int> ended;
    for (const int caller : {1, 2}) {
        // The second Open comes while the first is still under way. It is not queued, and its end
        // action is dropped: the list ends as {1}, not {1, 2}.
        GemShopPlayer::Inst()->Open(0, Unowned([&ended, caller] { ended.push_back(caller); }));
    }
    game.Tap(ByText("キャンセル", "AgeConfirmWindow"));
    ExpectClosed();
    EXPECT_EQ(ended, std::vector{1});
}

TEST_F(ShopJourney, ARoomBehindTheShopsIsQuietWhileTheyAreOpenAndSoundsAgainAfter) {
    Scenes::Define("Room", []() -> Result<std::vector<Handle<Node>>> {
        const Handle<Node> root = Node::CreateDormant("Room");
        root->AddComponent<ListeningRoom>();
        return std::vector{root};
    });
    // Additive, so that the menu and its header stay in place beside the room.
    Scenes::Load("Room", SceneMode::Additive);
    game.WaitUntil("the room", [] { return bool(World::FindComponent<ListeningRoom>()); });
    const Handle<ListeningRoom> room = World::FindComponent<ListeningRoom>();
    const int system = ToInt(ePlayScriptSoundId::System);
    // Quiet takes a stored false. A room that was told nothing does not count as quiet, so a shop
    // that forgets to tell it fails the checks below.
    const auto isQuiet = [&] { return room->sounds.contains(system) && !room->sounds.at(system); };

    game.Tap(ADD_STAMINA);
    game.WaitUntilTouchable(ByText("閉じる", "StaminaShopUI"));
    EXPECT_TRUE(isQuiet());
    game.Tap(ByText("閉じる", "StaminaShopUI"));
    ExpectClosed();
    EXPECT_FALSE(isQuiet());

    // Turned back before the shop has shown anything.
    Player().SetAge(eAgeType::None);
    // Forgets what the first shop left behind, so that the next check rests on the gem shop alone.
    room->sounds.clear();
    game.Tap(ADD_GEMS);
    game.WaitUntilTouchable(ByText("キャンセル", "AgeConfirmWindow"));
    EXPECT_TRUE(isQuiet());
    game.Tap(ByText("キャンセル", "AgeConfirmWindow"));
    ExpectClosed();
    EXPECT_FALSE(isQuiet());
}

TEST_F(ShopJourney, WithoutAServerBothShopsEndAtTheTitleAndOpenAgain) {
    const auto expectErrorAndTitle = [&] {
        EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
        game.WaitForTitle();
        game.EnterMenu();
        // Back in the menu, neither shop may still count as open, or it could not be opened for
        // the next round.
        ExpectClosed();
    };
    game.Tap(ADD_GEMS);
    expectErrorAndTitle();

    // Now the request that fails is the one that declares the age, sent from the age window before
    // the shop is shown.
    Player().SetAge(eAgeType::None);
    game.Tap(ADD_GEMS);
    game.Tap("AgeConfirmWindow/Age2");
    expectErrorAndTitle();

    // Enough for the gem choice, so that its confirmation opens and the restore itself is the
    // request that fails.
    Player().SetLimitedGem(50);
    game.Tap(ADD_STAMINA);
    game.Tap("StaminaShopUI/Choices/Choice[0]");
    game.Tap(ByText("はい", "GemConfirm"));
    expectErrorAndTitle();
}

// No screen lists packages yet, so they are put into the gem shop's window.
TEST_F(ShopJourney, ShowsPackagesOnSale) {
    ServeStore();
    game.Tap(ADD_GEMS);
    game.WaitUntilTouchable("GemShopUI/GemCell/Buy");
    const auto list = game.Get<GemShopScrollView>("GemShopUI/Products");
    GemShopCommon common;
    const auto show = [&](GemShopCommon::eCategory category) {
        // The old cells go first and the template is chosen for the new category before its
        // products are added, so that they are built as that category's cells.
        list->RemoveAll();
        GemShopCommon::RefreshTemplateIndex(*list, category, {});
        common.AddScrollItemData(*list, category, GemShopCommon::GetCurrentProduct(GemShopCommon::TypesOf(category)));
    };
    show(GemShopCommon::eCategory::DirectSale);
    Shoot("DirectSaleCell/Buy", "direct_sales");
    // From noon on 1 May to the restock on 6 May is four and a half days, shown as 4 whole days.
    EXPECT_THAT(game.TextOf("DirectSaleCell/RestockIn"), HasSubstr("4日"));

    show(GemShopCommon::eCategory::Exchange);
    const Handle<Node> package = Resources::Load<LayoutAsset>("ui/shop/PackageDetail")->Instantiate(list->GetNode());
    package->SetSize({520, 400});
    package->SetAnchoredPosition({288, 0});
    for (int time = 0; time < 2; ++time) {
        package->GetComponent<PackageDetailDisplay>()->Apply(1);
    }
    Shoot("PackageDetail/Row", "exchange");
    // The exchange costs 50 and the player has 5 free gems and no paid ones.
    EXPECT_FALSE(game.CanTouch("ExchangeCell/Buy")) << "free gems do not pay for it";
    // Still three rows after two calls of Apply: the second fills the window anew instead of
    // adding three more.
    EXPECT_EQ(Target("PackageDetail/Row").Matches().size(), 3u);
}

} // namespace
