/*
 * Encrypts and decrypts bodies with AES, using one project key, a vector cut from the caller's
 * text and a cipher mode that all calls share and a run reset puts back to CBC.
 */
#include "net/codec/AesCryptUtil.h"

#include "net/ProjDepend.h"

namespace {

constexpr size_t blockSize = ProjDepend::CRYPT_AES_CBC_LENGTH;

ByteView VectorOf(std::string_view ivStr) {
    // The length is in bits: 128 / 8 gives 16 characters. A shorter text passes through uncut.
    return Strings::AsBytes(ivStr.substr(0, blockSize / 8));
}

} // namespace

ON_RUN_RESET {
    AesCryptUtil::setCipherMode(Cipher::Mode::Cbc);
}

Bytes AesCryptUtil::keyStr() {
    return ProjDepend::CRYPT_AES_CBC_KEY();
}

Bytes AesCryptUtil::encrypt(ByteView message, std::string_view ivStr) {
    const Bytes key = keyStr();
    if (key.empty())
        return {};
    auto cipher = Cipher::EncryptAes(message, key, VectorOf(ivStr), Cipher::Padding::Pkcs7, cipherMode);
    if (cipher)
        return std::move(*cipher);
    Log::Warning("An error occurred: the body key or its vector has the wrong length");
    return {};
}

Bytes AesCryptUtil::decrypt(ByteView encstr, std::string_view ivStr) {
    const Bytes key = keyStr();
    if (key.empty())
        return {};
    auto plain = Cipher::DecryptAes(encstr, key, VectorOf(ivStr), Cipher::Padding::Pkcs7, cipherMode);
    if (plain)
        return std::move(*plain);
    Log::Warning("An error occurred: the body does not decipher");
    // An empty result does not reveal this failure: 32 damaged bytes give 32 zeros.
    return Bytes(encstr.size());
}
