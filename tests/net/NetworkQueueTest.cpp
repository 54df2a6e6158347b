/*
 * Puts requests through the network queue and checks when and in what order they are written,
 * answered, read and completed. Without a scripted server a request completes at once with an
 * empty answer; with one, its answer comes on a later frame. Several tests create the job queue
 * and switch lockstep off, so that large answers are read and records written away from the main
 * thread, and switch it on again at the end. A gate that blocks the writing of a field makes the
 * order of overlapping requests certain instead of a matter of timing. The rest check the bounds:
 * parameters in a request, values in an answer and requests under way.
 */
#include "engine/core/JobQueue.h"
#include "net/AnswerReader.h"
#include "net/NetworkQueueManager.h"
#include "net/endpoints/AccountEndpoints.h"
#include "net/endpoints/PresentEndpoints.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/TextAsset.h"
#include "support/LargeAnswers.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest-spi.h>

#include <thread>

namespace {

/// A field whose writing waits until it is let through, as a long record's takes its time.
struct Gate {
    // Atomic because the test's thread sets it while another thread is spinning on it in Write.
    static inline std::atomic<bool> isOpen = false;
};

} // namespace

// Stands outside the unnamed namespace because a template can be specialised only in a namespace
// that encloses it, and ahead of FIELDS(Gated), which needs it for the gate field.
template <>
struct ValueTraits<Gate> {
    // Blocks the thread that writes the record until the gate opens. It must not run on the main
    // thread in the test below, where the same thread opens the gate only after twenty frames. The
    // 1 it returns shows up as gate=1 in the query.
    static Value Write(const Gate&) {
        while (!Gate::isOpen) {
            std::this_thread::yield();
        }
        return 1;
    }
    // Leaves the gate as it is, since Gated is only sent here and not read from an answer.
    static void Read(const Value&, Gate&) {}
};

