// Answers that list as many records as the answer bounds let through: each handler takes them in one short frame,
// with no search of its lists for each record.
#include "goals/OfferManager.h"
#include "goals/PresentManager.h"
#include "goals/mission/MissionManager.h"
#include "goals/mission/MissionPakage.h"
#include "net/APIUtility.h"
#include "net/AnswerReader.h"
#include "net/endpoints/MissionEndpoints.h"
#include "net/endpoints/OfferEndpoints.h"
#include "net/endpoints/StoreEndpoints.h"
#include "net/endpoints/TrainingEndpoints.h"
#include "net/wire/Store.h"
#include "shop/store/StoreManager.h"
#include "support/FrameWatch.h"
#include "support/Journey.h"
#include "support/ProcessCosts.h"
#include "support/ServedGame.h"
#include "training/TrainingManager.h"

namespace {

using OfferDefine::eCategory;
using OfferDefine::eState;

/// Of the records that fill an answer to the path's bound of values, when each holds `values` (its map included).
int AtTheBounds(std::string_view path, int values) {
    // Ten values are held back for what surrounds the records, and the division rounds down, so
    // the answer stays within the bound. A bound of 1010 with 5 values a record would give 200
    // records, or 1000 values.
    return static_cast<int>((AnswerReader::MaxValuesFor(path) - 10) / values);
}

/// Of the records that take an answer just past the path's bound.
int PastTheBounds(std::string_view path, int values) {
    // One record more than fit into the whole bound: with 1010 and 5 values, 202 + 1 = 203 records
    // hold 1015 values, too many even before the list around them is counted.
    return static_cast<int>(AnswerReader::MaxValuesFor(path) / values) + 1;
}

/// `{"member": [record(1), ..., record(count)]}`
std::string Listing(const char* member, int count, const std::function<std::string(int)>& record) {
    std::string answer = fmt::format(R"({{"{}": [)", member);
    for (int id = 1; id <= count; ++id) {
        answer += (id == 1 ? "" : ",") + record(id);
    }
    return answer + "]}";
}

// The map and its four members make the 5 values that the cases count for a mission. With a
// rateMax of 2, rate 2 is reached and rate 0 is not.
std::string Mission(int id, int rate) {
    return fmt::format(R"({{"managedMissionId":{0},"missionID":{0},"rate":{1},"rateMax":2}})", id, rate);
}

std::string SubOffer(int id, eState state) {
    return fmt::format(R"({{"id":{0},"offerId":{0},"category":{1},"state":{2}}})", id, ToInt(eCategory::Sub),
                       ToInt(state));
}

/// A present of no more than its id.
std::string PresentId(int id) {
    return fmt::format(R"({{"managedPresentId":{}}})", id);
}

// Holds the managers under test and the flag by which their callbacks report to the waiting test.
class LongAnswers : public ServedGame {
protected:
    struct Case {
        const char* what;
        /// Of the records in an answer at the bounds.
        int count;
        /// What the game holds before, untimed.
        std::function<void(int count)> before;
        const char* path;
        /// What the answer is read into beside its parse.
        const TypeInfo& record;
        /// The answer that is timed.
        std::function<std::string(int count)> answer;
        std::function<void(int count)> send;
        std::function<bool()> isDone;
        // Runs after the measurements are read, so its own cost is not counted.
        std::function<void(int count)> check;
        /// How much of the reading's time the frame may keep at the bounds.
        double timesTheReading = 0.5;
    };

