#include "character/CharacterParam.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "goals/present/PresentWindow.h"
#include "net/AnswerReader.h"
#include "net/endpoints/PresentEndpoints.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/render/Graphics.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/web/WebView.h"
#include "support/Belongings.h"
#include "support/DrawWatch.h"
#include "support/FrameWatch.h"
#include "support/GameJourney.h"
#include "support/ProcessCosts.h"
#include "support/TextBoxes.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/web/WebViewWindow.h"
#include "ui/widgets/list/ScrollViewBase.h"

namespace {

using enum ePresentType;

constexpr const char* GET_ALL = "player/present/get_all";
constexpr const char* GET = "player/present/get";
constexpr const char* RECEIVED = "player/present/get_received";
constexpr const char* SCREEN = "Present_PresentUI";
constexpr int KOHARU = 10000, PAPER_KNIFE = 2000, BOOKMARK = 1000;

struct Gift {
    int64_t id;
    ePresentType type;
    int objectID = 0;
    int amount = 1;
    /// Hours before the present's arrival of noon, 1 May.
    int age = 0;
    const char* options = "";
    bool isIndefinite = false;
    std::string message = "いつもありがとう";
    /// None for "おくりもの" and the id.
    std::string title;
};

/// The present box as the server keeps it: a receipt moves what was asked for into the history.
class PresentServer {
public:
    PresentServer(ScriptedServer& server, std::vector<Gift> box) : m_Box(std::move(box)) {
        server.Serve(GET_ALL, [this](const Value&) { return R"({"presents": [)" + Join(m_Box) + "]}"; });
        server.Serve(RECEIVED, [this](const Value&) { return R"({"received": [)" + Join(m_History) + "]}"; });
        server.Serve(GET, [this](const Value& sent) { return Receive(sent["managedPresentId"].AsString()); });
    }

private:
    static std::string Json(const Gift& gift) {
        const DateTime created = DateTime(2024, 5, 1, 12) - TimeSpan::FromHours(gift.age);
        return fmt::format(R"({{"managedPresentId": {}, "type": {}, "objectId": {}, "amount": {}, "title": "{}",
            "message": "{}", "createdAt": "{}", "deadlineAt": "2024-06-01 04:00", "receivedAt": "2024-05-01 12:00",
            "options": "{}", "deadlineFlag": {}}})",
                           gift.id, ToInt(gift.type), gift.objectID, gift.amount,
                           gift.title.empty() ? "おくりもの" + std::to_string(gift.id) : gift.title, gift.message,
                           FormatDate(created), gift.options, gift.isIndefinite);
    }
    static std::string FormatDate(DateTime date) {
        return fmt::format("{}-{:02}-{:02} {:02}:00", date.Year(), date.Month(), date.Day(), date.Hour());
    }
    static std::string Join(const std::vector<Gift>& gifts) {
        std::vector<std::string> records;
        std::ranges::transform(gifts, std::back_inserter(records), &PresentServer::Json);
        return Strings::Join(records, ",");
    }
    std::string Receive(const std::string& ids) {
        std::vector<Gift> received;
        for (const std::string& id : Strings::Split(ids, ',')) {
            const auto gift = std::ranges::find(m_Box, std::stoll(id), &Gift::id);
            received.push_back(*gift);
            m_History.insert(m_History.begin(), *gift);
            m_Box.erase(gift);
        }
        return R"({"received": [)" + Join(received) + "]" + m_Extra + "}";
    }

public:
    /// What every present in the box says from now on.
    void SetMessages(const std::string& message) {
        SetMessages([&](int64_t) { return message; });
    }
    void SetMessages(const std::function<std::string(int64_t id)>& messageOf) {
        for (Gift& gift : m_Box)
            gift.message = messageOf(gift.id);
    }
    void SetTitles(const std::function<std::string(int64_t id)>& titleOf) {
        for (Gift& gift : m_Box)
            gift.title = titleOf(gift.id);
    }
    /// More of the receipt's answer, after a comma.
    void AnswerAlso(const std::string& fields) { m_Extra = ", " + fields; }

private:
    std::vector<Gift> m_Box;
    std::vector<Gift> m_History;
    std::string m_Extra;
};

class PresentJourney : public testing::Test {
protected:
    /// From the menu by the header's present shortcut.
    void Open(std::vector<Gift> box) {
        server.emplace(game.Server(), std::move(box));
        const Handle<GlobalUI> header = game.Root().GetGlobalUI();
        game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
        // The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
        header->StartShortCut(GlobalUI::eShortCutButton::Present);
        game.WaitForScene("Present");
        game.WaitFor(std::string(SCREEN) + "/GetAll");
    }

