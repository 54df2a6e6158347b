#pragma once

#include "platform/core/Result.h"

/// The two layouts of an enciphered bundle file. Each starts with four random bytes, of which the second is the
/// version. Reading gives nothing for a file that is refused. Any thread.
class AssetBundleCrypter {
public:
    /// The custom layout refuses a shorter bundle.
    static constexpr size_t MIN_BUNDLE_SIZE = 145;

    /// Throws when the key does not fit.
    std::optional<Bytes> DecryptAsset(const std::string& path, ByteView encryptData) const {
        return DecryptAssetCustom(path, encryptData);
    }
    Status EncryptAsset(ByteView source, const std::string& exportPath) const {
        return EncryptAssetCustom(source, exportPath);
    }

    /// The layout in use: the header, then the bundle cipher's output.
    std::optional<Bytes> DecryptAssetCustom(const std::string& path, ByteView encryptData) const;
    Status EncryptAssetCustom(ByteView source, const std::string& exportPath) const;
    /// The contents of such a file, with `noise` for the header's random bytes.
    std::optional<Bytes> Encipher(ByteView source, uint32_t noise) const;

    /// One AES-256 pass under a key made from the file's name. The bundle comes back with zeros for its padding.
    std::optional<Bytes> DecryptAssetBase(const std::string& path, ByteView encryptData) const;
    Status EncryptAssetBase(ByteView source, const std::string& exportPath) const;

    static Bytes ConvertToKey(const std::string& path);
    /// Throws for a file without a name.
    static Bytes ConvertToPW(const std::string& path, size_t length);
};

/// AES-CBC with PKCS#7 padding.
class AssetBundleCryptography {
public:
    static std::optional<Bytes> EncryptAes(ByteView plain, ByteView key, ByteView iv);
    /// As long as the cipher text: zeros take the place of the padding.
    static std::optional<Bytes> DecryptAes(ByteView cipher, ByteView key, ByteView iv);
};

struct AssetBundleCryptUtility {
    static constexpr int FileHeaderLength = 7;
};
