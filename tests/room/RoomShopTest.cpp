/*
 * Runs the room shop's flows against a scripted server: extending the piece limit, listing what is
 * for sale, selling, buying and capping the amount window. A test first puts the player's data in
 * place and queues answers or refusals, then starts the flow, then answers its message windows and
 * waits for the network in the order the flow raises them. Callbacks write into locals or the
 * fixture's counter, and the player data shared with the flows shows what an answer changed. The
 * order matters, since a step left out leaves a window open or an answer unread for the next one.
 */
#include "data/player/UserData.h"
#include "net/convert/WWWComUtil.h"
#include "platform/core/Json.h"
#include "room/UserRoomData.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/builder/RoomBuilder.h"
#include "room/scene/RoomMainProcesses.h"
#include "room/shop/RoomObjShopList.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/ui/RoomObjWindows.h"
#include "support/ServedGame.h"
#include "system/TutorialManager.h"
#include "ui/framework/UIUtility.h"

namespace {

constexpr int BENCH = 100002;
constexpr int CHAIR = 100001;
constexpr const char* EXTEND = "player/room_object/limit/add";

using testing::HasSubstr;

class RoomShop : public ServedGame {};

} // namespace

TEST(RoomLimitExtension, TheFewestExtensionsThatCoverTheDeficitAreOffered) {
    struct Case {
        int deficit;
        int perExtension;
        int extensions;
    };
    // The count is the deficit divided by the slots an extension gives, rounded up: 11 short at 10
    // a time needs 2, while exactly 10 short needs just 1. The rows sit on both sides of that
    // edge.
    for (const Case c : {Case{1, 10, 1}, {10, 10, 1}, {11, 10, 2}, {25, 10, 3}, {1, 1, 1}, {3, 1, 3}}) {
        EXPECT_EQ(RoomMain::LimitExtendProcess::ExtensionsFor(c.deficit, c.perExtension), c.extensions)
            << c.deficit << " short, " << c.perExtension << " a time";
    }
}

