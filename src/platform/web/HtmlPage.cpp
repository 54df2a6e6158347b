#include "platform/web/HtmlPage.h"

#include "platform/render/Texture.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Unicode.h"
#include "platform/web/HtmlPage_Lines.h"
#include "platform/web/HtmlPage_Lists.h"
#include "platform/web/HtmlPage_Quotes.h"
#include "platform/web/HtmlPage_Style.h"

// After the library's own header, which the lines' header includes and its elements need.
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
#include <litehtml/el_space.h>
#include <litehtml/el_style.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_text.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>
#include <litehtml/url.h>

namespace {

constexpr int DEFAULT_FONT_SIZE = 24;
constexpr int BOLD_WEIGHT = 600;
constexpr int PIXELS_PER_INCH = 96;
constexpr int POINTS_PER_INCH = 72;

struct PageFont {
    int size;
    bool bold;
    bool italic;
    bool underlined;
    bool struckThrough;
    FontFamily family;
    /// Underlined with dots, not a line.
    bool dotted;
};

/// The face that a `font-family` names, as browsers choose among the faces that they have (`NamesFixedWidthFace`).
FontFamily FamilyOf(std::string_view names) {
    return NamesFixedWidthFace(names) ? FontFamily::FixedWidth : FontFamily::Game;
}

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

/// Whether the fonts made now underline their text with dots; the document names each font by its decoration as
/// the page writes it, so that one of a dotted decoration is never given for a solid one.
thread_local bool t_DottedFont = false;

/// A length held to what a width or a margin written as an attribute is held to (`MAX_DIMENSION_PIXELS`), as the
/// library converts it to pixels for an element of that font, in a page of that root font and view: the library's
/// lengths are unbounded, and a paragraph indented by 99,999,999,999 px drew no text at all.
litehtml::css_length BoundedLength(const litehtml::css_length& length, int fontSize, int rootFontSize,
                                   const litehtml::position& view) {
    if (length.is_predefined())
        return length;
    const double value = length.val();
    const bool isShare = length.units() == litehtml::css_units_percentage;
    double pixelsPerUnit = 1;
    switch (length.units()) {
    case litehtml::css_units_in: pixelsPerUnit = PIXELS_PER_INCH; break;
    case litehtml::css_units_cm: pixelsPerUnit = PIXELS_PER_INCH / 2.54; break;
    case litehtml::css_units_mm: pixelsPerUnit = PIXELS_PER_INCH / 25.4; break;
    case litehtml::css_units_pt: pixelsPerUnit = static_cast<double>(PIXELS_PER_INCH) / POINTS_PER_INCH; break;
    case litehtml::css_units_pc: pixelsPerUnit = static_cast<double>(PIXELS_PER_INCH) / 6; break;
    case litehtml::css_units_em: pixelsPerUnit = fontSize; break;
    case litehtml::css_units_rem: pixelsPerUnit = rootFontSize; break;
    case litehtml::css_units_ex: pixelsPerUnit = fontSize / 2.0; break;
    case litehtml::css_units_vw: pixelsPerUnit = view.width / 100.0; break;
    case litehtml::css_units_vh: pixelsPerUnit = view.height / 100.0; break;
    case litehtml::css_units_vmin: pixelsPerUnit = std::min(view.width, view.height) / 100.0; break;
    case litehtml::css_units_vmax: pixelsPerUnit = std::max(view.width, view.height) / 100.0; break;
    default: break;
    }
    const double most = isShare ? MAX_DIMENSION_PERCENT : MAX_DIMENSION_PIXELS;
    if (std::abs(value * pixelsPerUnit) <= most)
        return length;
    litehtml::css_length bounded;
    bounded.set_value(static_cast<float>(std::copysign(most, value)),
                      isShare ? litehtml::css_units_percentage : litehtml::css_units_px);
    return bounded;
}

/// A style text of the page's as the library is to read it: with the list styles that its `list-style` names
/// (`WithListStyleTypes`), the marks in its strings (`WithMarksKeptInStrings`), no negative padding
/// (`WithoutNegativePaddings`), and the sides that its inline shorthands set (`WithInlineSidesSplit`).
std::string ReadableStyle(std::string_view css, SheetText holds = SheetText::Rules) {
    return WithInlineSidesSplit(
        WithoutNegativePaddings(WithListStyleTypes(WithMarksKeptInStrings(css, holds), holds), holds), holds);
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

/// Where a group of a table's rows is drawn, which the layout library does not know: it lays out every group where the
/// page writes it, and drew a group of header rows as nothing, their text at one point.
class RowGroupPlace {
public:
    enum class Place : uint8_t { Body, Header, Footer };

    Place RowGroup() const { return m_RowGroup; }

protected:
    Place m_RowGroup = Place::Body;
};

/// An element of one of the layout library's own kinds, laid out by `LineBreaker`, whose spans are held to what
/// browsers hold them to, as the parser hands them over and before the layout reads them, and whose attributes give
/// it the look that browsers give it (`PresentationalHints`).
template <class Element>
class PageElement : public LineBreaker<Element>, public RowGroupPlace {
public:
    using LineBreaker<Element>::LineBreaker;

    void set_attr(const char* name, const char* value) override {
        if (name && value && IsSpan(name)) {
            const bool isColumns = Strings::EqualsIgnoreCase(name, "colspan");
            return Element::set_attr(name, ClampedSpan(value, isColumns ? MAX_COLUMN_SPAN : MAX_ROW_SPAN).c_str());
        }
        const bool isTable = std::string_view(this->get_tagName()) == "table";
        // Its width, and its cells' borders wherever it has one, as browsers draw them (`framed`).
        if (name && value && Strings::EqualsIgnoreCase(name, "border") && isTable) {
            const uint64_t width = TableBorder(value);
            if (width > 0)
                Element::set_attr("framed", "");
            return Element::set_attr(name, std::to_string(width).c_str());
        }
        // The library reads the room between the cells as a length, and one that holds no number as nought.
        if (name && value && Strings::EqualsIgnoreCase(name, "cellspacing") && isTable) {
            if (const std::optional<uint64_t> room = EdgeAttribute(value))
                Element::set_attr(name, std::to_string(*room).c_str());
            return;
        }
        // A colour as browsers read it, which the library reads as black where it has no `#`; none where they pass
        // it over.
        if (name && value && IsColorAttribute(this->get_tagName(), name)) {
            if (const std::optional<std::string> color = LegacyColor(value))
                Element::set_attr(name, color->c_str());
            return;
        }
        if (name && value && Strings::EqualsIgnoreCase(name, "style"))
            return Element::set_attr(name, ReadableStyle(value, SheetText::Declarations).c_str());
        // The library reads a size relative to the font's own (`+2`) as the size that its digits name, smaller.
        if (name && value && Strings::EqualsIgnoreCase(name, "size") &&
            std::string_view(this->get_tagName()) == "font") {
            if (const std::optional<int> size = LegacyFontSize(value))
                Element::set_attr(name, std::to_string(*size).c_str());
            return;
        }
        Element::set_attr(name, value);
        // Read by the styles of the lowest rank, so that the page's own styles come first, as in browsers.
        if (name && value && std::string_view(name) == "type") {
            if (const char* const style = ListTypeStyle(this->get_tagName(), value))
                Element::set_attr("list-type", style);
        }
    }

    /// After the page's own style sheet is read and before the page's sheets, so that those come first, as in
    /// browsers; the whole page is parsed by then, so a cell finds its table.
    void parse_attributes() override {
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            // Before its `style` adds the page's own declarations.
            this->KeepTheRoomAtTheStart();
            const auto ancestorsAttribute = [this](std::string_view tag) {
                return [this, tag](const char* name) -> const char* {
                    for (litehtml::element::ptr at = this->parent(); at; at = at->parent()) {
                        if (std::string_view(at->get_tagName()) == tag)
                            return at->get_attr(name);
                    }
                    return nullptr;
                };
            };
            const auto groupsAttribute = [this](const char* name) -> const char* {
                const litehtml::element::ptr group = this->parent();
                const std::string_view tag = group ? group->get_tagName() : "";
                return tag == "thead" || tag == "tbody" || tag == "tfoot" ? group->get_attr(name) : nullptr;
            };
            for (const auto& [property, value] : PresentationalHints(
                     this->get_tagName(), [this](const char* name) { return this->get_attr(name); },
                     ancestorsAttribute("table"), groupsAttribute, ancestorsAttribute("body")))
                this->m_style.add_property(property.c_str(), value.c_str(), nullptr, false, this);
        }
        Element::parse_attributes();
    }

    /// Styled by each sheet's rules that it could match (`ApplySheet`); a link is one not yet visited, as the library's
    /// own link takes it.
    void apply_stylesheet(const litehtml::css& sheet) override {
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            if constexpr (std::is_same_v<Element, litehtml::el_anchor>) {
                if (this->get_attr("href"))
                    this->m_pseudo_classes.emplace_back("link");
            }
            this->remove_before_after();
            ApplySheet(sheet, {.element = *this,
                               .style = this->m_style,
                               .used = this->m_used_styles,
                               .children = this->m_children,
                               .before = [this] { return this->get_element_before(); },
                               .after = [this] { return this->get_element_after(); }});
        } else {
            Element::apply_stylesheet(sheet);
        }
    }

