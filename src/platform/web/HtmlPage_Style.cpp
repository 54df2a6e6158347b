#include "platform/web/HtmlPage_Style.h"

#include <algorithm>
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
p, ul, ol, menu, dir, dl, pre, listing, xmp, plaintext, blockquote, figure, h1, h2, h3, h4 { margin: 0.7em 0 }
h1 { font-size: 1.5em } h2 { font-size: 1.25em } h3 { font-size: 1.1em } small { font-size: 0.8em }
big { font-size: 1.2em } sub { vertical-align: sub; font-size: 0.83em } sup { vertical-align: super; font-size: 0.83em }
rt { font-size: 0.5em }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
i, em, cite, dfn, var, address { font-style: italic }
a, u, ins { text-decoration: underline } a { color: #1a5fb4 }
s, strike, del { text-decoration: line-through }
mark { background-color: yellow; color: black }
ul, ol, menu, dir, dd, blockquote { padding-left: 1.5em }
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
h1[align=left], h2[align=left], h3[align=left], h4[align=left], h5[align=left], h6[align=left] { text-align: left }
h1[align=center], h2[align=center], h3[align=center], h4[align=center], h5[align=center], h6[align=center] {
  text-align: center }
h1[align=right], h2[align=right], h3[align=right], h4[align=right], h5[align=right], h6[align=right] {
  text-align: right }
table, td, th { border-color: gray } table[framed] { border-style: outset }
table[framed] > tr > td, table[framed] > tr > th, table[framed] > * > tr > td, table[framed] > * > tr > th {
  border-width: 1px; border-style: inset }
td[nowrap], th[nowrap] { white-space: nowrap }
hr { border-top: 1px solid gray; margin: 0.7em 0 } img { display: inline-block }
table { display: table; border-collapse: separate; border-spacing: 2px } caption { display: table-caption }
thead, tbody, tfoot { display: table-row-group }
tr { display: table-row } td, th { display: table-cell; padding: 4px; vertical-align: middle }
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

} // namespace

const std::string& PageStyleSheet() {
    static const std::string SHEET = BASE_STYLE + NestedListRules();
    return SHEET;
}

bool IsSpan(std::string_view name) {
    return Strings::EqualsIgnoreCase(name, "colspan") || Strings::EqualsIgnoreCase(name, "rowspan");
}

std::string ClampedSpan(std::string_view value, uint64_t most) {
    return std::to_string(std::max<uint64_t>(LeadingNumber(value, most, false).number.value_or(1), 1));
}

uint64_t TableBorder(std::string_view value) {
    return LeadingNumber(value, MAX_TABLE_BORDER, false).number.value_or(1);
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
