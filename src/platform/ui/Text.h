#pragma once

#include <limits>

#include "platform/text/GlyphLease.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

/// Shows a text in its rectangle. Unlike other graphics it lets touches through, unless told otherwise.
/// A mesh effect that reshapes it gets one quad for each code point of the text, blanks and markup included. Without
/// such an effect, the hidden characters (markup, invisible ones, those truncated away) make no quad, and a text that
/// its canvas shows only in part makes quads for the characters in and near that part alone.
/// A frame's drawing lays out a bounded number of characters for its texts, and has the glyph atlas draw a bounded
/// number of glyphs: a text past either waits its turn and draws the mesh that it has meanwhile (nothing, if it has
/// none yet). The game's own short texts never wait, but for the glyphs that the window's new size alone asks of them:
/// those come from what a frame leaves, after the texts that wait to show their words, while the mesh that the text
/// has, its words at the old size, is drawn stretched with its canvas.
class Text : public Graphic, public LayoutSource {
    COMPONENT(Text, Graphic);

public:
    /// A text that lacks fewer glyphs than this (a changed price, a count, a name) has them drawn ahead of larger
    /// ones, within STALE_FRAMES: counted as the atlas's work, in glyphs at the design size's pixels.
    static constexpr int64_t FEW_GLYPHS = 64;
    /// The frames in which a text that changed may go on showing what it showed, while what its new text needs is
    /// drawn or found room for: past them, it shows its new text, in part if it must. A larger lack of glyphs takes
    /// the frames that the glyphs ahead of it take.
    static constexpr uint64_t STALE_FRAMES = 3;
    /// The frames that a text that waits only as the window or the atlas's fit changed waits at one size behind the
    /// texts that wait to show their words before it takes turns ahead of the changes that come after it: more than
    /// the frames that a fit or a growth of the atlas, or a change drawn within STALE_FRAMES, may take the budget for,
    /// and no more than a few.
    static constexpr uint64_t STARVED_FRAMES = 4;

    Text();

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    int FontSize() const { return m_Size; }
    void SetFontSize(int size) { SetStyleField(m_Size, size); }
    /// Above 0, a text that does not fit its rectangle shrinks as far as this size.
    int MinFontSize() const { return m_MinSize; }
    void SetMinFontSize(int size) { SetStyleField(m_MinSize, size); }
    bool IsBold() const { return m_Bold; }
    void SetBold(bool bold) { SetStyleField(m_Bold, bold); }
    void SetItalic(bool italic) { SetStyleField(m_Italic, italic); }
    void SetFontFamily(FontFamily family) { SetStyleField(m_Family, family); }
    Alignment GetAlignment() const { return m_Align; }
    void SetAlignment(Alignment align) { SetStyleField(m_Align, align); }
    /// From line to line is TextLayout::LINE_HEIGHT x the font size x this.
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { SetStyleField(m_LineSpacing, spacing); }
    /// Whether lines break at the rectangle's width.
    bool Wraps() const { return m_Wrap; }
    void SetWrap(bool wrap) { SetStyleField(m_Wrap, wrap); }
    /// Whether lines that pass the rectangle's height are left out.
    void SetTruncate(bool truncate) { SetStyleField(m_Truncate, truncate); }
    /// Whether the tags color, size, b and i apply.
    bool IsRich() const { return m_Rich; }
    void SetRich(bool rich) { SetStyleField(m_Rich, rich); }
    /// Whether the text came from outside the game, as a served page's: its characters then never take the room in
    /// the glyph atlas that the game's own texts need, and those larger than the game's own largest text are drawn at
    /// that size and stretched.
    void SetServed(bool served) { SetMeshField(m_Served, served); }
    bool IsServed() const { return m_Served; }
    /// Shows a text that came from outside the game (what a server's answer holds, what another player wrote), marked
    /// served: what a screen calls for each such text that it shows, in place of SetText.
    void SetServedText(std::string_view text) {
        SetServed(true);
        SetText(text);
    }

    // The three measures are right at once after any change, also on an inactive node.

    /// The width of the longest line when none is wrapped.
    float PreferredWidth();
    /// The height of all lines at the rectangle's present width.
    float PreferredHeight();
    /// The text as it stands in the rectangle. Its origin is the rectangle's top-left corner.
    const TextLayout& GetLayout();

    /// Whether its mesh left out a character for want of room in the glyph atlas; it is made again once there is some.
    /// A text once drawn whole goes on drawing that mesh rather than one that lacks glyphs.
    bool LacksGlyphs() const { return m_Glyphs.LacksGlyphs(); }

    /// Has the atlas draw what the frame's budget has left for the texts that waited for glyphs in it, in their turns,
    /// and then for those that wait to be laid out again: they make their meshes in the next frame. Those that it did
    /// not draw give up a mesh made in an older texture of the atlas. The frame's end calls it.
    static void TakeWhatIsLeft();

    const Texture* MainTexture() const override { return m_Atlas.Get(); }
    LayoutSize Measure(Axis axis) override;
    void OnFieldsSet() override { Invalidate(); }

protected:
    void OnDisable() override;
    void PopulateMesh(UIMesh& mesh) override;
    bool IsMeshStale() const override;
    bool ReadyMesh() override;
    bool IsPixelExact() const override { return true; }

private:
    /// Why a text goes on drawing the mesh that it has rather than make a new one.
    enum class Wait : uint8_t {
        /// It makes its mesh whenever that is out of date.
        None,
        /// The frame has laid out what it may.
        Layout,
        /// The atlas lacks glyphs that its next mesh needs, and the frame has drawn what it may.
        Glyphs,
        /// Drawn whole, it waits for room in the atlas for glyphs that its next mesh needs.
        Room,
    };
    /// What the mesh that a text has draws.
    enum class Shown : uint8_t {
        /// None was made since it was enabled: the mesh that it has is not one to draw.
        NoMesh,
        /// An empty mesh, as it waits to be drawn for the first time.
        Nothing,
        /// Its layout, less glyphs that found no room in the atlas.
        Part,
        /// Every glyph of its layout.
        Whole,
    };

