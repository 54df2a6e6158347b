#include "platform/ui/Text.h"

#include <limits>
#include <ranges>
#include <unordered_map>

#include "platform/render/DrawTally.h"
#include "platform/render/Texture.h"
#include "platform/scene/FrameAccount.h"
#include "platform/scene/Screen.h"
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

/// What the two queues of texts share: their texts in the order that they began to wait, each found, joined and left
/// in one way.
template <class Entry>
class TurnQueue {
public:
    void Leave(const Text* text) {
        if (const Entry* entry = Find(text))
            m_Texts.erase(m_Texts.begin() + (entry - m_Texts.data()));
    }
    /// Those that waited in this frame, in the queue's order.
    std::vector<Handle<Text>> Waiting() const {
        std::vector<Handle<Text>> waiting;
        for (const Entry& entry : m_Texts) {
            if (entry.waitedIn == m_Frame && entry.text)
                waiting.push_back(entry.text);
        }
        return waiting;
    }

protected:
    const Entry* Find(const Text* text) const {
        const auto place = std::ranges::find(m_Texts, text, [](const Entry& entry) { return entry.text.Get(); });
        return place == m_Texts.end() ? nullptr : &*place;
    }
    Entry* Find(const Text* text) { return const_cast<Entry*>(std::as_const(*this).Find(text)); }
    /// Its entry, new at the back if it had none.
    Entry& Join(const Handle<Text>& text) {
        Entry* entry = Find(text.Get());
        return entry ? *entry : m_Texts.emplace_back(Entry{.text = text});
    }
    /// As a frame begins, a text that the last frame did not draw (hidden, disabled or gone) leaves, so that it holds
    /// back no other; drawn again, it waits at the back.
    void BeginFrame(uint64_t frame) {
        m_Frame = frame;
        std::erase_if(m_Texts, [&](const Entry& entry) { return !entry.text || entry.waitedIn + 1 < frame; });
    }

    std::vector<Entry> m_Texts;
    uint64_t m_Frame = 0;
};

struct LayoutEntry {
    Handle<Text> text;
    /// The last frame that drew it, and had it wait.
    uint64_t waitedIn = 0;
    /// What the frame set aside for it as it began, its most work, until its drawing takes it.
    int64_t held = 0;
};

/// The texts that wait for a frame to lay them out, in the order that they began to, across frames. So that whatever
/// served text asks, a frame lays out less than FRAME_BUDGET and one text's most work, texts that waited go before
/// those that have not, and a text comes within as many frames as the work ahead of it takes at the budget:
/// - Outside a frame (a screenshot) every text is laid out at once, as is what is read of a text (GetLayout, its
///   preferred size). The game's own short texts are laid out at once and never wait.
/// - The first of the queue as the frame begins is laid out in that frame whatever it costs.
/// - Each of the others is laid out while what the frame has laid out, with the most work of the texts ahead of it
///   that the frame has not drawn yet, is under FRAME_BUDGET, and none ahead of it had to wait in this frame; it then
///   counts what its layout really did. It may pass the budget by its own work, but no further text follows it.
/// - A text that has not waited is laid out only while what the frame has laid out, with the most work of every text
///   of the queue not drawn yet, is under FRAME_BUDGET, and no text had to wait in this frame.
/// - A text that may not be laid out joins the back, or keeps its place, and draws what it has meanwhile. One laid
///   out leaves the queue: a text that changes every frame joins the back again each time, and keeps no other waiting.
class LayoutQueue : public TurnQueue<LayoutEntry> {
public:
    using MostWork = int64_t (*)(const Text&);

