/*
 * Opens stored texts into constants, and makes such texts from table positions. Calc removes
 * Base64 and AES, then adds a pseudo-random shift to each byte to find its character in RdTble;
 * MakeKey subtracts the same shifts, then encrypts and encodes.
 */
#include "net/codec/LogicCalcKey.h"

#include "net/codec/TableDefine.h"
#include "net/codec/XorShift.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Cipher.h"

namespace CommonLogic::LogicCalcKey {
namespace {

using TableDefine::RdTble;

constexpr uint32_t SHIFT_MASK = 0x7F;

} // namespace

std::optional<std::string> Calc(std::string_view k, std::string_view encryptKey, std::string_view ivec) {
    Bytes scrambled = Decrypt(Base64::Decode(k).value_or(Bytes()), encryptKey, ivec);
    // Decrypt fills up with zeros, so they are cut off before the bytes are read from the end.
    while (!scrambled.empty() && scrambled.back() == 0)
        scrambled.pop_back();
    if (scrambled.empty())
        return std::nullopt;

    XorShift shifts;
    std::string text;
    for (auto byte = scrambled.rbegin(); byte != scrambled.rend(); ++byte) {
        text += RdTble[(*byte + (shifts.Get() & SHIFT_MASK)) % RdTble.size()];
    }
    return text;
}

std::string MakeKey(ByteView b, std::string_view encryptKey, std::string_view ivec) {
    XorShift shifts;
    Bytes scrambled(b.size());
    auto out = scrambled.rbegin();
    // Filled from the back, as Calc reads. Adding the table size first keeps the difference
    // positive: position 5 with shift 100 gives 5 + 182 - 100 = 87, and Calc gets (87 + 100) % 182
    // = 5.
    for (const uint8_t position : b) {
        *out++ = static_cast<uint8_t>((position + RdTble.size() - (shifts.Get() & SHIFT_MASK)) % RdTble.size());
    }
    return Base64::Encode(Encrypt(scrambled, encryptKey, ivec));
}

Bytes Encrypt(ByteView src, std::string_view encryptKey, std::string_view pw) {
    return Cipher::EncryptAes(src, Strings::AsBytes(encryptKey), Strings::AsBytes(pw)).value_or(Bytes());
}

Bytes Decrypt(ByteView src, std::string_view encryptKey, std::string_view pw) {
    Bytes plain = Cipher::DecryptAes(src, Strings::AsBytes(encryptKey), Strings::AsBytes(pw)).value_or(Bytes());
    plain.resize(src.size());
    return plain;
}

} // namespace CommonLogic::LogicCalcKey
