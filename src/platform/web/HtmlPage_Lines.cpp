#include "platform/web/HtmlPage_Lines.h"

#include "platform/text/Unicode.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

enum class Role { Hidden, Text, Inline, Object, OutOfFlow, Block, LineBreak };

Role RoleOf(litehtml::element& element) {
    const litehtml::style_display display = element.get_display();
    if (display == litehtml::display_none || element.is_comment())
        return Role::Hidden;
    if (element.is_break())
        return Role::LineBreak;
    if (display == litehtml::display_inline_text)
        return Role::Text;
    const litehtml::element_position position = element.get_element_position();
    if (element.get_float() != litehtml::float_none || position == litehtml::element_position_absolute ||
        position == litehtml::element_position_fixed)
        return Role::OutOfFlow;
    // A line may break where the page marks that it may, inside a word (`notice<wbr>board`), as the library
    // let it at every element's edge.
    if (display == litehtml::display_inline)
        return element.is_replaced() || std::string_view(element.get_tagName()) == "wbr" ? Role::Object : Role::Inline;
    if (display == litehtml::display_inline_block || display == litehtml::display_inline_table)
        return Role::Object;
    return Role::Block;
}

/// A piece of a word whose letters run from right to left, drawn as a right-to-left line shows it
/// (`Unicode::RightToLeft`). Its text stays as the page writes it, for the lines to break where the text may
/// (`Joints`).
class RightToLeftText final : public litehtml::el_text {
public:
    using el_text::el_text;

    void parse_styles(bool isReparse) override {
        el_text::parse_styles(isReparse);
        m_transformed_text =
            Utf8::Encode(Unicode::RightToLeft(Utf8::Decode(m_use_transformed ? m_transformed_text : m_text)));
        m_use_transformed = true;
    }
};

/// A direction that an element gives its text: none where it takes its parent's.
enum class Direction : uint8_t { Inherited, LeftToRight, RightToLeft, Auto };

Direction DirectionNamed(std::string_view value, bool mayBeAuto) {
    if (Strings::EqualsIgnoreCase(value, "rtl"))
        return Direction::RightToLeft;
    if (Strings::EqualsIgnoreCase(value, "ltr"))
        return Direction::LeftToRight;
    return mayBeAuto && Strings::EqualsIgnoreCase(value, "auto") ? Direction::Auto : Direction::Inherited;
}

/// The direction that an element's own style or its `dir` gives it; a `bdi` takes that of its text, unless it says.
Direction OwnDirection(const litehtml::element& element) {
    const char* const style = element.get_style_property("direction", false, nullptr);
    const Direction styled = DirectionNamed(Strings::Trim(style ? style : ""), false);
    if (styled != Direction::Inherited)
        return styled;
    // As HTML reads the attribute: a keyword with spaces around it is none.
    const char* const attribute = element.get_attr("dir");
    const Direction marked = DirectionNamed(attribute ? attribute : "", true);
    if (marked == Direction::Inherited && std::string_view(element.get_tagName()) == "bdi")
        return Direction::Auto;
    return marked;
}

/// What an element does to the order of its text, as its `unicode-bidi` says, or else as HTML's rendering rules give
/// it: an element with a `dir`, a `bdi` and an `output` isolate their text, and a `bdo` isolates and overrides it.
/// An element that says none of these leaves its text in the paragraph's runs, whatever its `direction`, as in
/// browsers; one that embeds its text or overrides it (`embed`, `bidi-override`) opens a level that runs on into
/// what lies beside it, where an isolate is a run of its own.
enum class Bidi : uint8_t { Normal, Embed, Isolate, Plaintext, Override, IsolateOverride };

