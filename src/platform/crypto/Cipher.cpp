/*
 * Encrypts and decrypts whole buffers in one call. Each public function picks an OpenSSL cipher
 * and passes it to one shared routine, which checks the sizes, runs the cipher and trims the
 * output. An unsupported key length or a missing algorithm arrives there as a null cipher and
 * gives nothing, like any other failure.
 */
#include "platform/crypto/Cipher.h"

#include "platform/crypto/LegacyAlgorithms.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Cipher {
namespace {

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum Direction { DECRYPT = 0, ENCRYPT = 1 };

const EVP_CIPHER* Aes(size_t keyBytes, Mode mode) {
    const bool chained = mode == Mode::Cbc;
    switch (keyBytes) {
    case 16: return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24: return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32: return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default: return nullptr;
    }
}

const EVP_CIPHER* Des() {
    // Fetched once, on the first call, and kept for the life of the process. If the fetch fails,
    // the null is kept as well, and every later DES call gives nothing.
    static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(LegacyAlgorithms(), "DES-CBC", nullptr);
    return cipher;
}

// OpenSSL takes the key and the vector as bare pointers without lengths, so a short one would be
// read past its end. ECB has a vector length of 0, which lets a vector of any size through. The
// cipher must not be null.
bool Fits(const EVP_CIPHER* cipher, ByteView key, ByteView iv) {
    const size_t ivBytes = EVP_CIPHER_get_iv_length(cipher);
    return std::cmp_equal(key.size(), EVP_CIPHER_get_key_length(cipher)) && (ivBytes == 0 || iv.size() == ivBytes);
}

std::optional<Bytes> Run(const EVP_CIPHER* cipher, Direction direction, ByteView input, ByteView key, ByteView iv,
                         Padding padding) {
    if (!cipher || !Fits(cipher, key, iv) || input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // Padding can add up to one block. Encrypting 20 bytes with AES and PKCS#7 gives a body of 16
    // and a tail of 16, so 32 in all; 16 bytes also become 32, as a full block of padding is
    // added.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The steps must run in this order, and the first failure skips the rest. The final one fails
    // when the padding is wrong or, without padding, when the input is not a whole number of
    // blocks.
    const bool done = context && EVP_CipherInit_ex(context, cipher, nullptr, key.data(), iv.data(), direction) &&
                      EVP_CIPHER_CTX_set_padding(context, padding == Padding::Pkcs7) &&
                      EVP_CipherUpdate(context, output.data(), &body, input.data(), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context, output.data() + body, &tail);
    if (!done) {
        // A reason left in the thread's queue would be blamed on its next TLS call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

} // namespace

std::optional<Bytes> EncryptAes(ByteView plain, ByteView key, ByteView iv, Padding padding, Mode mode) {
    return Run(Aes(key.size(), mode), ENCRYPT, plain, key, iv, padding);
}

std::optional<Bytes> DecryptAes(ByteView cipher, ByteView key, ByteView iv, Padding padding, Mode mode) {
    return Run(Aes(key.size(), mode), DECRYPT, cipher, key, iv, padding);
}

std::optional<Bytes> EncryptDes(ByteView plain, ByteView key, ByteView iv) {
    return Run(Des(), ENCRYPT, plain, key, iv, Padding::Pkcs7);
}

std::optional<Bytes> DecryptDes(ByteView cipher, ByteView key, ByteView iv) {
    return Run(Des(), DECRYPT, cipher, key, iv, Padding::Pkcs7);
}

} // namespace Cipher