    void BeginFrame(uint64_t frame) {
        TurnQueue::BeginFrame(frame);
        m_IsHeld = false;
        m_Turn = m_Texts.empty() ? Handle<Text>() : m_Texts.front().text;
    }
    /// Whether the text is laid out now, `laidOut` being what the frame has laid out so far; one that is not waits.
    bool Admit(const Handle<Text>& text, int64_t laidOut, MostWork mostWork) {
        Hold(mostWork);
        if (LaysOut(text.Get(), laidOut)) {
            Leave(text.Get());
            return true;
        }
        LayoutEntry& entry = Join(text);
        entry.held = 0;
        entry.waitedIn = m_Frame;
        return false;
    }

private:
    /// As the frame draws its first text, so that what each holds is its work once the frame's updates changed it:
    /// each holds its most work until it is drawn. One destroyed by the frame's updates holds nothing back.
    void Hold(MostWork mostWork) {
        if (std::exchange(m_IsHeld, true))
            return;
        std::erase_if(m_Texts, [](const LayoutEntry& entry) { return !entry.text; });
        for (LayoutEntry& entry : m_Texts)
            entry.held = mostWork(*entry.text);
    }
    bool LaysOut(const Text* text, int64_t laidOut) const {
        const LayoutEntry* entry = Find(text);
        if (entry && entry->text == m_Turn)
            return true;
        int64_t ahead = 0;
        for (const LayoutEntry& other : m_Texts) {
            if (&other == entry)
                break;
            if (other.waitedIn == m_Frame)
                return false;
            ahead += other.held;
        }
        return laidOut + ahead < FRAME_BUDGET;
    }

    bool m_IsHeld = false;
    /// The first of them as the frame began.
    Handle<Text> m_Turn;
};

struct GlyphEntry {
    Handle<Text> text;
    /// The last frame that drew it, and had it wait.
    uint64_t waitedIn = 0;
    /// The layout that it looked for glyphs for.
    uint64_t layout = 0;
    /// What it lacked as it asked at its last drawing, and what it lacked after it.
    int64_t asked = 0;
    int64_t lack = 0;
    /// Whether it is among the small lacks that go first in this frame.
    bool isFirst = false;
    /// Whether it shows its words already, as only the window or the atlas's fit changed: it takes what the others
    /// leave.
    bool isLast = false;
    /// For one that shows its words already: the frame in which it began to wait for the glyphs of its pass; and
    /// whether it has taken its turn among the others, as the frames left those like it none for a while.
    uint64_t since = 0;
    bool hasTurn = false;
    /// What the frame set aside for it as it began, until its drawing takes it.
    int64_t held = 0;
};

/// The texts laid out that wait for glyphs that the atlas does not have yet, in the order that they began to, across
/// frames. So that a frame draws no more than the atlas's budget and what the game's own short texts ask, spends all
/// of it while a text waits, lets a small lack never wait behind a large one, and lets none starve:
/// - What it counts, lacks, holds and the budget alike, is the atlas's raster work, in glyphs at the design size's
///   pixels (GlyphAtlas::GlyphWork): at the design size, a glyph each; in a larger window, fewer glyphs a frame.
/// - Outside a frame, and for the game's own short texts, every glyph is drawn at once.
/// - As the frame draws its first text, those of the queue that lack fewer than FEW_GLYPHS go first, in the queue's
///   order, each holding what it lacks from half of the budget (what the atlas has for the frame then); then the
///   others, in the queue's order, each holding what it lacks from what is left of the budget. So a small lack waits
///   only behind small ones (at least two of them a frame), and the first large one has at least half of the budget in
///   every frame.
/// - A text that shows its words already, and waits for glyphs only as the window's size or the atlas's fit changed
///   (Text::IsRedrawnOnly: it draws its old mesh stretched meanwhile), holds nothing and takes nothing as it is drawn:
///   it is given what the frame's budget has left as the frame ends, after the texts that waited for words that they
///   do not show yet. So a text that changed, or a page first shown, waits for none of them, which in a drag would
///   ask anew at every size for as long as the drag lasts; and those come once the others are drawn.
/// - But one that has waited Text::STARVED_FRAMES frames at its pass takes its turn as a text that begins to wait
///   then: behind those that wait already, ahead of the changes that come after it (a served text that changes every
///   frame to about as many new glyphs as the budget draws would otherwise leave it stretched for as long as it
///   changes). It still takes nothing as it is drawn, and has what it holds as the frame ends. A new pass (a drag's
///   next size) puts it last again. Its turn ends in the frame in which a change that waits behind it, or is laid out
///   anew and so joins behind it, has shown its old words for Text::STALE_FRAMES frames: that frame is the change's,
///   none takes a turn in it, and they take their turns again after it. So the changing text's own wait ends the
///   turns, whatever it lacks: it shows each new text within STALE_FRAMES, and the titles have every frame that it
///   leaves them, where a count of what the frames gave them had a changer that left them a little more than the
///   count keep them stretched for a hundred frames.
/// - A text, as it is drawn, may take what the frame's budget has left less what is held for those that go before it
///   and have not been drawn yet, and for a small one less what the large ones hold too: what one ahead did not use
///   goes to those behind it, and one that lacks more than it held takes what nobody holds.
/// - A text that has not waited takes what is left once every text of the queue holds what it lacks.
/// - What the frame's budget still has as the frame ends goes to the texts that waited in it, in the queue's order and
///   those that show their words already last (`Text::TakeWhatIsLeft`), which then make their meshes in the next
///   frame: a frame in which a text waits spends the whole budget, whatever order the texts are drawn in.
/// - A text whose layout changed (its text, its style or its box) leaves the queue, and asks again from the back once
///   it is laid out: what it lacks now is not what it waited for, and one that changes every frame keeps no other
///   waiting. What it drew meanwhile stays in the atlas. One that asked fewer than FEW_GLYPHS keeps its place, with a
///   guess of what it lacks now (what it asked and as many again, short of FEW_GLYPHS): a text that shows a new glyph
///   in every frame (a served line typed out) would otherwise join the back in every frame, never be given any, and
///   show what it showed for as long as a large text ahead of it waits. One that then lacks more takes what nobody
///   holds, and goes to the back at its next change.
/// - A text that the last frame did not draw leaves the queue, as one destroyed does.
class GlyphQueue : public TurnQueue<GlyphEntry> {
public:
    /// Which of the text's layouts it would draw now: Text::RELAID_OUT where it must be laid out again.
    using LayoutOf = uint64_t (*)(const Text&);
    /// Whether the text shows its words already, and asks for glyphs only as the window or the atlas changed.
    using IsRedrawnOnly = bool (*)(const Text&);
    /// The frame in which the text's words changed while it went on showing the old ones, if they did.
    using ChangedIn = std::optional<uint64_t> (*)(const Text&);

