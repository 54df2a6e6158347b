/*
 * Drives CorvelWWW against a local TLS server whose answers each test sets, and checks both what
 * went over the wire and what the caller gets back. The fixture holds one reply, which the
 * server's handler returns for each request, so a test sets it before sending. Sending is a
 * routine stepped once a frame on this thread, and the costliest frame is recorded so that tests
 * can bound it as well as peak memory. A test that expects an answer must first make the server's
 * certificate acceptable. The last two tests use no server and exercise the body cipher and the
 * enciphered constants directly.
 */
#include "engine/core/JobQueue.h"
#include "net/AnswerReader.h"
#include "net/CorvelWWW.h"
#include "net/ProjDepend.h"
#include "net/codec/AesCryptUtil.h"
#include "net/codec/LogicCalcKey.h"
#include "net/codec/TableDefine.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Zlib.h"
#include "platform/device/ReadTally.h"
#include "platform/web/WebRequest.h"
#include "support/LargeAnswers.h"
#include "support/ProcessCosts.h"
#include "support/TestDevice.h"
#include "support/TlsServer.h"

#include <thread>

namespace {

using Strings::AsBytes;
using Strings::AsText;

// Sixteen bytes, the length of an AES-128 key. The fixture configures the client with it as
// net.bodyKey, so both ends cipher with the same key.
constexpr std::string_view BODY_KEY = "0123456789abcdef";
/// The first 16 characters of the path.
constexpr std::string_view VECTOR = "/api/player/move";
// Repeated word for word inside ANSWER: the check value covers the answer's text followed by its
// server time, so changing one without the other makes good answers fail.
const std::string SERVER_TIME = "2024-04-10T12:00:00+09:00";
const std::string ANSWER = R"({"resultCode":0,"serverTime":"2024-04-10T12:00:00+09:00"})";
// Compared with processor time, not with the length of a frame on the wall clock.
constexpr auto FRAME_BUDGET = std::chrono::milliseconds(100);
// 67,108,864 bytes. An answer of 8 million values read in full would pass this at as little as
// nine bytes a value, since 72,000,000 is more.
constexpr int64_t MEMORY_BUDGET = int64_t{64} << 20;

/// The processor time of this thread, less what workers' tasks take in its place in lockstep, as a worker takes them in
/// the game: a frame's cost that a busy machine does not make longer, as it would make its time by the wall clock.
std::chrono::nanoseconds FrameClock() {
    return ThreadTime() - Files::TimeInWorkersPlaces();
}

// Upper-case hexadecimal without leading zeros, over ANSWER and then SERVER_TIME with nothing
// between them.
std::string CheckValue() {
    return fmt::format("{:X}", Digest::Crc32(AsBytes(ANSWER + SERVER_TIME)));
}

/// An answer as the server sends it: compressed, enciphered, and with the check value of the plain text.
TlsServer::Reply Enveloped(const std::string& answer) {
    // The check value is taken before compression and enciphering, so the client can compare it
    // only after undoing both, in the reverse order: decipher, then inflate.
    return {.headers = {{"X-Tsudoi-Check", fmt::format("{:X}", Digest::Crc32(AsBytes(answer + SERVER_TIME)))},
                        {"X-Tsudoi-Response-Cipher", "1"}},
            .body = std::string(
                AsText(*Cipher::EncryptAes(*Zlib::Compress(AsBytes(answer)), AsBytes(BODY_KEY), AsBytes(VECTOR))))};
}

std::string Sha256(std::string_view text) {
    return Digest::ToHex(Digest::Sha256(AsBytes(text)));
}

// Members are built before the constructor's body runs, so the server already has an origin when
// Configure writes it into the settings. The settings are in place before CorvelWWW::SetUp is
// called.
class Transport : public testing::Test {
protected:
    Transport() {
        JobQueue::Create();
        Configure(BODY_KEY);
        CorvelWWW::SetUp();
    }

