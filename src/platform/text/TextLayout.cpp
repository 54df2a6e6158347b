#include "platform/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/core/Strings.h"
#include "platform/render/DrawTally.h"
#include "platform/text/Font.h"
#include "platform/text/Unicode.h"

namespace {

/// From a line's top to its baseline, as a share of its height: centres the square of a kanji in the line.
constexpr float BASELINE = 0.804f;
/// A box that was fitted to its text must still hold it after rounding.
constexpr float TOLERANCE = 0.01f;
constexpr float TAB_EMS = 2;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == U'\t';
}

bool IsInvisible(char32_t code) {
    return Unicode::IsInvisible(code);
}

float AdvanceOf(const StyledCharacter& character, float letterSpacing) {
    if (character.code == U'\t')
        return TAB_EMS * character.size;
    if (character.hidden || IsInvisible(character.code))
        return 0;
    return Font::Get(character.bold, character.family).Advance(character.code) * character.size + letterSpacing;
}

/// For each character, whether a line may end after it. Markup takes no part in the rules.
std::vector<char> FindBreaks(const std::vector<StyledCharacter>& characters) {
    std::u32string codes;
    for (const auto& character : characters) {
        if (!character.hidden)
            codes += character.code;
    }
    const std::vector<char> rules = Unicode::LineBreaks(codes, Unicode::LineRules::Strict);

    std::vector<char> breaks(characters.size());
    for (size_t i = 0, shown = 0; i < characters.size(); ++i) {
        if (!characters[i].hidden)
            breaks[i] = rules[shown++];
    }
    return breaks;
}

/// Whether the text is sure to overflow its box at `scale`, and so at any larger one: its characters other than blanks
/// take more lines than the box holds even if each line but the last were filled to the edge. Blanks may hang past
/// the edge and take no part. A quick look that spares a text far too long for its box a trial of each size.
bool SurelyOverflows(const std::vector<StyledCharacter>& source, const TextStyle& style, float scale, Vector2 box) {
    if (!style.wrap || style.lineSpacing < 0 || style.letterSpacing < 0)
        return false;
    const float edge = box.x + TOLERANCE;
    float smallest = style.size * scale;
    float inked = 0;
    for (StyledCharacter character : source) {
        character.size *= scale;
        smallest = std::min(smallest, character.size);
        if (character.hidden || IsInvisible(character.code) || IsBlank(character.code) || character.code == U'\n')
            continue;
        const float advance = AdvanceOf(character, style.letterSpacing * scale);
        // A line as wide as that passes the edge by itself.
        if (advance > edge)
            return true;
        inked += advance;
    }
    const float lines = inked / edge;
    const float lineHeight = smallest * TextLayout::LINE_HEIGHT;
    // With a margin for the rounding of many sums.
    return lineHeight + (lines - 1) * lineHeight * style.lineSpacing > (box.y + TOLERANCE) * 1.01f + 1;
}

/// The text up to its first MOST_CHARACTERS code points, each of which gives one character, cut between the characters
/// that the player sees and outside markup.
std::string_view LaidOut(std::string_view text, bool rich) {
    if (text.size() <= TextLayout::MOST_CHARACTERS)
        return text;
    return FirstCharacters(text, TextLayout::MOST_CHARACTERS, rich);
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vector2 box) {
    StyledCharacter plain;
    plain.size = style.size;
    plain.bold = style.bold;
    plain.italic = style.italic;
    plain.family = style.family;
    const auto source = ParseText(LaidOut(text, style.rich), plain, style.rich);
    const auto breaks = style.wrap ? FindBreaks(source) : std::vector<char>(source.size());

    const int steps = ShrinkSteps(style);
    if (steps > 0 && SurelyOverflows(source, style, style.minSize / style.size, box)) {
        Arrange(source, breaks, style, style.minSize / style.size, box);
    } else {
        Arrange(source, breaks, style, 1, box);
        if (steps > 0 && m_Overflows)
            Shrink(source, breaks, style, box, steps);
    }
    if (style.truncate)
        Truncate(box.y);
    Place(style.align, box);
}