    void BeginFrame(uint64_t frame) {
        TurnQueue::BeginFrame(frame);
        m_IsHeld = false;
    }
    /// How much of the atlas's work the text may have done now, `left` being what the frame's budget has.
    int64_t Admit(const Text* text, int64_t left, LayoutOf layoutOf, IsRedrawnOnly isRedrawnOnly, ChangedIn changedIn) {
        Hold(layoutOf, isRedrawnOnly, changedIn, left);
        if (isRedrawnOnly(*text))
            return 0;
        GlyphEntry* entry = Find(text);
        int64_t held = 0;
        for (const GlyphEntry& other : m_Texts) {
            if (&other != entry && (!entry || other.isFirst != entry->isFirst || &other < entry))
                held += other.held;
        }
        if (entry)
            entry->held = 0;
        return std::max<int64_t>(left - held, 0);
    }
    /// The text still lacks glyphs for its layout after its drawing: it keeps its place, or joins the back. `asked` is
    /// what it lacked before, where it looked; `isLast`, whether it shows its words already.
    void Wait(const Handle<Text>& text, uint64_t layout, int64_t lack, bool isLast,
              std::optional<int64_t> asked = std::nullopt) {
        GlyphEntry& entry = Join(text);
        // One that shows its words already counts the frames since it began to wait at its pass.
        if (!isLast || !entry.isLast || asked || entry.since == 0) {
            entry.since = m_Frame;
            entry.hasTurn = false;
        }
        // One that has its turn takes what it holds as the frame ends.
        if (!entry.hasTurn)
            entry.held = 0;
        entry.isLast = isLast;
        entry.waitedIn = m_Frame;
        entry.layout = layout;
        entry.lack = lack;
        entry.asked = asked.value_or(std::max(entry.asked, lack));
    }
    /// Those that waited in this frame, in the order that they go.
    std::vector<Handle<Text>> Waiting() const {
        std::vector<Handle<Text>> waiting;
        for (const int tier : {0, 1, 2}) {
            for (const GlyphEntry& entry : m_Texts) {
                if (Tier(entry) == tier && entry.waitedIn == m_Frame && entry.text)
                    waiting.push_back(entry.text);
            }
        }
        return waiting;
    }

private:
    /// The small lacks, the others, and those that show their words already.
    static int Tier(const GlyphEntry& entry) { return IsLast(entry) ? 2 : entry.isFirst ? 0 : 1; }
    static bool IsLast(const GlyphEntry& entry) { return entry.isLast && !entry.hasTurn; }
    /// As the frame draws its first text, so that what each holds is what it lacks once the frame's updates changed it,
    /// from what the atlas's budget has for the frame then.
    void Hold(LayoutOf layoutOf, IsRedrawnOnly isRedrawnOnly, ChangedIn changedIn, int64_t budget) {
        if (std::exchange(m_IsHeld, true))
            return;
        std::erase_if(m_Texts, [](const GlyphEntry& entry) { return !entry.text; });
        const auto isChanged = [&](const GlyphEntry& entry) { return layoutOf(*entry.text) != entry.layout; };
        const auto isRelaid = [&](const GlyphEntry& entry) {
            return entry.asked >= Text::FEW_GLYPHS && isChanged(entry);
        };
        // A turn ends in the frame in which a change that waits behind it (or is laid out anew, and so joins behind
        // it) has shown its old words for STALE_FRAMES frames, counting the one in which its words changed (the last
        // frame, for a change made between frames): that frame is the change's, and so it shows its new words within
        // STALE_FRAMES whatever the turns had left it. None takes a turn then either.
        const auto isDue = [&](const GlyphEntry& entry) {
            const std::optional<uint64_t> since = changedIn(*entry.text);
            return since && m_Frame >= *since + Text::STALE_FRAMES;
        };
        bool isDueBehind =
            std::ranges::any_of(m_Texts, [&](const GlyphEntry& entry) { return isRelaid(entry) && isDue(entry); });
        const bool turnsBegin = !isDueBehind;
        for (GlyphEntry& entry : std::views::reverse(m_Texts)) {
            if (entry.hasTurn && isDueBehind) {
                entry.hasTurn = false;
                // It may take its turn again in the next frame, as the turn began STARVED_FRAMES after it at the
                // least.
                entry.since = m_Frame + 1 - Text::STARVED_FRAMES;
            }
            isDueBehind = isDueBehind || isDue(entry);
        }
        std::erase_if(m_Texts, isRelaid);
        // Those that take their turn now go behind every text that waits already.
        std::vector<GlyphEntry> turns;
        std::erase_if(m_Texts, [&](GlyphEntry& entry) {
            if (isChanged(entry))
                entry.lack = std::min(2 * entry.asked + 1, Text::FEW_GLYPHS - 1);
            entry.isLast = isRedrawnOnly(*entry.text);
            if (!turnsBegin || !entry.isLast || entry.hasTurn || m_Frame < entry.since + Text::STARVED_FRAMES)
                return false;
            entry.hasTurn = true;
            turns.push_back(std::move(entry));
            return true;
        });
        std::ranges::move(turns, std::back_inserter(m_Texts));
        int64_t few = budget / 2;
        int64_t held = 0;
        for (GlyphEntry& entry : m_Texts) {
            entry.isFirst = !IsLast(entry) && entry.lack < Text::FEW_GLYPHS && entry.lack <= few;
            entry.held = entry.isFirst ? entry.lack : 0;
            few -= entry.held;
            held += entry.held;
        }
        for (GlyphEntry& entry : m_Texts) {
            if (!entry.isFirst && !IsLast(entry)) {
                entry.held = std::min(entry.lack, std::max<int64_t>(budget - held, 0));
                held += entry.held;
            }
        }
    }

