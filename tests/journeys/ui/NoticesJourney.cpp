/*
 * Drives the game's notices, help pages, event banners and web view as a player would, and checks
 * what is shown, logged and asked for. Before each test the web view's network is replaced by a
 * function that answers addresses with small HTML pages, and a scripted server is given five
 * notices to send. A test then opens a window, waits for a heading, taps links by their text and
 * compares addresses, nodes or request paths. Pages are laid out in real time while the interface
 * moves in game time, so waiting for a page and running game seconds are separate steps.
 */
#include "support/Journey.h"

#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/Texture.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/web/PageJob.h"
#include "platform/web/WebView.h"
#include "support/Drawing.h"
#include "support/GameRoot.h"
#include "support/RealThreads.h"
#include "support/ScriptedServer.h"
#include "support/TestDevice.h"
#include "support/TlsServer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"
#include "ui/framework/overlays/info/InfoBanner.h"
#include "ui/framework/overlays/info/InfoUI.h"
#include "ui/framework/overlays/info/InfoUIArg.h"
#include "ui/framework/overlays/web/WebViewGroup.h"
#include "ui/framework/overlays/web/WebViewWindow.h"
#include "ui/framework/overlays/web/WebViewWindowUI.h"
#include "ui/widgets/list/ScrollViewBase.h"

#include <gmock/gmock.h>

namespace {

using Texts = std::vector<std::string>;

// Doubled braces print as single ones, and the numbered fields let the id fill both "id", as a
// number, and "imgId", as a string. The year goes into "endAt" alone: Notice(4, ..., 3, 2001) ends
// on 2001-01-01 and is long over, while the default of 2999 keeps a notice current. The displayed
// period is the same for them all.
std::string Notice(int id, std::string_view url, int sort, int lastYear = 2999, int isFeatured = 0) {
    return fmt::format(R"({{"id": {0}, "imgId": "{0}", "url": "{1}", "sort": {2}, "isFeatured": {4},
                           "startAt": "2000-01-01T00:00:00", "endAt": "{3}-01-01T00:00:00",
                           "dispStartAt": "2000-04-01T09:05:00", "dispEndAt": "2000-04-15T23:59:00"}})",
                       id, url, sort, lastYear, isFeatured);
}

// The first match wins. "/news/update" may stand anywhere in the address, so a query after it does
// no harm, while the other cases must end the address. What matches nothing gets its own address
// as its heading, which lets a test wait for a page by the address that was asked for.
std::optional<std::string> Site(const std::string& address) {
    if (address.ends_with("/gem.png")) {
        const Bytes png = EncodePng(*Resources::Load<Texture>("ui/tokens/gem"));
        return std::string(png.begin(), png.end());
    }
    if (Strings::Contains(address, "/news/update")) {
        return R"(<h1>最新のおたより</h1><p><a href="message:https://news.example/festival">灯まつりのご案内</a>)"
               R"(<p><a href="message:pages/sample.html">なかのページ</a>)";
    }
    if (address.ends_with("/flag")) {
        // A NUL byte reads as a replacement character, and the page goes on.
        return std::string("<h1>日本からのおくりもの🇯🇵</"
                           "h1><p>家族より👩‍👩‍👧、届いた日に") +
               '\0' + "つづきを書きます。";
    }
    if (address.ends_with("/marks")) {
        // Each in a box five characters wide, marked at its right edge, where an element's edge falls at a line's end.
        return R"(<style>p { display: inline-block; vertical-align: top; width: 5em; margin: 0 48px 0 0; border-right: 2px solid #d04040 }</style>)"
               R"(<h1>メンテナンスのおしらせ</h1>)"
               R"(<p>あいうえ<span>お</span>」かき。<p>あいうえ<b>お</b>」かき。<p>あいうえお<a href="x">「</a>かきく)"
               R"(<p>ゴールド×<b>1,000</b>をどうぞ。<p>あいう<font color="#d04040">え</font>、<b>お</b>。かき)";
    }
    // The query is cut off, so a test need not know what was appended. Without a "?" find gives
    // npos, and substr then keeps the whole address.
    return "<h1>" + address.substr(0, address.find('?')) + "</h1>";
}

