#include "platform/ui/Text.h"

#include "platform/render/DrawTally.h"
#include "platform/render/Texture.h"
#include "platform/scene/FrameAccount.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/ShortFields.h"

ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
SHORT_FIELDS(Text, m_Text, m_Size, m_MinSize, m_Bold, m_Italic, m_Align, m_LineSpacing, m_LetterSpacing, m_Wrap,
             m_Truncate, m_Rich);

namespace {

constexpr float ITALIC_SLANT = 0.2f;
constexpr int MOST_ATTEMPTS = 3;

/// What the texts drawn in a frame may lay out, in characters, each size that a text may try counting again, and what
/// the frame's measures of texts laid out included: two texts at their bound, some twenty times what a screen of the
/// game's own lays out at once. A text that would pass it waits for the next frame, where one text that waited is laid
/// out whatever it costs, so that every text is drawn in the end; the game's short texts, which fit beside a long
/// one, do not wait for it.
constexpr int64_t FRAME_BUDGET = 2 * TextLayout::MOST_CHARACTERS;

/// What the frame that runs has laid out, for its budget. Outside a frame, as a screenshot draws, every text is laid
/// out when it is drawn.
struct FrameLayouts {
    bool isRunning = false;
    int64_t laidOutBefore = 0;
    /// Whether a text that had waited was laid out past the budget.
    bool isPassed = false;
};

PerRun<FrameLayouts> s_Frame;

/// Whether a text that lays out `characters` at most may be laid out now, to be drawn in this frame.
bool MayLayOut(int64_t characters, bool hasWaited) {
    FrameLayouts& frame = *s_Frame;
    if (!frame.isRunning || DrawTally::SoFar().charactersLaidOut - frame.laidOutBefore + characters <= FRAME_BUDGET)
        return true;
    return hasWaited && !std::exchange(frame.isPassed, true);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// Where a character may leave ink, outline and slant included: within an em of its pen and advance.
Rect Reach(const PlacedCharacter& character, Vector2 origin, float outline) {
    const float margin = character.size + outline;
    const Vector2 pen = origin + character.pen;
    return {pen.x - margin, pen.y - margin, character.advance + 2 * margin, character.size * 1.5f + 2 * margin};
}

} // namespace

EVERY_FRAME_AS(Input, "texts' budget") {
    *s_Frame = {.isRunning = true, .laidOutBefore = DrawTally::SoFar().charactersLaidOut};
}

EVERY_FRAME_AS(End, "texts' budget") {
    s_Frame->isRunning = false;
}

Text::Text() {
    SetRaycastTarget(false);
}

void Text::SetText(std::string_view text) {
    if (m_Text == text)
        return;
    m_Text = text;
    Invalidate();
}

float Text::PreferredWidth() {
    if (!m_PreferredWidth) {
        const TextStyle style{.size = static_cast<float>(m_Size),
                              .bold = m_Bold,
                              .rich = m_Rich,
                              .letterSpacing = m_LetterSpacing,
                              .wrap = false};
        m_PreferredWidth = TextLayout(m_Text, style, {}).Size().x;
    }
    return *m_PreferredWidth;
}

float Text::PreferredHeight() {
    const float width = GetNode()->LocalRect().width;
    if (!m_PreferredSizeAtWidth || m_PreferredSizeAtWidth->x != width) {
        TextStyle style = Style();
        style.truncate = false;
        style.minSize = 0;
        m_PreferredSizeAtWidth = Vector2{width, TextLayout(m_Text, style, {width, 0}).Size().y};
    }
    return m_PreferredSizeAtWidth->y;
}

const TextLayout& Text::GetLayout() {
    const Rect rect = GetNode()->LocalRect();
    const Vector2 box{rect.width, rect.height};
    if (m_LayoutBox != box) {
        m_Layout = TextLayout(m_Text, Style(), box);
        m_LayoutBox = box;
    }
    return m_Layout;
}

LayoutSize Text::Measure(Axis axis) {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::OnDisable() {
    Super::OnDisable();
    m_Atlas = {};
    m_Glyphs = GlyphLease();
}

void Text::Invalidate() {
    m_LayoutBox.reset();
    m_PreferredWidth.reset();
    m_PreferredSizeAtWidth.reset();
    SetMeshDirty();
    Layout::MarkDirty(GetNode());
}

TextStyle Text::Style() const {
    return {.size = static_cast<float>(m_Size),
            .bold = m_Bold,
            .italic = m_Italic,
            .rich = m_Rich,
            .lineSpacing = m_LineSpacing,
            .letterSpacing = m_LetterSpacing,
            .align = m_Align,
            .wrap = m_Wrap,
            .truncate = m_Truncate,
            .minSize = static_cast<float>(m_MinSize)};
}

bool Text::IsMeshStale() const {
    if (m_IsWaiting)
        return true;
    if (m_MadeArea && (!VisibleArea() || !Encloses(*m_MadeArea, *VisibleArea())))
        return true;
    // A glyph left out for want of room is asked for again once there is some.
    return m_Atlas != GlyphAtlas::Get().GetTexture() || (m_Glyphs.LacksGlyphs() && GlyphAtlas::Get().HasRoom(m_Glyphs));
}

void Text::PopulateMesh(UIMesh& mesh) {
    const auto outline = GetNode()->GetComponent<Outline>();
    const float outlineWidth = outline && outline->IsEnabled() ? outline->Width() : 0;
    const Rect rect = GetNode()->LocalRect();
    // A text that is not laid out for its rectangle yet and waits for a later frame shows nothing meanwhile, never
    // what it said before, and holds none of its glyphs.
    m_IsWaiting = m_LayoutBox != Vector2{rect.width, rect.height} &&
                  !MayLayOut(std::min<int64_t>(std::ssize(m_Text), TextLayout::MOST_CHARACTERS) *
                                 TextLayout::MostSizesTried(Style()),
                             m_IsWaiting);
    if (m_IsWaiting) {
        m_Glyphs = GlyphLease();
        return;
    }
    // An atlas that fills up halfway through is replaced, and the text begins again in the new one.
    const Vector2 origin{rect.x, rect.Max().y};
    const bool isReshaped = IsReshaped();
    m_MadeArea = isReshaped ? std::nullopt : AreaToMake(origin, outlineWidth);
    for (int attempt = 0; attempt < MOST_ATTEMPTS && (attempt == 0 || IsMeshStale()); ++attempt) {
        m_Atlas = GlyphAtlas::Get().GetTexture();
        mesh.Clear();
        // The glyphs of the last mesh are held until this one holds its own.
        GlyphLease glyphs(m_Served);
        for (const auto& character : GetLayout().Characters()) {
            // A hidden character (markup, an invisible one, or one truncated away) has nothing to draw, and gets its
            // empty quad only where an effect counts on one for every code point.
            if (character.hidden && !isReshaped)
                continue;
            if (!m_MadeArea || Reach(character, origin, outlineWidth).Overlaps(*m_MadeArea))
                AddCharacter(mesh, character, origin, outlineWidth, glyphs);
        }
        m_Glyphs = std::move(glyphs);
        DrawTally::AddTextMesh(std::ssize(mesh.vertices) / 4);
    }
}

bool Text::IsReshaped() const {
    return std::ranges::any_of(GetNode()->GetComponents<MeshEffect>(), [](const auto& effect) {
        return effect->IsEnabled() && effect->GetStage() == MeshEffect::Stage::Reshape;
    });
}

std::optional<Rect> Text::AreaToMake(Vector2 origin, float outline) {
    const std::optional<Rect>& visible = VisibleArea();
    if (!visible)
        return std::nullopt;
    const auto& characters = GetLayout().Characters();
    if (std::ranges::all_of(characters, [&](const PlacedCharacter& character) {
            return character.hidden || Encloses(*visible, Reach(character, origin, outline));
        })) {
        return std::nullopt;
    }
    // Quads for a band as large again on every side, so that a scroll or a move by less needs no new ones.
    return Rect{visible->x - visible->width, visible->y - visible->height, 3 * visible->width, 3 * visible->height};
}

void Text::AddCharacter(UIMesh& mesh, const PlacedCharacter& character, Vector2 origin, float outline,
                        GlyphLease& glyphs) const {
    const float scale = PixelScale();
    Glyph glyph;
    if (!character.hidden)
        glyph = GlyphAtlas::Get().Find(character.code, character.bold, character.size * scale, outline * scale, glyphs,
                                       scale);
    const Vector2 exact = (origin + character.pen) * scale;
    const Vector2 pen{std::round(exact.x), std::round(exact.y)};

    Color color = character.color.value_or(GetColor());
    if (character.color)
        color.a *= GetColor().a;
    mesh.AddQuad({(pen.x + glyph.box.x) / scale, (pen.y + glyph.box.y) / scale, glyph.box.width / scale,
                  glyph.box.height / scale},
                 color, glyph.uv);
    for (auto& vertex : std::span(mesh.vertices).last(4)) {
        vertex.outlineShift = glyph.outlineShift;
        if (character.italic)
            vertex.position.x += (vertex.position.y - pen.y / scale) * ITALIC_SLANT;
    }
}