    /// Opens a box of gold with one present for each message, and expects each message's cell to show it in these
    /// lines.
    void ExpectMessageLines(const std::vector<std::pair<std::string, std::vector<std::string>>>& messages) {
        std::vector<Gift> box;
        for (int i = 0; i < Count(messages); ++i)
            box.push_back({i + 1, Gold, 0, 1000, i + 1, "", false, messages[i].first});
        Open(box);
        game.RunSeconds(1);
        for (int i = 0; i < Count(messages); ++i) {
            EXPECT_EQ(LinesOf(*game.Get<Text>(fmt::format("List/Cell/Message[{}]", i))), messages[i].second)
                << messages[i].first;
        }
    }

    /// Opens `pages` served pages in turn, each of 1,500 kanji of its own, 200 pixels high, on lines a pixel apart:
    /// all of them in view at once. Drawn no larger than the game's titles, each page fits, and three of them fill
    /// the room for served text. Then the present box: how many frames are drawn
    /// until every text on the screen has all of its characters.
    int FramesToDrawTheBoxAfterServedPages(int pages);

    PresentWindow& Window() { return *Node::FindInWorld(SCREEN)->GetComponentInChildren<PresentWindow>(); }

    std::vector<int64_t> Listed() {
        std::vector<int64_t> ids;
        for (const PresentData* present :
             Window().Mode() == PresentWindow::eMode::History ? Window().HistoryList() : Window().FilteredList()) {
            ids.push_back(present->m_MngID);
        }
        return ids;
    }

    GameJourney game;
    std::optional<PresentServer> server;
};

TEST_F(PresentJourney, ReceivesOneThenAllWithTheirResult) {
    game.StartToMenu();
    Open({{1, Gold, 0, 1500, 3}, {2, Item, BOOKMARK, 5, 1}, {3, UnlimitedGem, 0, 50, 2}});
    EXPECT_EQ(Listed(), (std::vector<int64_t>{2, 3, 1})) << "the newest first";
    EXPECT_EQ(game.TextOf("Present_PresentUI/Descript"), "一度に99件まで受け取れます。");
    game.RunSeconds(1);
    game.Screenshot("goals/presents");

    game.Tap("List/Cell/Get[0]");
    game.WaitUntil("the receipt", [&] { return game.Server().CountOf(GET) == 1; });
    EXPECT_EQ(game.Server().Last(GET)["managedPresentId"], "2");
    game.WaitUntil("the box to lose it", [&] { return Listed() == std::vector<int64_t>{3, 1}; });
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shows("ResultWindow/Result")) << "a single present shows no result";
    EXPECT_EQ(UserDataManager::Current().NoticePresentCount(), 2);

    game.Tap(std::string(SCREEN) + "/GetAll");
    game.WaitFor("ResultWindow/Result");
    EXPECT_EQ(game.Server().Last(GET)["managedPresentId"], "3,1");
    EXPECT_THAT(game.TextOf("ResultWindow/Result"), testing::HasSubstr("1,500"));
    game.RunSeconds(1);
    game.Screenshot("goals/presents-received");
    game.Tap("ResultWindow/FooterLesser");
    game.WaitUntilGone("ResultWindow/Result");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Window().GetMultiButton()->Interactable()) << "nothing left to receive";
}

} // namespace

