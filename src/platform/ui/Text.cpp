#include "platform/ui/Text.h"

#include <limits>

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
/// screen of the game's own lays out at once. The rule is at Text::WaitsForLayout.
constexpr int64_t FRAME_BUDGET = 2 * TextLayout::MOST_CHARACTERS;

/// The most work of a text of the game's own that is never held back: a label, a counter, a button's words or a line
/// of a message, at each size that it may try. Any text sent from outside waits its turn however short.
constexpr int64_t SHORT_TEXT = 512;

/// A text that waits for a frame to lay it out, or to draw its glyphs.
struct WaitingText {
    Handle<Text> text;
    /// The last frame that drew it.
    uint64_t drawnIn = 0;
    /// The last frame in which it was drawn and had to wait.
    uint64_t heldBackIn = 0;
    /// For a layout, its most work; for glyphs, those that it still lacks. As of its last drawing, and then of the
    /// frame's start.
    int64_t work = 0;
    /// What the frame set aside for it as it began, until its drawing takes it: its most work, for a layout; for
    /// glyphs, those that it may draw.
    int64_t granted = 0;
};

/// The texts that wait in one queue, in the order that they began to, across frames.
struct Queue {
    std::vector<WaitingText> texts;
    /// What the frame set aside for the texts of the queue, that those not drawn yet still hold.
    int64_t held = 0;
    /// Whether a text that has not waited may take what is left: every text of the queue was given all that it asks
    /// for, and none was held back in this frame.
    bool isOpen = true;

    WaitingText* Find(const Text* text) {
        const auto place =
            std::ranges::find(texts, text, [](const WaitingText& waiting) { return waiting.text.Get(); });
        return place == texts.end() ? nullptr : &*place;
    }
    /// Takes the text out of the queue, and gives back what was set aside for it.
    void Leave(const Text* text) {
        if (WaitingText* waiting = Find(text)) {
            held -= waiting->granted;
            texts.erase(texts.begin() + (waiting - texts.data()));
        }
    }
    /// Drawn again, the text keeps its place with what it now waits for; new, it joins the back.
    void Wait(const Handle<Text>& text, uint64_t frame, int64_t work) {
        WaitingText* waiting = Find(text.Get());
        if (!waiting)
            waiting = &texts.emplace_back(WaitingText{.text = text});
        waiting->drawnIn = frame;
        waiting->heldBackIn = frame;
        waiting->work = work;
        isOpen = false;
    }
    /// Sets aside for each, in the queue's order, what it asks for while `budget` holds, and what is left of it for
    /// the one past that.
    void Grant(int64_t budget) {
        held = 0;
        for (WaitingText& waiting : texts) {
            waiting.granted = std::min(waiting.work, std::max<int64_t>(budget - held, 0));
            held += waiting.granted;
        }
        isOpen = held < budget || texts.empty();
    }
};

/// What the frame that runs has laid out and drawn, for its budgets, and the texts that wait. Outside a frame, as a
/// screenshot draws, every text is laid out and its glyphs drawn when it is drawn.
struct FrameLayouts {
    bool isRunning = false;
    uint64_t frame = 0;
    int64_t laidOutBefore = 0;
    int64_t drawnBefore = 0;
    /// The atlas's texture as the frame began.
    const Texture* atlas = nullptr;
    /// Whether the first text drawn in the frame gave the queues their turns: as late as that, so that what each text
    /// asks is what it asks once the frame's updates have changed it.
    bool isGranted = false;
    /// Texts that wait for a layout.
    Queue layouts;
    /// The first of them as the frame began, laid out in it whatever it costs.
    Handle<Text> turn;
    /// Texts laid out that wait for glyphs that the atlas does not have yet.
    Queue glyphs;