namespace {

// The gate comes first, so the second field can be written only after the gate has opened. Its
// value in the sent query shows that the writing went on to the end.
struct Gated {
    RECORD(Gated);
    Gate gate;
    int after = 2;
};
FIELDS(Gated, gate, after);

using enum CorvelwwwParam::eRequestMethod;
using testing::ElementsAre;

// Only prepares a GET request. The caller can still add parameters, a mask or an expected record
// before handing it to the queue.
Ref<CorvelwwwParam> RequestTo(const char* path, CorvelwwwParam::Callback callback = {}) {
    auto param = MakeRef<CorvelwwwParam>();
    param->Init(path, Get, std::move(callback));
    return param;
}

TEST(Request, EscapesAQueryAndHoldsAHundredParameters) {
    const auto param = RequestTo("a/b");
    // Each special character becomes a two-character escape. A CR LF pair gives one \n and a lone
    // CR gives one too, so the three line ends here yield three \n, while the space stays as it
    // is.
    param->Add("text", "\"/\\\r\n\r\n\t \r");
    param->Add("flag", false);
    param->Setup();
    EXPECT_EQ(param->GetAPI(), R"(a/b?text=\"\/\\\n\n\t \n&flag=False)");

    // Starts at two parameters and adds 98 of the same name. A repeated name counts each time, or
    // the loop would not end.
    while (param->GetParameterNum() < 100) {
        param->Add("more", 1);
    }
    // The parameter over the bound is refused by an exception, and the count stays at 100.
    EXPECT_THROW(param->Add("tooMany", 1), std::length_error);
    EXPECT_EQ(param->GetParameterNum(), 100);
}

// No scripted server exists here, so Request runs the system callback and then the request's own
// before it returns.
TEST(NetworkQueue, CompletesInsideRequestWithAnEmptyAnswerAndLetsGoAfterwards) {
    std::vector<std::string> calls;
    NetworkQueueManager::SetSystemRecvCallback(Unowned([&](const auto&) { calls.push_back("system"); }));
    const auto param = RequestTo(
        "a", Unowned([&](const Ref<CorvelwwwParam>& done) {
            calls.push_back(done->IsDone() && !done->IsSystemError() ? "[" + done->GetResponseJson() + "]" : "wrong");
            // Two entries mean that the first completion has just been noted, so the same request
            // is sent once more from inside its own callback. The second completion finds four
            // entries and stops.
            if (calls.size() == 2) {
                NetworkQueueManager::Request(done);
            }
        }));

    NetworkQueueManager::Request(param);
    EXPECT_THAT(calls, ElementsAre("system", "[]", "system", "[]"));
    // The frames show that nothing completes twice and give the queue time to drop its reference,
    // which leaves the test's own as the only one.
    RunFrames(3);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(param.UseCount(), 1);
}

TEST(NetworkQueue, ScriptedAnswersComeOnALaterFrameInTheOrderScripted) {
    ScriptedServer server;
    // The standing answer is scripted first but comes last: the two single ones are used up before
    // it, in the order they were scripted.
    server.Answer("a", "standing");
    server.FailOnce("a");
    server.AnswerOnce("a", "once");
    std::vector<std::string> answers;
    NetworkQueueManager::Request(RequestTo("a", Unowned([&](const Ref<CorvelwwwParam>& done) {
                                               answers.push_back(done->IsSystemError() ? "failed"
                                                                                       : done->GetResponseJson());
                                               if (answers.size() < 3) {
                                                   NetworkQueueManager::Request(done);
                                               }
                                           })));

    // One frame is not enough for an answer, so the callback ran neither inside Request nor on
    // this frame.
    RunFrames(1);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(RunUntil(NetworkQueueManager::IsIdle));
    EXPECT_THAT(answers, ElementsAre("failed", "once", "standing"));
}

TEST(NetworkQueue, AScriptedAnswerIsReadOnAWorkerAndComesWhole) {
    JobQueue::Create();
    AssetBundle::SetLockstep(false);
    ScriptedServer server;
    // Just under the bound on values, so the answer is still accepted but takes long enough to
    // read for the cost to be measured.
    const std::string answer = AnswerOfZeros(AnswerReader::MAX_VALUES - 5);
    server.Answer("a", answer);
    // Reads the answer once on this thread to get a cost to compare with on the same machine. If
    // that takes 40 ms, the whole exchange below may take less than 20 ms of this thread's time,
    // which it could not do if the answer were read here.
    const auto start = ThreadTime();
    ASSERT_TRUE(AnswerReader::Parse(answer));
    const auto reading = ThreadTime() - start;

    Ref<PlayerResponseTypes::Moveget> read;
    const auto sending = ThreadTime();
    NetworkQueueManager::Request(RequestTo("a", Unowned([&](const Ref<CorvelwwwParam>& done) {
                                               EXPECT_EQ(done->GetResponseJson(), answer);
                                               read = ResponseCommon::Deserialize<PlayerResponseTypes::Moveget>(*done);
                                           })));
    EXPECT_TRUE(RunUntilInTime(NetworkQueueManager::IsIdle));
    EXPECT_TRUE(read);
    EXPECT_LT(ThreadTime() - sending, reading / 2);
    // The setting is static and outlives the test, so it is put back for the tests that follow.
    AssetBundle::SetLockstep(true);
}

/// An answer whose reading looks an asset up by name, which only the main thread may do.
struct AnswerNamingAnAsset : CommonResponse {
    RECORD(AnswerNamingAnAsset, CommonResponse);
    // Empty in the scripted answer, so it is the record's type, not its content, that keeps the
    // reading off the worker.
    std::vector<Ref<TextAsset>> texts;
};
FIELDS(AnswerNamingAnAsset, texts);

TEST(NetworkQueue, AnExpectedRecordIsReadOnTheWorkerAndHandedOverOnce) {
    EXPECT_EQ(PlayerRequest::Presentgetall({})->GetExpectedResponse(),
              &PlayerResponseTypes::Presentgetall::StaticType());
    JobQueue::Create();
    AssetBundle::SetLockstep(false);
    ScriptedServer server;
    server.Answer("move", R"({"resultCode":0,"moveCode":"ABC"})");
    server.Answer("asset", R"({"resultCode":0,"texts":[]})");
    // The callback runs after this lambda has returned, so what it captures must last longer: the
    // path is a literal and the type is a static object.
    const auto onWorker = [&](const char* path, const TypeInfo& type) {
        auto request = RequestTo(path, Unowned([path, &type](const Ref<CorvelwwwParam>& done) {
                                     // Takes the record that was read ahead, or null if there was
                                     // none. Deserialize then has to make a record of its own,
                                     // since the first has been handed over.
                                     const Ref<CommonResponse> ready = done->TakeResponseRecord(type);
                                     const Ref<CommonResponse> again = ResponseCommon::Deserialize(type, *done);
                                     EXPECT_TRUE(again) << path;
                                     EXPECT_NE(ready.Get(), again.Get()) << "a second reader gets its own";
                                     // Only "move" has a record ready. For "asset" it is null, and
                                     // the record is read here on the main thread.
                                     EXPECT_EQ(ready.Get() != nullptr, path == std::string_view("move")) << path;
                                 }));
        request->ExpectResponse(type);
        NetworkQueueManager::Request(request);
    };
    onWorker("move", PlayerResponseTypes::Moveget::StaticType());
    onWorker("asset", AnswerNamingAnAsset::StaticType());
    EXPECT_TRUE(RunUntilInTime(NetworkQueueManager::IsIdle));
    AssetBundle::SetLockstep(true);
}

TEST(NetworkQueue, AnswersReadOnWorkersCompleteInTheOrderTheyCame) {
    JobQueue::Create();
    AssetBundle::SetLockstep(false);
    ScriptedServer server;
    server.Answer("large", AnswerOfZeros(AnswerReader::MAX_VALUES - 5));
    server.Answer("small", "{}");
    std::vector<std::string> completed;
    // The small answer is quick to read but is sent second, so it has to wait for the large one to
    // complete.
    for (const char* path : {"large", "small"}) {
        NetworkQueueManager::Request(
            RequestTo(path, Unowned([&](const Ref<CorvelwwwParam>& done) { completed.push_back(done->GetPath()); })));
    }
    EXPECT_TRUE(RunUntilInTime(NetworkQueueManager::IsIdle));
    EXPECT_THAT(completed, ElementsAre("large", "small"));
    AssetBundle::SetLockstep(true);
}

TEST(NetworkQueue, AnAnswerBeingReadCompletesAfterItsSourceIsGone) {
    JobQueue::Create();
    AssetBundle::SetLockstep(false);
    bool isAnswered = false;
    bool isCompleted = false;
    {
        ScriptedServer server;
        // The function runs when the server is asked, so the flag marks the moment the answer is
        // given, before it has been read.
        server.Serve("large", [&](const Value&) {
            isAnswered = true;
            return AnswerOfZeros(AnswerReader::MAX_VALUES - 5);
        });
        NetworkQueueManager::Request(RequestTo("large", Unowned([&](const Ref<CorvelwwwParam>& done) {
                                                   // A request without a server completes with an empty
                                                   // text, so a text that is not empty proves that the
                                                   // server's own answer came through.
                                                   isCompleted = !done->GetResponseJson().empty();
                                               })));
        // Waits for the answer but not for the completion, so that leaving the block destroys the
        // server while the request is still open.
        ASSERT_TRUE(RunUntilInTime([&] { return isAnswered; }));
    }
    EXPECT_TRUE(RunUntilInTime(NetworkQueueManager::IsIdle));
    EXPECT_TRUE(isCompleted);
    AssetBundle::SetLockstep(true);
}

TEST(NetworkQueue, ARequestStillBeingWrittenHoldsBackThoseQueuedAfterIt) {
    JobQueue::Create();
    AssetBundle::SetLockstep(false);
    // Shuts the gate for this test and opens it on the way out, so that no thread is left spinning
    // in Write.
    struct Opened {
        Opened() { Gate::isOpen = false; }
        ~Opened() { Gate::isOpen = true; }
    } const opened;
    ScriptedServer server;
    server.Answer("long", "{}");
    server.Answer("short", "{}");
    std::vector<std::string> completed;
    const auto onDone = Unowned([&](const Ref<CorvelwwwParam>& done) { completed.push_back(done->GetPath()); });
    const Gated record;
    const auto gated = RequestTo("long", onDone);
    gated->AddFields(&record, Gated::StaticType());
    NetworkQueueManager::Request(gated);
    NetworkQueueManager::Request(RequestTo("short", onDone));
    // The sleeps give the worker real time, so the short request would have reached the server by
    // now if the queue let it overtake.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(server.Paths().empty()) << "the short one, written at once, waits for the long one";
    EXPECT_TRUE(completed.empty());

    Gate::isOpen = true;
    EXPECT_TRUE(RunUntilInTime(NetworkQueueManager::IsIdle));
    EXPECT_THAT(server.Paths(), ElementsAre("long", "short"));
    EXPECT_THAT(completed, ElementsAre("long", "short"));
    EXPECT_EQ(server.Last("long")["after"], 2);
    EXPECT_EQ(gated->GetAPI(), "long?gate=1&after=2");
    AssetBundle::SetLockstep(true);
}

// The answers that bring the player's lists are handled in their frame in time that grows with their length, so they
// are read within a lower count of values; the others keep the common bound.
TEST(NetworkQueue, TheAnswersOfThePlayersListsHoldFewerValues) {
    ScriptedServer server;
    const size_t lists = AnswerReader::MaxValuesFor("player/get_all");
    ASSERT_LT(lists, AnswerReader::MAX_VALUES);
    struct Case {
        const char* path;
        size_t zeros;
        bool isRead;
    };
    // The same count, one over the lower bound, is refused for two of the player's lists and read
    // for "a", so the path decides and not the length alone.
    for (const auto& [path, zeros, isRead] :
         {Case{"player/get_all", lists - 10, true}, Case{"player/get_all", lists + 1, false},
          Case{"player/room_object/get_all", lists + 1, false}, Case{"a", lists + 1, true}}) {
        SCOPED_TRACE(fmt::format("{} with {} zeros", path, zeros));
        // Scripted for one use, because two cases share a path and need answers of different
        // lengths.
        server.AnswerOnce(path, AnswerOfZeros(zeros));
        Ref<PlayerResponseTypes::Moveget> read;
        NetworkQueueManager::Request(RequestTo(path, Unowned([&](const Ref<CorvelwwwParam>& done) {
                                                   read =
                                                       ResponseCommon::Deserialize<PlayerResponseTypes::Moveget>(*done);
                                               })));
        ASSERT_TRUE(RunUntil([] { return NetworkQueueManager::IsIdle(); }));
        EXPECT_EQ(static_cast<bool>(read), isRead);
    }
}

TEST(NetworkQueue, AnUnscriptedRequestFailsTheTest) {
    const ScriptedServer server;
    NetworkQueueManager::Request(RequestTo("player/surprise"));
    // Passes only if the three frames raise exactly one non-fatal failure and its message contains
    // the path.
    EXPECT_NONFATAL_FAILURE(RunFrames(3), "player/surprise");
}

TEST(NetworkQueue, KeepsTenUnderWayAndNoTwoThatShareABarrier) {
    ScriptedServer server;
    server.Answer("a");
    // Held answers keep the started requests under way, so that they can be counted.
    server.SetHeld(true);
    std::vector<Ref<CorvelwwwParam>> params;
    for (int i = 0; i < 13; ++i) {
        params.push_back(RequestTo("a"));
        // The first two share barrier 4. The others have 0, which is no barrier, since nine of
        // them run side by side.
        params.back()->SetMaskFlag(i < 2 ? 4 : 0);
        NetworkQueueManager::Request(params.back());
    }

    RunFrames(20);
    // Request 0 runs and request 1 waits for it at the barrier. Requests 2 to 10 fill the other
    // nine places, so the waiting one neither takes a place nor holds back those behind it, and 11
    // and 12 wait for room.
    EXPECT_EQ(NetworkQueueManager::TotalJobCounter(), 10);
    EXPECT_EQ(params[1]->GetStatus(), CorvelwwwParam::eStatus::Wait);
    EXPECT_EQ(params[10]->GetStatus(), CorvelwwwParam::eStatus::Progress);
    server.SetHeld(false);
    EXPECT_TRUE(RunUntil(NetworkQueueManager::IsIdle));
}

} // namespace