class NoticesJourney : public testing::Test {
protected:
    void SetUp() override {
        WebView::ReplaceNetwork(Site);
        // Notices 2 and 1 share sort 1 and are sent with the higher id first, so their order on
        // screen cannot come from the sort value alone. Number 3 has no web address, 4 is over and
        // 5 is the featured one.
        const Texts notices{Notice(2, "https://news.example/story", 1), Notice(1, "https://news.example/festival", 1),
                            Notice(3, "Transit:Top", 2), Notice(4, "https://news.example/over", 3, 2001),
                            Notice(5, "https://news.example/featured", 0, 2999, 1)};
        server.Answer("information/get_all", R"({"informations": [)" + Strings::Join(notices, ",") + "]}");
    }

    /// The page takes the touches of its links.
    void TapLink(const std::string& text) {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the text: (100,
        // 40) and (180, 60) give (140, 50). They are read before the two frames run, so the text
        // must already be at rest, or the tap lands beside it.
        const auto corners = game.WaitFor(ByText(text, "WebView"))->WorldCorners();
        game.RunFrames(2);
        game.TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }

    void WaitForPage(const std::string& heading) { game.WaitFor(ByText(heading, "WebView")); }
    /// Until the page and what it refers to are laid out, in real time.
    void WaitUntilLaidOut() {
        const auto view = game.Get<WebView>("WebView");
        // Game frames are run while real time passes, since the layout is waited for by the clock
        // and not by a number of frames. A failed ASSERT leaves this helper only, and the calling
        // test goes on.
        ASSERT_TRUE(WaitInTime([&] { return !view->IsLoading(); }, REAL_TIME_WAIT, [&] { game.RunFrames(); }))
            << "the page's layout";
    }
    /// A page's pictures come in a later layout than its text, in real time.
    void WaitForPicture() {
        const auto page = game.WaitFor("WebView/Page");
        ASSERT_TRUE(WaitInTime([&] { return !page->GetComponentsInChildren<RawImage>().empty(); }, REAL_TIME_WAIT,
                               [&] { game.RunFrames(); }))
            << "the picture";
    }
    // Brings in the nodes "Strip" and "Tabbed", so it has to come before they are looked up.
    static void AddHome() { Resources::Load<LayoutAsset>("test/Notices")->Instantiate({}); }

    // Members are built in the order they are declared, so the journey exists before the game root
    // is started, and the server is the first to be destroyed.
    Journey game;
    GameSystem& root = StartGameRoot();
    ScriptedServer server;
};

} // namespace

TEST_F(NoticesJourney, AShippedPageScrollsAndItsLinksAreChecked) {
    root.WebView()->Open("ヘルプ", "pages/sample.html");
    WaitForPage("あそびかた");
    const std::string copy = Device::DataFolder() + "/pages/sample.html";
    EXPECT_EQ(game.Get<WebView>("WebView")->Address(), "file://" + copy) << "opened from its copy";
    EXPECT_TRUE(Strings::Contains(Files::ReadText(copy).value_or(""), "あそびかた"));
    WaitForPicture();
    game.Screenshot("ui/web_view");
    TapLink("ファイル");
    TapLink("公式サイト");
    // Two links were tapped and one address was handed to the device, so the first link opened
    // nothing outside the game.
    EXPECT_EQ(TestDevice::Get().openedAddresses, Texts{"https://tsudoi.example/help"});
    TapLink("外のファイル");
    game.RunFrames(5);
    EXPECT_EQ(game.Get<WebView>("WebView")->Address(), "file://" + copy) << "no file outside the data folder";

    root.CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, "ページの上に");
    game.Tap("MessageWindow/Ok");
    // The message window covers the page, so its heading can be found again only after the message
    // is answered.
    WaitForPage("あそびかた");
    game.Drag("WebView/Pane", {0, 400});
    game.Drag("WebView/Pane", {0, 400});
    // TapLink aims at where the text stood two frames earlier, so the scrolling gets a second to
    // settle first.
    game.RunSeconds(1);
    TapLink("つづき");
    game.WaitUntil("the missing page", [&] { return !game.ShowsText("あそびかた"); });
    // Only active items count: nodes kept inactive under the page do not make it any less blank.
    EXPECT_FALSE(game.Get<WebView>("WebView")->GetNode()->Find("Pane/Page")->FindDescendant("Item", Inactive::Skip))
        << "a page that cannot be read stays blank";
    game.Back();
    game.WaitUntil("the window to close", [&] { return !root.WebView()->IsOpen(); });
    EXPECT_FALSE(game.Shows("WebView/Pane"));
}

