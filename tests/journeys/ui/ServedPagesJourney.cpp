// Pages from a page server that would hold a frame or fill the game's memory: each is refused or shown while the game
// goes on drawing, its frames short and its process about as large as before.
#include "support/Journey.h"

#include "platform/ui/controls/ScrollRect.h"
#include "platform/web/WebView.h"
#include "support/GameRoot.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"
#include "ui/framework/overlays/web/WebViewWindow.h"

#include <fstream>
#include <thread>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds MAX_FRAME{100};
constexpr double MAX_GROWTH_MB = 64;
/// A page process may take seconds of the machine's time; the game's frames meanwhile take none of it.
constexpr int MAX_WATCHED_FRAMES = 3000;
constexpr auto PAUSE = std::chrono::milliseconds(3);

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    return 0;
}

/// What the frames took until something came.
struct Watched {
    Milliseconds worstFrame{};
    /// From the resident size before to the peak since.
    double growthMb = 0;
};

Watched Watch(Journey& game, std::string_view what, const std::function<bool()>& done) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusMegabytes("VmRSS:");
    Watched watched;
    for (int frame = 0; !done(); ++frame) {
        if (frame == MAX_WATCHED_FRAMES) {
            ADD_FAILURE() << "no " << what << " after " << frame << " frames";
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        game.RunFrames(1);
        watched.worstFrame = std::max<Milliseconds>(watched.worstFrame, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(PAUSE);
    }
    watched.growthMb = StatusMegabytes("VmHWM:") - before;
    return watched;
}

void ExpectLight(const Watched& watched) {
    EXPECT_LT(watched.worstFrame, MAX_FRAME);
    EXPECT_LT(watched.growthMb, MAX_GROWTH_MB);
}

/// Within the bound of a page's size.
std::string Paragraphs(int count) {
    std::string page = "<style>p { margin: 0 }</style><p>はじめ";
    for (int i = 2; i < count; ++i) {
        page += fmt::format("<p>{}", i);
    }
    return page + "<p>おわり";
}

class ServedPagesJourney : public testing::Test {
protected:
    size_t BuiltItems() { return game.Get<WebView>("WebView")->GetNode()->Find("Pane/Page")->Children().size(); }

    Journey game;
    GameSystem& root = StartGameRoot();
};

} // namespace

TEST_F(ServedPagesJourney, APageOfThirtyThousandParagraphsScrollsToItsEndWithShortFrames) {
    constexpr int PARAGRAPHS = 30000;
    WebView::ReplaceNetwork([](const std::string&) { return Paragraphs(PARAGRAPHS); });
    root.WebView()->Open("お知らせ", "https://news.example/long");
    ExpectLight(Watch(game, "the first paragraph", [&] { return game.ShowsText("はじめ"); }));
    const auto page = game.Get<WebView>("WebView")->GetNode()->Find("Pane/Page");
    const auto scroll = game.Get<ScrollRect>("WebView/Pane");
    EXPECT_GT(page->Size().y, PARAGRAPHS * 24.0f) << "the page's whole height";
    const size_t built = BuiltItems();
    EXPECT_LT(built, 200u) << "what is in view and near it";

    game.Drag("WebView/Pane", {0, 400});
    ExpectLight(Watch(game, "the finger's scroll", [&] { return page->AnchoredPosition().y > 300; }));
    // Each stop is looked at once what is in view has been built, a bounded number a frame.
    for (const auto& [stop, shown] : {std::pair(0.5f, "15000"), std::pair(0.0f, "おわり"), std::pair(1.0f, "はじめ")}) {
        SCOPED_TRACE(shown);
        scroll->SetVerticalNormalizedPosition(stop);
        ExpectLight(Watch(game, "the paragraphs there", [&] { return game.ShowsText(shown); }));
        EXPECT_LT(BuiltItems(), 2 * built) << "what lies far behind is let go of";
    }
}

TEST_F(ServedPagesJourney, APageOfThreeHundredMegabytesIsCutOffAsItArrives) {
    const TlsServer site([](const TlsServer::Request&) -> TlsServer::Reply {
        return {.body = std::string(1024 * 1024, 'x'), .repeats = 300};
    });
    site.Trust();
    WebView::ReplaceNetwork({});
    CapturedLog log;
    root.WebView()->Open("お知らせ", site.Origin() + "/huge");
    const std::string refusal = site.Origin() + "/huge: more than the 262144 bytes that a page may hold";
    ExpectLight(Watch(game, "the page to be refused", [&] { return log.Has(refusal); }));
    game.RunFrames(2);
    EXPECT_EQ(BuiltItems(), 0u) << "left blank";
}

TEST_F(ServedPagesJourney, AStyleSheetOrAPicturePastItsLimitOrPastWhatThePageHasLeftIsRefusedAndNamed) {
    const std::string megabytes(3 * 1024 * 1024, 'x');
    const std::string page = R"(<link rel="stylesheet" href="big.css"><h1>絵の多いページ</h1><img src="big.png">)" +
                             fmt::format("<img src=\"0.png\"><img src=\"1.png\"><img src=\"2.png\"><img src=\"3.png\">"
                                         "<img src=\"4.png\"><img src=\"5.png\">");
    WebView::ReplaceNetwork([&](const std::string& address) -> std::optional<std::string> {
        if (address.ends_with("/big.css")) {
            return "h1 { color: red }" + std::string(256 * 1024, ' ');
        }
        if (address.ends_with("/big.png")) {
            return megabytes + megabytes;
        }
        return address.ends_with(".png") ? megabytes : page;
    });
    CapturedLog log;
    root.WebView()->Open("お知らせ", "https://news.example/pictures");
    ExpectLight(Watch(game, "the page", [&] { return game.ShowsText("絵の多いページ"); }));
    game.RunFrames(5);
    EXPECT_TRUE(
        log.Has("https://news.example/pictures: https://news.example/big.css: more than the 262144 bytes that a "
                "style sheet may hold"));
    EXPECT_TRUE(log.Has("https://news.example/pictures: https://news.example/big.png: more than the 4194304 bytes that "
                        "a picture may hold"));
    // Five of 3 MB fill most of the page's 16 MB; the sixth is refused.
    EXPECT_TRUE(
        log.Has("https://news.example/pictures: https://news.example/5.png: more than the 16777216 bytes that a "
                "page's style sheets and pictures may hold together"));
    EXPECT_FALSE(log.Has("4.png: more than"));
}
