#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "pack/Sources.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/core/Format.h"
#include "platform/core/Serialize.h"
#include "platform/device/Files.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "platform/ui/Text.h"
#include "story/ADVUtility.h"
#include "story/script/ADVParser.h"
#include "story/tables/ADVListDB.h"
#include "story/tables/ADVTextDB.h"
#include "support/TestContent.h"
#include "support/WorldTest.h"

#include <filesystem>
#include <set>

namespace {

// Where a Japanese reader expects a line never to break, written out here rather than taken from the line rules, so
// that the sweep checks the rules against the reader and not against themselves.

/// Closing brackets and quotes, the marks of a sentence's pauses and ends, and the iteration marks.
constexpr std::u32string_view NEVER_BEGIN = U"、。，．・：；！？!?,.:;)]}）］｝〕〉》」』】〙〗｠〞’”»々〻ゝゞヽヾ";
/// Small kana, the long vowel mark and the wave dash, which the game's own rules also keep from beginning a line.
constexpr std::u32string_view NEVER_BEGIN_STRICT =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｯｬｭｮーｰ〜～";
/// Opening brackets and quotes.
constexpr std::u32string_view NEVER_END = U"([{（［｛〔〈《「『【〘〖｟〝‘“«";
/// Each doubled stays on one line.
constexpr std::u32string_view PAIRED = U"―—…‥";
/// What is written with a number: before it (×100, ★5, ¥100, +3, No.1), inside it (1/2, 1.5, 12:30) or after it
/// (100%). The fullwidth colon and solidus are Japanese punctuation (所持数：23／必要数：4), after which a line may
/// end.
constexpr std::u32string_view WITH_NUMBERS = U"×★☆¥￥$＄#＃+＋-－−%％‰/.,:";
/// The fullwidth marks that group a number's digits (１，０００, １．５, １０：００, １／２), where they stand between
/// two.
constexpr std::u32string_view FULLWIDTH_SEPARATORS = U"，．：／";
/// The units written after a number: the yen, and the squared units.
bool IsUnit(char32_t code) {
    return code == U'円' || (code >= U'\u3300' && code <= U'\u3357') || (code >= U'\u3371' && code <= U'\u33DF');
}

/// The body size of the theme; a line is n of them wide, for n from NARROWEST to WIDEST.
constexpr float SIZE = 26;
constexpr int NARROWEST = 6;
constexpr int WIDEST = 45;

/// A box that shows the game's texts and a server's, as its packed layout makes it: the layout and the path of the
/// text's node in it, so that the sweep follows a change of the layout.
struct Window {
    const char* name;
    const char* layout;
    std::vector<std::string_view> path;
};
const Window WINDOWS[] = {
    {"the talk window", "story/TalkBox", {"Message"}},
    {"the present's message cell", "test/PresentCell", {"Message"}},
    {"the present's title", "test/PresentCell", {"Name"}},
    {"the tips book", "test/GameRoot", {"TipsWindow", "Page", "Text"}},
    {"the loading screen's tips", "test/GameRoot", {"LoadingScreen", "TipText"}},
};
/// The boxes whose width only their screen gives, as a scene of its own or as the game makes it when it is shown, as
/// they measure there.
struct MeasuredWindow {
    const char* name;
    float width;
    float size;
    float letterSpacing = 0;
};
constexpr MeasuredWindow MEASURED_WINDOWS[] = {
    // Menu_UserInfomationUI's ProfileRow: the value between the label and the button, the comment smaller.
    {"the profile's name", 376, 26},
    {"the profile's comment", 376, 24},
    // The title bar of the window of a notice (overlays/WebViewWindow, TabbedWebWindow), less its insets.
    {"a notice's title", 976, 32, 1},
    // InfoUI: the period under a notice's banner, a caption across the cell less its margins.
    {"a notice's period", 376, 20},
};

bool IsIn(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

bool IsDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９');
}

/// Of either width.
bool IsLatinLetter(char32_t code) {
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') || (code >= U'Ａ' && code <= U'Ｚ') ||
           (code >= U'ａ' && code <= U'ｚ');
}

/// The quotation marks of both families, which input methods often type as one mark on both sides (彼は”はい”と).
constexpr std::u32string_view DOUBLE_QUOTES = U"“”＂";
constexpr std::u32string_view SINGLE_QUOTES = U"‘’";

/// Whether the single mark at `at` is an apostrophe, as a reader of English takes it: between two letters (It’s), in
/// a decade (80’s), or before a number where it elides (’90s).
bool IsApostrophe(std::u32string_view codes, size_t at) {
    const auto isLetter = [](char32_t code) {
        return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
    };
    const auto isDigit = [](char32_t code) { return code >= U'0' && code <= U'9'; };
    if (!IsIn(SINGLE_QUOTES, codes[at]) || at + 1 >= codes.size())
        return false;
    if (at > 0 && isDigit(codes[at - 1]))
        return codes[at + 1] == U's';
    const bool afterLetter = at > 0 && isLetter(codes[at - 1]);
    return afterLetter ? isLetter(codes[at + 1]) : isDigit(codes[at + 1]);
}

/// Whether the quotation mark at `at` opens a quotation, as a reader pairs the marks beside Japanese words: the first
/// of its family in the paragraph opens, the next closes, and so on, apostrophes left out. Empty for any other
/// character.
std::optional<bool> Opens(std::u32string_view codes, size_t at) {
    const std::u32string_view family = IsIn(DOUBLE_QUOTES, codes[at])   ? DOUBLE_QUOTES
                                       : IsIn(SINGLE_QUOTES, codes[at]) ? SINGLE_QUOTES
                                                                        : std::u32string_view();
    const auto besideJapanese = [&](size_t i) {
        return (i > 0 && codes[i - 1] >= U'\u3000') || (i + 1 < codes.size() && codes[i + 1] >= U'\u3000');
    };
    if (family.empty() || !besideJapanese(at) || IsApostrophe(codes, at))
        return std::nullopt;
    int before = 0;
    for (size_t i = at; i > 0 && codes[i - 1] != U'\n'; --i)
        before += IsIn(family, codes[i - 1]) && besideJapanese(i - 1) && !IsApostrophe(codes, i - 1);
    return before % 2 == 0;
}

/// Why a line may not end after `codes[at]` and go on with the next; empty where it may.
std::string WrongBreak(std::u32string_view codes, size_t at, Unicode::LineRules rules) {
    const char32_t before = codes[at];
    const char32_t after = codes[at + 1];
    const std::optional<bool> opensBefore = Opens(codes, at);
    const std::optional<bool> opensAfter = Opens(codes, at + 1);
    if (opensAfter
            ? !*opensAfter
            : IsIn(NEVER_BEGIN, after) || (rules == Unicode::LineRules::Strict && IsIn(NEVER_BEGIN_STRICT, after)))
        return "begins a line with a character that may not begin one";
    if (opensBefore ? *opensBefore : IsIn(NEVER_END, before))
        return "ends a line with a character that may not end one";
    if (before == after && IsIn(PAIRED, before))
        return "splits a pair";
    if (IsApostrophe(codes, at))
        return "splits a word at its apostrophe";
    if ((IsDigit(before) && (IsDigit(after) || IsIn(WITH_NUMBERS, after) || IsUnit(after))) ||
        (IsIn(WITH_NUMBERS, before) && IsDigit(after)) ||
        (IsLatinLetter(before) && (after == U'.' || after == U'．')) ||
        (before == U'．' && at > 0 && IsLatinLetter(codes[at - 1]) && IsDigit(after)) ||
        (at > 0 && IsDigit(codes[at - 1]) && IsIn(FULLWIDTH_SEPARATORS, before) && IsDigit(after)))
        return "splits a number from what is written with it";
    return {};
}

/// The paragraphs of a text, each once.
void AddParagraphs(std::set<std::string>& into, std::string_view text) {
    for (const std::string& paragraph : Strings::Split(text, '\n')) {
        if (std::ranges::any_of(Utf8::Decode(paragraph), [](char32_t code) { return code >= U'\u3000'; }))
            into.insert(paragraph);
    }
}

void AddStrings(std::set<std::string>& into, const Value& value) {
    if (value.IsString())
        AddParagraphs(into, Format(value.AsString(), 100, 23, 4, 5, 6, 7, 8, 9));
    for (const Value& item : value.Items())
        AddStrings(into, item);
}

/// The game's own texts, as they are packed: every text of the tables, with numbers for its placeholders; every
/// line of the stories, as the story shows it; and the texts that layouts and templates write.
std::set<std::string> GameTexts() {
    std::set<std::string> texts;
    for (const Ref<Asset>& table : Resources::LoadAll("tables"))
        AddStrings(texts, Reflection::WriteRecord(table->GetType().FromObject(table.Get()), table->GetType()));

    // The stories of the content folder, which the tests' own stories join in the packed story list.
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TSUDOI_SOURCE_DIR "/content/stories")) {
        if (entry.path().extension() == ".story")
            shipped.insert(entry.path().stem().string());
    }
    InstallTestContent();
    std::vector<Ref<BundleRequest>> requests;
    for (const Ref<Asset>& table : Resources::LoadAll("tables")) {
        const Ref<ADVListDB> stories = AssetAs<ADVListDB>(table);
        for (const ADVListDB_Param& story : stories ? stories->m_Params : std::vector<ADVListDB_Param>{}) {
            if (!shipped.contains(story.m_ScriptTextName))
                continue;
            const std::string path =
                ADVUtility::GetScriptPaths(story.m_Category, story.m_ScriptName, story.m_ScriptTextName).text;
            // Installed bundles are enciphered, as the game finds them on the device.
            const std::string file = AssetBundles::Utility::GetFilePath(
                CorvelAssetBundlesUtilityExt::ToBundleHashName(Strings::ToLower(path)));
            const std::optional<Bytes> bundle = AssetBundleCrypter().DecryptAsset(file, Files::Read(file).value());
            requests.push_back(AssetBundle::OpenMemory(bundle.value(), 0, path));
        }
    }
    EXPECT_EQ(requests.size(), shipped.size()) << "each shipped story's lines are packed";
    EXPECT_TRUE(
        RunUntil([&] { return std::ranges::all_of(requests, [](const auto& request) { return request->IsDone(); }); }));
    for (const Ref<BundleRequest>& request : requests) {
        for (const Ref<Asset>& asset : request->Bundle()->LoadAll()) {
            const Ref<ADVTextDB> lines = AssetAs<ADVTextDB>(asset);
            for (const ADVTextDB_Param& line : lines ? lines->m_Params : std::vector<ADVTextDB_Param>{}) {
                std::vector<ADVParser::RubyData> rubies;
                AddParagraphs(texts, ADVParser().ParseAll(line.m_text, false, false, {}, rubies));
                AddParagraphs(texts, line.m_charaName);
            }
        }
    }

    const Sources sources({TSUDOI_SOURCE_DIR "/content"});
    for (const SourceFile* file : sources.Under("")) {
        if (file->Path().ends_with(".yaml") && !file->Path().starts_with("tables/"))
            AddStrings(texts, file->Yaml());
    }
    return texts;
}

