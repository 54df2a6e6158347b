/*
 * Tests how presents go from the box to the history: which ones a receive request may name, what a
 * receipt changes, and how records are converted and sorted. The fixture fills the box from a
 * scripted answer, sends ids through Request_Get and returns the result. The manager keeps three
 * lists that the tests compare: the box, those got by the last receipt, and the history with the
 * latest first. Further tests measure the frame time and memory of a large receipt, and the last
 * ones convert records without any server.
 */
#include "goals/PresentManager.h"

#include "net/AnswerReader.h"
#include "net/ResponseCommon.h"
#include "net/endpoints/PresentEndpoints.h"
#include "net/wire/Goals.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/FrameWatch.h"
#include "support/ProcessCosts.h"
#include "support/ServedGame.h"
#include "system/TutorialManager.h"

namespace {

using enum ePresentType;
using Reason = PresentManager::eErrorReason;
using Result = PresentManager::eGetResult;
using testing::ElementsAre;
using testing::Pair;

constexpr const char* GET = "player/present/get";
// DESK gets a row in the furniture table of the limit test, and UNKNOWN_FURNITURE gets none, so no
// maximum of its own can be looked up for it.
constexpr int DESK = 1, UNKNOWN_FURNITURE = 2;

std::string Present(int mngID, ePresentType type, int amount = 1, int objectID = 0) {
    return fmt::format(R"({{"managedPresentId": {}, "type": {}, "amount": {}, "objectId": {}}})", mngID, ToInt(type),
                       amount, objectID);
}

// Keeps the order of the list. The projection reads the id through each reference, so the list may
// not hold a null; results of GetPresentDataList can.
std::vector<int64_t> IdsOf(const PresentManager::Presents& list) {
    std::vector<int64_t> ids;
    std::ranges::transform(list, std::back_inserter(ids), &PresentData::m_MngID);
    return ids;
}

class Presents : public ServedGame {
protected:
    // Replaces the content of the box with these presents, in this order, by way of a real request
    // and answer.
    void FillBox(const std::vector<std::string>& box) {
        server.Answer("player/present/get_all", R"({"presents": [)" + Strings::Join(box, ",") + "]}");
        presents.Request_GetPresentList({});
        WaitForAnswer();
    }

    // Starts from Err, so a callback that never runs cannot pass for a success. The answer for the
    // endpoint has to be set by the caller, unless no request is expected to go out.
    Result Receive(const std::vector<int64_t>& ids) {
        Result result = Result::Err;
        presents.Request_Get(ids, Unowned([&](Result answer) { result = answer; }));
        WaitForAnswer();
        return result;
    }

    PresentManager& presents = *game.PresentMng();
};

// Limits are applied in the order of the ids, each present counting what the accepted ones before
// it already take up. One that is held back takes up nothing, so a smaller one after it may still
// fit.
TEST_F(Presents, ThoseThatTogetherPassALimitAreHeldBack) {
    UseTables({MakeTable<RoomObjectListDB>("RoomObjectList", {{.m_ID = DESK, .m_DBAccessID = DESK, .m_MaxNum = 3}})});
    UserData& profile = *player.GetUserData();
    profile.MRLPoint().SetPoint(90);
    profile.MRLPoint().SetLimit(100);
    profile.SetWeaponLimit(1);
    profile.SetRoomObjectLimit(4);
    // Points stand at 90 of 100: 6 makes 96, 5 more would make 101 and is held back, and 4 makes
    // exactly 100, which is allowed. The one free weapon place goes to present 4. Two desks fit
    // under the desk's maximum of 3 but four do not, although the overall room limit of 4 would
    // bear them. Three pieces of unknown furniture would make 5 in all, so it is the overall limit
    // that stops them.
    FillBox({Present(1, MRLPoint, 6), Present(2, MRLPoint, 5), Present(3, MRLPoint, 4), Present(4, Weapon),
             Present(5, Weapon), Present(6, RoomObject, 2, DESK), Present(7, RoomObject, 2, DESK),
             Present(8, RoomObject, 3, UNKNOWN_FURNITURE), Present(9, Gold, 99999)});
    server.Answer(GET);
    Receive({1, 2, 3, 4, 5, 6, 7, 8, 9, 404});
    // Gold meets no limit here, and 404, which the box does not hold, is dropped without being
    // reported as held back.
    EXPECT_EQ(server.Last(GET)["managedPresentId"], "1,3,4,6,9");
    std::vector<std::pair<int64_t, Reason>> heldBack;
    for (const auto& error : presents.GetReceiveErrorList()) {
        heldBack.emplace_back(error.m_PresentData->m_MngID, error.m_Reason);
    }
    EXPECT_THAT(heldBack, ElementsAre(Pair(2, Reason::MPOver), Pair(5, Reason::WeaponOver),
                                      Pair(7, Reason::RoomObjOver), Pair(8, Reason::RoomObjRemainOver)));

    // With no weapon place left, not one id remains to be sent. The result is still Success, and
    // the count stays at 1 because no request went out.
    profile.SetWeaponLimit(0);
    EXPECT_EQ(Receive({5}), Result::Success);
    EXPECT_EQ(server.CountOf(GET), 1);
}

TEST_F(Presents, ManyAreLookedUpAsOneIsTheFirstOfTheirIdInTheBox) {
    FillBox({Present(5, Gold), Present(1, Item), Present(5, Weapon)});
    // The result has one place for each id asked, in the order asked: a repeated id repeats its
    // present, and an unknown one gives null.
    const PresentManager::Presents found = presents.GetPresentDataList({5, 404, 1, 5});
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0], presents.GetPresentData(5));
    // Two presents share id 5. The Gold one stands first in the box, so it is found rather than
    // the Weapon.
    EXPECT_EQ(found[0]->m_Type, Gold);
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2]->m_Type, Item);
    EXPECT_EQ(found[3], found[0]);
}

