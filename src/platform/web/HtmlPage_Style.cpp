#include "platform/web/HtmlPage_Style.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <litehtml/litehtml.h>
#include <span>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* BASE_STYLE = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, menu, dir, dl, dt, dd, hr, pre, listing, xmp, plaintext,
blockquote, center, address, header, footer, main, nav, section, article, aside, hgroup, search, figure, figcaption,
form, fieldset, legend, details, summary, br { display: block }
head, title, meta, link, style, script, area, base, basefont, datalist, noembed, noframes, param, template,
dialog, [hidden] { display: none }
dialog[open] { display: block }
html { color: black; line-height: 1.6 }
body { margin: 16px }
p, ul, ol, menu, dir, dl, pre, listing, xmp, plaintext, figure, h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 }
blockquote { margin-top: 0.7em; margin-bottom: 0.7em }
h1 { font-size: 1.5em } h2 { font-size: 1.25em } h3 { font-size: 1.1em } h5 { font-size: 0.83em }
h6 { font-size: 0.67em } small { font-size: 0.8em }
big { font-size: 1.2em } sub { vertical-align: sub; font-size: 0.83em } sup { vertical-align: super; font-size: 0.83em }
rt { font-size: 0.5em }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
i, em, cite, dfn, var, address { font-style: italic }
a[href], u, ins { text-decoration: underline } a[href] { color: #1a5fb4 }
s, strike, del { text-decoration: line-through }
abbr[title], acronym[title] { text-decoration: underline dotted }
mark { background-color: yellow; color: black }
ul, ol, menu, dir { -tsudoi-start-padding: 1.5em } dd, blockquote { -tsudoi-start-margin: 1.5em }
li { display: list-item } ul, menu, dir { list-style-type: disc } ol { list-style-type: decimal }
[list-type=decimal] { list-style-type: decimal }
[list-type=lower-alpha] { list-style-type: lower-alpha } [list-type=upper-alpha] { list-style-type: upper-alpha }
[list-type=lower-roman] { list-style-type: lower-roman } [list-type=upper-roman] { list-style-type: upper-roman }
[list-type=disc] { list-style-type: disc } [list-type=circle] { list-style-type: circle }
[list-type=square] { list-style-type: square } [list-type=none] { list-style-type: none }
pre, listing, xmp, plaintext { white-space: pre; font-family: monospace }
code, kbd, samp, tt { font-family: monospace }
nobr { white-space: nowrap } nobr wbr { white-space: normal }
center, th, caption { text-align: center }
center table:not([align]), div[align=center] table:not([align]), div[align=middle] table:not([align]),
td[align=center] table:not([align]), th[align=center] table:not([align]) { margin-left: auto; margin-right: auto }
div[align=right] table:not([align]), td[align=right] table:not([align]), th[align=right] table:not([align]) {
  margin-left: auto; margin-right: 0 }
div[align=left] table:not([align]), td[align=left] table:not([align]), th[align=left] table:not([align]) {
  margin-left: 0; margin-right: auto }
table[align=left] { float: left } table[align=right] { float: right }
table[align=center] { margin-left: auto; margin-right: auto }
h1[align=left], h2[align=left], h3[align=left], h4[align=left], h5[align=left], h6[align=left] { text-align: left }
h1[align=center], h2[align=center], h3[align=center], h4[align=center], h5[align=center], h6[align=center] {
  text-align: center }
h1[align=right], h2[align=right], h3[align=right], h4[align=right], h5[align=right], h6[align=right] {
  text-align: right }
table, td, th { border-color: gray }
table[framed] > tr > td, table[framed] > tr > th, table[framed] > * > tr > td, table[framed] > * > tr > th {
  border-width: 1px; border-style: inset }
table[rules=none], table[rules=groups], table[rules=rows], table[rules=cols], table[rules=all] {
  border-style: hidden; border-collapse: collapse }
table[framed] { border-style: outset } table[frame]:not([border]) { border-width: 1px }
table[frame=void] { border-style: hidden } table[frame=above] { border-style: outset hidden hidden hidden }
table[frame=below] { border-style: hidden hidden outset hidden } table[frame=hsides] { border-style: outset hidden }
table[frame=lhs] { border-style: hidden hidden hidden outset }
table[frame=rhs] { border-style: hidden outset hidden hidden }
table[frame=vsides] { border-style: hidden outset } table[frame=box], table[frame=border] { border-style: outset }
td[nowrap], th[nowrap] { white-space: nowrap }
fieldset { margin: 0 2px; padding: 0.35em 0.75em 0.625em; border: 2px groove #c0c0c0 } legend { padding: 0 2px }
marquee { display: inline-block; text-align: start; overflow: hidden; white-space: nowrap }
button { display: inline-block; padding: 1px 6px; border: 2px outset #c0c0c0; background-color: #e9e9e9;
  color: black; text-align: center; text-indent: 0 }
progress, meter { display: inline-block; height: 1em; vertical-align: -0.2em } progress { width: 10em }
meter { width: 5em }
video { display: inline-block; width: 300px; height: 150px } audio { display: none }
hr { border: 0 solid gray; border-top-width: 1px; margin: 0.7em auto }
hr[align=left] { margin-left: 0; margin-right: auto } hr[align=right] { margin-left: auto; margin-right: 0 }
img { display: inline-block }
iframe { display: inline-block; width: 300px; height: 150px; border: 2px inset gray }
iframe[frameborder=0], iframe[frameborder=no] { border: 0 none }
img[align=left] { float: left; margin-right: 3px } img[align=right] { float: right; margin-left: 3px }
img[align=top] { vertical-align: top } img[align=texttop] { vertical-align: text-top }
img[align=middle], img[align=absmiddle], img[align=center], img[align=abscenter] { vertical-align: middle }
img[align=bottom] { vertical-align: bottom }
br[clear=left] { clear: left } br[clear=right] { clear: right } br[clear=all], br[clear=both] { clear: both }
pre[wrap] { white-space: pre-wrap }
table { display: table; border-collapse: separate; border-spacing: 2px } caption { display: table-caption }
tbody { display: table-row-group } thead { display: table-header-group } tfoot { display: table-footer-group }
thead, tbody, tfoot { vertical-align: middle } tr, td, th { vertical-align: inherit }
tr { display: table-row } td, th { display: table-cell; padding: 4px }
)";

/// The rules of lists inside lists, each selector written out, as the library reads no list of them (`:is`): no
/// margin inside another list, and a bulleted list one list deep draws circles, two deep squares.
std::string NestedListRules() {
    constexpr std::string_view LISTS[] = {"dir", "menu", "ol", "ul"};
    constexpr std::string_view BULLETED[] = {"dir", "menu", "ul"};
    constexpr std::string_view SPACED[] = {"dir", "dl", "menu", "ol", "ul"};
    std::vector<std::string> margins;
    std::vector<std::string> circles;
    std::vector<std::string> squares;
    for (const std::string_view outer : SPACED) {
        for (const std::string_view inner : SPACED)
            margins.push_back(fmt::format("{} {}", outer, inner));
    }
    for (const std::string_view outer : LISTS) {
        for (const std::string_view inner : BULLETED) {
            circles.push_back(fmt::format("{} {}", outer, inner));
            for (const std::string_view middle : LISTS)
                squares.push_back(fmt::format("{} {} {}", outer, middle, inner));
        }
    }
    return fmt::format("{} {{ margin: 0 }}\n{} {{ list-style-type: circle }}\n{} {{ list-style-type: square }}\n",
                       Strings::Join(margins, ", "), Strings::Join(circles, ", "), Strings::Join(squares, ", "));
}

/// The lines that a table's `rules` draws between its own cells, each selector written out as the library reads no
/// list of them (`:is`): around every cell, between its rows or its columns, or between its groups of rows alone. The
/// table's frame is hidden where it has no `border` or `frame`, and the cells' edges are shared (`collapse`).
std::string TableRuleLines() {
    constexpr std::pair<std::string_view, std::string_view> STYLES[] = {
        {"none", "none"}, {"groups", "none"}, {"rows", "solid none"}, {"cols", "none solid"}, {"all", "solid"}};
    const auto cells = [](std::string_view table, std::string_view row) {
        std::vector<std::string> selectors;
        for (const std::string_view cell : {"td", "th"}) {
            selectors.push_back(fmt::format("{} > tr{} > {}", table, row, cell));
            selectors.push_back(fmt::format("{} > * > tr{} > {}", table, row, cell));
        }
        return Strings::Join(selectors, ", ");
    };
    std::string rules;
    for (const auto& [value, style] : STYLES) {
        rules += fmt::format("{} {{ border-width: 1px; border-style: {} }}\n",
                             cells(fmt::format("table[rules={}]", value), ""), style);
    }
    // Between groups of rows: above each group's first row and below its last.
    rules += fmt::format("{} {{ border-top-style: solid }}\n", cells("table[rules=groups]", ":first-child"));
    rules += fmt::format("{} {{ border-bottom-style: solid }}\n", cells("table[rules=groups]", ":last-child"));
    return rules;
}

/// The number at the start of an attribute's value, after spaces and a sign, held to `most`; none where no digit
/// follows.
struct Leading {
    char sign = 0;
    std::optional<uint64_t> number;
};

Leading LeadingNumber(std::string_view value, uint64_t most, bool mayBeNegative) {
    size_t at = std::min(value.find_first_not_of(" \t\n\f\r"), value.size());
    Leading leading;
    if (at < value.size() && (value[at] == '+' || (mayBeNegative && value[at] == '-')))
        leading.sign = value[at++];
    if (at == value.size() || value[at] < '0' || value[at] > '9')
        return leading;
    uint64_t number = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
        number = std::min(number * 10 + static_cast<uint64_t>(value[at] - '0'), most);
    leading.number = number;
    return leading;
}

/// A reference as a style's `url()` holds it, whatever it holds: the characters that would end it or its string, or
/// that the library's reading of it trims or stops at, are written as the percent escapes that they stand for in an
/// address, which lead where they lead. As browsers read an address, the spaces and controls around it are dropped,
/// and every tab and line break inside it (a reference written across two lines).
std::string UrlInStyle(std::string_view reference) {
    const auto isSpaceOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!reference.empty() && isSpaceOrControl(reference.front()))
        reference.remove_prefix(1);
    while (!reference.empty() && isSpaceOrControl(reference.back()))
        reference.remove_suffix(1);
    std::string written;
    for (const char c : reference) {
        if (c == '\t' || c == '\n' || c == '\r')
            continue;
        if (c == '"' || c == '\'' || c == '(' || c == ')' || c == '\\' || static_cast<unsigned char>(c) <= ' ')
            written += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            written += c;
    }
    return written;
}

} // namespace

