/*
 * Packs four-byte pixels into words and reads them back, either whole or as the spans whose alpha
 * differs from given values. Of writes the parts; Pixels and AlphasOtherThan walk them alike,
 * telling a run from a span by the lowest bit of its first word and stepping over 2 words or 1 +
 * length. A change to that form must be made in all three. KeptAlphaOtherThan keeps answers in
 * mutable fields, so a const object still changes.
 */
#include "platform/assets/PixelRuns.h"

#include <algorithm>
#include <cstring>

namespace {

/// Shorter runs of equal pixels stay in the span around them: a run's two words would save nothing.
constexpr size_t SHORTEST_RUN = 3;

} // namespace

std::optional<PixelRuns> PixelRuns::Of(std::span<const uint8_t> pixels) {
    if (pixels.empty() || pixels.size() % sizeof(uint32_t) != 0)
        return std::nullopt;
    const size_t count = pixels.size() / sizeof(uint32_t);
    const auto pixel = [&](size_t i) {
        uint32_t word;
        std::memcpy(&word, pixels.data() + i * sizeof(uint32_t), sizeof(word));
        return word;
    };
    // Stops as soon as the runs pass the most that they may take, so that a picture that does not shrink costs at most
    // one pass. Giving the pixels back costs about a copy whatever the share, so any picture that shrinks by an eighth
    // is worth holding this way.
    const size_t most = count - count / 8;
    PixelRuns runs;
    runs.m_Pixels = count;
    std::vector<uint32_t>& out = runs.m_Words;
    // Starts small, as a picture with large plates needs few words and one that does not shrink
    // may be given up early.
    out.reserve(std::min<size_t>(most, 1024));
    size_t spanStart = 0;
    // Writes the pixels gathered since the last run as one span, and nothing where two runs meet.
    const auto closeSpan = [&](size_t end) {
        if (end > spanStart) {
            out.push_back(static_cast<uint32_t>((end - spanStart) * 2));
            const size_t at = out.size();
            out.resize(at + end - spanStart);
            std::memcpy(&out[at], pixels.data() + spanStart * sizeof(uint32_t), (end - spanStart) * sizeof(uint32_t));
        }
    };
    // Six pixels A A A A B C become the words 9, A, 4, B, C: a run of 4 (4 * 2 + 1) and a span of
    // 2 (2 * 2). A run too short to pay leaves spanStart where it is and so joins the span.
    for (size_t i = 0; i < count;) {
        const uint32_t first = pixel(i);
        size_t end = i + 1;
        while (end < count && pixel(end) == first)
            ++end;
        if (end - i >= SHORTEST_RUN) {
            closeSpan(i);
            out.push_back(static_cast<uint32_t>((end - i) * 2 + 1));
            out.push_back(first);
            spanStart = end;
        }
        i = end;
        // `out` grows only when a long enough run is met, so a picture without one is turned down
        // only after the last closeSpan. Of 800 pixels, at most 700 words are accepted.
        if (out.size() > most)
            return std::nullopt;
    }
    closeSpan(count);
    if (out.size() > most)
        return std::nullopt;
    out.shrink_to_fit();
    return runs;
}

std::vector<uint8_t> PixelRuns::Pixels() const {
    std::vector<uint8_t> pixels(m_Pixels * sizeof(uint32_t));
    auto* to = reinterpret_cast<uint32_t*>(pixels.data());
    for (size_t i = 0; i < m_Words.size();) {
        // Halving drops the mark of a run: 9 gives 4 pixels, and so would 8 for a span.
        const size_t length = m_Words[i] / 2;
        if (m_Words[i] % 2 != 0) {
            std::fill_n(to, length, m_Words[i + 1]);
            i += 2;
        } else {
            std::memcpy(to, &m_Words[i + 1], length * sizeof(uint32_t));
            i += 1 + length;
        }
        to += length;
    }
    return pixels;
}

std::optional<PixelRuns::AlphaSpans> PixelRuns::AlphaOtherThan(uint8_t alpha, int width) const {
    std::optional<std::vector<AlphaSpans>> read = AlphasOtherThan(std::span(&alpha, 1), width);
    if (!read)
        return std::nullopt;
    return std::move(read->front());
}

