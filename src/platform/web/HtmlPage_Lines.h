#pragma once

// How a page's lines break: where its words may part, how its elements place them on lines beside floats, and where
// a tab that keeps its place reaches. The layout library's own kinds of element lay out their inline content through
// `LineBreaker`.

#include <litehtml/litehtml.h>
// After the library's own header, which its elements' need.
#include <litehtml/el_space.h>

#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

/// The elements placed on this thread's layouts so far, of which each page keeps its own share
/// (`HtmlPage::Placements`).
inline thread_local size_t t_Placements = 0;

/// Whether a block is being laid out on this thread where it may yet move, and whether a block inside it moved beside
/// a float since (`LineBreaker::render`).
struct Provisional {
    bool isOn = false;
    bool hasMoved = false;
};
inline thread_local Provisional t_Provisional;

/// Whether the text of an element that lays out in this white space stays on one line.
inline bool KeepsItsLine(litehtml::white_space space) {
    return space == litehtml::white_space_nowrap || space == litehtml::white_space_pre;
}

/// The order in which the words of each line are drawn, and the side that a block's lines start from, as browsers set
/// text of either direction: each paragraph's embedding levels found by the bidirectional algorithm over its whole
/// text, and each line set in the order of its words' levels once it has broken. A block's direction is its own
/// `direction`, else its `dir` (`auto` takes that of its first strong letter), else its parent's; a right-to-left
/// block's lines start at the right and align there, unless its `text-align` says otherwise. Inside a paragraph, an
/// element with a `dir`, a `bdi` and an `output` isolate their text in their own direction, and one whose
/// `unicode-bidi` says embeds or isolates it; a `direction` alone leaves it in the paragraph's runs. A `bdo`'s text
/// is isolated and set in its own direction whatever its letters, as is that of an element whose `unicode-bidi`
/// overrides, each of its lines reversed as it breaks where its direction is right to left, each word drawn from its
/// end. Japanese and Latin keep their own order in a right-to-left paragraph: only the runs of a line and the marks
/// between them change places, and a word of right-to-left letters is drawn from its end, its brackets mirrored.
///
/// A word whose letters lie at different levels (`お知らせ。` in a right-to-left paragraph) is split where they change,
/// before the joints are found, which keep its pieces together as they keep a word across elements (`Joints`).
/// Paragraphs of left-to-right text alone cost a scan of their letters and nothing else.
class Directions {
public:
    /// Finds the levels of every paragraph under `root`, as its styles lay it out.
    void Find(const litehtml::element::ptr& root);

    /// Whether the block's text runs from right to left.
    bool IsRightToLeft(const litehtml::element* block) const { return m_RightToLeft.contains(block); }
    /// Whether an element inside a line runs from right to left, as its own direction or its parent's says; one whose
    /// direction comes from its text (`dir=auto`) is taken as its parent's here, though its text is set by its own.
    bool IsRightToLeftInline(const litehtml::element* element) const { return m_RightToLeftInlines.contains(element); }
    /// Sets the words of each of the block's lines in the order of their levels, from where its first word begins;
    /// a right-to-left line wider than the content of a block that clips it, `clip` wide, from its right. The library
    /// keeps `firstIndent` at the left of the block's first line (its `text-indent`, and a list item's marker inside
    /// it), which a right-to-left block keeps at its right, as browsers keep it at a line's start.
    void Order(const litehtml::element& block, const litehtml::box::vector& boxes, std::optional<int> clip,
               int firstIndent) const;

private:
    struct Paragraph;
    void Resolve(Paragraph& paragraph, const litehtml::element* block);

    /// The level of each word and object in a paragraph that is not left to right alone.
    std::unordered_map<const litehtml::element*, uint8_t> m_Levels;
    /// Of each word or object that an isolate's edge lies before, the lowest level of those edges: two isolates side by
    /// side are runs of their own, which the edges between them part.
    std::unordered_map<const litehtml::element*, uint8_t> m_Edges;
    /// The blocks that run from right to left; and, of those that hold such paragraphs, their paragraphs' level.
    std::unordered_set<const litehtml::element*> m_RightToLeft;
    std::unordered_map<const litehtml::element*, uint8_t> m_BlockLevels;
    /// The elements inside lines whose direction is right to left.
    std::unordered_set<const litehtml::element*> m_RightToLeftInlines;
};

