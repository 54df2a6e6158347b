/*
 * Draws random bytes from OpenSSL and shapes sixteen of them into a GUID, throwing when no
 * randomness can be had.
 */
#include "platform/crypto/SecureRandom.h"

#include "platform/crypto/Digest.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace SecureRandom {

Bytes NewBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1)
        throw std::runtime_error("The system's random source is not available.");
    return bytes;
}

std::string NewGuid() {
    Bytes bytes = NewBytes(16);
    // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B.
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // variant
    std::string text = Digest::ToHex(bytes);
    // Each position counts the dashes already inserted, so the order must stay ascending; 32
    // digits become 36 characters.
    for (const size_t dash : {8, 13, 18, 23})
        text.insert(dash, 1, '-');
    return text;
}

} // namespace SecureRandom
