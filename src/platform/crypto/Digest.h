#pragma once

#include "platform/core/Result.h"

#include <string>

/// Digests and checksums; safe on any thread.
namespace Digest {

constexpr size_t SHA256_BYTES = 32;

Bytes Md5(ByteView data);
Bytes Sha256(ByteView data);
Bytes Ripemd160(ByteView data);

/// The CRC-32 of zlib and PNG.
uint32_t Crc32(ByteView data);

/// Two lower-case digits for each byte.
std::string ToHex(ByteView data);

} // namespace Digest
