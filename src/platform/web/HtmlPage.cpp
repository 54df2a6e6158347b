#include "platform/web/HtmlPage.h"

#include "platform/render/Texture.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"

#include <litehtml/litehtml.h>
// After the library's own header, which its elements' need.
#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_link.h>
#include <litehtml/el_para.h>
#include <litehtml/el_script.h>
#include <litehtml/el_style.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>
#include <litehtml/url.h>

namespace {

constexpr int DEFAULT_FONT_SIZE = 24;
constexpr int BOLD_WEIGHT = 600;
constexpr int PIXELS_PER_INCH = 96;
constexpr int POINTS_PER_INCH = 72;

constexpr const char* BASE_STYLE = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center,
header, footer, main, nav, section, article, figure, br { display: block }
head, title, meta, link, style, script { display: none }
html { color: black; line-height: 1.6 }
body { margin: 16px }
p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4 { margin: 0.7em 0 }
h1 { font-size: 1.5em } h2 { font-size: 1.25em } h3 { font-size: 1.1em } small { font-size: 0.8em }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
i, em { font-style: italic }
a, u { text-decoration: underline } a { color: #1a5fb4 }
ul, ol, dd, blockquote { padding-left: 1.5em }
li { display: list-item } ul { list-style-type: disc } ol { list-style-type: decimal }
[list-type=decimal] { list-style-type: decimal }
[list-type=lower-alpha] { list-style-type: lower-alpha } [list-type=upper-alpha] { list-style-type: upper-alpha }
[list-type=lower-roman] { list-style-type: lower-roman } [list-type=upper-roman] { list-style-type: upper-roman }
pre { white-space: pre } center, th, caption { text-align: center }
hr { border-top: 1px solid gray; margin: 0.7em 0 } img { display: inline-block }
table { display: table; border-collapse: separate; border-spacing: 2px } caption { display: table-caption }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
tr { display: table-row } td, th { display: table-cell; padding: 4px; vertical-align: middle }
)";

struct PageFont {
    int size;
    bool bold;
    bool italic;
    bool underlined;
};

const PageFont& FontOf(litehtml::uint_ptr handle) {
    return *reinterpret_cast<const PageFont*>(handle);
}

Color ToColor(litehtml::web_color color) {
    return Color::FromBytes(color.red, color.green, color.blue, color.alpha);
}

Rect ToRect(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

/// Its padding and borders around its content, from the page's top-left corner.
Rect BorderBox(const litehtml::element& element) {
    const litehtml::position content = element.get_placement();
    const int left = element.padding_left() + element.border_left();
    const int top = element.padding_top() + element.border_top();
    return ToRect(content.x - left, content.y - top,
                  content.width + left + element.padding_right() + element.border_right(),
                  content.height + top + element.padding_bottom() + element.border_bottom());
}

/// Adds an area of a link, joined to the one before it when that is the same link's on the same line and they touch.
void AddLinkArea(std::vector<HtmlPage::Link>& links, const std::string& target, const Rect& place) {
    if (place.width <= 0 || place.height <= 0)
        return;
    if (!links.empty()) {
        HtmlPage::Link& last = links.back();
        if (last.target == target && last.place.y == place.y && last.place.height == place.height &&
            place.x >= last.place.x && place.x <= last.place.x + last.place.width) {
            last.place.width = std::max(last.place.width, place.x + place.width - last.place.x);
            return;
        }
    }
    links.push_back({place, target});
}

/// The most columns and rows that a table's cell spans, as browsers hold it to them: the layout library makes room for
/// every column and row that a cell spans, and a cell of 99,999,999,999 columns took more memory than a page may.
constexpr uint64_t MAX_COLUMN_SPAN = 1000;
constexpr uint64_t MAX_ROW_SPAN = 65534;

/// A span as browsers read its value: the number at its start, after spaces and a plus sign, held to `most`; one where
/// the value holds no number, or nought. Browsers take a row span of nought to the end of its group of rows; the layout
/// library has no such span, so here it is one.
std::string ClampedSpan(std::string_view value, uint64_t most) {
    size_t at = value.find_first_not_of(" \t\n\f\r");
    at = at == std::string_view::npos ? value.size() : at;
    if (at < value.size() && value[at] == '+')
        ++at;
    uint64_t span = 0;
    bool hasDigits = false;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
        hasDigits = true;
        span = std::min(span * 10 + static_cast<uint64_t>(value[at] - '0'), most);
    }
    return std::to_string(hasDigits ? std::max<uint64_t>(span, 1) : 1);
}

bool IsSpan(std::string_view name) {
    return Strings::EqualsIgnoreCase(name, "colspan") || Strings::EqualsIgnoreCase(name, "rowspan");
}

/// The style of the numbers that a list's or an item's `type` names, which browsers tell apart by case (`a` and `A`)
/// where the layout library's selectors do not; none for a type that names none.
const char* ListTypeStyle(std::string_view type) {
    constexpr std::pair<std::string_view, const char*> STYLES[] = {
        {"1", "decimal"}, {"a", "lower-alpha"}, {"A", "upper-alpha"}, {"i", "lower-roman"}, {"I", "upper-roman"},
    };
    for (const auto& [name, style] : STYLES) {
        if (type == name)
            return style;
    }
    return nullptr;
}

/// Whether the text of an element that lays out in this white space stays on one line.
bool KeepsItsLine(litehtml::white_space space) {
    return space == litehtml::white_space_nowrap || space == litehtml::white_space_pre;
}

/// Where a line of the page may not break between two of its words. The layout library breaks a line between any
/// two words, and a word of its own ends wherever an element does, so its lines would break wherever one inline
/// element meets another: `あいうえ<b>お</b>」かき` would begin a line with 」. Browsers find where a line may break
/// over the whole text of an inline run, markup or not; so do these, over the text of each block's inline content
/// with the page's rules, and a word where the text may not break before it follows on from the word before it. A
/// word and those that follow on from it go to the next line together, unless they are alone on theirs.
///
/// Spaces between two words follow on with the second where the text may not break after them, as after an opening
/// bracket or before a closing one (`「 おしらせ 」`); elsewhere a line may end at a space, which the library lets hang
/// past the line's end. A picture or an inline block is a character of its own in the text, but one that a line may
/// break on either side of: the library knows its width only once it lays it out.
///
/// Text that keeps its line (`white-space: nowrap` or `pre`) is not broken inside, whatever the block around it does:
/// `<span style="white-space: nowrap">` keeps its words together, as one word that the line may break before or after.
class Joints {
public:
    enum class Place { Free, Leads, FollowsOn };