const std::string& PageStyleSheet() {
    static const std::string SHEET = BASE_STYLE + NestedListRules() + TableRuleLines();
    return SHEET;
}

namespace {

/// Counted for `SheetRulesTried` and `StyleTextRead`.
thread_local uint64_t t_RulesTried = 0;
thread_local uint64_t t_StyleTextRead = 0;

/// A sheet's rules keyed by what the last compound of each one's selector asks of the element that it styles: its
/// tag, where it names one, and an attribute that it must have, where it asks for one to be there, to be equal to a
/// value, to hold one, begin or end with one (a class and an id are attributes too). An element that lacks either
/// cannot match the rule, as the library reads selectors: it compares the tag and looks the attribute up first.
class KeyedSheet {
public:
    explicit KeyedSheet(const litehtml::css& sheet) : m_Count(sheet.selectors().size()) {
        const litehtml::css_selector::vector& rules = sheet.selectors();
        if (!rules.empty()) {
            m_First = rules.front();
            m_Last = rules.back();
        }
        m_Declarations.resize(rules.size());
        for (uint32_t place = 0; place < rules.size(); ++place) {
            const litehtml::css_element_selector& last = rules[place]->m_right;
            std::string_view attribute;
            for (const litehtml::css_attribute_selector& condition : last.m_attrs) {
                if (condition.condition != litehtml::select_pseudo_class &&
                    condition.condition != litehtml::select_pseudo_element) {
                    attribute = condition.attribute;
                    break;
                }
            }
            // A selector that names no tag (`[hidden]`) is kept with none, which the library reads as any.
            Group& group = last.m_tag.empty() || last.m_tag == "*" ? m_AnyTag : m_ByTag[last.m_tag];
            if (attribute.empty()) {
                group.rules.push_back(place);
                continue;
            }
            auto keyed = std::ranges::find(group.byAttribute, attribute, &Keyed::first);
            if (keyed == group.byAttribute.end())
                keyed = group.byAttribute.insert(keyed, {std::string(attribute), {}});
            keyed->second.push_back(place);
        }
    }