/// The texts of the pages that the game ships (its help and its events' pages), a paragraph for each block.
std::set<std::string> PageTexts() {
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(TSUDOI_SOURCE_DIR "/content/builtin/pages")) {
        std::string page = Files::ReadText(entry.path().string()).value();
        if (const size_t style = page.find("</style>"); style != std::string::npos)
            page.erase(0, style + 8);
        std::string text;
        for (size_t at = 0; at < page.size();) {
            if (page[at] != '<') {
                text += page[at++];
                continue;
            }
            const size_t end = page.find('>', at);
            const std::string tag = page.substr(at + 1, end - at - 1);
            const bool inline_ = tag.starts_with("a ") || tag == "/a" || tag == "b" || tag == "/b" || tag == "strong" ||
                                 tag == "/strong" || tag == "span" || tag.starts_with("span ") || tag == "/span";
            text += inline_ ? "" : "\n";
            at = end + 1;
        }
        for (const auto& [entity, code] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&amp;", "&"}})
            text = Strings::Replace(text, entity, code);
        AddParagraphs(texts, text);
    }
    return texts;
}

/// The first wrong break of a paragraph as the game's rules laid it out, with why; empty for none.
std::string WrongBreakOfLayout(const TextLayout& layout) {
    // The characters that show, and after which of them a line ends.
    std::u32string shown;
    std::vector<size_t> lineEnds;
    for (const TextLine& line : layout.Lines()) {
        for (int i = line.begin; i < line.end; ++i) {
            if (!layout.Characters()[i].hidden)
                shown += layout.Characters()[i].code;
        }
        if (!shown.empty())
            lineEnds.push_back(shown.size() - 1);
    }
    // A line that the rules let end nowhere is cut where it is full: a run that may not be broken, wider than the box.
    const std::vector<char> mayEnd = Unicode::LineBreaks(shown, Unicode::LineRules::Strict);
    for (size_t k = 0, begin = 0; k < lineEnds.size(); begin = lineEnds[k++] + 1) {
        const size_t at = lineEnds[k];
        const bool forced = std::none_of(mayEnd.begin() + static_cast<ptrdiff_t>(begin),
                                         mayEnd.begin() + static_cast<ptrdiff_t>(at) + 1, [](char end) { return end; });
        if (at + 1 < shown.size() && shown[at] != U'\n' && !forced) {
            if (std::string found = WrongBreak(shown, at, Unicode::LineRules::Strict); !found.empty())
                return found;
        }
    }
    return {};
}