    bool m_IsHeld = false;
};

/// What the frame that runs has laid out, for its budget, and the texts that wait. Outside a frame, as a screenshot
/// draws, every text is laid out and its glyphs drawn when it is drawn.
struct FrameLayouts {
    bool isRunning = false;
    uint64_t frame = 0;
    int64_t laidOutBefore = 0;
    LayoutQueue layouts;
    GlyphQueue glyphs;
    /// The texts enabled that hold a mesh, and for each the last frame that readied it: one that its canvas draws is
    /// readied in every frame in which its mesh draws from an older texture of the atlas.
    struct Readied {
        Handle<Text> text;
        uint64_t frame = 0;
    };
    std::unordered_map<const Text*, Readied> withMesh;
    /// The atlas's texture as the frame began: a text drawn in the frame whose mesh draws from another is readied in
    /// it.
    const Texture* atlasAtStart = nullptr;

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
    frame.layouts.BeginFrame(frame.frame);
    frame.glyphs.BeginFrame(frame.frame);
    // A program that draws no text makes no atlas.
    const GlyphAtlas* atlas = GlyphAtlas::IfMade();
    frame.atlasAtStart = atlas ? atlas->GetTexture().Get() : nullptr;
}

EVERY_FRAME_AS(End, "texts' budget") {
    Text::TakeWhatIsLeft();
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
                              .family = m_Family,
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
    s_Frame->withMesh.erase(this);
    m_Atlas = {};
    m_Glyphs = GlyphLease();
    m_Pending = GlyphLease();
    // Its glyphs given back, the mesh it had is no longer one to go on drawing.
    m_Wait = Wait::None;
    m_Shown = Shown::NoMesh;
    m_ChangedIn.reset();
    m_RoomSince.reset();
}