/// The text as a right-to-left line of its own draws it, from the left: its runs in the order that the bidirectional
/// algorithm gives them, right-to-left letters from their end and brackets mirrored, as browsers draw a list's marker
/// in a right-to-left item (`1.` as `.1`, `一、` as `、一`).
std::string InRightToLeftOrder(std::string_view text);

/// Hides each word of the block's lines that lies past either side of its content, `width` wide: a word that its box
/// clips in part is hidden whole, as the page's items are drawn whole.
void HideWhatOverflows(const litehtml::element& block, const litehtml::box::vector& boxes, int width);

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

    /// Finds the joints of every block's inline content under `root`, as its styles lay it out, and first the
    /// directions of its text, whose words it may split.
    void Find(const litehtml::element::ptr& root);

    const Directions& TextDirections() const { return m_Directions; }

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
    struct Run;

    /// Joins the words of the run where its text may not break between them, and clears it.
    void Join(Run& run);

    Directions m_Directions;
    /// Each leading word followed by those that follow on from it.
    std::vector<litehtml::element*> m_Words;
    /// For each leading word among `m_Words`, where the words that follow on from it end.
    std::vector<size_t> m_ClusterEnds;
    /// Of the words that lead or follow on, with where each lies among `m_Words`.
    std::unordered_map<const litehtml::element*, std::pair<Place, size_t>> m_Places;
};

/// A tab in text that keeps its spaces (`pre`, `pre-wrap`), which reaches the next tab stop, as browsers set one:
/// stops lie every eight spaces of its font from the start of its block's line, and one closer than half a space is
/// passed for the next. The layout library would take every such tab for four spaces, so that columns set with tabs
/// stood wherever the text before them ended. It takes its width from where its block places it, and leaves no ink.
class TabStop final : public litehtml::el_space {
public:
    static constexpr int SPACES_APART = 8;

    explicit TabStop(const std::shared_ptr<litehtml::document>& document) : el_space("\t", document) {}

    void parse_styles(bool isReparse) override;
    /// Its width to the next stop from `x`, from the start of its line.
    void ReachFrom(int x);
    void draw(litehtml::uint_ptr, int, int, const litehtml::position*) override {}

    /// The children of `parent` with each tab that keeps its place made a stop, styled as the tab was.
    static void PlaceStopsAmong(litehtml::elements_vector& children, const litehtml::element::ptr& parent);

private:
    int m_SpaceWidth = 0;
};

/// An element of one of the layout library's own kinds, which lays out the lines of its inline content where the
/// page's joints let them break, and sets its tabs at their stops.
template <class Element>
class LineBreaker : public Element {
public:
    LineBreaker(const litehtml::document::ptr& document, const Joints& joints) : Element(document), m_Joints(joints) {}

