#include "platform/web/HtmlPage_Lines.h"

#include "platform/text/Unicode.h"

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

Joints::Role Joints::RoleOf(litehtml::element& element) {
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
