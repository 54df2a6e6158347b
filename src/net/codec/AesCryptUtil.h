#pragma once

#include "platform/crypto/Cipher.h"

/// The cipher of request and answer bodies. The vector is the first 16 characters of `ivStr`.
/// Without a key both directions give no bytes. Safe on any thread.
class AesCryptUtil {
public:
    /// Empty on failure.
    static Bytes encrypt(ByteView message, std::string_view ivStr);
    /// On failure, as many zeros as `encstr` has bytes.
    static Bytes decrypt(ByteView encstr, std::string_view ivStr);

    static Bytes keyStr();
    /// Not while a body is being worked on.
    static void setCipherMode(Cipher::Mode mode) { cipherMode = mode; }

private:
    static inline Cipher::Mode cipherMode = Cipher::Mode::Cbc;
};