namespace {

TEST_F(PresentJourney, AMessageWithAFlagAndAJoinedFamilyIsDrawn) {
    game.StartToMenu();
    const std::string message = "日本からのおくりもの🇯🇵 家族より👩‍👩‍👧";
    Open({{1, Gold, 0, 100, 1, "", false, message}});
    EXPECT_EQ(game.TextOf("List/Cell/Message[0]"), "日本からのおくりもの🇯🇵 家族より👩👩👧")
        << "the persons drawn, and the joiners between them not";
    game.RunSeconds(1);
    game.Screenshot("goals/presents-flag");
}

TEST_F(PresentJourney, ServedNumbersGroupedInFullwidthStayWholeWithTheirMarksInTheMessageCell) {
    game.StartToMenu();
    // Each would end its first line after a separator of its number, if the number were not kept whole.
    ExpectMessageLines({
        {"いつも遊んでくれてありがとう！ささやかですが、ゴールド×１，０００をどうぞ。",
         {"いつも遊んでくれてありがとう！ささやかですが、ゴールド", "×１，０００をどうぞ。"}},
        {"ご迷惑をおかけしました。お詫びとして、お一人さまに１，０００円分のコインをお届けします。",
         {"ご迷惑をおかけしました。お詫びとして、お一人さまに", "１，０００円分のコインをお届けします。"}},
        {"いつも本当にありがとうございます。今月のお買い物は合計￥１，２００でした。",
         {"いつも本当にありがとうございます。今月のお買い物は合計", "￥１，２００でした。"}},
        {"明日はメンテナンスを行います。ゲームを遊べないのは朝の１０：００～１２：００です。",
         {"明日はメンテナンスを行います。ゲームを遊べないのは朝の", "１０：００～１２：００です。"}},
    });
    game.Screenshot("goals/presents-numbers");
}

TEST_F(PresentJourney, ServedQuotesTypedAsOneMarkAndFullwidthAbbreviationsBreakAsAReaderExpectsInTheMessageCell) {
    game.StartToMenu();
    // Each would end its first line with an opening mark typed as a closing one, or after the stop of Ｎｏ．, if
    // where a mark stands and the abbreviation were not read.
    ExpectMessageLines({
        {"いつも遊んでくれてありがとう！仲間のみんなからの“おめでとう“を届けます。",
         {"いつも遊んでくれてありがとう！仲間のみんなからの“おめでとう“", "を届けます。"}},
        {"来月から始まるイベントのテーマは、ファンのみなさんで選んだ’推し’です。",
         {"来月から始まるイベントのテーマは、ファンのみなさんで選んだ", "’推し’です。"}},
        {"おめでとうございます！きみのギルドは今月の総合ランキングＮｏ．１です。",
         {"おめでとうございます！きみのギルドは今月の総合ランキング", "Ｎｏ．１です。"}},
    });
    game.Screenshot("goals/presents-quotes");
}

TEST_F(PresentJourney, APresentsTitleAndMessageAreShownAsServedTextsAndItsDatesAsTheGamesOwn) {
    game.StartToMenu();
    Open({{1, Gold, 0, 100, 1, "", false, "いつもありがとう", "ごほうび"}});
    for (const auto& [path, isServed] : std::vector<std::pair<const char*, bool>>{
             {"List/Cell/Message[0]", true}, {"List/Cell/Name[0]", true}, {"List/Cell/Box/DeadLine/Value[0]", false}}) {
        EXPECT_EQ(game.Get<Text>(path)->IsServed(), isServed) << path;
    }
}

TEST_F(PresentJourney, AsksAboutAnOwnedCharacterAndTellsWhatCouldNotCome) {
    game.StartToMenu();
    UserDataManager& player = UserDataManager::Current();
    GiveChara(900, KOHARU);
    player.GetUserData()->SetWeaponLimit(Count(player.UserWeaponDatas()));
    Open({{1, Chara, KOHARU, 1, 1}, {2, Weapon, PAPER_KNIFE, 1, 2}, {3, Gold, 0, 100, 3}});

    game.Tap(std::string(SCREEN) + "/GetAll");
    EXPECT_THAT(game.AnswerMessage("No"), testing::HasSubstr("すでにいるなかま"));
    game.WaitUntil("the receipt", [&] { return game.Server().CountOf(GET) == 1; });
    EXPECT_EQ(game.Server().Last(GET)["managedPresentId"], "3")
        << "neither the character nor the weapon beyond the limit";
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("おまもりの羽ペン"));
    game.WaitFor("ResultWindow/Result");
    EXPECT_EQ(Listed(), (std::vector<int64_t>{1, 2}));
}

TEST_F(PresentJourney, TwoOfOneFamilyAskTogetherEvenWhenNeitherIsOwned) {
    game.StartToMenu();
    std::erase_if(UserDataManager::Current().UserCharaDatas(),
                  [](const Ref<UserCharacterData>& card) { return card->Param()->CharaID() / 10 == KOHARU / 10; });
    constexpr int KOHARU_EVOLVED = 10001;
    Open({{1, Chara, KOHARU, 1, 1}, {2, Chara, KOHARU_EVOLVED, 1, 2}, {3, Gold, 0, 100, 3}});

    game.Tap(std::string(SCREEN) + "/GetAll");
    EXPECT_THAT(game.AnswerMessage("No"), testing::HasSubstr("すでにいるなかま"));
    game.WaitUntil("the receipt", [&] { return game.Server().CountOf(GET) == 1; });
    EXPECT_EQ(game.Server().Last(GET)["managedPresentId"], "3") << "neither of the family";
}