    /// Finds the joints of every block's inline content under `root`, as its styles lay it out.
    void Find(const litehtml::element::ptr& root) {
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

    Place PlaceOf(const litehtml::element* word) const {
        const auto found = m_Places.find(word);
        return found == m_Places.end() ? Place::Free : found->second.first;
    }

    /// A leading word and those that follow on from it.
    std::span<litehtml::element* const> Cluster(const litehtml::element* leader) const {
        const size_t begin = m_Places.at(leader).second;
        return std::span(m_Words).subspan(begin, m_ClusterEnds[begin] - begin);
    }

private:
    enum class Role { Hidden, Text, Inline, Object, OutOfFlow, Block, LineBreak };

    /// The text of one inline run, and its words and objects with where each lies in it.
    struct Run {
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

    static Role RoleOf(litehtml::element& element) {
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
            return element.is_replaced() || std::string_view(element.get_tagName()) == "wbr" ? Role::Object
                                                                                             : Role::Inline;
        if (display == litehtml::display_inline_block || display == litehtml::display_inline_table)
            return Role::Object;
        return Role::Block;
    }

    /// Joins the words of the run where its text may not break between them, and clears it.
    void Join(Run& run) {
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

    /// Each leading word followed by those that follow on from it.
    std::vector<litehtml::element*> m_Words;
    /// For each leading word among `m_Words`, where the words that follow on from it end.
    std::vector<size_t> m_ClusterEnds;
    /// Of the words that lead or follow on, with where each lies among `m_Words`.
    std::unordered_map<const litehtml::element*, std::pair<Place, size_t>> m_Places;
};

/// An element of one of the layout library's own kinds, which lays out the lines of its inline content where the
/// page's joints let them break, and whose spans are held to what browsers hold them to, as the parser hands them
/// over and before the layout reads them.
/// The elements placed on this thread's layouts so far, of which each page keeps its own share.
thread_local size_t t_Placements = 0;

template <class Element>
class PageElement : public Element {
public:
    PageElement(const litehtml::document::ptr& document, const Joints& joints) : Element(document), m_Joints(joints) {}

    void set_attr(const char* name, const char* value) override {
        if (name && value && IsSpan(name)) {
            const bool isColumns = Strings::EqualsIgnoreCase(name, "colspan");
            return Element::set_attr(name, ClampedSpan(value, isColumns ? MAX_COLUMN_SPAN : MAX_ROW_SPAN).c_str());
        }
        Element::set_attr(name, value);
        // Read by the styles of the lowest rank, so that the page's own styles come first, as in browsers.
        if (const std::string_view tag = this->get_tagName();
            name && value && std::string_view(name) == "type" && (tag == "ol" || tag == "li")) {
            if (const char* const style = ListTypeStyle(value))
                Element::set_attr("list-type", style);
        }
    }

    int place_element(const litehtml::element::ptr& element, int maxWidth) override {
        ++t_Placements;
        // A style or a script lays out nothing.
        if constexpr (!std::is_base_of_v<litehtml::html_tag, Element>) {
            return Element::place_element(element, maxWidth);
        } else {
            return PlaceJoined(element, maxWidth);
        }
    }

private:
    int PlaceJoined(const litehtml::element::ptr& element, int maxWidth) {
        if (element->get_float() != litehtml::float_none && element->get_display() != litehtml::display_none)
            return PlaceFloat(element, maxWidth);
        return Place(element, maxWidth);
    }

    /// The library places a float at the top of the latest line, then takes that line away and places each of its
    /// words again, whether the float changed the line's room or not: floats after a line that never breaks (letters
    /// that no rule breaks between, across thousands of elements) took time that grew as their product, and passed
    /// the page's processor time. Here the line is set aside while the float is placed, and its words are placed
    /// again only when the float took some of the line's room. A float after what already overflows its line finds
    /// no room beside it, and lies below the line, as browsers place it, so that a line that never breaks never has
    /// its words placed again.
    int PlaceFloat(const litehtml::element::ptr& element, int maxWidth) {
        litehtml::box::vector& boxes = this->m_boxes;
        // A line that begins clear of floats has the library move its words within it instead; one whose first word
        // is not known is left to the library too.
        if (boxes.empty() || boxes.back()->get_type() != litehtml::box_line || boxes.back()->is_empty() ||
            boxes.back().get() != m_Line || !m_LineStart || m_LineStart->get_clear() != litehtml::clear_none)
            return Element::place_element(element, maxWidth);
        litehtml::box::ptr line = std::move(boxes.back());
        boxes.pop_back();
        const auto roomAt = [&](int top) {
            std::pair<int, int> room{0, maxWidth};
            this->get_line_left_right(top, maxWidth, room.first, room.second);
            return room;
        };
        const std::pair<int, int> room = roomAt(line->top());
        const bool overflows = line->right() > room.second;
        // An empty line in its place, or below it, which the float lies beside and the library takes away again.
        const int top = overflows ? line->top() + std::max(line->height(), this->line_height()) : line->top();
        const std::pair<int, int> roomBelow = overflows ? roomAt(top) : room;
        boxes.push_back(std::make_unique<litehtml::line_box>(
            top, roomBelow.first, roomBelow.second, this->line_height(), this->m_font_metrics, this->m_text_align));
        const int width = Element::place_element(element, maxWidth);
        if (!boxes.empty() && boxes.back()->get_type() == litehtml::box_line && boxes.back()->is_empty())
            boxes.pop_back();
        if (roomAt(line->top()) == room) {
            boxes.push_back(std::move(line));
            return width;
        }
        // As the library does: the words of the line placed again, from the line before on.
        litehtml::elements_vector words;
        line->get_elements(words);
        int wordsWidth = 0;
        for (const litehtml::element::ptr& word : words)
            wordsWidth = std::max(wordsWidth, place_element(word, maxWidth));
        return wordsWidth > 0 ? wordsWidth : width;
    }

    /// Places the element, and notes the word that begins the latest line.
    int Place(const litehtml::element::ptr& element, int maxWidth) {
        const litehtml::box::vector& boxes = this->m_boxes;
        const litehtml::box* const before = boxes.empty() ? nullptr : boxes.back().get();
        const bool wasEmpty = !before || before->is_empty();
        const int width = PlaceOnALine(element, maxWidth);
        if (!boxes.empty() && (boxes.back().get() != before || wasEmpty)) {
            m_Line = boxes.back().get();
            m_LineStart = element.get();
        }
        return width;
    }

    int PlaceOnALine(const litehtml::element::ptr& element, int maxWidth) {
        switch (m_Joints.PlaceOf(element.get())) {
        case Joints::Place::Free: break;
        case Joints::Place::Leads:
            if (!FitsOnTheLine(m_Joints.Cluster(element.get()), maxWidth)) {
                litehtml::line_context line{};
                this->new_box(element, maxWidth, line);
            }
            break;
        case Joints::Place::FollowsOn: {
            // On the line of the word before it, as the library keeps a line of text that may not wrap, and with
            // the spaces that it keeps: a `pre` line keeps its spaces, which `nowrap` would fold into one.
            const litehtml::white_space kept = this->m_white_space == litehtml::white_space_pre_wrap
                                                   ? litehtml::white_space_pre
                                                   : litehtml::white_space_nowrap;
            const litehtml::white_space space =
                KeepsItsLine(this->m_white_space) ? this->m_white_space : std::exchange(this->m_white_space, kept);
            const int width = Element::place_element(element, maxWidth);
            this->m_white_space = space;
            return width;
        }
        }
        return Element::place_element(element, maxWidth);
    }

    /// Whether the words fit after what the latest line holds; always, on a line that holds nothing yet, or that
    /// never wraps.
    bool FitsOnTheLine(std::span<litehtml::element* const> words, int maxWidth) {
        if (this->m_white_space == litehtml::white_space_nowrap || this->m_white_space == litehtml::white_space_pre ||
            this->m_boxes.empty() || this->m_boxes.back()->get_type() != litehtml::box_line ||
            this->m_boxes.back()->is_empty())
            return true;
        const litehtml::box& line = *this->m_boxes.back();
        int left = 0;
        int right = maxWidth;
        this->get_line_left_right(line.top(), maxWidth, left, right);
        int width = line.right();
        for (size_t i = 0; i < words.size() && width <= right; ++i) {
            litehtml::element* const word = words[i];
            // Spaces side by side take the room of one.
            if (i > 0 && word->is_white_space() && words[i - 1]->is_white_space())
                continue;
            litehtml::size size;
            word->get_content_size(size, right);
            width += size.width + word->get_inline_shift_left() + word->get_inline_shift_right();
        }
        return width <= right;
    }

    const Joints& m_Joints;
    /// The latest line as it was last seen, and the element placed first on it.
    const litehtml::box* m_Line = nullptr;
    litehtml::element* m_LineStart = nullptr;
};

constexpr int MAX_ROMAN_NUMBER = 3999;

/// An integer as browsers read one in an attribute: after spaces, with its sign; none where no digit follows.
std::optional<int> IntegerAttribute(const char* value) {
    if (!value)
        return std::nullopt;
    std::string_view text = value;
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\n\f\r")));
    const bool isNegative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return std::nullopt;
    // A number past the largest wraps, as the count of the items after it does.
    uint32_t number = 0;
    for (size_t at = 0; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        number = number * 10 + static_cast<uint32_t>(text[at] - '0');
    return static_cast<int>(isNegative ? 0u - number : number);
}

/// Whether the style cannot write the number, which browsers then write in digits: letters from 1 on, Roman numerals
/// from 1 to 3,999. The library writes no number for either below 1, and Roman numerals past 3,999 as it goes.
bool IsOutsideItsStyle(litehtml::list_style_type style, int number) {
    switch (style) {
    case litehtml::list_style_type_lower_alpha:
    case litehtml::list_style_type_upper_alpha:
    case litehtml::list_style_type_lower_latin:
    case litehtml::list_style_type_upper_latin:
    case litehtml::list_style_type_lower_greek: return number < 1;
    case litehtml::list_style_type_lower_roman:
    case litehtml::list_style_type_upper_roman: return number < 1 || number > MAX_ROMAN_NUMBER;
    default: return false;
    }
}

/// A list's item, numbered as browsers number them: from its list's `start`, or one, by the items before it, each
/// one more, or one less in a `reversed` list, which counts down from its number of items; an item's `value` sets its
/// own number and those after it count on from there. Its list's `type` (`1`, `a`, `A`, `i`, `I`) and its own are read
/// as styles of the lowest rank (`BASE_STYLE`), and a number that its style cannot write is written in digits.
class PageListItem final : public PageElement<litehtml::html_tag> {
public:
    using PageElement::PageElement;

    int render(int x, int y, int maxWidth, bool secondPass) override {
        if (m_list_style_type >= litehtml::list_style_type_armenian && !m_IsNumbered) {
            if (const litehtml::element::ptr list = parent())
                NumberItemsOf(*list);
            m_IsNumbered = true;
        }
        return PageElement::render(x, y, maxWidth, secondPass);
    }

private:
    /// Every item of the list at once, so that a long list costs no time that grows with the square of its items.
    static void NumberItemsOf(litehtml::element& list) {
        const int count = static_cast<int>(list.get_children_count());
        const auto isItem = [](const litehtml::element& item) { return std::string_view(item.get_tagName()) == "li"; };
        const bool isReversed = list.get_attr("reversed") != nullptr;
        int items = 0;
        for (int i = 0; i < count && isReversed; ++i)
            items += isItem(*list.get_child(i)) ? 1 : 0;
        int number = IntegerAttribute(list.get_attr("start")).value_or(isReversed ? items : 1);
        for (int i = 0; i < count; ++i) {
            const litehtml::element::ptr child = list.get_child(i);
            if (!isItem(*child))
                continue;
            number = IntegerAttribute(child->get_attr("value")).value_or(number);
            if (auto* const item = dynamic_cast<PageListItem*>(child.get())) {
                item->set_attr("list_index", std::to_string(number).c_str());
                if (IsOutsideItsStyle(item->m_list_style_type, number))
                    item->m_list_style_type = litehtml::list_style_type_decimal;
                item->m_IsNumbered = true;
            }
            number += isReversed ? -1 : 1;
        }
    }

    bool m_IsNumbered = false;
};

template <class Element>
litehtml::element::ptr MakePageElement(const litehtml::document::ptr& document, const Joints& joints) {
    return std::make_shared<Element>(document, joints);
}

/// Of the library's own kind for its tag, as the library would make it. The library reads the spans of every element
/// shown as a table's cell, whatever its tag (`<div style="display: table-cell" colspan=...>`), where browsers read
/// them on a cell's tag alone, so every element holds its spans.
litehtml::element::ptr MakeElement(std::string_view tag, const litehtml::document::ptr& document,
                                   const Joints& joints) {
    using Make = litehtml::element::ptr (*)(const litehtml::document::ptr&, const Joints&);
    // The library's own kinds of element, by their tags.
    static const std::unordered_map<std::string_view, Make> KINDS{
        {"td", &MakePageElement<PageElement<litehtml::el_td>>},
        {"th", &MakePageElement<PageElement<litehtml::el_td>>},
        {"a", &MakePageElement<PageElement<litehtml::el_anchor>>},
        {"base", &MakePageElement<PageElement<litehtml::el_base>>},
        {"body", &MakePageElement<PageElement<litehtml::el_body>>},
        {"br", &MakePageElement<PageElement<litehtml::el_break>>},
        {"div", &MakePageElement<PageElement<litehtml::el_div>>},
        {"font", &MakePageElement<PageElement<litehtml::el_font>>},
        {"img", &MakePageElement<PageElement<litehtml::el_image>>},
        {"link", &MakePageElement<PageElement<litehtml::el_link>>},
        {"p", &MakePageElement<PageElement<litehtml::el_para>>},
        {"table", &MakePageElement<PageElement<litehtml::el_table>>},
        {"title", &MakePageElement<PageElement<litehtml::el_title>>},
        {"tr", &MakePageElement<PageElement<litehtml::el_tr>>},
        {"style", &MakePageElement<PageElement<litehtml::el_style>>},
        {"script", &MakePageElement<PageElement<litehtml::el_script>>},
        {"li", &MakePageElement<PageListItem>},
    };
    const auto kind = KINDS.find(tag);
    return kind != KINDS.end() ? kind->second(document, joints)
                               : MakePageElement<PageElement<litehtml::html_tag>>(document, joints);
}

/// The page as browsers read it, with a replacement character for each NUL byte: the layout library takes the page as a
/// C string, which would end at the first.
std::string WithoutNulBytes(const std::string& html) {
    return html.find('\0') == std::string::npos ? html : Strings::Replace(html, std::string_view("\0", 1), "\uFFFD");
}

} // namespace

/// What the layout library measures with and draws into.
class HtmlPage::Container final : public litehtml::document_container {
public:
    Container(const std::string& html, Vector2 viewSize, Sources sources)
        : m_Width(RoundToInt(viewSize.x)), m_Height(RoundToInt(viewSize.y)), m_Sources(std::move(sources)) {
        m_Context.load_master_stylesheet(BASE_STYLE);
        m_Document = litehtml::document::createFromUTF8(WithoutNulBytes(html).c_str(), this, &m_Context);
        m_Joints.Find(m_Document->root());
        m_Document->render(m_Width);
        // What overflows the page's width is drawn too, for the pane to scroll sideways to, as a phone's web view
        // does: a group of letters that no rule breaks is wider than a narrow page.
        const litehtml::position everything(0, 0, PageWidth(), PageHeight());
        m_Document->draw(0, 0, 0, &everything);
    }
    // The document gives its fonts back as it goes.
    ~Container() { m_Document.reset(); }

    int PageHeight() const { return std::max(m_Height, m_Document->height()); }
    int PageWidth() const { return std::max(m_Width, m_Document->width()); }
    const std::vector<Item>& Items() const { return m_Items; }

    std::string LinkAt(int x, int y) {
        litehtml::position::vector changed;
        m_Document->on_mouse_over(x, y, x, y, changed);
        m_Document->on_lbutton_down(x, y, x, y, changed);
        m_Document->on_lbutton_up(x, y, x, y, changed);
        return std::exchange(m_Clicked, {});
    }

    std::vector<Link> Links() const {
        std::vector<Link> links;
        struct Left {
            litehtml::element::ptr element;
            /// Of the link around it; none outside links.
            std::optional<std::string> target;
        };
        // Walked without recursion, in the order of the page.
        std::vector<Left> left{{m_Document->root(), std::nullopt}};
        while (!left.empty()) {
            auto [element, target] = std::move(left.back());
            left.pop_back();
            if (element->get_display() == litehtml::display_none)
                continue;
            const char* href = std::string_view(element->get_tagName()) == "a" ? element->get_attr("href") : nullptr;
            if (!target && href) {
                target = href;
                if (element->get_display() != litehtml::display_inline)
                    AddLinkArea(links, *target, BorderBox(*element));
            }
            const size_t count = element->get_children_count();
            if (count == 0 && target) {
                const litehtml::position at = element->get_placement();
                AddLinkArea(links, *target, ToRect(at.x, at.y, at.width, at.height));
            }
            for (size_t i = count; i-- > 0;)
                left.push_back({element->get_child(static_cast<int>(i)), target});
        }
        return links;
    }

private:
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override {
        size = std::clamp(size, 1, HtmlPage::MAX_FONT_SIZE);
        metrics->height = CeilToInt(static_cast<float>(size) * TextLayout::LINE_HEIGHT);
        metrics->descent = size / 4;
        metrics->ascent = metrics->height - metrics->descent;
        metrics->x_height = size / 2;
        m_Fonts.push_back({size, weight >= BOLD_WEIGHT, style == litehtml::fontStyleItalic,
                           (decoration & litehtml::font_decoration_underline) != 0});
        return reinterpret_cast<litehtml::uint_ptr>(&m_Fonts.back());
    }

    int text_width(const char* text, litehtml::uint_ptr handle) override {
        const PageFont& font = FontOf(handle);
        float ems = 0;
        for (const char32_t code : Utf8::Decode(text)) {
            // As the game draws the text: what leaves no ink takes no room.
            if (!Unicode::IsInvisible(code)) {
                ems += Font::Get(font.bold).Advance(code);
            }
        }
        return RoundToInt(ems * static_cast<float>(font.size));
    }

    /// Japanese has no spaces, so a word ends wherever a line may.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        const std::string_view source = text;
        std::u32string codes;
        std::vector<size_t> ends;
        for (size_t offset = 0; offset < source.size();) {
            codes += Utf8::Next(source, offset);
            ends.push_back(offset);
        }
        const std::vector<char> breaks = Unicode::LineBreaks(codes, Unicode::LineRules::Normal);
        std::string word;
        for (size_t i = 0, begin = 0; i < codes.size(); begin = ends[i++]) {
            const std::string_view piece = source.substr(begin, ends[i] - begin);
            const bool isSpace = std::u32string_view(U" \t\n\r\f").find(codes[i]) != std::u32string_view::npos;
            if (!isSpace) {
                word += piece;
            }
            if (!word.empty() && (isSpace || breaks[i])) {
                onWord(std::exchange(word, {}).c_str());
            }
            if (isSpace) {
                onSpace(std::string(piece).c_str());
            }
        }
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& at) override {
        const PageFont& font = FontOf(handle);
        const Rect place = ToRect(at.x, at.y, at.width, at.height);
        if (font.underlined) {
            AddBox(ToRect(at.x, at.bottom() - 1, at.width, 1), color);
        }
        // Words that follow on become one run: a page of Japanese would otherwise have an item for each character.
        if (Item* run = m_RunFont == handle ? &m_Items[m_Run] : nullptr; run && run->color == ToColor(color) &&
                                                                         run->place.y == place.y &&
                                                                         run->place.x + run->place.width == place.x) {
            run->text += text;
            run->place.width += place.width;
            return;
        }
        m_Run = m_Items.size();
        m_RunFont = handle;
        m_Items.push_back({place, ToColor(color), nullptr, text, font.size, font.bold, font.italic});
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        AddBox(ToRect(marker.pos.x, marker.pos.y, marker.pos.width, marker.pos.height), marker.color);
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
        const litehtml::position& box = paint.clip_box;
        AddBox(paint.is_root ? ToRect(0, 0, PageWidth(), PageHeight()) : ToRect(box.x, box.y, box.width, box.height),
               paint.color);
        if (const auto picture = paint.image.empty() ? nullptr : m_Sources.picture(paint.image)) {
            const Rect place =
                ToRect(paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height);
            m_Items.push_back({.place = place, .picture = picture});
        }
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& at,
                      bool) override {
        const auto addEdge = [this](const litehtml::border& edge, const Rect& place) {
            if (edge.style > litehtml::border_style_hidden) {
                AddBox(place, edge.color);
            }
        };
        addEdge(borders.top, ToRect(at.x, at.y, at.width, borders.top.width));
        addEdge(borders.bottom, ToRect(at.x, at.bottom() - borders.bottom.width, at.width, borders.bottom.width));
        addEdge(borders.left, ToRect(at.x, at.y, borders.left.width, at.height));
        addEdge(borders.right, ToRect(at.right() - borders.right.width, at.y, borders.right.width, at.height));
    }

    void AddBox(const Rect& place, litehtml::web_color color) {
        if (color.alpha > 0 && place.width > 0 && place.height > 0) {
            m_Items.push_back({.place = place, .color = ToColor(color)});
        }
    }

    void get_image_size(const char* source, const char*, litehtml::size& size) override {
        const auto picture = source && *source ? m_Sources.picture(source) : nullptr;
        size.width = picture ? picture->Width() : 0;
        size.height = picture ? picture->Height() : 0;
    }

    void import_css(std::string& text, const std::string& url, std::string&) override {
        // A sheet may import itself.
        if (m_ImportedSheets.insert(url).second) {
            text = m_Sources.styleSheet(url);
        }
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = m_Width;
        media.height = media.device_height = m_Height;
        media.color = CHAR_BIT;
        media.resolution = PIXELS_PER_INCH;
    }

    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { m_Clicked = url; }
    void get_client_rect(litehtml::position& client) const override { client = {0, 0, m_Width, m_Height}; }
    void get_language(std::string& language, std::string&) const override { language = "ja"; }
    int pt_to_px(int points) const override { return points * PIXELS_PER_INCH / POINTS_PER_INCH; }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    litehtml::element::ptr create_element(const char* name, const litehtml::string_map&,
                                          const litehtml::document::ptr& document) override {
        return MakeElement(name ? name : "", document, m_Joints);
    }

    // What the game's pages have no use for.
    void delete_font(litehtml::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    int m_Width;
    int m_Height;
    Sources m_Sources;
    std::deque<PageFont> m_Fonts;
    std::set<std::string> m_ImportedSheets;
    std::vector<Item> m_Items;
    /// The latest run of text among the items; there is none while it has no font.
    size_t m_Run = 0;
    litehtml::uint_ptr m_RunFont = 0;
    std::string m_Clicked;
    Joints m_Joints;
    litehtml::context m_Context;
    litehtml::document::ptr m_Document;
};

HtmlPage::HtmlPage(const std::string& html, Vector2 viewSize, Sources sources) {
    const size_t before = t_Placements;
    m_Container = std::make_unique<Container>(html, viewSize, std::move(sources));
    m_Placements = t_Placements - before;
}

HtmlPage::~HtmlPage() = default;

float HtmlPage::Height() const {
    return static_cast<float>(m_Container->PageHeight());
}

size_t HtmlPage::Placements() const {
    return m_Placements;
}

const std::vector<HtmlPage::Item>& HtmlPage::Items() const {
    return m_Container->Items();
}

std::string HtmlPage::LinkAt(Vector2 point) {
    return m_Container->LinkAt(RoundToInt(point.x), RoundToInt(point.y));
}

std::vector<HtmlPage::Link> HtmlPage::Links() const {
    return m_Container->Links();
}

std::string HtmlPage::Resolve(const std::string& base, const std::string& reference) {
    return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
}
