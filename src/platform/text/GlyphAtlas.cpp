#include "platform/text/GlyphAtlas.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/render/DrawTally.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/scene/FrameAccount.h"
#include "platform/scene/Screen.h"
#include "platform/text/Font.h"

namespace {

constexpr int FIRST_SIDE = 1024;
/// The largest side at the canvas's design size, a pixel to a unit: what the screens of the game and the pages it shows
/// were measured against.
constexpr int DESIGN_SIDE = 4096;
/// The largest side for a larger window, where the device takes it: four times the room, for glyphs drawn at up to
/// twice the design's pixels. A larger texture would take more memory than the window's own pictures.
constexpr int LARGE_WINDOW_SIDE = 8192;
/// The side of a plot: the unit in which room is taken back. Small enough that a screen's worth of glyphs takes a
/// share of the plots and leaves the rest to the screens around it; large enough to hold four glyphs of the largest
/// size.
constexpr int PLOT_SIDE = 512;
/// Larger characters are drawn at this size and stretched.
constexpr float LARGEST_PIXEL_SIZE = 256;
/// Sizes are told apart to a quarter of a pixel.
constexpr float STEPS_PER_PIXEL = 4;
/// Clear pixels on every side of a glyph, so that filtering neither cuts its edge nor reaches a neighbour.
constexpr int MARGIN = 1;
constexpr int SHELF_STEP = 8;
/// Served glyphs lie in the plots above this share of the side, so that the rest is always there for the game's own
/// texts, however much a served page shows at once.
constexpr int SERVED_ROWS_NUMERATOR = 3;
constexpr int SERVED_ROWS_DENOMINATOR = 4;
/// Glyphs without ink take no room, but each is remembered: past this many, those that nobody holds are forgotten.
constexpr int MOST_INKLESS = 4096;
constexpr uint64_t NONE_LEFT_OUT = std::numeric_limits<uint64_t>::max();
/// The frames for which a plot asked for is kept from others: long enough for the text that holds it to make its mesh
/// again, and the one that asked to take it.
constexpr int64_t YIELD_FRAMES = 4;

/// Whether the log was told that glyphs are left out: once in a run, however often it happens.
PerRun<bool> s_IsWarned;

void CopyFlipped(const std::vector<uint8_t>& source, int width, int height, uint8_t* target, int stride) {
    for (int row = 0; row < height; ++row)
        std::copy_n(&source[row * width], width, target + (height - 1 - row) * stride);
}

/// The width and height that a glyph takes in a plot, margins and outline included.
std::pair<int, int> CellOf(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * MARGIN;
    return {bitmap.outline.empty() ? width : 2 * width, bitmap.height + 2 * MARGIN};
}

int ShelfHeight(int height) {
    return (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
}

/// A blank texture, which takes memory and the device's time only for the rows written into it: a growth costs what
/// it keeps, not its side. Each write sends the row on either side of what it wrote, which is all that filtering
/// samples past it.
Ref<Texture> NewTexture(int side) {
    auto texture = MakeRef<Texture>(side, side, PixelFormat::Alpha8);
    texture->SetSentAsWritten();
    return texture;
}

} // namespace

GlyphAtlas::GlyphAtlas() : m_Texture(NewTexture(FIRST_SIDE)), m_LargestSide(DESIGN_SIDE), m_DesignSizeSide(FIRST_SIDE) {
    DrawTally::AddAtlasTexture();
    m_Made.emplace_back(m_Texture);
    m_LeftOutFrom.fill(NONE_LEFT_OUT);
    AddPlots(0);
}

/// The atlas, once something asked for it: a program that draws no text makes none.
GlyphAtlas* s_Atlas = nullptr;

EVERY_FRAME_AS(Input, "glyphs' budget") {
    if (s_Atlas)
        s_Atlas->BeginFrame();
}

void GlyphAtlas::BeginFrame() {
    m_WorkSpent = 0;
    m_HasGrown = false;
    if (m_FitIn > 0 && --m_FitIn == 0)
        FitWindow();
}

GlyphAtlas& GlyphAtlas::Get() {
    // Never destroyed: texts give their glyphs back while the program exits.
    static GlyphAtlas& atlas = *(s_Atlas = new GlyphAtlas);
    return atlas;
}

GlyphAtlas* GlyphAtlas::IfMade() {
    return s_Atlas;
}

Glyph GlyphAtlas::Find(char32_t code, bool bold, float pixelSize, float outlinePixels, GlyphLease& lease,
                       float pixelsPerUnit, FontFamily family) {
    // What a screen shows at the design size takes its share of the design's texture. In a window larger than that,
    // its glyphs take more pixels, and the atlas a larger texture where the device takes one: four times the room,
    // for a window twice as large. In a larger window yet, every glyph is drawn at the pixels that that room holds
    // and stretched, so that what fits at the design size fits at any size of the window. A served text's glyphs keep
    // to the design's texture and are drawn at its pixels: the larger one would take 48 MiB more, and its copy on
    // the device as much, for what came from outside.
    const float window = WindowScale();
    if (window > m_FittedScale)
        AllowWindow(window);
    const float drawn = std::min(1.f, SharpWindowScale(lease.m_IsServed) / window);
    // A page's heading takes as much room as the game's largest title and no more: however large a page asks for it,
    // a screen of served text then fits beside the screens around it.
    const float largest = lease.m_IsServed
                              ? std::clamp(LARGEST_OWN_TEXT_SIZE * pixelsPerUnit * drawn, 1.f, LARGEST_PIXEL_SIZE)
                              : LARGEST_PIXEL_SIZE;
    const float stretch = std::max({pixelSize / largest, 1 / drawn, 1.f});
    const auto steps = [&](float pixels) {
        return static_cast<uint64_t>(
            RoundToInt(std::clamp(pixels / stretch, 0.f, LARGEST_PIXEL_SIZE) * STEPS_PER_PIXEL));
    };
    const uint64_t size = std::max<uint64_t>(steps(pixelSize), STEPS_PER_PIXEL);
    const uint64_t outline = steps(std::min(outlinePixels, pixelSize / 2));
    const uint64_t key =
        code | size << 32 | outline << 44 | static_cast<uint64_t>(bold) << 56 | static_cast<uint64_t>(family) << 57;

    int slot = 0;
    if (const auto found = m_Index.find(key); found != m_Index.end()) {
        slot = found->second;
        // The plot given back keeps its glyphs until another's takes it, but gives them to none.
        if (const Yield* yield = Yielding(); yield && m_Slots[slot].plot == yield->plot) {
            lease.m_LacksGlyphs = true;
            return {};
        }
    } else {
        // While no room can be made, what is as large as a glyph that found none is left out without being drawn.
        const uint64_t measure = size + 2 * outline;
        const bool mayFit = HasRoom(lease) || measure < m_LeftOutFrom[lease.m_IsServed];
        const double work = GlyphWork(lease.m_IsServed);
        if (mayFit && (lease.m_MayDraw <= 0 || (lease.m_IsBudgeted && WorkLeft() <= 0))) {
            // Drawn in a later frame, within that frame's allowance.
            lease.m_Undrawn += work;
            return {};
        }
        std::optional<int> added;
        if (mayFit) {
            const float drawnSize = static_cast<float>(size) / STEPS_PER_PIXEL;
            const float drawnOutline = static_cast<float>(outline) / STEPS_PER_PIXEL;
            lease.m_MayDraw -= work;
            if (lease.m_IsBudgeted)
                m_WorkSpent += work;
            DrawTally::AddGlyphDrawn();
            GlyphBitmap bitmap = Font::Get(bold, family).Render(code, drawnSize, drawnOutline);
            // Ink that passes a plot (a wide character with a thick outline) is drawn smaller and stretched.
            float enlarge = 1;
            if (const auto [width, height] = CellOf(bitmap); width > PLOT_SIDE || ShelfHeight(height) > PLOT_SIDE) {
                enlarge = static_cast<float>(std::max(width, height)) / static_cast<float>(PLOT_SIDE - SHELF_STEP);
                bitmap = Font::Get(bold, family).Render(code, drawnSize / enlarge, drawnOutline / enlarge);
            }
            added = Add(key, bitmap, enlarge, lease.m_IsServed, measure);
        }
        if (!added) {
            lease.m_LacksGlyphs = true;
            if (!std::exchange(*s_IsWarned, true))
                Log::Warning("The characters shown at once need more than the glyph atlas holds{}: those that do not "
                             "fit are left out until shown texts give back room",
                             lease.m_IsServed ? " for served text" : "");
            return {};
        }
        slot = *added;
    }
    Hold(slot);
    lease.m_Slots.push_back(slot);
    if (m_Slots[slot].plot >= 0)
        m_Plots[m_Slots[slot].plot].lastUsed = ++m_Uses;
    Glyph glyph = m_Slots[slot].glyph;
    glyph.box = {glyph.box.x * stretch, glyph.box.y * stretch, glyph.box.width * stretch, glyph.box.height * stretch};
    return glyph;
}

int64_t GlyphAtlas::WorkLeft() const {
    return m_HasGrown ? 0 : FRAME_GLYPHS - static_cast<int64_t>(std::ceil(m_WorkSpent));
}

double GlyphAtlas::GlyphWork(bool isServed) const {
    // The rasteriser's time follows a glyph's pixels, which grow with the square of its size: a frame of a window
    // twice the design size that drew the design's count of glyphs would take four times as long. A glyph drawn
    // smaller than the design's pixels counts as one, so that the budget at the design size and below is what it was.
    const double scale = std::max(1.f, std::min(WindowScale(), SharpWindowScale(isServed)));
    return scale * scale;
}

bool GlyphAtlas::HasRoom(const GlyphLease& lease) const {
    if (m_Texture->Width() < LargestSide(lease.m_IsServed))
        return true;
    // What the lease gave back is not room for it.
    const Yield* yield = Yielding();
    const int givenBack = yield && yield->lease == &lease ? yield->plot : -1;
    for (int index = 0; index < Count(m_Plots); ++index) {
        if (m_Plots[index].held == 0 && index != givenBack && IsInZone(m_Plots[index], lease.m_IsServed))
            return true;
    }
    return false;
}

void GlyphAtlas::AskForRoom(const GlyphLease& lease) {
    if (Yielding() || m_Texture->Width() < LargestSide(lease.m_IsServed))
        return;
    const size_t asked = PlotsHeld(lease, lease.m_IsServed).size();
    const GlyphLease* largest = nullptr;
    std::vector<std::pair<int, bool>> held;
    for (const GlyphLease* other : m_Leases) {
        if (other == &lease)
            continue;
        std::vector<std::pair<int, bool>> plots = PlotsHeld(*other, lease.m_IsServed);
        if (plots.size() > std::max(asked, held.size())) {
            largest = other;
            held = std::move(plots);
        }
    }
    // It gives back the plot used longest ago of those that it alone holds.
    std::optional<int> oldest;
    for (const auto& [plot, isAlone] : held) {
        if (isAlone && (!oldest || m_Plots[plot].lastUsed < m_Plots[*oldest].lastUsed))
            oldest = plot;
    }
    if (!oldest)
        return;
    m_Yield = Yield{.lease = largest, .plot = *oldest, .askedIn = Time::FrameCount()};
    for (int& open : m_OpenPlot) {
        if (open == *oldest)
            open = -1;
    }
}

bool GlyphAtlas::IsAskedToYield(const GlyphLease& lease) const {
    const Yield* yield = Yielding();
    return yield && yield->lease == &lease &&
           std::ranges::any_of(lease.m_Slots, [&](int slot) { return m_Slots[slot].plot == yield->plot; });
}

const GlyphAtlas::Yield* GlyphAtlas::Yielding() const {
    return m_Yield && Time::FrameCount() < m_Yield->askedIn + YIELD_FRAMES ? &*m_Yield : nullptr;
}

std::vector<std::pair<int, bool>> GlyphAtlas::PlotsHeld(const GlyphLease& lease, bool isServed) const {
    // For each plot, how many of its glyphs the lease holds alone, against how many are held.
    std::unordered_map<int, int> alone;
    for (const int slot : lease.m_Slots) {
        const int plot = m_Slots[slot].plot;
        if (plot >= 0 && IsInZone(m_Plots[plot], isServed))
            alone[plot] += m_Slots[slot].holders == 1;
    }
    std::vector<std::pair<int, bool>> plots;
    for (const auto& [plot, count] : alone)
        plots.emplace_back(plot, count == m_Plots[plot].held);
    return plots;
}

float GlyphAtlas::SharpWindowScale(bool isServed) const {
    return static_cast<float>(LargestSide(isServed)) / static_cast<float>(DESIGN_SIDE);
}

int GlyphAtlas::LargestSide(bool isServed) const {
    // A device that takes less than the design's side (OpenGL ES 3 promises 2048) holds the atlas to its own, and what
    // fits at the design size is drawn at the pixels that that side holds, and stretched. Asked before anything opened
    // the context (the game opens its window first), it is not opened for this.
    const int device = Graphics::KnownLargestTextureSide().value_or(DESIGN_SIDE);
    return std::min(isServed ? DESIGN_SIDE : m_LargestSide, std::max(device, FIRST_SIDE));
}

float GlyphAtlas::WindowScale() {
    return std::min(static_cast<float>(Screen::Width()) / Screen::DEFAULT_WIDTH,
                    static_cast<float>(Screen::Height()) / Screen::DEFAULT_HEIGHT);
}

int GlyphAtlas::WholePlots(float side) {
    return static_cast<int>(std::ceil(side / PLOT_SIDE)) * PLOT_SIDE;
}

int GlyphAtlas::SideForWindow(float scale) {
    if (scale <= 1)
        return DESIGN_SIDE;
    // The glyphs take `scale` times the design's pixels each way, so the side grows with the scale and the room with
    // its square: as much as the design size holds, at the window's pixels. Whole plots, rounded up, so that nothing
    // is drawn smaller than the window shows it; a device that takes no larger texture keeps to the whole plots of
    // its side (the design's at least), and glyphs are stretched past what that holds.
    const int device = std::max(Graphics::LargestTextureSide() / PLOT_SIDE * PLOT_SIDE, DESIGN_SIDE);
    return std::min({WholePlots(static_cast<float>(DESIGN_SIDE) * scale), LARGE_WINDOW_SIDE, device});
}

void GlyphAtlas::AllowWindow(float scale) {
    m_FittedScale = scale;
    const int side = SideForWindow(scale);
    if (side > m_LargestSide) {
        m_LargestSide = side;
        m_LeftOutFrom.fill(NONE_LEFT_OUT);
    }
}

void GlyphAtlas::FitWindow() {
    m_FitIn = 0;
    const float scale = WindowScale();
    const int side = SideForWindow(scale);
    m_FittedScale = scale;
    if (side > m_LargestSide)
        m_LeftOutFrom.fill(NONE_LEFT_OUT);
    m_LargestSide = side;
    // What the texts shown so far grew the texture to, at the window's scale: what the design size's side holds at
    // the design's pixels, a larger window holds at its own. Past that, texts grow it as they ask, to the largest side,
    // as at the design size. A texture larger than that is given back, keeping the glyphs within the smaller side.
    // A growth counts the glyphs of the size left behind beside those of the new one, as a mesh made again holds both
    // for a moment: what the glyphs of any one window's size take, as at the design size, brings it back down, so that
    // a drag and its way back leave the atlas as large as its texts need, not twice that for every drag.
    std::unordered_map<float, int> plotsOf;
    for (const Plot& plot : m_Plots)
        plotsOf[plot.windowScale] += !plot.slots.empty();
    int taken = FIRST_SIDE;
    for (const auto& [drawnFor, plots] : plotsOf) {
        // A window of twice the design size takes four plots for each that the design size takes.
        const float asAtDesignSize = static_cast<float>(plots) / (std::max(drawnFor, 1.f) * std::max(drawnFor, 1.f));
        taken = std::max(taken, static_cast<int>(std::ceil(std::sqrt(asAtDesignSize))) * PLOT_SIDE);
    }
    m_DesignSizeSide = std::min(m_DesignSizeSide, taken);
    const int fitted = std::min(scale > 1 ? WholePlots(static_cast<float>(m_DesignSizeSide) * scale) : m_DesignSizeSide,
                                LargestSide(false));
    const int width = m_Texture->Width();
    if (width > fitted) {
        Shrink(fitted);
    } else if (scale > 1 && width < fitted) {
        // One growth, keeping the glyphs that it has, as in a frame; their meshes are made again in the next one.
        Grow(fitted);
    } else {
        return;
    }
    // What found no room before may find some in the new texture.
    m_LeftOutFrom.fill(NONE_LEFT_OUT);
    Graphics::Upload(*m_Texture);
}

int64_t GlyphAtlas::TextureBytes() const {
    int64_t bytes = 0;
    for (const Weak<Texture>& made : m_Made) {
        if (const Ref<Texture> texture = made.Lock())
            bytes += int64_t{texture->Width()} * texture->Height();
    }
    return bytes;
}

int GlyphAtlas::Resize(int side) {
    const Ref<Texture> old = m_Texture;
    const int oldSide = old->Width();
    const int kept = std::min(oldSide, side);
    // The new texture's memory is taken before anything changes: where the system refuses it, the atlas stays as it
    // was, with every glyph where its texts look for it, and the refusal goes to whoever asked for the room.
    const Ref<Texture> resized = NewTexture(side);
    // With the row above what it keeps, which a glyph at its top edge samples.
    const auto to = resized->EditRows(0, kept + 1);
    const auto from = old->Pixels();
    for (int row = 0; row < kept; ++row)
        std::copy_n(&from[static_cast<size_t>(row) * oldSide], kept, &to[static_cast<size_t>(row) * side]);
    m_Texture = resized;
    // A growth costs as much as the glyphs of a frame: a lease within a frame's allowance draws no more in it.
    m_HasGrown = true;
    DrawTally::AddAtlasTexture();
    std::erase_if(m_Made, [](const Weak<Texture>& made) { return !made; });
    m_Made.emplace_back(m_Texture);
    // The glyphs keep their texels, which now take another share of the texture.
    const float share = static_cast<float>(oldSide) / static_cast<float>(side);
    for (Slot& slot : m_Slots) {
        Glyph& glyph = slot.glyph;
        glyph.uv = {glyph.uv.x * share, glyph.uv.y * share, glyph.uv.width * share, glyph.uv.height * share};
        glyph.outlineShift *= share;
    }
    return oldSide;
}

void GlyphAtlas::Grow(int side) {
    AddPlots(Resize(side));
}

void GlyphAtlas::Shrink(int side) {
    Resize(side);
    // The plots within the smaller side keep their glyphs, which take a larger share of it; the others are gone. A
    // mesh made before keeps the old texture, and with it what it draws, until it is made again in the new one.
    std::vector<int> kept(m_Plots.size(), -1);
    std::vector<Plot> plots;
    for (int index = 0; index < Count(m_Plots); ++index) {
        if (m_Plots[index].x + PLOT_SIDE <= side && m_Plots[index].y + PLOT_SIDE <= side) {
            kept[index] = Count(plots);
            plots.push_back(std::move(m_Plots[index]));
        }
    }
    m_Plots = std::move(plots);
    for (int index = 0; index < Count(m_Slots); ++index) {
        Slot& slot = m_Slots[index];
        if (slot.isFree || slot.plot < 0)
            continue;
        slot.plot = kept[slot.plot];
        if (slot.plot >= 0)
            continue;
        // A glyph of a plot that is gone is found no more; the leases that hold it give it back as their meshes are
        // made again.
        m_Index.erase(slot.key);
        slot.isGone = true;
        if (slot.holders == 0)
            Free(index);
    }
    for (int& open : m_OpenPlot)
        open = open >= 0 ? kept[open] : -1;
    if (m_Yield) {
        m_Yield->plot = kept[m_Yield->plot];
        if (m_Yield->plot < 0)
            m_Yield.reset();
    }
}

void GlyphAtlas::Free(int slot) {
    m_Slots[slot] = {.isFree = true};
    m_FreeSlots.push_back(slot);
}

void GlyphAtlas::AddPlots(int fromSide) {
    const int side = m_Texture->Width();
    for (int y = 0; y < side; y += PLOT_SIDE) {
        for (int x = 0; x < side; x += PLOT_SIDE) {
            if (x >= fromSide || y >= fromSide)
                m_Plots.push_back({.x = x, .y = y});
        }
    }
}

std::optional<int> GlyphAtlas::Add(uint64_t key, const GlyphBitmap& bitmap, float enlarge, bool isServed,
                                   uint64_t measure) {
    if (bitmap.fill.empty()) {
        if (++m_InklessSlots > MOST_INKLESS)
            SweepInkless();
        return NewSlot({.key = key});
    }
    const auto [cellWidth, height] = CellOf(bitmap);
    std::optional<Space> space = FindSpace(cellWidth, height, isServed);
    // Glyphs drawn for a window of another size are drawn again at this one's pixels: their plots, where no lease
    // holds them, are taken before the texture grows, so that a window dragged through a hundred sizes does not grow
    // it with the glyphs of each.
    if (const std::optional<int> plot = space ? std::nullopt : LeastRecentlyUsed(isServed, WindowScale())) {
        Evict(*plot);
        m_OpenPlot[isServed] = *plot;
        space = PlaceIn(*plot, cellWidth, height);
    }
    while (!space && m_Texture->Width() < LargestSide(isServed)) {
        Grow(std::min(m_Texture->Width() * 2, LargestSide(isServed)));
        // Counted as at the design size, for the window's fits.
        m_DesignSizeSide = std::max(m_DesignSizeSide,
                                    WholePlots(static_cast<float>(m_Texture->Width()) / std::max(WindowScale(), 1.f)));
        space = FindSpace(cellWidth, height, isServed);
    }
    // Only a plot that no lease holds is emptied, even when every plot is held: a held glyph is drawn by a mesh that
    // may already stand in this frame's batches, and texts shown at once would take each other's room frame after
    // frame. What finds no room is left out until a lease gives some back.
    if (!space) {
        if (const std::optional<int> plot = LeastRecentlyUsed(isServed)) {
            Evict(*plot);
            m_OpenPlot[isServed] = *plot;
            space = PlaceIn(*plot, cellWidth, height);
        }
    }
    if (!space) {
        LeaveOut(measure, isServed);
        return std::nullopt;
    }

    const int width = bitmap.width + 2 * MARGIN;
    const int stride = m_Texture->Width();
    // The cell with the row on either side of it, which filtering samples at its edges.
    const int first = std::max(space->y - 1, 0);
    uint8_t* corner = m_Texture->EditRows(first, space->y + height + 1 - first).data() +
                      static_cast<size_t>(space->y + MARGIN - first) * stride + space->x + MARGIN;
    CopyFlipped(bitmap.fill, bitmap.width, bitmap.height, corner, stride);
    if (!bitmap.outline.empty())
        CopyFlipped(bitmap.outline, bitmap.width, bitmap.height, corner + width, stride);

    const float texel = 1.f / static_cast<float>(stride);
    const Rect box(static_cast<float>(bitmap.left - MARGIN), static_cast<float>(bitmap.top + MARGIN - height),
                   static_cast<float>(width), static_cast<float>(height));
    const Glyph glyph{.box = {box.x * enlarge, box.y * enlarge, box.width * enlarge, box.height * enlarge},
                      .uv = {space->x * texel, space->y * texel, width * texel, height * texel},
                      .outlineShift = (cellWidth - width) * texel};
    const int slot = NewSlot({.key = key, .glyph = glyph, .plot = space->plot});
    m_Plots[space->plot].slots.push_back(slot);
    return slot;
}

int GlyphAtlas::NewSlot(const Slot& slot) {
    int index = Count(m_Slots);
    if (m_FreeSlots.empty()) {
        m_Slots.push_back(slot);
    } else {
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
        m_Slots[index] = slot;
    }
    m_Index.emplace(slot.key, index);
    return index;
}

std::optional<GlyphAtlas::Space> GlyphAtlas::FindSpace(int width, int height, bool isServed) {
    // New glyphs go on in the plot that took the last ones, then to an empty one, and never into the gaps of older
    // plots: what a screen shows keeps to plots of its own, which give way together once it is gone, and a screen
    // shown again holds only its own plots.
    int& open = m_OpenPlot[isServed];
    if (open >= 0 && IsInZone(m_Plots[open], isServed) && !(Yielding() && Yielding()->plot == open)) {
        Plot& plot = m_Plots[open];
        for (Shelf& shelf : plot.shelves) {
            if (shelf.height == ShelfHeight(height) && shelf.used + width <= PLOT_SIDE)
                return Space{open, plot.x + std::exchange(shelf.used, shelf.used + width), plot.y + shelf.y};
        }
        if (auto space = PlaceIn(open, width, height))
            return space;
    }
    for (int index = 0; index < Count(m_Plots); ++index) {
        if (m_Plots[index].slots.empty() && IsInZone(m_Plots[index], isServed)) {
            open = index;
            return PlaceIn(index, width, height);
        }
    }
    return std::nullopt;
}

std::optional<GlyphAtlas::Space> GlyphAtlas::PlaceIn(int index, int width, int height) {
    Plot& plot = m_Plots[index];
    const int shelfHeight = ShelfHeight(height);
    const int top = plot.shelves.empty() ? 0 : plot.shelves.back().y + plot.shelves.back().height;
    if (top + shelfHeight > PLOT_SIDE || width > PLOT_SIDE)
        return std::nullopt;
    if (plot.shelves.empty())
        plot.windowScale = WindowScale();
    plot.shelves.push_back({.y = top, .height = shelfHeight, .used = width});
    return Space{index, plot.x, plot.y + top};
}

bool GlyphAtlas::IsInZone(const Plot& plot, bool isServed) const {
    const int side = m_Texture->Width();
    return !isServed || plot.y + PLOT_SIDE <= side / SERVED_ROWS_DENOMINATOR * SERVED_ROWS_NUMERATOR;
}

std::optional<int> GlyphAtlas::LeastRecentlyUsed(bool isServed, std::optional<float> otherThan) const {
    std::optional<int> oldest;
    for (int index = 0; index < Count(m_Plots); ++index) {
        const Plot& plot = m_Plots[index];
        if (plot.held == 0 && !plot.slots.empty() && IsInZone(plot, isServed) &&
            (!otherThan || plot.windowScale != *otherThan) && (!oldest || plot.lastUsed < m_Plots[*oldest].lastUsed)) {
            oldest = index;
        }
    }
    return oldest;
}

void GlyphAtlas::Evict(int index) {
    // No lease holds a glyph of it, so no mesh draws one: its space is cleared and taken again in place.
    if (m_Yield && m_Yield->plot == index)
        m_Yield.reset();
    Plot& plot = m_Plots[index];
    for (const int slot : plot.slots) {
        m_Index.erase(m_Slots[slot].key);
        Free(slot);
    }
    plot.slots.clear();
    plot.shelves.clear();
    const int side = m_Texture->Width();
    const auto rows = m_Texture->EditRows(plot.y, PLOT_SIDE);
    for (int row = 0; row < PLOT_SIDE; ++row)
        std::fill_n(&rows[static_cast<size_t>(row) * side + plot.x], PLOT_SIDE, uint8_t{0});
    m_LeftOutFrom.fill(NONE_LEFT_OUT);
}

void GlyphAtlas::SweepInkless() {
    for (int index = 0; index < Count(m_Slots); ++index) {
        Slot& slot = m_Slots[index];
        if (!slot.isFree && !slot.isGone && slot.plot < 0 && slot.holders == 0) {
            m_Index.erase(slot.key);
            Free(index);
            --m_InklessSlots;
        }
    }
}

void GlyphAtlas::LeaveOut(uint64_t measure, bool isServed) {
    // Where the game's own glyphs find no room, served ones find none either.
    m_LeftOutFrom[true] = std::min(m_LeftOutFrom[true], measure);
    if (!isServed)
        m_LeftOutFrom[false] = std::min(m_LeftOutFrom[false], measure);
}

void GlyphAtlas::Hold(int slot) {
    if (m_Slots[slot].holders++ == 0 && m_Slots[slot].plot >= 0)
        ++m_Plots[m_Slots[slot].plot].held;
}

void GlyphAtlas::Release(int slot) {
    if (--m_Slots[slot].holders > 0)
        return;
    if (m_Slots[slot].isGone)
        Free(slot);
    else if (m_Slots[slot].plot >= 0)
        --m_Plots[m_Slots[slot].plot].held;
}
