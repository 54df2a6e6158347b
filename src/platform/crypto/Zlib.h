#pragma once

#include "platform/core/Result.h"

#include <optional>

/// zlib streams (RFC 1950) with a 15-bit window; safe on any thread.
namespace Zlib {

constexpr int DEFAULT_LEVEL = 6;
constexpr size_t DEFAULT_SIZE_LIMIT = size_t{256} << 20;
/// deflate packs a long run of one byte at best 1032 to 1, so no stream inflates to more than this many times its size.
constexpr size_t MAX_INFLATION = 1032;

/// Nothing for a level outside -1 to 9.
std::optional<Bytes> Compress(ByteView data, int level = DEFAULT_LEVEL);

/// Nothing for a stream that is damaged, cut short, or would inflate to more than `sizeLimit` bytes.
std::optional<Bytes> Uncompress(ByteView stream, size_t sizeLimit = DEFAULT_SIZE_LIMIT);

/// For a stream whose size is known: inflates it straight into a buffer of exactly `size` bytes, which a stream of
/// unknown size would reach only through a series of larger ones. Nothing for a stream that is damaged, cut short, or
/// of any other size.
std::optional<Bytes> UncompressExactly(ByteView stream, size_t size);

} // namespace Zlib
