// Pages from a page server that would hold a frame or fill the game's memory: each is refused or shown while the game
// goes on drawing, its frames short and its process about as large as before. And an HTTPS page, whose parts stay on
// HTTPS, and a page that redirects, whose parts come from where it landed.
#include "support/Journey.h"

#include "platform/assets/Resources.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/web/PageJob.h"
#include "platform/web/PageProcess.h"
#include "platform/web/PageTransfer.h"
#include "platform/web/WebView.h"
#include "support/DrawWatch.h"
#include "support/Drawing.h"
#include "support/FrameWatch.h"
#include "support/GameRoot.h"
#include "support/ProcessCosts.h"
#include "support/RealThreads.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"
#include "ui/framework/overlays/web/WebViewWindow.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds MAX_FRAME{100};
constexpr double MAX_GROWTH_MB = 64;

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    return 0;
}

/// What the frames took until something came, each on the processor clock of the thread that runs the frames, which
/// other work of the machine does not make longer: by the wall clock, a busy machine would take more of a frame than
/// the game does.
struct Watched {
    Milliseconds worstFrame{};
    /// From the resident size before to the peak since.
    double growthMb = 0;
};

Watched Watch(Journey& game, std::string_view what, const std::function<bool()>& done) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusMegabytes("VmRSS:");
    Watched watched;
    const FrameWatch frames;
    // A page process may take seconds of the machine's time; the game's frames meanwhile take none of it.
    if (!WaitInTime(done, REAL_TIME_WAIT, [&] { game.RunFrames(1); })) {
        ADD_FAILURE() << "no " << what << " after " << REAL_TIME_WAIT.count() << " s";
    }
    watched.worstFrame = frames.Worst();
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

/// Of this process, reaped or not.
size_t PageProcesses() {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (std::getline(stat, line) && Strings::Contains(line, "(tsudoi-page)")) {
            std::istringstream rest(line.substr(line.rfind(')') + 1));
            std::string state;
            int parent = 0;
            rest >> state >> parent;
            count += parent == getpid();
        }
    }
    return count;
}

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

/// Takes every connection on the loopback interface and never answers, as a server that has stopped does.
class SilentServer {
public:
    SilentServer() {
        m_Port = ListenOnLoopback(m_Listener, MAX_WAITING);
        m_Thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }
    ~SilentServer() {
        m_Thread.request_stop();
        m_Thread.join();
        for (const pollfd& connection : m_Connections) {
            close(connection.fd);
        }
    }

    std::string Origin() const { return fmt::format("https://127.0.0.1:{}", m_Port); }
    /// The connections that have sent something: a client's greeting, which it sends once it has read its trust store.
    int Greeted() const { return m_Greeted; }

private:
    static constexpr int MAX_WAITING = 128;

    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (poll(m_Connections.data(), m_Connections.size(), 10) <= 0) {
                continue;
            }
            if (m_Connections[0].revents & POLLIN) {
                if (const int connection = accept(m_Listener, nullptr, nullptr); connection >= 0) {
                    m_Connections.push_back({.fd = connection, .events = POLLIN});
                }
            }
            for (size_t at = 1; at < m_Connections.size(); ++at) {
                // Read nothing, and look no more.
                if (m_Connections[at].revents & POLLIN) {
                    m_Connections[at].events = 0;
                    ++m_Greeted;
                }
            }
        }
    }

    int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_Port = 0;
    /// The listener first.
    std::vector<pollfd> m_Connections{{.fd = m_Listener, .events = POLLIN}};
    std::atomic<int> m_Greeted = 0;
    std::jthread m_Thread;
};

