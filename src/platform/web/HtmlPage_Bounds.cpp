// How deep a page's tree may grow, found from its text before the layout library parses it: the library's parser
// and layout take time that grows faster than the depth, and call themselves once for each level.
#include "platform/web/HtmlPage.h"

#include <ranges>
#include <unordered_set>

namespace {

/// Far beyond any notice or help page, whose trees are a dozen or two deep and whose text is a few kilobytes.
constexpr size_t MAX_PAGE_BYTES = 256 * 1024;
constexpr size_t MAX_PAGE_DEPTH = 256;
/// The html, head and body elements that the parser adds to every page, and a column group that a column implies.
constexpr size_t IMPLIED_ELEMENTS = 4;
/// What a misnested formatting end tag may add: the parser's adoption of the elements that it crosses runs at most
/// eight times, each wrapping what lies below in one new element.
constexpr size_t ADOPTION_DEPTH = 8;

using Names = std::unordered_set<std::string_view>;

const Names VOID_ELEMENTS{"area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr", "image",
                          "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};
/// Their text is read as text, up to their end tag.
const Names RAW_TEXT_ELEMENTS{"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"};
/// Those that the parser keeps in its list of formatting, and may open again after something else closes them.
const Names FORMATTING_ELEMENTS{"a",    "b", "big",   "code",   "em",     "font", "i",
                                "nobr", "s", "small", "strike", "strong", "tt",   "u"};
/// Those that an end tag of another element closes on its way to that element.
const Names IMPLIED_END{"dd", "dt", "li", "optgroup", "option", "p", "rb", "rp", "rt", "rtc"};
const Names TABLE_PARTS{"tbody", "thead", "tfoot", "tr", "td", "th", "caption", "colgroup"};
/// Their end tag closes whatever implied elements lie above them.
const Names BLOCKS{"address", "applet", "article", "aside",   "blockquote", "button",     "center", "details",
                   "dialog",  "dir",    "div",     "dl",      "fieldset",   "figcaption", "figure", "footer",
                   "header",  "hgroup", "listing", "main",    "marquee",    "menu",       "nav",    "object",
                   "ol",      "pre",    "section", "summary", "ul",         "li",         "dd",     "dt"};
const Names HEADINGS{"h1", "h2", "h3", "h4", "h5", "h6"};
/// Their start tag closes an open paragraph.
const Names CLOSE_PARAGRAPH{
    "address",  "article",    "aside",   "blockquote", "center", "details", "dialog",    "dir",  "div", "dl",
    "fieldset", "figcaption", "figure",  "footer",     "header", "hgroup",  "main",      "menu", "nav", "ol",
    "p",        "section",    "summary", "ul",         "h1",     "h2",      "h3",        "h4",   "h5",  "h6",
    "pre",      "listing",    "form",    "li",         "dd",     "dt",      "plaintext", "xmp"};
/// Those that stop a search for an open paragraph.
const Names BUTTON_SCOPE{"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template", "button"};
/// Those that stop the search of a new list item for the item that it closes.
const Names SPECIAL{"address",
                    "applet",
                    "area",
                    "article",
                    "aside",
                    "base",
                    "basefont",
                    "bgsound",
                    "blockquote",
                    "body",
                    "br",
                    "button",
                    "caption",
                    "center",
                    "col",
                    "colgroup",
                    "dd",
                    "details",
                    "dir",
                    "div",
                    "dl",
                    "dt",
                    "embed",
                    "fieldset",
                    "figcaption",
                    "figure",
                    "footer",
                    "form",
                    "frame",
                    "frameset",
                    "h1",
                    "h2",
                    "h3",
                    "h4",
                    "h5",
                    "h6",
                    "head",
                    "header",
                    "hgroup",
                    "hr",
                    "html",
                    "iframe",
                    "img",
                    "input",
                    "li",
                    "link",
                    "listing",
                    "main",
                    "marquee",
                    "menu",
                    "meta",
                    "nav",
                    "noembed",
                    "noframes",
                    "noscript",
                    "object",
                    "ol",
                    "p",
                    "param",
                    "plaintext",
                    "pre",
                    "script",
                    "section",
                    "select",
                    "source",
                    "style",
                    "summary",
                    "table",
                    "tbody",
                    "td",
                    "template",
                    "textarea",
                    "tfoot",
                    "th",
                    "thead",
                    "title",
                    "tr",
                    "track",
                    "ul",
                    "wbr",
                    "xmp",
                    "foreignobject",
                    "desc",
                    "mi",
                    "mo",
                    "mn",
                    "ms",
                    "mtext",
                    "annotation-xml"};
/// The elements of another language inside which the page goes back to HTML.
const Names INTEGRATION_POINTS{"foreignobject", "desc", "title", "mi", "mo", "mn", "ms", "mtext", "annotation-xml"};
/// HTML start tags that end a picture or a formula written inside the page.
const Names FOREIGN_BREAKOUTS{"b",      "big",  "blockquote", "body",  "br",   "center", "code",    "dd",   "div",
                              "dl",     "dt",   "em",         "embed", "h1",   "h2",     "h3",      "h4",   "h5",
                              "h6",     "head", "hr",         "i",     "img",  "li",     "listing", "menu", "meta",
                              "nobr",   "ol",   "p",          "pre",   "ruby", "s",      "small",   "span", "strong",
                              "strike", "sub",  "sup",        "table", "tt",   "u",      "ul",      "var",  "font"};

/// Follows the parser's stack of open elements. While the page is well formed it moves as the parser's does; from the
/// first tag that it cannot follow for certain on, nothing closes any more and each element counts as the worst that
/// it can do, so that the depth found is never less than the parser's.
class NestingGauge {
public:
    size_t Deepest() const { return m_Deepest; }

    void Start(std::string_view name, bool isSelfClosing) {
        if (FORMATTING_ELEMENTS.contains(name))
            ++m_Formatting;
        if (VOID_ELEMENTS.contains(name))
            return;
        const bool isForeign = !m_IsUncertain && IsForeign();
        if (isForeign && FOREIGN_BREAKOUTS.contains(name))
            GiveUp();
        if (!m_IsUncertain && isForeign) {
            // An element of another language closes nothing, and one that closes itself is gone at once.
            if (!isSelfClosing)
                Push(name);
            return;
        }
        // A list of choices reads only the text of a script or a text box as raw, and frames only that of their own
        // alternative; the gauge cannot tell whether the list or the frames that it holds open are open to the parser.
        if (!m_IsUncertain && RAW_TEXT_ELEMENTS.contains(name) &&
            ((Contains("select") && !IsIn(name, {"script", "textarea"})) ||
             (Contains("frameset") && name != "noframes")))
            GiveUp();
        if (!m_IsUncertain)
            CloseBefore(name);
        // A picture or a formula may close itself where HTML elements cannot.
        if (!m_IsUncertain && isSelfClosing && IsIn(name, {"svg", "math"}))
            return;
        if (m_IsUncertain) {
            m_Uncertain += name == "td" || name == "th" ? 3 : name == "tr" ? 2 : 1;
            Measure();
            return;
        }
        OpenImplied(name);
        Push(name);
    }

    void End(std::string_view name) {
        if (m_IsUncertain) {
            if (FORMATTING_ELEMENTS.contains(name))
                m_Uncertain += ADOPTION_DEPTH;
            Measure();
            return;
        }
        if (VOID_ELEMENTS.contains(name) || IsIn(name, {"html", "body", "head"}))
            return;
        if (!m_Open.empty() && Matches(m_Open.back(), name)) {
            m_Open.pop_back();
        } else if (const auto found = IsForeign() ? std::nullopt : Reachable(name)) {
            m_Open.resize(*found);
        } else if (IsForeign() ||
                   std::ranges::any_of(m_Open, [&](const std::string& open) { return Matches(open, name); })) {
            // Inside a picture or a formula, the parser may close all of it for an end tag of something else.
            GiveUp();
        }
    }

    /// No longer following the parser for certain, and so no longer sure how it reads the text either.
    bool IsUncertain() const { return m_IsUncertain; }

    /// In an element of another language, outside the elements inside it that go back to HTML.
    bool IsForeign() const {
        for (const std::string& open : std::views::reverse(m_Open)) {
            if (open == "svg" || open == "math")
                return true;
            if (INTEGRATION_POINTS.contains(open))
                return false;
        }
        return false;
    }

private:
    static bool IsIn(std::string_view name, std::initializer_list<std::string_view> names) {
        return std::ranges::find(names, name) != names.end();
    }

    static bool Matches(std::string_view open, std::string_view name) {
        return open == name || (HEADINGS.contains(open) && HEADINGS.contains(name));
    }

    std::string_view Top() const { return m_Open.empty() ? std::string_view() : std::string_view(m_Open.back()); }
    bool Contains(std::string_view name) const { return std::ranges::find(m_Open, name) != m_Open.end(); }

    void Push(std::string_view name) {
        m_Open.emplace_back(name);
        Measure();
    }

    void Measure() {
        m_Deepest =
            std::max(m_Deepest, IMPLIED_ELEMENTS + m_Open.size() + (m_IsUncertain ? m_Formatting + m_Uncertain : 0));
    }

    void GiveUp() {
        m_IsUncertain = true;
        Measure();
    }

    /// The elements that this start tag closes, as the parser closes them; where that depends on more than the top
    /// of the stack, the gauge stops following.
    void CloseBefore(std::string_view name) {
        const auto popWhile = [&](std::initializer_list<std::string_view> names) {
            while (IsIn(Top(), names))
                m_Open.pop_back();
        };
        if (CLOSE_PARAGRAPH.contains(name) && HasParagraphInScope()) {
            if (Top() != "p")
                return GiveUp();
            m_Open.pop_back();
        }
        if (IsIn(name, {"li", "dd", "dt"})) {
            CloseListItem(name == "li" ? std::initializer_list<std::string_view>{"li"}
                                       : std::initializer_list<std::string_view>{"dd", "dt"});
        } else if (HEADINGS.contains(name) && HEADINGS.contains(Top())) {
            m_Open.pop_back();
        } else if (IsIn(name, {"a", "nobr", "button", "form"}) && Contains(name)) {
            if (name != "button" || Top() != "button")
                return GiveUp();
            m_Open.pop_back();
        } else if (IsIn(name, {"option", "optgroup"})) {
            popWhile({"option"});
            // Only inside a list of choices does one group close the one before, and the gauge cannot tell whether
            // the list that it holds open is open to the parser as well.
            if (name == "optgroup" && Top() == "optgroup" && Contains("select"))
                return GiveUp();
        } else if (IsIn(name, {"rb", "rp", "rt", "rtc"}) && IsIn(Top(), {"rb", "rp", "rt", "rtc"})) {
            // Likewise for the readings of a ruby.
            return GiveUp();
        } else if (TABLE_PARTS.contains(name)) {
            CloseTablePart(name);
        }
    }

    void CloseListItem(std::initializer_list<std::string_view> closed) {
        for (const std::string& open : std::views::reverse(m_Open)) {
            if (IsIn(open, closed)) {
                if (&open != &m_Open.back())
                    return GiveUp();
                m_Open.pop_back();
                return;
            }
            if (SPECIAL.contains(open) && !IsIn(open, {"address", "div", "p"}))
                return;
        }
    }

    /// The parser puts a table's parts only in their places, closing what else is open there.
    void CloseTablePart(std::string_view name) {
        const auto popWhile = [&](std::initializer_list<std::string_view> names) {
            while (IsIn(Top(), names))
                m_Open.pop_back();
        };
        const bool isCell = IsIn(name, {"td", "th"});
        if (isCell || IsIn(name, {"tr", "tbody", "thead", "tfoot"}))
            popWhile({"td", "th"});
        if (IsIn(name, {"tr", "tbody", "thead", "tfoot"}))
            popWhile({"tr"});
        if (IsIn(name, {"tbody", "thead", "tfoot"}))
            popWhile({"tbody", "thead", "tfoot"});
        const bool isInPlace = isCell         ? IsIn(Top(), {"tr", "tbody", "thead", "tfoot", "table"})
                               : name == "tr" ? IsIn(Top(), {"tbody", "thead", "tfoot", "table"})
                                              : Top() == "table";
        if (!isInPlace)
            GiveUp();
    }

    /// A row and a cell placed straight in a table get the parts that they need around them.
    void OpenImplied(std::string_view name) {
        if (IsIn(name, {"tr", "td", "th"}) && Top() == "table")
            Push("tbody");
        if (IsIn(name, {"td", "th"}) && IsIn(Top(), {"tbody", "thead", "tfoot"}))
            Push("tr");
    }

    bool HasParagraphInScope() const {
        for (const std::string& open : std::views::reverse(m_Open)) {
            if (open == "p")
                return true;
            if (BUTTON_SCOPE.contains(open))
                return false;
        }
        return false;
    }

    /// How many stay open once an end tag that is not for the top closes what lies above its element, as the parser
    /// does only for blocks, tables and paragraphs, and only across implied elements.
    std::optional<size_t> Reachable(std::string_view name) const {
        const bool isTable = name == "table" || TABLE_PARTS.contains(name);
        if (!isTable && !BLOCKS.contains(name) && !HEADINGS.contains(name) && name != "p")
            return std::nullopt;
        for (size_t at = m_Open.size(); at-- > 0;) {
            if (Matches(m_Open[at], name))
                return at;
            if (!IMPLIED_END.contains(m_Open[at]) && !(isTable && TABLE_PARTS.contains(m_Open[at])))
                return std::nullopt;
        }
        return std::nullopt;
    }

    std::vector<std::string> m_Open;
    size_t m_Deepest = IMPLIED_ELEMENTS;
    size_t m_Formatting = 0;
    bool m_IsUncertain = false;
    size_t m_Uncertain = 0;
};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

struct Tag {
    std::string name;
    bool isEnd = false;
    bool isSelfClosing = false;
    /// Where its ">" is; the end of the page when it has none.
    size_t end = 0;
};

/// Reads a tag as the parser's tokenizer does, quoted values and all; or, with `isQuoted` false, up to its first ">",
/// for text that the parser may be reading as the raw text of a script, where a quote hides nothing.
Tag ReadTag(std::string_view html, size_t at, bool isQuoted) {
    Tag tag;
    tag.isEnd = html[at + 1] == '/';
    const size_t nameAt = at + (tag.isEnd ? 2 : 1);
    size_t i = nameAt;
    while (i < html.size() && !IsSpace(html[i]) && html[i] != '/' && html[i] != '>')
        ++i;
    tag.name = Strings::ToLower(html.substr(nameAt, i - nameAt));
    const auto skipSpaces = [&] {
        while (i < html.size() && IsSpace(html[i]))
            ++i;
    };
    while (i < html.size()) {
        skipSpaces();
        if (i >= html.size() || html[i] == '>')
            break;
        if (html[i] == '/') {
            if (i + 1 < html.size() && html[i + 1] == '>') {
                tag.isSelfClosing = true;
                ++i;
                break;
            }
            ++i;
            continue;
        }
        // A name, which may begin with "=", then perhaps its value.
        ++i;
        while (i < html.size() && !IsSpace(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=')
            ++i;
        skipSpaces();
        if (i >= html.size() || html[i] != '=')
            continue;
        ++i;
        skipSpaces();
        if (isQuoted && i < html.size() && (html[i] == '"' || html[i] == '\'')) {
            i = std::min(html.find(html[i], i + 1), html.size());
            if (i < html.size())
                ++i;
        } else {
            while (i < html.size() && !IsSpace(html[i]) && html[i] != '>')
                ++i;
        }
    }
    tag.end = std::min(i, html.size());
    return tag;
}

/// Where a comment that starts at `at` ends: the parser's ends at "-->" or "--!>", or at once for "<!-->".
size_t CommentEnd(std::string_view html, size_t at) {
    const size_t text = at + 4;
    if (html.substr(text).starts_with(">") || html.substr(text).starts_with("->"))
        return html.find('>', text);
    return std::min(html.find("-->", text), html.find("--!>", text));
}

/// Where the text of a raw text element ends: before the first of its end tags, whatever follows its name.
size_t RawTextEnd(std::string_view html, size_t from, std::string_view name) {
    for (size_t at = html.find("</", from); at != html.npos; at = html.find("</", at + 2)) {
        if (Strings::EqualsIgnoreCase(html.substr(at + 2, name.size()), name))
            return at;
    }
    return html.npos;
}

} // namespace

size_t HtmlPage::NestingBound(std::string_view html) {
    // The layout library reads up to the first nought, as a C string.
    html = html.substr(0, html.find('\0'));
    NestingGauge gauge;
    // Past the limit the rest does not matter, and the gauge's stack stays short.
    for (size_t at = html.find('<'); at < html.size() && gauge.Deepest() <= MAX_PAGE_DEPTH; at = html.find('<', at)) {
        const std::string_view rest = html.substr(at);
        // Once the gauge has lost the parser, a comment may be the raw text of a script to the parser: it ends
        // at its first ">", where the script's end tag may be.
        if (rest.starts_with("<!--") && !gauge.IsUncertain()) {
            at = CommentEnd(html, at);
        } else if (rest.starts_with("<!") || rest.starts_with("<?") ||
                   (rest.starts_with("</") && !(rest.size() > 2 && IsAsciiLetter(rest[2])))) {
            // A bogus comment, a doctype or a nameless end tag, to the next ">".
            at = rest.size() > 2 ? html.find('>', at + 2) : html.npos;
        } else if ((rest.size() > 1 && IsAsciiLetter(rest[1])) || rest.starts_with("</")) {
            const Tag tag = ReadTag(html, at, !gauge.IsUncertain());
            at = tag.end;
            if (tag.isEnd) {
                gauge.End(tag.name);
            } else {
                // An HTML element of raw text, read as the parser's rules read it: not one of another language.
                const bool isHtml = !gauge.IsUncertain() && !gauge.IsForeign();
                gauge.Start(tag.name, tag.isSelfClosing);
                const bool isRawText = isHtml && !gauge.IsUncertain();
                if (tag.name == "plaintext" && isRawText)
                    break;
                if (RAW_TEXT_ELEMENTS.contains(tag.name) && isRawText && at < html.size())
                    at = RawTextEnd(html, at, tag.name);
            }
            continue;
        }
        if (at != html.npos)
            ++at;
    }
    return gauge.Deepest();
}

Status HtmlPage::CheckBounds(std::string_view html) {
    if (html.size() > MAX_PAGE_BYTES)
        return Failure{
            fmt::format("a page of {} bytes is more than the {} that a page may hold", html.size(), MAX_PAGE_BYTES)};
    if (const size_t depth = NestingBound(html); depth > MAX_PAGE_DEPTH)
        return Failure{fmt::format("a page whose elements nest {} deep is deeper than the {} that a page may be", depth,
                                   MAX_PAGE_DEPTH)};
    return {};
}
