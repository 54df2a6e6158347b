#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The bytes of a picture in memory: those it was given, or a blank that the system hands out zeroed a page at a time
/// as each is first touched, so that a large blank picture costs only the rows written into it.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(std::vector<uint8_t> bytes) : m_Given(std::move(bytes)) {}
    /// `size` bytes of zero, none of them written.
    static PixelBuffer Blank(size_t size);
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;
    ~PixelBuffer();

    std::span<uint8_t> Bytes() { return m_Mapped ? std::span(m_Mapped, m_MappedSize) : std::span(m_Given); }
    std::span<const uint8_t> Bytes() const {
        return m_Mapped ? std::span<const uint8_t>(m_Mapped, m_MappedSize) : std::span<const uint8_t>(m_Given);
    }
    size_t size() const { return m_Mapped ? m_MappedSize : m_Given.size(); }
    bool empty() const { return size() == 0; }

private:
    std::vector<uint8_t> m_Given;
    /// The pages of a large blank, page-aligned.
    uint8_t* m_Mapped = nullptr;
    size_t m_MappedSize = 0;
};