/// A plain HTTP server on the loopback interface that answers each target with a body, or with a redirect to the
/// address that `redirects` gives it, and counts what it was asked.
class PlainServer {
public:
    explicit PlainServer(std::map<std::string, std::string> bodies, std::map<std::string, std::string> redirects = {})
        : m_Bodies(std::move(bodies)), m_Redirects(std::move(redirects)) {
        m_Port = ListenOnLoopback(m_Listener, MAX_WAITING);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~PlainServer() {
        shutdown(m_Listener, SHUT_RDWR);
        m_Thread.join();
        close(m_Listener);
    }

    std::string Origin() const { return fmt::format("http://127.0.0.1:{}", m_Port); }
    int Asked() const { return m_Asked; }

private:
    static constexpr int MAX_WAITING = 16;

    void Serve() {
        for (int client = 0; (client = accept(m_Listener, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            for (char next = 0; !request.ends_with("\r\n\r\n") && read(client, &next, 1) == 1;) {
                request += next;
            }
            ++m_Asked;
            std::istringstream line(request);
            std::string method, target;
            line >> method >> target;
            if (const auto redirect = m_Redirects.find(target); redirect != m_Redirects.end()) {
                const std::string reply =
                    fmt::format("HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n",
                                redirect->second);
                (void)!write(client, reply.data(), reply.size());
                continue;
            }
            const auto found = m_Bodies.find(target);
            const std::string body = found == m_Bodies.end() ? "" : found->second;
            const std::string reply =
                fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                            found == m_Bodies.end() ? "404 Not Found" : "200 OK", body.size(), body);
            (void)!write(client, reply.data(), reply.size());
        }
    }

    const std::map<std::string, std::string> m_Bodies;
    const std::map<std::string, std::string> m_Redirects;
    int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_Port = 0;
    std::atomic<int> m_Asked = 0;
    std::thread m_Thread;
};

class ServedPagesJourney : public testing::Test {
protected:
    /// The nodes of the page's items that are shown, or with those of pages left that are still held.
    size_t BuiltItems(Inactive inactive = Inactive::Skip) {
        size_t count = 0;
        game.Get<WebView>("WebView")->GetNode()->Find("Pane/Page")->Walk(inactive, [&](const Node& node) {
            count += node.Name() == "Item";
            return false;
        });
        return count;
    }

    /// Opens a page of 1,500 kanji, each of its own, 200 pixels high, on lines a pixel apart: all of them in view at
    /// once. Drawn no larger than the game's own titles, and stretched, they all find room in the atlas.
    void OpenLargeCharacters() {
        for (char32_t code = U'一'; kanji.size() < 1500; ++code)
            kanji += code;
        const std::string page = R"(<div style="font-size:200px;line-height:1px">)" + Utf8::Encode(kanji) + "</div>";
        WebView::ReplaceNetwork([page](const std::string&) { return page; });
        // The renderer's own set-up, apart from the page's.
        World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
        root.WebView()->Open("お知らせ", "https://news.example/kanji");
        const auto view = game.Get<WebView>("WebView");
        game.WaitUntil("the page", [&] { return !view->IsLoading() && game.ShowsText("一"); });
    }

    Journey game;
    GameSystem& root = StartGameRoot();
    std::u32string kanji;
};

} // namespace

TEST_F(ServedPagesJourney, APageOfThirtyThousandParagraphsScrollsToItsEndWithShortFrames) {
    constexpr int PARAGRAPHS = 30000;
    WebView::ReplaceNetwork([](const std::string&) { return Paragraphs(PARAGRAPHS); });
    // What is watched here is the game's frames and what it builds, not how fast the page process lays the page out:
    // under the sanitizers on a loaded machine, that passed the game's own deadline. Another test holds the deadline.
    PageJob::ReplaceLaunch({}, std::chrono::minutes(1));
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

TEST_F(ServedPagesJourney, TheNextPageAfterOneOfTwoThousandUnderlinedWordsOrTheClosedPaneCostsShortFrames) {
    constexpr int WORDS = 2000;
    /// What the pane holds at most.
    constexpr size_t MOST_NODES = 4096;
    WebView::ReplaceNetwork([&](const std::string& address) {
        if (address.ends_with("/next")) {
            return std::string("<h1>次のページ</h1>");
        }
        // Of this size in pixels.
        std::string words =
            fmt::format("<style>p {{ font-size: {}px }}</style><p>", address.substr(address.rfind('/') + 1));
        for (int i = 0; i < WORDS; ++i) {
            words += fmt::format("<u>w{}</u> ", i);
        }
        return words;
    });
    // Twice as many nodes as words at 16 pixels; at 8, more near the view than the pane holds.
    for (const auto& [size, isClosed] : {std::pair(16, false), std::pair(8, true)}) {
        SCOPED_TRACE(isClosed ? "the pane closed" : "the next page");
        root.WebView()->Open("お知らせ", fmt::format("https://news.example/words/{}", size));
        game.WaitFor("WebView/Pane");
        // Until every word near the view has its nodes: a bounded number come each frame.
        size_t built = 0;
        game.WaitUntil("the words' nodes",
                       [&] { return std::exchange(built, BuiltItems()) == built && built > WORDS; });
        EXPECT_LE(built, MOST_NODES);
        if (isClosed) {
            // As a touch closes it, in a frame, timed on the processor clock as the watched frames are.
            const auto start = ThreadTime();
            root.WebView()->Close();
            game.RunFrames(1);
            EXPECT_LT(Milliseconds(ThreadTime() - start), MAX_FRAME);
            ExpectLight(Watch(game, "the pane's end", [&] { return !Node::FindInWorld("WebView"); }));
            continue;
        }
        game.Get<WebView>("WebView")->LoadURL("https://news.example/next");
        // The words' nodes go a bounded number a frame: 256, and the rest of a run of 64.
        size_t held = built;
        size_t mostReleased = 0;
        ExpectLight(Watch(game, "the next page alone", [&] {
            mostReleased = std::max(mostReleased, held - std::min(held, BuiltItems(Inactive::Include)));
            held = BuiltItems(Inactive::Include);
            return game.ShowsText("次のページ") && held == BuiltItems() && held < 10;
        }));
        EXPECT_LE(mostReleased, 256u + 64u);
        root.WebView()->Close();
        game.WaitUntilGone("WebView/Pane");
    }
}

TEST_F(ServedPagesJourney, APageOfThreeHundredMegabytesIsCutOffAsItArrivesAndAPageThatFailsIsNamed) {
    const TlsServer site([](const TlsServer::Request& request) -> TlsServer::Reply {
        if (request.target == "/gone") {
            return {.status = 404};
        }
        return {.body = std::string(1024 * 1024, 'x'), .repeat = 300};
    });
    site.Trust();
    WebView::ReplaceNetwork({});
    CapturedLog log;
    root.WebView()->Open("お知らせ", site.Origin() + "/huge");
    const std::string refusal = site.Origin() + "/huge: more than the 262144 bytes that a page may hold";
    ExpectLight(Watch(game, "the page to be refused", [&] { return log.Has(refusal); }));
    game.RunFrames(2);
    EXPECT_EQ(BuiltItems(), 0u) << "left blank";

    // As a page that does not come.
    game.Get<WebView>("WebView")->LoadURL(site.Origin() + "/gone");
    const std::string gone = site.Origin() + "/gone: HTTP status 404";
    ExpectLight(Watch(game, "the missing page", [&] { return log.Has(gone); }));
}

// A page that the network does not bring was left blank, its cause in the log alone.
TEST_F(ServedPagesJourney, APageThatCannotBeReachedSaysSoInItsPaneWithWhy) {
    WebView::ReplaceNetwork({});
    CapturedLog log;
    root.WebView()->Open("お知らせ", "http://127.0.0.1:1/notice");
    game.WaitUntil("the notice of the page", [&] { return game.ShowsText("サーバーに接続できないためです。"); });
    EXPECT_TRUE(game.ShowsText("このページは表示できません。"));
    EXPECT_TRUE(log.Has("http://127.0.0.1:1/notice: ")) << log.Text();
    game.Screenshot("web/unreached-page");
}

TEST_F(ServedPagesJourney, APageOfPicturesAtAServerThatNeverAnswersHoldsNoFrame) {
    constexpr int PICTURES = 63;
    const SilentServer silent;
    std::string page = "<h1>絵だより</h1>";
    for (int i = 0; i < PICTURES; ++i) {
        page += fmt::format(R"(<img src="{}/{}.png">)", silent.Origin(), i);
    }
    const TlsServer site([&](const TlsServer::Request&) { return TlsServer::Reply{.body = page}; });
    site.TrustWithTheSystems();
    WebView::ReplaceNetwork({});
    root.WebView()->Open("お知らせ", site.Origin() + "/pictures");
    // As many as the pages' transfers may have under way at once; the rest wait for them.
    constexpr int UNDER_WAY = std::min<int>(PICTURES, PageTransfer::MAX_IN_FLIGHT);
    ExpectLight(Watch(game, "the greetings of the pictures under way",
                      [&] { return game.ShowsText("絵だより") && silent.Greeted() == UNDER_WAY; }));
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

TEST_F(ServedPagesJourney, APageOfManyLargeCharactersIsDrawnWholeInShortFrames) {
    OpenLargeCharacters();

    const CapturedLog log;
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusMegabytes("VmRSS:");
    // The page's first drawing makes the pictures of its characters, within each frame's budget of them, until a
    // frame makes none: timed apart. Each frame is timed on the processor clock of its thread, which the machine's
    // other work does not make longer.
    Milliseconds first{};
    {
        const FrameWatch frame;
        for (int64_t drawn = -1; drawn != DrawTally::SoFar().glyphsDrawn;) {
            drawn = DrawTally::SoFar().glyphsDrawn;
            World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
        }
        first = frame.Worst();
    }
    Milliseconds worst{};
    DrawTally::Counts after;
    {
        // Counted as well: once the atlas holds what it can, no frame makes a texture of it again, nor the page's
        // texts.
        const FrameWatch frames;
        const DrawWatch counts;
        for (int frame = 1; frame < 60; ++frame) {
            // What the device was given is drawn to its end between frames, as a window's frame is before it is shown.
            Graphics::Finish();
            World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
        }
        worst = frames.Worst();
        after = counts.Total();
    }
    Graphics::Finish();
    EXPECT_LT(first, Milliseconds(2000));
    EXPECT_LT(worst, MAX_FRAME);
    EXPECT_EQ(after.atlasTextures, 0) << "textures of the atlas made after the first drawing";
    EXPECT_LT(after.glyphQuads, std::ssize(kanji)) << "quads made after the first drawing: the page's texts made again";
    // The atlas grows once to its largest side here; the address sanitizer's quarantine makes the rest its own.
    EXPECT_TRUE(WithinTheGrowth(static_cast<int64_t>((StatusMegabytes("VmHWM:") - before) * 1024 * 1024)));
    EXPECT_FALSE(log.Has("need more than the glyph atlas holds")) << log.Text();
}

TEST_F(ServedPagesJourney, APageOfManyLargeCharactersThatStandsStillTakesNoMoreMemoryFrameAfterFrame) {
    OpenLargeCharacters();
    // Its first drawing spans frames, within each frame's budget of new glyphs, and the atlas grows meanwhile: ten
    // frames at least, and on until one draws no new glyph.
    for (int64_t frame = 0, drawn = -1; frame < 10 || drawn != DrawTally::SoFar().glyphsDrawn; ++frame) {
        drawn = DrawTally::SoFar().glyphsDrawn;
        World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
    }
    Graphics::Finish();
    // Frames as a hidden window draws them, with no swap to wait for the device: each frame that the device has not
    // drawn yet holds what it draws, some 2 MB of this page's, and the game must not run ahead of it.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusMegabytes("VmRSS:");
    for (int frame = 0; frame < 40; ++frame)
        World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
    Graphics::Finish();
    // Frames run ahead of the device took 72 MB here. Under the address sanitizer, whose quarantine holds on purpose
    // what each frame frees, the same frames take a few megabytes more than without it.
    constexpr double MOST_MEGABYTES = PageProcess::IS_SANITIZED ? 24 : 8;
    EXPECT_LT(StatusMegabytes("VmHWM:") - before, MOST_MEGABYTES)
        << "megabytes taken in 40 frames while nothing changed";
}

TEST_F(ServedPagesJourney, PagesThatWouldHoldAFrameOrFillTheMemoryAreRefusedOrShownWhileTheGameDraws) {
    const Bytes png = OneBitPng(8192);
    const std::string picture(png.begin(), png.end());
    std::string manyPictures = "<h1>大きな絵</h1>";
    for (int i = 0; i < 63; ++i) {
        manyPictures += fmt::format("<img src=\"big{}.png\">", i);
    }
    const std::pair<std::string_view, std::string> pages[] = {
        {"colspan", R"(<table><tr><td colspan="2000000000">)"},
        {"rows", "<table>" + Repeated(R"(<tr><td colspan="1000000">)", 4)},
        {"selector", "<style>nosuch " + Repeated("div ", 14) + "p{}</style>" + Repeated("<div>", 28) + "<p>深い"},
        {"pictures", manyPictures},
    };
    WebView::ReplaceNetwork([&](const std::string& address) -> std::optional<std::string> {
        if (Strings::Contains(address, "/big")) {
            return picture;
        }
        for (const auto& [name, page] : pages) {
            if (address.ends_with(name)) {
                return page;
            }
        }
        return std::nullopt;
    });
    for (const auto& [name, page] : pages) {
        SCOPED_TRACE(name);
        root.WebView()->Open("お知らせ", fmt::format("https://news.example/{}", name));
        game.WaitFor("WebView/Pane");
        const auto view = game.Get<WebView>("WebView");
        ExpectLight(Watch(game, "the page's end", [&] { return !view->IsLoading(); }));
        root.WebView()->Close();
        game.WaitUntilGone("WebView/Pane");
    }
}

TEST_F(ServedPagesJourney, APageProcessThatCrashesNeverAnswersOrBreaksItsSealLeavesTheBlankPageInTime) {
    WebView::ReplaceNetwork([](const std::string&) { return std::string("<h1>ご案内</h1>"); });
    // An ended process is reaped a moment later, by a thread.
    const auto waitForProcesses = [&](std::string_view what, size_t count) {
        ASSERT_TRUE(WaitInTime([&] { return PageProcesses() == count; }, REAL_TIME_WAIT, [&] { game.RunFrames(); }))
            << what;
    };
    // A process that may open a file, connect or start a program goes on to lay the page out.
    const std::string sealed = "the page process made a system call that its seal forbids";
    const std::pair<const char*, std::string> misbehaviours[] = {
        {"--crash", ""}, {"--hang", ""}, {"--open-file", sealed}, {"--connect", sealed}, {"--start-program", sealed}};
    for (const auto& [how, reason] : misbehaviours) {
        SCOPED_TRACE(how);
        PageJob::ReplaceLaunch({how}, std::chrono::milliseconds(1500));
        CapturedLog log;
        // On the clock less what the frames' thread waited for a processor, which a loaded machine makes long.
        const SpanLessQueueing start;
        root.WebView()->Open("お知らせ", "https://news.example/process");
        game.WaitFor("WebView/Pane");
        const auto view = game.Get<WebView>("WebView");
        ExpectLight(Watch(game, "the refusal", [&] { return !view->IsLoading(); }));
        EXPECT_LT(start.Elapsed(), std::chrono::seconds(3));
        EXPECT_TRUE(log.Has("https://news.example/process: " + reason));
        EXPECT_EQ(BuiltItems(), 0u) << "left blank";
        waitForProcesses("the process to end", 0);
        root.WebView()->Close();
        game.WaitUntilGone("WebView/Pane");
    }

    // A new page, and then the pane's end, each end the process that lays out the page before.
    PageJob::ReplaceLaunch({"--hang"}, std::chrono::minutes(1));
    root.WebView()->Open("お知らせ", "https://news.example/process");
    waitForProcesses("the page's process", 1);
    game.Get<WebView>("WebView")->LoadURL("https://news.example/another");
    game.RunFrames(2);
    waitForProcesses("the next page's process alone", 1);
    root.WebView()->Close();
    game.WaitUntilGone("WebView/Pane");
    waitForProcesses("no page process", 0);
}

TEST_F(ServedPagesJourney, APageAtTheBoundOfItsItemsIsTakenInABoundedNumberAFrame) {
    // Each paragraph gives its background, its four borders and its text: six items, 258,000 in all, each as it is laid
    // out, since a paragraph's own line is its text's.
    constexpr int PARAGRAPHS = 43000;
    std::string page = "<style>p { margin: 0; border: 1px solid #c08040; background: #fff8e8 }</style>";
    for (int i = 0; i < PARAGRAPHS - 1; ++i) {
        page += "<p>字";
    }
    page += "<p>おわり";
    WebView::ReplaceNetwork([&](const std::string&) { return page; });
    // What is watched is the game's frames, not how fast the page process lays the page out.
    constexpr auto MOST_FOR_THE_PAGE = std::chrono::minutes(1);
    PageJob::ReplaceLaunch({}, MOST_FOR_THE_PAGE);
    // The renderer's own set-up, apart from the page's.
    World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
    root.WebView()->Open("お知らせ", "https://news.example/items");
    game.WaitFor("WebView/Pane");
    const auto view = game.Get<WebView>("WebView");
    // The items taken in a frame are counted, so that a busy machine cannot make them look many, and the frames timed
    // on the processor clock of their thread.
    size_t mostTaken = 0;
    {
        const PeakMemory memory;
        const FrameWatch frames;
        bool isFirst = true;
        const auto drawn = [&] {
            isFirst = false;
            const size_t taken = view->TakenItems();
            Graphics::Finish();
            World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
            mostTaken = std::max(mostTaken, view->TakenItems() - std::min(taken, view->TakenItems()));
        };
        // The page is laid out in real time, by its process.
        if (!WaitInTime([&] { return !isFirst && !view->IsLoading(); }, MOST_FOR_THE_PAGE, drawn)) {
            ADD_FAILURE() << "the page's items not taken within its time";
        }
        EXPECT_TRUE(WithinAFrame(frames.Worst()));
        EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes()));
    }
    EXPECT_EQ(view->TakenItems(), size_t{6 * PARAGRAPHS});
    EXPECT_LE(mostTaken, size_t{16384}) << "items taken in one frame";
    EXPECT_TRUE(game.ShowsText("字"));
    game.Get<ScrollRect>("WebView/Pane")->SetVerticalNormalizedPosition(0);
    game.WaitUntil("the page's end", [&] { return game.ShowsText("おわり"); });
}

TEST_F(ServedPagesJourney, AnHttpsPagesStyleSheetAndPicturesAreNotTakenOverHttpEvenByARedirect) {
    Texture red(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            red.SetPixel(x, y, Color::FromBytes(255, 0, 0));
        }
    }
    const Bytes png = EncodePng(red);
    const PlainServer plain({{"/sheet.css", "h1 { color: #ff0000 }"},
                             {"/gem.png", std::string(png.begin(), png.end())},
                             {"/direct.png", std::string(png.begin(), png.end())}});
    const std::string page = fmt::format(R"(<link rel="stylesheet" href="/sheet.css"><h1>見出し</h1>)"
                                         R"(<p><img src="/gem.png"><img src="{}/direct.png">)",
                                         plain.Origin());
    const TlsServer site([&](const TlsServer::Request& request) -> TlsServer::Reply {
        if (request.target == "/page") {
            return {.body = page};
        }
        return {.status = 302, .headers = {{"Location", plain.Origin() + request.target}}};
    });
    site.Trust();
    WebView::ReplaceNetwork({});
    CapturedLog log;
    root.WebView()->Open("お知らせ", site.Origin() + "/page");
    game.WaitFor("WebView/Pane");
    const auto view = game.Get<WebView>("WebView");
    const auto asked = [&] {
        std::set<std::string> targets;
        for (const TlsServer::Request& request : site.Received()) {
            targets.insert(request.target);
        }
        return targets;
    };
    Watch(game, "the page and its redirects", [&] {
        return game.ShowsText("見出し") && !view->IsLoading() && asked().contains("/sheet.css") &&
               asked().contains("/gem.png");
    });
    game.RunFrames(5);