    int render(int x, int y, int maxWidth, bool secondPass) override {
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            const Directions& directions = m_Joints.TextDirections();
            // Laid out first where it lay the last time that it had this room.
            const bool isSaved = m_LastShift && m_LastShift->first == maxWidth;
            const int guess = isSaved ? m_LastShift->second : 0;
            // A block that may yet move and holds no float is laid out first as it would lie, and the blocks inside
            // it that move beside a float only say so: it is laid out again once where it lies if any did, so that
            // each block inside another is laid out a few times at most however deep it lies, not once more for
            // every block around it that is. A block that cannot move lays out as it lies, and a paragraph of a
            // right-to-left article as wide as its room lays out once. Laid out again, a block wider than the block
            // around it may give the blocks inside it other room than it gave them the first time, as the library
            // lays it out, and they lie as they would where that outer block had moved.
            const bool isInside = t_Provisional.isOn;
            const bool isProvisional = !isInside && !isSaved && MayMove(directions) && !HoldsAFloat();
            int width = 0;
            bool hasMovedInside = false;
            if (isProvisional) {
                const struct Around {
                    Provisional kept = std::exchange(t_Provisional, {.isOn = true, .hasMoved = false});
                    ~Around() { t_Provisional = kept; }
                } around;
                width = LayOut(directions, x + guess, y, maxWidth, secondPass);
                hasMovedInside = t_Provisional.hasMoved;
            } else {
                width = LayOut(directions, x + guess, y, maxWidth, secondPass);
            }
            // A block moved to the start of its room lays its lines out again there where a float beside it may
            // shorten them: the library laid them out beside the floats at its left, and they would lie over one.
            const int shift = ShiftToTheStart(directions, maxWidth);
            const bool movesBesideAFloat =
                shift != guess && shift > 0 && this->m_display != litehtml::display_table && IsBesideAFloat();
            if (isInside && movesBesideAFloat) {
                // The provisional block around it lays it out again where it lies.
                t_Provisional.hasMoved = true;
                this->m_pos.x += shift - guess;
            } else if ((movesBesideAFloat && !HoldsAFloat()) || hasMovedInside) {
                width = LayOut(directions, x + shift, y, maxWidth, secondPass);
            } else {
                this->m_pos.x += shift - guess;
            }
            m_LastShift.emplace(maxWidth, shift);
            return width;
        } else {
            m_Line = nullptr;
            m_LineStart = nullptr;
            return Element::render(x, y, maxWidth, secondPass);
        }
    }

    void parse_styles(bool isReparse) override {
        Element::parse_styles(isReparse);
        // Its children's styles are read, so it is known which tabs keep their place. A style's or a script's text
        // is not laid out.
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            TabStop::PlaceStopsAmong(this->m_children, this->shared_from_this());
            ReadInlineSides();
            const char* const align = this->get_style_property("text-align", true, nullptr);
            const std::string_view given = Strings::Trim(align ? align : "");
            m_Align = given.empty() || Strings::EqualsIgnoreCase(given, "start") ||
                              Strings::EqualsIgnoreCase(given, "initial") ||
                              Strings::EqualsIgnoreCase(given, "-webkit-auto")
                          ? Align::Start
                      : Strings::EqualsIgnoreCase(given, "end") ? Align::End
                                                                : Align::Given;
        }
    }

    /// Its sides named by start and end put on its left and right as its direction sets them, where it lies inside
    /// a line: the library reads such an element's sides once, as it reads its styles, before any direction is known,
    /// and never again, so that they were lost in either direction.
    int render_inline(const litehtml::element::ptr& container, int maxWidth) override {
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            if (m_Sides && this->m_display == litehtml::display_inline) {
                PadTheStart(m_Joints.TextDirections().IsRightToLeftInline(this));
                const litehtml::document::ptr document = this->get_document();
                const int fontSize = this->get_font_size();
                // In pixels as the library turns them for such an element, a percentage as nought.
                this->m_margins.left = document->cvt_units(this->m_css_margins.left, fontSize);
                this->m_margins.right = document->cvt_units(this->m_css_margins.right, fontSize);
                this->m_padding.left = document->cvt_units(this->m_css_padding.left, fontSize);
                this->m_padding.right = document->cvt_units(this->m_css_padding.right, fontSize);
            }
        }
        return Element::render_inline(container, maxWidth);
    }

    int place_element(const litehtml::element::ptr& element, int maxWidth) override {
        ++t_Placements;
        // A style or a script lays out nothing.
        if constexpr (!std::is_base_of_v<litehtml::html_tag, Element>) {
            return Element::place_element(element, maxWidth);
        } else {
            if (auto* const tab = dynamic_cast<TabStop*>(element.get()))
                tab->ReachFrom(LineEnd());
            return PlaceJoined(element, maxWidth);
        }
    }

    /// The library's holder of floats looks for room `width` wide between its floats from its own left rather than
    /// from this box's: a box that lies right of that left, as a narrower block at the start of a right-to-left one,
    /// took room left of it for its own, and set its line over a float that covered it. A place that the holder finds
    /// is kept only where this box has the room; else the next, and at last the place below every float.
    int find_next_line_top(int top, int width, int defRight) override {
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            if (this->is_floats_holder())
                return Element::find_next_line_top(top, width, defRight);
            const int below = this->get_floats_height();
            for (int at = top;;) {
                const int found = Element::find_next_line_top(at, width, defRight);
                int left = 0;
                int right = defRight;
                this->get_line_left_right(found, defRight, left, right);
                if (right - left >= width)
                    return found;
                if (found <= at || found >= below)
                    return std::max(found, below);
                at = found + 1;
            }
        } else {
            return Element::find_next_line_top(top, width, defRight);
        }
    }

    /// Whether its text runs from right to left, as its lines are set (`Directions`).
    bool IsRightToLeft() const { return m_Joints.TextDirections().IsRightToLeft(this); }

    /// Keeps the room that the page's own sheet gives a list, a definition or a quotation at the start of its lines,
    /// as that sheet alone has styled it: called before the page's own styles are added. The names it is given under
    /// are no properties that the page knows, so what a page writes under them means nothing, as a browser passes
    /// over a property that it does not know; the page could otherwise give any block a list's room or take a list's
    /// away.
    void KeepTheRoomAtTheStart() {
        if constexpr (std::is_base_of_v<litehtml::html_tag, Element>) {
            const auto kept = [this](const char* name) {
                const char* const room = this->m_style.get_property(name);
                return std::string(room ? room : "");
            };
            m_RoomAtTheStart = {kept(START_PADDING), kept(START_MARGIN)};
        }
    }

    /// The names under which the page's own sheet gives a block its room at the start of its lines, as HTML's
    /// rendering rules give it: a list's as a padding, a definition's and a quotation's as a margin (`PageStyleSheet`,
    /// `KeepTheRoomAtTheStart`).
    static constexpr const char* START_PADDING = "-tsudoi-start-padding";
    static constexpr const char* START_MARGIN = "-tsudoi-start-margin";