TEST_F(NoticesJourney, APageFromTheNetBringsItsOwnPicturesOnly) {
    const Bytes png = EncodePng(*Resources::Load<Texture>("ui/tokens/gem"));
    const TlsServer site([&](const TlsServer::Request& request) -> TlsServer::Reply {
        // The relative "gem.png" on /news/today resolves to /news/gem.png, the one target answered
        // with picture bytes. The second picture names a local file, which a page from the net
        // must not reach.
        return {.body = request.target == "/news/gem.png"
                            ? std::string(png.begin(), png.end())
                            : R"(<h1>おたより</h1><img src="gem.png"><img src="file:///ui/tokens/gem.png">)"};
    });
    site.Trust();
    // An empty function takes away the one set in SetUp, so that the requests really travel to the
    // TLS server.
    WebView::ReplaceNetwork({});
    root.WebView()->Open("お知らせ", site.Origin() + "/news/today");
    WaitForPicture();
    const auto page = game.WaitFor("WebView/Page");
    EXPECT_TRUE(game.ShowsText("おたより"));
    EXPECT_EQ(page->GetComponentsInChildren<RawImage>().size(), 1u);
    // One request for the page and one for gem.png. Together with the single RawImage this shows
    // that the file address was neither asked for nor drawn.
    EXPECT_EQ(site.Received().size(), 2u);
}

TEST_F(NoticesJourney, AServedPagesLinesBreakWhereItsTextMayWhateverElementsMeetThere) {
    root.WebView()->Open("お知らせ", "https://news.example/marks");
    WaitForPage("メンテナンスのおしらせ");
    // The box holds five characters, so あいうえお would fill the first line and leave 」 to begin the
    // second, where a closing bracket may not stand. お therefore moves down with it, although the
    // span ends between the two.
    EXPECT_TRUE(game.ShowsText("お」かき。")) << "the closing bracket takes the word before it to the next line";
    game.RunSeconds(1);
    game.Screenshot("ui/web_marks");
}

TEST_F(NoticesJourney, AServedPageWithAFlagAJoinedFamilyAndANulByteIsDrawnWhole) {
    root.WebView()->Open("お知らせ", "https://news.example/flag");
    WaitForPage("日本からのおくりもの🇯🇵");
    // The page sends the family with zero-width joiners between the persons, and the expected text
    // has none, so this compares what is drawn and not what was sent.
    EXPECT_TRUE(game.ShowsText("家族より👩👩👧、")) << "the persons drawn, and the joiners between them not";
    EXPECT_TRUE(game.ShowsText("\uFFFDつづきを書きます。"));
    game.RunSeconds(1);
    game.Screenshot("ui/web_flag");
}

TEST_F(NoticesJourney, AServedPageTooDeepOrAPictureTooShortForItsSidesIsRefusedAndNamesThePage) {
    std::string deep;
    // 20,000 unclosed tags nest one inside the other, yet make only 100,000 bytes: the page is
    // refused for its depth and not for being long.
    for (int i = 0; i < 20000; ++i)
        deep += "<div>";
    // The picture claims sides of 8192, which at four bytes a pixel would be 256 MiB, while its
    // data is far too short for them. It has to be refused as a picture without costing the page
    // its text.
    const Bytes tiny = PngClaiming(8192, 8192);
    WebView::ReplaceNetwork([&](const std::string& address) -> std::optional<std::string> {
        if (address.ends_with("/big.png"))
            return std::string(tiny.begin(), tiny.end());
        return address.ends_with("/deep") ? deep + "深い" : R"(<h1>大きな絵</h1><img src="big.png">)";
    });
    // Capturing starts before the page is opened, so that the refusal cannot be logged unseen.
    CapturedLog log;
    root.WebView()->Open("お知らせ", "https://news.example/deep");
    game.WaitUntil("the page to be refused", [&] { return log.Has("https://news.example/deep: "); });
    EXPECT_TRUE(log.Has("deeper than the"));
    EXPECT_FALSE(game.Get<WebView>("WebView")->GetNode()->Find("Pane/Page")->FindDescendant("Item", Inactive::Skip))
        << "left blank";

    root.WebView()->Close();
    // The refused page must be gone before the next one opens, so that the nodes looked at below
    // belong to the second page.
    game.WaitUntilGone("WebView/Pane");
    root.WebView()->Open("お知らせ", "https://news.example/picture");
    WaitForPage("大きな絵");
    // The heading alone is not enough: pictures come in a later layout than the text, and the
    // complaint about big.png is looked for right after this.
    WaitUntilLaidOut();
    EXPECT_TRUE(log.Has("https://news.example/picture: big.png: not a usable PNG picture"));
    EXPECT_TRUE(game.Get<WebView>("WebView")->GetNode()->GetComponentsInChildren<RawImage>().empty());
}

TEST_F(NoticesJourney, OnlyWebAddressesAndShippedPagesAreLoaded) {
    // A file address, an absolute path, a path climbing out of its folder, and a plain name that
    // is not an HTML page: each must leave the pane open and empty.
    for (const char* address :
         {"file:///etc/passwd", "/etc/passwd.html", "../builtin/pages/sample.html", "manifest.txt"}) {
        SCOPED_TRACE(address);
        root.WebView()->Open("ヘルプ", address);
        game.WaitFor("WebView/Pane");
        game.RunFrames(5);
        EXPECT_FALSE(
            game.Get<WebView>("WebView")->GetNode()->Find("Pane/Page")->FindDescendant("Item", Inactive::Skip));
        // Shipped pages are opened from a copy in the data folder, so a refusal has to come before
        // anything is copied there.
        EXPECT_FALSE(Files::Exists(Device::DataFolder() + "/etc/passwd.html"));
    }
}

TEST_F(NoticesJourney, TheWindowListsCurrentNoticesOnceAndOpensThem) {
    server.Answer("player/information/read");
    root.OverlayUIMng()->Open(eOverlaySceneID::Info, MakeRef<InfoUIArg>("", nullptr, 7));
    game.WaitFor("InfoUI/Notices/Period");
    game.Get<InfoUI>("InfoUI")->OpenWindow();
    WaitForPage("最新のおたより");
    // Five notices were sent and two are listed. Number 4, which ended in 2001, is among those
    // left out.
    EXPECT_EQ(game.Get<ScrollViewBase>("InfoUI/Notices")->GetDataList().size(), 2u);
    // Made from 2000-04-01T09:05 and 2000-04-15T23:59: the year and seconds are dropped, and month
    // and day lose their leading zero while the hour keeps its own.
    EXPECT_EQ(game.TextOf("InfoUI/Notices/Period"), "▼開催期間 4/1 09:05～4/15 23:59");
    game.Screenshot("ui/notices");

    // What follows "message:" is opened only if it is a web address. The shipped page behind this
    // link would open from the help window, but not from a notice.
    TapLink("なかのページ");
    game.RunSeconds(2);
    EXPECT_FALSE(game.ShowsText("あそびかた"));
    TapLink("灯まつりのご案内");
    WaitForPage("https://news.example/festival");
    game.Tap("InfoUI/Back");
    game.Tap("InfoUI/Tab1");
    WaitForPage("https://tsudoi.example/news/event");
    // The banner found here leads to notice 1, although notice 2 has the same sort value and was
    // sent before it.
    game.Tap("InfoUI/Notices/Banner");
    WaitForPage("https://news.example/festival");

    game.Tap("InfoUI/Close");
    game.WaitUntil("the overlay to end", [&] { return !root.OverlayUIMng()->IsOpen(eOverlaySceneID::Info); });
    // Changing tabs, going back and opening a banner ask the server for nothing more: the list is
    // fetched once.
    EXPECT_EQ(server.Paths(), (Texts{"information/get_all", "player/information/read"}));
}

TEST_F(NoticesJourney, TheListSaysThereAreNoNoticesOnlyOnceAnEmptyListHasCome) {
    constexpr const char* NONE = "お知らせはありません。";
    server.Answer("information/get_all", R"({"informations": []})");
    // The request is still counted while its answer is held back, which keeps the list in the
    // state between asking and knowing.
    server.SetHeld(true);
    root.OverlayUIMng()->Open(eOverlaySceneID::Info, MakeRef<InfoUIArg>("", nullptr, -1));
    game.WaitFor("InfoUI/Sheet/Close");
    game.RunSeconds(2);
    EXPECT_EQ(server.CountOf("information/get_all"), 1);
    EXPECT_FALSE(game.ShowsText(NONE)) << "the list is still being asked for";
    server.SetHeld(false);
    game.WaitFor(ByText(NONE, "InfoUI/Notices"));
}

TEST_F(NoticesJourney, AnotherOverlaysArgumentIsRefusedAndTheNoticesOpenAtTheirStart) {
    // Derives from the common argument base, so it can be passed to Open, yet it is not the type
    // the notices expect.
    struct SortArgument : OverlayUIArgBase {};
    const CapturedLog log;
    root.OverlayUIMng()->Open(eOverlaySceneID::Info, MakeRef<SortArgument>());
    game.WaitFor("InfoUI/Notices/Period");
    EXPECT_TRUE(log.Has("another overlay's argument")) << log.Text();
    game.Tap("InfoUI/Close");
    game.WaitUntil("the overlay to end", [&] { return !root.OverlayUIMng()->IsOpen(eOverlaySceneID::Info); });
    EXPECT_EQ(server.Paths(), (Texts{"information/get_all"})) << "no notice to mark read";
}

TEST_F(NoticesJourney, TheStripTurnsByItselfAndOpensItsNotice) {
    AddHome();
    const auto strip = game.Get<InfoBanner>("Strip");
    strip->Setup();
    strip->RequestGetAndPrepare({});
    // The first page still stands after 4 seconds and the second after 7, so the turn falls
    // somewhere between. The strip must be set up before it asks for its notices.
    game.RunSeconds(4);
    const auto pages = game.Get<InfiniteScroll>("Strip");
    EXPECT_EQ(pages->GetNowSelectDataIdx(), 0);
    game.Screenshot("ui/notice_strip");
    game.RunSeconds(3);
    EXPECT_EQ(pages->GetNowSelectDataIdx(), 1);
    game.TapScreen();
    WaitForPage("https://news.example/story");
}

TEST_F(NoticesJourney, TheTabbedWindowBeginsAtItsAddress) {
    AddHome();
    game.Get<WebViewWindowUI>("Tabbed")->OpenInfoWindow("https://news.example/event/3");
    WaitForPage("https://news.example/event/3");
    game.Tap(ByText("不具合"));
    // The tab replaces the address the window was opened with by one of its own.
    WaitForPage("https://tsudoi.example/news/bug");
    // The page comes in real time, the tab's colour in the game's.
    game.RunSeconds(1);
    game.Screenshot("ui/web_tabs");
    game.Tap(ByText("閉じる"));
    game.WaitUntilGone("WebView/Pane");
}

TEST_F(NoticesJourney, EventBannersFindTheirPictures) {
    EventBannerLoader& events = *root.EventBannerLoad();
    server.AnswerOnce("event_banner/get_all", R"({"banners": [{"id": 1, "category": 2, "imgId": "festival"}]})");
    events.Request_EventBanner({});
    // Preparation moves on only when UpdatePrepare is called, so the wait calls it at each look.
    // The comma operator drops its result and lets the last expression decide.
    game.WaitUntil("the banners",
                   [&] { return events.UpdatePrepare(), events.IsDonePrepare() && !events.GetList().empty(); });
    EXPECT_EQ(events.GetList()[0].m_Category, "2");
    EXPECT_TRUE(events.GetSprite(events.GetList()[0].m_ImgID));
    // Pictures are found by their exact name, upper and lower case included.
    EXPECT_FALSE(events.GetSprite("Festival"));

    // Once let go of, the pictures are loaded again by the next screen that shows banners.
    events.Destroy();
    EXPECT_FALSE(events.GetSprite("festival"));
    // No new request is made: calling UpdatePrepare again is enough to bring the pictures back.
    game.WaitUntil("the pictures again", [&] { return events.UpdatePrepare(), events.IsDonePrepare(); });
    EXPECT_TRUE(events.GetSprite("festival"));
}

TEST_F(NoticesJourney, TheEventBannersCallBackAfterARefusalAsAfterASuccess) {
    constexpr const char* BANNERS = "event_banner/get_all";
    EventBannerLoader& events = *root.EventBannerLoad();
    int answers = 0;
    // Each call sends one request, and the counter tells how many have called back, whether they
    // succeeded or not.
    const auto ask = [&] { events.Request_EventBanner(Unowned([&] { ++answers; })); };
    server.AnswerOnce(BANNERS, R"({"banners": [{"id": 1, "category": 2, "imgId": "festival"}]})");
    ask();
    game.WaitUntil("the banners", [&] { return answers == 1; });
    EXPECT_EQ(events.GetList().size(), 1u);

    server.RefuseOnce(BANNERS, WWWTypes::ResultCode::NG_WORD);
    ask();
    game.WaitUntil("the refusal", [&] { return answers == 2; });
    // A refusal empties the list, so the banner from the first answer does not linger, and the
    // callback still runs.
    EXPECT_TRUE(events.GetList().empty());
    const CommonMessageWindow& window = *root.CmnMsgWindow();
    ASSERT_TRUE(window.IsActive());
    EXPECT_THAT(window.WindowList().front().m_Text, testing::HasSubstr("リトライします。"));

    // Set before the tap, because closing the message sends the request again by itself, without
    // another ask().
    server.Answer(BANNERS, R"({"banners": []})");
    game.Tap("MessageWindow/Buttons/Ok");
    game.WaitUntil("the second try", [&] { return answers == 3; });
    // Two calls of ask() and one retry from the message window make three requests, matching the
    // three callbacks.
    EXPECT_EQ(server.CountOf(BANNERS), 3);
}

TEST_F(NoticesJourney, AnAddressWithSpacesIsAskedForWithPercentTwentyAndAMessageWindowHidesThePageUntilItReloads) {
    Texts asked;
    WebView::ReplaceNetwork([&](const std::string& address) -> std::optional<std::string> {
        asked.push_back(address);
        return "<h1>ご案内</h1>";
    });
    root.WebView()->Open("お知らせ", "https://news.example/spring fair");
    WaitForPage("ご案内");
    // Compares the whole list, so it also shows that the page was asked for just once before the
    // message came.
    EXPECT_EQ(asked, Texts{"https://news.example/spring%20fair"});

    root.CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, "ページの上に");
    game.WaitFor("MessageWindow/Ok");
    EXPECT_FALSE(game.Shows("WebView/Pane")) << "under the message";
    game.Tap("MessageWindow/Ok");
    WaitForPage("ご案内");
    EXPECT_EQ(asked.size(), 2u) << "loaded afresh";
}

