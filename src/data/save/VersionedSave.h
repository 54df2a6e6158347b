#pragma once

#include "data/save/SaveStore.h"
#include "platform/core/Property.h"

/// The container of the credentials and the settings. All numbers are little-endian:
///
///     4 bytes   random, but for the second, which is the version
///     1 byte    the length of the IV text, plus the low 7 bits of the first byte
///     16 bytes  the IV text, scrambled
///     4 bytes   the length of the cipher text
///     the cipher text: AES-256-CBC with PKCS#7 padding
class VersionedSave : public SaveStore {
public:
    static constexpr std::string_view PasswordChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    struct Encrypted {
        std::string iv;
        Bytes cipher;
    };

    /// Set when a load found only files of another version, and deleted them: versions are not migrated.
    PROPERTY(bool, SaveDataAutoDelete);

    /// 32 letters and digits.
    virtual std::string EncryptKey() const = 0;

    static std::optional<Encrypted> EncryptAes(ByteView plain, std::string_view key, int ivLength);
    static std::optional<Bytes> DecryptAes(ByteView cipher, std::string_view key, std::string_view iv);
    static std::string CreatePassword(int count);

protected:
    VersionedSave(const char* fileName, SaveKind kind, int version, size_t maxFileBytes)
        : SaveStore(fileName, kind, maxFileBytes), m_LatestVersion(version) {}

private:
    Result<Bytes> Seal(ByteView plain) const override;
    Result<Bytes> Unseal(ByteView file) const override;
    bool OnUnreadable(const std::string& path) override;

    int m_LatestVersion;
};