    /// Whether these are the sheet's rules, which the library has read and sorted before it applies them. The first
    /// and the last are watched: while either lives, no other rule lies where it lies.
    bool IsOf(const litehtml::css& sheet) const {
        const litehtml::css_selector::vector& rules = sheet.selectors();
        return rules.size() == m_Count &&
               (rules.empty() || (m_First.lock() == rules.front() && m_Last.lock() == rules.back()));
    }

    /// Whether its sheet is gone.
    bool IsLeft() const { return m_Count > 0 && m_First.expired(); }

    /// The places in the sheet of the rules that the element could match, in the sheet's order.
    void Candidates(const litehtml::html_tag& element, std::vector<uint32_t>& places) const {
        places.clear();
        Gather(m_AnyTag, element, places);
        if (const auto group = m_ByTag.find(element.get_tagName()); group != m_ByTag.end())
            Gather(group->second, element, places);
        std::ranges::sort(places);
    }

    /// The declarations of the rule at the place, read as it first styles an element; none where each element reads
    /// them itself: the library looks a variable up (`var()`) on the element that it styles.
    const litehtml::style* Declarations(const litehtml::css_selector& rule, uint32_t place) {
        Read& read = m_Declarations[place];
        if (!read.isRead) {
            read.isRead = true;
            if (rule.m_style.find("var(") == std::string::npos) {
                read.style.emplace();
                read.style->add(rule.m_style.c_str(), rule.m_baseurl.c_str(), nullptr);
            }
        }
        return read.style ? &*read.style : nullptr;
    }

private:
    using Keyed = std::pair<std::string, std::vector<uint32_t>>;
    struct Group {
        std::vector<uint32_t> rules;
        /// By the attribute that they ask for, few on any tag.
        std::vector<Keyed> byAttribute;
    };
    struct Read {
        bool isRead = false;
        std::optional<litehtml::style> style;
    };

    static void Gather(const Group& group, const litehtml::html_tag& element, std::vector<uint32_t>& places) {
        places.insert(places.end(), group.rules.begin(), group.rules.end());
        for (const auto& [attribute, rules] : group.byAttribute) {
            if (element.get_attr(attribute.c_str()))
                places.insert(places.end(), rules.begin(), rules.end());
        }
    }

    size_t m_Count;
    std::weak_ptr<litehtml::css_selector> m_First;
    std::weak_ptr<litehtml::css_selector> m_Last;
    std::unordered_map<std::string, Group> m_ByTag;
    Group m_AnyTag;
    std::vector<Read> m_Declarations;
};

/// The keyed sheets of the pages that this thread styles: the page's own sheet and the sheets that the page gives, each
/// keyed as it is first applied. Those of sheets that are gone make way first.
KeyedSheet& KeyedSheetOf(const litehtml::css& sheet) {
    constexpr size_t MOST_KEPT = 4;
    thread_local std::vector<std::unique_ptr<KeyedSheet>> t_Kept;
    for (const std::unique_ptr<KeyedSheet>& kept : t_Kept) {
        if (kept->IsOf(sheet))
            return *kept;
    }
    std::erase_if(t_Kept, [](const std::unique_ptr<KeyedSheet>& kept) { return kept->IsLeft(); });
    if (t_Kept.size() >= MOST_KEPT)
        t_Kept.erase(t_Kept.begin());
    return *t_Kept.emplace_back(std::make_unique<KeyedSheet>(sheet));
}

} // namespace

void ApplySheet(const litehtml::css& sheet, const SheetTarget& target) {
    KeyedSheet& keyed = KeyedSheetOf(sheet);
    std::vector<uint32_t> places;
    keyed.Candidates(target.element, places);
    t_RulesTried += places.size();
    for (const uint32_t place : places) {
        const litehtml::css_selector::ptr& rule = sheet.selectors()[place];
        const int matched = target.element.select(*rule, false);
        if (matched == litehtml::select_no_match)
            continue;
        auto used = std::make_unique<litehtml::used_selector>(rule, false);
        if (rule->is_media_valid() &&
            ((matched & litehtml::select_match_pseudo_class) == 0 || target.element.select(*rule, true))) {
            if ((matched & litehtml::select_match_with_after) != 0) {
                if (const litehtml::element::ptr after = target.after())
                    after->add_style(rule->m_style, rule->m_baseurl);
            } else if ((matched & litehtml::select_match_with_before) != 0) {
                if (const litehtml::element::ptr before = target.before())
                    before->add_style(rule->m_style, rule->m_baseurl);
            } else {
                if (const litehtml::style* const declarations = keyed.Declarations(*rule, place))
                    target.style.combine(*declarations);
                else
                    target.element.add_style(rule->m_style, rule->m_baseurl);
                used->m_used = true;
            }
        }
        target.used.push_back(std::move(used));
    }
    for (const litehtml::element::ptr& child : target.children) {
        if (child->get_display() != litehtml::display_inline_text)
            child->apply_stylesheet(sheet);
    }
}

