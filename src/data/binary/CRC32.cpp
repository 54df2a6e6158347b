/*
 * Turns a name into one byte per UTF-16 unit, then hashes it as plain bytes are hashed.
 */
#include "data/binary/CRC32.h"

#include "platform/core/Strings.h"
#include "platform/crypto/Digest.h"

uint32_t CRC32::Calc(std::string_view text) {
    Bytes ascii;
    for (const char16_t unit : Utf16::FromUtf8(text))
        ascii.push_back(unit < 0x80 ? unit : '?');
    return Calc(ascii);
}

uint32_t CRC32::Calc(ByteView bytes) {
    return Digest::Crc32(bytes);
}