TEST_F(Presents, AReceiptMovesThemToTheHistoryAndAdvancesTheTutorial) {
    // Loads an older history entry first, so that the order of later additions can be seen against
    // it.
    server.Answer("player/present/get_received", R"({"received": [{"managedPresentId": 9}]})");
    presents.Request_GetPresentReceived({});
    WaitForAnswer();
    FillBox({Present(1, Gold), Present(2, Item), Present(3, Item)});
    EXPECT_THAT(IdsOf(presents.GetPresentList(Item)), ElementsAre(2, 3));
    game.TutorialMng()->SetTutoarialSeq(eTutorialSeq::SignupComplete_NextIsPresentGet);

    // A refused request must leave everything as it was: the badge still shows all three presents.
    server.RefuseOnce(GET, WWWTypes::ResultCode::PRESENT_OUT_OF_PERIOD);
    EXPECT_EQ(Receive({1, 2}), Result::OutOfPeriod);
    EXPECT_EQ(player.NoticePresentCount(), 3);

    // One answer carries the receipt, the new gold and the item total, and all three have to reach
    // the player's data.
    server.Answer(GET, R"({"received": [{"managedPresentId": 1}, {"managedPresentId": 2}], "player": {"gold": 70},
        "itemSummary": [{"id": 1000, "amount": 1}]})");
    EXPECT_EQ(Receive({1, 2}), Result::Success);
    // The step goes out with the request while the tutorial waits for a present. After the receipt
    // has moved the tutorial on, the next request sends 0.
    EXPECT_EQ(server.Last(GET)["stepCode"], 2);
    EXPECT_THAT(IdsOf(presents.GetPresentList()), ElementsAre(3));
    EXPECT_THAT(IdsOf(presents.GetGotList()), ElementsAre(1, 2));
    // Each granted present is put at the front, so 1 and then 2 before the old 9 read 2, 1, 9.
    EXPECT_THAT(IdsOf(presents.GetHistoryList()), ElementsAre(2, 1, 9));
    EXPECT_EQ(player.NoticePresentCount(), 1);
    EXPECT_EQ(player.GetUserData()->Gold(), 70);
    EXPECT_EQ(player.GetItemNum(1000), 1);
    EXPECT_EQ(game.TutorialMng()->GetTutoarialSeq(), eTutorialSeq::PresentGot_NextIsADVGachaPrevPlay);

    // A receipt that names a present twice, and one that the box does not hold: each goes to the history.
    server.Answer(GET,
                  R"({"received": [{"managedPresentId": 3}, {"managedPresentId": 3}, {"managedPresentId": 404}]})");
    EXPECT_EQ(Receive({3}), Result::Success);
    EXPECT_EQ(server.Last(GET)["stepCode"], 0);
    EXPECT_TRUE(presents.GetPresentList().empty());
    // This list belongs to the last receipt alone: 1 and 2 from the one before are gone, while the
    // history keeps them.
    EXPECT_THAT(IdsOf(presents.GetGotList()), ElementsAre(3, 3, 404));
    EXPECT_THAT(IdsOf(presents.GetHistoryList()), ElementsAre(404, 3, 3, 2, 1, 9));
    EXPECT_EQ(player.NoticePresentCount(), 0) << "not below none";
}

/// Four values each, so that this many fill a receipt to its bound of values.
const int PRESENTS_AT_THE_BOUNDS = static_cast<int>((AnswerReader::MaxValuesFor(GET) - 10) / 4);

