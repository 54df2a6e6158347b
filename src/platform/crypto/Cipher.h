#pragma once

#include "platform/core/Result.h"

#include <optional>

/// Block ciphers. Every function may be called from any thread, and gives nothing when the key, the initialisation
/// vector, the length or the padding is wrong.
namespace Cipher {

constexpr size_t AES_BLOCK_BYTES = 16;
constexpr size_t AES_256_KEY_BYTES = 32;

enum class Mode { Cbc, Ecb };
enum class Padding { Pkcs7, None };

/// The length of the key (16, 24 or 32 bytes) chooses the strength. Ecb ignores `iv`.
std::optional<Bytes> EncryptAes(ByteView plain, ByteView key, ByteView iv, Padding padding = Padding::Pkcs7,
                                Mode mode = Mode::Cbc);
std::optional<Bytes> DecryptAes(ByteView cipher, ByteView key, ByteView iv, Padding padding = Padding::Pkcs7,
                                Mode mode = Mode::Cbc);

/// DES-CBC with PKCS#7 padding; key and vector have 8 bytes. For existing file formats only: it keeps no secret.
std::optional<Bytes> EncryptDes(ByteView plain, ByteView key, ByteView iv);
std::optional<Bytes> DecryptDes(ByteView cipher, ByteView key, ByteView iv);

} // namespace Cipher