Bidi BidiOf(const litehtml::element& element) {
    const char* const style = element.get_style_property("unicode-bidi", false, nullptr);
    const std::string_view value = Strings::Trim(style ? style : "");
    constexpr std::pair<std::string_view, Bidi> VALUES[] = {
        {"normal", Bidi::Normal},
        {"embed", Bidi::Embed},
        {"isolate", Bidi::Isolate},
        {"bidi-override", Bidi::Override},
        {"isolate-override", Bidi::IsolateOverride},
        {"plaintext", Bidi::Plaintext},
    };
    for (const auto& [name, bidi] : VALUES) {
        if (Strings::EqualsIgnoreCase(value, name))
            return bidi;
    }
    const std::string_view tag = element.get_tagName();
    if (tag == "bdo")
        return Bidi::IsolateOverride;
    return tag == "bdi" || tag == "output" || element.get_attr("dir") ? Bidi::Isolate : Bidi::Normal;
}

bool Overrides(Bidi bidi) {
    return bidi == Bidi::Override || bidi == Bidi::IsolateOverride;
}

constexpr char16_t OBJECT = u'\uFFFC';
/// A line break ends a paragraph's run of levels, as browsers order text.
constexpr char16_t LINE_BREAK = u'\n';
constexpr char16_t LEFT_TO_RIGHT_ISOLATE = u'\u2066';
constexpr char16_t RIGHT_TO_LEFT_ISOLATE = u'\u2067';
constexpr char16_t FIRST_STRONG_ISOLATE = u'\u2068';
constexpr char16_t POP_ISOLATE = u'\u2069';
constexpr char16_t LEFT_TO_RIGHT_EMBEDDING = u'\u202A';
constexpr char16_t RIGHT_TO_LEFT_EMBEDDING = u'\u202B';
constexpr char16_t LEFT_TO_RIGHT_OVERRIDE = u'\u202D';
constexpr char16_t RIGHT_TO_LEFT_OVERRIDE = u'\u202E';
constexpr char16_t POP_FORMATTING = u'\u202C';

/// Whether a letter takes a paragraph of left-to-right text out of its plain order.
bool TurnsTheOrder(char32_t code) {
    if (code < 0x0590)
        return false;
    switch (u_charDirection(static_cast<UChar32>(code))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_ARABIC_NUMBER:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE: return true;
    default: return false;
    }
}

/// Where a word's room on its line begins, from the start of its block, and how wide it is: a word inside an inline
/// element lies where that element does.
std::pair<int, int> RoomOf(const litehtml::element& block, litehtml::element& word) {
    int left = word.left() - word.get_inline_shift_left();
    for (litehtml::element::ptr at = word.parent(); at && at.get() != &block; at = at->parent())
        left += at->get_position().x;
    return {left, word.width() + word.get_inline_shift_left() + word.get_inline_shift_right()};
}

} // namespace

std::string InRightToLeftOrder(std::string_view text) {
    const std::u32string codes = Utf8::Decode(text);
    std::u16string units;
    for (const char32_t code : codes) {
        if (code > 0xFFFF) {
            units += static_cast<char16_t>(U16_LEAD(code));
            units += static_cast<char16_t>(U16_TRAIL(code));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), &ubidi_close);
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(units.data()), static_cast<int32_t>(units.size()), 1,
                  nullptr, &status);
    std::u16string drawn(units.size(), u'\0');
    const int32_t length = U_SUCCESS(status)
                               ? ubidi_writeReordered(bidi.get(), reinterpret_cast<UChar*>(drawn.data()),
                                                      static_cast<int32_t>(drawn.size()), UBIDI_DO_MIRRORING, &status)
                               : 0;
    if (U_FAILURE(status))
        return std::string(text);
    drawn.resize(static_cast<size_t>(length));
    std::u32string drawnCodes;
    for (int32_t at = 0; at < length;) {
        UChar32 code = 0;
        U16_NEXT(drawn.data(), at, length, code);
        drawnCodes += static_cast<char32_t>(code);
    }
    return Utf8::Encode(drawnCodes);
}

void HideWhatOverflows(const litehtml::element& block, const litehtml::box::vector& boxes, int width) {
    litehtml::elements_vector words;
    for (const litehtml::box::ptr& box : boxes) {
        if (box->get_type() != litehtml::box_line)
            continue;
        words.clear();
        box->get_elements(words);
        for (const litehtml::element::ptr& word : words) {
            const auto [left, wide] = RoomOf(block, *word);
            if (left < 0 || left + wide > width)
                word->skip(true);
        }
    }
}