    /// A group of header or footer rows is laid out as one of the body's, in the place that its table gives it
    /// (`PageTable`).
    void parse_styles(bool isReparse) override {
        LineBreaker<Element>::parse_styles(isReparse);
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            const litehtml::style_display display = this->m_display;
            if (display == litehtml::display_table_header_group || display == litehtml::display_table_footer_group) {
                m_RowGroup = display == litehtml::display_table_header_group ? Place::Header : Place::Footer;
                this->m_display = litehtml::display_table_row_group;
            }
            litehtml::position view;
            this->get_document()->container()->get_client_rect(view);
            const litehtml::element::ptr root = this->get_document()->root();
            this->m_css_text_indent = BoundedLength(this->m_css_text_indent, this->get_font_size(),
                                                    root ? root->get_font_size() : DEFAULT_FONT_SIZE, view);
            // The frame that a picture's `border` gives it is in the colour of its text, as browsers draw one: a
            // linked picture's in its link's. The library reads no colour of the text's for an edge.
            if (std::string_view(this->get_tagName()) == "img" && this->get_attr("border") &&
                !this->get_style_property("border-top-color", false, nullptr)) {
                const litehtml::web_color color = this->get_color("color", true, litehtml::web_color(0, 0, 0));
                for (litehtml::css_border* edge : {&this->m_css_borders.left, &this->m_css_borders.top,
                                                   &this->m_css_borders.right, &this->m_css_borders.bottom})
                    edge->color = color;
            }
        }
    }

    /// Its edge on that side not drawn, as a table's hidden side hides the edges of the cells along it where they
    /// share their edges (`PageTable`).
    void HideEdge(litehtml::css_border litehtml::css_borders::*side) {
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>)
            (this->m_css_borders.*side).style = litehtml::border_style_none;
    }

    /// A font that draws its underline dotted where its `text-decoration` says so (`abbr[title]`), which the library
    /// does not tell the font that it makes.
    void init_font() override {
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            const char* const decoration = this->get_style_property("text-decoration", true, nullptr);
            const std::vector<std::string> words = Strings::Split(decoration ? decoration : "", ' ');
            const bool wasDotted = std::exchange(t_DottedFont, std::ranges::any_of(words, [](const std::string& word) {
                                                     return Strings::EqualsIgnoreCase(word, "dotted");
                                                 }));
            Element::init_font();
            t_DottedFont = wasDotted;
        } else {
            Element::init_font();
        }
    }
};

/// A table whose first group of header rows is drawn before its other rows, and its first group of footer rows after
/// them, wherever the page writes them, as browsers draw them; the others lie where they are written, as groups of the
/// body's rows.
class PageTable final : public PageElement<litehtml::el_table> {
public:
    using PageElement::PageElement;

    void init() override {
        const auto placeOf = [](const litehtml::element::ptr& child) {
            const auto* const group = dynamic_cast<const RowGroupPlace*>(child.get());
            return group ? group->RowGroup() : Place::Body;
        };
        const auto isRows = [](const litehtml::element::ptr& child) {
            return child->get_display() == litehtml::display_table_row_group ||
                   child->get_display() == litehtml::display_table_row;
        };
        const auto header = std::ranges::find(m_children, Place::Header, placeOf);
        if (const auto rows = std::ranges::find_if(m_children, isRows); header != m_children.end() && rows < header)
            std::rotate(rows, header, header + 1);
        if (const auto footer = std::ranges::find(m_children, Place::Footer, placeOf); footer != m_children.end())
            std::rotate(footer, footer + 1, m_children.end());
        PageElement::init();
        SizeColumns();
    }

    bool appendChild(const litehtml::element::ptr& child) override {
        if (child && std::string_view(child->get_tagName()) == "colgroup") {
            m_ColumnGroups.push_back(child);
            return false;
        }
        return PageElement::appendChild(child);
    }

    /// Its captions below it where they say so (`align=bottom`, `caption-side`), which the library sets above it.
    int render(int x, int y, int maxWidth, bool secondPass) override {
        const int width = PageElement::render(x, y, maxWidth, secondPass);
        PlaceCaptionsBelow();
        HideEdgesOfHiddenSides();
        if (IsRightToLeft())
            MirrorColumns();
        return width;
    }

    /// The table's frame and background around its rows alone, as the library draws them below the captions above.
    void draw_background(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        const int below = std::exchange(m_BelowHeight, 0);
        m_pos.height -= below;
        PageElement::draw_background(hdc, x, y, clip);
        m_pos.height += below;
        m_BelowHeight = below;
    }

private:
    static bool IsBelow(const litehtml::element& caption) {
        return Strings::EqualsIgnoreCase(caption.get_style_property("caption-side", false, ""), "bottom");
    }

