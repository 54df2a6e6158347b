/*
 * Computes digests through one shared OpenSSL helper, and the checksum through zlib. A digest that
 * cannot be computed throws instead of returning an empty result.
 */
#include "platform/crypto/Digest.h"

#include "platform/crypto/LegacyAlgorithms.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <stdexcept>

namespace Digest {
namespace {

Bytes Compute(const EVP_MD* algorithm, ByteView data) {
    // Sized for the longest digest, then cut to the length reported: 16 bytes for MD5, 20 for
    // RIPEMD-160, 32 for SHA-256.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned length = 0;
    if (!algorithm || !EVP_Digest(data.data(), data.size(), digest.data(), &length, algorithm, nullptr))
        throw std::runtime_error("The installed OpenSSL lacks a digest that the game needs.");
    digest.resize(length);
    return digest;
}

} // namespace

Bytes Md5(ByteView data) {
    return Compute(EVP_md5(), data);
}

Bytes Sha256(ByteView data) {
    return Compute(EVP_sha256(), data);
}

Bytes Ripemd160(ByteView data) {
    // Fetched once from the separate legacy context; if that fails, the null stays and each call
    // throws.
    static const EVP_MD* const algorithm = EVP_MD_fetch(LegacyAlgorithms(), "RIPEMD-160", nullptr);
    return Compute(algorithm, data);
}

uint32_t Crc32(ByteView data) {
    return static_cast<uint32_t>(crc32_z(0, data.data(), data.size()));
}

std::string ToHex(ByteView data) {
    // The format applies to each byte, so 0x0A and 0xFF give "0aff".
    return fmt::format("{:02x}", fmt::join(data, ""));
}

} // namespace Digest
