/*
 * Checks the store from its product list to a finished purchase, against a scripted server and a
 * scripted device store. A purchase first gets a token from the server, then places an order on
 * the device, and sends the device's receipt to the server, whose answer decides whether the
 * transaction is finished. Tests that buy open the store first, since Purchase needs the product
 * in the list, then settle the order with Succeed, Fail or Defer. Other tests put products
 * straight into the store and look at what is offered, reported as shown or written in the texts.
 */
#include "shop/store/StoreManager.h"

#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "net/wire/Store.h"
#include "shop/store/gem/GemShopAPI.h"
#include "shop/store/gem/GemShopCommon.h"
#include "shop/store/gem/GemShopTexts.h"
#include "support/ServedGame.h"
#include "support/StoreAnswers.h"
#include "support/TestDevice.h"

namespace {

using StoreDefine::eBadgeType;
using StoreDefine::eProductType;
using WWWTypes::ResultCode;

class StoreManagerTest : public ServedGame {
protected:
    void SetUp() override {
        // The display periods, passes and restocks below are dated to fall before or after this
        // noon.
        game.SetServerTime(DateTime(2024, 5, 1, 12));
        server.Answer(STORE_LIST, R"({"products": [{"id": 1, "sku": "gem_1", "limitNum": -1}],
                                      "exchangeShops": [{"id": 9, "stock": -1}]})");
        server.Answer(STORE_TOKEN, R"({"payload": "token"})");
    }

    // Goes round the server: the products, one or more objects split by commas, become a list that
    // is put straight into the store.
    void Offer(const std::string& products) {
        store.RefreshProductList(*Json::Read<std::vector<Ref<WWWTypes::StoreProduct>>>("[" + products + "]"));
    }

    void OpenStore() {
        store.Request_InitializeProducts(Counted(), true, true);
        RunSeconds(1);
    }

    // Goes only as far as the server's answer to the token. The order then waits on the device
    // until the test settles it, and bought rises only when the purchase's own callback runs.
    void Buy() {
        ASSERT_TRUE(store.Purchase(1, Unowned([this](const Ref<Store::Product>&) { ++bought; }), {}));
        WaitForAnswer();
    }

    const std::string& Message(eText_MessageDB id) const { return game.DbMng()->GetTextMessage(id); }

    StoreManager& store = *game.StoreMng();
    ScriptedPurchases& device = TestDevice::Get().purchases;
    int bought = 0;
};

TEST_F(StoreManagerTest, OffersByLimitPeriodPassAndStock) {
    // The period ends at the very second the clock shows and still counts as running.
    const std::string now = R"("dispStartAt": "2024-04-01", "dispEndAt": "2024-05-01T12:00:00", )";
    const std::string over = R"("dispStartAt": "2024-04-01", "dispEndAt": "2024-04-30", )";
    // A limitNum of 0 is offered only within a running period, and -1 sets no limit, so 3
    // purchases do not matter. A pass stays past its period until it expires, and on tab 2 even
    // after that. A direct sale with 7 bought from a stock of 5 is sold out and goes, unless its
    // restockType keeps it listed.
    const std::pair<std::string, bool> cases[] = {
        {R"("limitNum": 0)", false},
        {now + R"("limitNum": 0)", true},
        {over + R"("limitNum": -1)", false},
        {R"("limitNum": 3, "purchaseCount": 3)", false},
        {R"("limitNum": -1, "purchaseCount": 3)", true},
        {over + R"("premium": {"expiredAt": "2024-05-02"})", true},
        {over + R"("premium": {"expiredAt": "2024-04-30"})", false},
        {over + R"("premium": {"expiredAt": "2024-04-30"}, "tabId": 2)", true},
        {R"("limitNum": 1, "purchaseCount": 7, "directSale": {"stock": 5})", false},
        {R"("limitNum": 1, "purchaseCount": 7, "directSale": {"stock": 5, "restockType": 1})", true},
    };
    for (const auto& [fields, isOffered] : cases) {
        Offer("{" + fields + "}");
        // The list holds one product at a time, so asking for All tells whether that one is
        // offered.
        EXPECT_EQ(store.ContainsCategory(eProductType::All), isOffered) << fields;
    }
}