    /// A right-to-left table's columns from its right, its first at its right edge, as browsers set them: the library
    /// sets them from its left whatever the direction. Each cell and column is mirrored about the table's content,
    /// which the cells are placed in.
    void MirrorColumns() {
        if (!m_grid)
            return;
        const int width = m_pos.width;
        std::unordered_set<const litehtml::element*> mirrored;
        for (int row = 0; row < m_grid->rows_count(); ++row) {
            for (int column = 0; column < m_grid->cols_count(); ++column) {
                litehtml::table_cell* const cell = m_grid->cell(column, row);
                if (!cell || !cell->el || !mirrored.insert(cell->el.get()).second)
                    continue;
                litehtml::position& place = cell->el->get_position();
                const int right = place.x + place.width + cell->el->content_margins_right();
                place.x = width - right + cell->el->content_margins_left();
            }
        }
        for (int column = 0; column < m_grid->cols_count(); ++column) {
            litehtml::table_column& at = m_grid->column(column);
            const int left = at.left;
            at.left = width - at.right;
            at.right = width - left;
        }
    }

    /// Where the cells share their edges with the table's (`border-collapse: collapse`, as `rules` gives it), a side
    /// of the table's that is hidden hides the edges of the cells along it, as browsers resolve the edges that meet;
    /// the library draws each cell's own.
    void HideEdgesOfHiddenSides() {
        if (!m_grid || m_border_collapse != litehtml::border_collapse_collapse)
            return;
        using Side = litehtml::css_border litehtml::css_borders::*;
        const auto hide = [](litehtml::table_cell* cell, Side side) {
            if (auto* const element = cell ? dynamic_cast<PageElement<litehtml::el_td>*>(cell->el.get()) : nullptr)
                element->HideEdge(side);
        };
        const int rows = m_grid->rows_count();
        const int columns = m_grid->cols_count();
        // The first column lies along the table's right side where it runs from right to left (`MirrorColumns`).
        const bool isRightToLeft = IsRightToLeft();
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // A cell lies in the grid where it begins; one that spans reaches a side from there.
                litehtml::table_cell* const cell = m_grid->cell(column, row);
                if (!cell || !cell->el)
                    continue;
                const bool isFirstColumn = column == 0;
                const bool isLastColumn = column + std::max(cell->colspan, 1) >= columns;
                if (row == 0 && m_css_borders.top.style == litehtml::border_style_hidden)
                    hide(cell, &litehtml::css_borders::top);
                if (row + std::max(cell->rowspan, 1) >= rows &&
                    m_css_borders.bottom.style == litehtml::border_style_hidden)
                    hide(cell, &litehtml::css_borders::bottom);
                if ((isRightToLeft ? isLastColumn : isFirstColumn) &&
                    m_css_borders.left.style == litehtml::border_style_hidden)
                    hide(cell, &litehtml::css_borders::left);
                if ((isRightToLeft ? isFirstColumn : isLastColumn) &&
                    m_css_borders.right.style == litehtml::border_style_hidden)
                    hide(cell, &litehtml::css_borders::right);
            }
        }
    }

    /// The library lays the captions out above the rows, and the rows below them, by the captions' height.
    void PlaceCaptionsBelow() {
        m_BelowHeight = 0;
        if (!m_grid || std::ranges::none_of(m_grid->captions(), [](const auto& at) { return IsBelow(*at); }))
            return;
        int above = -border_top();
        int below = 0;
        for (const litehtml::element::ptr& caption : m_grid->captions()) {
            if (!IsBelow(*caption)) {
                caption->get_position().y += above - caption->top();
                above += caption->height();
            } else {
                below += caption->height();
            }
        }
        const int aboveHeight = above > -border_top() ? above + border_top() : 0;
        const int shift = aboveHeight - m_grid->captions_height();
        for (int row = 0; row < m_grid->rows_count(); ++row) {
            m_grid->row(row).el_row->get_position().y += shift;
            for (int column = 0; column < m_grid->cols_count(); ++column) {
                if (const litehtml::table_cell* cell = m_grid->cell(column, row); cell && cell->el)
                    cell->el->get_position().y += shift;
            }
        }
        m_grid->captions_height(aboveHeight);
        // Below the rows' frame, at the table's bottom edge.
        int top = m_pos.height + border_bottom() - below;
        for (const litehtml::element::ptr& caption : m_grid->captions()) {
            if (IsBelow(*caption)) {
                caption->get_position().y += top - caption->top();
                top += caption->height();
            }
        }
        m_BelowHeight = below;
    }

    /// The width of each column that a `col` or its `colgroup` gives, where none of its cells gives one, as its
    /// attributes give it: the library reads the widths of cells alone, and drops a table's columns as the page is
    /// parsed, so that no style sheet reaches them (`appendChild`). A group's width is that of each of its columns,
    /// as browsers take it.
    void SizeColumns() {
        if (!m_grid)
            return;
        int column = 0;
        const auto spanOf = [](const litehtml::element& element) {
            const char* const span = element.get_attr("span");
            return static_cast<int>(std::stoul(ClampedSpan(span ? span : "", MAX_COLUMN_SPAN)));
        };
        const auto widthOf = [](const litehtml::element& element) {
            const char* const width = element.get_attr("width");
            const std::optional<std::string> written = width ? DimensionAttribute(width, true) : std::nullopt;
            litehtml::css_length length;
            if (written)
                length.fromString(*written);
            else
                length.predef(0);
            return length;
        };
        const auto give = [&](const litehtml::element& col, int span, const litehtml::css_length& groups) {
            const litehtml::css_length own = widthOf(col);
            const litehtml::css_length& width = own.is_predefined() ? groups : own;
            for (int i = 0; i < span && column < m_grid->cols_count(); ++i, ++column) {
                if (width.is_predefined() || !m_grid->column(column).css_width.is_predefined())
                    continue;
                // The library takes a column's width from its cells.
                m_grid->column(column).css_width = width;
                for (int row = 0; row < m_grid->rows_count(); ++row) {
                    litehtml::table_cell* const cell = m_grid->cell(column, row);
                    if (cell && cell->el && cell->colspan == 1 && cell->el->get_css_width().is_predefined()) {
                        litehtml::css_length cells = width;
                        cell->el->set_css_width(cells);
                    }
                }
            }
        };
        for (const litehtml::element::ptr& group : m_ColumnGroups) {
            const litehtml::css_length groups = widthOf(*group);
            bool hasColumns = false;
            for (size_t i = 0; i < group->get_children_count(); ++i) {
                const litehtml::element::ptr col = group->get_child(static_cast<int>(i));
                if (std::string_view(col->get_tagName()) == "col") {
                    give(*col, spanOf(*col), groups);
                    hasColumns = true;
                }
            }
            if (!hasColumns)
                give(*group, spanOf(*group), groups);
        }
    }

    /// Its groups of columns, which the parser puts every `col` in, kept aside.
    litehtml::elements_vector m_ColumnGroups;
    /// What the captions below the rows take of its height.
    int m_BelowHeight = 0;
};

