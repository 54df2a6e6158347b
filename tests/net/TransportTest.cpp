#include "engine/core/JobQueue.h"
#include "net/CorvelWWW.h"
#include "net/ProjDepend.h"
#include "net/codec/AesCryptUtil.h"
#include "net/codec/LogicCalcKey.h"
#include "net/codec/TableDefine.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Zlib.h"
#include "platform/web/WebRequest.h"
#include "support/TestDevice.h"
#include "support/TlsServer.h"

#include <thread>

namespace {

using Strings::AsBytes;
using Strings::AsText;

constexpr std::string_view BODY_KEY = "0123456789abcdef";
/// The first 16 characters of the path.
constexpr std::string_view VECTOR = "/api/player/move";
const std::string ANSWER = R"({"resultCode":0,"serverTime":"2024-04-10T12:00:00+09:00"})";

std::string CheckValue() {
    return fmt::format("{:X}", Digest::Crc32(AsBytes(ANSWER + "2024-04-10T12:00:00+09:00")));
}

std::string Sha256(std::string_view text) {
    return Digest::ToHex(Digest::Sha256(AsBytes(text)));
}

class Transport : public testing::Test {
protected:
    Transport() {
        JobQueue::Create();
        Configure(BODY_KEY);
        CorvelWWW::SetUp();
    }

    void Configure(std::string_view bodyKey) {
        TestDevice::Configure(
            fmt::format(R"({{"net.serverUrl": "{}/api/", "net.bodyKey": "{}", "net.signatureSecret": "secret"}})",
                        server.Origin(), bodyKey));
    }

    Ref<CorvelwwwParam> Send(const Ref<CorvelwwwParam>& param = PlayerRequest::Moveget({.password = "あい"})) {
        CorvelWWW transport(param);
        for (Routine sending = transport.Kick(); !sending.IsDone(); RunFrames()) {
            sending.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(param->IsDone());
        return param;
    }

    TlsServer::Reply reply{.headers = {{"X-Tsudoi-Check", CheckValue()}}, .body = ANSWER};
    TlsServer server{[this](const TlsServer::Request&) { return reply; }};
};

TEST_F(Transport, APostTravelsSignedCompressedAndEnciphered) {
    server.Trust();
    reply.headers["X-Tsudoi-Response-Cipher"] = "1";
    reply.body = AsText(*Cipher::EncryptAes(*Zlib::Compress(AsBytes(ANSWER)), AsBytes(BODY_KEY), AsBytes(VECTOR)));

    const auto param = Send();
    EXPECT_FALSE(param->IsSystemError()) << param->GetError();
    EXPECT_EQ(param->GetResponseJson(), ANSWER);

    TlsServer::Request sent = server.Received().at(0);
    EXPECT_EQ(sent.method + " " + sent.target, "POST /api/player/move/get");
    const Bytes packed =
        Cipher::DecryptAes(Base64::Decode(sent.body).value(), AsBytes(BODY_KEY), AsBytes(VECTOR)).value();
    EXPECT_EQ(AsText(Zlib::Uncompress(packed).value()), R"({"password":"あい"})");
    EXPECT_EQ(sent.headers["X-Tsudoi-Signature"], Sha256(R"(/api/player/move/get {"password":"あい"} secret)"));
    EXPECT_EQ(sent.headers["X-Tsudoi-Request-Cipher"], "1");
    EXPECT_EQ(sent.headers["X-Tsudoi-Request-Id"], param->GetGUID());
    EXPECT_EQ(sent.headers["Kestro-User-Agent"], "app/0.0.0; TestOS 1.0; Test Device");
    EXPECT_FALSE(sent.headers.contains("X-Tsudoi-Session"));
    EXPECT_EQ(WebRequest::SentCount(), 1);
}

TEST_F(Transport, AGetSignsItsSessionAndQueryAndHasNoBody) {
    server.Trust();
    CorvelWWW::SetSessionId("s1");
    const auto param = Send(PlayerRequest::Resumeget({.playerId = 7}));
    EXPECT_EQ(param->GetResponseJson(), ANSWER);

    TlsServer::Request sent = server.Received().at(0);
    EXPECT_EQ(sent.method + " " + sent.target + sent.body, "GET /api/player/resume/get?playerId=7");
    EXPECT_EQ(sent.headers["X-Tsudoi-Signature"], Sha256("s1 /api/player/resume/get?playerId=7 secret"));
    EXPECT_EQ(sent.headers["X-Tsudoi-Session"], "s1");
    EXPECT_EQ(sent.headers["X-Tsudoi-Request-Id"], param->GetGUID() + "s1");
    EXPECT_FALSE(sent.headers.contains("X-Tsudoi-Request-Cipher"));
}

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
        EXPECT_EQ(param->GetResponseJson(), "");
    }
}

TEST_F(Transport, SendsNothingToAnUntrustedCertificate) {
    EXPECT_THAT(Send()->GetError(), testing::HasSubstr("certificate"));
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(Transport, SendsNothingWhenTheBodyCannotBeEnciphered) {
    server.Trust();
    const CapturedLog log;
    Configure("short");
    EXPECT_TRUE(Send()->IsSystemError());
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(Transport, TriesAgainFiveSecondsApart) {
    server.Trust();
    reply.status = 503;
    const auto param = PlayerRequest::Getall({});
    param->SetRetryCount(2);
    EXPECT_TRUE(Send(param)->IsSystemError());
    EXPECT_EQ(server.Received().size(), 3u);
    EXPECT_GE(Time::Now(), 10);
}

TEST(BodyCipher, PadsAnEmptyMessageAndZeroesWhatDoesNotDecipher) {
    const CapturedLog log;
    EXPECT_EQ(AesCryptUtil::encrypt({}, VECTOR).size(), 16u);
    EXPECT_EQ(AesCryptUtil::decrypt(Bytes(17, 1), VECTOR), Bytes(17, 0));
}

TEST(EncipheredConstants, OpenToWhatTheyWereMadeFrom) {
    using namespace CommonLogic;
    const std::string stored = LogicCalcKey::MakeKey(Bytes{181, 0, 90}, BODY_KEY, VECTOR);
    const std::string expected{TableDefine::RdTble[181], TableDefine::RdTble[0], TableDefine::RdTble[90]};
    EXPECT_EQ(LogicCalcKey::Calc(stored, BODY_KEY, VECTOR), expected);
    EXPECT_EQ(LogicCalcKey::Calc(Base64::Encode(LogicCalcKey::Encrypt(Bytes(4), BODY_KEY, VECTOR)), BODY_KEY, VECTOR),
              std::nullopt);
    EXPECT_EQ(ProjDepend::REQUESTHASH_SECRET().size(), 64u);
    EXPECT_EQ(ProjDepend::REQUESTHASH_SECRET_APPLYING().size(), 64u);
}

} // namespace