    // Replaces the settings as a whole, with only the body key open to change. The secret is the
    // literal that the signature tests put at the end of the text they hash.
    void Configure(std::string_view bodyKey) {
        TestDevice::Configure(
            fmt::format(R"({{"net.serverUrl": "{}/api/", "net.bodyKey": "{}", "net.signatureSecret": "secret"}})",
                        server.Origin(), bodyKey));
    }

    // Runs one request to its end and returns its param, which outlives the local transport. The
    // routine is scoped to the loop, so it is destroyed before the transport it came from. The
    // default password is not ASCII, which makes the signature and body tests depend on its exact
    // UTF-8 bytes.
    Ref<CorvelwwwParam> Send(const Ref<CorvelwwwParam>& param = PlayerRequest::Moveget({.password = "あい"})) {
        CorvelWWW transport(param);
        // Reset for each send, so the figure left afterwards belongs to the latest request alone.
        slowestFrame = {};
        for (Routine sending = transport.Kick(); !sending.IsDone();) {
            const auto start = FrameClock();
            // One step of the routine and then the frame's other work are measured together, so a
            // callback run from either counts towards the frame.
            sending.Step();
            RunFrames();
            slowestFrame = std::max(slowestFrame, FrameClock() - start);
            // Gives the server and the workers real time to get on. It comes after the
            // measurement, and a sleeping thread uses next to no processor time anyway.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(param->IsDone());
        return param;
    }

    /// Sends a request whose callback reads the answer, as a feature's does, inside the frame that completes it.
    Ref<CorvelwwwParam> SendAndRead() {
        // Cleared first, so a record left by an earlier send cannot pass for the answer to this
        // one. It also stays null when the callback runs but the answer is refused by the reader.
        read = nullptr;
        return Send(PlayerRequest::Moveget({.password = "あい"}, Unowned([this](const Ref<CorvelwwwParam>& param) {
                                               read = ResponseCommon::Deserialize<PlayerResponseTypes::Moveget>(*param);
                                           })));
    }

    Ref<PlayerResponseTypes::Moveget> read;
    /// On the frame's clock.
    std::chrono::nanoseconds slowestFrame{};

    // Declared before the server because the server's handler reads it: it is built first and
    // destroyed last. As it stands it is plain text with a good check value and no cipher header.
    TlsServer::Reply reply{.headers = {{"X-Tsudoi-Check", CheckValue()}}, .body = ANSWER};
    // Returns a copy of whatever reply holds at that moment, so a test can change the answer
    // between sends without restarting the server.
    TlsServer server{[this](const TlsServer::Request&) { return reply; }};
};

// Follows one POST in both directions. The request body is Base64 text around the ciphertext,
// while the answer's body is the raw ciphertext.
TEST_F(Transport, APostTravelsSignedCompressedAndEnciphered) {
    server.Trust();
    // Tells the client to decipher the body. The check value set by the fixture still holds, as it
    // is that of the plain text.
    reply.headers["X-Tsudoi-Response-Cipher"] = "1";
    reply.body = AsText(*Cipher::EncryptAes(*Zlib::Compress(AsBytes(ANSWER)), AsBytes(BODY_KEY), AsBytes(VECTOR)));

    const auto param = Send();
    EXPECT_FALSE(param->IsSystemError()) << param->GetError();
    EXPECT_EQ(param->GetResponseJson(), ANSWER);

    TlsServer::Request sent = server.Received().at(0);
    EXPECT_EQ(sent.method + " " + sent.target, "POST /api/player/move/get");
    // Undoes the request's layers from the outside in: Base64, then AES, then inflation on the
    // next check. The vector is again the start of the request's own path.
    const Bytes packed =
        Cipher::DecryptAes(Base64::Decode(sent.body).value(), AsBytes(BODY_KEY), AsBytes(VECTOR)).value();
    EXPECT_EQ(AsText(Zlib::Uncompress(packed).value()), R"({"password":"あい"})");
    // The signature is the SHA-256 of path, body and secret joined by single spaces. The body goes
    // in as plain JSON, before compression and enciphering. With no session there is no leading
    // part and no leading space.
    EXPECT_EQ(sent.headers["X-Tsudoi-Signature"], Sha256(R"(/api/player/move/get {"password":"あい"} secret)"));
    EXPECT_EQ(sent.headers["X-Tsudoi-Request-Cipher"], "1");
    // Without a session the id is the GUID alone; with session "s1" it is the GUID followed by
    // "s1", as the GET test shows.
    EXPECT_EQ(sent.headers["X-Tsudoi-Request-Id"], param->GetGUID());
    EXPECT_EQ(sent.headers["Kestro-User-Agent"], "app/0.0.0; TestOS 1.0; Test Device");
    EXPECT_FALSE(sent.headers.contains("X-Tsudoi-Session"));
    EXPECT_EQ(WebRequest::SentCount(), 1);
}

// The counterpart of the POST: the session comes first in the signed text, and the query is signed
// as part of the path.
TEST_F(Transport, AGetSignsItsSessionAndQueryAndHasNoBody) {
    server.Trust();
    CorvelWWW::SetSessionId("s1");
    const auto param = Send(PlayerRequest::Resumeget({.playerId = 7}));
    EXPECT_EQ(param->GetResponseJson(), ANSWER);

    TlsServer::Request sent = server.Received().at(0);
    // The body is appended to the expected line, so this one comparison also proves it empty: a
    // single byte of body would follow "playerId=7".
    EXPECT_EQ(sent.method + " " + sent.target + sent.body, "GET /api/player/resume/get?playerId=7");
    EXPECT_EQ(sent.headers["X-Tsudoi-Signature"], Sha256("s1 /api/player/resume/get?playerId=7 secret"));
    EXPECT_EQ(sent.headers["X-Tsudoi-Session"], "s1");
    EXPECT_EQ(sent.headers["X-Tsudoi-Request-Id"], param->GetGUID() + "s1");
    EXPECT_FALSE(sent.headers.contains("X-Tsudoi-Request-Cipher"));
}

// Each reply breaks the check in its own way: a text one space longer than the one checked, no
// check header, a header that is not a number, and a body that cannot be deciphered, being 14
// bytes where AES-CBC needs a multiple of 16.
TEST_F(Transport, RefusesAnAnswerThatFailsItsCheck) {
    server.Trust();
    const CapturedLog log;
    const TlsServer::Reply replies[] = {
        {.headers = {{"X-Tsudoi-Check", CheckValue()}}, .body = ANSWER + " "},
        {.body = ANSWER},
        // The check value of no bytes is 0, which neither an unreadable header nor a lost body may pass for.
        {.headers = {{"X-Tsudoi-Check", "nonsense"}}},
        {.headers = {{"X-Tsudoi-Check", "0"}, {"X-Tsudoi-Response-Cipher", "1"}}, .body = "not enciphered"},
    };
    for (const TlsServer::Reply& bad : replies) {
        reply = bad;
        const auto param = Send();
        EXPECT_TRUE(param->IsSystemError()) << bad.body;
        // A refused answer must leave no text behind, or a caller that skipped the error test
        // would read unchecked data.
        EXPECT_EQ(param->GetResponseJson(), "");
    }
}

// Three answers that cost far more to read than to send, each stopped at a different bound: the
// inflated size, the number of values, and the size of a body sent uncompressed.
TEST_F(Transport, AnAnswerThatStandsForAHugeOneIsBrokenWithinAFrameAndLittleMemory) {
    server.Trust();
    // isSystemError tells who refuses. The transport refuses "bomb" and "plain" for their size.
    // "values" is about 400 KB, at two bytes a zero, so it passes the transport and is refused by
    // the reader: its zeros alone reach the limit and the answer's other values go past it.
    // "plain" has zeros that fill the byte limit by themselves, so the text around them exceeds
    // it.
    const struct {
        const char* name;
        TlsServer::Reply reply;
        bool isSystemError;
        std::string reason;
    } cases[] = {
        // 15.6 KB with a good check value, which inflate to 16 MB holding 8 million values.
        {"bomb", Enveloped(AnswerOfZeros(8'000'000)), true,
         "The answer to player/move/get is damaged, or inflates past 4194304 bytes"},
        {"values", Enveloped(AnswerOfZeros(AnswerReader::MAX_VALUES)), false, "holds more than 200000 values"},
        {"plain",
         {.body = AnswerOfZeros(AnswerReader::MAX_BYTES / 2)},
         true,
         "/api/player/move/get sent a body longer than the limit of 4194304 bytes"},
    };
    // The log and the memory gauge are made anew for each case, after the reply is in place. A
    // reason logged by one case cannot satisfy the next, and building the large reply is not
    // counted as the client's growth.
    for (const auto& [name, bad, isSystemError, reason] : cases) {
        SCOPED_TRACE(name);
        reply = bad;
        const CapturedLog log;
        const PeakMemory memory;
        // Reads through the callback, so the time taken to refuse the answer falls inside a
        // measured frame.
        EXPECT_EQ(SendAndRead()->IsSystemError(), isSystemError);
        EXPECT_FALSE(read);
        EXPECT_LT(slowestFrame, FRAME_BUDGET);
        EXPECT_LT(memory.GrowthBytes(), MEMORY_BUDGET);
        EXPECT_TRUE(log.Has(reason)) << log.Text();
    }
}

// Compares two costs on this thread instead of using a fixed limit, so the speed of the machine
// cancels out.
TEST_F(Transport, ALargeAnswerWithinTheBoundsIsReadOnAWorker) {
    server.Trust();
    // Five fewer zeros than the "values" case, which leaves room under the limit for the answer's
    // other values.
    const std::string answer = AnswerOfZeros(AnswerReader::MAX_VALUES - 5);
    reply = Enveloped(answer);
    const auto start = ThreadTime();
    // Reads the same text directly on this thread for a yardstick. The test stops here if the text
    // is not readable, since the time taken would then mean nothing.
    ASSERT_TRUE(ResponseCommon::Deserialize<PlayerResponseTypes::Moveget>(answer));
    const auto reading = ThreadTime() - start;

    const auto sending = ThreadTime();
    SendAndRead();
    EXPECT_TRUE(read);
    // The send includes the handshake, deciphering and the callback's reading. If the values were
    // parsed on this thread, its cost would be at least about one whole reading, so staying under
    // half shows that the work was done elsewhere.
    EXPECT_LT(ThreadTime() - sending, reading / 2);
}

// Twenty requests in flight together must still leave each frame within its budget, including the
// first, in which they are all created and started.
TEST_F(Transport, AnswersAtOnceOverATrustStoreAsLargeAsTheSystemsHoldNoFrame) {
    constexpr int ANSWERS = 20;
    server.TrustWithTheSystems();
    const PeakMemory memory;
    // The three lists are destroyed in reverse order, so the routines go before the transports
    // they came from. Holding each transport by unique_ptr keeps its address fixed while its list
    // grows.
    std::vector<Ref<CorvelwwwParam>> params;
    std::vector<std::unique_ptr<CorvelWWW>> transports;
    std::vector<Routine> sendings;
    slowestFrame = {};
    // Each begins in the first frame; a GET has no body to encipher first, so every handshake starts at once.
    for (bool isFirst = true; isFirst || !std::ranges::all_of(sendings, &Routine::IsDone); isFirst = false) {
        // Taken before the requests are created, so that starting all of them counts as part of
        // the first frame.
        const auto start = FrameClock();
        for (int i = 0; isFirst && i < ANSWERS; ++i) {
            params.push_back(PlayerRequest::Resumeget({.playerId = i}));
            transports.push_back(std::make_unique<CorvelWWW>(params.back()));
            sendings.push_back(transports.back()->Kick());
        }
        // One step each per frame, skipping those that have finished while others are still under
        // way.
        for (Routine& sending : sendings) {
            if (!sending.IsDone())
                sending.Step();
        }
        RunFrames();
        slowestFrame = std::max(slowestFrame, FrameClock() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const Ref<CorvelwwwParam>& param : params) {
        EXPECT_EQ(param->GetResponseJson(), ANSWER) << param->GetError();
    }
    // Exactly one request each, so none was answered only on a second try.
    EXPECT_EQ(server.Received().size(), size_t{ANSWERS});
    EXPECT_LT(slowestFrame, FRAME_BUDGET);
    EXPECT_LT(memory.GrowthBytes(), MEMORY_BUDGET);
}

// The one transport test that leaves out server.Trust(). The handshake fails before any request is
// written, so the server records nothing and the password never leaves the client.
TEST_F(Transport, SendsNothingToAnUntrustedCertificate) {
    EXPECT_THAT(Send()->GetError(), testing::HasSubstr("certificate"));
    EXPECT_TRUE(server.Received().empty());
}

// The certificate is accepted here, so the key is the only thing that can stop the request. It
// must end in an error and not fall back to sending the body in plain text.
TEST_F(Transport, SendsNothingWhenTheBodyCannotBeEnciphered) {
    server.Trust();
    const CapturedLog log;
    // Five bytes, where AES takes a key of 16, 24 or 32. This replaces the settings that the
    // fixture made.
    Configure("short");
    EXPECT_TRUE(Send()->IsSystemError());
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(Transport, TriesAgainFiveSecondsApart) {
    server.Trust();
    // The body and check value remain good, so the status alone makes the answer a failure.
    reply.status = 503;
    const auto param = PlayerRequest::Getall({});
    // Counts the tries after the first: 2 gives three requests, with two waits between them.
    param->SetRetryCount(2);
    EXPECT_TRUE(Send(param)->IsSystemError());
    EXPECT_EQ(server.Received().size(), 3u);
    // Two waits of five seconds make 10 on the game's clock. The frames run by Send move that
    // clock, so the test need not take ten real seconds.
    EXPECT_GE(Time::Now(), 10);
}

// An empty message still becomes one whole block of padding, 16 bytes. Seventeen bytes are not a
// whole number of blocks, so they cannot be deciphered, and the result is zeros of the same length
// as the input.
TEST(BodyCipher, PadsAnEmptyMessageAndZeroesWhatDoesNotDecipher) {
    const CapturedLog log;
    EXPECT_EQ(AesCryptUtil::encrypt({}, VECTOR).size(), 16u);
    EXPECT_EQ(AesCryptUtil::decrypt(Bytes(17, 1), VECTOR), Bytes(17, 0));
}

// Checks the round trip of a stored constant, then that a wrongly made one is refused, then that
// the two built-in secrets open.
TEST(EncipheredConstants, OpenToWhatTheyWereMadeFrom) {
    using namespace CommonLogic;
    // The bytes are positions in RdTble, not characters: {181, 0, 90} opens to the three
    // characters found at those places, in that order. Zero is included to show that the table's
    // first entry is usable.
    const std::string stored = LogicCalcKey::MakeKey(Bytes{181, 0, 90}, BODY_KEY, VECTOR);
    const std::string expected{TableDefine::RdTble[181], TableDefine::RdTble[0], TableDefine::RdTble[90]};
    EXPECT_EQ(LogicCalcKey::Calc(stored, BODY_KEY, VECTOR), expected);
    // The same key and vector, but the bytes were only enciphered and put in Base64, without going
    // through MakeKey. Calc must report failure and not return four copies of the table's first
    // character.
    EXPECT_EQ(LogicCalcKey::Calc(Base64::Encode(LogicCalcKey::Encrypt(Bytes(4), BODY_KEY, VECTOR)), BODY_KEY, VECTOR),
              std::nullopt);
    // Only the length is checked, which shows that each opens to a full 64 characters without
    // writing the text here.
    EXPECT_EQ(ProjDepend::REQUESTHASH_SECRET().size(), 64u);
    EXPECT_EQ(ProjDepend::REQUESTHASH_SECRET_APPLYING().size(), 64u);
}

} // namespace