/// The text of one paragraph, with where each of its words and objects lies in it.
struct Directions::Paragraph {
    struct Piece {
        litehtml::element* element;
        uint32_t begin;
        uint32_t end;
        bool isText;
    };
    std::u16string text;
    std::vector<Piece> pieces;
    /// Of the paragraph: 0 or 1, or `UBIDI_DEFAULT_LTR` for that of its first strong letter.
    uint8_t level = 0;
    bool turns = false;
    std::string utf8;

    void Add(char32_t code) {
        if (code > 0xFFFF) {
            text += static_cast<char16_t>(U16_LEAD(code));
            text += static_cast<char16_t>(U16_TRAIL(code));
        } else {
            text += static_cast<char16_t>(code);
        }
    }
    void AddText(litehtml::element* word) {
        utf8.clear();
        word->get_text(utf8);
        const auto begin = static_cast<uint32_t>(text.size());
        for (size_t offset = 0; offset < utf8.size();) {
            const char32_t code = Utf8::Next(utf8, offset);
            turns = turns || TurnsTheOrder(code);
            Add(code);
        }
        if (text.size() > begin)
            pieces.push_back({word, begin, static_cast<uint32_t>(text.size()), true});
    }
    void AddObject(litehtml::element* object) {
        text += OBJECT;
        pieces.push_back({object, static_cast<uint32_t>(text.size() - 1), static_cast<uint32_t>(text.size()), false});
    }
    void Clear() {
        text.clear();
        pieces.clear();
        turns = false;
    }
};

