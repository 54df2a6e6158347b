// What pages may take of the game: transfers in flight for every pane together, the descriptors kept for saves and the
// page process, and threads that the system may refuse. And a page shown that cannot be laid out again.
#include "platform/web/WebView.h"

#include "platform/core/Threads.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/OpenFiles.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Text.h"
#include "platform/web/PageJob.h"
#include "platform/web/PageProcess.h"
#include "platform/web/PageTransfer.h"
#include "platform/web/WebRequest.h"
#include "support/BlackHole.h"
#include "support/Drawing.h"
#include "support/FileLimits.h"
#include "support/LoopbackServer.h"
#include "support/OwnProcess.h"
#include "support/RealThreads.h"
#include "support/TestNameServer.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <thread>

namespace {

/// A page of boxes and pictures, each picture at `origin` under `folder`.
std::string PageOfPictures(const std::string& origin, std::string_view folder, size_t pictures) {
    std::string page = R"(<div style="height: 40px; background: #f4e8d0"></div>)";
    for (size_t i = 0; i < pictures; ++i) {
        page += fmt::format(R"(<img src="{}/{}/{}.png">)", origin, folder, i);
    }
    return page;
}

/// The lines of text that the pane shows, from back to front.
std::vector<std::string> ShownText(const Handle<WebView>& pane) {
    std::vector<std::string> lines;
    for (const Handle<Text>& text : pane->GetNode()->GetComponentsInChildren<Text>())
        lines.push_back(text->GetText());
    return lines;
}

/// Tells the test run again under a limit of open files that it is that run, and what it is to show.
constexpr const char* FAIR_PAGE = "TSUDOI_TEST_FAIR_PAGE";
constexpr const char* WHOLE_ITEMS = "TSUDOI_TEST_WHOLE_ITEMS";
constexpr const char* SHORT_PAGE = "TSUDOI_TEST_SHORT_PAGE";
constexpr const char* SLOW_PICTURES = "TSUDOI_TEST_SLOW_PICTURES";

/// A page of pictures named from its own address, by target, each picture a dot.
std::map<std::string, std::string> PageAndPictures(size_t pictures) {
    const Bytes dot = OneBitPng(8);
    std::map<std::string, std::string> bodies{{"/page", PageOfPictures("", "p", pictures)}};
    for (size_t i = 0; i < pictures; ++i) {
        bodies[fmt::format("/p/{}.png", i)] = std::string(dot.begin(), dot.end());
    }
    return bodies;
}

/// Shows the page at `address` whole in a pane of its own, and gives the number of items that it takes.
size_t ItemsOfTheWholePage(const std::string& address) {
    const Handle<WebView> whole = WebView::Create({});
    whole->LoadURL(address);
    EXPECT_TRUE(RunUntilInTime([&] { return !whole->IsLoading(); }));
    const size_t items = whole->TakenItems();
    whole->GetNode()->Destroy();
    RunFrames(2);
    return items;
}

class WebViewTest : public testing::Test {
protected:
    void TearDown() override {
        PageJob::ReplaceLaunch({}, PageJob::DEADLINE);
        for (const Handle<WebView>& pane : panes) {
            if (pane) {
                pane->GetNode()->Destroy();
            }
        }
        RunFrames(2);
        EXPECT_EQ(PageTransfer::InFlight() + PageTransfer::Waiting(), 0u) << "a closed pane's transfers all go";
    }

    Handle<WebView> Open(const std::string& address) {
        const Handle<WebView> pane = panes.emplace_back(WebView::Create({}));
        pane->LoadURL(address);
        return pane;
    }

    std::vector<Handle<WebView>> panes;
};

} // namespace

TEST_F(WebViewTest, APageWhoseNewLayoutFailsGoesOnShowingAsItWasAndTheFailureIsLogged) {
    const Bytes dot = OneBitPng(8);
    WebView::ReplaceNetwork([&](const std::string& address) -> std::optional<std::string> {
        if (address.ends_with(".png")) {
            return std::string(dot.begin(), dot.end());
        }
        return R"(<p style="background: #f4e8d0">お知らせ</p><img src="dot.png">)";
    });
    CapturedLog log;
    const Handle<WebView> pane = Open("https://news.example/today");
    // Shown first without its picture; laid out again with it, in a process that crashes.
    ASSERT_TRUE(RunUntilInTime([&] { return pane->TakenItems() > 0; }));
    const size_t shown = pane->TakenItems();
    PageJob::ReplaceLaunch({"--crash"}, PageJob::DEADLINE);
    ASSERT_TRUE(RunUntilInTime([&] { return !pane->IsLoading(); }));
    EXPECT_EQ(pane->TakenItems(), shown) << "the page shown stays shown";
    // Under the address sanitizer, whose report of the crash reads a file, the process ends on its seal.
    const char* crashed = PageProcess::IS_SANITIZED ? "made a system call that its seal forbids" : "stopped on signal";
    EXPECT_TRUE(log.Has(fmt::format("https://news.example/today: the page process {}", crashed))) << log.Text();
}

