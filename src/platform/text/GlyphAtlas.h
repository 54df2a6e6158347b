#pragma once

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Core.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphLease.h"

class Texture;
struct GlyphBitmap;

struct Glyph {
    Rect box; ///< In pixels from the pen, y up. No width for a character without ink, or one left out.
    Rect uv;
    float outlineShift = 0; ///< The outline's picture lies this far right of `uv`, in the same box.
};

/// The one texture that holds the characters drawn, each at the size in pixels at which it is shown. It is cut into
/// square plots, each packed in rows; when it is full, the plot used longest ago whose glyphs no lease holds is emptied
/// and used again in place, so that moving between screens redraws only what is new and makes no texture.
class GlyphAtlas {
public:
    /// The largest size, in units, of the game's own texts: the theme's title size, which no layout in `content/`
    /// passes. A served character larger than this (times the canvas's pixels per unit) is drawn at this size and
    /// stretched, as what a page shows large is headings, where a sharp outline matters less than the room it takes.
    static constexpr float LARGEST_OWN_TEXT_SIZE = 40;

    /// The raster work that it may do in a frame for the texts that take turns, beside that of the game's own short
    /// texts, in glyphs at the design size's pixels: at some 16 microseconds each, a few milliseconds, so that a screen
    /// of a page's kanji takes a few frames and no frame passes its time. In a larger window each glyph of the game's
    /// own is drawn at more pixels and counts for more (GlyphWork), so that a frame draws fewer of them and takes as
    /// long. A frame in which the texture grew, which costs as much, draws none after that.
    static constexpr int64_t FRAME_GLYPHS = 256;

    static GlyphAtlas& Get();
    /// The atlas where something asked for it already, else none: what a frame's end looks at without making it, so
    /// that a program that draws no text makes no atlas.
    static GlyphAtlas* IfMade();
    /// What the frame's budget has left for a lease given an allowance (GlyphLease::AllowDrawing), in glyphs at the
    /// design size's pixels: none once the texture grew in the frame.
    int64_t WorkLeft() const;
    /// What drawing a glyph that it does not have yet costs, in glyphs at the design size's pixels: the square of how
    /// many times the design's pixels it is drawn at in this window, the game's own glyphs up to the sharp scale and
    /// served ones at the design's, and one in a window no larger than the design size (which draws them no faster).
    double GlyphWork(bool isServed) const;
    /// A frame begins, with the whole of its budget, and with the window's fit where the window has kept its size for
    /// SETTLE_FRAMES since it changed: a fit makes the texture anew, which costs as much as a frame's glyphs, and the
    /// frame then draws none.
    void BeginFrame();
    /// The frames for which a window that changed keeps its size before the atlas is fitted to it.
    static constexpr int SETTLE_FRAMES = 15;

    /// The glyph, held from now on by `lease`. When the texture is full, a larger one with the same glyphs takes its
    /// place, up to the largest side, and the glyphs found before belong to the old texture. Full at that side, a plot
    /// that no lease holds is emptied for it, the one used longest ago. A glyph that still finds no room is left out
    /// (no box), with a warning in the log once in a run, and the lease tells so: what is shown at once never makes
    /// the atlas give way frame after frame, nor takes what another mesh that is shown draws. A served glyph larger
    /// than the game's own largest text at `pixelsPerUnit` is drawn at that size and stretched. In a window larger than
    /// the design size the largest side grows with the window's scale, up to twice the design's, where the device takes
    /// it; in a window larger than that side holds as the design's holds the design size, every glyph is drawn smaller
    /// and stretched. A served glyph never grows the texture past the design's side, and is drawn at the design's
    /// pixels and stretched. No texture passes the device's side: on a smaller device every glyph is drawn at the
    /// pixels that its side holds. A glyph of the plot that a lease is asked to give back is left out, for any lease,
    /// until that plot is taken.
    Glyph Find(char32_t code, bool bold, float pixelSize, float outlinePixels, GlyphLease& lease,
               float pixelsPerUnit = 1, FontFamily family = FontFamily::Game);
    const Ref<Texture>& GetTexture() const { return m_Texture; }
    /// Whether a glyph that `lease` found no room for would find some now: what a mesh that lacks glyphs waits for.
    bool HasRoom(const GlyphLease& lease) const;
    /// Asks for room for what `lease` found none for: the lease that holds the most plots, where it holds more than
    /// `lease`, is asked to give one back, which goes to the first text that needs it. One request stands at a time.
    void AskForRoom(const GlyphLease& lease);
    /// Whether `lease` is asked to give room back: its mesh is then made again without the glyphs of the plot that it
    /// gives back, which it finds no room for until that plot was taken.
    bool IsAskedToYield(const GlyphLease& lease) const;
    /// The bytes of the textures that it made and that still live: its own, and older ones that meshes still draw.
    int64_t TextureBytes() const;
    /// How many times the design size a window may be, in each side, for the game's own glyphs or served ones to be
    /// drawn at its pixels: past that, they are drawn smaller and stretched.
    float SharpWindowScale(bool isServed = false) const;
    /// Fits the texture now to the side that the screen's present size needs and sends it to the device: what texts
    /// grew it to, as at the design size, times the window's scale, in whole plots up to the largest side. It grows to
    /// that where the window is larger than the design size, and is given back down to it where the window became
    /// smaller. The host calls it as the game starts, so that no frame of play pays for the growth of what is shown
    /// first, and a frame calls it once the window kept a new size (WindowChanged); past that, texts grow it as they
    /// ask, as at the design size.
    void FitWindow();
    /// The host calls it as its window changes size: the fit waits until the window has kept its size for
    /// SETTLE_FRAMES, so that a window dragged through a hundred sizes is fitted once, where it stops, and none of the
    /// drag's frames makes the texture anew (a fit at 3072 a side took some 13 ms here, on the device's side mostly).
    /// Meanwhile texts grow it as they ask, as at any size.
    void WindowChanged() { m_FitIn = SETTLE_FRAMES; }

private:
    friend class GlyphLease;