    /// What the glyphs that m_Pending holds and lacks were looked for with.
    struct GlyphPass {
        uint64_t layout = 0;
        float scale = 0;
        float outline = 0;
        std::optional<Rect> area;
        bool operator==(const GlyphPass&) const = default;
    };

    template <class T>
    void SetStyleField(T& field, T value) {
        if (std::exchange(field, value) != value)
            Invalidate();
    }

    void Invalidate();
    TextStyle Style() const;
    /// The most characters that its layout places, each size tried counting again.
    int64_t MostWork() const;
    /// Whether it is of the game's own and short enough that it never waits.
    bool IsShortOwnText() const;
    /// Whether its words and style are those that its mesh shows, and what asks it for glyphs is the window's new size
    /// (its box may follow it) or, in the same box, the atlas's new texture (a fit that gave back the glyphs that the
    /// mesh still draws from the old one). Those glyphs then wait, even for a short text of the game's own, for what
    /// the frame leaves at its end, while the mesh that it has shows the same words, stretched with its canvas.
    bool IsRedrawnOnly() const;
    /// Whether it must be laid out again, as its text, style or box changed since its layout.
    static bool IsRelaidOut(const Text& text);
    /// Which of its layouts (m_LayoutsMade) it would draw now: RELAID_OUT where it must be laid out again.
    static uint64_t LayoutNow(const Text& text);
    static constexpr uint64_t RELAID_OUT = std::numeric_limits<uint64_t>::max();
    /// Lays out and has the atlas draw what its next mesh needs, as far as the frame lets it: what it still waits for.
    Wait TakeTurn();
    /// Whether it waits for a later frame to lay it out, by the frame's budget.
    bool WaitsForLayout();
    /// How many glyphs that the atlas lacks it may have drawn now, by the frame's budget.
    int64_t GlyphAllowance();
    /// Has the atlas draw what its next mesh needs, within its allowance, and holds it: what it then waits for.
    Wait DrawsGlyphs();
    /// What its glyphs would be looked for with now.
    GlyphPass PassNow();
    /// Has the atlas draw what its layout needs, as m_LastPass looked for it, `allowance` of those that it lacks at
    /// most, and holds them in m_Pending.
    void FindGlyphs(int64_t allowance);
    /// Whether its text changed STALE_FRAMES or more ago and the mesh that it has still shows what it was, or its mesh,
    /// drawn whole, has waited that long for room for a new one that its box, the window or the atlas's fit asked for.
    bool IsOverdue() const;
    void AddCharacter(UIMesh& mesh, const PlacedCharacter& character, Vector2 origin, float outline,
                      GlyphLease& glyphs) const;
    /// Whether an effect on its node reshapes it, and so counts on a quad for every code point.
    bool IsReshaped() const;
    /// Where the quads of the layout that it draws are made, in the node's plane: none for all of them.
    std::optional<Rect> AreaToMake(Vector2 origin, float outline);

    std::string m_Text;
    int m_Size = 24;
    int m_MinSize = 0;
    bool m_Bold = false;
    FontFamily m_Family = FontFamily::Game;
    bool m_Italic = false;
    Alignment m_Align = Alignment::Center;
    float m_LineSpacing = 1;
    float m_LetterSpacing = 0;
    bool m_Wrap = true;
    bool m_Truncate = false;
    bool m_Rich = true;

    /// The last layout made, which a text that waits for a new one keeps drawing.
    TextLayout m_Layout;
    /// The box that m_Layout was made for, while it is the text's present layout.
    std::optional<Vector2> m_LayoutBox;
    mutable std::optional<int64_t> m_MostWork;
    std::optional<float> m_PreferredWidth;
    std::optional<Vector2> m_PreferredSizeAtWidth;
    bool m_Served = false;
    /// The texture that the mesh was made for, and the glyphs that it draws.
    Ref<Texture> m_Atlas;
    GlyphLease m_Glyphs;
    /// The glyphs that its next mesh needs, as far as the atlas has them, held while it waits for the rest.
    GlyphLease m_Pending;
    /// Why it draws the mesh that it has rather than a new one.
    Wait m_Wait = Wait::None;
    /// What the mesh that it has draws.
    Shown m_Shown = Shown::NoMesh;
    /// The frame in which its text or style changed since its mesh was made, while that mesh shows what it was.
    std::optional<uint64_t> m_ChangedIn;
    /// The frame in which its mesh, drawn whole, began to wait for room in the atlas for a new one, while that mesh
    /// shows it as it was.
    std::optional<uint64_t> m_RoomSince;
    std::optional<GlyphPass> m_LastPass;
    /// Counts the layouts made.
    uint64_t m_LayoutsMade = 0;
    /// Where its quads were made, when they were not made for every character.
    std::optional<Rect> m_MadeArea;
    /// The screen's width and height when its mesh was made, and the layout (m_LayoutsMade) that it drew.
    std::pair<int, int> m_MadeOnScreen;
    uint64_t m_MadeOfLayout = 0;
};
