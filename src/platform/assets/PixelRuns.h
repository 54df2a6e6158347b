#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

/// A picture's unpacked pixels held as runs of equal pixels and spans of others, for a picture that waits to be drawn:
/// the clear margins and flat plates of the interface's pictures then take a fraction of their size, and giving the
/// pixels back costs about what copying them would, where unpacking the stored stream again costs several times more.
class PixelRuns {
public:
    /// None where the runs would not take at most seven eighths of the pixels' size (a photograph-like picture), or
    /// where `pixels` is not of whole pixels of four bytes.
    static std::optional<PixelRuns> Of(std::span<const uint8_t> pixels);

    /// The pixels as they were given.
    std::vector<uint8_t> Pixels() const;

    /// The pixels whose alpha (each pixel's fourth byte) is not one value, row by row of a picture of rows `width`
    /// pixels long: row y's spans, left to right and none touching the next, are `spans[firsts[y]]` up to
    /// `spans[firsts[y + 1]]`, each from its first pixel to the one after its last.
    struct AlphaSpans {
        std::vector<uint32_t> firsts;
        std::vector<std::pair<int, int>> spans;

        size_t Bytes() const { return firsts.size() * sizeof(firsts[0]) + spans.size() * sizeof(spans[0]); }
    };
    /// Read from the runs without giving the pixels back: a run's alpha is looked at once, whatever its length, so
    /// that a picture's clear margins and plates cost what their runs do. None where the pixels do not fill whole rows
    /// of `width`.
    std::optional<AlphaSpans> AlphaOtherThan(uint8_t alpha, int width) const;
    /// AlphaOtherThan of each of the alphas, in their order, from one walk of the runs.
    std::optional<std::vector<AlphaSpans>> AlphasOtherThan(std::span<const uint8_t> alphas, int width) const;
    /// As AlphaOtherThan, read once and kept with the runs for the next ask of the same alpha and width: the pieces
    /// that share a picture (a glow, a frame, dozens of them in a scene) read its runs once. The alphas of `alongside`
    /// that are not kept yet are read in the same walk and kept too, as a piece asks about two alphas one after the
    /// other. Kept only while the runs and all that is kept with them take no more than the pixels would unpacked: a
    /// picture one texel wide has a span for each row, however few runs cross them, and would otherwise hold several
    /// times its pixels while it waits. What is not kept is read again at each ask. Null where that gives none. What
    /// is kept goes with the runs, when the picture is first drawn, and lives on while an answer is held. Asked on the
    /// main thread, which alone builds meshes and draws, or by the worker that makes the runs before it hands them
    /// over: nothing here is locked.
    std::shared_ptr<const AlphaSpans> KeptAlphaOtherThan(uint8_t alpha, int width,
                                                         std::span<const uint8_t> alongside = {}) const;
    /// The runs', and the spans kept with them.
    size_t HeldBytes() const;
    /// How many times the runs were walked to find spans, for the tests of what is kept.
    int Walks() const { return m_Walks; }

private:
    PixelRuns() = default;

    /// Each part is a word of its length times two, plus one for a run, then the run's one pixel or the span's pixels.
    std::vector<uint32_t> m_Words;
    size_t m_Pixels = 0;
    struct Kept {
        uint8_t alpha;
        int width;
        std::shared_ptr<const AlphaSpans> spans;
    };
    /// One for each alpha asked about (a piece asks about two).
    mutable std::vector<Kept> m_Kept;
    mutable int m_Walks = 0;
};