// The shipped tunables: ten slots an extension, ten gems each, at most 1000 extensions.
TEST_F(RoomShop, AStockExtensionIsOfferedForGemsAndEveryWayItFailsIsReported) {
    UserData& me = *player.GetUserData();
    // Unlimited gems go to zero so that the balance in the window comes from the limited ones
    // alone; any left over would shift the expected 100 → 80.
    const auto stock = [&](int limit, int count, int64_t gems) {
        me.SetRoomObjectLimit(limit);
        me.SetRoomObjectLimitCount(count);
        me.SetUnlimitedGem(0);
        me.SetLimitedGem(gems);
    };
    // Empty means the callback has not run, which a plain bool could not tell from a refusal. It
    // is cleared before each offer, or the result of the one before would satisfy the next
    // expectation.
    std::optional<bool> heard;
    const auto offer = [&](int deficit) {
        heard.reset();
        RoomMain::LimitExtendProcess::Request(deficit, Unowned([&heard](bool raised) { heard = raised; }));
    };
    // Matches two extensions bought from the first stock: 50 + 2 × 10 slots is 70, and 100 − 2 ×
    // 10 gems is 80.
    server.Answer(EXTEND, R"({"player": {"roomObjectLimit": 70, "roomObjectLimitCount": 2, "limitedGem": 80}})");

    stock(50, 0, 100);
    offer(15);
    CommonMessageWindow::Param shown = AnswerMessage();
    EXPECT_THAT(shown.m_Text, HasSubstr("家具の枠を20増やしますか")) << "fifteen short takes two extensions";
    EXPECT_THAT(shown.m_SubText, HasSubstr("50 → 70"));
    EXPECT_THAT(shown.m_SubText, HasSubstr("100 → 80"));
    EXPECT_THAT(AnswerMessage().m_Text, HasSubstr("増やしました"));
    EXPECT_EQ(heard, true);
    EXPECT_EQ(server.Last(EXTEND)["num"], 2);
    EXPECT_EQ(me.RoomObjectLimit(), 70);

    // Two more would pass the most: the new limit shows in red with the highest one reachable, and Yes asks nothing.
    stock(50, 999, 100);
    offer(15);
    shown = AnswerMessage();
    EXPECT_THAT(shown.m_SubText, HasSubstr("50 → " + UIUtility::GetNotEnoughString("70（最大60まで）")));
    EXPECT_THAT(shown.m_Text, testing::Not(HasSubstr("最大")));
    EXPECT_THAT(AnswerMessage().m_Text, HasSubstr("これ以上"));
    EXPECT_EQ(heard, false);

    stock(50, 0, 5);
    offer(1);
    // One extension costs ten gems and five are held, so the balance after it shows as 5 − 10 =
    // -5. The Yes leads to the question about the shortage, and a No there to the window naming
    // the ten needed.
    EXPECT_THAT(AnswerMessage().m_SubText, HasSubstr(UIUtility::GetNotEnoughString("-5")));
    EXPECT_THAT(AnswerMessage(CommonMessageWindow::ANSWER_NO).m_Text, HasSubstr("灯石が足りません"));
    EXPECT_THAT(AnswerMessage().m_Text, HasSubstr("10個必要"));
    EXPECT_EQ(heard, false);

    stock(50, 0, 100);
    offer(1);
    AnswerMessage(CommonMessageWindow::ANSWER_NO);
    EXPECT_EQ(heard, false);
    // The one request counted is the first, successful offer's; the limit, the shortage and the
    // plain No all ended before sending.
    EXPECT_EQ(server.CountOf(EXTEND), 1) << "no refusal on the device asks the server";

    server.RefuseOnce(EXTEND, WWWTypes::ResultCode::ROOM_OBJECT_EXT_LIMIT);
    offer(1);
    AnswerMessage();
    WaitForAnswer();
    EXPECT_THAT(AnswerMessage().m_Text, HasSubstr("これ以上"));
    EXPECT_EQ(heard, false);
    server.RefuseOnce(EXTEND, WWWTypes::ResultCode::GEM_IS_SHORT);
    offer(1);
    AnswerMessage();
    WaitForAnswer();
    EXPECT_EQ(heard, false);
    EXPECT_FALSE(game.CmnMsgWindow()->IsActive()) << "a shortage the server finds says nothing more";
}

// The offer lives as long as a window, the gem shop or its request is to go on with it, and no longer.
TEST_F(RoomShop, AStockExtensionGoesOnThroughARetryAndGoesWithTheGemShopAtAReturnToTheTitle) {
    UserData& me = *player.GetUserData();
    me.SetRoomObjectLimit(50);
    me.SetRoomObjectLimitCount(0);
    me.SetUnlimitedGem(0);
    me.SetLimitedGem(100);
    std::optional<bool> heard;
    // The offer holds its callback, and with it this token.
    std::weak_ptr<int> offerLives;
    const auto offer = [&] {
        auto token = std::make_shared<int>();
        // Only a weak reference leaves the lambda. Its own strong one ends with the call, so the
        // token expires exactly when the last copy of the callback is destroyed.
        offerLives = token;
        RoomMain::LimitExtendProcess::Request(1, Unowned([&heard, token](bool raised) { heard = raised; }));
    };
    offer();
    // The failure is used up by the first request and the retry meets the answer below, which
    // makes two requests in the count. Two waits are needed for the same reason, one before the
    // retry window and one after.
    server.FailOnce(EXTEND);
    server.Answer(EXTEND, R"({"player": {"roomObjectLimit": 60, "roomObjectLimitCount": 1, "limitedGem": 90}})");
    AnswerMessage();
    WaitForAnswer();
    EXPECT_THAT(AnswerMessage().m_Text, HasSubstr("リトライ"));
    WaitForAnswer();
    EXPECT_THAT(AnswerMessage().m_Text, HasSubstr("増やしました")) << "the retried request's answer is read";
    EXPECT_EQ(heard, true);
    EXPECT_EQ(me.RoomObjectLimit(), 60);
    EXPECT_EQ(server.CountOf(EXTEND), 2);
    RunFrames(1);
    EXPECT_TRUE(offerLives.expired()) << "a finished offer is gone";

    // Short of gems the player goes to the gem shop, whose list the server refuses with a return to the title.
    heard.reset();
    me.SetLimitedGem(5);
    me.SetAge(eAgeType::Age20);
    offer();
    server.RefuseOnce("player/store/get_all", WWWTypes::ResultCode::PLAYER_SESSION_EXPIRED);
    AnswerMessage();
    EXPECT_THAT(AnswerMessage().m_Text, HasSubstr("灯石が足りません"));
    ASSERT_TRUE(RunUntil([this] { return server.CountOf("player/store/get_all") > 0; }));
    WaitForAnswer();
    AnswerMessage();
    RunFrames(4);
    EXPECT_EQ(heard, std::nullopt) << "whoever asked has gone with the title's return";
    EXPECT_TRUE(offerLives.expired()) << "the offer waited on the shop for ever";
}