void Directions::Find(const litehtml::element::ptr& root) {
    m_Levels.clear();
    m_Edges.clear();
    m_RightToLeft.clear();
    m_BlockLevels.clear();
    m_RightToLeftInlines.clear();
    Paragraph paragraph;
    struct Block {
        litehtml::element* element;
        bool isRightToLeft;
    };
    struct Open {
        litehtml::element* parent;
        size_t next;
        bool isRightToLeft;
        /// What opens its text, none where it gives none: an isolate, and an override or an embedding inside it.
        char16_t isolate;
        char16_t override;
    };
    std::vector<Block> blocks{{root.get(), false}};
    std::vector<Open> open;
    while (!blocks.empty()) {
        // Walked without recursion, in the order of the page.
        const auto [block, inherited] = blocks.back();
        blocks.pop_back();
        const Direction own = OwnDirection(*block);
        const bool isAuto = own == Direction::Auto;
        bool isRightToLeft = own == Direction::Inherited || isAuto ? inherited : own == Direction::RightToLeft;
        paragraph.level = isAuto ? UBIDI_DEFAULT_LTR : isRightToLeft ? 1 : 0;
        // A block whose direction comes from its text takes that of its first strong letter, for all its
        // paragraphs.
        bool isFound = !isAuto;
        const auto resolve = [&] {
            if (!isFound) {
                const UBiDiDirection first = ubidi_getBaseDirection(
                    reinterpret_cast<const UChar*>(paragraph.text.data()), static_cast<int32_t>(paragraph.text.size()));
                isFound = first != UBIDI_NEUTRAL;
                isRightToLeft = first == UBIDI_RTL;
            }
            if (isFound)
                paragraph.level = isRightToLeft ? 1 : 0;
            Resolve(paragraph, block);
            paragraph.Clear();
        };
        // A block that overrides sets the text of each of its paragraphs in its direction, though not that of the
        // blocks inside it, which are paragraphs of their own.
        const char16_t blockOverride = !Overrides(BidiOf(*block)) ? 0
                                       : isRightToLeft            ? RIGHT_TO_LEFT_OVERRIDE
                                                                  : LEFT_TO_RIGHT_OVERRIDE;
        open.assign({{block, 0, isRightToLeft, 0, blockOverride}});
        // What the elements around it give the text that follows a break or a block inside them, as browsers carry
        // an element's isolate and override on past a line's end: the algorithm ends every one at a paragraph's.
        const auto reopen = [&] {
            for (const Open& around : open) {
                for (const char16_t control : {around.isolate, around.override}) {
                    if (control != 0)
                        paragraph.text += control;
                }
                paragraph.turns =
                    paragraph.turns || ((around.isolate != 0 || around.override != 0) && around.isRightToLeft);
            }
        };
        reopen();
        while (!open.empty()) {
            Open& at = open.back();
            if (at.next == at.parent->get_children_count()) {
                if (at.override != 0 && open.size() > 1)
                    paragraph.text += POP_FORMATTING;
                if (at.isolate != 0)
                    paragraph.text += POP_ISOLATE;
                open.pop_back();
                continue;
            }
            const litehtml::element::ptr child = at.parent->get_child(static_cast<int>(at.next++));
            const bool within = at.isRightToLeft;
            switch (RoleOf(*child)) {
            case Role::Hidden: break;
            case Role::Text: paragraph.AddText(child.get()); break;
            case Role::Inline: {
                const Direction direction = OwnDirection(*child);
                const Bidi bidi = BidiOf(*child);
                const bool isRightToLeftInside =
                    direction == Direction::RightToLeft ||
                    ((direction == Direction::Inherited || direction == Direction::Auto) && within);
                // An override's text is set in its direction whatever its letters, a line at a time as it breaks
                // (`Order`); an embedding's by its letters, at a level of its own. An isolate takes its direction
                // from its text where it has `dir=auto`, or is a `bdi` without a direction, unless it overrides.
                // One of `plaintext` takes its direction from its text, whatever its own.
                const bool isolates = bidi == Bidi::Isolate || bidi == Bidi::Plaintext || bidi == Bidi::IsolateOverride;
                const bool isFirstStrong =
                    bidi == Bidi::Plaintext || (direction == Direction::Auto && !Overrides(bidi));
                const char16_t isolate = !isolates             ? char16_t{0}
                                         : isFirstStrong       ? FIRST_STRONG_ISOLATE
                                         : isRightToLeftInside ? RIGHT_TO_LEFT_ISOLATE
                                                               : LEFT_TO_RIGHT_ISOLATE;
                const char16_t override =
                    Overrides(bidi)       ? (isRightToLeftInside ? RIGHT_TO_LEFT_OVERRIDE : LEFT_TO_RIGHT_OVERRIDE)
                    : bidi == Bidi::Embed ? (isRightToLeftInside ? RIGHT_TO_LEFT_EMBEDDING : LEFT_TO_RIGHT_EMBEDDING)
                                          : char16_t{0};
                if (isolate != 0)
                    paragraph.text += isolate;
                if (override != 0)
                    paragraph.text += override;
                paragraph.turns = paragraph.turns || ((isolate != 0 || override != 0) && isRightToLeftInside);
                if (isRightToLeftInside)
                    m_RightToLeftInlines.insert(child.get());
                open.push_back({child.get(), 0, isRightToLeftInside, isolate, override});
                break;
            }
            case Role::Object:
                paragraph.AddObject(child.get());
                blocks.push_back({child.get(), within});
                break;
            case Role::OutOfFlow: blocks.push_back({child.get(), within}); break;
            case Role::Block: {
                const bool isInBlock = at.parent == block;
                resolve();
                reopen();
                blocks.push_back({child.get(), isInBlock ? isRightToLeft : within});
                break;
            }
            case Role::LineBreak:
                paragraph.text += LINE_BREAK;
                reopen();
                break;
            }
        }
        resolve();
        if (isRightToLeft)
            m_RightToLeft.insert(block);
    }
}