int TextLayout::ShrinkSteps(const TextStyle& style) {
    return style.minSize > 0 && style.minSize < style.size ? CeilToInt(style.size - style.minSize) : 0;
}

int TextLayout::MostSizesTried(const TextStyle& style) {
    const int steps = ShrinkSteps(style);
    return steps == 0 ? 1 : 2 + std::bit_width(static_cast<unsigned>(steps - 1));
}

int64_t TextLayout::MostWork(std::string_view text, const TextStyle& style) {
    // A layout places one character for each of the first MOST_CHARACTERS code points, or fewer where a cut leaves a
    // cluster out.
    int64_t codes = 0;
    for (size_t offset = 0; offset < text.size() && codes < static_cast<int64_t>(MOST_CHARACTERS); ++codes)
        Utf8::Next(text, offset);
    return codes * MostSizesTried(style);
}

// The size taken is the largest of those below the full size, a point apart down to the smallest, that fits; where
// none does, the smallest. A larger size never takes fewer lines nor narrower ones, so that overflowing grows with the
// size, and the size is found by bisection: after the full size and the smallest, log2 of the number of sizes trials,
// where trying each from the top took up to 39 for a text of 48 down to 10. In two shapes overflowing shrinks as the
// size grows, which the game's own texts do not take: blanks that hang past the edge before a line feed, which a larger
// size can leave on a line of their own, and larger characters (a size tag) on a line that a larger size breaks apart
// from smaller ones. There the size found fits and the size a point larger does not, but a still larger one may fit.
void TextLayout::Shrink(const std::vector<StyledCharacter>& source, const std::vector<char>& breaks,
                        const TextStyle& style, Vector2 box, int steps) {
    const auto fitsAt = [&](int step) {
        const float size = std::max(style.size - static_cast<float>(step), style.minSize);
        Arrange(source, breaks, style, size / style.size, box);
        return !m_Overflows;
    };
    // The full size, step 0, overflows; the smallest is kept whether it fits or not.
    int over = 0;
    int fits = steps;
    if (!fitsAt(fits))
        return;
    while (fits - over > 1) {
        TextLayout fitting = std::move(*this);
        const int step = (over + fits) / 2;
        if (fitsAt(step)) {
            fits = step;
        } else {
            over = step;
            *this = std::move(fitting);
        }
    }
}

void TextLayout::Arrange(const std::vector<StyledCharacter>& source, const std::vector<char>& breaks,
                         const TextStyle& style, float scale, Vector2 box) {
    m_Characters.assign(source.size(), {});
    DrawTally::AddCharactersLaidOut(std::ssize(source));
    for (size_t i = 0; i < source.size(); ++i) {
        auto& character = m_Characters[i];
        static_cast<StyledCharacter&>(character) = source[i];
        character.size *= scale;
        character.advance = AdvanceOf(character, style.letterSpacing * scale);
        character.hidden |= IsInvisible(character.code);
    }
    BreakLines(breaks, style.wrap ? box.x + TOLERANCE : std::numeric_limits<float>::infinity());
    StackLines(style, style.size * scale);
    m_Overflows = m_Size.x > box.x + TOLERANCE || m_Size.y > box.y + TOLERANCE;
}

void TextLayout::BreakLines(const std::vector<char>& breaks, float width) {
    m_Lines.clear();
    const int count = static_cast<int>(m_Characters.size());
    int begin = 0;
    int lastBreak = 0;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        const auto& character = m_Characters[i];
        const bool feed = character.code == U'\n';
        // Blanks may hang over the edge, and a line holds at least one character.
        const bool full = x > 0 && character.advance > 0 && x + character.advance > width && !IsBlank(character.code);
        if (!feed && !full) {
            x += character.advance;
            if (breaks[i])
                lastBreak = i + 1;
            continue;
        }
        const int end = feed ? i + 1 : lastBreak > begin ? lastBreak : i;
        AddLine(begin, end, full);
        begin = end;
        i = end - 1;
        x = 0;
    }
    AddLine(begin, count, false);
}

