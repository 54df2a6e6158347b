#include "assets/bundles/AssetBundleCrypter.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "pack/Sources.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/core/Format.h"
#include "platform/core/Serialize.h"
#include "platform/device/Files.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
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

/// The theme's body size; a line is n of them wide, for n from NARROWEST to WIDEST.
constexpr float SIZE = 26;
constexpr int NARROWEST = 6;
constexpr int WIDEST = 30;

bool IsIn(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

bool IsDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９');
}

bool IsLatinLetter(char32_t code) {
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
}

/// Why a line may not end after `before` and go on with `after`; empty where it may.
std::string WrongBreak(char32_t before, char32_t after, Unicode::LineRules rules) {
    if (IsIn(NEVER_BEGIN, after) || (rules == Unicode::LineRules::Strict && IsIn(NEVER_BEGIN_STRICT, after)))
        return "begins a line with a character that may not begin one";
    if (IsIn(NEVER_END, before))
        return "ends a line with a character that may not end one";
    if (before == after && IsIn(PAIRED, before))
        return "splits a pair";
    if ((IsDigit(before) && (IsDigit(after) || IsIn(WITH_NUMBERS, after))) ||
        (IsIn(WITH_NUMBERS, before) && IsDigit(after)) || (IsLatinLetter(before) && after == U'.'))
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

/// The first wrong break of each paragraph laid out by the game's rules at every width, with the width.
std::vector<std::string> WrongBreaksOfGameTexts(const std::set<std::string>& texts) {
    std::vector<std::string> wrong;
    for (const std::string& text : texts) {
        for (int width = NARROWEST; width <= WIDEST; ++width) {
            const TextLayout layout(text, {.size = SIZE}, {width * SIZE, 0});
            const auto& characters = layout.Characters();
            const auto& lines = layout.Lines();
            std::string found;
            for (size_t k = 1; k < lines.size() && found.empty(); ++k) {
                int before = lines[k].begin - 1;
                int after = lines[k].begin;
                while (before >= lines[k - 1].begin && characters[before].hidden)
                    --before;
                while (after < lines[k].end && characters[after].hidden)
                    ++after;
                if (before < lines[k - 1].begin || after == lines[k].end)
                    continue;
                found = WrongBreak(characters[before].code, characters[after].code, Unicode::LineRules::Strict);
            }
            if (!found.empty()) {
                wrong.push_back(fmt::format("{} at {} characters: {}", found, width, text));
                break;
            }
        }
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
            if (const std::string found = WrongBreak(codes[i], codes[i + 1], Unicode::LineRules::Normal);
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

} // namespace
