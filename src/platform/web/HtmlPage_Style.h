#pragma once

// The page's own style sheet, and how the attributes of old markup are read, as browsers read them.

#include "platform/web/HtmlPage_Quotes.h"

#include <cstdint>
#include <functional>
#include <litehtml/litehtml.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The look that HTML's rendering rules give its elements, where the layout library has none of its own, in the
/// game's sizes: lists, headings and paragraphs keep their own measures. The library reads no `larger` or `smaller`,
/// so `big`, `sub` and `sup` take the ratio that browsers step by. The library lays out no group of header or footer
/// rows (a `thead` shown as one drew its rows as nothing, their text at one point), so those are laid out as groups of
/// the body's rows, the first header group put before the other rows and the first footer group after them, as
/// browsers draw them wherever the page writes them. A cell's `vertical-align` comes from its row and its row's group,
/// as their `valign` gives it. The library sets no reading above its text (`ruby`), so a reading follows its text at
/// half its size, in the brackets that the page gives for that (`rp`), which browsers hide only where they set the
/// reading above. A rule (`hr`) is the top edge of its box, a line, centred where it is narrower than its room. The
/// library sets the blocks inside a `center`, or inside a `div` or a cell that `align` centres or sets at the right,
/// at the left: a table among them (a notice's commonest) is set there by its margins, as browsers align it, where it
/// has no `align` of its own; other blocks are not, and the page's own margins for the table come before it, where
/// browsers align it whatever its margins. A sound (`audio`) is not drawn even with `controls`, where browsers draw a
/// bar of them: the pane plays nothing, and a control that does nothing would mislead. A table's `rules=groups` draws
/// lines between its groups of rows and not between its groups of columns (`colgroup`), which the library lays out
/// as no box with edges. The pane runs no script, so a `noscript`'s, a `canvas`'s and an `object`'s text are shown.
const std::string& PageStyleSheet();

/// An element as a sheet styles it: what the layout library keeps of it for its own kinds of element, lent by one of
/// the page's kinds (`PageElement`).
struct SheetTarget {
    litehtml::html_tag& element;
    litehtml::style& style;
    litehtml::used_selector::vector& used;
    const litehtml::elements_vector& children;
    /// Its `::before` and its `::after`, made as a rule first styles them.
    std::function<litehtml::element::ptr()> before;
    std::function<litehtml::element::ptr()> after;
};

/// Styles the element and what it holds by the sheet, as the layout library's own styling does, rule by rule in the
/// sheet's order with the same pseudo-classes, pseudo-elements and media, but for two things. An element is tried only
/// against the rules that it could match: those keyed by its tag or by none, and by an attribute that it has or by
/// none, the key being what the selector's last compound asks of the element it styles. And a rule's declarations are
/// read once for the sheet rather than again for each element that it styles, but where they use a variable (`var()`),
/// which each element gives its own value. The library tries every element against every rule and reads each rule's
/// text again for every match: the page's own sheet holds some 160 rules, and a page of 43,000 paragraphs spent half
/// of its process's time styling them.
void ApplySheet(const litehtml::css& sheet, const SheetTarget& target);

/// Appends the character that the escape at `at` of a style's text stands for (`\21 `, `\"`), and leaves `at` at its
/// last character.
void AppendCssEscape(std::string_view text, size_t& at, std::string& to);

/// The address that a style's `url()` names, as browsers read it: in quotes, where a `)` or a `;` is part of it, or
/// bare, each with its escapes; none for another value, or one that browsers read as no address (a bare one holding a
/// space or a quote mark). The layout library ends one at its first `)`, and keeps the escapes.
std::optional<std::string> UrlAddress(std::string_view value);

/// Whether the text before a block (its selector or at-rule, after any comment) opens a group of rules under a
/// condition (`@media`, `@supports`), whose block holds rules rather than declarations.
bool BeginsAGroupOfRules(std::string_view prelude);