void Text::Invalidate() {
    if (!m_ChangedIn && (m_Shown == Shown::Part || m_Shown == Shown::Whole))
        m_ChangedIn = s_Frame->frame;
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
            .family = m_Family,
            .rich = m_Rich,
            .lineSpacing = m_LineSpacing,
            .letterSpacing = m_LetterSpacing,
            .align = m_Align,
            .wrap = m_Wrap,
            .truncate = m_Truncate,
            .minSize = static_cast<float>(m_MinSize)};
}

bool Text::IsMeshStale() const {
    // A text that waits readies its mesh again at each drawing, which costs it nothing until its turn.
    if (m_Wait != Wait::None)
        return true;
    if (m_MadeArea && (!VisibleArea() || !Encloses(*m_MadeArea, *VisibleArea())))
        return true;
    // A glyph left out for want of room is asked for again once there is some; the text that holds the most room
    // gives some back when a smaller one needs it.
    const GlyphAtlas& atlas = GlyphAtlas::Get();
    return m_Atlas != atlas.GetTexture() || (m_Glyphs.LacksGlyphs() && atlas.HasRoom(m_Glyphs)) ||
           atlas.IsAskedToYield(m_Glyphs);
}

int64_t Text::MostWork() const {
    if (!m_MostWork)
        m_MostWork = TextLayout::MostWork(m_Text, Style());
    return *m_MostWork;
}

bool Text::IsShortOwnText() const {
    return !m_Served && MostWork() <= SHORT_TEXT;
}

bool Text::IsRedrawnOnly() const {
    if ((m_Shown != Shown::Part && m_Shown != Shown::Whole) || m_ChangedIn)
        return false;
    return m_MadeOnScreen != std::pair{Screen::Width(), Screen::Height()} ||
           (m_Atlas != GlyphAtlas::Get().GetTexture() && m_MadeOfLayout == m_LayoutsMade);
}

bool Text::IsOverdue() const {
    // A new box, a new window or the atlas's fit change no words, but a text that waits for room for them could wait
    // for as long as the atlas stays full at its largest side: it waits no longer than a changed one.
    const auto since = [](const std::optional<uint64_t>& frame) {
        return frame && s_Frame->frame >= *frame + STALE_FRAMES;
    };
    return since(m_ChangedIn) || since(m_RoomSince);
}

bool Text::IsRelaidOut(const Text& text) {
    const Rect rect = text.GetNode()->LocalRect();
    return text.m_LayoutBox != Vector2{rect.width, rect.height};
}

uint64_t Text::LayoutNow(const Text& text) {
    return IsRelaidOut(text) ? RELAID_OUT : text.m_LayoutsMade;
}

