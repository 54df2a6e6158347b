#include "platform/render/PixelBuffer.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

/// Smaller blanks are zeroed at once: a mapping of their own would cost more than their zeros.
constexpr size_t MAPPED_FROM = size_t{1} << 20;

} // namespace

PixelBuffer PixelBuffer::Blank(size_t size) {
    if (size < MAPPED_FROM)
        return PixelBuffer(std::vector<uint8_t>(size));
    // Private anonymous pages read as zero and take memory only once written, so that a texture made larger keeps
    // what it copies and no more.
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Under a limit on the process's memory the system refuses the pages: the player is told so, with the system's
    // own words, rather than an allocation's bare failure.
    if (pages == MAP_FAILED) {
        const int cause = errno;
        throw std::runtime_error(fmt::format("the system gave no room for a picture of {} MiB: {}",
                                             (size + (size_t{1} << 20) - 1) >> 20, std::strerror(cause)));
    }
    PixelBuffer blank;
    blank.m_Mapped = static_cast<uint8_t*>(pages);
    blank.m_MappedSize = size;
    return blank;
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : m_Given(std::move(other.m_Given)), m_Mapped(std::exchange(other.m_Mapped, nullptr)),
      m_MappedSize(std::exchange(other.m_MappedSize, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    // What this held goes with `taken`.
    PixelBuffer taken(std::move(other));
    std::swap(m_Given, taken.m_Given);
    std::swap(m_Mapped, taken.m_Mapped);
    std::swap(m_MappedSize, taken.m_MappedSize);
    return *this;
}

PixelBuffer::~PixelBuffer() {
    if (m_Mapped)
        munmap(m_Mapped, m_MappedSize);
}