TEST_F(RoomShop, TheOfferKeepsKnownPiecesAndABargainOnlyInsideItsPeriod) {
    // Equal to the chair's bargainEndAt to the second, which tests the edge of the period: the end
    // is no longer part of it, so the chair costs its 120 and not 60.
    game.SetServerTime(DateTime(2024, 5, 1, 12, 0, 0));
    // An unknown id, a bargain that ends now, one still running.
    server.Answer("room_object/get_all", R"({"roomObjects": [
        {"id": 999999, "buyAmount": 10},
        {"id": 100001, "buyAmount": 120, "bargainFlag": 1, "bargainBuyAmount": 60,
         "bargainStartAt": "2024-04-01T00:00:00", "bargainEndAt": "2024-05-01T12:00:00"},
        {"id": 100002, "buyAmount": 300, "bargainFlag": 1, "bargainBuyAmount": 200,
         "bargainStartAt": "2024-04-01T00:00:00", "bargainEndAt": "2024-06-01T00:00:00"}]})");
    const auto offer = MakeRef<RoomObjShopList>();
    offer->Open();
    WaitForAnswer();
    ASSERT_TRUE(offer->IsAvailable());
    ASSERT_EQ(offer->GetItemNum(), 2);
    // Items are looked up by category and the id within it, the last five digits of the server's
    // id: 100001 becomes 1 and 100002 becomes 2.
    const auto chair = offer->GetItem(eRoomObjectCategory::Chair, CHAIR % 100000);
    const auto bench = offer->GetItem(eRoomObjectCategory::Chair, BENCH % 100000);
    ASSERT_TRUE(chair && bench);
    EXPECT_FALSE(chair->sale) << "a bargain that ends now is over";
    EXPECT_EQ(chair->cost, 120);
    EXPECT_TRUE(bench->sale);
    EXPECT_EQ(bench->cost, 200);
    EXPECT_EQ(offer->GetItemAt(0), bench) << "pieces on sale come first";

    offer->MarkRefresh();
    EXPECT_FALSE(offer->GetItem(eRoomObjectCategory::Chair, 2)) << "a refreshed offer is fetched again";
    server.RefuseOnce("room_object/get_all", WWWTypes::ResultCode::ROOM_OBJECT_LIMIT);
    offer->Open();
    WaitForAnswer();
    AnswerMessage();
    EXPECT_TRUE(offer->IsFailed());
    EXPECT_FALSE(offer->IsAvailable());

    // In the room tutorial only its own piece is offered, and free of charge even while it is on sale.
    game.TutorialMng()->SetRoomTutorialStep(eRoomTutorialStep::Buy);
    server.Answer("room_object/get_all", R"({"roomObjects": [
        {"id": 100001, "buyAmount": 120, "bargainFlag": 1, "bargainBuyAmount": 60,
         "bargainStartAt": "2024-04-01T00:00:00", "bargainEndAt": "2024-06-01T00:00:00"},
        {"id": 100002, "buyAmount": 300}]})");
    // Opening works again after the failure above. The chair's bargain runs until June here, so it
    // is on sale at 60, and the tutorial still brings its cost to 0.
    offer->Open();
    WaitForAnswer();
    ASSERT_EQ(offer->GetItemNum(), 1);
    EXPECT_EQ(offer->GetItemAt(0)->id, CHAIR % 100000);
    EXPECT_TRUE(offer->GetItemAt(0)->sale);
    EXPECT_EQ(offer->GetItemAt(0)->cost, 0);
    game.TutorialMng()->SetRoomTutorialStep(eRoomTutorialStep::None);
}