TEST_F(PresentJourney, ShowsTheHistoryAndReloadsOnlyAfterAWait) {
    game.StartToMenu();
    Open({{1, Gold, 0, 100, 1}, {2, Achievement, 0, 1, 2}});
    game.Tap("List/Cell/Get[0]");
    game.WaitUntil("the box to lose it", [&] { return Listed() == std::vector<int64_t>{2}; });
    const Handle<ScrollItemIcon> first = Window().Scroll()->GetItemInst(0);
    ASSERT_EQ(first->GetItemData().As<PresentScrollItemData>()->m_PresentMngID, 2);
    EXPECT_FALSE(first->GetNode()->Find("Icon")->GetComponentInChildren<Image>())
        << "the cell that showed the gold shows no icon for a kind that has none";

    game.Tap("Present_PresentUI/History");
    game.WaitUntilTouchable("Present_PresentUI/Return");
    EXPECT_EQ(Listed(), std::vector<int64_t>{1});
    EXPECT_FALSE(game.Shows("List/Cell/Get")) << "what was received cannot be received again";
    game.Tap("Present_PresentUI/Return");
    game.WaitUntilTouchable("List/Cell/Get");

    game.Tap("Present_PresentUI/Reload");
    game.WaitUntil("the box", [&] { return game.Server().CountOf(GET_ALL) == 2; });
    game.Tap("Present_PresentUI/Reload");
    EXPECT_THAT(game.AnswerMessage(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(game.Server().CountOf(GET_ALL), 2) << "a second reload within the wait sends nothing";
    game.RunSeconds(3);
    game.Tap("Present_PresentUI/Reload");
    game.WaitUntil("the box once more", [&] { return game.Server().CountOf(GET_ALL) == 3; });
}

/// The texts that the last frame drew, and the characters among them that it left out.
struct Drawn {
    int texts = 0;
    int characters = 0;
    std::vector<std::string> lacking;
};

Drawn DrawnTexts() {
    Drawn drawn;
    const Texture* atlas = GlyphAtlas::Get().GetTexture().Get();
    for (const Handle<Node>& root : World::Roots()) {
        root->Walk(Inactive::Skip, [&](Node& node) {
            const Handle<Text> text = node.GetComponent<Text>();
            // A mesh made for an older atlas was not drawn in that frame.
            if (!text || !text->IsActiveAndEnabled() || text->MainTexture() != atlas) {
                return false;
            }
            ++drawn.texts;
            drawn.characters += Count(text->GetLayout().Characters());
            if (text->LacksGlyphs()) {
                drawn.lacking.push_back(fmt::format("{}: {}", node.Path(), text->GetText()));
            }
            return false;
        });
    }
    return drawn;
}

/// A second.
constexpr int MOST_FRAMES_TO_DRAW = 30;

int PresentJourney::FramesToDrawTheBoxAfterServedPages(int pages) {
    constexpr int KANJI = 1500;
    const auto kanji = [](int first, int count) {
        std::u32string text;
        for (int code = first; code < first + count; ++code)
            text += static_cast<char32_t>(code);
        return Utf8::Encode(text);
    };
    const auto firstKanji = [](int page) { return U'一' + page * KANJI; };
    // The page's number ends its address.
    WebView::ReplaceNetwork([=](const std::string& address) {
        const int page = std::stoi(address.substr(address.rfind('/') + 1));
        std::string text =
            R"(<div style="font-size:200px;line-height:1px">)" + kanji(firstKanji(page), KANJI) + "</div>";
        // And what would fill the rows left below them, at every size that the box's texts may have.
        for (int size = 12; size <= 48; size += 2) {
            text += fmt::format(R"(<div style="font-size:{}px;line-height:1px">{}</div>)", size, kanji(U'あ', 80));
        }
        return text;
    });
    const auto drawFrame = [] {
        Graphics::Finish();
        World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
    };
    game.StartToMenu();
    for (int page = 0; page < pages; ++page) {
        game.Root().WebView()->Open("お知らせ", fmt::format("https://news.example/{}", page));
        const auto view = game.Get<WebView>("WebView");
        const std::string last = kanji(firstKanji(page) + KANJI - 1, 1);
        game.WaitUntil("the page", [&] { return !view->IsLoading() && game.ShowsText(last); });
        drawFrame();
        EXPECT_TRUE(DrawnTexts().lacking.empty()) << "the page, drawn whole in the room that earlier pages gave back";
        game.Root().WebView()->Close();
        game.WaitUntilGone("WebView/Pane");
    }
    Open({{1, Gold, 0, 1500, 3}, {2, Item, BOOKMARK, 5, 1}, {3, UnlimitedGem, 0, 50, 2}});
    game.WaitUntil("the box", [&] { return game.ShowsText("おくりもの3"); });
    int frames = 1;
    for (drawFrame(); frames < MOST_FRAMES_TO_DRAW && !DrawnTexts().lacking.empty(); ++frames)
        drawFrame();
    const Drawn drawn = DrawnTexts();
    EXPECT_TRUE(drawn.lacking.empty()) << Strings::Join(drawn.lacking, "\n");
    EXPECT_GT(drawn.characters, 200) << "the box and the header";
    return frames;
}

TEST_F(PresentJourney, AfterThreeServedPagesThatFillTheGlyphAtlasTheBoxAndTheHeaderAreDrawnWholeAtOnce) {
    EXPECT_LE(FramesToDrawTheBoxAfterServedPages(3), MOST_FRAMES_TO_DRAW);
    game.RunSeconds(1);
    game.Screenshot("goals/presents-after-served-pages");
}

TEST_F(PresentJourney, AfterSevenServedPagesThatFillTheGlyphAtlasTheBoxAndTheHeaderAreDrawnWholeAtOnce) {
    EXPECT_LE(FramesToDrawTheBoxAfterServedPages(7), MOST_FRAMES_TO_DRAW);
}

/// That many frames, each drawn. What they cost is the frame watch's to tell, on the processor clock.
void DrawFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // What the device was given is drawn to its end between frames, as a window's frame is before it is shown.
        Graphics::Finish();
        World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
    }
}

