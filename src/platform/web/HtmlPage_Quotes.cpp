#include "platform/web/HtmlPage_Quotes.h"
#include "platform/web/HtmlPage_Style.h"

#include <cctype>
#include <litehtml/litehtml.h>
// After the library's own header, which its elements need.
#include <litehtml/el_text.h>

namespace {

/// The marks that open and close a quotation at each depth, the last pair for any depth past them.
using QuoteMarks = std::vector<std::pair<std::string, std::string>>;

/// The marks of a language's quotations, outer and inner, as HTML's rendering rules give them, which took them from
/// the common locale data: by its tag, the longest that the element's language begins with, whole subtags at a time
/// (`pt-PT` before `pt`, `zh-Hant-TW` as `zh-Hant`). A language that the table does not name takes “” and ‘’, as
/// browsers give it; those that the data gives the same marks (`lv`, `mn`) are named all the same, so that each is
/// seen to be read. Three rows keep the rules' marks where the locale data of the Unicode library on this machine
/// has since moved: `cy` (“” with ‘’ there), `de-CH` (`de`'s „“ there) and `nl` (‘’ inside ‘’ there, which would
/// not tell a quotation inside another from it). A fixed table draws a page the same on every player's machine,
/// whatever version of that data it holds.
struct LanguageMarks {
    std::string_view language;
    std::string_view open;
    std::string_view close;
    std::string_view innerOpen;
    std::string_view innerClose;
};

constexpr LanguageMarks LANGUAGE_MARKS[] = {
    {"af", "“", "”", "‘", "’"},      {"am", "«", "»", "‹", "›"},          {"ar", "”", "“", "’", "‘"},
    {"az", "“", "”", "‘", "’"},      {"be", "«", "»", "„", "“"},          {"bg", "„", "“", "„", "“"},
    {"bn", "“", "”", "‘", "’"},      {"bs", "„", "”", "‘", "’"},          {"bs-Cyrl", "„", "“", "‚", "‘"},
    {"ca", "«", "»", "“", "”"},      {"cs", "„", "“", "‚", "‘"},          {"cy", "‘", "’", "“", "”"},
    {"da", "“", "”", "‘", "’"},      {"de", "„", "“", "‚", "‘"},          {"de-CH", "«", "»", "‹", "›"},
    {"el", "«", "»", "“", "”"},      {"en", "“", "”", "‘", "’"},          {"es", "«", "»", "“", "”"},
    {"et", "„", "“", "‚", "‘"},      {"fa", "«", "»", "‹", "›"},          {"fi", "”", "”", "’", "’"},
    {"fil", "“", "”", "‘", "’"},     {"fr", "«", "»", "«", "»"},          {"fr-CH", "«", "»", "‹", "›"},
    {"ga", "“", "”", "‘", "’"},      {"gl", "“", "”", "‘", "’"},          {"he", "”", "”", "’", "’"},
    {"hi", "“", "”", "‘", "’"},      {"hr", "„", "“", "‚", "‘"},          {"hu", "„", "”", "»", "«"},
    {"hy", "«", "»", "«", "»"},      {"id", "“", "”", "‘", "’"},          {"is", "„", "“", "‚", "‘"},
    {"it", "«", "»", "“", "”"},      {"ja", "「", "」", "『", "』"},      {"ka", "„", "“", "«", "»"},
    {"kk", "«", "»", "“", "”"},      {"km", "“", "”", "‘", "’"},          {"ko", "“", "”", "‘", "’"},
    {"ky", "«", "»", "„", "“"},      {"lo", "“", "”", "‘", "’"},          {"lt", "„", "“", "„", "“"},
    {"lv", "“", "”", "‘", "’"},      {"mk", "„", "“", "‚", "‘"},          {"ml", "“", "”", "‘", "’"},
    {"mn", "“", "”", "‘", "’"},      {"mr", "“", "”", "‘", "’"},          {"ms", "“", "”", "‘", "’"},
    {"my", "“", "”", "‘", "’"},      {"nb", "«", "»", "‘", "’"},          {"ne", "“", "”", "‘", "’"},
    {"nl", "‘", "’", "“", "”"},      {"nn", "«", "»", "‘", "’"},          {"pl", "„", "”", "«", "»"},
    {"pt", "“", "”", "‘", "’"},      {"pt-PT", "«", "»", "“", "”"},       {"ro", "„", "”", "«", "»"},
    {"ru", "«", "»", "„", "“"},      {"si", "“", "”", "‘", "’"},          {"sk", "„", "“", "‚", "‘"},
    {"sl", "„", "“", "‚", "‘"},      {"sq", "«", "»", "“", "”"},          {"sr", "„", "“", "‘", "‘"},
    {"sv", "”", "”", "’", "’"},      {"sw", "“", "”", "‘", "’"},          {"ta", "“", "”", "‘", "’"},
    {"te", "“", "”", "‘", "’"},      {"th", "“", "”", "‘", "’"},          {"tr", "“", "”", "‘", "’"},
    {"uk", "«", "»", "„", "“"},      {"ur", "”", "“", "’", "‘"},          {"uz", "“", "”", "’", "‘"},
    {"uz-Cyrl", "“", "”", "‘", "’"}, {"vi", "“", "”", "‘", "’"},          {"yue", "「", "」", "『", "』"},
    {"zh", "“", "”", "‘", "’"},      {"zh-Hant", "「", "」", "『", "』"}, {"zu", "“", "”", "‘", "’"},
};

QuoteMarks MarksOfLanguage(std::string_view language) {
    const LanguageMarks* found = nullptr;
    for (const LanguageMarks& marks : LANGUAGE_MARKS) {
        const bool begins = language.size() >= marks.language.size() &&
                            Strings::EqualsIgnoreCase(language.substr(0, marks.language.size()), marks.language) &&
                            (language.size() == marks.language.size() || language[marks.language.size()] == '-');
        if (begins && (!found || marks.language.size() > found->language.size()))
            found = &marks;
    }
    if (!found)
        return {{"“", "”"}, {"‘", "’"}};
    return {{std::string(found->open), std::string(found->close)},
            {std::string(found->innerOpen), std::string(found->innerClose)}};
}

/// The strings of a value made of strings alone, each in double or single quotes, with their escapes (`'\2605'`,
/// `'\''`) read; none for a value that holds anything else or leaves a string open. The library keeps a value's
/// escapes as the page writes them.
struct CssStrings {
    std::vector<std::string> pieces;
    /// Whether any of them is in single quotes.
    bool hasSingle = false;
};

std::optional<CssStrings> ReadCssStrings(std::string_view content) {
    CssStrings strings;
    for (size_t at = 0; at < content.size();) {
        const char quote = content[at];
        if (quote == ' ' || quote == '\t' || quote == '\n' || quote == '\r' || quote == '\f') {
            ++at;
            continue;
        }
        if (quote != '"' && quote != '\'')
            return std::nullopt;
        strings.hasSingle = strings.hasSingle || quote == '\'';
        std::string piece;
        for (++at; at < content.size() && content[at] != quote; ++at) {
            if (content[at] != '\\' || at + 1 == content.size()) {
                piece += content[at];
                continue;
            }
            AppendCssEscape(content, at, piece);
        }
        if (at == content.size())
            return std::nullopt;
        ++at;
        strings.pieces.push_back(Utf8::Encode(Utf8::Decode(piece)));
    }
    return strings;
}

/// The text of a `content` made of strings alone where one of them is in single quotes (`'★' "限定"`); none for any
/// other. The library reads strings in double quotes alone, and writes nothing for the others, where browsers read
/// both.
std::optional<std::string> SingleQuotedContent(std::string_view content) {
    const std::optional<CssStrings> strings = ReadCssStrings(content);
    if (!strings || !strings->hasSingle)
        return std::nullopt;
    return Strings::Join(strings->pieces, "");
}

/// The marks that an element's quotations take: those that the page's `quotes` gives it, or else those of its
/// language (`MarksOfLanguage`), by the nearest `lang` around it. An element of no language, or of one left empty, is
/// in the page's: Japanese, as a Japanese phone's browser takes it.
QuoteMarks QuoteMarksOf(const litehtml::element& element) {
    const std::string quotes = Strings::ToLower(Strings::Trim(element.get_style_property("quotes", true, "")));
    if (quotes == "none")
        return {};
    if (!quotes.empty() && quotes != "auto") {
        // Pairs of strings in either quote mark, as the page writes them, with their escapes (`"\201C"`).
        const std::optional<CssStrings> marks = ReadCssStrings(element.get_style_property("quotes", true, ""));
        QuoteMarks pairs;
        for (size_t i = 0; marks && i + 1 < marks->pieces.size(); i += 2)
            pairs.emplace_back(marks->pieces[i], marks->pieces[i + 1]);
        if (!pairs.empty())
            return pairs;
    }
    std::string_view language;
    for (const litehtml::element* at = &element; at; at = at->parent().get()) {
        if (const char* const lang = at->get_attr("lang")) {
            language = lang;
            break;
        }
    }
    return MarksOfLanguage(Strings::Trim(language).empty() ? "ja" : Strings::Trim(language));
}

} // namespace

