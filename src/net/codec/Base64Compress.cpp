/*
 * Turns text into compressed Base64 and back, the second direction undoing the steps of the first
 * in reverse order.
 */
#include "net/codec/Base64Compress.h"

#include "net/codec/ZlibUtil.h"
#include "platform/crypto/Base64.h"

namespace Base64Compress {

std::optional<std::string> Base64CompressFromString(std::string_view str) {
    constexpr int COMPRESSION_LEVEL = 6;
    const std::optional<Bytes> compressed = ZlibUtil::compress(Strings::AsBytes(str), COMPRESSION_LEVEL);
    if (!compressed) {
        return std::nullopt;
    }
    return Base64::Encode(*compressed);
}

std::optional<std::string> StringFromBase64Compress(std::string_view str) {
    const std::optional<Bytes> compressed = Base64::Decode(str);
    if (!compressed) {
        throw Base64Error();
    }
    // The default size limit applies here, so a stream that inflates past it also ends in the
    // empty result, not in an exception.
    const std::optional<Bytes> body = ZlibUtil::uncompress(*compressed);
    if (!body) {
        return std::nullopt;
    }
    return std::string(Strings::AsText(*body));
}

} // namespace Base64Compress