TEST_F(StoreManagerTest, ReadsPassesAndListsWhatCanBeBoughtFirst) {
    Offer(R"({"id": 1, "tabId": 2, "premium": {"id": 7, "expiredAt": "2024-05-10T15:00:00", "extendDay": 3,
                 "rewards": [{"contentType": 10, "grantType": 2, "itemAmount": 20},
                             {"contentType": 9, "grantType": 1, "itemAmount": 300}]}},
             {"id": 2, "limitNum": -1, "uiPriority": 5, "premium": {"id": 8}, "storeBonuses": [{"contentId": 1}]},
             {"id": 3, "limitNum": -1, "uiPriority": 5})");
    std::vector<int> ids;
    for (const auto& product : store.GetProducts()) {
        ids.push_back(product->m_ID);
    }
    // Products 2 and 3 share priority 5 and come out in the order given. Product 1 has neither a
    // limitNum nor a priority and goes last, although it was first in the list.
    EXPECT_EQ(ids, (std::vector{2, 3, 1}));
    // Product 2 carries a premium as well, yet with its store bonuses it counts as a gem pack.
    EXPECT_EQ(store.GetProduct(2)->m_ProductType, eProductType::GemPack);
    const Store::PremiumData& pass = *store.GetPremium(7)->m_Premium;
    // The expiry on 10 May at 15:00 less the 3 days of extendDay, with the time of day dropped.
    EXPECT_EQ(pass.m_ReloadDate, DateTime(2024, 5, 7));
    // Rewards are told apart by their grantType and not by their order: the daily 20 is listed
    // before the 300 given on purchase.
    EXPECT_EQ(std::pair(pass.m_ProductGem, pass.m_DailyGem), std::pair(300, 20));
}

TEST_F(StoreManagerTest, TheLastRestockOfASaleForgetsItsTime) {
    Offer(R"({"id": 1, "dispStartAt": "2024-04-01", "dispEndAt": "2024-05-20", "purchaseCount": 2,
              "directSale": {"stock": 2, "restockType": 3, "restockAt": "2024-05-01"}})");
    // The restock is due, as midnight of 1 May lies before the clock's noon. The sale was sold
    // out, with 2 bought from a stock of 2, and has 2 left again afterwards.
    GemShopCommon::ClientRestock();
    EXPECT_EQ(store.GetProduct(1)->GetRemainCount(), 2);
    EXPECT_FALSE(store.GetProduct(1)->m_DirectSale->m_RestockAt);
    EXPECT_EQ(store.GetBadgeType(eProductType::All), eBadgeType::None | eBadgeType::Update);
}

TEST_F(StoreManagerTest, WithoutTheDevicesStoreOnlyExchangesAreOffered) {
    device.available = false;
    OpenStore();
    // The callback must run even without the device's store, or a caller waiting for it would
    // never go on. Product 1 is in the server's list but needs the device to sell it; exchange 9
    // does not.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(store.GetProduct(1));
    EXPECT_TRUE(store.ContainsCategory(eProductType::Exchange));
}

TEST_F(StoreManagerTest, AnUnfinishedPurchaseStaysOpenUntilTheServerSettlesIt) {
    // Two purchases left over on the device are sent to the server when the store opens, and each
    // meets one of the refusals below. GOOGLE_PLAY_ERROR closes t1 here, while GOLD_IS_SHORT
    // leaves t2 open as the pending purchase.
    device.products = {{"gem_1", "gem_1", "t1", DeviceReceipt("a")}, {"gem_2", "gem_2", "t2", DeviceReceipt("b")}};
    server.RefuseOnce(STORE_RECEIPT, ResultCode::GOOGLE_PLAY_ERROR);
    server.RefuseOnce(STORE_RECEIPT, ResultCode::GOLD_IS_SHORT);
    OpenStore();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(device.finished.size(), 1u);
    EXPECT_EQ(store.IAP()->GetRecentPendingPurchase()->transactionID, "t2");

    server.Answer(STORE_RECEIPT);
    OpenStore();
    // The receipt travels in base64, which turns "b" into "Yg==". It is settled although gem_2 is
    // not in the server's product list.
    EXPECT_EQ(server.Last(STORE_RECEIPT)["receipt"], "Yg==");
    EXPECT_EQ(server.Last(STORE_RECEIPT)["signature"], "sig-b");
    EXPECT_EQ(device.finished.back().transactionId, "t2");
    EXPECT_FALSE(store.IAP()->GetRecentPendingPurchase());
}