    EXPECT_EQ(plain.Asked(), 0) << "nothing is asked for over http";
    bool isHeadingShown = false;
    size_t pictures = 0;
    view->GetNode()->Find("Pane/Page")->Walk(Inactive::Skip, [&](Node& node) {
        if (const auto text = node.GetComponent<Text>(); text && text->GetText() == "見出し") {
            isHeadingShown = true;
            EXPECT_NE(text->GetColor(), Color::FromBytes(255, 0, 0)) << "the style sheet from http applies";
        }
        pictures += node.GetComponent<RawImage>() ? 1 : 0;
        return false;
    });
    EXPECT_TRUE(isHeadingShown);
    EXPECT_EQ(pictures, 0u);
    for (const std::string_view part : {"/sheet.css", "/gem.png"}) {
        EXPECT_TRUE(log.Has(fmt::format("{}/page: {}{}: ", site.Origin(), site.Origin(), part))) << part << "\n"
                                                                                                 << log.Text();
    }
    EXPECT_TRUE(log.Has(fmt::format("{}/page: {}/direct.png: ", site.Origin(), plain.Origin()))) << log.Text();
}

TEST_F(ServedPagesJourney, AnHttpPageRedirectedToHttpsResolvesItsPartsFromThereAndTakesThemOverHttpsAlone) {
    const Bytes png = EncodePng(*Resources::Load<Texture>("ui/tokens/gem"));
    const std::string picture(png.begin(), png.end());
    const PlainServer elsewhere({{"/back.png", picture}});
    const TlsServer site([&](const TlsServer::Request& request) -> TlsServer::Reply {
        if (request.target == "/news/page") {
            return {.body = R"(<h1>見出し</h1><p><img src="gem.png"><img src="/back.png"><p><a href="next">次へ</a>)"};
        }
        if (request.target == "/news/gem.png") {
            return {.body = picture};
        }
        if (request.target == "/back.png") {
            return {.status = 302, .headers = {{"Location", elsewhere.Origin() + "/back.png"}}};
        }
        return {.body = "<h1>次のページ</h1>"};
    });
    // Where the page was first asked for: it holds the picture too, where the page's reference would lead from there.
    const PlainServer plain({{"/gem.png", picture}}, {{"/start", site.Origin() + "/news/page"}});
    site.Trust();
    WebView::ReplaceNetwork({});
    CapturedLog log;
    root.WebView()->Open("お知らせ", plain.Origin() + "/start");
    game.WaitFor("WebView/Pane");
    const auto view = game.Get<WebView>("WebView");
    Watch(game, "the page and its pictures", [&] { return game.ShowsText("見出し") && !view->IsLoading(); });
    game.RunFrames(5);

    EXPECT_EQ(plain.Asked(), 1) << "the page alone over http, not its picture";
    EXPECT_EQ(elsewhere.Asked(), 0) << "nothing of an HTTPS page over http, even by a redirect";
    EXPECT_EQ(view->GetNode()->Find("Pane/Page")->GetComponentsInChildren<RawImage>().size(), 1u)
        << "the picture beside the page after its redirect, and not the one that leads back to http";
    EXPECT_EQ(view->Address(), plain.Origin() + "/start") << "the page keeps its own address";
    EXPECT_TRUE(log.Has(fmt::format("{}/start: {}/back.png: ", plain.Origin(), site.Origin()))) << log.Text();

    const auto corners = game.WaitFor(ByText("次へ", "WebView"))->WorldCorners();
    game.TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    game.WaitUntil("the next page", [&] { return game.ShowsText("次のページ"); });
    EXPECT_EQ(view->Address(), site.Origin() + "/news/next") << "a link leads on from where the page came from";
}