/// A list's item, with its marker as browsers draw it: its number in its style, written once the page is styled and
/// before it is laid out (`NumberLists`), its picture where the page gives one that has come (`list-style-image`,
/// over the number or shape, as in browsers), or its shape in the library's box for one. The library writes no text
/// for most styles, the Japanese ones among them, draws a shape in a picture's place, and knows no start of a line:
/// every marker is placed here.
class PageListItem final : public PageElement<litehtml::html_tag> {
public:
    using PageElement::PageElement;

    /// Once its style is read, before it is laid out. The library keeps one em at the start of an item's first line
    /// for a marker inside it, whatever the marker, and draws the marker at the line's edge, before the page's
    /// indent; browsers set the marker there as the line's first box, after the indent and before the text. So the
    /// line is indented further by what the marker and the room after it take past that em, or less for a narrower
    /// one, and the marker is drawn after the indent.
    void SetMarker(std::optional<ListMarker> marker) {
        m_Marker = std::move(marker);
        m_Picture = MarkerPicture();
        // A picture is drawn whatever the style, as browsers draw it, `none` too; the library draws no marker for
        // that style and keeps no room inside for one. Once it has come: until then, or where it never comes, none.
        if (m_Picture && m_list_style_type == litehtml::list_style_type_none)
            m_list_style_type = litehtml::list_style_type_disc;
        if (m_list_style_position != litehtml::list_style_position_inside ||
            m_list_style_type == litehtml::list_style_type_none)
            return;
        m_Indent = m_css_text_indent;
        m_MarkerWidth = m_Picture  ? m_Picture->size.width + get_font_size() - ShapeSide()
                        : m_Marker ? MarkerWidth()
                                   : get_font_size();
    }

    /// Before its first line, the page's indent in pixels, where the marker begins and its text after it: an indent
    /// given as a share of the width that the item's lines take is known only as they are laid out, each time.
    int place_element(const litehtml::element::ptr& element, int maxWidth) override {
        if (m_Indent && m_boxes.empty()) {
            // Held to a bound that no sum of the place of a line and its marker passes, where the library's own
            // conversion of a share to pixels has none.
            constexpr double MOST_INDENT = 1 << 24;
            const double indent = m_Indent->units() == litehtml::css_units_percentage
                                      ? static_cast<double>(maxWidth) * m_Indent->val() / 100
                                      : m_Indent->val();
            m_PageIndent = TruncToInt(std::clamp(indent, -MOST_INDENT, MOST_INDENT));
            m_css_text_indent.set_value(static_cast<float>(m_PageIndent + m_MarkerWidth - get_font_size()),
                                        litehtml::css_units_px);
        }
        return PageElement::place_element(element, maxWidth);
    }

    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        if (get_display() != litehtml::display_list_item || m_list_style_type == litehtml::list_style_type_none)
            return PageElement::draw(hdc, x, y, clip);
        // Its background, with no marker of the library's.
        const litehtml::list_style_type style = std::exchange(m_list_style_type, litehtml::list_style_type_none);
        PageElement::draw(hdc, x, y, clip);
        m_list_style_type = style;
        if (m_Marker && !m_Picture)
            DrawMarker(hdc, x + m_pos.x, y + m_pos.y);
        else
            DrawShapeOrPicture(hdc, x + m_pos.x, y + m_pos.y);
    }

private:
    /// The picture of its marker and its size, once it has come; none before, where the library's box holds a shape.
    struct Picture {
        std::string source;
        litehtml::size size;
    };

    std::optional<Picture> MarkerPicture() {
        const char* const image = get_style_property("list-style-image", true, nullptr);
        if (!image)
            return std::nullopt;
        // Read as browsers read it: the library ends the address at its first `)`, even inside quotes, and keeps the
        // escapes that a page writes in it, or that a `!` in it is written as (`WithMarksKeptInStrings`).
        Picture picture{.source = UrlAddress(image).value_or(""), .size = {}};
        if (picture.source.empty())
            return std::nullopt;
        get_document()->container()->get_image_size(
            picture.source.c_str(), get_style_property("list-style-image-baseurl", true, nullptr), picture.size);
        if (picture.size.width <= 0 || picture.size.height <= 0)
            return std::nullopt;
        return picture;
    }

    /// The side of the library's box for a shape, which keeps the rest of an em between it and the item's text.
    int ShapeSide() const { return get_font_size() - get_font_size() * 2 / 3; }

    /// The marker's text, and the space after it where it ends with a full stop.
    int MarkerWidth() {
        litehtml::document_container& container = *get_document()->container();
        return container.text_width(m_Marker->text.c_str(), get_font()) +
               (m_Marker->isSpaced ? container.text_width(" ", get_font()) : 0);
    }

    /// Whether its marker lies inside it, at the start of its first line: an item that begins with a block has no
    /// such line, where browsers give the marker a line of its own, and its marker lies outside, clear of the
    /// block's text, which the library's place for it inside overlapped.
    bool IsInside() const {
        return m_list_style_position == litehtml::list_style_position_inside && !m_boxes.empty() &&
               m_boxes.front()->get_type() == litehtml::box_line;
    }

    /// Outside, ending before the item's text, a space before it after a full stop, as the library set the numbers
    /// that it wrote; inside, at the start of its first line after the page's indent, before its text
    /// (`SetMarker`).
    ///
    /// A right-to-left item's is mirrored, past its right edge or at the right of its first line, which starts there
    /// (`Directions::Order`), and drawn as a right-to-left line draws its text (`1.` as `.1`), as browsers draw it.
    void DrawMarker(litehtml::uint_ptr hdc, int left, int top) {
        litehtml::document_container& container = *get_document()->container();
        const litehtml::uint_ptr font = get_font();
        const int width = container.text_width(m_Marker->text.c_str(), font);
        const bool isRightToLeft = IsRightToLeft();
        const int right = left + m_pos.width;
        const int begin = IsInside() ? (isRightToLeft ? right - m_PageIndent - width : left + m_PageIndent)
                                     : (isRightToLeft ? right + MarkerWidth() - width : left - MarkerWidth());
        const std::string text = isRightToLeft ? InRightToLeftOrder(m_Marker->text) : m_Marker->text;
        container.draw_text(hdc, text.c_str(), font, get_color("color", true, litehtml::web_color(0, 0, 0)),
                            litehtml::position(begin, top, width, line_height()));
    }

    /// A shape (`disc`, `circle`, `square`) or a picture in the library's box for it, in the middle of its line:
    /// outside, an em before the item's text, a picture wider than the shape's box reaching further
    /// out so that it ends where that box does; inside, at the start of its first line after the page's indent,
    /// before its text (`SetMarker`), where the library set it before the indent and a wider picture out over the
    /// item's edge. A right-to-left item's is mirrored about the item's content: as far past its right edge as a
    /// left-to-right one lies before its left, or at the right of its first line, which starts there.
    void DrawShapeOrPicture(litehtml::uint_ptr hdc, int left, int top) {
        const int side = ShapeSide();
        litehtml::list_marker marker{.image = m_Picture ? m_Picture->source : std::string(),
                                     .baseurl = nullptr,
                                     .marker_type = m_list_style_type,
                                     .color = get_color("color", true, litehtml::web_color(0, 0, 0)),
                                     .pos = {},
                                     .index = -1,
                                     .font = get_font()};
        marker.pos.width = m_Picture ? m_Picture->size.width : side;
        marker.pos.height = m_Picture ? m_Picture->size.height : side;
        // A picture centred on the line as the shape is, where the library kept the shape's top, so that a picture
        // as high as the text hung below it; as browsers set one on the line's baseline, the middle of a kanji's
        // square. One that would reach below the item ends at its bottom.
        marker.pos.y = top + line_height() / 2 - marker.pos.height / 2;
        if (m_Picture)
            marker.pos.y = std::min(marker.pos.y, top + m_pos.height - marker.pos.height);
        const int start = IsInside() ? m_PageIndent : -get_font_size() - std::max(0, marker.pos.width - side);
        marker.pos.x = IsRightToLeft() ? left + m_pos.width - start - marker.pos.width : left + start;
        get_document()->container()->draw_list_marker(hdc, marker);
    }

    std::optional<ListMarker> m_Marker;
    std::optional<Picture> m_Picture;
    /// The page's own indent of its first line, where the marker lies inside it; none where it lies outside.
    std::optional<litehtml::css_length> m_Indent;
    /// That indent in pixels as the item was last laid out, and the room that the marker takes before the text.
    int m_PageIndent = 0;
    int m_MarkerWidth = 0;
};