TEST_F(NoticesJourney, APageBeingLeftStaysAsItWasScrolledUntilTheNextIsLaidOutAndItsLinksLeadWhereTheyLeadFromIt) {
    std::string first;
    // Eighty paragraphs push the two links well below the pane's lower edge, so the page has to be
    // scrolled to reach them.
    for (int i = 0; i < 80; ++i) {
        first += fmt::format("<p>{}", i);
    }
    first += R"(<p><a href="https://other.example/away">よそへ</a><p><a href="next">つぎへ</a>)";
    WebView::ReplaceNetwork([&](const std::string& address) -> std::optional<std::string> {
        return address == "https://news.example/guide/first" ? first : "<h1>" + address + "</h1>";
    });
    root.WebView()->Open("お知らせ", "https://news.example/guide/first");
    WaitUntilLaidOut();
    // Position 0 is the lower end of the page, where the links are.
    game.Get<ScrollRect>("WebView/Pane")->SetVerticalNormalizedPosition(0);
    WaitForPage("よそへ");
    const auto page = game.WaitFor("WebView/Page");
    const float scrolled = page->AnchoredPosition().y;
    // Without a real scroll the comparison below would hold even for a page that had jumped back
    // to its top.
    ASSERT_GT(scrolled, 100);
    // The next page is never laid out: the one being left stays, and takes touches.
    PageJob::ReplaceLaunch({"--hang"}, std::chrono::minutes(1));
    TapLink("よそへ");
    const auto view = game.Get<WebView>("WebView");
    game.RunFrames(3);
    ASSERT_EQ(view->Address(), "https://other.example/away");
    EXPECT_FLOAT_EQ(page->AnchoredPosition().y, scrolled);
    TapLink("つぎへ");
    EXPECT_EQ(view->Address(), "https://news.example/guide/next");
}