    MissionManager& missions = *game.MissionMng();
    OfferManager& offers = *game.OfferMng();
    TrainingManager& training = *game.TrainingMng();
    StoreManager& store = *game.StoreMng();
    PresentManager& presents = *game.PresentMng();
    Journey screen;
    // Set by the callbacks of the requests and cleared by the tests before each timed send, as a
    // value left over would end the wait at once.
    bool isAnswered = false;
};

// Each case runs twice, with a sixteenth of the records and with the full count: "before" fills
// the game, "send" starts the request, "isDone" ends the wait and "check" shows that the handler
// took the records. The worst frame of the full run is then held against the time of its reading
// and against the smaller run.
TEST_F(LongAnswers, EachHandlerTakesShortFramesAndGrowsOnlyWithTheAnswer) {
    const auto answered = [this] { return isAnswered; };
    const auto reached = [](int count) { return Listing("missionLogs", count, [](int id) { return Mission(id, 2); }); };
    const auto slots = [](int count) {
        return Listing("slotInfo", count, [](int id) { return fmt::format(R"({{"slotId":{}}})", id); });
    };
    const Case cases[] = {
        {"missions: a first fetch of reached ones waits for all of them", AtTheBounds("player/mission/get_all", 5),
         [&](int) { player.GetUserData()->SetID(1); }, "player/mission/get_all",
         MISSIONResponseTypes::GetAll::StaticType(), reached, [&](int) { missions.Prepare(); },
         [&] { return missions.IsDonePrepare(); }, [&](int count) { EXPECT_EQ(missions.GetNewListUpNum(), count); }},
        {"missions: a refresh in which all are reached queues them all", AtTheBounds("player/mission/get_all", 5),
         [&](int count) {
             // Fetched first at rate 0, so that the timed fetch at rate 2 finds each mission newly
             // reached. The loop replaces this answer on the same path once "before" has run.
             server.Answer("player/mission/get_all",
                           Listing("missionLogs", count, [](int id) { return Mission(id, 0); }));
             player.GetUserData()->SetID(1);
             missions.Prepare();
             ASSERT_TRUE(WaitForWorker([&] { return missions.IsDonePrepare(); }));
             missions.EntryRefreshCallback(Unowned([this] { isAnswered = true; }));
         },
         "player/mission/get_all", MISSIONResponseTypes::GetAll::StaticType(), reached,
         [&](int) { missions.RequestAdditionalGetAll(); }, answered,
         [&](int count) {
             EXPECT_EQ(missions.GetNewListUpNum(), count);
             EXPECT_EQ(missions.GetMissionPackage(count)->m_State, eMissionState::PreComp);
         }},
        {"offers: an order that brings every held sub offer to its goal", AtTheBounds("player/offer/order", 5),
         [&](int count) {
             // The offers are first held as Occurred. The answer to the order brings the same ids
             // back as WIP_Reach, so each record has to find the offer that it changes.
             server.Answer("player/offer/get_all",
                           Listing("offers", count, [](int id) { return SubOffer(id, eState::Occurred); }));
             offers.Request_GetAll(Unowned([this] { isAnswered = true; }), false);
             ASSERT_TRUE(WaitForWorker(answered));
         },
         "player/offer/order", OfferResponseTypes::Order::StaticType(),
         [](int count) { return Listing("offers", count, [](int id) { return SubOffer(id, eState::WIP_Reach); }); },
         [&](int) { offers.Request_Order(1, Unowned([this] { isAnswered = true; }), {}, false); }, answered,
         [&](int count) { EXPECT_EQ(offers.GetSubOffer(0)->GetOfferData(count)->m_State, eState::WIP_Reach); }},
        {"training: a completion of every slot", AtTheBounds("player/training/completes", 4),
         [&](int count) {
             // The slots are held before the completion, whose answer lists them again with one
             // reward for each: 2 + 2 values, the 4 that this case counts.
             server.Answer("player/training/get_list", slots(count));
             training.Request_GetList(Unowned([this] { isAnswered = true; }), false);
             ASSERT_TRUE(WaitForWorker(answered));
         },
         "player/training/completes", TrainingResponseTypes::Completes::StaticType(),
         [&](int count) {
             std::string answer = slots(count);
             // Makes one object of two: the first loses its closing brace and the second its
             // opening one, which gives {"slotInfo": [...],"trainingCompleteRewards": [...]}.
             answer.pop_back();
             return answer + ',' + Listing("trainingCompleteRewards", count, [](int id) {
                                       return fmt::format(R"({{"slotId":{}}})", id);
                                   }).substr(1);
         },
         [&](int) {
             training.Request_Complete(
                 {}, Unowned([this](TrainingDefine::eCompleteResult, const std::string&) { isAnswered = true; }),
                 false);
         },
         answered, [&](int count) { EXPECT_EQ(training.GetResultCount(), count); },
         // Each result is built from its slot and the player's state, more than its reading.
         /*timesTheReading=*/3},
        {"store: every product shown", AtTheBounds("player/store/get_all", 3),
         [&](int count) {
             // The products start as new, so that the cleared mark in "check" comes from the shown
             // request.
             server.Answer("player/store/get_all", Listing("products", count, [](int id) {
                               return fmt::format(R"({{"id":{},"isNew":true}})", id);
                           }));
             store.Request_InitializeProducts(Unowned([this] { isAnswered = true; }), false, false);
             ASSERT_TRUE(WaitForWorker(answered));
         },
         "player/store/set_shown", STOREResponseTypes::ProductSetShown::StaticType(),
         [](int) { return std::string("{}"); },
         [&](int count) {
             // Here the request grows and not the answer, which is an empty object: as many shown
             // ids as there are products have to find theirs.
             std::vector<Ref<WWWTypes::ShownProduct>> shown;
             for (int id = 1; id <= count; ++id) {
                 shown.push_back(MakeRef<WWWTypes::ShownProduct>(WWWTypes::ShownProduct{.id = id}));
             }
             store.Request_ProductSetShown(shown, Unowned([this] { isAnswered = true; }));
         },
         answered, [&](int count) { EXPECT_FALSE(store.GetProduct(count)->m_IsNew); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int, std::chrono::nanoseconds> costs;
        std::chrono::nanoseconds reading{};
        // Less than the full count whenever that is above 0, so the two runs keep separate entries
        // in the map of costs.
        const int small = c.count / 16;
        // The small run goes first: "reading" is overwritten by each run and has to end as that of
        // the full count, which the comparison after the loop uses.
        for (const int count : {small, c.count}) {
            // Some cases wait on this flag in "before" too, so it is cleared ahead of that and
            // again after it.
            isAnswered = false;
            c.before(count);
            // An ASSERT inside "before" leaves just that lambda. Without this check the test would
            // go on with a game that was not filled.
            if (testing::Test::HasFatalFailure()) {
                return;
            }
            isAnswered = false;
            // Built before the watches start, so the test's own work on a long string is not
            // measured.
            const std::string answer = c.answer(count);
            server.Answer(c.path, answer);
            const PeakMemory memory;
            const FrameWatch frames;
            c.send(count);
            ASSERT_TRUE(WaitForWorker(c.isDone));
            costs[count] = frames.Worst();
            reading = frames.InWorkersPlaces();
            EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes())) << count;
            c.check(count);
            // Goes back to the title so that the next run or case does not start with these
            // records.
            APIUtility::ReturnTitle(false);
            RunFrames(2);
        }
        // The frame may take half of the reading's time unless the case sets its own share, as
        // training does with three times.
        EXPECT_TRUE(WithinTheReading(costs[c.count], reading, c.timesTheReading)) << c.count;
        // Sixteen times the records may cost about sixteen times as much. A search of the whole
        // list for each record would cost about 256 times.
        EXPECT_TRUE(GrowsInProportion(small, costs[small], c.count, costs[c.count]));
    }
}

// A present receipt past its bound is in PresentManagerTest, a friend list in FriendsJourney.
TEST_F(LongAnswers, OnePastItsBoundIsRefusedInAShortFrame) {
    struct Case {
        const char* what;
        const char* path;
        /// Of the values of each record.
        int values;
        // Has to give each record the number of values stated above: with fewer, the answer could
        // stay within the bound and nothing would be refused.
        std::function<std::string(int count)> answer;
        std::function<void()> send;
        std::function<bool()> isDone;
    };
    const auto answered = [this] { return isAnswered; };
    const Case cases[] = {
        {"a mission log", "player/mission/get_all", 5,
         [](int count) { return Listing("missionLogs", count, [](int id) { return Mission(id, 2); }); },
         [&] {
             player.GetUserData()->SetID(1);
             missions.Prepare();
         },
         [&] { return missions.IsDonePrepare(); }},
        {"the offers", "player/offer/get_all", 5,
         [](int count) { return Listing("offers", count, [](int id) { return SubOffer(id, eState::Occurred); }); },
         [&] { offers.Request_GetAll(Unowned([this] { isAnswered = true; }), false); }, answered},
        {"an order of offers", "player/offer/order", 5,
         [](int count) { return Listing("offers", count, [](int id) { return SubOffer(id, eState::WIP_Reach); }); },
         [&] { offers.Request_Order(1, Unowned([this] { isAnswered = true; }), {}, false); }, answered},
        {"the training slots", "player/training/get_list", 2,
         [](int count) {
             return Listing("slotInfo", count, [](int id) { return fmt::format(R"({{"slotId":{}}})", id); });
         },
         [&] { training.Request_GetList(Unowned([this] { isAnswered = true; }), false); }, answered},
        {"a completion of training", "player/training/completes", 2,
         [](int count) {
             return Listing("trainingCompleteRewards", count,
                            [](int id) { return fmt::format(R"({{"slotId":{}}})", id); });
         },
         [&] {
             training.Request_Complete(
                 {}, Unowned([this](TrainingDefine::eCompleteResult, const std::string&) { isAnswered = true; }),
                 false);
         },
         answered},
        {"the present box", "player/present/get_all", 2,
         [](int count) { return Listing("presents", count, PresentId); },
         [&] { presents.Request_GetPresentList(Unowned([this](bool) { isAnswered = true; })); }, answered},
        {"the presents received", "player/present/get_received", 2,
         [](int count) { return Listing("received", count, PresentId); },
         [&] { presents.Request_GetPresentReceived(Unowned([this](bool) { isAnswered = true; })); }, answered},
        {"the store's products", "player/store/get_all", 3,
         [](int count) {
             return Listing("products", count, [](int id) { return fmt::format(R"({{"id":{},"isNew":true}})", id); });
         },
         [&] { store.Request_InitializeProducts(Unowned([this] { isAnswered = true; }), false, false); }, answered},
    };
    // A refusal shows itself as this message, which the loop waits for in place of the callback.
    CommonMessageWindow& window = *game.CmnMsgWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The path needs a bound of its own below the general one, or this answer would not test
        // it.
        ASSERT_LT(AnswerReader::MaxValuesFor(c.path), AnswerReader::MAX_VALUES);
        const std::string answer = c.answer(PastTheBounds(c.path, c.values));
        server.Answer(c.path, answer);
        // Once untimed: the first time that the process frees blocks as large as this answer's, the allocator gives
        // them back to the system, which costs the frame more than the refusal itself.
        c.send();
        ASSERT_TRUE(WaitForWorker([&] { return window.IsActive(); }));
        // Closes the message, or the second wait would find it still open and end before the
        // second answer had come.
        AnswerMessage();
        isAnswered = false;
        const FrameWatch frames;
        c.send();
        ASSERT_TRUE(WaitForWorker([&] { return window.IsActive(); }));
        // Ten times the worst frame still has to fit, so the refusal may take no more than a tenth
        // of a frame.
        EXPECT_TRUE(WithinAFrame(frames.Worst() * 10));
        EXPECT_FALSE(c.isDone()) << "refused before its handler";
        AnswerMessage();
    }
}

} // namespace