/// Answers of presents 1 to `count`, each of three values in a map, or with `isIdOnly` of one.
std::string PresentsAnswer(const char* member, int count, bool isIdOnly = false) {
    // The doubled brace is a literal one, so with "presents" the text starts as {"presents": [ and
    // is closed after the loop.
    std::string answer = fmt::format(R"({{"{}": [)", member);
    for (int id = 1; id <= count; ++id) {
        answer += isIdOnly ? fmt::format(R"({}{{"managedPresentId":{}}})", id == 1 ? "" : ",", id)
                           : fmt::format(R"({}{{"managedPresentId":{},"type":{},"amount":1}})", id == 1 ? "" : ",", id,
                                         ToInt(Gold));
    }
    return answer + "]}";
}

TEST_F(Presents, AReceiptOfManyTakesAShortFrameAndGrowsOnlyWithItsLength) {
    std::map<int, std::chrono::nanoseconds> costs;
    std::chrono::nanoseconds reading{};
    // A sixteenth of the large size, so that the cost of both can be compared for growth in
    // proportion.
    const int small = PRESENTS_AT_THE_BOUNDS / 16;
    // The small size runs first. Each round loads the history and the box anew, and the counts
    // checked below hold only because loading replaces what the round before left behind.
    for (const int count : {small, PRESENTS_AT_THE_BOUNDS}) {
        // The box holds one more than the receipt names, and the history one older entry. The box's bound is the lower:
        // its presents hold no more than their ids.
        server.Answer("player/present/get_received", R"({"received": [{"managedPresentId": 0}]})");
        presents.Request_GetPresentReceived({});
        // One present more than the receipt will name: it must be the single one left in the box
        // afterwards.
        server.Answer("player/present/get_all", PresentsAnswer("presents", count + 1, true));
        bool isFilled = false;
        presents.Request_GetPresentList(Unowned([&](bool) { isFilled = true; }));
        // An assertion that stops the test, since the measurement below means nothing on a box
        // that is not filled.
        ASSERT_TRUE(WaitForWorker([&] { return isFilled; }));
        ASSERT_EQ(Count(presents.GetPresentList()), count + 1);
        const std::string receipt = PresentsAnswer("received", count);
        server.Answer(GET, receipt);

        // Both watches start after the box is filled and the receipt is built, so the setup does
        // not count towards the figures.
        const PeakMemory memory;
        const FrameWatch frames;
        std::optional<Result> result;
        // As the screen sends them: at most 99 at a time. The server's receipt is what names them all.
        presents.Request_Get({1, 2, 3}, Unowned([&](Result answer) { result = answer; }));
        ASSERT_TRUE(WaitForWorker([&] { return result.has_value(); }));
        costs[count] = frames.Worst();
        // Overwritten in each round, so after the loop it belongs to the large receipt, with whose
        // cost it is compared.
        reading = frames.InWorkersPlaces();
        EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes())) << count;

        EXPECT_EQ(result, Result::Success);
        EXPECT_THAT(IdsOf(presents.GetPresentList()), ElementsAre(count + 1));
        ASSERT_EQ(Count(presents.GetGotList()), count);
        EXPECT_EQ(presents.GetGotList().back()->m_MngID, count);
        const PresentManager::Presents& history = presents.GetHistoryList();
        ASSERT_EQ(Count(history), count + 1);
        EXPECT_EQ(history.front()->m_MngID, count) << "the last granted first";
        // The history runs from `count` down to 1 and then the old 0. With a count of 3 that is 3,
        // 2, 1, 0, and index 2 holds 1.
        EXPECT_EQ(history[count - 1]->m_MngID, 1);
        EXPECT_EQ(history.back()->m_MngID, 0);
    }
    EXPECT_TRUE(WithinTheReading(costs[PRESENTS_AT_THE_BOUNDS], reading, 0.5));
    EXPECT_TRUE(GrowsInProportion(small, costs[small], PRESENTS_AT_THE_BOUNDS, costs[PRESENTS_AT_THE_BOUNDS]));
}