TEST_F(NoticesJourney, APageOpensOverItsAreaOnACanvasThatNoCameraDraws) {
    const auto help = Resources::Load<LayoutAsset>("test/OverlayHelp")->Instantiate({});
    const auto area = help->FindDescendant("PageArea");
    // Makes sure the layout really has the case under test: with a camera on its canvas, the check
    // would prove nothing new.
    ASSERT_FALSE(area->GetComponentInParent<Canvas>(Inactive::Include)->EventCamera());
    help->GetComponentInChildren<WebViewGroup>(Inactive::Include)->Open("https://news.example/help");
    WaitForPage("https://news.example/help");
    const Rect expected = RectUtility::ScreenRect(area);
    const auto pane = game.WaitFor("WebView/Pane")->WorldCorners();
    // Corners 0 and 2 are the lowest and highest of the pane, so comparing them fixes both its
    // place and its size, to within one pixel.
    EXPECT_NEAR(pane[0].x, expected.x, 1);
    EXPECT_NEAR(pane[0].y, expected.y, 1);
    EXPECT_NEAR(pane[2].x, expected.Max().x, 1);
    EXPECT_NEAR(pane[2].y, expected.Max().y, 1);
    game.Screenshot("ui/web_overlay");
}

TEST_F(NoticesJourney, ThePageCoversItsAreaOnEveryScreenShape) {
    // The height stays at 750 while the width shrinks to 1000 and grows to 1500. The latter is
    // 1500 / 1334 = 1.124 times the first width.
    for (const auto [width, height] : {std::pair(1334, 750), std::pair(1000, 750), std::pair(1500, 750)}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        game.RunFrames(2);
        root.WebView()->Open("お知らせ", "https://news.example/shape");
        WaitForPage("https://news.example/shape");
        const auto area = game.WaitFor("WebViewWindow/Window/PageArea");
        const auto camera = area->GetComponentInParent<Canvas>(Inactive::Include)->EventCamera();
        const auto corners = area->WorldCorners();
        // The area is drawn by a camera, so its corners are turned into screen pixels before they
        // are compared with the pane's.
        const Vector3 low = camera->WorldToScreenPoint(corners[0]);
        const Vector3 high = camera->WorldToScreenPoint(corners[2]);
        // The pane's canvas lays out in screen pixels. At 1500 x 750 the interface keeps its reference height, so a
        // page sized by the width ratio alone would stand 12 % wider than its area.
        const auto pane = game.WaitFor("WebView/Pane")->WorldCorners();
        EXPECT_NEAR(pane[0].x, low.x, 1);
        EXPECT_NEAR(pane[0].y, low.y, 1);
        EXPECT_NEAR(pane[2].x, high.x, 1);
        EXPECT_NEAR(pane[2].y, high.y, 1);
        // The next round opens the same address, so this page must be gone, or its heading would
        // end that wait too early.
        root.WebView()->Close();
        game.WaitUntilGone("WebView/Pane");
    }
    // The loop ends at 1500 x 750, and the size is put back so that it does not carry over into
    // other tests.
    Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}