TEST_F(ServedPagesJourney, APageWiderThanThePaneScrollsSidewaysToWhatLiesPastItsEdgeAndOneThatFitsNeverMovesSideways) {
    const std::string fits = "<p>イベント開催中！ ギルドのみんなで報酬を集めよう。</p>";
    // A table whose cells never wrap, and an address that no rule breaks, both wider than the pane.
    const std::string wide =
        "<style>body { background: #fff8ec; color: #3a2e28 } td, th { border: 1px solid #c9a27a; white-space: nowrap;"
        " padding: 8px } th { background: #f3dcc0 }</style><h2>イベント報酬一覧</h2><table><tr><th>順位<th>報酬"
        "<th>個数<th>受け取り期限<th>備考<tr><td>1位<td>ジュエル<td>×3,000<td>2027年1月31日 23:59まで"
        "<td>ギルド全員に配布されます（イベント期間中にログインした方が対象です）<tr><td>2位～10位<td>ジュエル<td>×1,"
        "500<td>2027年1月31日 23:59まで"
        "<td>プレゼントボックスに届きます（受け取り期限を過ぎると消えます）</table><p>詳しくは<b>news.example/event/"
        "2027/guild-reward-table</b>"
        "<i>?from=notice</i>をご覧ください。";
    WebView::ReplaceNetwork([&](const std::string& address) { return address.ends_with("/wide") ? wide : fits; });
    root.WebView()->Open("お知らせ", "https://news.example/fits");
    const auto view = game.Get<WebView>("WebView");
    game.WaitUntil("the page that fits", [&] { return !view->IsLoading() && game.ShowsText("イベント開催中"); });
    const auto page = game.WaitFor("WebView/Pane/Page");
    const auto pane = game.WaitFor("WebView/Pane");
    EXPECT_EQ(page->Size().x, pane->Size().x);
    game.Drag("WebView/Pane", {-300, 0});
    InputFeed::PressKey(EditKey::Right);
    InputFeed::TurnWheelSideways(5);
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrames(1);
        ASSERT_EQ(page->AnchoredPosition().x, 0) << "a page that fits moved sideways at frame " << frame;
    }

    view->LoadURL("https://news.example/wide");
    game.WaitUntil("the wide page", [&] { return !view->IsLoading() && game.ShowsText("イベント報酬一覧"); });
    EXPECT_GT(page->Size().x, pane->Size().x + 200) << "the page as wide as what it holds";
    // The keys and the wheel with shift held move it a step at a time, and no further than its edges.
    for (int i = 0; i < 3; ++i)
        InputFeed::PressKey(EditKey::Right);
    game.RunFrames(2);
    EXPECT_NEAR(page->AnchoredPosition().x, -120, 1) << "three steps to the right";
    InputFeed::TurnWheelSideways(-1);
    game.RunFrames(2);
    EXPECT_NEAR(page->AnchoredPosition().x, -80, 1) << "a notch back";
    InputFeed::TurnWheelSideways(-10);
    game.RunFrames(2);
    EXPECT_EQ(page->AnchoredPosition().x, 0) << "no further than the page's left edge";
    game.Drag("WebView/Pane", {-400, 0});
    game.WaitUntil("the sideways scroll", [&] {
        return !game.Get<ScrollRect>("WebView/Pane")->IsDragging() && page->AnchoredPosition().x < -300;
    });
    game.RunSeconds(1);
    // Its right edge reached: what lies furthest right is inside the pane.
    game.Get<ScrollRect>("WebView/Pane")->SetHorizontalNormalizedPosition(1);
    game.RunFrames(2);
    EXPECT_NEAR(page->AnchoredPosition().x, pane->Size().x - page->Size().x, 1);
    // Drawn whole: the glyphs that came into sight are rastered over a few frames.
    game.WaitUntil("the last column", [&] {
        return game.ShowsText("受け取り期限を過ぎると消えます") && game.ShowsText("ログインした方が対象です");
    });
    game.RunFrames(10);
    game.Screenshot("web/wide-page-scrolled");
}