TEST_F(RoomShop, ASaleSendsTheFirstUnplacedPiecesAndARefusalIsHeard) {
    auto owned = MakeRef<UserRoomObjectData>(eRoomObjectCategory::Chair, 1);
    owned->SetResourceID(CHAIR);
    for (const int64_t id : {1, 2, 3, 4, 5}) {
        owned->SetServerData(id, CHAIR);
    }
    // Locked ids are pieces in use. With 1 and 3 locked, 2, 4 and 5 can be sold; a sale of two
    // takes 2 and 4 and leaves 1, 3 and 5, hence the 3 below.
    owned->LockLinkMngID(1);
    owned->LockLinkMngID(3);
    player.SetUserRoomObjDatas({owned});
    server.Answer("player/room_object/sale", R"({"player": {"gold": 500}})");
    const auto offer = MakeRef<RoomObjShopList>();
    offer->ExecuteSale(eRoomObjectCategory::Chair, 1, 2, Counted());
    WaitForAnswer();
    EXPECT_EQ(server.Last("player/room_object/sale")["managedRoomObjectId"], "2,4");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owned->RawHaveNum(), 3);

    server.RefuseOnce("player/room_object/sale", WWWTypes::ResultCode::ROOM_OBJECT_LIMIT);
    int refused = 0;
    offer->ExecuteSale(eRoomObjectCategory::Chair, 1, 1, Counted(), Unowned([&refused] { ++refused; }));
    WaitForAnswer();
    AnswerMessage();
    EXPECT_EQ(refused, 1) << "a refused sale lets the screen go back to its list";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owned->RawHaveNum(), 3);
}

TEST_F(RoomShop, BoughtPiecesTakeTheNewIdsInTheOrderOfTheirPlaceholdersAndTheRestGo) {
    const int64_t me = player.GetUserData()->ID();
    auto room = MakeRef<UserRoomData>();
    room->SetFloorID(1);
    room->SetPlayerID(me);
    for (const int x : {1, 2, 3}) {
        // -2 marks a placement whose piece is not bought yet. All three are the same bench, so m_X
        // is what tells later which of them got which id.
        room->AddPlacement(MakeRef<UserRoomData::PlacementData>(
            UserRoomData::PlacementData{.m_X = x, .m_ManageID = -2, .m_ObjectID = BENCH}));
    }
    player.GetUserRoomListData()->CheckEntryFloor(me, 1, room);
    // The room is not on the server yet, like the builder that shows it.
    const auto builder = Node::Create("RoomBuilder")->AddComponent<RoomBuilder>();
    ASSERT_EQ(builder->GetManageID(), room->MngID());
    // Three pieces are asked for and two usable ids come back. The unreadable middle part takes no
    // placeholder: 71 goes to the one at x 1, 72 to the one at x 2, and the one at x 3 is removed.
    server.Answer("player/room_object/buy_set", R"({"player": {"gold": 40}, "managedRoomObjectIds": "71,x,72"})");
    std::optional<std::vector<int64_t>> heard;
    RoomMain::BuySetProcess::Request(eRoomObjectCategory::Chair, BENCH % 100000, 3,
                                     Unowned([&heard](const std::optional<std::vector<int64_t>>& ids) { heard = ids; }),
                                     &*builder);
    WaitForAnswer();
    ASSERT_TRUE(heard);
    EXPECT_EQ(*heard, (std::vector<int64_t>{71, -1, 72})) << "a part that is no number is handed on as -1";
    ASSERT_EQ(room->GetPlacementNum(), 2) << "the placeholder left without an id is gone";
    EXPECT_EQ(room->GetPlacementAt(0)->m_ManageID, 71);
    EXPECT_EQ(room->GetPlacementAt(0)->m_X, 1);
    EXPECT_EQ(room->GetPlacementAt(1)->m_ManageID, 72);
    EXPECT_EQ(room->GetPlacementAt(1)->m_X, 2);
    const auto owned = UserRoomUtil::GetUserRoomObjData(eRoomObjectCategory::Chair, BENCH % 100000);
    ASSERT_TRUE(owned) << "a first purchase makes the record";
    EXPECT_EQ(owned->RawHaveNum(), 2);
    EXPECT_EQ(player.GetUserData()->Gold(), 40);
}