uint64_t SheetRulesTried() {
    return t_RulesTried;
}

uint64_t StyleTextRead() {
    return t_StyleTextRead;
}

namespace {

constexpr std::string_view CSS_SPACES = " \t\n\f\r";

/// Whether a `url(` whose address is written without quotes begins at that place: browsers read what it holds up to
/// its `)` as the address, a `;` or a quote mark among the rest.
bool BeginsABareUrl(std::string_view css, size_t at) {
    constexpr std::string_view URL = "url(";
    if (at + URL.size() > css.size() || !Strings::EqualsIgnoreCase(css.substr(at, URL.size()), URL))
        return false;
    const char before = at == 0 ? ' ' : css[at - 1];
    if (before == '-' || before == '_' || std::isalnum(static_cast<unsigned char>(before)) ||
        static_cast<unsigned char>(before) >= 0x80)
        return false;
    const size_t address = css.find_first_not_of(CSS_SPACES, at + URL.size());
    return address == std::string_view::npos || (css[address] != '"' && css[address] != '\'');
}

/// Where the comment, string, escape or bare `url()` that begins at that place ends, as browsers read them: the place
/// itself where none begins there. One that the text ends inside, or a string that a line break ends, is not whole.
size_t PastToken(std::string_view css, size_t at, bool& isWhole) {
    const char code = css[at];
    if (code == '/' && at + 1 < css.size() && css[at + 1] == '*') {
        const size_t close = css.find("*/", at + 2);
        isWhole = isWhole && close != std::string_view::npos;
        return close == std::string_view::npos ? css.size() : close + 2;
    }
    if (code == '\\')
        return std::min(at + 2, css.size());
    size_t end = at;
    char close = 0;
    if (code == '"' || code == '\'') {
        close = code;
    } else if (BeginsABareUrl(css, at)) {
        close = ')';
        end += 3;
    } else {
        return at;
    }
    for (++end; end < css.size() && css[end] != close && (close == ')' || css[end] != '\n'); ++end) {
        if (css[end] == '\\')
            ++end;
    }
    isWhole = isWhole && end < css.size() && css[end] == close;
    return std::min(end + 1, css.size());
}

} // namespace

void AppendCssEscape(std::string_view text, size_t& at, std::string& to) {
    // Up to six hexadecimal digits and one space after them, or the next character as it is.
    size_t digits = 0;
    char32_t code = 0;
    for (; digits < 6 && at + 1 + digits < text.size() &&
           std::isxdigit(static_cast<unsigned char>(text[at + 1 + digits]));
         ++digits) {
        const char digit = text[at + 1 + digits];
        code = code * 16 + static_cast<char32_t>(digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10);
    }
    if (digits == 0) {
        to += text[++at];
        return;
    }
    at += digits;
    if (at + 1 < text.size() && text[at + 1] == ' ')
        ++at;
    to += Utf8::Encode(
        std::u32string(1, code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? U'\uFFFD' : code));
}

std::optional<std::string> UrlAddress(std::string_view value) {
    constexpr std::string_view URL = "url(";
    value = Strings::Trim(value);
    if (value.size() <= URL.size() || !value.ends_with(')') ||
        !Strings::EqualsIgnoreCase(value.substr(0, URL.size()), URL))
        return std::nullopt;
    std::string_view inside = Strings::Trim(value.substr(URL.size(), value.size() - URL.size() - 1));
    char quote = 0;
    if (!inside.empty() && (inside.front() == '"' || inside.front() == '\'')) {
        quote = inside.front();
        if (inside.size() < 2 || inside.back() != quote)
            return std::nullopt;
        inside = inside.substr(1, inside.size() - 2);
    }
    std::string address;
    for (size_t at = 0; at < inside.size(); ++at) {
        const char code = inside[at];
        if (code == '\\' && at + 1 < inside.size())
            AppendCssEscape(inside, at, address);
        else if (code == quote || (quote == 0 && (code == '"' || code == '\'' || code == '(' ||
                                                  CSS_SPACES.find(code) != std::string_view::npos)))
            return std::nullopt;
        else
            address += code;
    }
    return address;
}

bool BeginsAGroupOfRules(std::string_view prelude) {
    bool isWhole = true;
    size_t at = 0;
    while (at < prelude.size()) {
        if (const size_t past = PastToken(prelude, at, isWhole);
            past != at && prelude[at] == '/' && at + 1 < prelude.size() && prelude[at + 1] == '*')
            at = past;
        else if (CSS_SPACES.find(prelude[at]) != std::string_view::npos)
            ++at;
        else
            break;
    }
    const std::string_view rule = prelude.substr(at);
    for (const std::string_view group :
         {"@media", "@supports", "@document", "@-moz-document", "@layer", "@container", "@scope", "@starting-style"}) {
        if (rule.size() >= group.size() && Strings::EqualsIgnoreCase(rule.substr(0, group.size()), group))
            return true;
    }
    return false;
}

