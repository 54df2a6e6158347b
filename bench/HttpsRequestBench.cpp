// What an https request costs the game's frames: its figure is `https_request_frame_ms`, the worst frame from the one
// that hands the request over to the third after its answer, at the pace of the frame loop, with a trust store as
// large as the system's (the system's authorities and the bench's own server's certificate). Each request opens a
// connection of its own, since the bench's server closes each after its answer. The aim is 16 ms or less, as for the
// worst frame of the tour; here it measured 0.2 to 5 ms at loads of 13 to 15, where a handle of each request's own,
// which read the trust store in the frame, measured 62 to 68 ms.
#include "platform/web/WebRequest.h"
#include "support/TlsServer.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MAX_FRAMES = 300;
constexpr int FRAMES_AFTER = 3;
constexpr int TIMEOUT_SECONDS = 5;
constexpr float FRAME_SECONDS = 1.0f / 30;
constexpr std::chrono::microseconds FRAME(33'333);

void HttpsRequestFrame(benchmark::State& state) {
    const TlsServer server([](const TlsServer::Request&) { return TlsServer::Reply{.body = R"({"resultCode":0})"}; });
    server.TrustWithTheSystems();
    Clock::duration worstOfAll{};
    for (auto _ : state) {
        WebRequest request(server.Origin() + "/api/health");
        request.SetTimeout(TIMEOUT_SECONDS);
        Clock::duration worst{};
        int after = 0;
        for (int frame = 0; frame < MAX_FRAMES && after < FRAMES_AFTER; ++frame) {
            const Clock::time_point start = Clock::now();
            if (frame == 0)
                request.Send();
            after += request.IsDone();
            World::RunFrame(FRAME_SECONDS);
            worst = std::max(worst, Clock::now() - start);
            std::this_thread::sleep_until(start + FRAME);
        }
        if (!request.IsDone() || !request.Error().empty())
            state.SkipWithError(fmt::format("the request did not end well: {}", request.Error()).c_str());
        worstOfAll = std::max(worstOfAll, worst);
        state.SetIterationTime(std::chrono::duration<double>(worst).count());
    }
    state.counters["https_request_frame_ms ms"] = std::chrono::duration<double, std::milli>(worstOfAll).count();
    World::Reset();
}
BENCHMARK(HttpsRequestFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