void TextLayout::AddLine(int begin, int end, bool wrapped) {
    int inked = end;
    while (wrapped && inked > begin && (IsBlank(m_Characters[inked - 1].code) || m_Characters[inked - 1].hidden))
        --inked;
    TextLine line{.begin = begin, .end = end};
    for (int i = begin; i < inked; ++i)
        line.width += m_Characters[i].advance;
    m_Lines.push_back(line);
}

void TextLayout::StackLines(const TextStyle& style, float emptySize) {
    m_Size = {};
    float depth = 0;
    for (auto& line : m_Lines) {
        float size = 0;
        for (int i = line.begin; i < line.end; ++i) {
            if (!m_Characters[i].hidden)
                size = std::max(size, m_Characters[i].size);
        }
        if (size == 0)
            size = line.end > line.begin ? m_Characters[line.end - 1].size : emptySize;
        line.height = size * LINE_HEIGHT;
        line.top = -depth;
        m_Size = {std::max(m_Size.x, line.width), depth + line.height};
        depth += line.height * style.lineSpacing;
    }
}

void TextLayout::Truncate(float height) {
    while (m_Lines.size() > 1 && m_Size.y > height + TOLERANCE) {
        m_Lines.pop_back();
        m_Size.y = m_Lines.back().height - m_Lines.back().top;
    }
    for (size_t i = m_Lines.back().end; i < m_Characters.size(); ++i)
        m_Characters[i].hidden = true;
}

void TextLayout::Place(Alignment align, Vector2 box) {
    const Vector2 share = SpareShare(align);
    for (int index = 0; auto& line : m_Lines) {
        line.left = (box.x - line.width) * share.x;
        line.top -= (box.y - m_Size.y) * share.y;
        Vector2 pen{line.left, line.top - line.height * BASELINE};
        for (int i = line.begin; i < line.end; ++i) {
            m_Characters[i].pen = pen;
            m_Characters[i].line = index;
            pen.x += m_Characters[i].advance;
        }
        ++index;
    }
}

Rect TextLayout::Caret(int index) const {
    if (m_Lines.empty())
        return {};
    index = std::max(index, 0);
    const auto found = std::ranges::find_if(m_Lines, [&](const TextLine& line) { return index < line.end; });
    const TextLine& line = found != m_Lines.end() ? *found : m_Lines.back();
    float x = line.left;
    for (int i = line.begin; i < std::min(index, line.end); ++i)
        x += m_Characters[i].advance;
    return {x, line.top - line.height, 0, line.height};
}

std::vector<float> TextLayout::CaretXs() const {
    std::vector<float> xs(m_Characters.size() + 1);
    if (m_Lines.empty())
        return xs;
    float x = 0;
    for (const TextLine& line : m_Lines) {
        x = line.left;
        for (int i = line.begin; i < line.end; ++i) {
            xs[i] = x;
            x += m_Characters[i].advance;
        }
    }
    // Past the last line's end, the characters that a truncation left out and the end itself.
    std::fill(xs.begin() + m_Lines.back().end, xs.end(), x);
    return xs;
}

int TextLayout::IndexAt(Vector2 point) const {
    if (m_Lines.empty())
        return 0;
    const auto found =
        std::ranges::find_if(m_Lines, [&](const TextLine& line) { return point.y >= line.top - line.height; });
    const TextLine& line = found != m_Lines.end() ? *found : m_Lines.back();
    // The caret after a line's last character would stand on the next line.
    const int last = &line == &m_Lines.back() ? line.end : line.end - 1;
    for (int i = line.begin; i < last; ++i) {
        if (point.x < m_Characters[i].pen.x + m_Characters[i].advance / 2)
            return i;
    }
    return last;
}