/// Numbers the items of every list, as browsers number them: from its list's `start`, or one, by the items before it,
/// each one more, or one less in a `reversed` list, which counts down from its number of items; an item's `value` sets
/// its own number and those after it count on from there. Its list's `type` and its own are read as styles of the
/// lowest rank (`PageStyleSheet`), and a number that its style cannot write is written in its fallback style. Once,
/// after the page is styled: an item's number depends on the items before it, which a layout of each would count again.
void NumberLists(litehtml::element& root) {
    const auto isItem = [](const litehtml::element& item) { return std::string_view(item.get_tagName()) == "li"; };
    // Walked without recursion.
    std::vector<litehtml::element*> left{&root};
    while (!left.empty()) {
        litehtml::element& list = *left.back();
        left.pop_back();
        const int count = static_cast<int>(list.get_children_count());
        int items = 0;
        for (int i = 0; i < count; ++i) {
            left.push_back(list.get_child(i).get());
            items += isItem(*list.get_child(i)) ? 1 : 0;
        }
        if (items == 0)
            continue;
        const bool isReversed = list.get_attr("reversed") != nullptr;
        int number = IntegerAttribute(list.get_attr("start")).value_or(isReversed ? items : 1);
        for (int i = 0; i < count; ++i) {
            const litehtml::element::ptr child = list.get_child(i);
            if (!isItem(*child))
                continue;
            number = IntegerAttribute(child->get_attr("value")).value_or(number);
            if (auto* const item = dynamic_cast<PageListItem*>(child.get()))
                item->SetMarker(WriteListMarker(item->get_style_property("list-style-type", true, ""), number));
            // A number past the largest wraps, as in the layout library's own lists.
            number = static_cast<int>(static_cast<uint32_t>(number) + (isReversed ? ~0u : 1u));
        }
    }
}

/// A frame for another page (`iframe`), drawn as browsers draw one that shows nothing: an empty box of its size. The
/// game shows no page inside a page, and what the page writes inside the element is no text of the page's, which the
/// library would draw. A video (`video`) too, with its poster: the pane plays nothing, and what a video holds is what
/// browsers show none of, its sources and the text for a browser that has no video.
class PageFrame final : public PageElement<litehtml::html_tag> {
public:
    using PageElement::PageElement;

    bool appendChild(const litehtml::element::ptr&) override { return false; }

    /// A video's picture to show before it plays (`poster`), as large as fits in its box without its shape changed,
    /// in the middle of it, as browsers draw one: the pane plays nothing, so it stays.
    void draw_background(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        PageElement::draw_background(hdc, x, y, clip);
        const char* const poster = get_attr("poster");
        if (std::string_view(get_tagName()) != "video" || !poster || !*poster)
            return;
        litehtml::document_container* const container = get_document()->container();
        litehtml::size natural;
        container->get_image_size(poster, "", natural);
        if (natural.width <= 0 || natural.height <= 0 || m_pos.width <= 0 || m_pos.height <= 0)
            return;
        const double scale = std::min(static_cast<double>(m_pos.width) / natural.width,
                                      static_cast<double>(m_pos.height) / natural.height);
        litehtml::background_paint paint;
        paint.is_root = false;
        paint.image = poster;
        paint.color = litehtml::web_color(0, 0, 0, 0);
        paint.image_size.width = static_cast<int>(std::lround(natural.width * scale));
        paint.image_size.height = static_cast<int>(std::lround(natural.height * scale));
        paint.position_x = x + m_pos.x + (m_pos.width - paint.image_size.width) / 2;
        paint.position_y = y + m_pos.y + (m_pos.height - paint.image_size.height) / 2;
        paint.clip_box = paint.origin_box = paint.border_box = {x + m_pos.x, y + m_pos.y, m_pos.width, m_pos.height};
        container->draw_background(hdc, paint);
    }
};

/// A picture that cannot be shown, drawn as browsers draw one: its text (`alt`) in the page's text, as the words of
/// an inline element; in a box of the picture's given size where the page gives one (`width` or `height`, as an
/// attribute or a style), the text set inside it from its top-left corner. The pane clips nothing, so a text longer
/// than its box runs past it.
class PageUnshownPicture final : public PageElement<litehtml::html_tag> {
public:
    using PageElement::PageElement;

    /// Once it is made, as an element takes its children by its shared pointer.
    void SetText(const std::string& text) {
        const litehtml::document::ptr document = get_document();
        // In words and spaces, as the parser splits the page's text, a space for each run of spaces; each character
        // stays whole with its marks (`Unicode::RightToLeft`).
        bool isSpace = false;
        document->container()->split_text(
            text.c_str(),
            [&](const char* word) {
                isSpace = false;
                appendChild(std::make_shared<litehtml::el_text>(word, document));
            },
            [&](const char*) {
                if (!std::exchange(isSpace, true))
                    appendChild(std::make_shared<litehtml::el_space>(" ", document));
            });
    }

    /// Sized by its attributes or the page's styles, as browsers size one: an attribute that gives no size sizes
    /// nothing.
    void parse_styles(bool isReparse) override {
        PageElement::parse_styles(isReparse);
        if (get_css_width().is_predefined() && get_css_height().is_predefined() &&
            m_display == litehtml::display_inline_block)
            m_display = litehtml::display_inline;
    }
};

