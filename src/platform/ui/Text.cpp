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

/// What the texts drawn in a frame may lay out, in characters placed, each size that a text tries counting again and
/// the measures of texts that the frame's layout took included: two texts at their bound, some twenty times what a
/// screen of the game's own lays out at once. Texts are laid out while the frame has laid out less, and one text that
/// waited is laid out in every frame whatever it costs; the others wait, drawing their last layout meanwhile. The rule
/// is at Text::WaitsForLayout.
constexpr int64_t FRAME_BUDGET = 2 * TextLayout::MOST_CHARACTERS;

/// The most work of a text of the game's own that is never held back: a label, a counter, a button's words or a line
/// of a message, at each size that it may try. Any text sent from outside waits its turn however short.
constexpr int64_t SHORT_TEXT = 512;

/// A text that waits for a frame to lay it out.
struct WaitingText {
    Handle<Text> text;
    /// The last frame that drew it.
    uint64_t drawnIn = 0;
};

/// What the frame that runs has laid out, for its budget, and the texts that wait. Outside a frame, as a screenshot
/// draws, every text is laid out when it is drawn.
struct FrameLayouts {
    bool isRunning = false;
    uint64_t frame = 0;
    int64_t laidOutBefore = 0;
    /// In the order that they began to wait, across frames.
    std::vector<WaitingText> queue;
    /// The first of the queue as the frame began, laid out in it whatever it costs.
    Handle<Text> turn;
    /// Whether the turn's text was drawn in this frame, and so lays out no more in it.
    bool isTurnTaken = false;

    int64_t LaidOut() const { return DrawTally::SoFar().charactersLaidOut - laidOutBefore; }
};

PerRun<FrameLayouts> s_Frame;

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
    FrameLayouts& frame = *s_Frame;
    frame.isRunning = true;
    ++frame.frame;
    frame.laidOutBefore = DrawTally::SoFar().charactersLaidOut;
    // A text that the last frame did not draw (hidden, disabled or gone) leaves the queue, so that it holds back no
    // other; drawn again, it waits at the back.
    std::erase_if(frame.queue,
                  [&](const WaitingText& waiting) { return !waiting.text || waiting.drawnIn + 1 < frame.frame; });
    frame.turn = frame.queue.empty() ? Handle<Text>() : frame.queue.front().text;
    frame.isTurnTaken = false;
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
    m_MostWork.reset();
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

int64_t Text::MostWork() const {
    if (!m_MostWork)
        m_MostWork = TextLayout::MostWork(m_Text, Style());
    return *m_MostWork;
}

// The frame's rule for the texts that it draws, so that whatever served text asks, a frame lays out less than
// FRAME_BUDGET and one text's most work, and every text comes within as many frames as there are texts waiting:
// - Outside a frame (a screenshot) every text is laid out at once, as is what is read of a text (GetLayout, its
//   preferred size).
// - The game's own short texts (a label, a counter) are laid out at once and never wait.
// - Texts wait in a queue in the order that they began to wait, kept across frames. The first of it as the frame
//   begins is laid out in that frame whatever it costs.
// - Any other text is laid out while what the frame has laid out, with the most that the first of the queue may still
//   lay out, is under FRAME_BUDGET, and then counts what its layout really did. It may pass the budget by its own
//   work, but no further text follows it.
// - A text that may not be laid out joins the back of the queue, or keeps its place there, and draws its last layout
//   with its glyphs held meanwhile, so that a text once drawn never shows blank. A text that changes every frame joins
//   the back again each time that it is laid out, and cannot keep another waiting.
bool Text::WaitsForLayout(bool needsLayout) {
    if (!needsLayout && !m_IsWaiting)
        return false;
    FrameLayouts& frame = *s_Frame;
    const Handle<Text> self(this);
    const bool isTurn = frame.turn == self;
    const Text* turn = frame.isTurnTaken ? nullptr : frame.turn.Get();
    frame.isTurnTaken |= isTurn;
    const bool waits = needsLayout && frame.isRunning && !isTurn && (m_Served || MostWork() > SHORT_TEXT) &&
                       frame.LaidOut() + (turn ? turn->MostWork() : 0) >= FRAME_BUDGET;
    const auto place = m_IsWaiting ? std::ranges::find(frame.queue, self, &WaitingText::text) : frame.queue.end();
    if (!waits) {
        if (place != frame.queue.end())
            frame.queue.erase(place);
        return false;
    }
    if (place == frame.queue.end())
        frame.queue.push_back({.text = self, .drawnIn = frame.frame});
    else
        place->drawnIn = frame.frame;
    return true;
}

void Text::PopulateMesh(UIMesh& mesh) {
    const auto outline = GetNode()->GetComponent<Outline>();
    const float outlineWidth = outline && outline->IsEnabled() ? outline->Width() : 0;
    const Rect rect = GetNode()->LocalRect();
    // A text that waits draws the layout that it last made, at its rectangle's corner; one that never made one draws
    // nothing yet.
    const bool waits = WaitsForLayout(m_LayoutBox != Vector2{rect.width, rect.height});
    if (!waits)
        GetLayout();
    // The attempts below look at the atlas alone.
    m_IsWaiting = false;
    // An atlas that fills up halfway through is replaced, and the text begins again in the new one.
    const Vector2 origin{rect.x, rect.Max().y};
    const bool isReshaped = IsReshaped();
    m_MadeArea = isReshaped ? std::nullopt : AreaToMake(origin, outlineWidth);
    for (int attempt = 0; attempt < MOST_ATTEMPTS && (attempt == 0 || IsMeshStale()); ++attempt) {
        m_Atlas = GlyphAtlas::Get().GetTexture();
        mesh.Clear();
        // The glyphs of the last mesh are held until this one holds its own.
        GlyphLease glyphs(m_Served);
        for (const auto& character : m_Layout.Characters()) {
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
    m_IsWaiting = waits;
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
    const auto& characters = m_Layout.Characters();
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
