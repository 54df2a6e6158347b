/*
 * Seals a save's plain bytes into an encrypted, versioned container and opens it again. Seal draws
 * a fresh IV, encrypts, and writes header, IV and cipher text in the order in which Unseal reads
 * them, so the two must change together. When a file cannot be read, OnUnreadable compares version
 * bytes to tell an outdated save, which it deletes, from a damaged one, which it leaves.
 */
#include "data/save/VersionedSave.h"

#include "data/binary/BinaryReader.h"
#include "data/binary/BinaryWrite.h"
#include "platform/crypto/Cipher.h"
#include "platform/device/Files.h"

namespace {

constexpr size_t HEADER_BYTES = 4;
constexpr int VERSION_SHIFT = 8;
constexpr int VERSION_MASK = 0xFF << VERSION_SHIFT;
constexpr int IV_LENGTH_NOISE_MASK = 0x7F;
constexpr int IV_SCRAMBLE_BASE = 0x5D;

Bytes Scramble(ByteView iv, int direction) {
    Bytes result(iv.begin(), iv.end());
    // The step grows with the position, and the sums wrap within a byte, so -1 exactly undoes +1:
    // a first byte 0x61 becomes 0xBE and comes back as 0x61.
    for (int i = 0; i < Count(result); ++i)
        result[i] += direction * (IV_SCRAMBLE_BASE + i);
    return result;
}

/// Nothing for a file that is missing or has no whole header.
std::optional<int> VersionOf(const std::string& path) {
    const std::optional<Bytes> header = Files::ReadHead(path, HEADER_BYTES);
    if (!header || header->size() < HEADER_BYTES)
        return std::nullopt;
    // The header is little-endian, so bits 8 to 15, where Seal puts the version, are the second
    // byte.
    return (*header)[1];
}

} // namespace

std::string VersionedSave::CreatePassword(int count) {
    std::string password;
    for (int i = 0; i < count; ++i)
        password += PasswordChars[Random::Range(0, Count(PasswordChars))];
    return password;
}

std::optional<VersionedSave::Encrypted> VersionedSave::EncryptAes(ByteView plain, std::string_view key, int ivLength) {
    // The IV is text with one byte per character, so this count is also its length in bytes.
    std::string iv = CreatePassword(ivLength);
    std::optional<Bytes> cipher = Cipher::EncryptAes(plain, Strings::AsBytes(key), Strings::AsBytes(iv));
    if (!cipher)
        return std::nullopt;
    return Encrypted{std::move(iv), std::move(*cipher)};
}

std::optional<Bytes> VersionedSave::DecryptAes(ByteView cipher, std::string_view key, std::string_view iv) {
    return Cipher::DecryptAes(cipher, Strings::AsBytes(key), Strings::AsBytes(iv));
}

Result<Bytes> VersionedSave::Seal(ByteView plain) const {
    const std::optional<Encrypted> encrypted = EncryptAes(plain, EncryptKey(), EncryptPasswordCount);
    if (!encrypted)
        return Failure{Cause::Of(Cause::Kind::ConfigKeyLength)};

    const int noise = Random::Range(INT32_MIN, INT32_MAX);
    BinaryWrite file;
    // Only the second byte of the noise is replaced: noise 0x12345678 with version 3 gives
    // 0x12340378. The low byte must survive, as Unseal takes the IV length from it.
    file.SetInt((noise & ~VERSION_MASK) | (m_LatestVersion << VERSION_SHIFT));
    // With a low byte of 0x78 and an IV of 16 this stores 120 + 16 = 136. The largest sum, 127 +
    // 16 = 143, still fits a byte.
    file.SetByte((noise & IV_LENGTH_NOISE_MASK) + Count(encrypted->iv));
    file.SetByteTable(Scramble(Strings::AsBytes(encrypted->iv), +1));
    file.SetInt(Count(encrypted->cipher));
    file.SetByteTable(encrypted->cipher);
    return file.PackToByte();
}

Result<Bytes> VersionedSave::Unseal(ByteView file) const {
    BinaryReader reader;
    reader.SetBinary({file.begin(), file.end()});
    const int header = reader.GetInt();
    // Subtracting the same low 7 bits restores the length: 136 - 120 = 16.
    const Bytes iv = Scramble(reader.GetByteTable(reader.GetByte() - (header & IV_LENGTH_NOISE_MASK)), -1);
    const Bytes cipher = reader.GetByteTable(reader.GetInt());
    // One check covers all the reads above, and must come before their results are used.
    if (reader.HasFailed())
        return Failure{"it is shorter than it claims"};
    if ((header & VERSION_MASK) >> VERSION_SHIFT != m_LatestVersion)
        return Failure{"it is of another version"};

    std::optional<Bytes> plain = DecryptAes(cipher, EncryptKey(), Strings::AsText(iv));
    if (!plain)
        return Failure{"it is damaged, or was written with another key"};
    return std::move(*plain);
}

bool VersionedSave::OnUnreadable(const std::string& path) {
    // The backup has the last word: a version byte can be damaged like any other.
    const std::optional<int> backup = VersionOf(SaveFileBak());
    const std::optional<int> version = backup ? backup : VersionOf(path);
    // A matching version means damage, not age, so nothing is deleted. With version 3 current, a
    // backup of version 3 saves the files even if the main file says 7.
    if (!version || version == m_LatestVersion)
        return false;
    DeleteAllSaveData();
    SetSaveDataAutoDelete(true);
    return true;
}