std::string WithDeclarationsRewritten(std::string_view css, SheetText holds, const DeclarationRewrite& rewrite) {
    t_StyleTextRead += css.size();
    std::string written;
    size_t copied = 0;
    // Whether each block open around the text holds declarations, or rules (`@media`'s).
    std::vector<bool> blocks;
    const auto isInDeclarations = [&] { return blocks.empty() ? holds == SheetText::Declarations : blocks.back(); };
    // Where the declaration, selector or at-rule being read began, the declaration's colon, the brackets open in it,
    // and whether every comment, string and bracket in it closes inside it.
    size_t begin = 0;
    size_t colon = std::string_view::npos;
    int depth = 0;
    bool isWhole = true;
    const auto next = [&](size_t at) {
        begin = at + 1;
        colon = std::string_view::npos;
        depth = 0;
        isWhole = true;
    };
    // Ends the declaration being read at that place, and writes it again where it is whole.
    const auto end = [&](size_t at) {
        if (isInDeclarations() && colon != std::string_view::npos && isWhole && depth == 0) {
            // Its name, after the spaces and comments before it.
            size_t name = begin;
            while (name < colon) {
                bool isClosed = true;
                if (CSS_SPACES.find(css[name]) != std::string_view::npos)
                    ++name;
                else if (css[name] == '/' && name + 1 < colon && css[name + 1] == '*')
                    name = PastToken(css, name, isClosed);
                else
                    break;
            }
            if (std::optional<std::string> replaced =
                    rewrite(Strings::ToLower(Strings::Trim(css.substr(name, colon - name))),
                            css.substr(colon + 1, at - colon - 1))) {
                written.append(css.substr(copied, name - copied));
                written += *replaced;
                copied = at;
            }
        }
        next(at);
    };
    for (size_t at = 0; at < css.size();) {
        if (const size_t past = PastToken(css, at, isWhole); past != at) {
            at = past;
            continue;
        }
        const char code = css[at];
        if (code == '(' || code == '[') {
            ++depth;
        } else if (code == ')' || code == ']') {
            isWhole = isWhole && depth > 0;
            depth = std::max(0, depth - 1);
        } else if (depth > 0) {
            // Inside brackets, as browsers read a function's arguments, a brace or a semicolon ends nothing.
            isWhole = isWhole && code != '{' && code != '}';
        } else if (code == ':' && colon == std::string_view::npos) {
            colon = at;
        } else if (code == ';') {
            end(at);
        } else if (code == '{') {
            // A block of rules, as a group of them under a condition holds, or else of declarations; what was read
            // before it in a block of declarations was no declaration.
            blocks.push_back(!BeginsAGroupOfRules(css.substr(begin, at - begin)));
            next(at);
        } else if (code == '}') {
            if (blocks.empty()) {
                isWhole = false;
            } else {
                end(at);
                blocks.pop_back();
            }
        }
        ++at;
    }
    end(css.size());
    if (copied == 0)
        return std::string(css);
    written.append(css.substr(copied));
    return written;
}

StyleValue ReadStyleValue(std::string_view value) {
    t_StyleTextRead += value.size();
    StyleValue read;
    bool isWhole = true;
    int depth = 0;
    size_t part = std::string_view::npos;
    const auto endPart = [&](size_t at) {
        if (part != std::string_view::npos)
            read.parts.push_back(value.substr(part, at - part));
        part = std::string_view::npos;
    };
    for (size_t at = 0; at < value.size();) {
        const char code = value[at];
        const bool isComment = code == '/' && at + 1 < value.size() && value[at + 1] == '*';
        if (depth == 0 && (isComment || CSS_SPACES.find(code) != std::string_view::npos))
            endPart(at);
        if (depth == 0 && code == '!') {
            endPart(at);
            // What follows it, but for spaces and comments, is `important`; browsers drop a declaration of any other.
            std::string weight;
            for (size_t i = at + 1; i < value.size();) {
                if (const size_t past = PastToken(value, i, isWhole); past != i && value[i] == '/') {
                    i = past;
                } else {
                    if (CSS_SPACES.find(value[i]) == std::string_view::npos)
                        weight += value[i];
                    ++i;
                }
            }
            read.isImportant = Strings::EqualsIgnoreCase(weight, "important");
            read.isValid = read.isImportant && isWhole;
            return read;
        }
        if (part == std::string_view::npos && !isComment && CSS_SPACES.find(code) == std::string_view::npos)
            part = at;
        if (const size_t past = PastToken(value, at, isWhole); past != at) {
            if (isComment)
                endPart(at);
            at = past;
            continue;
        }
        depth += code == '(' || code == '[' ? 1 : 0;
        depth -= (code == ')' || code == ']') && depth > 0 ? 1 : 0;
        ++at;
    }
    endPart(value.size());
    read.isValid = isWhole && depth == 0;
    return read;
}

std::string WithoutNegativePaddings(std::string_view css, SheetText holds) {
    return WithDeclarationsRewritten(css, holds, [](std::string_view name, std::string_view value) {
        constexpr std::array<std::string_view, 8> PADDINGS{
            "padding",        "padding-left",   "padding-right",        "padding-top",
            "padding-bottom", "padding-inline", "padding-inline-start", "padding-inline-end"};
        std::optional<std::string> dropped;
        if (std::ranges::find(PADDINGS, name) == PADDINGS.end())
            return dropped;
        for (const std::string_view part : ReadStyleValue(value).parts) {
            const std::string number(part);
            char* parsed = nullptr;
            if (number.starts_with('-') && std::strtod(number.c_str(), &parsed) < 0 && parsed != number.c_str())
                dropped = std::string();
        }
        return dropped;
    });
}