TEST_F(ServedPagesJourney, ANoticesJapaneseListsCodeAndTabbedTableAreDrawnAsBrowsersDrawThem) {
    const std::string notice =
        "<style>body { background: #fffaf2; color: #3a2e28; font-size: 20px; margin: 12px 24px }"
        " h2 { margin: 0 } ol, ul { margin: 0 0 6px } ol { padding-left: 3em } .col { float: left; width: 265px }"
        " pre { background: #f1e6d6; padding: 6px }</style>"
        "<h2>イベントのおしらせ</h2>"
        "<div class=col><ol style=\"list-style-type: cjk-decimal\" start=9><li>ログイン<li>ガチャ<li>交換所</ol>"
        "<ol style=\"list-style-type: hiragana\"><li>報酬<li>期間</ol>"
        "<ol style=\"list-style-type: katakana-iroha\"><li>ルール<li>注意</ol></div>"
        "<div class=col><ol style=\"list-style: japanese-informal\" start=10><li>十番<li>十一番</ol>"
        "<ul><li>ディスク<ul><li>リング<ul><li>四角</ul></ul></ul>"
        "<p><nobr>ＳＳＲ確定チケット×１</nobr>を<code>GUILD-2027</code>で受け取れます。</div>"
        "<div class=col><table border=1><thead><tr><th>レア度<th>確率</thead>"
        "<tr><td>ＳＳＲ<td>3%<tr><td>ＳＲ<td>12%</table>"
        "<ol style=\"list-style: japanese-informal inside; padding: 0\" start=11><li>十一番目<li>十二番目</ol>"
        "<p><ruby>受付<rp>（</rp><rt>うけつけ</rt><rp>）</rp></ruby>中</div>"
        // Old markup: a footer written first, the room of the cells, a rule, a face, and an inside marker on an item
        // indented by a share of its width.
        "<div class=col><table border=1 cellspacing=0 cellpadding=6><tfoot><tr><td>合計<td>15%</tfoot>"
        "<tr><td>ＵＲ<td>5%<tr><td>ＬＲ<td>10%</table>"
        "<hr width=60% align=left size=4 noshade>"
        "<ol style=\"list-style: japanese-informal inside; padding: 0\" start=21><li style=\"text-indent: "
        "10%\">二十一番目</ol>"
        "<p><font face=\"ＭＳ ゴシック\">ID:0042</font>を<a name=top>控えて</a>ください。</div>"
        "<div style=\"clear: both\"></div>"
        "<pre>No\tNAME\tHP\tMP\n1\tせんし\t120\t30\n12\tMage\t80\t95\n123\tまほう\t7\t140</pre>";
    WebView::ReplaceNetwork([&](const std::string&) { return notice; });
    root.WebView()->Open("お知らせ", "https://news.example/lists");
    const auto view = game.Get<WebView>("WebView");
    game.WaitUntil("the notice", [&] { return !view->IsLoading() && game.ShowsText("まほう"); });
    game.RunFrames(10);
    // Each cell of the table begins at its column's stop, and the game draws each run as wide as the page measured
    // it, in the fixed-width face.
    std::map<float, std::vector<float>> rows;
    std::vector<std::string> markers;
    std::map<std::string, Rect> cells;
    game.WaitFor("WebView/Pane/Page")->Walk(Inactive::Skip, [&](const Node& node) {
        const auto text = node.GetComponent<Text>();
        if (node.Name() != "Item" || !text)
            return false;
        cells[text->GetText()] = {node.AnchoredPosition().x, node.AnchoredPosition().y, node.Size().x, node.Size().y};
        if (text->GetText().ends_with("、") || text->GetText() == "○" || text->GetText() == "●")
            markers.push_back(text->GetText());
        if (std::string_view("No NAME HP MP 1 せんし 120 30 12 Mage 80 95 123 まほう 7 140").find(text->GetText()) !=
            std::string_view::npos) {
            rows[node.AnchoredPosition().y].push_back(node.AnchoredPosition().x);
            EXPECT_NEAR(text->GetLayout().Size().x, node.Size().x, 1) << text->GetText() << " as wide as measured";
        }
        return false;
    });
    EXPECT_EQ(Strings::Join(markers, "|"),
              "九、|一〇、|一一、|あ、|い、|イ、|ロ、|十、|十一、|●|○|十一、|十二、|二十一、");
    // The footer's row below the body's, wherever it is written; the inside marker before its item's text, clear of
    // it; the face's text at half an em a letter.
    ASSERT_TRUE(cells.contains("合計") && cells.contains("ＬＲ") && cells.contains("二十一、"));
    EXPECT_LT(cells["合計"].y, cells["ＬＲ"].y) << "a row lower, y up";
    EXPECT_NEAR(cells["二十一、"].x + cells["二十一、"].width, cells["二十一番目"].x, 1);
    EXPECT_GT(cells["二十一、"].x, cells["合計"].x) << "indented by a share of its width";
    EXPECT_EQ(cells["ID:0042"].width, 70) << "seven letters at half of 20 px";
    // The table's header row above its body, as large as its text.
    ASSERT_TRUE(cells.contains("レア度") && cells.contains("ＳＳＲ"));
    EXPECT_GE(cells["レア度"].y - cells["ＳＳＲ"].y, cells["レア度"].height) << "a row higher, y up";
    EXPECT_GT(cells["レア度"].height, 20);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& [y, columns] : rows) {
        EXPECT_EQ(columns, rows.begin()->second) << "the row at " << y;
        ASSERT_EQ(columns.size(), 4u);
        EXPECT_EQ(columns[1] - columns[0], 80) << "a stop every eight half-width columns at 20 px";
    }
    game.Screenshot("web/notice-lists-and-code");
}

