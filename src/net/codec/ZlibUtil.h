#pragma once

#include "platform/core/Result.h"
#include "platform/crypto/Zlib.h"

/// zlib streams for request bodies and battle saves. A failure is logged and gives nothing. Safe on any thread.
class ZlibUtil {
public:
    static std::optional<Bytes> compress(ByteView inbuf, int level);
    /// Nothing as well for a stream that would inflate past `sizeLimit` bytes.
    static std::optional<Bytes> uncompress(ByteView inbuf, size_t sizeLimit = Zlib::DEFAULT_SIZE_LIMIT);

    std::optional<Bytes> compressProcess(ByteView inbuf, int level) const { return compress(inbuf, level); }
    std::optional<Bytes> uncompressProcess(ByteView inbuf) const { return uncompress(inbuf); }
};