/// What a declaration is written as, given its name in lower case and its value as the page writes it: none to keep
/// it as it is, an empty text to drop it.
using DeclarationRewrite = std::function<std::optional<std::string>(std::string_view name, std::string_view value)>;

/// A style sheet's text or an element's declarations (`holds`) with each declaration written as `rewrite` gives it.
/// The declarations are found as browsers find them: a `;` or a brace inside a comment, a string, a bare `url()` or
/// brackets ends none, nor does a name there begin one, and a selector's text holds none. One that a comment, a
/// string or brackets leave open, or that a brace breaks, is kept as it is, since what it ends at is not sure. In one
/// pass over the text, however it is written.
std::string WithDeclarationsRewritten(std::string_view css, SheetText holds, const DeclarationRewrite& rewrite);

/// A declaration's value as browsers read it: its parts apart at the spaces and comments outside strings and
/// brackets (`calc(1px + 2px)` is one), as the page writes them, and its weight. One that browsers drop is not valid:
/// a `!` followed by anything but `important`, or a comment, string or bracket that it leaves open.
struct StyleValue {
    std::vector<std::string_view> parts;
    bool isImportant = false;
    bool isValid = true;
};
StyleValue ReadStyleValue(std::string_view value);

/// A style sheet's text or an element's declarations without those of a negative padding (`padding-left: -20px`,
/// `padding: 0 -1em`, `padding-inline-start: -5px`), which browsers drop as invalid, so that an earlier padding of
/// that side holds, as the page's own sheet's room for a list's markers does. The layout library kept the negative
/// side and drew no text beside it. A shorthand with a negative side is dropped whole, as browsers drop it.
std::string WithoutNegativePaddings(std::string_view css, SheetText holds = SheetText::Rules);

/// A style sheet's text or an element's declarations with each `margin-inline` and `padding-inline` written as the
/// two sides that it sets (`padding-inline: 1em 2em` as `padding-inline-start: 1em; padding-inline-end: 2em`), one
/// value for both or two for the start and the end, as browsers read them; one of any other count, or a string, is
/// dropped, as browsers drop it. The layout library reads neither shorthand, and keeps no order between declarations
/// of different names: written in its place, a shorthand and the sides given before or after it in the same rule come
/// in their order, and across rules by the library's own cascade.
std::string WithInlineSidesSplit(std::string_view css, SheetText holds = SheetText::Rules);

/// How many rules this thread has tried elements against (`ApplySheet`), for the tests that count the work.
uint64_t SheetRulesTried();

/// How many characters of style text this thread has read to write its declarations again
/// (`WithDeclarationsRewritten`, `ReadStyleValue`), for the tests that count the work.
uint64_t StyleTextRead();

/// The most columns and rows that a table's cell spans, as browsers hold it to them: the layout library makes room for
/// every column and row that a cell spans, and a cell of 99,999,999,999 columns took more memory than a page may.
constexpr uint64_t MAX_COLUMN_SPAN = 1000;
constexpr uint64_t MAX_ROW_SPAN = 65534;

bool IsSpan(std::string_view name);

/// A span as browsers read its value: the number at its start, after spaces and a plus sign, held to `most`; one where
/// the value holds no number, or nought. Browsers take a row span of nought to the end of its group of rows; the layout
/// library has no such span, so here it is one.
std::string ClampedSpan(std::string_view value, uint64_t most);

/// The most pixels that a table's `border`, the room between its cells (`cellspacing`) or around their text
/// (`cellpadding`), or a rule's thickness (`size`) takes: the layout library makes a box of any width that it is given.
constexpr uint64_t MAX_EDGE = 1000;

/// A number of pixels as browsers read one in an attribute (`cellspacing="4"`): the number at its start, after spaces
/// and a plus sign, held to `MAX_EDGE`; none where the value holds no number.
std::optional<uint64_t> EdgeAttribute(std::string_view value);

/// A table's `border` as browsers read it (`EdgeAttribute`); one where the value holds no number.
uint64_t TableBorder(std::string_view value);