void WriteQuoteMarks(litehtml::element& root) {
    enum class Quote { None, Open, Close, NoOpen, NoClose };
    const auto quoteOf = [](const litehtml::element* pseudo, bool isQuotation, bool isBefore) {
        const std::string content =
            pseudo ? Strings::ToLower(Strings::Trim(pseudo->get_style_property("content", false, ""))) : "";
        if (content.empty())
            return isQuotation ? (isBefore ? Quote::Open : Quote::Close) : Quote::None;
        return content == "open-quote"       ? Quote::Open
               : content == "close-quote"    ? Quote::Close
               : content == "no-open-quote"  ? Quote::NoOpen
               : content == "no-close-quote" ? Quote::NoClose
                                             : Quote::None;
    };
    int depth = 0;
    // Writes the mark into the pseudo-element, or else at that end of the element's children.
    const auto write = [&](litehtml::element& element, litehtml::element* pseudo, Quote quote, bool isBefore) {
        if (quote == Quote::None)
            return;
        const QuoteMarks marks = quote == Quote::Open || quote == Quote::Close ? QuoteMarksOf(element) : QuoteMarks{};
        std::string mark;
        if (quote == Quote::Open || quote == Quote::NoOpen) {
            if (!marks.empty())
                mark = marks[std::min<size_t>(depth, marks.size() - 1)].first;
            ++depth;
        } else if (depth > 0) {
            --depth;
            if (!marks.empty())
                mark = marks[std::min<size_t>(depth, marks.size() - 1)].second;
        }
        if (mark.empty())
            return;
        auto* const holder = dynamic_cast<litehtml::html_tag*>(pseudo ? pseudo : &element);
        if (!holder)
            return;
        const auto text = std::make_shared<litehtml::el_text>(mark.c_str(), element.get_document());
        text->parent(holder->shared_from_this());
        litehtml::elements_vector& children = holder->children();
        children.insert(pseudo || !isBefore ? children.end() : children.begin(), text);
        text->parse_styles(false);
    };
    // The text of a pseudo-element whose `content` the library could not read (`SingleQuotedContent`).
    const auto writeContent = [](litehtml::element& element, litehtml::element* pseudo) {
        auto* const holder = dynamic_cast<litehtml::html_tag*>(pseudo);
        const std::optional<std::string> content =
            holder ? SingleQuotedContent(holder->get_style_property("content", false, "")) : std::nullopt;
        if (!content || content->empty())
            return;
        const auto text = std::make_shared<litehtml::el_text>(content->c_str(), element.get_document());
        text->parent(holder->shared_from_this());
        holder->children().clear();
        holder->children().push_back(text);
        text->parse_styles(false);
    };
    // Walked without recursion, in the order of the page: each element's opening before its children, its closing
    // after them.
    struct Left {
        litehtml::element* element;
        bool isClosing;
    };
    std::vector<Left> left{{&root, false}};
    while (!left.empty()) {
        const auto [element, isClosing] = left.back();
        left.pop_back();
        if (element->get_display() == litehtml::display_none)
            continue;
        const bool isQuotation = std::string_view(element->get_tagName()) == "q";
        const size_t count = element->get_children_count();
        const auto pseudo = [&](std::string_view tag) -> litehtml::element* {
            if (count == 0)
                return nullptr;
            litehtml::element* const child =
                element->get_child(tag == "::before" ? 0 : static_cast<int>(count - 1)).get();
            return std::string_view(child->get_tagName()) == tag ? child : nullptr;
        };
        if (isClosing) {
            litehtml::element* const after = pseudo("::after");
            writeContent(*element, after);
            write(*element, after, quoteOf(after, isQuotation, false), false);
            continue;
        }
        litehtml::element* const before = pseudo("::before");
        writeContent(*element, before);
        write(*element, before, quoteOf(before, isQuotation, true), true);
        left.push_back({element, true});
        const size_t children = element->get_children_count();
        for (size_t i = children; i-- > 0;) {
            litehtml::element* const child = element->get_child(static_cast<int>(i)).get();
            const std::string_view tag = child->get_tagName();
            if (tag != "::before" && tag != "::after")
                left.push_back({child, false});
        }
    }
}