/// The text of each window, in a copy of its layout, made as tall as any paragraph so that every line of one shows
/// at the window's width and style: none is dropped at the bottom, nor shrunk to fit.
class Boxes {
public:
    Boxes() {
        for (const Window& window : WINDOWS) {
            const Handle<Node> root = Resources::Load<LayoutAsset>(window.layout)->Root()->CloneDormant();
            Handle<Node> node = root;
            for (const std::string_view name : window.path)
                node = node ? node->FindDescendant(name) : node;
            const Handle<Text> text = node ? node->GetComponent<Text>() : Handle<Text>();
            EXPECT_TRUE(text) << window.name << " has its text in " << window.layout;
            if (!text)
                continue;
            node->SetAnchors({node->AnchorMin().x, 1}, {node->AnchorMax().x, 1});
            node->SetSizeDelta({node->SizeDelta().x, 1e6f});
            m_Roots.push_back(root);
            m_Texts.emplace_back(window.name, text);
        }
    }
    ~Boxes() {
        for (const Handle<Node>& root : m_Roots)
            root->DestroyNow();
    }
    Boxes(const Boxes&) = delete;

    /// The first wrong break of `text` in a window, with the window's name.
    std::string WrongBreakOf(const std::string& text) {
        for (const auto& [name, box] : m_Texts) {
            box->SetText(text);
            if (std::string found = WrongBreakOfLayout(box->GetLayout()); !found.empty())
                return fmt::format("{} in {}", found, name);
        }
        for (const MeasuredWindow& window : MEASURED_WINDOWS) {
            const TextStyle style{.size = window.size, .letterSpacing = window.letterSpacing};
            if (std::string found = WrongBreakOfLayout(TextLayout(text, style, {window.width, 0})); !found.empty())
                return fmt::format("{} in {}", found, window.name);
        }
        return {};
    }

private:
    std::vector<Handle<Node>> m_Roots;
    std::vector<std::pair<std::string, Handle<Text>>> m_Texts;
};