TEST_F(PresentJourney, AMessageOfMegabytesIsShownAndDrawnInShortFramesAndLittleMemory) {
    game.StartToMenu();
    Open({{1, Gold, 0, 100, 1}});
    // The screen's own first drawing, apart from the message's.
    DrawFrames(60);
    for (const size_t letters : {size_t{100'000}, size_t{3'000'000}}) {
        SCOPED_TRACE(letters);
        std::string message;
        for (int word = 0; message.size() < letters; ++word)
            message += fmt::format("gift{} ", word);
        message.resize(letters);
        server->SetMessages(message);
        game.RunSeconds(3);
        const PeakMemory memory;
        // The work is counted rather than timed, so that a busy machine cannot make it look long: what one frame lays
        // out, the quads that it makes of the letters, and, once the message is drawn, what the canvases write again.
        DrawTally::Counts arriving, standing;
        {
            const DrawWatch counts;
            game.Tap("Present_PresentUI/Reload");
            game.WaitUntil("the message",
                           [&] { return game.Get<Text>("List/Cell/Message[0]")->GetText().size() == letters; });
            DrawFrames(2);
            arriving = counts.Most();
        }
        {
            const DrawWatch counts;
            DrawFrames(60);
            standing = counts.Total();
        }
        // A size or two tried of what a text lays out, never the whole message.
        EXPECT_LE(arriving.charactersLaidOut, 4 * TextLayout::MOST_CHARACTERS) << "characters laid out in one frame";
        EXPECT_LE(arriving.glyphQuads, 2 * TextLayout::MOST_CHARACTERS) << "quads made in one frame";
        const Handle<Text> drawn = game.Get<Text>("List/Cell/Message[0]");
        const auto quads = drawn->GetMesh().vertices.size() / 4;
        EXPECT_EQ(quads, std::ranges::count(drawn->GetLayout().Characters(), false, &PlacedCharacter::hidden))
            << "the message's quads: only for the characters that its box shows";
        EXPECT_LT(quads, 500u);
        EXPECT_THAT(DrawnPastTheirBoxes("List/Cell/Message"), testing::IsEmpty());
        // Standing still, the screen makes no text again, and what its canvases write again is less than one copy of
        // the message.
        EXPECT_EQ(standing.textMeshes, 0) << "texts made again";
        EXPECT_LT(standing.canvasVertices, 4 * arriving.glyphQuads) << "vertices written again";
        EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes()));
        const std::string shown = game.TextOf("List/Cell/Message[0]");
        EXPECT_TRUE(shown.starts_with("gift0 gift1 "));
        EXPECT_EQ(drawn->GetLayout().Characters().size(), TextLayout::MOST_CHARACTERS) << "the letters laid out";
        EXPECT_EQ(shown.size(), quads) << "the letters shown, each a byte";
    }
}