// A page shown whose pictures come in a moment's shortage of files finds no room for its page process as it is laid
// out again with them. It goes on showing as it was and waits for files, as its transfers do, and shows whole once
// they are free; past its longest wait it gives up, as a page that cannot be laid out again does.
TEST_F(WebViewTest, APageWhosePicturesComeInAMomentsShortageOfFilesShowsWholeOnceTheyAreFree) {
    const Bytes dot = OneBitPng(8);
    const SoftLimit limit(static_cast<rlim_t>(OpenFiles::CountOpen() + 256));
    // Taken as the first picture is read for the layout that holds them, so that its page process finds none.
    std::optional<HeldFiles> shortage;
    bool isShort = false;
    WebView::ReplaceNetwork([&](const std::string& address) -> std::optional<std::string> {
        if (address.ends_with(".png")) {
            if (isShort && !shortage)
                shortage.emplace(OpenFiles::PAGE_PROCESS_FILES - 1);
            return std::string(dot.begin(), dot.end());
        }
        return R"(<p>お知らせ</p><img src="a.png"><img src="b.png">)";
    });
    const size_t whole = [&] {
        const Handle<WebView> pane = Open("https://news.example/whole");
        EXPECT_TRUE(RunUntilInTime([&] { return !pane->IsLoading(); }));
        const size_t items = pane->TakenItems();
        pane->GetNode()->Destroy();
        RunFrames(2);
        return items;
    }();
    for (const bool isGivenUp : {false, true}) {
        SCOPED_TRACE(isGivenUp ? "files never free within its longest wait" : "files free within its longest wait");
        const auto wait = isGivenUp ? std::chrono::milliseconds(500) : std::chrono::milliseconds(20000);
        PageTransfer::ReplaceLongestWait(wait);
        CapturedLog log;
        shortage.reset();
        isShort = true;
        const Handle<WebView> pane = Open(fmt::format("https://news.example/{}", isGivenUp));
        ASSERT_TRUE(RunUntilInTime([&] { return shortage.has_value(); }));
        const size_t shown = pane->TakenItems();
        ASSERT_LT(shown, whole) << "shown without its pictures";
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(isGivenUp ? 1500 : 300);
             std::chrono::steady_clock::now() < until; RunFrames(1))
            shortage->Hold();
        if (isGivenUp) {
            EXPECT_FALSE(pane->IsLoading()) << "it gives up past its longest wait";
            EXPECT_EQ(pane->TakenItems(), shown) << "and goes on showing as it was";
            EXPECT_TRUE(log.Has("the page process cannot start")) << log.Text();
        } else {
            EXPECT_TRUE(pane->IsLoading()) << "it waits for files";
            EXPECT_EQ(pane->TakenItems(), shown);
            EXPECT_TRUE(log.Has("it is laid out again once files are free")) << log.Text();
            shortage.reset();
            ASSERT_TRUE(RunUntilInTime([&] { return !pane->IsLoading(); }));
            EXPECT_EQ(pane->TakenItems(), whole) << "every picture shown" << log.Text();
        }
        isShort = false;
        shortage.reset();
        pane->GetNode()->Destroy();
        RunFrames(2);
    }
}