/// A bar of progress (`progress`) or a gauge (`meter`), drawn as browsers draw one: a grey track as large as its box,
/// filled from its left as far as its value lies in its range (`Gauge`), a gauge's fill green, amber or red as its
/// value is good, fair or poor; none of the text that it holds is shown. A bar with no value is drawn empty, where
/// browsers move a stripe along it: the pane draws nothing that moves.
class PageGaugeBar final : public PageElement<litehtml::html_tag> {
public:
    using PageElement::PageElement;

    bool appendChild(const litehtml::element::ptr&) override { return false; }

    void draw_background(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        PageElement::draw_background(hdc, x, y, clip);
        const GaugeFill fill = Gauge(get_tagName(), [this](const char* name) { return get_attr(name); });
        const auto color = [&] {
            switch (fill.tone) {
            case GaugeFill::Tone::Progress: return litehtml::web_color(0x1a, 0x5f, 0xb4);
            case GaugeFill::Tone::Good: return litehtml::web_color(0x10, 0x7c, 0x10);
            case GaugeFill::Tone::Fair: return litehtml::web_color(0xe5, 0xa5, 0x0a);
            case GaugeFill::Tone::Poor: return litehtml::web_color(0xc0, 0x1c, 0x28);
            }
            return litehtml::web_color();
        }();
        const litehtml::position box{x + m_pos.x, y + m_pos.y, m_pos.width, m_pos.height};
        litehtml::background_paint paint;
        paint.is_root = false;
        paint.clip_box = paint.origin_box = paint.border_box = box;
        paint.color = litehtml::web_color(0xdd, 0xdd, 0xdd);
        litehtml::document_container* const container = get_document()->container();
        container->draw_background(hdc, paint);
        paint.clip_box.width = static_cast<int>(std::lround(fill.fraction * box.width));
        paint.color = color;
        container->draw_background(hdc, paint);
    }
};

/// A group of a form's fields (`fieldset`), drawn as browsers draw it: its caption (`legend`, the first child that is
/// one and does not float) set over the top edge of its frame, the edge drawn on either side of the caption and not
/// behind it, and its background from that edge down. The library lays the caption out as the group's first block,
/// inside the frame; it is moved up to the frame's outer edge, and what follows it stays where the library set it, so
/// the group's text begins as far below the caption as the frame is wide.
class PageFieldset final : public PageElement<litehtml::html_tag> {
public:
    using PageElement::PageElement;

    int render(int x, int y, int maxWidth, bool secondPass) override {
        const int width = PageElement::render(x, y, maxWidth, secondPass);
        m_Legend = nullptr;
        for (const litehtml::element::ptr& child : m_children) {
            if (std::string_view(child->get_tagName()) == "legend" && child->get_float() == litehtml::float_none &&
                child->get_display() != litehtml::display_none) {
                m_Legend = child.get();
                break;
            }
        }
        if (!m_Legend)
            return width;
        m_Legend->get_position().y -= m_padding.top + m_borders.top;
        // The gap from the caption's left edge to the right of its text, whatever elements that lies in, with the
        // room of the caption's own padding on each side; from the left of the group's content.
        const int origin = get_placement().x;
        const litehtml::position caption = m_Legend->get_placement();
        int textRight = caption.x;
        std::vector<const litehtml::element*> left{m_Legend};
        while (!left.empty()) {
            const litehtml::element* const element = left.back();
            left.pop_back();
            if (element->get_children_count() == 0 && element != m_Legend)
                textRight = std::max(textRight, element->get_placement().right());
            for (size_t i = 0; i < element->get_children_count(); ++i)
                left.push_back(element->get_child(static_cast<int>(i)).get());
        }
        m_GapLeft = caption.x - m_Legend->padding_left() - m_Legend->border_left() - origin;
        m_GapRight =
            std::min(textRight, caption.right()) + m_Legend->padding_right() + m_Legend->border_right() - origin;
        // Its `align` sets it at the right or in the middle of the top edge, as browsers read it.
        const char* const align = m_Legend->get_attr("align");
        const bool isRight = align && Strings::EqualsIgnoreCase(align, "right");
        if (isRight || (align && Strings::EqualsIgnoreCase(align, "center"))) {
            const int room = m_pos.width - (m_GapRight - m_GapLeft) - m_GapLeft;
            const int shift = std::max(isRight ? room : room / 2, 0);
            m_Legend->get_position().x += shift;
            m_GapLeft += shift;
            m_GapRight += shift;
        }
        return width;
    }

    void draw_background(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        if (!m_Legend)
            return PageElement::draw_background(hdc, x, y, clip);
        // The top edge through the middle of the caption, held inside the box.
        const int captionHeight = m_Legend->height();
        const int drop = std::clamp((captionHeight - m_borders.top) / 2, 0,
                                    std::max(m_pos.height + m_padding.height() + m_borders.bottom, 0));
        const litehtml::css_border top = m_css_borders.top;
        m_css_borders.top.style = litehtml::border_style_none;
        m_pos.y += drop;
        m_pos.height -= drop;
        PageElement::draw_background(hdc, x, y, clip);
        m_pos.y -= drop;
        m_pos.height += drop;
        m_css_borders.top = top;
        if (top.style <= litehtml::border_style_hidden || m_borders.top <= 0)
            return;
        const int pageGapLeft = x + m_pos.x + m_GapLeft;
        const int pageGapRight = x + m_pos.x + m_GapRight;
        const int left = x + m_pos.x - m_padding.left - m_borders.left;
        const int right = x + m_pos.right() + m_padding.right + m_borders.right;
        const int edgeY = y + m_pos.y - m_padding.top - m_borders.top + drop;
        // The library's edges leave their style unset: only the top is drawn.
        litehtml::borders edge;
        for (litehtml::border* side : {&edge.bottom, &edge.left, &edge.right}) {
            side->style = litehtml::border_style_none;
            side->width = 0;
        }
        edge.top = litehtml::border(top);
        edge.top.width = m_borders.top;
        litehtml::document_container* const container = get_document()->container();
        if (pageGapLeft > left)
            container->draw_borders(hdc, edge, {left, edgeY, pageGapLeft - left, m_borders.top}, false);
        if (right > pageGapRight)
            container->draw_borders(hdc, edge, {pageGapRight, edgeY, right - pageGapRight, m_borders.top}, false);
    }

private:
    litehtml::element* m_Legend = nullptr;
    int m_GapLeft = 0;
    int m_GapRight = 0;
};

/// What begins the target of a disclosure's summary (`HtmlPage::DisclosureOf`).
constexpr std::string_view DISCLOSURE_TARGET{"\0details:", 9};

