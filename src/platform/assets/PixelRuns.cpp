#include "platform/assets/PixelRuns.h"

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
    out.reserve(std::min<size_t>(most, 1024));
    size_t spanStart = 0;
    const auto closeSpan = [&](size_t end) {
        if (end > spanStart) {
            out.push_back(static_cast<uint32_t>((end - spanStart) * 2));
            const size_t at = out.size();
            out.resize(at + end - spanStart);
            std::memcpy(&out[at], pixels.data() + spanStart * sizeof(uint32_t), (end - spanStart) * sizeof(uint32_t));
        }
    };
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