void Directions::Resolve(Paragraph& paragraph, const litehtml::element* block) {
    // Text of no right-to-left letter, in a paragraph that is not right to left, keeps its order.
    if (paragraph.pieces.empty() || (paragraph.level != 1 && !paragraph.turns))
        return;
    const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), &ubidi_close);
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(paragraph.text.data()),
                  static_cast<int32_t>(paragraph.text.size()), paragraph.level, nullptr, &status);
    const UBiDiLevel* const levels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
    if (!levels || U_FAILURE(status))
        return;
    const UBiDiLevel level = ubidi_getParaLevel(bidi.get());
    if (!m_BlockLevels.contains(block) && (level != 0 || ubidi_getDirection(bidi.get()) != UBIDI_LTR))
        m_BlockLevels.emplace(block, level);
    if (level == 0 && ubidi_getDirection(bidi.get()) == UBIDI_LTR)
        return;
    // Each word whose letters lie at more than one level is split where they change; the pieces of a parent's
    // words are put in their place at once, so that a paragraph of thousands of words costs its length.
    std::unordered_map<litehtml::element*, std::vector<litehtml::element::ptr>> splits;
    std::unordered_set<litehtml::element*> parents;
    uint32_t previousEnd = 0;
    for (const Paragraph::Piece& piece : paragraph.pieces) {
        const UBiDiLevel first = levels[piece.begin];
        std::optional<UBiDiLevel> edge;
        for (uint32_t at = std::exchange(previousEnd, piece.end); at < piece.begin; ++at) {
            const char16_t code = paragraph.text[at];
            if (code == LEFT_TO_RIGHT_ISOLATE || code == RIGHT_TO_LEFT_ISOLATE || code == FIRST_STRONG_ISOLATE ||
                code == POP_ISOLATE)
                edge = std::min(edge.value_or(levels[at]), levels[at]);
        }
        const bool isUniform =
            std::all_of(levels + piece.begin, levels + piece.end, [&](UBiDiLevel at) { return at == first; });
        if (!piece.isText || piece.element->is_white_space() || (isUniform && first % 2 == 0)) {
            m_Levels[piece.element] = first;
            if (edge)
                m_Edges[piece.element] = *edge;
            continue;
        }
        const litehtml::element::ptr parent = piece.element->parent();
        if (!parent)
            continue;
        std::vector<litehtml::element::ptr>& made = splits[piece.element];
        for (uint32_t begin = piece.begin; begin < piece.end;) {
            uint32_t end = begin + 1;
            while (end < piece.end && levels[end] == levels[begin])
                ++end;
            std::u32string codes;
            for (uint32_t at = begin; at < end;) {
                UChar32 code = 0;
                U16_NEXT(paragraph.text.data(), at, end, code);
                codes += static_cast<char32_t>(code);
            }
            const std::string text = Utf8::Encode(codes);
            litehtml::element::ptr word =
                levels[begin] % 2 == 1
                    ? litehtml::element::ptr(std::make_shared<RightToLeftText>(text.c_str(), block->get_document()))
                    : std::make_shared<litehtml::el_text>(text.c_str(), block->get_document());
            word->parent(parent);
            word->parse_styles(false);
            m_Levels[word.get()] = levels[begin];
            if (edge && made.empty())
                m_Edges[word.get()] = *edge;
            made.push_back(std::move(word));
            begin = end;
        }
        parents.insert(parent.get());
    }
    for (litehtml::element* parent : parents) {
        auto* const tag = dynamic_cast<litehtml::html_tag*>(parent);
        if (!tag)
            continue;
        litehtml::elements_vector children;
        children.reserve(tag->children().size());
        for (litehtml::element::ptr& child : tag->children()) {
            const auto found = splits.find(child.get());
            if (found == splits.end()) {
                children.push_back(std::move(child));
                continue;
            }
            for (litehtml::element::ptr& piece : found->second)
                children.push_back(std::move(piece));
            splits.erase(found);
        }
        tag->children() = std::move(children);
    }
}

