/*
 * Compresses and inflates whole zlib streams held in memory. Both ways of inflating share a small
 * owner of zlib's state and call inflate until it reports something other than progress; only a
 * proper end of the stream counts as success. One gathers chunks up to a limit, the other fills a
 * buffer of known size.
 */
#include "platform/crypto/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <climits>

namespace Zlib {
namespace {

/// Reads the whole of a stream, and is ended with its scope.
class Inflater {
public:
    // zlib counts its input in an unsigned int, so a longer stream is refused here, before the
    // size is narrowed below.
    explicit Inflater(ByteView stream) : m_IsOpen(stream.size() <= UINT_MAX && inflateInit(&m_Stream) == Z_OK) {
        m_Stream.next_in = stream.data();
        m_Stream.avail_in = static_cast<uInt>(stream.size());
    }
    ~Inflater() {
        if (m_IsOpen)
            inflateEnd(&m_Stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool IsOpen() const { return m_IsOpen; }
    z_stream& Stream() { return m_Stream; }

private:
    // Must stay declared before `m_IsOpen`, whose initialiser passes it to inflateInit: zlib needs
    // the allocator fields zeroed by then to use its own.
    z_stream m_Stream{};
    bool m_IsOpen;
};

} // namespace

std::optional<Bytes> Compress(ByteView data, int level) {
    // The worst case for this much data. `size` goes in as the room available and comes back as
    // the bytes used.
    uLongf size = compressBound(data.size());
    Bytes stream(size);
    if (compress2(stream.data(), &size, data.data(), data.size(), level) != Z_OK)
        return std::nullopt;
    stream.resize(size);
    return stream;
}

std::optional<Bytes> Uncompress(ByteView stream, size_t sizeLimit) {
    Inflater opened(stream);
    if (!opened.IsOpen())
        return std::nullopt;
    z_stream& inflater = opened.Stream();

    Bytes data;
    std::array<uint8_t, 32 * 1024> chunk;
    int status = Z_OK;
    // A stream that is cut short ends the loop too: with no input left, inflate reports a buffer
    // error instead of Z_OK.
    while (status == Z_OK) {
        inflater.next_out = chunk.data();
        inflater.avail_out = chunk.size();
        status = inflate(&inflater, Z_NO_FLUSH);
        // Checked before the chunk is copied, so `data` never grows past the limit.
        if (inflater.total_out > sizeLimit)
            return std::nullopt;
        data.insert(data.end(), chunk.data(), inflater.next_out);
    }
    if (status != Z_STREAM_END)
        return std::nullopt;
    return data;
}

std::optional<Bytes> UncompressExactly(ByteView stream, size_t size) {
    Inflater opened(stream);
    if (!opened.IsOpen())
        return std::nullopt;
    z_stream& inflater = opened.Stream();

    Bytes data(size);
    // One more byte than the stream should give, so that a longer one is told from one that ends there.
    uint8_t beyond = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        const size_t written = inflater.total_out;
        // With a `size` of 10, a full buffer sends the next output to `beyond`. A stream that ends
        // there leaves the total at 10 and passes; an eleventh byte makes it 11 and is refused. A
        // `size` of 0 starts out full.
        const bool isFull = written == size;
        inflater.next_out = isFull ? &beyond : data.data() + written;
        // The room is also an unsigned int, so a larger buffer is filled over several passes.
        inflater.avail_out = isFull ? 1 : static_cast<uInt>(std::min<size_t>(size - written, UINT_MAX));
        status = inflate(&inflater, Z_NO_FLUSH);
        if (inflater.total_out > size)
            return std::nullopt;
    }
    if (status != Z_STREAM_END || inflater.total_out != size)
        return std::nullopt;
    return data;
}

} // namespace Zlib