TEST_F(ServedPagesJourney, ANoticesQuotationsTablesAndDisclosuresAreDrawnAsBrowsersDrawThemAndATapOpensADisclosure) {
    const std::string notice =
        "<style>body { background: #fffaf2; color: #3a2e28; font-size: 20px; margin: 12px 24px }"
        " h2 { margin: 0 } .col { float: left; width: 420px } .prize td, .prize th { border: 1px solid #c9a27a }"
        " summary { color: #8a4b12 }</style>"
        "<h2>ギルド大会のおしらせ</h2>"
        "<div class=col><p>団長は<q>みんなで<q>優勝</q>しよう</q>と言った。"
        "<p lang=en>Our captain said <q>let's win the <q>cup</q></q>.</p>"
        "<p><abbr title=\"スーパースペシャルレア\">SSR</abbr>と<acronym title=\"ウルトラレア\">UR</acronym>が出ます。"
        "<h5>小見出し（h5）</h5><h6>注記（h6）</h6></div>"
        "<div class=col style=\"width: 370px\"><table class=prize cellspacing=0 cellpadding=4><caption "
        "align=bottom>表：大会の報酬</caption>"
        "<col width=160><col width=100><tr><th>順位<th>報酬<tr><td>1位<td>石×500<tr><td>2位<td>石×300</table>"
        "<details><summary>参加の条件</summary><p>ランク20以上のギルドが参加できます。</details>"
        "<details open><summary>日程</summary>1月10日から1月17日まで</details>"
        "<details><summary>報酬の受け取り方</summary>プレゼントボックスから受け取れます。</details></div>"
        // A group with its caption over its frame, a table framed above and below with lines between its rows, a
        // still marquee, quotations in German and French, the text for a browser that runs no script, a video with
        // its poster, a button, a bar of progress and a gauge, and the text of a picture that is not found.
        "<div class=col style=\"width: 260px\"><fieldset><legend>参加賞</legend>スタミナ回復薬×3</fieldset>"
        "<table border=1 frame=hsides rules=rows cellpadding=4><tr><td>ＳＳＲ<td>3%<tr><td>ＳＲ<td>12%</table>"
        "<p><marquee bgcolor=#f3dcc0>メンテナンスのおしらせ</marquee>"
        "<p lang=de>Er sagte <q>Wir <q>gewinnen</q></q>.<p lang=fr>Il a dit <q>on gagne</q>."
        "<noscript><p>スクリプトなしで読めます。</noscript>"
        "<p><video width=160 height=90 poster=poster.png>動画を再生できません</video>"
        "<p><button>応募する</button> <progress value=70 max=100>70%</progress>"
        "<p>達成度 <meter value=0.25 low=0.3 high=0.8 optimum=0.9>25%</meter>"
        "<p><img src=missing.png alt=\"（大会のバナー）\" width=200 height=40></div>";
    const Bytes poster = EncodePng(*Resources::Load<Texture>("ui/tokens/gem"));
    WebView::ReplaceNetwork([&](const std::string& address) -> std::optional<std::string> {
        if (address.ends_with("/missing.png"))
            return std::nullopt;
        return address.ends_with("/poster.png") ? std::string(poster.begin(), poster.end()) : notice;
    });
    root.WebView()->Open("お知らせ", "https://news.example/cup");
    const auto view = game.Get<WebView>("WebView");
    game.WaitUntil("the notice", [&] {
        return !view->IsLoading() && game.ShowsText("1月10日から1月17日まで") && game.ShowsText("（大会のバナー）");
    });
    game.RunFrames(10);
    std::map<std::string, Rect> texts;
    const auto read = [&] {
        texts.clear();
        game.WaitFor("WebView/Pane/Page")->Walk(Inactive::Skip, [&](const Node& node) {
            if (const auto text = node.GetComponent<Text>(); node.Name() == "Item" && text)
                texts[text->GetText()] = {node.AnchoredPosition().x, node.AnchoredPosition().y, node.Size().x,
                                          node.Size().y};
            return false;
        });
    };
    read();
    // The quotations in their language's marks, the shut disclosure's summary alone, the open one's text below its
    // summary, and the caption below its table.
    EXPECT_TRUE(texts.contains("団長は「みんなで『優勝』しよう」と言った。"));
    EXPECT_TRUE(texts.contains("Our captain said “let's win the ‘cup’”."));
    EXPECT_TRUE(texts.contains("Er sagte „Wir ‚gewinnen‘“.") && texts.contains("Il a dit «on gagne»."));
    EXPECT_TRUE(texts.contains("参加賞") && texts.contains("スクリプトなしで読めます。"));
    EXPECT_FALSE(game.ShowsText("動画を再生できません"));
    EXPECT_TRUE(texts.contains("応募する") && game.ShowsText("達成度"));
    EXPECT_FALSE(game.ShowsText("70%") || game.ShowsText("25%")) << "a bar's text is not shown";
    EXPECT_FALSE(game.ShowsText("ランク20以上のギルドが参加できます。"));
    ASSERT_TRUE(texts.contains("▶ 参加の条件") && texts.contains("▼ 日程") && texts.contains("表：大会の報酬") &&
                texts.contains("2位"));
    EXPECT_LT(texts["表：大会の報酬"].y, texts["2位"].y) << "below the rows, y up";
    // The headings centred in columns of 160 and 100 px, as their cols give them.
    EXPECT_NEAR(texts["報酬"].Center().x - texts["順位"].Center().x, 160 / 2 + 100 / 2, 1);
    const Vector2 summary{texts["▶ 参加の条件"].x, texts["▶ 参加の条件"].y};
    // A tap on the summary opens it where the page is, the rest moved down below it.
    const auto corners = game.WaitFor(ByText("▶ 参加の条件", "WebView"))->WorldCorners();
    game.TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    game.WaitUntil("the condition",
                   [&] { return !view->IsLoading() && game.ShowsText("ランク20以上のギルドが参加できます。"); });
    game.RunFrames(10);
    read();
    ASSERT_TRUE(texts.contains("▼ 参加の条件") && texts.contains("▼ 日程") && texts.contains("▶ 報酬の受け取り方"));
    EXPECT_FALSE(game.ShowsText("プレゼントボックスから受け取れます。"));
    EXPECT_EQ(Vector2(texts["▼ 参加の条件"].x, texts["▼ 参加の条件"].y), summary);
    EXPECT_LT(texts["▼ 日程"].y, summary.y - 2 * texts["▼ 参加の条件"].height) << "a paragraph lower, y up";
    game.Screenshot("web/notice-quotes-and-disclosures");
    // Its foot: the video's poster, the button, the bar and the gauge, and the text of the picture not found.
    game.Get<ScrollRect>("WebView/Pane")->SetVerticalNormalizedPosition(0);
    game.RunFrames(10);
    game.Screenshot("web/notice-buttons-bars-and-pictures");
    game.Get<ScrollRect>("WebView/Pane")->SetVerticalNormalizedPosition(1);
    game.RunFrames(10);
    // And a second tap shuts it again.
    game.TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    game.WaitUntil("the condition hidden", [&] {
        return !view->IsLoading() && !game.ShowsText("ランク20以上のギルドが参加できます。") &&
               game.ShowsText("▶ 参加の条件");
    });
}

