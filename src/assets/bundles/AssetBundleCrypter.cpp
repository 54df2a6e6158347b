/*
 * Encrypts and decrypts asset bundles in two formats that start with the same four-byte header.
 * The custom format puts the header before the output of the project's own cipher. The base format
 * uses AES with a key made from the file name and the project key, and stores the disguised vector
 * and the cipher's length before the data. Files without the expected header or with impossible
 * lengths give an empty result.
 */
#include "assets/bundles/AssetBundleCrypter.h"

#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/BundleCipher.h"
#include "assets/bundles/Utility.h"
#include "net/ProjDepend.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Files.h"

#include <filesystem>

using AssetBundles::Utility;

namespace {

constexpr size_t WORD = sizeof(uint32_t);
constexpr size_t VERSION_AT = 1;
/// The bits of the header's first byte that hide the length of the vector.
constexpr uint8_t LENGTH_MASK = 0x7F;

// The caller must make sure that four bytes follow `at`. The word is read in the machine's byte
// order, which matches AppendWord on little-endian machines.
uint32_t WordAt(ByteView bytes, size_t at) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.subspan(at, WORD).data(), WORD);
    return word;
}

void AppendWord(Bytes& bytes, uint32_t word) {
    for (size_t i = 0; i < WORD; ++i)
        bytes.push_back(static_cast<uint8_t>(word >> 8 * i));
}

Bytes MakeHeader(uint32_t noise) {
    Bytes header;
    AppendWord(header, noise);
    // Replaces the second noise byte, so three bytes of noise remain. The first of them later
    // hides the vector's length.
    header[VERSION_AT] = Utility::AssetBundleSystemVersion;
    return header;
}

uint32_t Noise() {
    return WordAt(SecureRandom::NewBytes(WORD), 0);
}

bool HasHeader(ByteView file) {
    return file.size() > WORD && file[VERSION_AT] == Utility::AssetBundleSystemVersion;
}

// Wraps at 256: position 0 gives 83, position 1 gives 112, and position 6 gives 257, stored as 1.
// Both directions must use the same shift.
uint8_t VectorShift(size_t position) {
    return static_cast<uint8_t>(29 * position + 83);
}

Status Export(const std::optional<Bytes>& file, const std::string& path) {
    if (!file)
        return Failure{"the cipher refuses the bundle for " + path};
    if (!Files::Write(path, *file))
        return Failure{"cannot write " + path};
    return {};
}

} // namespace

std::optional<Bytes> AssetBundleCrypter::DecryptAssetCustom(const std::string&, ByteView encryptData) const {
    if (!HasHeader(encryptData))
        return std::nullopt;
    return AssetBundles::Decrypt::Main(encryptData.subspan(WORD), Utility::AssetBundleEncryptRangePercentIni,
                                       Utility::AssetBundleEncryptRangePercentFin);
}

Status AssetBundleCrypter::EncryptAssetCustom(ByteView source, const std::string& exportPath) const {
    return Export(Encipher(source, Noise()), exportPath);
}

std::optional<Bytes> AssetBundleCrypter::Encipher(ByteView source, uint32_t noise) const {
    // The two range values must be those DecryptAssetCustom uses.
    std::optional<Bytes> file = AssetBundles::Encrypt::Main(source, Utility::AssetBundleEncryptRangePercentIni,
                                                            Utility::AssetBundleEncryptRangePercentFin);
    const Bytes header = MakeHeader(noise);
    if (file)
        file->insert(file->begin(), header.begin(), header.end());
    return file;
}

std::optional<Bytes> AssetBundleCrypter::DecryptAssetBase(const std::string& path, ByteView encryptData) const {
    if (!HasHeader(encryptData))
        return std::nullopt;
    // The cast undoes the wrap in EncryptAssetBase. With 127 from the header and a length of 200,
    // the stored byte is 327 - 256 = 71, and 71 - 127 wraps back to 200.
    const size_t ivLength = static_cast<uint8_t>(encryptData[WORD] - (encryptData[0] & LENGTH_MASK));
    const ByteView rest = encryptData.subspan(WORD + 1);
    // Makes sure that the vector and the length word after it lie within the file before either is
    // read.
    if (ivLength < 1 || ivLength + WORD > rest.size())
        return std::nullopt;
    const size_t cipherLength = WordAt(rest, ivLength);
    const ByteView cipher = rest.subspan(ivLength + WORD);
    // Bytes after the stated length are ignored, but a length beyond the end is refused.
    if (cipherLength < 1 || cipherLength > cipher.size())
        return std::nullopt;

    Bytes iv(ivLength);
    for (size_t i = 0; i < ivLength; ++i)
        iv[i] = rest[i] - VectorShift(i);
    return AssetBundleCryptography::DecryptAes(cipher.first(cipherLength), ConvertToKey(path), iv);
}

Status AssetBundleCrypter::EncryptAssetBase(ByteView source, const std::string& exportPath) const {
    const Bytes iv = ConvertToPW(exportPath, ProjDepend::AB_EncryptPasswordCount);
    const std::optional<Bytes> cipher = AssetBundleCryptography::EncryptAes(source, ConvertToKey(exportPath), iv);
    if (!cipher)
        return Export(std::nullopt, exportPath);

    Bytes file = MakeHeader(Noise());
    file.push_back(iv.size() + (file[0] & LENGTH_MASK));
    for (size_t i = 0; i < iv.size(); ++i)
        file.push_back(iv[i] + VectorShift(i));
    AppendWord(file, cipher->size());
    file.insert(file.end(), cipher->begin(), cipher->end());
    return Export(file, exportPath);
}

// Hashes the reversed file name followed by the project key, then fills up with the project key to
// that key's own length. A 32-byte project key gives 20 hash bytes and its own first 12. Folder
// and extension do not count, but a renamed file gets another key and no longer decrypts.
Bytes AssetBundleCrypter::ConvertToKey(const std::string& path) {
    std::u32string name = Utf8::Decode(std::filesystem::path(path).stem().string());
    std::ranges::reverse(name);
    const Bytes projectKey = ProjDepend::AB_EK();
    Bytes key = Digest::Ripemd160(Strings::AsBytes(Utf8::Encode(name).append(Strings::AsText(projectKey))));
    key.insert(key.end(), projectKey.begin(), projectKey.end());
    key.resize(projectKey.size());
    return key;
}

// Repeats the Base64 text of the name until the length is reached: "ab" becomes "YWI=", and six
// bytes are "YWI=YW". An empty name has no text to repeat and throws.
Bytes AssetBundleCrypter::ConvertToPW(const std::string& path, size_t length) {
    const std::string name =
        Strings::Replace(std::filesystem::path(path).filename().string(), AssetBundleNameUtility::EXTENSION, "");
    const std::string text = Base64::Encode(Strings::AsBytes(name));
    if (text.empty())
        throw std::invalid_argument("FileName Exception.");
    Bytes vector(length);
    for (size_t i = 0; i < length; ++i)
        vector[i] = text[i % text.size()];
    return vector;
}

std::optional<Bytes> AssetBundleCryptography::EncryptAes(ByteView plain, ByteView key, ByteView iv) {
    return Cipher::EncryptAes(plain, key, iv);
}

std::optional<Bytes> AssetBundleCryptography::DecryptAes(ByteView cipher, ByteView key, ByteView iv) {
    std::optional<Bytes> plain = Cipher::DecryptAes(cipher, key, iv);
    if (plain)
        plain->resize(cipher.size());
    return plain;
}
