/*
 * Forwards to the platform's Zlib functions and writes a warning to the log when they give no
 * result, which is still handed to the caller as it is.
 */
#include "net/codec/ZlibUtil.h"

#include "platform/crypto/Zlib.h"

std::optional<Bytes> ZlibUtil::compress(ByteView inbuf, int level) {
    auto packed = Zlib::Compress(inbuf, level);
    if (!packed)
        Log::Warning("ZlibUtil.compress error : level {} was refused", level);
    return packed;
}

std::optional<Bytes> ZlibUtil::uncompress(ByteView inbuf, size_t sizeLimit) {
    auto plain = Zlib::Uncompress(inbuf, sizeLimit);
    if (!plain)
        Log::Warning("ZlibUtil.uncompress error : the stream is damaged, cut short or too large");
    return plain;
}