TEST_F(ServedPagesJourney, ANoticesRightToLeftParagraphsAreSetFromTheRightAndAStillMarqueeKeepsItsLine) {
    const std::string notice =
        "<style>body { background: #fffaf2; color: #3a2e28; font-size: 20px; margin: 12px 24px } h2 { margin: 0 }"
        " .rtl { width: 560px; border: 1px solid #c9a27a; padding: 4px 8px }</style>"
        "<h2>表示のおしらせ</h2>"
        "<div dir=rtl class=rtl><p>右から読む段落です。"
        "<p><span dir=ltr>Ver.2.1</span> <span dir=ltr>更新</span> <span dir=ltr>ＳＳＲ×１</span>"
        "<p style=\"text-align: left\">左に寄せた段落！"
        "<p><marquee width=200 bgcolor=#f3dcc0>メンテナンスは明日の朝までです。</marquee></div>"
        "<p>左から読む段落に<bdi>abc!</bdi>が入ります。<p><marquee bgcolor=#f3dcc0>"
        "長いお知らせの文が一行に収まらずに箱の端で切れて見えなくなります。長いお知らせの文が一行に収まりません。"
        "ここから先は見えません。</marquee>";
    // Opens the page and gives where each run of its text is drawn, once the given text shows.
    const auto shown = [&](const std::string& page, const std::string& address, std::string_view piece,
                           const std::string& bullet = "") {
        WebView::ReplaceNetwork([page, bullet](const std::string& at) {
            return at.ends_with("/bullet.png") && !bullet.empty() ? bullet : page;
        });
        root.WebView()->Open("お知らせ", address);
        const auto view = game.Get<WebView>("WebView");
        game.WaitUntil("the notice", [&] { return !view->IsLoading() && game.ShowsText(piece); });
        game.RunFrames(10);
        std::map<std::string, Rect> texts;
        game.WaitFor("WebView/Pane/Page")->Walk(Inactive::Skip, [&](const Node& node) {
            if (const auto text = node.GetComponent<Text>(); node.Name() == "Item" && text)
                texts[text->GetText()] = {node.AnchoredPosition().x, node.AnchoredPosition().y, node.Size().x,
                                          node.Size().y};
            return false;
        });
        return texts;
    };
    std::map<std::string, Rect> texts = shown(notice, "https://news.example/rtl", "。右から読む段落です");
    // Each right-to-left line ending at the block's right, the isolated runs in their order from the right, the
    // paragraph's closing mark at its left; the marquee at the right of its line, the end of its text in its box.
    ASSERT_TRUE(texts.contains("。右から読む段落です") && texts.contains(" Ver.2.1") && texts.contains(" 更新") &&
                texts.contains("ＳＳＲ×１") && texts.contains("！左に寄せた段落") &&
                texts.contains("スは明日の朝までです"));
    EXPECT_EQ(texts["。右から読む段落です"].Max().x, texts[" Ver.2.1"].Max().x);
    EXPECT_EQ(texts["スは明日の朝までです"].Max().x, texts[" Ver.2.1"].Max().x);
    EXPECT_EQ(texts[" 更新"].Max().x, texts[" Ver.2.1"].x);
    EXPECT_EQ(texts["ＳＳＲ×１"].Max().x, texts[" 更新"].x);
    EXPECT_LT(texts["！左に寄せた段落"].x, texts["ＳＳＲ×１"].x);
    EXPECT_TRUE(texts.contains("左から読む段落にabc!が入ります。"));
    // A marquee longer than its line stays on it, what its box clips hidden.
    EXPECT_FALSE(game.ShowsText("見えません"));
    EXPECT_TRUE(game.ShowsText("収まりません"));
    game.Screenshot("web/notice-right-to-left");

    // A right-to-left list with its markers at its right, and a table with its first column there, at the right of
    // the block, beside a left-to-right list for the look of both.
    const std::string lists =
        "<style>body { background: #fffaf2; color: #3a2e28; font-size: 20px; margin: 12px 24px } h2 { margin: 0 }"
        " .rtl { width: 560px; border: 1px solid #c9a27a; padding: 4px 8px; float: left }"
        " td, th { border: 1px solid #c9a27a; padding: 2px 12px } table { border-collapse: collapse }</style>"
        "<h2>右から並ぶ一覧と表</h2><div dir=rtl class=rtl><ol><li>受け取り期限を確かめる<li>アイテムを選ぶ"
        "<li>受け取る</ol><ul><li>限定ガチャ<li>ログインボーナス</ul><table><tr><th>日<th>内容<th>報酬<tr><td>一日目"
        "<td>ログイン<td>ジェム×１００<tr><td>二日目<td>クエスト<td>チケット×１</table></div>"
        "<ol style=\"margin-left: 620px; list-style-type: cjk-decimal\"><li>左から並ぶ一覧<li>比べて見る</ol>";
    texts = shown(lists, "https://news.example/rtl-lists", "受け取り期限を確かめる");
    for (const char* shown : {".1", ".3", "受け取り期限を確かめる", "受け取る", "日", "内容", "報酬", "一日目",
                              "ジェム×１００", "一、", "左から並ぶ一覧"})
        ASSERT_TRUE(texts.contains(shown)) << shown;
    // Each marker past its item's right edge, the items' text ending where the first column's does.
    EXPECT_GT(texts[".1"].x, texts["受け取り期限を確かめる"].Max().x);
    EXPECT_EQ(texts["受け取る"].Max().x, texts["受け取り期限を確かめる"].Max().x);
    EXPECT_GT(texts["日"].x, texts["内容"].Max().x);
    EXPECT_GT(texts["内容"].x, texts["報酬"].Max().x);
    EXPECT_GT(texts["一日目"].x, texts["ジェム×１００"].Max().x);
    // The left-to-right list's markers before its text.
    EXPECT_LT(texts["一、"].Max().x, texts["左から並ぶ一覧"].x + 1);
    game.Screenshot("web/notice-right-to-left-lists-and-table");

    // Lists marked with a picture, and with shapes and pictures inside their items after the items' indent, at the
    // right of a right-to-left block and at the left beside it.
    Texture diamond(14, 14);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 14; ++x)
            diamond.SetPixel(x, y,
                             std::abs(x * 2 - 13) + std::abs(y * 2 - 13) <= 14 ? Color::FromBytes(214, 92, 60)
                                                                               : Color(0, 0, 0, 0));
    }
    const Bytes bullet = EncodePng(diamond);
    const std::string marked =
        "<style>body { background: #fffaf2; color: #3a2e28; font-size: 20px; margin: 12px 24px } h2 { margin: 0 }"
        " .side { width: 480px; border: 1px solid #c9a27a; padding: 4px 8px; float: left } .ltr { margin-left: 24px }"
        " .picture { list-style-image: url(bullet.png) } .indented li { text-indent: 2em }</style>"
        "<h2>絵の印と字下げの一覧</h2><div dir=rtl class=side><ul class=picture><li>限定ガチャ<li>ログインボーナス</ul>"
        "<ul class=indented style=\"list-style-position: inside\"><li>一字下げた印<li>二つ目の印</ul>"
        "<ul class=\"picture indented\" style=\"list-style-position: inside\"><li>下げた後の絵</ul></div>"
        "<div dir=ltr class=\"side ltr\"><ul class=picture><li>左の絵の印</ul><ul class=indented "
        "style=\"list-style-position: inside\"><li>左で下げた印</ul></div>";
    texts = shown(marked, "https://news.example/rtl-pictures", "限定ガチャ", std::string(bullet.begin(), bullet.end()));
    std::vector<Rect> pictures;
    game.WaitFor("WebView/Pane/Page")->Walk(Inactive::Skip, [&](const Node& node) {
        if (node.Name() == "Item" && node.GetComponent<RawImage>())
            pictures.push_back({node.AnchoredPosition().x, node.AnchoredPosition().y, node.Size().x, node.Size().y});
        return false;
    });
    for (const char* text :
         {"限定ガチャ", "ログインボーナス", "一字下げた印", "二つ目の印", "下げた後の絵", "左の絵の印", "左で下げた印"})
        ASSERT_TRUE(texts.contains(text)) << text;
    ASSERT_EQ(pictures.size(), 4u) << "a picture for each item of the pictured lists";
    // The picture on the line of the text.
    const auto besideOf = [&](const char* text) {
        const Rect& line = texts[text];
        const auto found = std::ranges::find_if(pictures, [&](const Rect& picture) {
            return picture.Center().y > line.y && picture.Center().y < line.Max().y;
        });
        return found == pictures.end() ? Rect{} : *found;
    };
    // The right-to-left items' pictures past their text's right end; the left-to-right one's before its text.
    EXPECT_LT(besideOf("左の絵の印").Max().x, texts["左の絵の印"].x);
    EXPECT_GT(besideOf("限定ガチャ").x, texts["限定ガチャ"].Max().x);
    EXPECT_GT(besideOf("下げた後の絵").x, texts["下げた後の絵"].Max().x);
    EXPECT_EQ(texts["限定ガチャ"].Max().x, texts["ログインボーナス"].Max().x);
    // Inside, after the indent of two ems: the text of an indented right-to-left item ends two ems and the marker's
    // room before the items' right edge, and the picture lies in that room.
    EXPECT_EQ(texts["一字下げた印"].Max().x, texts["二つ目の印"].Max().x);
    EXPECT_LT(texts["一字下げた印"].Max().x, texts["限定ガチャ"].Max().x - 40);
    EXPECT_LE(besideOf("下げた後の絵").Max().x, texts["限定ガチャ"].Max().x - 40);
    game.Screenshot("web/notice-right-to-left-pictured-and-indented-lists");
}