std::string WithInlineSidesSplit(std::string_view css, SheetText holds) {
    return WithDeclarationsRewritten(css, holds, [](std::string_view name, std::string_view value) {
        if (name != "margin-inline" && name != "padding-inline")
            return std::optional<std::string>();
        name.remove_suffix(std::string_view("-inline").size());
        // Lengths and functions of them (`calc(1px + 2px)`); a string or an escape is none, and the declaration is
        // dropped as browsers drop it.
        const StyleValue read = ReadStyleValue(value);
        const bool isRead = read.isValid && (read.parts.size() == 1 || read.parts.size() == 2) &&
                            std::ranges::none_of(read.parts, [](std::string_view part) {
                                return part.find_first_of("\"'\\") != std::string_view::npos;
                            });
        if (!isRead)
            return std::optional<std::string>(std::string());
        return std::optional<std::string>(fmt::format("{0}-inline-start:{1}{3};{0}-inline-end:{2}{3}", name,
                                                      read.parts.front(), read.parts.back(),
                                                      read.isImportant ? " !important" : ""));
    });
}

bool IsSpan(std::string_view name) {
    return Strings::EqualsIgnoreCase(name, "colspan") || Strings::EqualsIgnoreCase(name, "rowspan");
}

std::string ClampedSpan(std::string_view value, uint64_t most) {
    return std::to_string(std::max<uint64_t>(LeadingNumber(value, most, false).number.value_or(1), 1));
}

std::optional<uint64_t> EdgeAttribute(std::string_view value) {
    return LeadingNumber(value, MAX_EDGE, false).number;
}

uint64_t TableBorder(std::string_view value) {
    return EdgeAttribute(value).value_or(1);
}