TEST_F(StoreManagerTest, ARefusedReceiptLeavesTheTransactionOpen) {
    OpenStore();
    Buy();
    // Queued before Succeed, which sends the receipt. For a purchase just made, this refusal shows
    // a message and leaves t1 unfinished, so that the same transaction can be sent again below.
    server.RefuseOnce(STORE_RECEIPT, ResultCode::GOOGLE_PLAY_ERROR);
    device.Succeed("t1", DeviceReceipt("a"));
    AnswerMessage();
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(device.finished.empty());

    Buy();
    // The server already knows this receipt, so this refusal ends as a success: the callback runs
    // and t1 is finished.
    server.RefuseOnce(STORE_RECEIPT, ResultCode::STORE_ALREADY_PURCHASED);
    device.Succeed("t1", DeviceReceipt("a"));
    RunSeconds(1);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(device.finished.size(), 1u);
}

TEST_F(StoreManagerTest, TellsOfACapACancellationAndAPendingPayment) {
    OpenStore();
    // Product 2 is not in the list, so Purchase refuses it at once.
    EXPECT_FALSE(store.Purchase(2, {}, {}));

    player.GetUserData()->SetAge(eAgeType::Age15);
    // Refuses the token, so no order reaches the device. Two messages follow, one to each
    // AnswerMessage: the first sets the 4,800 already spent against the 5,000 allowed at the age
    // set above. The answer serves once, and the next Buy gets the token from SetUp again.
    server.AnswerOnce(STORE_TOKEN, R"({"resultCode": 609, "monthlyAmount": 4800})");
    Buy();
    EXPECT_THAT(AnswerMessage().m_Text, testing::ContainsRegex("4,800.*5,000"));
    EXPECT_EQ(AnswerMessage().m_Text, Message(eText_MessageDB::IAPGetPayloadFailed));
    EXPECT_TRUE(device.orders.empty());

    Buy();
    device.Fail(PurchaseFailure::UserCancelled);
    EXPECT_EQ(AnswerMessage().m_TitleText, Message(eText_MessageDB::IAPFailureReason_UserCancelled_Title));

    const std::string registration = "player/store/google_play/register_pending_transaction";
    server.Answer(registration);
    Buy();
    // A deferred payment is registered with the server under its transaction id and raises the
    // product's purchase count from 0 to 1 at once, while the callback for a bought product does
    // not run.
    device.Defer("t9");
    EXPECT_EQ(AnswerMessage().m_Text, Message(eText_MessageDB::IAPPendingPurchase));
    EXPECT_EQ(server.Last(registration)["transactionId"], "t9");
    EXPECT_EQ(store.GetProduct(1)->m_PurchaseCount, 1);
    EXPECT_EQ(bought, 0);
}

TEST_F(StoreManagerTest, APurchaseTheDevicesStoreCannotStartTellsOfAnUnknownReason) {
    // Passes false where OpenStore passes true. The product is still listed and Purchase accepts
    // it, but the purchase then fails without the test telling the device to.
    store.Request_InitializeProducts(Counted(), false, true);
    RunSeconds(1);
    ASSERT_EQ(calls, 1);
    Buy();
    // Kept in a variable because each AnswerMessage answers a message of its own, and the title
    // and the text must come from the same one.
    const auto shown = AnswerMessage();
    EXPECT_EQ(shown.m_TitleText, Message(eText_MessageDB::IAPFailureReason_Unknown_Title));
    EXPECT_EQ(shown.m_Text, Message(eText_MessageDB::IAPFailureReason_Unknown));
    EXPECT_EQ(bought, 0);
}

