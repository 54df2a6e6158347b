#include "platform/web/WebRequest.h"

#include "platform/web/DownloadHandler.h"
#include "support/ProcessCosts.h"
#include "support/TlsServer.h"

#include <set>
#include <thread>

namespace {

TlsServer::Reply Echo(const TlsServer::Request& request) {
    return {.status = request.target == "/missing" ? 404 : 200,
            .headers = {{"X-Method", request.method}},
            .body = request.body};
}

void Exchange(WebRequest& request, int timeoutSeconds = 20) {
    request.SetTimeout(timeoutSeconds);
    request.Send();
    while (!request.IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

struct Collector : DownloadHandler {
    void ReceiveContentLength(int64_t length) override { announced = length; }
    bool ReceiveData(ByteView data) override {
        bytes.insert(bytes.end(), data.begin(), data.end());
        callers.insert(std::this_thread::get_id());
        return true;
    }
    void CompleteContent() override { isComplete = true; }

    int64_t announced = 0;
    Bytes bytes;
    bool isComplete = false;
    std::set<std::thread::id> callers;
};

TEST(WebRequest, HandsABinaryBodyToItsHandler) {
    const TlsServer server(Echo);
    server.Trust();
    const auto collector = std::make_shared<Collector>();
    const Bytes body(40'000, 0);

    WebRequest request(server.Origin());
    request.SetPostBody(body);
    request.SetDownloadHandler(collector);
    Exchange(request);

    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.GetResponseHeader("x-method"), "POST");
    EXPECT_EQ(collector->announced, 40'000);
    EXPECT_EQ(collector->bytes, body);
    EXPECT_TRUE(collector->isComplete);
    EXPECT_EQ(collector->callers.size(), 1u);
    EXPECT_FALSE(collector->callers.contains(std::this_thread::get_id())) << "the body arrives on the network's thread";
}

TEST(WebRequest, AnErrorStatusIsAnErrorButNotOfTheNetwork) {
    const TlsServer server(Echo);
    server.Trust();
    WebRequest request(server.Origin() + "/missing");
    Exchange(request);
    EXPECT_EQ(request.ResponseCode(), 404);
    EXPECT_NE(request.Error(), "");
    EXPECT_FALSE(request.IsNetworkError());
}

TEST(WebRequest, SendsNothingToATrustedCertificateOfAnotherHost) {
    const TlsServer server(Echo, "192.0.2.1");
    server.Trust();
    WebRequest request(server.Origin());
    Exchange(request);
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_TRUE(server.Received().empty());
}

TEST(WebRequest, RefusesInjectedHeadersAndLocalFiles) {
    const TlsServer server(Echo);
    server.Trust();
    WebRequest injected(server.Origin());
    injected.SetRequestHeader("X-Session", "a\r\nX-Admin: 1");
    Exchange(injected);
    EXPECT_TRUE(injected.IsNetworkError());
    EXPECT_TRUE(server.Received().empty());

    WebRequest local("file://" TSUDOI_SOURCE_DIR "/CMakeLists.txt");
    Exchange(local);
    EXPECT_TRUE(local.IsNetworkError());
    EXPECT_EQ(local.Text(), "");
}

TEST(WebRequest, CutsOffABodyPastItsLimitAsItArrives) {
    constexpr int64_t LIMIT = int64_t{8} << 20;
    constexpr int64_t SMALL_GROWTH = int64_t{48} << 20;
    const std::string mebibyte(size_t{1} << 20, 'x');
    const struct {
        size_t mebibytes;
        bool isLengthAnnounced;
        bool hasHandler;
    } cases[] = {{300, true, false}, {300, false, false}, {300, false, true}, {8, true, false}, {8, false, true}};
    for (const auto& served : cases) {
        SCOPED_TRACE(testing::Message() << served.mebibytes << " MiB, announced " << served.isLengthAnnounced
                                        << ", handler " << served.hasHandler);
        const TlsServer server([&](const TlsServer::Request&) {
            return TlsServer::Reply{
                .body = mebibyte, .repeat = served.mebibytes, .isLengthAnnounced = served.isLengthAnnounced};
        });
        server.Trust();
        const auto collector = std::make_shared<Collector>();
        const PeakMemory memory;

        WebRequest request(server.Origin() + "/big?session=s1");
        request.SetMaxBodySize(LIMIT);
        if (served.hasHandler)
            request.SetDownloadHandler(collector);
        Exchange(request);

        const int64_t received = std::ssize(request.Data()) + std::ssize(collector->bytes);
        if (std::cmp_greater(served.mebibytes * mebibyte.size(), LIMIT)) {
            EXPECT_TRUE(request.IsNetworkError());
            EXPECT_EQ(request.Error(), server.Origin() + "/big sent a body longer than the limit of 8388608 bytes");
            EXPECT_FALSE(collector->isComplete);
        } else {
            EXPECT_EQ(request.Error(), "");
            EXPECT_EQ(received, LIMIT);
        }
        EXPECT_LE(received, LIMIT);
        EXPECT_LT(memory.GrowthBytes(), SMALL_GROWTH);
    }
}

TEST(WebRequest, AServedErrorWithAPagePastTheLimitStaysThatError) {
    for (const bool isLengthAnnounced : {true, false}) {
        SCOPED_TRACE(testing::Message() << "announced " << isLengthAnnounced);
        const TlsServer server([&](const TlsServer::Request&) {
            return TlsServer::Reply{
                .status = 404, .body = std::string(4096, 'x'), .isLengthAnnounced = isLengthAnnounced};
        });
        server.Trust();
        const auto collector = std::make_shared<Collector>();
        WebRequest request(server.Origin() + "/bundle");
        request.SetMaxBodySize(300);
        request.SetDownloadHandler(collector);
        Exchange(request);
        EXPECT_FALSE(request.IsNetworkError());
        EXPECT_EQ(request.ResponseCode(), 404);
        EXPECT_EQ(request.Error(), "HTTP status 404");
        EXPECT_LE(collector->bytes.size(), 300U);
        EXPECT_FALSE(collector->isComplete);
    }
}

} // namespace