/// The first wrong break of each paragraph laid out by the game's rules at every width and in every window, with
/// where.
std::vector<std::string> WrongBreaksOfGameTexts(const std::set<std::string>& texts) {
    Boxes boxes;
    std::vector<std::string> wrong;
    for (const std::string& text : texts) {
        std::string found;
        for (int width = NARROWEST; width <= WIDEST && found.empty(); ++width) {
            if (found = WrongBreakOfLayout(TextLayout(text, {.size = SIZE}, {width * SIZE, 0})); !found.empty())
                found += fmt::format(" at {} characters", width);
        }
        if (found.empty())
            found = boxes.WrongBreakOf(text);
        if (!found.empty())
            wrong.push_back(fmt::format("{}: {}", found, text));
    }
    return wrong;
}

/// The wrong places among those where a page's rules let a line end.
std::vector<std::string> WrongBreaksOfPageTexts(const std::set<std::string>& texts) {
    std::vector<std::string> wrong;
    for (const std::string& text : texts) {
        const std::u32string codes = Utf8::Decode(text);
        const std::vector<char> breaks = Unicode::LineBreaks(codes, Unicode::LineRules::Normal);
        for (size_t i = 0; i + 1 < codes.size(); ++i) {
            if (const std::string found = WrongBreak(codes, i, Unicode::LineRules::Normal);
                breaks[i] && !found.empty()) {
                wrong.push_back(fmt::format("{} after {}: {}", found, i + 1, text));
                break;
            }
        }
    }
    return wrong;
}