void Directions::Order(const litehtml::element& block, const litehtml::box::vector& boxes, std::optional<int> clip,
                       int firstIndent) const {
    const auto found = m_BlockLevels.find(&block);
    const bool isRightToLeft = IsRightToLeft(&block);
    if (found == m_BlockLevels.end() && !isRightToLeft)
        return;
    const UBiDiLevel paragraphLevel = found == m_BlockLevels.end() ? 1 : found->second;
    litehtml::elements_vector words;
    std::vector<UBiDiLevel> levels;
    std::vector<int32_t> order;
    std::vector<int> shifts;
    std::vector<UBiDiLevel> entries;
    std::vector<int32_t> placed;
    for (const litehtml::box::ptr& box : boxes) {
        if (box->get_type() != litehtml::box_line)
            continue;
        // The first line's room at its start, kept at the left by the library.
        const int indent = isRightToLeft && &box == &boxes.front() ? firstIndent : 0;
        words.clear();
        box->get_elements(words);
        std::erase_if(words, [](const litehtml::element::ptr& word) { return word->skip(); });
        if (words.empty())
            continue;
        levels.clear();
        for (const litehtml::element::ptr& word : words) {
            const auto level = m_Levels.find(word.get());
            levels.push_back(level == m_Levels.end() ? paragraphLevel : level->second);
        }
        // Spaces at the end of a line take the paragraph's level.
        for (size_t i = words.size(); i-- > 0 && words[i]->is_white_space();)
            levels[i] = paragraphLevel;
        const int start = RoomOf(block, *words.front()).first;
        int x = start;
        shifts.assign(words.size(), 0);
        // The edges of isolates between two words of the line take their places among them, as the algorithm
        // orders them, so that isolates side by side are reversed each alone: two left-to-right ones in a
        // right-to-left paragraph change places, though every word of theirs is left to right.
        entries.clear();
        placed.clear();
        for (size_t i = 0; i < words.size(); ++i) {
            if (const auto edge = i == 0 ? m_Edges.end() : m_Edges.find(words[i].get()); edge != m_Edges.end()) {
                entries.push_back(edge->second);
                placed.push_back(-1);
            }
            entries.push_back(levels[i]);
            placed.push_back(static_cast<int32_t>(i));
        }
        if (std::ranges::any_of(entries, [](UBiDiLevel level) { return level % 2 == 1; })) {
            order.resize(entries.size());
            ubidi_reorderVisual(entries.data(), static_cast<int32_t>(entries.size()), order.data());
            for (const int32_t entry : order) {
                const int32_t logical = placed[static_cast<size_t>(entry)];
                if (logical < 0)
                    continue;
                const auto [left, wide] = RoomOf(block, *words[static_cast<size_t>(logical)]);
                shifts[static_cast<size_t>(logical)] = x - left;
                x += wide;
            }
        } else {
            const auto [left, wide] = RoomOf(block, *words.back());
            x = left + wide;
        }
        // A right-to-left line that overflows a box that clips it begins at its right, and what overflows to the
        // left is clipped. In any other box it overflows to the right, where browsers let it overflow to the left:
        // the pane scrolls from the page's left edge, and could not reach it.
        const int overflow = isRightToLeft && clip && x > *clip ? x - *clip : 0;
        for (size_t i = 0; i < words.size(); ++i)
            words[i]->get_position().x += shifts[i] - overflow - indent;
    }
}

/// The text of one inline run, and its words and objects with where each lies in it.
struct Joints::Run {
    struct Piece {
        /// None for an object, which no word follows on from or leads.
        litehtml::element* word = nullptr;
        bool isSpace = false;
        /// Whether it lies in text that keeps its line.
        bool keepsLine = false;
        size_t end = 0;
    };
    std::u32string codes;
    std::vector<Piece> pieces;
    /// Whether an element's edge or a space lies in the run. Where neither does, its text is that of one
    /// element, whose words were made where it may break.
    bool hasEdges = false;
    std::string text;

    void AddText(litehtml::element* word) {
        text.clear();
        word->get_text(text);
        codes += Utf8::Decode(text);
        if (!text.empty()) {
            pieces.push_back({word, word->is_white_space(), KeepsItsLine(word->get_white_space()), codes.size()});
            hasEdges |= pieces.back().isSpace;
        }
    }
    void AddObject() {
        codes += U'\uFFFC';
        pieces.push_back({.end = codes.size()});
    }
    void Clear() {
        codes.clear();
        pieces.clear();
        hasEdges = false;
    }
};