TEST_F(RoomShop, TheAmountWindowOffersNoMoreThanTheFloorTheKindTheStockAndTheGoldAllow) {
    using Mode = RoomObjBuyWindow::eMode;
    constexpr auto C = eRoomObjectCategory::Chair;
    constexpr auto F = eRoomObjectCategory::Floor;
    // The bench has no price in the table, which makes it a free piece, while the chair costs 300
    // there. That difference decides what a unit price of 0 means in the cases below.
    UseTables({MakeTable<RoomObjectListDB>(
        "RoomObjectList", {{.m_ID = 1, .m_Category = C, .m_DBAccessID = CHAIR, .m_BuyAmount = 300, .m_MaxNum = 60},
                           {.m_ID = 1, .m_Category = F, .m_DBAccessID = 1000001, .m_BuyAmount = 100, .m_MaxNum = 3},
                           {.m_ID = 2, .m_Category = C, .m_DBAccessID = BENCH, .m_MaxNum = 5}})});
    player.GetUserData()->SetGold(1000);
    // 53 chairs, 48 of them in the active room: two more fit on its floor, five are stored.
    auto chairs = MakeRef<UserRoomObjectData>(C, 1);
    std::string arrangement;
    // Ids 1 to 48 go into the arrangement as well as the record, so 53 − 48 = 5 pieces stay in
    // stock.
    for (int id = 1; id <= 53; ++id) {
        chairs->SetServerData(id, CHAIR);
        if (id <= 48) {
            arrangement += fmt::format(R"({}{{"managedRoomObjectId": {}, "roomObjectId": {}}})",
                                       arrangement.empty() ? "" : ",", id, CHAIR);
        }
    }
    player.SetUserRoomObjDatas({chairs});
    WWWComUtil::SetRoomPlacementKey(*Json::Read<WWWTypes::Records<WWWTypes::PlayerRoom>>(
                                        fmt::format(R"([{{"managedRoomId": 40, "arrangeData": [{}]}}])", arrangement)),
                                    true);
    ASSERT_EQ(UserRoomUtil::GetUserRoomObjPlacementNum(), 48);

    const struct {
        eRoomObjectCategory category;
        int id;
        int64_t unitPrice;
        Mode mode;
        int most;
        const char* why;
    } cases[] = {
        {C, 1, 10, Mode::BuyPlaceNumSelect, 2, "two places left on the floor"},
        {C, 1, 10, Mode::BuySendStockNumSelect, 7, "the kind's most, less the 53 owned"},
        {C, 1, 300, Mode::BuySendStockNumSelect, 3, "1000 gold buys three at 300"},
        {C, 1, 0, Mode::BuySendStockNumSelect, 0, "a price of 0 for a piece that costs buys none"},
        {C, 2, 0, Mode::BuySendStockNumSelect, 5, "a free piece is not held back by the gold"},
        {F, 1, 100, Mode::BuyPlaceNumSelect, 1, "one floor at a time for the room"},
        {F, 1, 100, Mode::BuySendStockNumSelect, 3, "floors for the stock up to the kind's most"},
        {C, 1, 0, Mode::SellNumSelect, 5, "the stored pieces"},
        {C, 1, 0, Mode::PlaceNumSelect, 2, "the stored pieces that fit on the floor"},
    };
    // The smallest limit that applies in the mode wins. A chair at 10: the gold allows 100, the
    // kind 60 − 53 = 7, the floor 2, so placing gives 2 and storing gives 7. At 300 the gold
    // allows 1000 / 300 = 3. Selling is held back by neither price nor floor and offers the 5 in
    // stock.
    for (const auto& c : cases) {
        EXPECT_EQ(RoomObjBuyWindow::MaxSelectable(c.category, c.id, c.unitPrice, c.mode), c.most) << c.why;
    }
}