/// The most that a width, a height or a margin written as an attribute (`<hr width=...>`) takes, in pixels and as a
/// share of the room around it, so that no attribute makes a page too wide for the layout library's numbers.
constexpr double MAX_DIMENSION_PIXELS = 10000;
constexpr double MAX_DIMENSION_PERCENT = 1000;

/// A length as browsers read one in an attribute (`width="50%"`, `height=40`): the number at its start, after spaces,
/// a share where a per cent sign follows it and else pixels, held to its most; none where the value begins with no
/// digit, or is nought where nought is ignored.
std::optional<std::string> DimensionAttribute(std::string_view value, bool ignoringZero);

/// How far a bar of progress (`progress`) or a gauge (`meter`) is filled, from nought to one, and in which tone: a
/// gauge's value is good, fair or poor as it lies towards its `optimum` or away from it, past its `low` and `high`.
struct GaugeFill {
    enum class Tone { Progress, Good, Fair, Poor };
    double fraction = 0;
    Tone tone = Tone::Progress;
};

/// The fill of a `progress` or a `meter` from its attributes, as HTML reads them: a bar with no value, or none that
/// is a number, is empty; every number is held to the gauge's range, and one too large to hold is passed over.
GaugeFill Gauge(std::string_view tag, const std::function<const char*(const char* name)>& own);

/// Whether a `font-family` list or a font's `face` chooses the fixed-width face, as browsers choose among the faces
/// that they have: where the first name of a face that the game has or stands in for is `monospace`, the name of the
/// game's fixed-width face or that of a common fixed-width one (`Courier New`, `ＭＳ ゴシック`). The game's face stands
/// in for every other generic family; a name that the game has no face for is passed over, and a list with none is set
/// in the game's face. No face is loaded by the name that the page gives.
bool NamesFixedWidthFace(std::string_view names);

/// A style property that an element's attributes give it.
struct PresentationalHint {
    std::string property;
    std::string value;
};

/// An attribute of an element, by its name; null where it has none.
using AttributeOf = std::function<const char*(const char* name)>;

/// What the attributes of an element with the tag say of its look, as HTML's rendering rules map them to style
/// properties, where the layout library reads none of them: a font's `face` as the game's faces
/// (`NamesFixedWidthFace`), a rule's `width`, `size`, `color` and `noshade`, a cell's `height` and its table's
/// `cellpadding`, a group of rows' `valign`, a picture's `hspace` and `vspace`, the body's colours and its links'
/// (`link`). They rank below the page's own styles, as in browsers. `table` gives an attribute of the cell's table and
/// `body` one of the page's body. Also a picture's `border`, a caption's `align` (`bottom` as `caption-side`, which
/// `PageTable` reads), the `align` of a row or a group of rows, the body's old margins (`marginwidth`, `leftmargin`,
/// ...), and the picture (`background`) behind the body, a table or a row. The library draws nothing behind a group of
/// rows, so a row takes its group's colour and picture where it has none of its own, as browsers draw them behind its
/// cells; `group` gives an attribute of a row's group.
std::vector<PresentationalHint> PresentationalHints(std::string_view tag, const AttributeOf& own,
                                                    const AttributeOf& table, const AttributeOf& group,
                                                    const AttributeOf& body);

/// A colour written as an attribute (`bgcolor="ffffcc"`, `color="#f00"`) as browsers read one, as `#rrggbb` or the
/// name of a colour: a name as it is, else its letters read as hexadecimal digits, any other character as nought,
/// split in three; none where the value is empty or `transparent`, which browsers pass over. The layout library reads
/// a colour without its `#`, or one of any other shape, as black.
std::optional<std::string> LegacyColor(std::string_view value);

/// Whether an attribute of the element with the tag is a colour (`LegacyColor`).
bool IsColorAttribute(std::string_view tag, std::string_view name);

/// A font's `size` as browsers read it: from one to seven, or that many steps from three after a sign; none where no
/// digit follows.
std::optional<int> LegacyFontSize(std::string_view value);