void Joints::Find(const litehtml::element::ptr& root) {
    m_Directions.Find(root);
    Run run;
    std::vector<litehtml::element*> blocks{root.get()};
    std::vector<std::pair<litehtml::element*, size_t>> open;
    while (!blocks.empty()) {
        // Walked without recursion, in the order of the page.
        open.assign({{blocks.back(), 0}});
        blocks.pop_back();
        while (!open.empty()) {
            auto& [parent, next] = open.back();
            if (next == parent->get_children_count()) {
                open.pop_back();
                run.hasEdges = true;
                continue;
            }
            const litehtml::element::ptr child = parent->get_child(static_cast<int>(next++));
            const Role role = RoleOf(*child);
            run.hasEdges |= role != Role::Text;
            switch (role) {
            case Role::Hidden: break;
            case Role::Text: run.AddText(child.get()); break;
            case Role::Inline: open.emplace_back(child.get(), 0); break;
            case Role::Object:
                run.AddObject();
                blocks.push_back(child.get());
                break;
            case Role::OutOfFlow: blocks.push_back(child.get()); break;
            case Role::Block:
                Join(run);
                blocks.push_back(child.get());
                break;
            case Role::LineBreak: Join(run); break;
            }
        }
        Join(run);
    }
    // Where each leading word's cluster ends, found once: a word is placed again whenever a float beside its
    // line changes the line's width.
    m_ClusterEnds.assign(m_Words.size(), m_Words.size());
    for (size_t i = m_Words.size(), end = m_Words.size(); i-- > 0;) {
        if (PlaceOf(m_Words[i]) == Place::Leads) {
            m_ClusterEnds[i] = end;
            end = i;
        }
    }
}

void Joints::Join(Run& run) {
    if (run.pieces.size() < 2 || !run.hasEdges)
        return run.Clear();
    const std::vector<char> breaks = Unicode::LineBreaks(run.codes, Unicode::LineRules::Normal);
    const auto isWord = [](const Run::Piece& piece) { return piece.word && !piece.isSpace; };
    const std::vector<Run::Piece>& pieces = run.pieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The next word, and the spaces before it.
        size_t next = i + 1;
        while (next < pieces.size() && pieces[next].word && pieces[next].isSpace) {
            ++next;
        }
        // A line may break after a piece where the rules let it, but not between two that keep their line.
        const auto mayBreakAfter = [&](size_t piece) {
            return breaks[pieces[piece].end - 1] != 0 && !(pieces[piece].keepsLine && pieces[piece + 1].keepsLine);
        };
        if (!isWord(pieces[i]) || next == pieces.size() || !isWord(pieces[next]))
            continue;
        bool mayBreak = false;
        for (size_t piece = i; piece < next && !mayBreak; ++piece)
            mayBreak = mayBreakAfter(piece);
        if (mayBreak)
            continue;
        // The word leads, unless it follows on from one before it.
        if (m_Places.try_emplace(pieces[i].word, Place::Leads, m_Words.size()).second) {
            m_Words.push_back(pieces[i].word);
        }
        for (size_t following = i + 1; following <= next; ++following) {
            m_Places.try_emplace(pieces[following].word, Place::FollowsOn, m_Words.size());
            m_Words.push_back(pieces[following].word);
        }
        i = next - 1;
    }
    run.Clear();
}

void TabStop::parse_styles(bool isReparse) {
    el_space::parse_styles(isReparse);
    m_SpaceWidth = get_document()->container()->text_width(" ", get_font());
}

void TabStop::ReachFrom(int x) {
    const int apart = std::max(1, SPACES_APART * m_SpaceWidth);
    int stop = (std::max(x, 0) / apart + 1) * apart;
    if (2 * (stop - x) < m_SpaceWidth)
        stop += apart;
    m_size.width = stop - x;
}

void TabStop::PlaceStopsAmong(litehtml::elements_vector& children, const litehtml::element::ptr& parent) {
    std::string text;
    for (litehtml::element::ptr& child : children) {
        const litehtml::white_space space = child->get_white_space();
        if (!child->is_space() || (space != litehtml::white_space_pre && space != litehtml::white_space_pre_wrap) ||
            dynamic_cast<TabStop*>(child.get()))
            continue;
        text.clear();
        child->get_text(text);
        if (text != "\t")
            continue;
        auto stop = std::make_shared<TabStop>(parent->get_document());
        stop->parent(parent);
        stop->parse_styles(false);
        child = std::move(stop);
    }
}