/// A disclosure (`details`), drawn as browsers draw it: shut, its summary alone, with a triangle that points to its
/// side; open, its summary with a triangle that points down, and all that it holds. It is open where the page writes
/// it so (`open`) and no tap has shut it, or a tap has opened it; a tap on its summary opens or shuts it, as the pane
/// lays the page out again (`HtmlPage::DisclosureOf`). A disclosure with no summary of its own is shown open, its text
/// whole, since there is nothing to tap to open it.
class PageDetails final : public PageElement<litehtml::html_tag> {
public:
    using PageElement::PageElement;

    /// Once the page is styled, with its place among the page's disclosures; the summary is its first child that is
    /// one.
    void Disclose(bool isOpen, uint32_t index) {
        m_Index = index;
        const auto summary = std::ranges::find_if(m_children, [](const litehtml::element::ptr& child) {
            return std::string_view(child->get_tagName()) == "summary";
        });
        auto* const tag = summary == m_children.end() ? nullptr : dynamic_cast<litehtml::html_tag*>(summary->get());
        if (!tag)
            return;
        m_Summary = *summary;
        if (!isOpen) {
            litehtml::element::ptr kept = *summary;
            std::erase_if(m_children, [&](const litehtml::element::ptr& child) { return child != kept; });
        }
        // The triangle, and a space before the summary's text.
        const litehtml::document::ptr document = get_document();
        litehtml::elements_vector& children = tag->children();
        const auto triangle = std::make_shared<litehtml::el_text>(isOpen ? "▼" : "▶", document);
        const auto space = std::make_shared<litehtml::el_space>(" ", document);
        for (const auto& mark : {litehtml::element::ptr(space), litehtml::element::ptr(triangle)}) {
            mark->parent(m_Summary);
            children.insert(children.begin(), mark);
            mark->parse_styles();
        }
    }

    /// Its summary, where it has one that a tap opens or shuts it by.
    const litehtml::element::ptr& Summary() const { return m_Summary; }
    uint32_t Index() const { return m_Index; }

private:
    litehtml::element::ptr m_Summary;
    uint32_t m_Index = 0;
};

/// Opens or shuts each disclosure as the page writes it and as taps have toggled it. Each is counted in its place in
/// the page, those inside a shut one too, so that its place is the same whether the one around it is open or not.
void Disclose(litehtml::element& root, const HtmlPage::Toggled& toggled) {
    std::vector<PageDetails*> disclosures;
    // Walked without recursion, in the order of the page.
    std::vector<litehtml::element*> left{&root};
    while (!left.empty()) {
        litehtml::element& element = *left.back();
        left.pop_back();
        if (auto* const details = dynamic_cast<PageDetails*>(&element))
            disclosures.push_back(details);
        for (size_t i = element.get_children_count(); i-- > 0;)
            left.push_back(element.get_child(static_cast<int>(i)).get());
    }
    // From the last, so that one inside another is done before the one around it lets go of it.
    for (size_t index = disclosures.size(); index-- > 0;) {
        PageDetails& details = *disclosures[index];
        const auto place = static_cast<uint32_t>(index);
        details.Disclose((details.get_attr("open") != nullptr) != toggled.contains(place), place);
    }
}

/// A page's own style sheet, read as the library is to read it (`ReadableStyle`).
class PageStyle final : public litehtml::el_style {
public:
    PageStyle(const litehtml::document::ptr& document, const Joints&) : el_style(document) {}

    bool appendChild(const litehtml::element::ptr& child) override {
        if (child)
            m_Texts.push_back(child);
        return true;
    }

