#pragma once

#include "platform/core/Result.h"

// The cipher of installed bundles. The first `range_ini` percent stay plain. Of the whole blocks behind them,
// `range_fin` percent are reversed (but for the last block) and enciphered in three overlapping CBC passes: the first
// two blocks, the first half, the second half. The padding blocks of the two halves follow the region as a 32-byte
// trailer. Both directions run on any thread, and give nothing, with a warning, for fewer than nine blocks.
namespace AssetBundles {

class Encrypt {
public:
    static std::optional<Bytes> Main(ByteView input, int range_ini, int range_fin);
};

class Decrypt {
public:
    /// Throws when a pass finds no padding: the key is wrong or the file damaged.
    static std::optional<Bytes> Main(ByteView input, int range_ini, int range_fin);
};

} // namespace AssetBundles