std::optional<std::vector<PixelRuns::AlphaSpans>> PixelRuns::AlphasOtherThan(std::span<const uint8_t> alphas,
                                                                             int width) const {
    if (width < 1 || m_Pixels % static_cast<size_t>(width) != 0)
        return std::nullopt;
    // Counted after the check, so a width that does not fit is no walk.
    ++m_Walks;
    const size_t across = static_cast<size_t>(width), rows = m_Pixels / across;
    const auto alphaOf = [](uint32_t pixel) {
        uint8_t bytes[sizeof(pixel)];
        // Copied as bytes, so that the fourth byte in memory is meant whatever the machine's byte
        // order.
        std::memcpy(bytes, &pixel, sizeof(pixel));
        return bytes[3];
    };
    std::vector<AlphaSpans> outs(alphas.size());
    for (AlphaSpans& out : outs)
        out.firsts.reserve(rows + 1);
    // Adds the pixels from `begin` to `end`, counted along the whole picture, a span for each row that they cross,
    // joined to the row's last span where they meet it.
    const auto add = [&](AlphaSpans& out, size_t begin, size_t end) {
        // Cuts at the row ends: with rows of 10, the pixels from 8 to 23 become (8, 10), (0, 10)
        // and (0, 3) in rows 0 to 2. Calls must come in rising order, since only the last span can
        // be extended.
        while (begin < end) {
            const size_t row = begin / across, rowEnd = std::min(end, (row + 1) * across);
            const int from = static_cast<int>(begin - row * across), to = static_cast<int>(rowEnd - row * across);
            // The row is the last one begun, it already has a span, and that span ends where this
            // one starts. Without the second test, a span of the row before could be extended.
            if (out.firsts.size() == row + 1 && out.spans.size() > out.firsts.back() &&
                out.spans.back().second == from) {
                out.spans.back().second = to;
            } else {
                // Rows passed over get the current count as their first, which makes them empty.
                while (out.firsts.size() <= row)
                    out.firsts.push_back(static_cast<uint32_t>(out.spans.size()));
                out.spans.emplace_back(from, to);
            }
            begin = rowEnd;
        }
    };
    size_t at = 0;
    for (size_t i = 0; i < m_Words.size();) {
        const size_t length = m_Words[i] / 2;
        if (m_Words[i] % 2 != 0) {
            // One look decides for the whole run, however many rows it crosses.
            const uint8_t runAlpha = alphaOf(m_Words[i + 1]);
            for (size_t a = 0; a < alphas.size(); ++a) {
                if (runAlpha != alphas[a])
                    add(outs[a], at, at + length);
            }
            i += 2;
        } else {
            // Each alpha's own pass over the span's pixels, while they are in the cache.
            const uint32_t* span = &m_Words[i + 1];
            for (size_t a = 0; a < alphas.size(); ++a) {
                const uint8_t alpha = alphas[a];
                for (size_t k = 0; k < length;) {
                    if (alphaOf(span[k]) == alpha) {
                        ++k;
                        continue;
                    }
                    size_t end = k + 1;
                    while (end < length && alphaOf(span[end]) != alpha)
                        ++end;
                    // `k` counts within the span and `at` along the picture.
                    add(outs[a], at + k, at + end);
                    k = end;
                }
            }
            i += 1 + length;
        }
        at += length;
    }
    // Closes the rows after the last span and adds the end entry, for rows + 1 in all. Three rows
    // with one span in the first give 0, 1, 1, 1.
    for (AlphaSpans& out : outs) {
        while (out.firsts.size() <= rows)
            out.firsts.push_back(static_cast<uint32_t>(out.spans.size()));
    }
    return outs;
}

std::shared_ptr<const PixelRuns::AlphaSpans> PixelRuns::KeptAlphaOtherThan(uint8_t alpha, int width,
                                                                           std::span<const uint8_t> alongside) const {
    const auto keptOf = [&](uint8_t each) -> std::shared_ptr<const AlphaSpans> {
        for (const Kept& kept : m_Kept) {
            if (kept.alpha == each && kept.width == width)
                return kept.spans;
        }
        return nullptr;
    };
    if (std::shared_ptr<const AlphaSpans> kept = keptOf(alpha))
        return kept;
    // The asked alpha first, so that it is kept first where there is room for only one.
    std::vector<uint8_t> unread{alpha};
    // Skips repeats and what is kept already, so that no alpha is read or kept twice for a width.
    for (const uint8_t each : alongside) {
        if (std::ranges::find(unread, each) == unread.end() && !keptOf(each))
            unread.push_back(each);
    }
    std::optional<std::vector<AlphaSpans>> read = AlphasOtherThan(unread, width);
    if (!read)
        return nullptr;
    std::shared_ptr<const AlphaSpans> asked;
    for (size_t i = 0; i < unread.size(); ++i) {
        auto spans = std::make_shared<const AlphaSpans>(std::move((*read)[i]));
        // HeldBytes already counts what this loop has kept, so each addition is measured against
        // what is left. An answer that does not fit is still returned, just not kept.
        if (HeldBytes() + spans->Bytes() <= m_Pixels * sizeof(uint32_t))
            m_Kept.push_back(Kept{unread[i], width, spans});
        if (i == 0)
            asked = std::move(spans);
    }
    return asked;
}

size_t PixelRuns::HeldBytes() const {
    size_t bytes = m_Words.size() * sizeof(uint32_t);
    for (const Kept& kept : m_Kept)
        bytes += kept.spans->Bytes();
    return bytes;
}