TEST_F(Presents, AReceiptOfNineThousandIsRefusedInAShortFrame) {
    // The receipt below names present 1 too, so applying even its first entry would empty the box
    // and be noticed.
    FillBox({Present(1, Gold)});
    const std::string receipt = PresentsAnswer("received", 9'901);
    server.Answer(GET, receipt);
    const FrameWatch frames;
    std::optional<Result> result;
    presents.Request_Get({1}, Unowned([&](Result answer) { result = answer; }));
    // Waits for the message window and not for the result, because the callback has not run while
    // the message is up.
    ASSERT_TRUE(WaitForWorker([&] { return game.CmnMsgWindow()->IsActive(); }));
    // The worst frame is multiplied by ten, so the refusal may take no more than a tenth of the
    // time a frame is allowed.
    EXPECT_TRUE(WithinAFrame(frames.Worst() * 10));
    EXPECT_FALSE(result.has_value());
    EXPECT_THAT(IdsOf(presents.GetPresentList()), ElementsAre(1)) << "the box as it was";
    EXPECT_TRUE(presents.GetGotList().empty());
}

TEST(PresentRecords, OnlyTwoNumbersNameAnAlternativeItem) {
    // The first two parts must both be numbers; a third is ignored. If either fails, neither is
    // kept: "7000:many" gives -1 and 0, not 7000 and 0.
    const std::tuple<const char*, int, int> cases[] = {{"7000:20", 7000, 20}, {"7000:20:x", 7000, 20}, {"", -1, 0},
                                                       {"7000", -1, 0},       {"7000:many", -1, 0},    {"x:2", -1, 0}};
    for (const auto& [options, itemID, amount] : cases) {
        // A new record for each case, so that no value of the case before can remain.
        PresentData present;
        PresentManager::wwwConvert({.options = options}, present, false);
        EXPECT_THAT(std::pair(present.m_AltItemID, present.m_AltItemAmount), Pair(itemID, amount)) << options;
    }
}

// A negative result sorts the left one first. The date decides before the id: `older` has the
// highest id, 9, and still comes after.
TEST(PresentRecords, TheNewestComesFirstThenTheHighestId) {
    // Read once and shared, because the comparison by id is reached only when both dates are
    // exactly equal.
    const DateTime now = DateTime::Now();
    const PresentData older{.m_MngID = 9, .m_CreatedDate = now - TimeSpan::FromHours(1)};
    const PresentData low{.m_MngID = 1, .m_CreatedDate = now}, high{.m_MngID = 2, .m_CreatedDate = now};
    EXPECT_LT(low.CompareTo(older), 0);
    EXPECT_LT(high.CompareTo(low), 0);
    EXPECT_EQ(low.CompareTo(low), 0);
}

// The last argument of wwwConvert chooses the form: false dates the record by its deadline, true
// by its receipt.
TEST(PresentRecords, TheBoxDatesByDeadlineTheHistoryByReceiptAndTheFlagMeansNoDeadline) {
    const DateTime deadline(2024, 5, 1), received(2024, 4, 1);
    const WWWTypes::PlayerPresent sent{.deadlineFlag = true, .deadlineAt = deadline, .receivedAt = received};
    PresentData inBox, inHistory;
    PresentManager::wwwConvert(sent, inBox, false);
    PresentManager::wwwConvert(sent, inHistory, true);
    EXPECT_EQ(inBox.m_Date, deadline);
    EXPECT_EQ(inHistory.m_Date, received);
    // The flag does not clear the date: the deadline sent along is still stored in m_Date, as
    // checked above.
    EXPECT_TRUE(inBox.m_IsIndefinitePeriod);
}

} // namespace

namespace {

TEST(PresentRecords, TheBoxAndTheHistoryAreMadePresentsWhereTheirAnswerIsRead) {
    // One answer holds both members, and each response type reads its own and ignores the other.
    // Both records carry the same two dates, so the date that is kept shows which form was used.
    const std::string answer = R"({"presents": [{"managedPresentId": 4, "deadlineAt": "2024-06-01T04:00:00",
        "receivedAt": "2024-05-01T12:00:00"}, null, {"managedPresentId": 5}], "received": [{"managedPresentId": 6,
        "deadlineAt": "2024-06-01T04:00:00", "receivedAt": "2024-05-01T12:00:00"}]})";
    // The leading colons reach the global template, since plain Result is an alias for the
    // manager's enum in this file.
    const ::Result<Value> value = AnswerReader::Parse(answer);
    // As a worker reads them, beside the parse.
    const auto box = ResponseCommon::ReadOnWorker(&PlayerResponseTypes::Presentgetall::StaticType(), value, answer)
                         .As<PlayerResponseTypes::Presentgetall>();
    const auto history =
        ResponseCommon::ReadOnWorker(&PlayerResponseTypes::Presentreceived::StaticType(), value, answer)
            .As<PlayerResponseTypes::Presentreceived>();
    ASSERT_TRUE(box && history);
    EXPECT_EQ(IdsOf(box->ready), (std::vector<int64_t>{4, 5})) << "in the server's order, the null left out";
    EXPECT_EQ(box->ready[0]->m_Date, DateTime(2024, 6, 1, 4)) << "the box's form";
    EXPECT_EQ(IdsOf(history->ready), std::vector<int64_t>{6});
    EXPECT_EQ(history->ready[0]->m_Date, DateTime(2024, 5, 1, 12)) << "the history's form";
}

} // namespace