    void parse_attributes() override {
        std::string text;
        for (const litehtml::element::ptr& child : m_Texts)
            child->get_text(text);
        get_document()->add_stylesheet(ReadableStyle(text).c_str(), nullptr, get_attr("media"));
    }

private:
    litehtml::elements_vector m_Texts;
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
        {"table", &MakePageElement<PageTable>},
        {"title", &MakePageElement<PageElement<litehtml::el_title>>},
        {"tr", &MakePageElement<PageElement<litehtml::el_tr>>},
        {"style", &MakePageElement<PageStyle>},
        {"script", &MakePageElement<PageElement<litehtml::el_script>>},
        {"li", &MakePageElement<PageListItem>},
        {"details", &MakePageElement<PageDetails>},
        {"iframe", &MakePageElement<PageFrame>},
        {"video", &MakePageElement<PageFrame>},
        {"fieldset", &MakePageElement<PageFieldset>},
        {"progress", &MakePageElement<PageGaugeBar>},
        {"meter", &MakePageElement<PageGaugeBar>},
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
    Container(const std::string& html, Vector2 viewSize, Sources sources, const Toggled& toggled)
        : m_Width(RoundToInt(viewSize.x)), m_Height(RoundToInt(viewSize.y)), m_Sources(std::move(sources)) {
        m_Context.load_master_stylesheet(PageStyleSheet().c_str());
        m_Document = litehtml::document::createFromUTF8(WithoutNulBytes(html).c_str(), this, &m_Context);
        Disclose(*m_Document->root(), toggled);
        NumberLists(*m_Document->root());
        WriteQuoteMarks(*m_Document->root());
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
            // A disclosure's summary is tapped to open or shut it, wherever it lies, a link inside it aside.
            if (const auto* const details = dynamic_cast<const PageDetails*>(element.get());
                details && details->Summary())
                AddLinkArea(links, fmt::format("{}{}", DISCLOSURE_TARGET, details->Index()),
                            BorderBox(*details->Summary()));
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
    litehtml::uint_ptr create_font(const char* family, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override {
        size = std::clamp(size, 1, HtmlPage::MAX_FONT_SIZE);
        metrics->height = CeilToInt(static_cast<float>(size) * TextLayout::LINE_HEIGHT);
        metrics->descent = size / 4;
        metrics->ascent = metrics->height - metrics->descent;
        metrics->x_height = size / 2;
        m_Fonts.push_back({size, weight >= BOLD_WEIGHT, style == litehtml::fontStyleItalic,
                           (decoration & litehtml::font_decoration_underline) != 0,
                           (decoration & litehtml::font_decoration_linethrough) != 0, FamilyOf(family ? family : ""),
                           t_DottedFont});
        return reinterpret_cast<litehtml::uint_ptr>(&m_Fonts.back());
    }

    int text_width(const char* text, litehtml::uint_ptr handle) override {
        const PageFont& font = FontOf(handle);
        float ems = 0;
        for (const char32_t code : Utf8::Decode(text)) {
            // As the game draws the text: what leaves no ink takes no room.
            if (!Unicode::IsInvisible(code)) {
                ems += Font::Get(font.bold, font.family).Advance(code);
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
        // Words that follow on become one run: a page of Japanese would otherwise have an item for each character.
        // Only while nothing but the run's own lines has been drawn since: a background drawn after the run's last
        // word (a marked word's) would cover the words added to it. Words of right-to-left text follow on to the
        // left (`Directions`).
        Item* const run = m_RunFont == handle && m_RunEnd == m_Items.size() ? &m_Items[m_Run] : nullptr;
        const bool isAlongside = run && run->color == ToColor(color) && run->place.y == place.y;
        if (isAlongside && run->place.x + run->place.width == place.x) {
            run->text += text;
            run->place.width += place.width;
        } else if (isAlongside && place.x + place.width == run->place.x) {
            run->text.insert(0, text);
            run->place.x = place.x;
            run->place.width += place.width;
        } else {
            m_Run = m_Items.size();
            m_RunFont = handle;
            m_Items.push_back({place, ToColor(color), nullptr, text, font.size, font.bold, font.italic,
                               font.family == FontFamily::FixedWidth});
        }
        if (font.underlined && font.dotted) {
            AddDots(ToRect(at.x, at.bottom() - 1, at.width, 1), color);
        } else if (font.underlined) {
            AddBox(ToRect(at.x, at.bottom() - 1, at.width, 1), color);
        }
        // Through the middle of the line, where a kanji's square is centred.
        if (font.struckThrough) {
            AddBox(ToRect(at.x, at.y + at.height / 2, at.width, 1), color);
        }
        m_RunEnd = m_Items.size();
    }

    /// A list's marker: its picture, where the page gives one that has come; else the shapes of a bulleted list, a
    /// square as a box, and a disc or a circle as a character whose ink fills the box that the library gives the
    /// marker, as browsers draw a ring for `circle`.
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        const Rect box = ToRect(marker.pos.x, marker.pos.y, marker.pos.width, marker.pos.height);
        if (const auto picture = marker.image.empty() ? nullptr : m_Sources.picture(marker.image)) {
            m_Items.push_back({.place = box, .picture = picture});
            return;
        }
        switch (marker.marker_type) {
        case litehtml::list_style_type_disc: return AddShape(U'●', box, marker.color);
        case litehtml::list_style_type_circle: return AddShape(U'○', box, marker.color);
        default: return AddBox(box, marker.color);
        }
    }

    /// A character set in the game's bold face so that its ink is as wide as the box and centred on it, as the game
    /// draws a run of text in its place. Measured once for each shape and side: a list may have thousands of items.
    void AddShape(char32_t code, const Rect& box, litehtml::web_color color) {
        if (box.width <= 0 || color.alpha == 0)
            return;
        const auto [at, isNew] = m_Shapes.try_emplace({code, RoundToInt(box.width)});
        if (isNew)
            at->second = MeasureShape(code, box.width);
        const Shape& shape = at->second;
        if (shape.size > 0) {
            const Vector2 centre = box.Center();
            m_Items.push_back(
                {.place = {centre.x + shape.place.x, centre.y + shape.place.y, shape.place.width, shape.place.height},
                 .color = ToColor(color),
                 .text = Utf8::Encode(std::u32string(1, code)),
                 .fontSize = shape.size,
                 .bold = true});
        }
    }

    /// Where a shape's text lies from the centre of its box, and its size; no size for one that leaves no ink.
    struct Shape {
        Rect place;
        int size = 0;
    };

    static Shape MeasureShape(char32_t code, float side) {
        constexpr float MEASURED_SIZE = 100;
        const GlyphBitmap ink = Font::Get(true).Render(code, MEASURED_SIZE, 0);
        if (ink.width <= 0)
            return {};
        const int size =
            std::clamp(RoundToInt(side * MEASURED_SIZE / static_cast<float>(ink.width)), 1, HtmlPage::MAX_FONT_SIZE);
        const float scale = static_cast<float>(size) / MEASURED_SIZE;
        // Where the game puts the baseline of a line of one character, in a place one line high.
        const float lineHeight = static_cast<float>(size) * TextLayout::LINE_HEIGHT;
        const TextStyle style{
            .size = static_cast<float>(size), .bold = true, .rich = false, .align = Alignment::Left, .wrap = false};
        const TextLayout line(Utf8::Encode(std::u32string(1, code)), style, {side * 4, lineHeight});
        if (line.Characters().empty())
            return {};
        const Vector2 pen = line.Characters().front().pen;
        const float inkLeft = pen.x + static_cast<float>(ink.left) * scale;
        const float inkTop = -pen.y - static_cast<float>(ink.top) * scale;
        return {.place = {-inkLeft - static_cast<float>(ink.width) * scale / 2,
                          -inkTop - static_cast<float>(ink.height) * scale / 2, side * 4, lineHeight},
                .size = size};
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

    /// A line of dots a pixel square, a pixel apart, as browsers dot a thin line; drawn whole once the page has drawn
    /// `MAX_DOTS`, so that no page of dotted words passes the items that a page may send.
    void AddDots(const Rect& line, litehtml::web_color color) {
        constexpr size_t MAX_DOTS = 16384;
        constexpr float APART = 2;
        if (m_Dots + static_cast<size_t>(line.width / APART) > MAX_DOTS)
            return AddBox(line, color);
        for (float x = 0; x < line.width; x += APART) {
            AddBox({line.x + x, line.y, std::min(1.0f, line.width - x), line.height}, color);
            ++m_Dots;
        }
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
            text = ReadableStyle(m_Sources.styleSheet(url));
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
    litehtml::element::ptr create_element(const char* name, const litehtml::string_map& attributes,
                                          const litehtml::document::ptr& document) override {
        // A picture that has no source or one that will never come shows its text, where it has some.
        if (name && std::string_view(name) == "img") {
            const auto attribute = [&](const char* key) {
                const auto found = attributes.find(key);
                return found == attributes.end() ? std::string_view() : std::string_view(found->second);
            };
            const std::string source(attribute("src"));
            if (!attribute("alt").empty() &&
                (Strings::Trim(source).empty() ||
                 (m_Sources.isRefused && !m_Sources.picture(source) && m_Sources.isRefused(source)))) {
                const auto picture = std::make_shared<PageUnshownPicture>(document, m_Joints);
                picture->SetText(std::string(attribute("alt")));
                return picture;
            }
        }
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
    /// How many items there were once the latest run and its lines were drawn.
    size_t m_RunEnd = 0;
    std::map<std::pair<char32_t, int>, Shape> m_Shapes;
    size_t m_Dots = 0;
    std::string m_Clicked;
    Joints m_Joints;
    litehtml::context m_Context;
    litehtml::document::ptr m_Document;
};

HtmlPage::HtmlPage(const std::string& html, Vector2 viewSize, Sources sources, const Toggled& toggled) {
    const size_t before = t_Placements;
    m_Container = std::make_unique<Container>(html, viewSize, std::move(sources), toggled);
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

std::optional<uint32_t> HtmlPage::DisclosureOf(std::string_view target) {
    if (!target.starts_with(DISCLOSURE_TARGET))
        return std::nullopt;
    const std::optional<int64_t> index = Strings::ParseInt64(target.substr(DISCLOSURE_TARGET.size()));
    if (!index || *index < 0 || *index > UINT32_MAX)
        return std::nullopt;
    return static_cast<uint32_t>(*index);
}

std::string HtmlPage::Resolve(const std::string& base, const std::string& reference) {
    return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
}
