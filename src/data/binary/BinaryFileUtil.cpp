#include "data/binary/BinaryFileUtil.h"

#include "platform/core/Strings.h"
#include "platform/crypto/SecureRandom.h"

#include <ostream>

namespace {

/// By bit 1 of the position. Both odd, so that no key byte but 0 leaves a body byte unchanged: with an even factor
/// such as 2, a key byte of 128 would add 256 and leave a quarter of the body plain. For the same reason a key byte
/// may be anything from 1 to 255. Files already on the disk were scrambled with these, so they stay.
constexpr int POSITION_FACTORS[] = {3, 5};

std::optional<std::span<uint8_t>> Body(std::span<uint8_t> bytes, int size, int offset) {
    if (size < 1)
        return std::span<uint8_t>();
    if (offset < 0 || int64_t{offset} + size > std::ssize(bytes))
        return std::nullopt;
    return bytes.subspan(offset, size);
}

void Shift(std::span<uint8_t> body, uint16_t key, int direction) {
    for (size_t i = 0; i < body.size(); ++i) {
        const int keyByte = i % 2 == 0 ? key & 0xFF : key >> 8;
        body[i] += direction * keyByte * POSITION_FACTORS[i / 2 % 2];
    }
}

uint16_t CheckCode(ByteView body) {
    uint8_t sums[2] = {};
    for (size_t i = 0; i < body.size(); ++i)
        sums[i % 2] += body[i];
    return sums[0] | sums[1] << 8;
}

} // namespace

uint16_t BinaryFileUtil::MakeCipherCode() {
    const Bytes drawn = SecureRandom::NewBytes(2);
    return (drawn[0] % UINT8_MAX + 1) | (drawn[1] % UINT8_MAX + 1) << 8;
}

std::optional<uint16_t> BinaryFileUtil::CipherCode(std::span<uint8_t> bytes, int size, uint16_t key, int offset) {
    const auto body = Body(bytes, size, offset);
    if (!body)
        return std::nullopt;
    const uint16_t check = CheckCode(*body);
    Shift(*body, key, +1);
    return check;
}

std::optional<uint16_t> BinaryFileUtil::DecodeCode(std::span<uint8_t> bytes, int size, uint16_t key, int offset) {
    const auto body = Body(bytes, size, offset);
    if (!body)
        return std::nullopt;
    Shift(*body, key, -1);
    return CheckCode(*body);
}

void BinaryFileUtility::WriteString(std::ostream& stream, std::string_view text) {
    std::string bytes;
    for (const char16_t unit : Utf16::FromUtf8(text))
        bytes += static_cast<char>(unit);
    bytes += '\0';
    stream.write(bytes.data(), std::ssize(bytes));
}
