#include "assets/bundles/BundleCipher.h"

#include "assets/bundles/BundleKeys.h"
#include "platform/crypto/Cipher.h"

namespace AssetBundles {
namespace {

using Span = std::span<uint8_t>;

constexpr int64_t BLOCK = Cipher::AES_BLOCK_BYTES;
constexpr int64_t HEAD_SIZE = 2 * BLOCK;
constexpr int64_t TRAILER_SIZE = 2 * BLOCK;
constexpr int64_t MIN_BLOCKS = 9;
constexpr int64_t PERCENT = 100;
constexpr size_t QUARTER = Cipher::AES_256_KEY_BYTES / 4;

struct Region {
    int64_t start;
    int64_t half;
    int64_t length;
};

std::optional<Region> FindRegion(int64_t size, int startPercent, int extentPercent) {
    const auto refuse = [](const char* reason) {
        Log::Warning("{}", reason);
        return std::nullopt;
    };
    const int64_t start = startPercent * size / PERCENT;
    if (size < 0 || size < start)
        return refuse("filesize is too small.(initial)");
    const int64_t hundredthBlocks = extentPercent * ((size - start) / BLOCK);
    const Region region{start, hundredthBlocks / (2 * PERCENT) * BLOCK, hundredthBlocks / PERCENT * BLOCK};
    if (size < start + region.half)
        return refuse("filesize is too small.(half)");
    if (size < start + region.length)
        return refuse("filesize is too small.(final)");
    if (hundredthBlocks < MIN_BLOCKS * PERCENT)
        return refuse("Error : range is too small.");
    return region;
}

/// Its own inverse.
void ScrambleWords(Span bytes) {
    constexpr uint8_t MASK = 0xA7;
    for (size_t i = 0; i < bytes.size(); i += 4) {
        std::swap(bytes[i], bytes[i + 2]);
        bytes[i + 1] ^= MASK;
        bytes[i + 3] = ~bytes[i + 3];
    }
}

void ScrambleTrailer(Span trailer) {
    ScrambleWords(trailer.subspan(BLOCK / 2, BLOCK));
}

void ReverseByte(Span bytes) {
    std::reverse(bytes.data(), bytes.data() + bytes.size());
}

void Append(Bytes& to, ByteView bytes) {
    to.insert(to.end(), bytes.data(), bytes.data() + bytes.size());
}

struct Keys {
    Keys() {
        for (const size_t quarter : {2, 0, 3, 1})
            Append(head, ByteView(whole).subspan(quarter * QUARTER, QUARTER));
        ScrambleWords(headIv);
    }

    ByteView Middle() const { return ByteView(whole).subspan(QUARTER, 2 * QUARTER); }

    Bytes whole = BundleKeys::Key();
    Bytes iv = BundleKeys::Iv();
    Bytes head;
    Bytes headIv = iv;
};

void HTENC(Span head, const Keys& keys) {
    std::ranges::copy(Cipher::EncryptAes(head, keys.head, keys.headIv, Cipher::Padding::None).value(), head.begin());
}

void HTDEC(Span head, const Keys& keys) {
    std::ranges::copy(Cipher::DecryptAes(head, keys.head, keys.headIv, Cipher::Padding::None).value(), head.begin());
}

/// Enciphers `range` in place; the block that padding adds goes to `pad`.
void RJENC(Span range, Span pad, ByteView key, ByteView iv) {
    const Bytes cipher = Cipher::EncryptAes(range, key, iv).value();
    std::memcpy(range.data(), cipher.data(), range.size());
    std::memcpy(pad.data(), cipher.data() + range.size(), BLOCK);
}

void RJDEC(Span range, ByteView pad, ByteView key, ByteView iv) {
    Bytes cipher;
    cipher.reserve(range.size() + BLOCK);
    Append(cipher, range);
    Append(cipher, pad);
    const std::optional<Bytes> plain = Cipher::DecryptAes(cipher, key, iv);
    if (!plain || plain->size() != range.size())
        throw std::runtime_error("the bundle is damaged, or its key is another");
    std::memcpy(range.data(), plain->data(), range.size());
}

} // namespace

std::optional<Bytes> Encrypt::Main(ByteView input, int range_ini, int range_fin) {
    const std::optional<Region> region = FindRegion(std::ssize(input), range_ini, range_fin);
    if (!region)
        return std::nullopt;
    const auto [start, half, length] = *region;
    Bytes output;
    output.reserve(input.size() + TRAILER_SIZE);
    Append(output, input.first(start + length));
    output.resize(output.size() + TRAILER_SIZE);
    Append(output, input.subspan(start + length));

    const Keys keys;
    const Span body = Span(output).subspan(start, length);
    const Span trailer = Span(output).subspan(start + length, TRAILER_SIZE);
    ReverseByte(body.first(length - BLOCK));
    HTENC(body.first(HEAD_SIZE), keys);
    RJENC(body.subspan(BLOCK, half), trailer.first(BLOCK), keys.whole, keys.iv);
    RJENC(body.subspan(half), trailer.last(BLOCK), keys.Middle(), keys.iv);
    ScrambleTrailer(trailer);
    return output;
}

std::optional<Bytes> Decrypt::Main(ByteView input, int range_ini, int range_fin) {
    const std::optional<Region> region = FindRegion(std::ssize(input) - TRAILER_SIZE, range_ini, range_fin);
    if (!region)
        return std::nullopt;
    const auto [start, half, length] = *region;
    Bytes output;
    output.reserve(input.size());
    Append(output, input.first(start + length));
    Append(output, input.subspan(start + length + TRAILER_SIZE));
    Bytes trailer;
    Append(trailer, input.subspan(start + length, TRAILER_SIZE));

    const Keys keys;
    const Span body = Span(output).subspan(start, length);
    ScrambleTrailer(trailer);
    RJDEC(body.subspan(half), Span(trailer).last(BLOCK), keys.Middle(), keys.iv);
    RJDEC(body.subspan(BLOCK, half), Span(trailer).first(BLOCK), keys.whole, keys.iv);
    HTDEC(body.first(HEAD_SIZE), keys);
    ReverseByte(body.first(length - BLOCK));
    return output;
}

} // namespace AssetBundles