TEST(ShippedLineBreaks, NoShippedTextBreaksWhereAJapaneseReaderWouldNot) {
    const std::set<std::string> texts = GameTexts();
    // Far fewer than the game holds, so that a source left out of the sweep shows.
    EXPECT_GT(texts.size(), 2000u);
    EXPECT_THAT(WrongBreaksOfGameTexts(texts), testing::IsEmpty());

    const std::set<std::string> pages = PageTexts();
    EXPECT_GT(pages.size(), 20u);
    EXPECT_THAT(WrongBreaksOfPageTexts(pages), testing::IsEmpty());
}

/// What servers send in a present's message, a story's talk or a notice: numbers grouped in either width, with their
/// marks, quotations and abbreviations, in sentences that put them at every place of a line.
std::set<std::string> ServedTexts() {
    const char* const numbers[] = {"１，０００",
                                   "１．５",
                                   "１０：００",
                                   "￥１，２００",
                                   "ジュエル×１，０００個",
                                   "１０：００～１２：００",
                                   "1，000",
                                   "¥１，２００",
                                   "１，０００円",
                                   "１２．５％",
                                   "×１，０００",
                                   "１００㌔",
                                   "＋１０",
                                   "１／２",
                                   "１,２３４,５６７"};
    const char* const sentences[] = {"いつも遊んでくれてありがとう！ささやかですが、ゴールド{}をどうぞ。",
                                     "代金は{}だよ。", "「{}」と書いてあった。", "メンテナンスは{}の予定です。"};
    // Quotations typed as input methods often type them, one mark on both sides, and Latin abbreviations written in
    // fullwidth before their numbers.
    const char* const marked[] = {"彼は”こんにちは”と言った。", "彼は“こんにちは“と言った。", "それは’推し’です。",
                                  "＂ありがとう＂と書いてあった。",
                                  // Apostrophes among such marks, which pair with none of them.
                                  "It’s 彼の’推し’です。", "彼女はdon’tと言い、’推し’を選んだ。",
                                  "彼は’推し’と言い、It’s OKと’神’だと言った。", "これは’90sの曲です。",
                                  "’90sと’00sの曲と’推し’です。", "80’sの曲と’推し’です。", "彼は＂Hello＂と言った。",
                                  "彼は”Thank you”と言った。", "”Thank you” と書いてあった。",
                                  "ランキングＮｏ．１のギルドです。", "アプリはＶｅｒ．１．２．３になりました。"};
    std::set<std::string> texts;
    for (std::string lead; lead.size() < 12 * std::string_view("あ").size(); lead += "あ") {
        for (const char* number : numbers) {
            for (const char* sentence : sentences)
                texts.insert(lead + fmt::format(fmt::runtime(sentence), number));
        }
        for (const char* sentence : marked)
            texts.insert(lead + "いつも遊んでくれてありがとう！" + sentence);
    }
    return texts;
}

TEST(ShippedLineBreaks, NoServedNumberIsBrokenFromItsSeparatorsOrMarksInAnyWindowOrPage) {
    const std::set<std::string> texts = ServedTexts();
    EXPECT_THAT(WrongBreaksOfGameTexts(texts), testing::IsEmpty());
    EXPECT_THAT(WrongBreaksOfPageTexts(texts), testing::IsEmpty());
}

} // namespace
