#include "platform/web/WebRequest.h"

#include "platform/web/DownloadHandler.h"
#include "support/TlsServer.h"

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

TEST(WebRequest, HandsABinaryBodyToItsHandler) {
    struct Collector : DownloadHandler {
        void ReceiveContentLength(int64_t length) override { announced = length; }
        bool ReceiveData(ByteView data) override {
            bytes.insert(bytes.end(), data.begin(), data.end());
            return true;
        }
        void CompleteContent() override { isComplete = true; }

        int64_t announced = 0;
        Bytes bytes;
        bool isComplete = false;
    };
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

} // namespace