TEST_F(PresentJourney, ABoxOfLongMessagesOpensAndScrollsInFramesThatLayOutABoundedPart) {
    constexpr int PRESENTS = 150;
    std::vector<Gift> box;
    for (int id = 1; id <= PRESENTS; ++id)
        box.push_back({id, Gold, 0, 100, id});
    game.StartToMenu();
    Open(box);
    DrawFrames(60);
    // Each message as many different kanji as a text lays out, less one, and each its own: the same kanji from
    // another one on. 3.7 MB in all.
    std::u32string kanji;
    for (char32_t code = U'一'; kanji.size() < TextLayout::MOST_CHARACTERS - 1; ++code)
        kanji += code;
    const auto kanjiFrom = [&](int64_t id) {
        std::u32string message = kanji;
        std::ranges::rotate(message, message.begin() + id * 53);
        return Utf8::Encode(message);
    };
    server->SetMessages(kanjiFrom);
    // And the titles of the cells in view as long, within the answer's bound: both stay inside their boxes, clear of
    // each other and of the dates beside them.
    server->SetTitles([&](int64_t id) { return id <= 5 ? kanjiFrom(id + 1) : ""; });
    game.RunSeconds(3);
    const PeakMemory memory;
    const FrameWatch frames;
    // A cell whose message is not laid out yet shows it a frame later: within half a second, the cells have faded in
    // and none is left to lay out.
    const auto settle = [&](std::string_view when) {
        DrawFrames(30);
        const int64_t before = DrawTally::SoFar().charactersLaidOut;
        DrawFrames(5);
        EXPECT_EQ(DrawTally::SoFar().charactersLaidOut, before) << "characters laid out half a second " << when;
    };
    // The work is counted rather than timed, so that a busy machine cannot make it look long: what one frame lays out,
    // on the box's opening and while a flick scrolls three cells a frame.
    DrawTally::Counts opening, scrolling;
    int64_t openingTotal = 0;
    {
        const DrawWatch counts;
        game.Tap("Present_PresentUI/Reload");
        game.WaitUntil("the messages", [&] { return game.Get<Text>("List/Cell/Message[0]")->GetText().size() > 1000; });
        settle("after the opening");
        opening = counts.Most();
        openingTotal = counts.Total().charactersLaidOut;
    }
    for (const char* texts : {"List/Cell/Message", "List/Cell/Name"}) {
        EXPECT_THAT(DrawnPastTheirBoxes(texts), testing::IsEmpty()) << "after the opening";
    }
    game.Screenshot("goals/presents-long-messages");
    {
        const DrawWatch counts;
        const Handle<ScrollViewBase> list = Window().Scroll();
        for (int frame = 0; frame < 40; ++frame) {
            list->SetScrollValue(list->GetScrollValue() + 3 * 128);
            DrawFrames(1);
        }
        settle("after the scroll");
        scrolling = counts.Most();
    }
    // Every cell in view laid its message out, the four of them, ...
    EXPECT_GE(openingTotal, 4 * std::ssize(kanji)) << "characters laid out in the box's opening";
    // ... a few a frame with the short texts beside them, where they all did at once: the frame's budget of two
    // texts at their bound, which the last text laid out may pass by its own.
    EXPECT_LE(opening.charactersLaidOut, 3 * TextLayout::MOST_CHARACTERS) << "characters laid out in one frame";
    EXPECT_LE(scrolling.charactersLaidOut, 3 * TextLayout::MOST_CHARACTERS) << "characters laid out in one frame";
    EXPECT_TRUE(WithinAFrame(frames.Worst()));
    EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes()));
    EXPECT_GT(Window().Scroll()->GetScrollValue(), 100 * 128.0f) << "scrolled past a hundred cells";
    for (const char* texts : {"List/Cell/Message", "List/Cell/Name"}) {
        EXPECT_THAT(DrawnPastTheirBoxes(texts), testing::IsEmpty()) << "after the scroll";
    }
}

TEST_F(PresentJourney, AnExpiredPresentStartsTheSceneAgain) {
    game.StartToMenu();
    Open({{1, Gold, 0, 100, 1}});
    game.Server().RefuseOnce(GET, WWWTypes::ResultCode::PRESENT_OUT_OF_PERIOD);
    game.Tap("List/Cell/Get[0]");
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("受取期限を過ぎています。"));
    game.WaitUntil("the box afresh", [&] { return game.Server().CountOf(GET_ALL) == 2; });
    game.WaitUntilTouchable("List/Cell/Get");
}

} // namespace

namespace {

TEST_F(PresentJourney, TheTutorialsFirstPresentLeadsToTheStoryBeforeTheSummon) {
    game.StartToMenu();
    game.Root().TutorialMng()->SetTutoarialSeq(eTutorialSeq::SignupComplete_NextIsPresentGet);
    Open({{1, UnlimitedGem, 0, 300, 1}, {2, Gold, 0, 100, 2}});
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("はじめての召喚"));
    EXPECT_TRUE(game.Root().GetGlobalUI()->IsHide()) << "the header stays shut";
    EXPECT_FALSE(game.Shows("List/Cell/Get")) << "only the receive-all button takes a tap";
    EXPECT_FALSE(game.Shows("Present_PresentUI/History"));

    game.Tap(std::string(SCREEN) + "/GetAll");
    game.WaitFor("ResultWindow/Result");
    EXPECT_EQ(game.Server().Last(GET)["stepCode"], ToInt(eTutorialSeq::PresentGot_NextIsADVGachaPrevPlay));
    game.Tap("ResultWindow/FooterLesser");
    game.WaitForScene("ADV");
    game.WaitUntil("the story", [&] { return game.ShowsText("届いたプレゼント"); });
}

} // namespace

