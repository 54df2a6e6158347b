#pragma once

#include <string_view>
#include <vector>

#include "platform/text/Alignment.h"
#include "platform/text/RichText.h"

struct TextStyle {
    float size = 24;
    bool bold = false;
    bool italic = false;
    FontFamily family = FontFamily::Game;
    bool rich = true;
    float lineSpacing = 1;
    float letterSpacing = 0;
    Alignment align = Alignment::TopLeft;
    bool wrap = true;
    bool truncate = false; ///< Drops the lines that pass the bottom of the box, but never the first.
    float minSize = 0;     ///< Above 0, the text shrinks as far as this size to fit its box.
};

struct PlacedCharacter : StyledCharacter {
    Vector2 pen; ///< On the baseline, from the top-left corner of the box; y is up, so it is negative.
    float advance = 0;
    int line = 0;
};

struct TextLine {
    int begin = 0; ///< Its characters are begin..end, with the line feed that ends it.
    int end = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// A text broken into lines and placed in a box. Needs no window.
class TextLayout {
public:
    /// A line's height at line spacing 1, in ems.
    static constexpr float LINE_HEIGHT = 1.25f;
    /// The code points of a text that are laid out; those past it are left out, with the character or the tag that it
    /// would split (see FirstCharacters). Far above any text that the game writes, it bounds the work and memory that a
    /// text sent from outside can take: a screen shows a few thousand.
    static constexpr size_t MOST_CHARACTERS = 8192;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vector2 box);

    /// How many times a text of this style may be arranged at most: once, or a few sizes for one that shrinks.
    static int MostSizesTried(const TextStyle& style);
    /// The most characters that laying out `text` in `style` places, each size tried counting again: what DrawTally
    /// counts of it at worst. It reads no more than MOST_CHARACTERS code points of the text.
    static int64_t MostWork(std::string_view text, const TextStyle& style);

    /// One for each code point of the text, blanks and markup included, up to MOST_CHARACTERS.
    const std::vector<PlacedCharacter>& Characters() const { return m_Characters; }
    const std::vector<TextLine>& Lines() const { return m_Lines; }
    /// The widest line and the height of all lines.
    Vector2 Size() const { return m_Size; }
    /// Whether the text passes an edge of its box or lost lines to it.
    bool Overflows() const { return m_Overflows; }

    /// The caret before character `index` (or after the last): no width, as high as its line.
    Rect Caret(int index) const;
    /// Caret(index).x for each index from 0 to the number of characters, found in one pass where each Caret walks
    /// its line.
    std::vector<float> CaretXs() const;
    /// The index of the caret nearest to `point`.
    int IndexAt(Vector2 point) const;

private:
    /// How many sizes a point apart lie below the full size, down to the smallest: none for a text that does not
    /// shrink.
    static int ShrinkSteps(const TextStyle& style);
    /// Finds the size to take for a text that overflows at its full size.
    void Shrink(const std::vector<StyledCharacter>& source, const std::vector<char>& breaks, const TextStyle& style,
                Vector2 box, int steps);
    void Arrange(const std::vector<StyledCharacter>& source, const std::vector<char>& breaks, const TextStyle& style,
                 float scale, Vector2 box);
    void BreakLines(const std::vector<char>& breaks, float width);
    void AddLine(int begin, int end, bool wrapped);
    void StackLines(const TextStyle& style, float emptySize);
    void Truncate(float height);
    void Place(Alignment align, Vector2 box);

    std::vector<PlacedCharacter> m_Characters;
    std::vector<TextLine> m_Lines;
    Vector2 m_Size;
    bool m_Overflows = false;
};