TEST_F(StoreManagerTest, AShownReportSentFromItsOwnCallbackIsAnsweredToo) {
    server.Answer("player/store/shown_direct_sale");
    server.Answer("player/exchange_shop/shown");
    const std::function<void(Callback<>)> reports[] = {
        [this](Callback<> done) { store.Request_DirectSaleSetShown({1}, std::move(done)); },
        [this](Callback<> done) { store.Request_ExchangeShopSetShown({9}, std::move(done)); },
    };
    for (const auto& report : reports) {
        int answered = 0;
        // Sends the same report again from inside its callback. A store that cleared its stored
        // callback only after running it would lose the second one, and the count would stay at 1.
        // Both lambdas hold answered by reference, so RunSeconds must see them run within this
        // pass of the loop.
        report(Unowned([&] {
            ++answered;
            report(Unowned([&] { ++answered; }));
        }));
        RunSeconds(1);
        EXPECT_EQ(answered, 2) << "the second report's callback runs";
    }
}

TEST_F(StoreManagerTest, OnlyAnExchangesOwnRefusalsReachItsCaller) {
    OpenStore();
    GemShopAPI_Exchange exchange;
    exchange.RefreshUI = Counted();
    // OpenStore has already counted one call, which must not mix with those of RefreshUI.
    calls = 0;
    for (const ResultCode code : {ResultCode::EXCHANGE_SHOP_LIMIT, ResultCode::GOLD_IS_SHORT}) {
        server.RefuseOnce("player/exchange_shop/buy", code);
        exchange.Exchange(9, 1, {});
        EXPECT_EQ(AnswerMessage().m_Text, ResultExtension::ToMessageString(code));
        // Holds in both passes: the exchange's limit runs RefreshUI and brings the count from 0 to
        // 1, while the shortage of gold only shows its message and leaves it there.
        EXPECT_EQ(calls, 1);
    }
    server.Answer("player/exchange_shop/buy", R"({"player": {"unlimitedGem": 40}})");
    exchange.Exchange(9, 1, {});
    AnswerMessage();
    EXPECT_EQ(player.GetUserData()->UnlimitedGem(), 40);
}

TEST_F(StoreManagerTest, ReportsEachKindOfShownProductOnce) {
    const std::vector<std::string> reports{"player/store/set_shown", "player/store/shown_direct_sale",
                                           "player/exchange_shop/shown"};
    for (const std::string& path : reports) {
        server.Answer(path);
    }
    Offer(R"({"id": 1, "limitNum": -1, "isNew": true},
             {"id": 2, "limitNum": -1, "directSale": {"stock": -1, "badgeType": 1}})");
    store.RefreshProductListExchange(
        {MakeRef<WWWTypes::ExchangeShop>(WWWTypes::ExchangeShop{.stock = -1, .badgeType = 2})});
    store.SetIsNewAny(true);

    GemShopAPI_SetShown shown;
    shown.AddShownList(store.GetProducts());
    // Adds the same products a second time; the report must still name product 1 once.
    shown.AddShownList(store.GetProducts());
    shown.SetShownFlow(Counted());
    RunSeconds(1);
    EXPECT_EQ(server.Paths(), reports);
    // A product without a pass is sent with -1 as its premium id.
    EXPECT_EQ(Json::Write(server.Last(reports[0])["shown"]), R"([{"id":1,"premiumId":-1}])");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(store.IsNewAny());
}

TEST_F(StoreManagerTest, AGemPackSaysWhatItHoldsAndWarnsOfLimitsAndDatedTickets) {
    enum { TICKET = 7000, STONE = 7001 };
    UseTables(
        {MakeTable<ItemListDB>("ItemList", {{.m_ID = TICKET, .m_Name = "Ticket", .m_Type = eItemType::GachaTicket},
                                            {.m_ID = STONE, .m_Name = "Stone"}})});
    Store::Product pack{.m_ProductType = eProductType::GemPack, .m_Name = "Pack", .m_LimitedGem = 10};
    pack.m_Package = MakeRef<Store::PackageData>();
    const std::string prelude = "次の商品が含まれます。\n\n";
    // Without paid gems the free ones still start a line of their own.
    EXPECT_EQ(GemShopTexts::DetailOf(pack).message, prelude + "\n・無償灯石×10");

    pack.m_Limit = 2;
    // Only a gacha ticket with an end date earns a note of its own. The stone has the same date
    // and the second ticket has none, so one dated note follows the note on the limit of 2.
    pack.m_Package->m_StoreRewards = {{ePresentType::Item, TICKET, 1, DateTime(2024, 6, 30)},
                                      {ePresentType::Item, STONE, 3, DateTime(2024, 6, 30)},
                                      {ePresentType::Item, TICKET, 1, std::nullopt}};
    EXPECT_EQ(GemShopTexts::DetailOf(pack).message,
              prelude + "\n・無償灯石×10\n・Ticket×1\n・Stone×3\n・Ticket×1\n\nご注意\n※「Pack」は2回まで購入できます。"
                        "\n※Ticketは2024年6月30日まで使えます。");
    // Plain gems have no contents to list, so even the opening sentence is left out.
    EXPECT_EQ(GemShopTexts::DetailOf(Store::Product{.m_ProductType = eProductType::Gem}).message, "");
}