TEST_F(WebViewTest, APicturesCredentialsNeverReachTheLog) {
    // A page's author may write a user and a password into what the page refers to; a picture that cannot be had is
    // logged by its address, which shows neither, nor its query.
    const LoopbackServer site(
        {{"/notice",
          R"(<p style="background: #f4e8d0">お知らせ</p><img src="http://player:secret@127.0.0.1:1/lost.png?key=hidden">)"}});
    WebView::ReplaceNetwork({});
    CapturedLog log;
    const Handle<WebView> pane =
        Open("http://guest:password@" + site.Origin().substr(std::string("http://").size()) + "/notice");
    ASSERT_TRUE(RunUntilInTime([&] { return !pane->IsLoading() && log.Has("lost.png"); })) << log.Text();
    EXPECT_TRUE(log.Has("http://127.0.0.1:1/lost.png: ")) << log.Text();
    EXPECT_FALSE(log.Has("secret")) << log.Text();
    EXPECT_FALSE(log.Has("password")) << log.Text();
    EXPECT_FALSE(log.Has("hidden")) << log.Text();
}

TEST_F(WebViewTest, APictureThatCannotBeShownIsWarnedOfWithoutTheCredentialsItsReferenceHolds) {
    // The page process names a picture by the reference that the page writes, which the pane logs: written without
    // its scheme, it carries its user and password all the same.
    WebView::ReplaceNetwork([](const std::string& address) -> std::optional<std::string> {
        if (Strings::Contains(address, "broken.png"))
            return "not a picture";
        return R"(<p style="background: #f4e8d0">お知らせ</p><img src="//player:secret@pics.example/broken.png?key=hidden">)";
    });
    CapturedLog log;
    const Handle<WebView> pane = Open("https://news.example/today");
    ASSERT_TRUE(RunUntilInTime([&] { return log.Has("not a usable PNG picture"); })) << log.Text();
    EXPECT_TRUE(log.Has("//pics.example/broken.png: not a usable PNG picture")) << log.Text();
    EXPECT_FALSE(log.Has("secret")) << log.Text();
    EXPECT_FALSE(log.Has("hidden")) << log.Text();
}

TEST_F(WebViewTest, APictureAtAnAddressThatThePaneDoesNotFetchShowsItsText) {
    WebView::ReplaceNetwork([](const std::string&) -> std::optional<std::string> {
        return R"(<p>お知らせ<img src="ftp://pics.example/banner.png" alt="（バナー）">)";
    });
    const Handle<WebView> pane = Open("https://news.example/today");
    const auto shows = [&] {
        const std::vector<std::string> lines = ShownText(pane);
        return std::ranges::find(lines, "お知らせ（バナー）") != lines.end();
    };
    EXPECT_TRUE(RunUntilInTime([&] { return !pane->IsLoading() && shows(); }));
}

TEST_F(WebViewTest, ThePanesTransfersTogetherKeepToTheirBoundAndAClosedPanesQueuedOnesNeverStart) {
    constexpr size_t PICTURES = 12;
    const std::vector<std::string> names{"a", "b", "c"};
    static_assert(3 * PICTURES > PageTransfer::MAX_IN_FLIGHT + PICTURES);
    const LoopbackServer pictures;
    std::map<std::string, std::string> pages;
    for (const std::string& name : names) {
        pages["/" + name] = PageOfPictures(pictures.Origin(), name, PICTURES);
    }
    const LoopbackServer site(pages);
    WebView::ReplaceNetwork({});
    for (const std::string& name : names) {
        Open(site.Origin() + "/" + name);
    }
    size_t mostInFlight = 0;
    const auto count = [&] { mostInFlight = std::max(mostInFlight, PageTransfer::InFlight()); };
    ASSERT_TRUE(RunUntilInTime([&] {
        count();
        // Every picture asked for or waiting.
        return pictures.Held().size() >= PageTransfer::MAX_IN_FLIGHT &&
               pictures.Held().size() + PageTransfer::Waiting() == names.size() * PICTURES;
    }));
    for (int frame = 0; frame < 10; ++frame, RunFrames(1)) {
        count();
    }
    EXPECT_EQ(mostInFlight, PageTransfer::MAX_IN_FLIGHT);
    EXPECT_EQ(pictures.Held().size(), PageTransfer::MAX_IN_FLIGHT) << "no more than the bound were asked for";

    // The pane with the fewest pictures under way, and some waiting, closes, and then the one with the most: what they
    // had under way makes room for the last one's, which all start, and none of the first one's that waited is ever
    // asked for, though there is room for them.
    const auto heldUnder = [&](size_t pane) { return pictures.HeldUnder("/" + names[pane]); };
    std::vector<size_t> order{0, 1, 2};
    std::ranges::stable_sort(order, {}, heldUnder);
    const auto [first, last, most] = std::tuple(order[0], order[1], order[2]);
    const size_t itsOwn = heldUnder(first);
    ASSERT_LT(itsOwn, PICTURES);
    ASSERT_GT(heldUnder(most), 0u);
    panes[first]->GetNode()->Destroy();
    RunFrames(1);
    panes[most]->GetNode()->Destroy();
    ASSERT_TRUE(RunUntilInTime([&] {
        count();
        return heldUnder(last) == PICTURES;
    }));
    for (int frame = 0; frame < 10; ++frame, RunFrames(1)) {
        count();
    }
    EXPECT_EQ(mostInFlight, PageTransfer::MAX_IN_FLIGHT);
    EXPECT_EQ(PageTransfer::InFlight(), PICTURES) << "the last pane's pictures are all under way";
    EXPECT_EQ(PageTransfer::Waiting(), 0u);
    EXPECT_EQ(heldUnder(first), itsOwn) << "the closed pane's waiting pictures never start";
}

TEST_F(WebViewTest, AGameRequestGoesAtOnceWhilePagesPicturesFillEveryPlace) {
    constexpr size_t PICTURES = 40;
    const LoopbackServer pictures;
    const LoopbackServer site({{"/page", PageOfPictures(pictures.Origin(), "p", PICTURES)}, {"/game", "{}"}});
    WebView::ReplaceNetwork({});
    Open(site.Origin() + "/page");
    Open(site.Origin() + "/page");
    ASSERT_TRUE(RunUntilInTime([&] {
        return pictures.Held().size() >= PageTransfer::MAX_IN_FLIGHT &&
               pictures.Held().size() + PageTransfer::Waiting() == 2 * PICTURES;
    }));
    ASSERT_EQ(pictures.Held().size(), PageTransfer::MAX_IN_FLIGHT);
    const size_t waiting = PageTransfer::Waiting();

    WebRequest request(site.Origin() + "/game");
    request.Send();
    ASSERT_TRUE(RunUntilInTime([&] { return request.IsDone(); }));
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Text(), "{}");
    EXPECT_EQ(PageTransfer::InFlight(), PageTransfer::MAX_IN_FLIGHT) << "the pages' pictures are all still under way";
    EXPECT_EQ(PageTransfer::Waiting(), waiting);
}

// Short of descriptors, a page's transfers wait for room rather than being refused, and go as files close; a page
// process that has no room is refused, and its pane says why. A save and its folder's sync still succeed.
TEST_F(WebViewTest, ShortOfDescriptorsTransfersWaitAPageProcessSaysWhyInItsPaneAndASaveStillSucceeds) {
    constexpr size_t PICTURES = 8;
    const LoopbackServer pictures;
    const std::string page = Device::DataFolder() + "/notice.html";
    ASSERT_TRUE(Files::WriteText(page, PageOfPictures(pictures.Origin(), "p", PICTURES)));
    WebView::ReplaceNetwork({});
    const SoftLimit limit(static_cast<rlim_t>(OpenFiles::CountOpen() + 256));
    const auto expectASave = [](const CapturedLog& log) {
        const std::string save = Device::DataFolder() + "/save.json";
        ASSERT_TRUE(Files::WriteText(save, "saved"));
        Files::WaitForWrites();
        EXPECT_EQ(Files::ReadText(save), "saved");
        EXPECT_FALSE(log.Has("power cut")) << log.Text();
        EXPECT_FALSE(log.Has("was not saved")) << log.Text();
    };
    {
        SCOPED_TRACE("no room for a transfer with none in flight");
        const LoopbackServer site({{"/page", PageOfPictures(pictures.Origin(), "p", PICTURES)}});
        CapturedLog log;
        HeldFiles held(OpenFiles::TRANSFER_FILES - 1);
        const Handle<WebView> pane = Open(site.Origin() + "/page");
        RunFrames(30);
        EXPECT_EQ(PageTransfer::Waiting(), 1u) << "the page waits, and is never refused";
        EXPECT_EQ(PageTransfer::InFlight(), 0u);
        held.Release();
        EXPECT_TRUE(RunUntilInTime([&] { return pane->TakenItems() > 0 && pictures.Held().size() == PICTURES; }))
            << "it goes, and its pictures after it, once files close";
        EXPECT_FALSE(log.Has("cannot start")) << log.Text();
        pane->GetNode()->Destroy();
        RunFrames(2);
    }
    {
        SCOPED_TRACE("room for the page process and a transfer or two");
        // The last page's connections close on both sides, each in its own time: those that closed after the files
        // were held would make room for more transfers.
        ASSERT_TRUE(RunUntilInTime([&] { return pictures.HeldNow() == 0; }));
        CapturedLog log;
        const size_t before = pictures.Held().size();
        HeldFiles held(2 * OpenFiles::TRANSFER_FILES + 1);
        const Handle<WebView> pane = Open("file://" + page);
        ASSERT_TRUE(RunUntilInTime([&] { return pane->TakenItems() > 0 && pictures.Held().size() > before; }));
        RunFrames(30);
        // Until those sent have all reached the server, and so hold their sockets.
        ASSERT_TRUE(RunUntilInTime([&] { return pictures.Held().size() - before == PageTransfer::InFlight(); }));
        const size_t sent = pictures.Held().size() - before;
        EXPECT_LT(sent, PICTURES) << "the rest wait";
        EXPECT_EQ(PageTransfer::Waiting(), PICTURES - sent);
        EXPECT_GE(OpenFiles::Limit() - OpenFiles::CountOpen(), OpenFiles::SAVE_FILES) << "what a save takes is free";
        EXPECT_TRUE(pane->IsLoading());
        EXPECT_FALSE(log.Has("/p/")) << "no picture is refused" << log.Text();
        expectASave(log);
        held.Release();
        EXPECT_TRUE(RunUntilInTime([&] { return pictures.Held().size() == before + PICTURES; }))
            << "they go as files close";
        pane->GetNode()->Destroy();
        RunFrames(2);
    }
    {
        SCOPED_TRACE("no room for the page process");
        CapturedLog log;
        // The last page's connections close on both sides, the loopback server's too, each in its own time: every
        // file freed is held again, until none has been for half a second, so that the page process finds no room.
        HeldFiles held(OpenFiles::PAGE_PROCESS_FILES - 1);
        auto quietSince = std::chrono::steady_clock::now();
        size_t count = held.Count();
        ASSERT_TRUE(RunUntilInTime([&] {
            held.Hold();
            if (held.Count() != count) {
                count = held.Count();
                quietSince = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - quietSince > std::chrono::milliseconds(500);
        }));
        const Handle<WebView> pane = Open("file://" + page);
        ASSERT_TRUE(RunUntilInTime([&] {
            held.Hold();
            return !pane->IsLoading();
        }));
        RunFrames(2);
        EXPECT_THAT(ShownText(pane), testing::ElementsAre("このページは表示できません。",
                                                          "システムで同時に開けるファイルの数が足りないためです。"));
        EXPECT_TRUE(log.Has("the page process cannot start: the game holds")) << log.Text();
        EXPECT_EQ(pictures.Held().size(), 2 * PICTURES) << "only those of the pages before";
        expectASave(log);
        pane->GetNode()->Destroy();
        RunFrames(2);
    }
}

TEST_F(WebViewTest, WithNoThreadToBeHadAPageIsRefusedWithItsReasonAndTheGameGoesOn) {
    const PageInput page{.address = "https://news.example/job", .html = "<p>x", .viewSize = {100, 100}};
    const std::string noThread = fmt::format("({})", std::system_error(EAGAIN, std::generic_category()).what());
    CapturedLog log;
    // A job whose writer cannot start is refused before it has a process.
    Threads::RefuseNext(1);
    const std::unique_ptr<PageJob> refused = PageJob::Start(page);
    EXPECT_TRUE(refused->IsDone());
    EXPECT_EQ(refused->ProcessId(), 0);
    const Result<LaidOutPage> refusal = refused->Take();
    ASSERT_FALSE(refusal);
    EXPECT_EQ(refusal.Error(),
              "the page process cannot be given its page: no thread can be started for it " + noThread);

    // A process ended with no thread to reap it is reaped by a job that follows.
    PageJob::ReplaceLaunch({"--hang"}, std::chrono::minutes(1));
    std::unique_ptr<PageJob> ended = PageJob::Start(page);
    const int endedProcess = ended->ProcessId();
    ASSERT_GT(endedProcess, 0);
    Threads::RefuseNext(1);
    ended.reset();
    {
        const std::unique_ptr<PageJob> following = PageJob::Start(page);
        ASSERT_GT(following->ProcessId(), 0);
        EXPECT_TRUE(WaitInTime([&] { return !following->IsDone() && kill(endedProcess, 0) != 0 && errno == ESRCH; }))
            << "the ended process is reaped";
    }
    PageJob::ReplaceLaunch({}, PageJob::DEADLINE);

    // A pane whose job's thread cannot start fails its page with the reason, and the game goes on: its frames run, and
    // the next page shows.
    WebView::ReplaceNetwork([](const std::string&) -> std::optional<std::string> { return "<p>お知らせ</p>"; });
    Threads::RefuseNext(1);
    const Handle<WebView> pane = Open("https://news.example/first");
    ASSERT_TRUE(RunUntil([&] { return !pane->IsLoading(); }));
    RunFrames(2);
    EXPECT_THAT(ShownText(pane), testing::ElementsAre("このページは表示できません。",
                                                      "システムが新しいスレッドを始められないためです。"));
    EXPECT_TRUE(
        log.Has("https://news.example/first: the page cannot be laid out: no thread can be started for it " + noThread))
        << log.Text();
    pane->LoadURL("https://news.example/second");
    EXPECT_TRUE(RunUntilInTime([&] { return pane->TakenItems() > 0; }));
}

// A page on a name whose IPv6 address is lost, and whose IPv4 one answers late, was left blank with no word: it shows.
// One that the network does not bring says so in its pane, and why, where it was left blank.
TEST_F(WebViewTest, APageOnANameWhoseFirstFamilyIsLostShowsAndOneThatCannotBeReachedSaysWhy) {
    const LoopbackServer site({{"/notice", "<p>お知らせ</p>"}});
    const std::string port = site.Origin().substr(site.Origin().rfind(':') + 1);
    const BlackHole lost("::1", static_cast<uint16_t>(std::stoi(port)));
    const TestNameServer names([](const std::string& name) -> std::optional<TestNameServer::Records> {
        if (name != "news.test")
            return std::nullopt;
        return TestNameServer::Records{.ipv4 = {"127.0.0.1"},
                                       .ipv6 = {"::1"},
                                       .ipv4After = std::chrono::milliseconds(500),
                                       .ipv6After = std::chrono::milliseconds(0)};
    });
    WebView::ReplaceNetwork({});
    const Handle<WebView> shown = Open(fmt::format("http://news.test:{}/notice", port));
    ASSERT_TRUE(RunUntilInTime([&] { return !shown->IsLoading() && shown->TakenItems() > 0; }));
    EXPECT_THAT(ShownText(shown), testing::Contains("お知らせ"));

    CapturedLog log;
    const Handle<WebView> unreached = Open("http://127.0.0.1:1/notice");
    ASSERT_TRUE(RunUntilInTime([&] { return !unreached->IsLoading() && unreached->TakenItems() > 0; }));
    EXPECT_THAT(ShownText(unreached),
                testing::ElementsAre("このページは表示できません。", "サーバーに接続できないためです。"));
    EXPECT_TRUE(log.Has("http://127.0.0.1:1/notice: ")) << log.Text();
}

TEST_F(WebViewTest, APageOfThreeHundredPicturesOnNamesNeverFoundOpenedAndClosedTwelveTimesLeavesPagesAndSavesWhole) {
    constexpr size_t PICTURES = 300;
    constexpr int OPENINGS = 12;
    // A name server that takes every query and never answers, as any page's author can name hosts under.
    const int nameServer = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    ASSERT_EQ(bind(nameServer, reinterpret_cast<sockaddr*>(&local), size), 0);
    getsockname(nameServer, reinterpret_cast<sockaddr*>(&local), &size);
    WebRequest::SetNameServers(fmt::format("127.0.0.1:{}", ntohs(local.sin_port)));
    std::string page = R"(<div style="height: 40px; background: #f4e8d0"></div>)";
    for (size_t i = 0; i < PICTURES; ++i) {
        page += fmt::format(R"(<img src="http://picture{}.never.test/{}.png">)", i, i);
    }
    const LoopbackServer site({{"/pictures", page}, {"/fair", R"(<p style="background: #f4e8d0">お知らせ</p>)"}});
    WebView::ReplaceNetwork({});
    // The usual limit, under which the game had run out of descriptors by the eighth opening.
    const SoftLimit limit(1024);
    CapturedLog log;
    // Counted once the network's thread runs, with what it holds for the whole run.
    WebRequest first(site.Origin() + "/fair");
    first.Send();
    ASSERT_TRUE(WaitInTime([&] { return first.IsDone(); }));
    const int before = OpenFiles::CountOpen();
    size_t most = 0;
    for (int opening = 0; opening < OPENINGS; ++opening) {
        SCOPED_TRACE(fmt::format("opening {}", opening + 1));
        const Handle<WebView> pane = Open(site.Origin() + "/pictures");
        ASSERT_TRUE(RunUntilInTime([&] {
            most = std::max(most, PageTransfer::InFlight());
            return pane->TakenItems() > 0 && PageTransfer::InFlight() >= PageTransfer::MAX_IN_FLIGHT;
        })) << "the page is shown and its pictures' names looked up";
        pane->GetNode()->Destroy();
        RunFrames(1);
    }
    EXPECT_EQ(most, PageTransfer::MAX_IN_FLIGHT);

    const Handle<WebView> fair = Open(site.Origin() + "/fair");
    ASSERT_TRUE(RunUntilInTime([&] { return !fair->IsLoading(); }));
    EXPECT_GT(fair->TakenItems(), 0u) << "a fair page of another address shows, from a page process that starts";
    const std::string save = Device::DataFolder() + "/save.json";
    ASSERT_TRUE(Files::WriteText(save, "saved"));
    Files::WaitForWrites();
    EXPECT_EQ(Files::ReadText(save), "saved");
    EXPECT_FALSE(log.Has("power cut")) << log.Text();
    EXPECT_FALSE(log.Has("cannot start")) << log.Text();
    EXPECT_FALSE(log.Has("Too many open files")) << log.Text();
    // The closed panes' lookups went with them.
    EXPECT_LE(OpenFiles::CountOpen(), before);
    close(nameServer);
}

// Under a low hard limit of open files, a page's transfers that find no room wait their turn, and their budget is what
// the limit leaves past the game's own: a fair page comes whole at every limit from the least that the game needs on.
// Each limit is tried in a process of its own, holding the most that the game holds of its own, while this one serves
// the page.
TEST_F(WebViewTest, AFairPageOfThirtyPicturesShowsWholeUnderHardLimitsOfOpenFilesFromTheLeastTo256) {
    if (const char* address = std::getenv(FAIR_PAGE)) {
        std::vector<int> own;
        while (OpenFiles::CountOpen() < OpenFiles::GAME_FILES) {
            own.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
        }
        WebView::ReplaceNetwork({});
        CapturedLog log;
        const Handle<WebView> pane = Open(address);
        ASSERT_TRUE(RunUntilInTime([&] { return !pane->IsLoading(); }));
        EXPECT_EQ(pane->TakenItems(), std::stoul(std::getenv(WHOLE_ITEMS)));
        EXPECT_FALSE(log.Has("cannot start")) << log.Text();
        EXPECT_FALSE(log.Has("Too many open files")) << log.Text();
        fmt::print("limit {}, {} files held before the page\n", OpenFiles::Limit(), OpenFiles::GAME_FILES);
        for (const int file : own) {
            close(file);
        }
        return;
    }
    constexpr size_t PICTURES = 30;
    // A fast server: it answers each at once.
    const LoopbackServer site(PageAndPictures(PICTURES));
    const std::string address = site.Origin() + "/page";
    WebView::ReplaceNetwork({});
    const size_t items = ItemsOfTheWholePage(address);
    for (const int limit : {OpenFiles::LEAST, 64, 72, 80, 88, 96, 128, 150, 192, 256}) {
        SCOPED_TRACE(fmt::format("a hard limit of {}", limit));
        const OwnProcessRun run =
            OwnProcess({fmt::format("{}={}", FAIR_PAGE, address), fmt::format("{}={}", WHOLE_ITEMS, items)}, limit)
                .Wait(2 * REAL_TIME_WAIT);
        EXPECT_TRUE(run.passed) << run.printed;
        EXPECT_TRUE(Strings::Contains(run.printed, fmt::format("limit {},", limit))) << run.printed;
    }
}

// Below the least limit, a page's transfer that finds no file free waits for one as long as a request may run, and
// goes if one closes within that time; with nothing left to close it ends then, its cause in the log, and the pane
// stops loading. Tried in a process of its own under a hard limit, while this one serves the page.
TEST_F(WebViewTest, BelowTheLeastATransferWaitsForAFileNoLongerThanARequestMayRunAndThenEndsWithItsCause) {
    if (const char* address = std::getenv(SHORT_PAGE)) {
        ASSERT_LT(OpenFiles::Limit(), OpenFiles::LEAST);
        WebView::ReplaceNetwork({});
        // One file fewer than a transfer needs beside those kept for saves.
        const int free = OpenFiles::KeptFree() + OpenFiles::TRANSFER_FILES - 1;
        {
            SCOPED_TRACE("a file closes within the wait");
            PageTransfer::ReplaceLongestWait(std::chrono::seconds(3));
            CapturedLog log;
            HeldFiles held(free);
            const Handle<WebView> pane = Open(address);
            RunFrames(20);
            EXPECT_EQ(PageTransfer::Waiting(), 1u) << "it waits";
            held.Release();
            ASSERT_TRUE(RunUntilInTime([&] { return !pane->IsLoading(); }));
            EXPECT_GT(pane->TakenItems(), 0u) << "it came";
            EXPECT_FALSE(log.Has("too many open files")) << log.Text();
            pane->GetNode()->Destroy();
            RunFrames(2);
        }
        {
            SCOPED_TRACE("nothing closes");
            constexpr std::chrono::milliseconds WAIT{400};
            PageTransfer::ReplaceLongestWait(WAIT);
            CapturedLog log;
            HeldFiles held(free);
            const auto start = std::chrono::steady_clock::now();
            const Handle<WebView> pane = Open(address);
            // What the last page's connection frees as it closes is taken again, so that none is ever free.
            ASSERT_TRUE(RunUntilInTime([&] {
                held.Hold();
                return !pane->IsLoading();
            })) << "the pane stops loading";
            EXPECT_GE(std::chrono::steady_clock::now() - start, WAIT);
            EXPECT_EQ(pane->TakenItems(), 0u);
            EXPECT_EQ(PageTransfer::Waiting() + PageTransfer::InFlight(), 0u);
            EXPECT_TRUE(log.Has("the transfer cannot start: the game holds")) << log.Text();
            EXPECT_TRUE(log.Has("too many open files")) << log.Text();
        }
        fmt::print("the short run ran\n");
        return;
    }
    const LoopbackServer site({{"/page", "<p>Notice</p>"}});
    const OwnProcessRun run =
        OwnProcess({fmt::format("{}={}", SHORT_PAGE, site.Origin() + "/page")}, OpenFiles::LEAST - 12)
            .Wait(2 * REAL_TIME_WAIT);
    EXPECT_TRUE(run.passed) << run.printed;
    EXPECT_TRUE(Strings::Contains(run.printed, "the short run ran")) << run.printed;
}

// Under a hard limit that lets two transfers run at once, two panes' pictures behind a slow server wait in line far
// longer than a transfer may wait for files, and the system then has a moment's shortage: first room for one transfer
// beside one in flight and no more, while the game holds the rest, then none at all for a moment. A transfer's files
// are counted once (one in flight that has its socket holds its files already), and its wait for files begins only
// when it finds none: every picture comes and none is refused. Tried in a process of its own, holding the most that the
// game holds of its own, while this one serves the pages.
TEST_F(WebViewTest, TwoPanesOfPicturesBehindASlowServerComeWholeThroughAMomentsShortageOfFiles) {
    // Enough that the first pane's last picture comes after the shortage: a page laid out again with its pictures
    // in the middle of it would find no room for its page process, and show without them.
    constexpr size_t PICTURES = 40;
    constexpr auto ANSWER_AFTER = std::chrono::milliseconds(300);
    constexpr int LIMIT = 64;
    if (const char* address = std::getenv(SLOW_PICTURES)) {
        WebView::ReplaceNetwork({});
        // Counted once the network's thread runs, with what it holds for the whole run, as the game's own are.
        WebRequest request(address);
        request.Send();
        ASSERT_TRUE(WaitInTime([&] { return request.IsDone(); }));
        std::vector<int> own;
        while (OpenFiles::CountOpen() < OpenFiles::GAME_FILES) {
            own.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
        }
        ASSERT_EQ(PageTransfer::MostInFlight(), 2u);
        // Far less than a request may run, so that the pictures wait behind those in flight for longer than it, and
        // far more than the moment without room, so that a loaded machine still ends that moment within it.
        constexpr auto WAIT = std::chrono::seconds(2);
        PageTransfer::ReplaceLongestWait(WAIT);
        CapturedLog log;
        const Handle<WebView> first = Open(address);
        const Handle<WebView> second = Open(address);
        const auto runFor = [](std::chrono::milliseconds time, const std::function<void()>& each) {
            for (const auto until = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < until;
                 RunFrames(1))
                each();
        };
        ASSERT_TRUE(RunUntilInTime([&] { return first->TakenItems() > 0 && second->TakenItems() > 0; }));
        runFor(WAIT, [] {});
        {
            // No more than a transfer's files and one beside those kept for saves: a transfer beside one in flight
            // that holds its socket.
            SCOPED_TRACE("room for one transfer more");
            HeldFiles held(OpenFiles::TRANSFER_FILES + OpenFiles::SAVE_FILES + 1);
            // Those in flight as it began end within the first half second.
            runFor(std::chrono::milliseconds(500), [&] { held.Hold(); });
            size_t most = 0;
            runFor(std::chrono::seconds(1), [&] {
                held.Hold();
                most = std::max(most, PageTransfer::InFlight());
            });
            EXPECT_EQ(most, PageTransfer::MostInFlight()) << "a transfer goes where the files that it needs are free";
        }
        {
            SCOPED_TRACE("no room for a moment");
            HeldFiles held(OpenFiles::TRANSFER_FILES + OpenFiles::SAVE_FILES - 1);
            runFor(std::chrono::milliseconds(300), [&] { held.Hold(); });
        }
        EXPECT_GT(PageTransfer::Waiting(), 0u) << "pictures waited through the whole shortage";
        ASSERT_TRUE(RunUntilInTime([&] { return !first->IsLoading() && !second->IsLoading(); }));
        const size_t items = std::stoul(std::getenv(WHOLE_ITEMS));
        EXPECT_EQ(first->TakenItems(), items) << log.Text();
        EXPECT_EQ(second->TakenItems(), items) << log.Text();
        EXPECT_FALSE(log.Has("too many open files")) << log.Text();
        fmt::print("the slow run ran\n");
        for (const int file : own) {
            close(file);
        }
        return;
    }
    const LoopbackServer site(PageAndPictures(PICTURES), ANSWER_AFTER);
    const std::string address = site.Origin() + "/page";
    WebView::ReplaceNetwork({});
    const size_t items = ItemsOfTheWholePage(address);
    const OwnProcessRun run =
        OwnProcess({fmt::format("{}={}", SLOW_PICTURES, address), fmt::format("{}={}", WHOLE_ITEMS, items)}, LIMIT)
            .Wait(2 * REAL_TIME_WAIT);
    EXPECT_TRUE(run.passed) << run.printed;
    EXPECT_TRUE(Strings::Contains(run.printed, "the slow run ran")) << run.printed;
}

TEST_F(WebViewTest, APageScrolledSidewaysThatFitsWhenLaidOutAgainShowsFromItsLeftEdge) {
    float width = 0;
    WebView::ReplaceNetwork([&](const std::string&) -> std::optional<std::string> {
        return fmt::format(R"(<body style="margin: 0"><div style="width: {}px; height: 40px; background: #f4e8d0">)",
                           static_cast<int>(width));
    });
    const Handle<WebView> pane = panes.emplace_back(WebView::Create({}));
    RunFrames();
    const Handle<Node> view = pane->GetNode()->Find("Pane");
    const Handle<Node> page = view->Find("Page");
    const float whole = view->Size().x;
    // A box wider than the pane with a margin, narrower than the pane without it.
    pane->SetMargins(0, 0, 400, 0);
    const float narrow = view->Size().x;
    ASSERT_LT(narrow + 100, whole);
    width = (narrow + whole) / 2;
    pane->LoadURL("https://news.example/wide");
    ASSERT_TRUE(RunUntilInTime([&] { return !pane->IsLoading() && pane->TakenItems() > 0; }));
    InputFeed::PressKey(EditKey::Right);
    RunFrames(2);
    ASSERT_LT(page->AnchoredPosition().x, -10) << "scrolled sideways";

    pane->SetMargins(0, 0, 0, 0);
    ASSERT_TRUE(RunUntilInTime([&] { return !pane->IsLoading() && page->Size().x == view->Size().x; }));
    RunFrames(2);
    EXPECT_EQ(page->AnchoredPosition().x, 0) << "the page fits";
    InputFeed::PressKey(EditKey::Right);
    RunFrames(2);
    EXPECT_EQ(page->AnchoredPosition().x, 0) << "and never moves sideways";
}