void Text::TakeWhatIsLeft() {
    // No text asked for glyphs yet: none waits, and no mesh draws from an older texture.
    GlyphAtlas* const made = GlyphAtlas::IfMade();
    if (!made)
        return;
    GlyphAtlas& atlas = *made;
    const auto spend = [&] {
        for (const Handle<Text>& text : s_Frame->glyphs.Waiting()) {
            if (atlas.WorkLeft() <= 0)
                return;
            // One whose layout changed since it was drawn asks again in the next frame. One still drawing the mesh that
            // it made at another scale (a window's new size) is put back at that scale once drawn, while what it lacks
            // is at the scale that it was drawn at in this frame, which its last pass holds.
            if (text->m_Wait != Wait::Glyphs || !text->IsActiveAndEnabled() || IsRelaidOut(*text) || !text->m_LastPass)
                continue;
            GlyphPass now = text->PassNow();
            now.scale = text->m_LastPass->scale;
            if (*text->m_LastPass != now)
                continue;
            text->FindGlyphs(atlas.WorkLeft());
            s_Frame->glyphs.Wait(text, text->m_LayoutsMade, text->m_Pending.Undrawn(), text->IsRedrawnOnly());
        }
        // Then those that wait to be laid out again, in their turns, for what their last layout lacked: a text that
        // changes keeps most of its glyphs, and finds them drawn once it is laid out.
        for (const Handle<Text>& text : s_Frame->layouts.Waiting()) {
            if (atlas.WorkLeft() <= 0)
                return;
            if (text->IsActiveAndEnabled() && text->m_Pending.Undrawn() > 0 && text->m_LastPass &&
                text->m_LastPass->layout == text->m_LayoutsMade)
                text->FindGlyphs(atlas.WorkLeft());
        }
    };
    spend();

    // A text that its canvas did not draw (faded out with its panel, or on a canvas not shown) is told nothing, and its
    // mesh would hold the texture of a larger window, and its copy on the device, until it is shown again: it gives
    // its mesh and glyphs up, as a text disabled does, and is made anew once drawn, as a text newly shown is.
    FrameLayouts& frame = *s_Frame;
    if (atlas.TextureBytes() == int64_t{atlas.GetTexture()->Width()} * atlas.GetTexture()->Height())
        return;
    std::erase_if(frame.withMesh, [&](const auto& entry) {
        const auto& [handle, readiedIn] = entry.second;
        if (!handle)
            return true;
        Text& text = *handle;
        // One whose texture the atlas replaced within the frame may have been drawn before that.
        if (text.m_Atlas == atlas.GetTexture() || text.m_Atlas.Get() == frame.atlasAtStart || readiedIn == frame.frame)
            return false;
        text.m_Atlas = {};
        text.m_Glyphs = GlyphLease();
        text.m_Pending = GlyphLease();
        text.m_Wait = Wait::None;
        text.m_Shown = Shown::NoMesh;
        text.m_ChangedIn.reset();
        text.m_RoomSince.reset();
        text.SetMeshDirty();
        return true;
    });
}

// A text that must make its mesh again is laid out, then has the atlas draw the glyphs that it lacks, and then makes
// its mesh. Until all of that is done it goes on drawing the mesh that it has, or nothing if it has none, and costs
// nothing more: so a text once drawn never shows blank, and one drawn whole never shows in part, unless its text
// changed STALE_FRAMES ago, or it has waited that long for room, and the atlas still has no room for its new glyphs.
bool Text::ReadyMesh() {
    s_Frame->withMesh[this] = {Handle<Text>(this), s_Frame->frame};
    m_Wait = TakeTurn();
    // One that waits with no mesh of its own yet makes an empty one, and holds that.
    return m_Wait == Wait::None || m_Shown == Shown::NoMesh;
}

Text::Wait Text::TakeTurn() {
    const Rect rect = GetNode()->LocalRect();
    if (m_LayoutBox != Vector2{rect.width, rect.height}) {
        if (WaitsForLayout())
            return Wait::Layout;
        GetLayout();
    } else {
        // Laid out meanwhile, for a reading.
        if (m_Wait == Wait::Layout)
            s_Frame->layouts.Leave(this);
        // Asked to give room back, it makes its mesh now without what it gives back, whatever else it waits for.
        if (GlyphAtlas::Get().IsAskedToYield(m_Glyphs))
            return Wait::None;
        // While the atlas has no room for what its new mesh lacks, a text drawn whole goes on drawing the mesh it has.
        if (m_Wait == Wait::Room && !GlyphAtlas::Get().HasRoom(m_Pending) && !IsOverdue())
            return Wait::Room;
    }
    return DrawsGlyphs();
}

bool Text::WaitsForLayout() {
    FrameLayouts& frame = *s_Frame;
    if (!frame.isRunning || IsShortOwnText()) {
        if (m_Wait == Wait::Layout)
            frame.layouts.Leave(this);
        return false;
    }
    return !frame.layouts.Admit(Handle<Text>(this), frame.LaidOut(), [](const Text& text) { return text.MostWork(); });
}

int64_t Text::GlyphAllowance() {
    // A short text of the game's own that only the window or the atlas's fit changed shows its words meanwhile, and a
    // drag through many sizes would draw all of them again in every frame: its glyphs take what the frame leaves.
    if (!s_Frame->isRunning || (IsShortOwnText() && !IsRedrawnOnly()))
        return std::numeric_limits<int64_t>::max();
    return s_Frame->glyphs.Admit(
        this, GlyphAtlas::Get().WorkLeft(), &LayoutNow, [](const Text& text) { return text.IsRedrawnOnly(); },
        [](const Text& text) { return text.m_ChangedIn; });
}

