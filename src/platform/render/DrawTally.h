#pragma once

#include <atomic>
#include <cstdint>

/// What the screens' drawing has done since the program started, counted where the work is done: cheap and always on,
/// for a program that looks into what a frame costs, since counts do not grow when the machine is busy as times do.
/// Read it before and after the frames in question and take the difference.
namespace DrawTally {

struct Counts {
    /// Characters placed by text layouts, each size tried counting them again.
    int64_t charactersLaidOut = 0;
    /// Meshes that texts made, a text made again included.
    int64_t textMeshes = 0;
    /// The quads of the characters in those meshes.
    int64_t glyphQuads = 0;
    /// Textures that the glyph atlas made: a larger one, or one that keeps only the held glyphs of a full one.
    int64_t atlasTextures = 0;
    /// Glyphs that the atlas drew, each a character's picture at one size.
    int64_t glyphsDrawn = 0;
    /// Vertices that canvases wrote into the meshes they draw.
    int64_t canvasVertices = 0;

    Counts operator-(const Counts& earlier) const {
        return {.charactersLaidOut = charactersLaidOut - earlier.charactersLaidOut,
                .textMeshes = textMeshes - earlier.textMeshes,
                .glyphQuads = glyphQuads - earlier.glyphQuads,
                .atlasTextures = atlasTextures - earlier.atlasTextures,
                .glyphsDrawn = glyphsDrawn - earlier.glyphsDrawn,
                .canvasVertices = canvasVertices - earlier.canvasVertices};
    }
    Counts operator+(const Counts& more) const {
        return {.charactersLaidOut = charactersLaidOut + more.charactersLaidOut,
                .textMeshes = textMeshes + more.textMeshes,
                .glyphQuads = glyphQuads + more.glyphQuads,
                .atlasTextures = atlasTextures + more.atlasTextures,
                .glyphsDrawn = glyphsDrawn + more.glyphsDrawn,
                .canvasVertices = canvasVertices + more.canvasVertices};
    }
};

namespace Detail {
// Each its own atomic, so that any thread may count.
inline std::atomic<int64_t> s_CharactersLaidOut, s_TextMeshes, s_GlyphQuads, s_AtlasTextures, s_GlyphsDrawn,
    s_CanvasVertices;
inline void Add(std::atomic<int64_t>& count, int64_t amount) {
    count.fetch_add(amount, std::memory_order_relaxed);
}
} // namespace Detail

inline void AddCharactersLaidOut(int64_t count) {
    Detail::Add(Detail::s_CharactersLaidOut, count);
}
inline void AddTextMesh(int64_t quads) {
    Detail::Add(Detail::s_TextMeshes, 1);
    Detail::Add(Detail::s_GlyphQuads, quads);
}
inline void AddAtlasTexture() {
    Detail::Add(Detail::s_AtlasTextures, 1);
}
inline void AddGlyphDrawn() {
    Detail::Add(Detail::s_GlyphsDrawn, 1);
}
inline void AddCanvasVertices(int64_t count) {
    Detail::Add(Detail::s_CanvasVertices, count);
}

inline Counts SoFar() {
    constexpr auto order = std::memory_order_relaxed;
    return {.charactersLaidOut = Detail::s_CharactersLaidOut.load(order),
            .textMeshes = Detail::s_TextMeshes.load(order),
            .glyphQuads = Detail::s_GlyphQuads.load(order),
            .atlasTextures = Detail::s_AtlasTextures.load(order),
            .glyphsDrawn = Detail::s_GlyphsDrawn.load(order),
            .canvasVertices = Detail::s_CanvasVertices.load(order)};
}

} // namespace DrawTally