private:
    /// The sides of its box that the page names by where its lines start and end (`padding-inline-start`,
    /// `margin-inline-end`), and the room at the start of its lines that the page's own sheet gives a list, a
    /// definition or a quotation (`START_PADDING`, `START_MARGIN`: HTML's `padding-inline-start` for lists,
    /// `margin-inline-start` for the others), none of which the library reads: each at its left, or at its right
    /// where its text runs from right to left, as browsers give them. A side that the page's own styles pad or
    /// margin (`padding-left`, `margin: 0`) keeps what they give it over that room, as they come later than that
    /// sheet; a side that the page names by its start or end comes over one named by its left
    /// or right, as the later of the two does in browsers, where the library keeps no order between them.
    void ReadInlineSides() {
        const auto lengthOf = [this](const char* value, bool isPadding,
                                     const char* predefined) -> std::optional<litehtml::css_length> {
            if (!value)
                return std::nullopt;
            litehtml::css_length length;
            length.fromString(value, predefined);
            // A padding may not be negative, and browsers drop one that is; the library drew no text beside it.
            if (isPadding && !length.is_predefined() && length.val() < 0)
                return std::nullopt;
            // In pixels, as the library turns each side's length once it is read.
            this->get_document()->cvt_units(length, this->get_font_size());
            return length;
        };
        const auto read = [&](const char* name, const char* predefined) {
            const bool isPadding = std::string_view(name).find("padding") != std::string_view::npos;
            return lengthOf(this->get_style_property(name, false, nullptr), isPadding, predefined);
        };
        const auto kept = [&](const std::string& room, bool isPadding) {
            return lengthOf(room.empty() ? nullptr : room.c_str(), isPadding, "");
        };
        InlineSides sides{.listPadding = kept(m_RoomAtTheStart.first, true),
                          .listMargin = kept(m_RoomAtTheStart.second, false),
                          .startPadding = read("padding-inline-start", ""),
                          .endPadding = read("padding-inline-end", ""),
                          .startMargin = read("margin-inline-start", "auto"),
                          .endMargin = read("margin-inline-end", "auto")};
        if (!sides.listPadding && !sides.listMargin && !sides.startPadding && !sides.endPadding && !sides.startMargin &&
            !sides.endMargin) {
            m_Sides.reset();
            return;
        }
        const auto isGiven = [this](const char* side) {
            return this->get_style_property(side, false, nullptr) != nullptr;
        };
        sides.isPadded = {isGiven("padding-left"), isGiven("padding-right")};
        sides.isMargined = {isGiven("margin-left"), isGiven("margin-right")};
        sides.padding = {this->m_css_padding.left, this->m_css_padding.right};
        sides.margins = {this->m_css_margins.left, this->m_css_margins.right};
        m_Sides = std::move(sides);
        PadTheStart(false);
    }

    /// The room that the library keeps at the left of its first line, as it makes that line: its `text-indent`, and
    /// an em for the marker of a list item inside it.
    int FirstIndent() const {
        const bool isMarkedInside = this->m_display == litehtml::display_list_item &&
                                    this->m_list_style_type != litehtml::list_style_type_none &&
                                    this->m_list_style_position == litehtml::list_style_position_inside;
        const litehtml::css_length& indent = this->m_css_text_indent;
        return (isMarkedInside ? this->get_font_size() : 0) +
               (indent.val() != 0 ? indent.calc_percent(this->m_pos.width) : 0);
    }

    /// Lays out its box and lines at `x`, in the order and on the side that their direction gives them.
    int LayOut(const Directions& directions, int x, int y, int maxWidth, bool secondPass) {
        // Its lines are laid out afresh.
        m_Line = nullptr;
        m_LineStart = nullptr;
        if (m_Sides)
            PadTheStart(directions.IsRightToLeft(this));
        // The library knows no start or end of a line, and sets both at the left.
        if (m_Align != Align::Given)
            this->m_text_align = (m_Align == Align::End) != directions.IsRightToLeft(this) ? litehtml::text_align_right
                                                                                           : litehtml::text_align_left;
        // A width given in percent is of the room that it lies in, as browsers take it. The library takes it of
        // what the block around it would be in that room by its own width in percent, and so on up: a table 100%
        // wide in a block 90% wide was 81% wide.
        const litehtml::css_length given = this->m_css_width;
        const bool isOfItsRoom = !given.is_predefined() && given.units() == litehtml::css_units_percentage &&
                                 this->m_display != litehtml::display_table_cell &&
                                 this->m_el_position != litehtml::element_position_absolute &&
                                 this->m_el_position != litehtml::element_position_fixed;
        if (isOfItsRoom)
            this->m_css_width.set_value(static_cast<float>(given.calc_percent(maxWidth)), litehtml::css_units_px);
        int width = Element::render(x, y, maxWidth, secondPass);
        this->m_css_width = given;
        // A still marquee keeps its text on one line, clipped by its box, as browsers draw one: no wider than its
        // line where it has no width of its own, which the library would make as wide as its text.
        const bool clips =
            this->m_overflow == litehtml::overflow_hidden && std::string_view(this->get_tagName()) == "marquee";
        if (clips && maxWidth > 0 && width > maxWidth) {
            this->m_pos.width = std::max(0, maxWidth - this->content_margins_left() - this->content_margins_right());
            width = maxWidth;
        }
        directions.Order(*this, this->m_boxes, clips ? std::optional(this->m_pos.width) : std::nullopt, FirstIndent());
        if (clips)
            HideWhatOverflows(*this, this->m_boxes, this->m_pos.width);
        return width;
    }

    /// How far a block narrower than its room lies from its left, at the start of it, as browsers resolve its
    /// margins by the direction of what holds it: at the right of a right-to-left block, where the library sets every
    /// block at the left. Margins that the page sets to `auto` take up the room, and it lies where they place it.
    int ShiftToTheStart(const Directions& directions, int room) const {
        const litehtml::style_display display = this->m_display;
        const litehtml::element::ptr parent = this->parent();
        if ((display != litehtml::display_block && display != litehtml::display_table &&
             display != litehtml::display_list_item) ||
            this->m_float != litehtml::float_none || this->m_el_position == litehtml::element_position_absolute ||
            this->m_el_position == litehtml::element_position_fixed || !parent ||
            !directions.IsRightToLeft(parent.get()))
            return 0;
        return std::max(0, room - this->width());
    }

    /// Whether it may lie away from the left of its room (`ShiftToTheStart`): a block of a right-to-left block with a
    /// width or a greatest width of its own. A table moves without being laid out again.
    bool MayMove(const Directions& directions) const {
        const litehtml::style_display display = this->m_display;
        const litehtml::element::ptr parent = this->parent();
        return (display == litehtml::display_block || display == litehtml::display_list_item) &&
               this->m_float == litehtml::float_none && this->m_el_position != litehtml::element_position_absolute &&
               this->m_el_position != litehtml::element_position_fixed && parent &&
               directions.IsRightToLeft(parent.get()) &&
               (!this->m_css_width.is_predefined() || !this->m_css_max_width.is_predefined());
    }

    /// Whether a float placed before it reaches down past its top, so that it may lie beside its lines.
    bool IsBesideAFloat() const {
        const litehtml::element::ptr parent = this->parent();
        return parent && parent->get_floats_height() > this->m_pos.y - this->content_margins_top();
    }

    /// Whether a float lies inside it: the library would take such a float for another if the box were laid out
    /// again.
    bool HoldsAFloat() const {
        std::vector<const litehtml::element*> inside{this};
        while (!inside.empty()) {
            const litehtml::element* const at = inside.back();
            inside.pop_back();
            for (int i = 0; i < static_cast<int>(at->get_children_count()); ++i) {
                const litehtml::element::ptr child = at->get_child(i);
                if (child->get_float() != litehtml::float_none)
                    return true;
                inside.push_back(child.get());
            }
        }
        return false;
    }

    /// Its sides named by start and end put on its left and right as its direction sets them (`ReadInlineSides`).
    void PadTheStart(bool isRightToLeft) {
        const InlineSides& sides = *m_Sides;
        const auto put = [isRightToLeft](litehtml::css_length& left, litehtml::css_length& right,
                                         const std::pair<litehtml::css_length, litehtml::css_length>& read,
                                         const std::optional<litehtml::css_length>& start,
                                         const std::optional<litehtml::css_length>& end) {
            left = read.first;
            right = read.second;
            if (start)
                (isRightToLeft ? right : left) = *start;
            if (end)
                (isRightToLeft ? left : right) = *end;
        };
        put(this->m_css_padding.left, this->m_css_padding.right, sides.padding, sides.startPadding, sides.endPadding);
        put(this->m_css_margins.left, this->m_css_margins.right, sides.margins, sides.startMargin, sides.endMargin);
        const bool isStartPadded = isRightToLeft ? sides.isPadded.second : sides.isPadded.first;
        if (sides.listPadding && !sides.startPadding && !isStartPadded)
            (isRightToLeft ? this->m_css_padding.right : this->m_css_padding.left) = *sides.listPadding;
        const bool isStartMargined = isRightToLeft ? sides.isMargined.second : sides.isMargined.first;
        if (sides.listMargin && !sides.startMargin && !isStartMargined)
            (isRightToLeft ? this->m_css_margins.right : this->m_css_margins.left) = *sides.listMargin;
    }

    int PlaceJoined(const litehtml::element::ptr& element, int maxWidth) {
        if (element->get_float() != litehtml::float_none && element->get_display() != litehtml::display_none)
            return PlaceFloat(element, maxWidth);
        return Place(element, maxWidth);
    }

    /// Where the next element would begin on the latest line, from the start of its block; nought on a line that
    /// holds nothing yet, as the library begins one after a break.
    int LineEnd() const {
        const litehtml::box::vector& boxes = this->m_boxes;
        if (boxes.empty() || boxes.back()->get_type() != litehtml::box_line || boxes.back().get() != m_Line)
            return 0;
        return boxes.back()->right();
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
    struct InlineSides {
        std::optional<litehtml::css_length> listPadding;
        std::optional<litehtml::css_length> listMargin;
        std::optional<litehtml::css_length> startPadding;
        std::optional<litehtml::css_length> endPadding;
        std::optional<litehtml::css_length> startMargin;
        std::optional<litehtml::css_length> endMargin;
        /// Whether the page's own styles pad and margin its left and right; and those sides as the library read
        /// them.
        std::pair<bool, bool> isPadded;
        std::pair<bool, bool> isMargined;
        std::pair<litehtml::css_length, litehtml::css_length> padding;
        std::pair<litehtml::css_length, litehtml::css_length> margins;
    };
    /// Where the page names a side by its start or end, or its own sheet gives a list room (`ReadInlineSides`).
    std::optional<InlineSides> m_Sides;
    /// The room at the start of its lines that the page's own sheet gives it, as written there: its padding and its
    /// margin (`KeepTheRoomAtTheStart`); empty where none.
    std::pair<std::string, std::string> m_RoomAtTheStart;
    /// Whether its lines align at their start or their end, which its direction sets, or as its `text-align` says.
    enum class Align : uint8_t { Start, End, Given };
    Align m_Align = Align::Start;
    /// The room that it was last laid out in, and how far from the left of it it lay (`ShiftToTheStart`).
    std::optional<std::pair<int, int>> m_LastShift;
    /// The latest line as it was last seen, and the element placed first on it.
    const litehtml::box* m_Line = nullptr;
    litehtml::element* m_LineStart = nullptr;
};