    struct Shelf {
        int y = 0; ///< From the plot's corner.
        int height = 0;
        int used = 0;
    };
    struct Plot {
        int x = 0;
        int y = 0;
        std::vector<Shelf> shelves;
        /// The glyphs placed in it.
        std::vector<int> slots;
        /// Of them, those that some lease holds: a plot is emptied only when none is.
        int held = 0;
        /// When a glyph in it was last found, by the atlas's own count.
        uint64_t lastUsed = 0;
        /// The window's scale when it took its first glyph: glyphs are drawn at the window's pixels.
        float windowScale = 1;
    };
    struct Slot {
        uint64_t key = 0;
        /// At the size at which it was asked for, before any stretch.
        Glyph glyph;
        /// None for a glyph without ink, and for a free slot.
        int plot = -1;
        int holders = 0;
        bool isFree = false;
        /// Its plot was given back with a larger texture: found no more, and freed once no lease holds it.
        bool isGone = false;
    };
    struct Space {
        int plot = 0;
        int x = 0;
        int y = 0;
    };

    GlyphAtlas();
    /// The side that a window of `scale` times the design size needs for the game's own glyphs to be drawn at its
    /// pixels, in whole plots, up to twice the design's and the device's own.
    static int SideForWindow(float scale);
    /// The least side of whole plots that holds `side`.
    static int WholePlots(float side);
    /// Lets the texture grow to the side that a window of `scale` times the design size needs.
    void AllowWindow(float scale);
    /// The side past which the game's own glyphs or served ones do not grow the texture: never past the device's.
    int LargestSide(bool isServed) const;
    /// How many times the design size the screen is, in its shorter measure.
    static float WindowScale();
    /// A texture of `side` in place of the one it has, with the texels that both sides hold, and every glyph's place
    /// in it: the old side.
    int Resize(int side);
    /// A texture of `side` in place of the one it has, keeping its glyphs.
    void Grow(int side);
    /// A texture of the smaller `side`, keeping the glyphs that lie within it.
    void Shrink(int side);
    void Free(int slot);
    void AddPlots(int fromSide);
    std::optional<int> Add(uint64_t key, const GlyphBitmap& bitmap, float enlarge, bool isServed, uint64_t measure);
    int NewSlot(const Slot& slot);
    std::optional<Space> FindSpace(int width, int height, bool isServed);
    std::optional<Space> PlaceIn(int plot, int width, int height);
    bool IsInZone(const Plot& plot, bool isServed) const;
    /// The plot used longest ago, of those in the zone that no lease holds and that hold glyphs, drawn for a window of
    /// another scale than `otherThan` where that is given.
    std::optional<int> LeastRecentlyUsed(bool isServed, std::optional<float> otherThan = std::nullopt) const;
    void Evict(int plot);
    void SweepInkless();
    void LeaveOut(uint64_t measure, bool isServed);
    void Hold(int slot);
    void Release(int slot);
    /// The plots in the zone that `lease` holds glyphs in, and for each whether it alone holds them.
    std::vector<std::pair<int, bool>> PlotsHeld(const GlyphLease& lease, bool isServed) const;

    Ref<Texture> m_Texture;
    std::vector<Weak<Texture>> m_Made;
    std::unordered_map<uint64_t, int> m_Index;
    std::vector<Slot> m_Slots;
    std::vector<int> m_FreeSlots;
    std::vector<Plot> m_Plots;
    /// For the game's glyphs and for served ones, the plot that new ones go on filling; none before the first.
    std::array<int, 2> m_OpenPlot{-1, -1};
    uint64_t m_Uses = 0;
    int m_InklessSlots = 0;
    /// The side past which the texture does not grow: the design's, until a larger window asks for more.
    int m_LargestSide;
    /// The window's scale that the largest side was last fitted to, or raised for.
    float m_FittedScale = 1;
    /// The side that texts grew the texture to, as at the design size: a growth in a larger window counts for its side
    /// over the window's scale. A window's fit takes this times its scale, and gives back what passes that.
    int m_DesignSizeSide;
    /// For the game's glyphs and for served ones, the smallest size and outline, in steps, that found no room since
    /// room was last made: a new glyph as large is left out without being drawn first.
    std::array<uint64_t, 2> m_LeftOutFrom;
    /// Every lease that lives, so that the one that holds the most room can be asked to give some back.
    std::unordered_set<const GlyphLease*> m_Leases;
    /// A plot that a lease is asked to give back, until a glyph of another takes it, or for a few frames: a lease that
    /// no mesh draws with gives nothing back, and holds the plot's glyphs from nobody for longer.
    struct Yield {
        const GlyphLease* lease = nullptr;
        int plot = 0;
        int64_t askedIn = 0;
    };
    std::optional<Yield> m_Yield;
    /// The work that the frame that runs did for leases given an allowance, and whether the texture grew in it.
    double m_WorkSpent = 0;
    bool m_HasGrown = false;
    /// The frames left before the window's fit, since the window last changed; none once it was fitted.
    int m_FitIn = 0;
    /// The plot asked for, while that stands.
    const Yield* Yielding() const;
};