std::string WithMarksKeptInStrings(std::string_view css, SheetText holds) {
    using namespace std::string_view_literals;
    if (css.find_first_of("!{}*\\\n\f\0"sv) == std::string_view::npos)
        return std::string(css);
    std::string written;
    written.reserve(css.size());
    char quote = 0;
    // Whether each block open around the text holds declarations, or rules (`@media`'s); and where the text before
    // the next block began, its selector or its at-rule.
    std::vector<bool> blocks;
    size_t prelude = 0;
    const auto isInDeclarations = [&] { return blocks.empty() ? holds == SheetText::Declarations : blocks.back(); };
    for (size_t at = 0; at < css.size(); ++at) {
        const char code = css[at];
        if (code == '\0') {
            // As browsers read a NUL, anywhere: the library would end the sheet's text at it.
            written += "\uFFFD";
            continue;
        }
        if (quote == 0 && code == '/' && at + 1 < css.size() && css[at + 1] == '*') {
            // A comment, which may hold a quote mark of its own.
            const size_t end = std::min(css.find("*/", at + 2), css.size());
            const size_t next = std::min(end + 2, css.size());
            // One before a rule is no part of its selector or at-rule (`/* 告知 */ @media`).
            const bool begins = Strings::Trim(std::string_view(written).substr(prelude)).empty();
            written.append(css.substr(at, next - at));
            if (begins)
                prelude = written.size();
            at = next - 1;
            continue;
        }
        if (code == '\\' && at + 1 < css.size()) {
            // The library pairs quote marks and splits declarations without reading escapes: an escaped quote mark
            // in a declaration, or an escaped `;` or brace outside its strings, is written as its code, which means
            // the same to browsers, so that the library does not end a string or a declaration there that browsers
            // go on reading (`--a: "\"; color: red; \""`, `color: blue\; color: red`).
            // So too an escaped brace or `!` in a string, which the library ends a rule or cuts a declaration at there
            // as well (`content: "\}"`, `content: "\!"`).
            const char escaped = css[++at];
            const bool isMisread = escaped == '"' || escaped == '\'' || escaped == '{' || escaped == '}' ||
                                   (quote == 0 && escaped == ';') || (quote != 0 && escaped == '!');
            if (isMisread && isInDeclarations())
                written += fmt::format("\\{:x} ", static_cast<int>(escaped));
            else
                (written += code) += escaped;
            continue;
        }
        if (quote == 0 && (code == '"' || code == '\'')) {
            quote = code;
        } else if (quote != 0 && (code == '\n' || code == '\f')) {
            // Browsers end a string at a line's end that no `\` escapes, the library only at its closing mark: that
            // mark, written there, ends it for both, so that the next quote mark begins a string for the library too
            // and not ends one (`--a: "a⏎" ; color: red; "`). The string the page left open is read as closed. Not in
            // a selector, which browsers drop whole for it and the library would read, closed (`a[title="x⏎], p`).
            if (isInDeclarations())
                written += quote;
            quote = 0;
        } else if (quote != 0 && code == quote) {
            quote = 0;
        } else if (quote != 0 && code == '!' && isInDeclarations()) {
            // Its escape, with the space that ends one. Only in a declaration's value, which the library cuts: a
            // selector's string (`[title="Hi!"]`) is read whole, and an escape there would no longer match.
            written += "\\21 ";
            continue;
        } else if (quote != 0 && isInDeclarations() &&
                   (code == '{' || code == '}' ||
                    (code == '*' && ((at > 0 && css[at - 1] == '/') || (at + 1 < css.size() && css[at + 1] == '/'))))) {
            // So too a brace, which the library ends a sheet's rule at, and the star of a `/*` or `*/`, between
            // which the library drops the sheet's text as a comment, strings or not.
            written += fmt::format("\\{:x} ", static_cast<int>(code));
            continue;
        } else if (quote != 0 && (code == '{' || code == '}')) {
            // A brace in a selector's string (`a[title="}"]`), which the library ends the selector or the rule at too,
            // and would read what follows it as a rule of the page's: written as its escape, which the library then
            // matches as written, so that the rule is lost to it rather than another read.
            written += fmt::format("\\{:x} ", static_cast<int>(code));
            continue;
        } else if (quote == 0 && code == '{') {
            // A block of rules, as a group of them under a condition holds, or else of declarations.
            const std::string_view before = Strings::Trim(std::string_view(written).substr(prelude));
            const bool holdsRules = BeginsAGroupOfRules(before);
            blocks.push_back(!holdsRules);
        } else if (quote == 0 && code == '}' && !blocks.empty()) {
            blocks.pop_back();
        }
        written += code;
        if (quote == 0 && (code == '{' || code == '}' || code == ';'))
            prelude = written.size();
    }
    return written;
}
