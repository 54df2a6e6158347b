#pragma once

#include <set>

class Texture;

/// A page of HTML and CSS, laid out for one width. It runs no scripts, and loads and draws nothing by itself.
/// Places are in the page's own pixels, from its top-left corner, with y growing downwards.
class HtmlPage {
public:
    /// Gives what a page refers to, by the reference as it is written; nothing while that is not there.
    struct Sources {
        std::function<Ref<Texture>(const std::string&)> picture;
        std::function<std::string(const std::string&)> styleSheet;
        /// Whether a picture that `picture` gives nothing for will never come, as its file was not found or refused
        /// or is no picture that the pane draws: its place shows its text (`alt`). One on its way keeps its box.
        /// None for a page whose pictures are all on their way.
        std::function<bool(const std::string&)> isRefused;
    };
    /// A run of text, a picture, or else a coloured box.
    struct Item {
        Rect place;
        Color color = Color::White();
        Ref<Texture> picture;
        std::string text;
        int fontSize = 0;
        bool bold = false;
        bool italic = false;
        /// Set in the fixed-width face, as code and columns are.
        bool fixedWidth = false;
    };

    /// A link's area, and its target as the page writes it.
    struct Link {
        Rect place;
        std::string target;
    };

    /// So that no page can fill the glyph atlas with one character.
    static constexpr int MAX_FONT_SIZE = 200;

    /// The disclosures (`details`) whose summary a tap has opened or closed, each by its place among the page's
    /// from the first, nought.
    using Toggled = std::set<uint32_t>;

    HtmlPage(const std::string& html, Vector2 viewSize, Sources sources, const Toggled& toggled = {});
    ~HtmlPage();

    float Height() const;
    /// How many times the layout placed an element on a line, each word and box counted each time: the work that the
    /// layout did, which grows with the page and not with the machine's load.
    size_t Placements() const;
    /// From back to front.
    const std::vector<Item>& Items() const;
    /// The target of the link at that point, as it is written; empty for none.
    std::string LinkAt(Vector2 point);
    /// Where the page's links are, from back to front: the areas of their text and pictures, and the whole box of a
    /// link that is not laid out as a run of text. A click anywhere in one goes to its target, as `LinkAt` finds it,
    /// but for a pixel at their right and bottom edges, which the layout library counts in.
    std::vector<Link> Links() const;

    /// The disclosure that a link's target opens or closes, where its summary's area is one (`Links`): a target
    /// that no page can write, as no page holds a NUL byte (`Toggled`).
    static std::optional<uint32_t> DisclosureOf(std::string_view target);

    /// Whether a page is small and shallow enough to lay out. The layout library takes time that grows faster than a
    /// page's depth and calls itself once for each level, so a page past these bounds is one that cannot be shown.
    static Status CheckBounds(std::string_view html);
    /// Never less than the depth of the tree that the library's parser builds from the page; once that passes the
    /// bound, the depth where the reading stopped.
    static size_t NestingBound(std::string_view html);

    /// The address that `reference` stands for on the page at `base`.
    static std::string Resolve(const std::string& base, const std::string& reference);

private:
    class Container;
    std::unique_ptr<Container> m_Container;
    size_t m_Placements = 0;
};