Text::GlyphPass Text::PassNow() {
    const auto outline = GetNode()->GetComponent<Outline>();
    const float outlineWidth = outline && outline->IsEnabled() ? outline->Width() : 0;
    const Rect rect = GetNode()->LocalRect();
    const Vector2 origin{rect.x, rect.Max().y};
    return {.layout = m_LayoutsMade,
            .scale = PixelScale(),
            .outline = outlineWidth,
            .area = IsReshaped() ? std::nullopt : AreaToMake(origin, outlineWidth)};
}

void Text::FindGlyphs(int64_t allowance) {
    const GlyphPass& pass = *m_LastPass;
    const Rect rect = GetNode()->LocalRect();
    const Vector2 origin{rect.x, rect.Max().y};
    // What it holds from now on, before what it held is given back.
    GlyphLease pending(m_Served);
    if (allowance < std::numeric_limits<int64_t>::max())
        pending.AllowDrawing(allowance);
    for (const auto& character : m_Layout.Characters()) {
        if (!character.hidden && (!pass.area || Reach(character, origin, pass.outline).Overlaps(*pass.area)))
            GlyphAtlas::Get().Find(character.code, character.bold, character.size * pass.scale,
                                   pass.outline * pass.scale, pending, pass.scale, character.family);
    }
    m_Pending = std::move(pending);
}

Text::Wait Text::DrawsGlyphs() {
    const GlyphPass pass = PassNow();
    const int64_t allowance = GlyphAllowance();
    GlyphQueue& queue = s_Frame->glyphs;
    // One that waits for glyphs, with none to draw in this frame, lacks what it lacked.
    if (allowance == 0 && m_Pending.Undrawn() > 0 && m_LastPass == pass) {
        queue.Wait(Handle<Text>(this), m_LayoutsMade, m_Pending.Undrawn(), IsRedrawnOnly());
        return Wait::Glyphs;
    }
    m_LastPass = pass;
    FindGlyphs(allowance);
    if (m_Pending.Undrawn() > 0) {
        const int64_t drawn = allowance - m_Pending.MayDraw();
        queue.Wait(Handle<Text>(this), m_LayoutsMade, m_Pending.Undrawn(), IsRedrawnOnly(),
                   drawn + m_Pending.Undrawn());
        return Wait::Glyphs;
    }
    queue.Leave(this);
    if (!m_Pending.LacksGlyphs())
        return Wait::None;
    // Short of room, the text that holds the most of it gives some back to a smaller one, in a later frame. One drawn
    // whole goes on drawing the mesh that it has meanwhile; once its text is STALE_FRAMES old, or it has waited for
    // room that long (the room may be held by a text that is not drawn, and so never gives any back), or when it is
    // the one asked to give room back, it shows what fits.
    GlyphAtlas& atlas = GlyphAtlas::Get();
    atlas.AskForRoom(m_Pending);
    if (m_Shown != Shown::Whole || IsOverdue() || atlas.IsAskedToYield(m_Glyphs))
        return Wait::None;
    if (!m_RoomSince)
        m_RoomSince = s_Frame->frame;
    return Wait::Room;
}

void Text::PopulateMesh(UIMesh& mesh) {
    // One that waits with nothing to show yet.
    if (m_Wait != Wait::None) {
        m_Atlas = GlyphAtlas::Get().GetTexture();
        m_Glyphs = GlyphLease(m_Served);
        m_MadeArea.reset();
        m_Shown = Shown::Nothing;
        return;
    }
    const auto outline = GetNode()->GetComponent<Outline>();
    const float outlineWidth = outline && outline->IsEnabled() ? outline->Width() : 0;
    const Rect rect = GetNode()->LocalRect();
    GetLayout();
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
    m_Shown = m_Glyphs.LacksGlyphs() ? Shown::Part : Shown::Whole;
    m_ChangedIn.reset();
    m_RoomSince.reset();
    m_MadeOnScreen = {Screen::Width(), Screen::Height()};
    m_MadeOfLayout = m_LayoutsMade;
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
                                       scale, character.family);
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