namespace {

TEST_F(PresentJourney, AReceivedDuplicateAwakensAfterTheResult) {
    game.StartToMenu();
    GiveChara(900, KOHARU);
    Open({{1, Chara, KOHARU, 1, 1}, {2, Gold, 0, 100, 2}});
    server->AnswerAlso(R"("arousalResults": [{"characterId": 10000, "arousalLevel": 0, "duplicatedCount": 1}])");
    game.Tap(std::string(SCREEN) + "/GetAll");
    EXPECT_THAT(game.AnswerMessage("Yes"), testing::HasSubstr("すでにいるなかま"));
    game.WaitFor("ResultWindow/Result");
    EXPECT_EQ(game.Server().Last(GET)["managedPresentId"], "1,2");
    game.Tap("ResultWindow/FooterLesser");

    game.Tap("ArousalPopup/Close");
    game.WaitUntilTouchable("Present_PresentUI/History");
    EXPECT_FALSE(game.Shows("ArousalPopup/Close"));
    EXPECT_TRUE(game.Root().GetGlobalUI()->IsOpen()) << "the header comes back with the screen";
}

} // namespace

namespace {

TEST_F(PresentJourney, TheFilterKeepsThePresentsWithoutADeadline) {
    game.StartToMenu();
    Open({{1, Gold, 0, 100, 1}, {2, Item, BOOKMARK, 1, 2, "", true}, {3, Gold, 0, 100, 3, "", true}});
    game.Tap("Present_PresentUI/Filter");
    game.Tap(ByText("期限なし", "Window"));
    game.Tap("Window/Decide");
    game.WaitUntil("the filtered box", [&] { return Listed() == std::vector<int64_t>{2, 3}; });
    EXPECT_EQ(game.TextOf("List/Cell/DeadLine/Value[0]"), "期限なし");
    game.Tap(std::string(SCREEN) + "/GetAll");
    game.WaitUntil("the receipt", [&] { return game.Server().CountOf(GET) == 1; });
    EXPECT_EQ(game.Server().Last(GET)["managedPresentId"], "2,3") << "only what the list shows";
}

TEST_F(PresentJourney, AFilterThatKeepsNothingLeavesNothingToReceiveAfterTheHistory) {
    game.StartToMenu();
    Open({{1, Gold, 0, 100, 1}, {2, Item, BOOKMARK, 1, 2}});
    game.Tap("Present_PresentUI/Filter");
    game.Tap(ByText("期限なし", "Window"));
    game.Tap("Window/Decide");
    game.WaitUntil("the filtered box", [&] { return Listed().empty(); });
    EXPECT_FALSE(Window().GetMultiButton()->Interactable());

    // The history's answer leaves the box as it was.
    game.Tap("Present_PresentUI/History");
    game.WaitUntilTouchable("Present_PresentUI/Return");
    game.Tap("Present_PresentUI/Return");
    game.WaitUntilTouchable("Present_PresentUI/History");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Window().GetMultiButton()->Interactable()) << "every present is filtered out";
}

} // namespace