    int64_t LaidOut() const { return DrawTally::SoFar().charactersLaidOut - laidOutBefore; }
    int64_t Drawn() const { return DrawTally::SoFar().glyphsDrawn - drawnBefore; }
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
    frame.drawnBefore = DrawTally::SoFar().glyphsDrawn;
    frame.atlas = GlyphAtlas::Get().GetTexture().Get();
    frame.isGranted = false;
    // A text that the last frame did not draw (hidden, disabled or gone) leaves the queues, so that it holds back no
    // other; drawn again, it waits at the back.
    for (Queue* queue : {&frame.layouts, &frame.glyphs}) {
        std::erase_if(queue->texts,
                      [&](const WaitingText& waiting) { return !waiting.text || waiting.drawnIn + 1 < frame.frame; });
        for (WaitingText& waiting : queue->texts)
            waiting.granted = 0;
        queue->held = 0;
        queue->isOpen = queue->texts.empty();
    }
    frame.turn = frame.layouts.texts.empty() ? Handle<Text>() : frame.layouts.texts.front().text;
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
        ++m_LayoutsMade;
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
    m_Pending = GlyphLease();
    // Its glyphs given back, the mesh it had is no longer one to go on drawing.
    m_HasMesh = false;
    m_IsWhole = false;
    m_IsWaitingForRoom = false;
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
    // A text that waits is asked at each drawing whether it still holds its mesh, which costs it nothing until its
    // turn.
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

bool Text::IsShortOwnText() const {
    return !m_Served && MostWork() <= SHORT_TEXT;
}

void Text::GrantTurns() {
    FrameLayouts& frame = *s_Frame;
    if (std::exchange(frame.isGranted, true))
        return;
    // Each text of the queue holds its most work until it is drawn, so that those ahead of it and its own are still
    // within the budget.
    Queue& layouts = frame.layouts;
    // One destroyed by the frame's updates holds nothing back.
    std::erase_if(layouts.texts, [](const WaitingText& waiting) { return !waiting.text; });
    layouts.held = 0;
    for (WaitingText& waiting : layouts.texts) {
        waiting.work = waiting.granted = waiting.text->MostWork();
        layouts.held += waiting.work;
    }
    layouts.isOpen = true;
    // Nor does one that waited for glyphs: a list built again by each frame's updates would otherwise have every new
    // line wait behind the lines it replaced, and never be drawn.
    std::erase_if(frame.glyphs.texts, [](const WaitingText& waiting) { return !waiting.text; });
    frame.glyphs.Grant(FRAME_GLYPHS);
}

// A text that must make its mesh again is laid out, then has the atlas draw the glyphs that it lacks, and then makes
// its mesh. Until all of that is done it goes on drawing the mesh that it has, or nothing if it has none, and costs
// nothing more: so a text once drawn never shows blank, and one drawn whole never shows in part.
bool Text::HoldsMesh() {
    const Rect rect = GetNode()->LocalRect();
    if (m_LayoutBox != Vector2{rect.width, rect.height}) {
        m_IsWaitingForRoom = false;
        if (WaitsForLayout())
            return KeepsShowing();
        GetLayout();
    } else {
        if (m_IsWaiting)
            s_Frame->layouts.Leave(this);
        // While the atlas has no room for what its new mesh lacks, a text drawn whole goes on drawing the mesh it has.
        if (m_IsWaitingForRoom && !GlyphAtlas::Get().HasRoom(m_Pending))
            return KeepsShowing();
    }
    if (!DrawsGlyphs())
        return KeepsShowing();
    m_IsWaiting = false;
    return false;
}

bool Text::KeepsShowing() {
    m_IsWaiting = true;
    if (m_HasMesh)
        return true;
    // One that has shown nothing yet makes an empty mesh, and holds that.
    m_ShowsNothingYet = true;
    return false;
}

// The frame's rule for the texts that it lays out, so that whatever served text asks, a frame lays out less than
// FRAME_BUDGET and one text's most work, texts that waited go before those that have not, and a text comes within as
// many frames as the work ahead of it in the queue takes at the budget:
// - Outside a frame (a screenshot) every text is laid out at once, as is what is read of a text (GetLayout, its
//   preferred size).
// - The game's own short texts (a label, a counter) are laid out at once and never wait.
// - Texts wait in a queue in the order that they began to wait, kept across frames. The first of it as the frame
//   begins is laid out in that frame whatever it costs.
// - Each of the others is laid out while what the frame has laid out, with the most work of the texts ahead of it in
//   the queue that the frame has not drawn yet, is under FRAME_BUDGET, and none ahead of it had to wait in this
//   frame; it then counts what its layout really did. It may pass the budget by its own work, but no further text
//   follows it.
// - A text that has not waited is laid out only while what the frame has laid out, with the most work of every text
//   of the queue not drawn yet, is under FRAME_BUDGET, and no text had to wait in this frame.
// - A text that may not be laid out joins the back of the queue, or keeps its place there, and draws what it has
//   meanwhile. A text that changes every frame joins the back again each time that it is laid out, and cannot keep
//   another waiting.
bool Text::WaitsForLayout() {
    FrameLayouts& frame = *s_Frame;
    if (!frame.isRunning || IsShortOwnText()) {
        if (m_IsWaiting)
            frame.layouts.Leave(this);
        return false;
    }
    GrantTurns();
    Queue& queue = frame.layouts;
    bool laysOut = false;
    if (WaitingText* waiting = m_IsWaiting ? queue.Find(this) : nullptr) {
        int64_t ahead = 0;
        bool isBehindOneHeldBack = false;
        for (const WaitingText* other = queue.texts.data(); other != waiting; ++other) {
            ahead += other->granted;
            isBehindOneHeldBack |= other->heldBackIn == frame.frame;
        }
        laysOut = waiting->text == frame.turn || (!isBehindOneHeldBack && frame.LaidOut() + ahead < FRAME_BUDGET);
    } else {
        laysOut = queue.isOpen && frame.LaidOut() + queue.held < FRAME_BUDGET;
    }
    if (laysOut) {
        queue.Leave(this);
        return false;
    }
    if (WaitingText* waiting = queue.Find(this))
        queue.held -= std::exchange(waiting->granted, 0);
    queue.Wait(Handle<Text>(this), frame.frame, MostWork());
    return true;
}

// The frame's rule for the glyphs that its texts have the atlas draw, so that a frame draws no more than FRAME_GLYPHS
// and what the game's own short texts ask, and a text's glyphs are drawn in the order that texts began to ask:
// - Outside a frame, and for the game's own short texts, every glyph is drawn at once.
// - Texts that lack glyphs wait in a queue of their own, in the order that they began to, kept across frames. As the
//   frame draws its first text, it sets aside for each of the queue, in its order, all the glyphs that it lacks while
//   the budget holds, and what is left of the budget for the one past that.
// - A text that has not waited may draw what is left of the budget once the queue was given all that it lacks and
//   none waited in this frame.
int64_t Text::GlyphAllowance() {
    FrameLayouts& frame = *s_Frame;
    if (!frame.isRunning || IsShortOwnText())
        return std::numeric_limits<int64_t>::max();
    GrantTurns();
    // A frame in which the atlas grew has spent its glyphs' time on that: the texts that wait keep what was set aside
    // for them, for the next frame.
    if (GlyphAtlas::Get().GetTexture().Get() != frame.atlas)
        return 0;
    Queue& queue = frame.glyphs;
    if (WaitingText* waiting = queue.Find(this)) {
        queue.held -= waiting->granted;
        return std::exchange(waiting->granted, 0);
    }
    return queue.isOpen ? std::max<int64_t>(FRAME_GLYPHS - frame.Drawn() - queue.held, 0) : 0;
}

bool Text::DrawsGlyphs() {
    const auto outline = GetNode()->GetComponent<Outline>();
    const float outlineWidth = outline && outline->IsEnabled() ? outline->Width() : 0;
    const Rect rect = GetNode()->LocalRect();
    const Vector2 origin{rect.x, rect.Max().y};
    const std::optional<Rect> area = IsReshaped() ? std::nullopt : AreaToMake(origin, outlineWidth);
    const float scale = PixelScale();
    const GlyphPass pass{.layout = m_LayoutsMade, .scale = scale, .outline = outlineWidth, .area = area};
    const int64_t allowance = GlyphAllowance();
    FrameLayouts& frame = *s_Frame;
    // One that waits for glyphs, with none to draw in this frame, lacks what it lacked.
    if (allowance == 0 && m_Pending.Undrawn() > 0 && m_LastPass == pass) {
        frame.glyphs.Wait(Handle<Text>(this), frame.frame, m_Pending.Undrawn());
        return false;
    }
    m_LastPass = pass;
    // What it holds from now on, before what it held is given back.
    GlyphLease pending(m_Served);
    if (allowance < std::numeric_limits<int64_t>::max())
        pending.AllowDrawing(allowance);
    for (const auto& character : m_Layout.Characters()) {
        if (!character.hidden && (!area || Reach(character, origin, outlineWidth).Overlaps(*area)))
            GlyphAtlas::Get().Find(character.code, character.bold, character.size * scale, outlineWidth * scale,
                                   pending, scale);
    }
    m_Pending = std::move(pending);
    if (m_Pending.Undrawn() > 0) {
        frame.glyphs.Wait(Handle<Text>(this), frame.frame, m_Pending.Undrawn());
        return false;
    }
    frame.glyphs.Leave(this);
    m_IsWaitingForRoom = m_Pending.LacksGlyphs() && m_IsWhole;
    return !m_IsWaitingForRoom;
}

void Text::PopulateMesh(UIMesh& mesh) {
    m_HasMesh = true;
    if (std::exchange(m_ShowsNothingYet, false)) {
        m_Atlas = GlyphAtlas::Get().GetTexture();
        m_Glyphs = GlyphLease(m_Served);
        m_MadeArea.reset();
        m_IsWhole = false;
        return;
    }
    const auto outline = GetNode()->GetComponent<Outline>();
    const float outlineWidth = outline && outline->IsEnabled() ? outline->Width() : 0;
    const Rect rect = GetNode()->LocalRect();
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
    m_Pending = GlyphLease(m_Served);
    m_IsWaitingForRoom = false;
    m_IsWhole = !m_Glyphs.LacksGlyphs();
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