TEST_F(StoreManagerTest, GemsInAPackageGoByTheirKindWhileAPassAndAPackSayPaidOrFree) {
    enum { STONE = 7001 };
    UseTables({MakeTable<ItemListDB>("ItemList", {{.m_ID = STONE, .m_Name = "Stone"}})});
    using enum ePresentType;
    constexpr auto OnPurchase = StoreDefine::eGrantType::OnPurchase, OnEvery = StoreDefine::eGrantType::OnEvery;
    const std::string form = "{0}×{1}";
    Store::Product pack{.m_ProductType = eProductType::GemPack, .m_LimitedGem = 500};
    pack.m_Package = MakeRef<Store::PackageData>();
    // The pack's own 500 gems are called free, but gems among the package's rewards go by the
    // plain name, although these are limited ones too.
    pack.m_Package->m_StoreRewards = {{LimitedGem, -1, 50}, {Item, STONE, 3}};
    Store::Product pass{.m_ProductType = eProductType::Premium};
    pass.m_Premium = MakeRef<Store::PremiumData>();
    pass.m_Premium->m_ExpiredDay = 7;
    pass.m_Premium->m_RewardItem = {{UnlimitedGem, -1, 300, OnPurchase}, {Item, STONE, 3, OnPurchase}};
    // The grant picks the form: the OnEvery reward takes the second one, with the day in it, and
    // those given on purchase take the first. The empty reward at the end adds no line.
    const std::vector<Store::PremiumReward> daily = {
        {LimitedGem, -1, 100, OnEvery}, {UnlimitedGem, -1, 300, OnPurchase}, {Item, STONE, 3, OnPurchase}, {}};
    // The line breaks differ by function: GemPackLines puts one before each line,
    // CreateProductString one after each, and RewardLine none.
    const std::pair<std::string, std::string> cases[] = {
        {GemShopTexts::GemPackLines(pack, form, form), "\n無償灯石×500\n灯石×50\nStone×3"},
        {GemShopTexts::CreateProductString(form, "{0}×{1}（1日目）", daily),
         "無償灯石×100（1日目）\n有償灯石×300\nStone×3\n"},
        {GemShopTexts::RewardLine(form, UnlimitedGem, -1, 1200), "灯石×1,200"},
    };
    for (const auto& [shown, expected] : cases) {
        EXPECT_EQ(shown, expected);
    }
    EXPECT_THAT(GemShopTexts::DetailOf(pack).message, testing::HasSubstr("\n・無償灯石×500\n・灯石×50\n・Stone×3"));
    EXPECT_THAT(GemShopTexts::DetailOf(pass).message, testing::HasSubstr("・有償灯石×300\n・Stone×3"));
}

TEST(GemShopCommonTest, AHelpBannersNameCannotLeaveItsFolder) {
    EXPECT_TRUE(GemShopCommon::IsValidRegularPassHelpBannerID("pass_daily"));
    // Either kind of slash or a ".." could lead out of the folder, while an empty name and "None"
    // are refused as well.
    for (const char* name : {"", "None", "../icon/x", "a/b", "a\\b", ".."}) {
        EXPECT_FALSE(GemShopCommon::IsValidRegularPassHelpBannerID(name)) << name;
    }
}

} // namespace