namespace {

/// Presents `first` to `last` under the member, each of as few values as a present may be: a map of its id.
std::string Listing(const char* member, int first, int last) {
    std::string answer = fmt::format(R"({{"{}": [)", member);
    for (int id = first; id <= last; ++id) {
        answer += fmt::format(R"({}{{"managedPresentId":{}}})", id == first ? "" : ",", id);
    }
    return answer + "]}";
}

TEST_F(PresentJourney, ABoxAndAHistoryAtTheirBoundsAreListedInShortFrames) {
    // Both are held to one bound, and the window's list is rebuilt from both whichever arrives.
    ASSERT_EQ(AnswerReader::MaxValuesFor(GET_ALL), AnswerReader::MaxValuesFor(RECEIVED));
    const int atTheBounds = static_cast<int>((AnswerReader::MaxValuesFor(GET_ALL) - 10) / 2);
    game.StartToMenu();
    Open({});
    // The screen's own first drawing, which sets up the renderer, apart from the lists'.
    DrawFrames(10);
    std::map<int, std::map<std::string, std::chrono::nanoseconds>> costs;
    // The presents that the window's passes went through, step by step.
    std::map<int, std::map<std::string, int64_t>> passedThrough;
    // The longest that a worker took to read the box's or the history's answer, each of its presents made there.
    std::map<int, std::chrono::nanoseconds> readings;
    // What the frames took, the reading of the answer left out as a worker does it in the game.
    const auto timed = [&](int count, const std::string& what, const std::function<void()>& steps) {
        const int64_t passedBefore = PresentWindow::PassedThrough();
        const FrameWatch frames;
        steps();
        costs[count][what] = frames.Worst();
        passedThrough[count][what] = PresentWindow::PassedThrough() - passedBefore;
        readings[count] = std::max(readings[count], frames.InWorkersPlaces());
    };
    for (const int count : {atTheBounds / 16, atTheBounds}) {
        SCOPED_TRACE(count);
        const PeakMemory memory;
        const std::string box = Listing("presents", 1, count);
        game.Server().AnswerOnce(GET_ALL, box);
        timed(count, "the box and its list drawn", [&] {
            game.Tap("Present_PresentUI/Reload");
            game.WaitUntil("the box", [&] { return Count(Listed()) == count; });
            DrawFrames(10);
        });
        const Handle<ScrollViewBase> list = Window().Scroll();
        // What the cells show, which the list takes back and gives to other entries as it scrolls.
        const auto shown = [&] {
            std::vector<int64_t> ids;
            for (const Handle<ScrollItemIcon>& cell : list->GetItemInstAll()) {
                if (cell->GetNode()->IsActiveSelf()) {
                    ids.push_back(cell->GetItemData().As<PresentScrollItemData>()->m_PresentMngID);
                }
            }
            return ids;
        };
        EXPECT_THAT(shown(), testing::Contains(count)) << "of equal dates the highest id first";
        timed(count, "the list scrolled to its end", [&] {
            list->SetScrollNormalizedPosition(0);
            DrawFrames(10);
        });
        EXPECT_THAT(shown(), testing::Contains(1)) << "and the lowest last";
        EXPECT_LT(Count(list->GetItemInstAll()), 20) << "cells only for the rows in view";
        EXPECT_TRUE(list->GetDataList().empty()) << "and entries only for the cells";
        list->SetScrollNormalizedPosition(1);

        // Every present has a deadline: without one, none is left, and with either, all again.
        timed(count, "the filter changed", [&] {
            for (const auto& [choice, listed] : {std::pair("期限なし", 0), std::pair("期限あり", count)}) {
                game.Tap("Present_PresentUI/Filter");
                game.Tap(ByText(choice, "Window"));
                game.Tap("Window/Decide");
                game.WaitUntil("the filtered box", [&] { return Count(Window().FilteredList()) == listed; });
            }
        });

        // The history's answer leaves the box as it was, and a receipt keeps the presents that stay in the box and
        // those received before.
        const PresentData* oldest = Window().FilteredList().back();
        const std::string history = Listing("received", 1, count);
        game.Server().AnswerOnce(RECEIVED, history);
        timed(count, "the history", [&] {
            game.Tap("Present_PresentUI/History");
            game.WaitUntilTouchable("Present_PresentUI/Return");
        });
        EXPECT_EQ(Count(Listed()), count);
        EXPECT_EQ(Window().FilteredList().back(), oldest) << "the box did not change";
        const PresentData* received = Window().HistoryList().front();
        game.Tap("Present_PresentUI/Return");
        game.WaitUntilTouchable("Present_PresentUI/GetAll");

        // The first 99 of the list are the last of the box in the server's order.
        const int first = count - PresentWindow::MULTIMAX + 1;
        const std::string receipt = Listing("received", first, count);
        game.Server().AnswerOnce(GET, receipt);
        timed(count, "a receipt of many", [&] {
            game.Tap(std::string(SCREEN) + "/GetAll");
            game.WaitFor("ResultWindow/Result");
        });
        EXPECT_THAT(game.Server().Last(GET)["managedPresentId"].AsString(),
                    testing::StartsWith(fmt::format("{},{},", count, count - 1)));
        EXPECT_EQ(Count(Listed()), count - PresentWindow::MULTIMAX);
        EXPECT_EQ(Window().FilteredList().back(), oldest);
        std::vector<int64_t> historyIds;
        for (const PresentData* present : Window().HistoryList()) {
            historyIds.push_back(present->m_MngID);
        }
        EXPECT_EQ(Count(historyIds), count + PresentWindow::MULTIMAX);
        EXPECT_TRUE(std::ranges::is_sorted(historyIds)) << "of equal times the lowest id first, the new among them";
        EXPECT_NE(std::ranges::find(Window().HistoryList(), received), Window().HistoryList().end());
        EXPECT_TRUE(WithinTheGrowth(memory.GrowthBytes()));
        game.Tap("ResultWindow/FooterLesser");
        game.WaitUntilGone("ResultWindow/Result");
        // Until the next reload is allowed.
        game.RunSeconds(3);
    }
    // The passes go through the presents a few times each, as many at the bound as a sixteenth's grown in proportion,
    // and a pass or two more for the digits that more ids take to tell apart: a pass over the list for each present
    // would make it hundreds of times. Counted, so that a loaded machine changes nothing.
    constexpr int64_t MOST_TIMES_THE_PROPORTION = 2;
    for (const auto& [what, cost] : costs[atTheBounds]) {
        SCOPED_TRACE(what);
        // Each way of listing the box keeps a small part of what reading it took.
        EXPECT_TRUE(WithinTheReading(cost, readings[atTheBounds], 0.25));
        const int64_t few = passedThrough[atTheBounds / 16][what];
        const int64_t many = passedThrough[atTheBounds][what];
        fmt::print("{}: {} presents passed through at a sixteenth of the bound, {} at the bound\n", what, few, many);
        EXPECT_LE(many, MOST_TIMES_THE_PROPORTION * 16 * std::max<int64_t>(few, atTheBounds / 16));
    }
}

} // namespace