namespace {

/// A number as HTML reads one in an attribute: after spaces, a sign and then digits or a point and digits, up to the
/// first character that is none of it; none where it begins otherwise or is too large to hold.
std::optional<double> NumberAttribute(const char* text) {
    if (!text)
        return std::nullopt;
    std::string_view value(text);
    value.remove_prefix(std::min(value.find_first_not_of(" \t\n\f\r"), value.size()));
    // One sign at most: a plus is passed over, and a minus after it is no digit.
    const bool isPlus = value.starts_with('+');
    if (isPlus)
        value.remove_prefix(1);
    const size_t digit = !isPlus && value.starts_with('-') ? 1 : 0;
    const auto isDigit = [&](size_t at) { return at < value.size() && value[at] >= '0' && value[at] <= '9'; };
    if (!isDigit(digit) && !(digit < value.size() && value[digit] == '.' && isDigit(digit + 1)))
        return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

GaugeFill Gauge(std::string_view tag, const std::function<const char*(const char* name)>& own) {
    const auto number = [&](const char* name) { return NumberAttribute(own(name)); };
    if (tag == "progress") {
        const double most = number("max").value_or(0) > 0 ? *number("max") : 1;
        const std::optional<double> value = number("value");
        return {.fraction = value ? std::clamp(*value, 0.0, most) / most : 0};
    }
    const double least = number("min").value_or(0);
    const double most = std::max(number("max").value_or(1), least);
    const auto held = [&](const char* name, double otherwise, double low) {
        return std::clamp(number(name).value_or(otherwise), low, most);
    };
    const double value = held("value", 0, least);
    const double low = held("low", least, least);
    const double high = held("high", most, low);
    const double optimum = held("optimum", least / 2 + most / 2, least);
    using Tone = GaugeFill::Tone;
    Tone tone = Tone::Good;
    if (optimum < low)
        tone = value <= low ? Tone::Good : value <= high ? Tone::Fair : Tone::Poor;
    else if (optimum > high)
        tone = value >= high ? Tone::Good : value >= low ? Tone::Fair : Tone::Poor;
    else
        tone = value >= low && value <= high ? Tone::Good : Tone::Fair;
    // The range's width may pass the largest double where its ends are far apart, and is nought where they meet.
    const double range = most / 2 - least / 2;
    return {.fraction = range > 0 ? std::clamp((value / 2 - least / 2) / range, 0.0, 1.0) : 0, .tone = tone};
}

std::optional<std::string> DimensionAttribute(std::string_view value, bool ignoringZero) {
    size_t at = std::min(value.find_first_not_of(" \t\n\f\r"), value.size());
    const auto isDigit = [&] { return at < value.size() && value[at] >= '0' && value[at] <= '9'; };
    if (!isDigit())
        return std::nullopt;
    double number = 0;
    for (; isDigit(); ++at)
        number = std::min(number * 10 + (value[at] - '0'), MAX_DIMENSION_PIXELS * MAX_DIMENSION_PERCENT);
    if (at < value.size() && value[at] == '.') {
        double place = 1;
        for (++at; isDigit(); ++at)
            number += (value[at] - '0') * (place /= 10);
    }
    if (ignoringZero && number == 0)
        return std::nullopt;
    if (at < value.size() && value[at] == '%')
        return fmt::format("{}%", std::min(number, MAX_DIMENSION_PERCENT));
    return fmt::format("{}px", std::min(number, MAX_DIMENSION_PIXELS));
}

bool NamesFixedWidthFace(std::string_view names) {
    // The generic families that the game's face stands for, and that face's own names.
    constexpr std::string_view GAMES_FACE[] = {"sans-serif",    "serif",    "system-ui",  "cursive", "fantasy",
                                               "ui-sans-serif", "ui-serif", "ui-rounded", "math",    "emoji",
                                               "fangsong",      "Mplus1",   "M PLUS 1"};
    // The game's fixed-width face, and the common fixed-width faces that a page may name.
    constexpr std::string_view FIXED_WIDTH[] = {"monospace",   "ui-monospace", "Mplus1Code",   "M PLUS 1 Code",
                                                "Courier",     "Courier New",  "Consolas",     "Lucida Console",
                                                "Menlo",       "Monaco",       "MS Gothic",    "ＭＳ ゴシック",
                                                "MS ゴシック", "Osaka-Mono",   "BIZ UDGothic", "BIZ UDゴシック"};
    const auto isAnyOf = [](std::string_view name, std::span<const std::string_view> list) {
        return std::ranges::any_of(list,
                                   [&](std::string_view known) { return Strings::EqualsIgnoreCase(name, known); });
    };
    for (size_t begin = 0; begin <= names.size();) {
        const size_t end = std::min(names.find(',', begin), names.size());
        std::string_view name = names.substr(begin, end - begin);
        begin = end + 1;
        name.remove_prefix(std::min(name.size(), name.find_first_not_of(" \t\n\f\r\"'")));
        name = name.substr(0, name.find_last_not_of(" \t\n\f\r\"'") + 1);
        // A face that says that it is fixed-width, by a word of its name: `Noto Sans Mono`, `Osaka−等幅`.
        const std::vector<std::string> words = Strings::Split(name, ' ');
        const bool saysFixed =
            name.find("等幅") != std::string_view::npos ||
            std::ranges::any_of(words, [](const std::string& word) { return Strings::EqualsIgnoreCase(word, "Mono"); });
        if (saysFixed || isAnyOf(name, FIXED_WIDTH))
            return true;
        if (isAnyOf(name, GAMES_FACE))
            return false;
    }
    return false;
}

std::vector<PresentationalHint> PresentationalHints(std::string_view tag, const AttributeOf& own,
                                                    const AttributeOf& table, const AttributeOf& group,
                                                    const AttributeOf& body) {
    std::vector<PresentationalHint> hints;
    const auto add = [&](std::string property, std::string value) {
        hints.push_back({std::move(property), std::move(value)});
    };
    // The same on each side of the box: `padding-{}`.
    const auto onEachSide = [&](std::string_view property, const std::string& value) {
        for (const std::string_view side : {"top", "right", "bottom", "left"})
            add(fmt::format(fmt::runtime(property), side), value);
    };
    const auto dimension = [&](const char* attribute, bool ignoringZero) {
        const char* const value = own(attribute);
        return value ? DimensionAttribute(value, ignoringZero) : std::nullopt;
    };
    const auto pixels = [](uint64_t number) { return fmt::format("{}px", number); };
    // A caption's, a group of rows' and a row's `align` set their text, as a cell's and a block's set theirs.
    if (tag == "caption" || tag == "thead" || tag == "tbody" || tag == "tfoot" || tag == "tr") {
        constexpr std::pair<std::string_view, std::string_view> ALIGNS[] = {
            {"left", "left"}, {"center", "center"}, {"middle", "center"}, {"right", "right"}, {"justify", "justify"}};
        const char* const align = own("align");
        for (const auto& [written, place] : ALIGNS) {
            if (align && Strings::EqualsIgnoreCase(align, written))
                add("text-align", std::string(place));
        }
    }
    // A picture behind the body, a table or a row, as behind a cell; a row's own or its group's.
    if (tag == "body" || tag == "table" || tag == "tr") {
        const char* const picture = own("background") || tag != "tr" ? own("background") : group("background");
        if (const std::string reference = picture ? UrlInStyle(picture) : ""; !reference.empty())
            add("background-image", fmt::format("url(\"{}\")", reference));
    }
    if (tag == "tr" && !own("bgcolor")) {
        if (const char* const color = group("bgcolor"))
            add("background-color", color);
    }
    if (tag == "font") {
        if (const char* const face = own("face"))
            add("font-family", NamesFixedWidthFace(face) ? "monospace" : "sans-serif");
    } else if (tag == "hr") {
        if (const std::optional<std::string> width = dimension("width", false))
            add("width", *width);
        const char* const color = own("color");
        if (color)
            add("border-color", color);
        // The game draws a rule as the top edge of its box, where browsers draw all four edges of a box as high as
        // its `size`: a plain one as a frame (its edges a pixel wide), a solid one (`noshade`, or coloured) as a bar
        // of edges half as wide, and one of one pixel as a line. The library draws no edge narrower than a pixel,
        // where browsers draw half a pixel as one: a solid rule of one pixel (`size=1 noshade`, the commonest) is
        // drawn as a line, and a solid rule of an odd size loses the half pixel of each edge, as browsers draw it.
        const char* const size = own("size");
        if (const std::optional<uint64_t> high = size ? EdgeAttribute(size) : std::nullopt; high && *high != 1) {
            if (color || own("noshade"))
                onEachSide("border-{}-width", pixels(*high / 2));
            else if (*high > 1) {
                add("height", pixels(*high - 2));
                onEachSide("border-{}-width", pixels(1));
            }
        }
    } else if (tag == "td" || tag == "th") {
        if (const std::optional<std::string> height = dimension("height", true))
            add("height", *height);
        const char* const padding = table("cellpadding");
        if (const std::optional<uint64_t> room = padding ? EdgeAttribute(padding) : std::nullopt)
            onEachSide("padding-{}", pixels(*room));
    } else if (tag == "thead" || tag == "tbody" || tag == "tfoot") {
        const char* const align = own("valign");
        for (const std::string_view place : {"top", "middle", "bottom", "baseline"}) {
            if (align && Strings::EqualsIgnoreCase(align, place))
                add("vertical-align", std::string(place));
        }
    } else if (tag == "caption") {
        // Below its table where it says so; `left` and `right` set its text there, as in browsers.
        if (const char* const align = own("align")) {
            if (Strings::EqualsIgnoreCase(align, "bottom") || Strings::EqualsIgnoreCase(align, "top"))
                add("caption-side", Strings::ToLower(align));
        }
    } else if (tag == "body") {
        // The page's margins, in pixels, a pair's (`marginwidth`) before each side's.
        const auto margin = [&](std::string_view side, const char* pair, const char* single) {
            const char* const value = own(pair) ? own(pair) : own(single);
            if (const std::optional<uint64_t> width = value ? EdgeAttribute(value) : std::nullopt)
                add(fmt::format("margin-{}", side), pixels(*width));
        };
        margin("top", "marginheight", "topmargin");
        margin("bottom", "marginheight", "bottommargin");
        margin("left", "marginwidth", "leftmargin");
        margin("right", "marginwidth", "rightmargin");
    } else if (tag == "iframe" || tag == "video" || tag == "marquee") {
        if (const std::optional<std::string> width = dimension("width", false))
            add("width", *width);
        if (const std::optional<std::string> height = dimension("height", false))
            add("height", *height);
        if (tag == "marquee") {
            if (const std::optional<std::string> across = dimension("hspace", false)) {
                add("margin-left", *across);
                add("margin-right", *across);
            }
            if (const std::optional<std::string> down = dimension("vspace", false)) {
                add("margin-top", *down);
                add("margin-bottom", *down);
            }
            if (const char* const color = own("bgcolor"))
                add("background-color", color);
        }
    } else if (tag == "img") {
        // Its size, which the library's picture reads itself and one that cannot be shown takes from here
        // (`PageUnshownPicture`).
        if (const std::optional<std::string> width = dimension("width", false))
            add("width", *width);
        if (const std::optional<std::string> height = dimension("height", false))
            add("height", *height);
        // A frame as wide as its `border`, in the colour of its text: a linked picture's is the link's
        // (`PageElement::parse_styles`).
        if (const char* const border = own("border")) {
            if (const std::optional<uint64_t> width = EdgeAttribute(border)) {
                onEachSide("border-{}-width", pixels(*width));
                onEachSide("border-{}-style", "solid");
            }
        }
        if (const std::optional<std::string> across = dimension("hspace", false)) {
            add("margin-left", *across);
            add("margin-right", *across);
        }
        if (const std::optional<std::string> down = dimension("vspace", false)) {
            add("margin-top", *down);
            add("margin-bottom", *down);
        }
    } else if (tag == "a") {
        // The colour of links, which the page's body gives; the game keeps no history, so every link is one not yet
        // visited.
        if (const char* const color = body("link"); color && own("href"))
            add("color", color);
    }
    if (tag == "body") {
        if (const char* const color = own("bgcolor"))
            add("background-color", color);
        if (const char* const color = own("text"))
            add("color", color);
    }
    return hints;
}

std::optional<std::string> LegacyColor(std::string_view value) {
    constexpr std::string_view SPACES = " \t\n\f\r";
    value.remove_prefix(std::min(value.size(), value.find_first_not_of(SPACES)));
    value = value.substr(0, value.find_last_not_of(SPACES) + 1);
    if (value.empty() || Strings::EqualsIgnoreCase(value, "transparent"))
        return std::nullopt;
    const std::string name(value);
    if (!litehtml::web_color::resolve_name(name.c_str(), nullptr).empty())
        return name;
    const auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    const auto hexValue = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::string digits;
    if (value.size() == 4 && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), isHex)) {
        for (const char digit : value.substr(1))
            digits += {digit, digit};
    } else {
        // A character past the first plane counts as two noughts, as in the browsers' 16-bit text; any other
        // character that is not a digit, as one.
        constexpr size_t MOST_CHARACTERS = 128;
        for (size_t at = 0; at < value.size() && digits.size() < MOST_CHARACTERS; ++at) {
            const auto byte = static_cast<unsigned char>(value[at]);
            if (byte >= 0x80 && byte < 0xC0)
                continue;
            digits += byte >= 0xF0 ? "00" : byte >= 0x80 ? "0" : std::string(1, value[at]);
        }
        digits.resize(std::min(digits.size(), MOST_CHARACTERS));
        if (digits.starts_with('#'))
            digits.erase(0, 1);
        for (char& digit : digits)
            digit = isHex(digit) ? digit : '0';
        while (digits.empty() || digits.size() % 3 != 0)
            digits += '0';
    }
    // Three parts of their last eight digits, less the noughts that begin all three, of two digits at most.
    size_t length = digits.size() / 3;
    std::array<std::string_view, 3> parts;
    for (size_t part = 0; part < parts.size(); ++part) {
        parts[part] = std::string_view(digits).substr(part * length, length);
        parts[part].remove_prefix(length - std::min<size_t>(length, 8));
    }
    length = std::min<size_t>(length, 8);
    for (; length > 2 && std::ranges::all_of(parts, [](std::string_view part) { return part[0] == '0'; }); --length) {
        for (std::string_view& part : parts)
            part.remove_prefix(1);
    }
    std::array<int, 3> channels{};
    for (size_t part = 0; part < parts.size(); ++part) {
        for (const char digit : parts[part].substr(0, 2))
            channels[part] = channels[part] * 16 + hexValue(digit);
    }
    return fmt::format("#{:02x}{:02x}{:02x}", channels[0], channels[1], channels[2]);
}

bool IsColorAttribute(std::string_view tag, std::string_view name) {
    return Strings::EqualsIgnoreCase(name, "bgcolor") || Strings::EqualsIgnoreCase(name, "color") ||
           (tag == "body" && (Strings::EqualsIgnoreCase(name, "text") || Strings::EqualsIgnoreCase(name, "link") ||
                              Strings::EqualsIgnoreCase(name, "vlink") || Strings::EqualsIgnoreCase(name, "alink")));
}

std::optional<int> LegacyFontSize(std::string_view value) {
    constexpr int MEDIUM = 3;
    constexpr int LARGEST = 7;
    const Leading leading = LeadingNumber(value, LARGEST, true);
    if (!leading.number)
        return std::nullopt;
    const int number = static_cast<int>(*leading.number);
    const int size = leading.sign == '+' ? MEDIUM + number : leading.sign == '-' ? MEDIUM - number : number;
    return std::clamp(size, 1, LARGEST);
}
