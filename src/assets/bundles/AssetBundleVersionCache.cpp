/*
 * Keeps a table of bundle records behind one mutex and stores it as an encrypted file. Saving
 * first copies the present file to the temporary path, then writes JSON through DES and Base64
 * with a length in front. Loading undoes these steps in reverse, and turns to the temporary path
 * when the main file fails at any of them. SetVersion can raise the dirty count, which a
 * successful save or load puts back to 0.
 */
#include "assets/bundles/AssetBundleVersionCache.h"

#include "platform/core/Json.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Cipher.h"
#include "platform/device/Files.h"

#include <unordered_set>

using AssetBundles::Utility;

FIELDS(AssetBundleVersionCache::VersionCache, m_FileVersion, m_Dictionary);

namespace {

constexpr int LENGTH_BITS = 7;
constexpr uint8_t MORE_FOLLOWS = 1 << LENGTH_BITS;
constexpr size_t MAX_LENGTH_BYTES = 5;
/// A record of each bundle of the manifest: 275 KB for the 875 of the packed content.
constexpr size_t MAX_FILE_BYTES = 64 << 20;

// Writes the length in groups of 7 bits, lowest first, with the high bit set on each byte but the
// last. A text of 300 bytes gets 0xAC 0x02 in front: 300 % 128 = 44 with the high bit, then 300 /
// 128 = 2.
std::string WithLength(const std::string& text) {
    std::string file;
    size_t length = text.size();
    for (; length >= MORE_FOLLOWS; length >>= LENGTH_BITS)
        file += static_cast<char>(length | MORE_FOLLOWS);
    return file + static_cast<char>(length) + text;
}

// Reads what WithLength wrote and ignores what follows the text, which lets SaveVersionCacheFile
// leave old bytes there. A length that is cut short, runs past five bytes or exceeds the rest of
// the file gives nothing.
std::optional<std::string_view> WithoutLength(std::string_view file) {
    size_t length = 0;
    for (size_t i = 0; i < std::min(file.size(), MAX_LENGTH_BYTES); ++i) {
        const auto byte = static_cast<uint8_t>(file[i]);
        length |= static_cast<size_t>(byte % MORE_FOLLOWS) << LENGTH_BITS * i;
        if (byte & MORE_FOLLOWS)
            continue;
        // i + 1 bytes are used up, so a 10-byte file with a one-byte length can hold at most 9
        // bytes of text.
        if (length < file.size() - i)
            return file.substr(i + 1, length);
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<AssetBundleVersionCache::Record> AssetBundleVersionCache::GetVersion(const std::string& name) const {
    const std::lock_guard lock(m_LockObj);
    const Record* record = SearchVersion(name);
    return record ? std::optional(*record) : std::nullopt;
}

void AssetBundleVersionCache::SetVersion(const std::string& name, const std::string& version, uint32_t crc,
                                         int64_t size, bool dirtyAdd, bool isEncrypt) {
    const std::lock_guard lock(m_LockObj);
    m_VersionCache.m_Dictionary[name] = {name, version, crc, size, isEncrypt};
    // The flag adds 1 or 0.
    m_DirtyCount += dirtyAdd;
}

bool AssetBundleVersionCache::RemoveVersion(const std::string& name) {
    const std::lock_guard lock(m_LockObj);
    return m_VersionCache.m_Dictionary.Remove(name);
}

void AssetBundleVersionCache::RemoveDataNotIncludedList(const AssetBundles::AssetBundleVersion& version) {
    std::unordered_set<std::string> listed;
    for (const Ref<Record>& record : version.list) {
        if (record)
            listed.insert(record->name);
    }
    const std::lock_guard lock(m_LockObj);
    // The table is emptied first and refilled from the old one, so the kept records stay in their
    // order and nothing is erased during the walk.
    for (const auto& [name, record] : std::exchange(m_VersionCache.m_Dictionary, {})) {
        if (listed.contains(name))
            m_VersionCache.m_Dictionary.Add(name, record);
    }
}

void AssetBundleVersionCache::SetVersionCacheFile(const AssetBundles::AssetBundleVersion& ver) {
    const std::lock_guard lock(m_LockObj);
    m_VersionCache = {Utility::VersionCacheFileVersion};
    for (const Ref<Record>& record : ver.list) {
        if (record)
            m_VersionCache.m_Dictionary[record->name] = *record;
    }
}

void AssetBundleVersionCache::Clear() {
    const std::lock_guard lock(m_LockObj);
    m_VersionCache.m_Dictionary.Clear();
}

bool AssetBundleVersionCache::SaveVersionCacheFile(bool isNew) {
    const std::lock_guard lock(m_LockObj);
    m_VersionCache.m_FileVersion = Utility::VersionCacheFileVersion;
    // A file refused from its size is no cache worth keeping as the backup.
    const Result<std::string> previous = Files::ReadTextWithin(Utility::VersionCachePath(), MAX_FILE_BYTES);
    // Past this check, either the old file was read and backed up, or isNew is set. The use of
    // previous below, when isNew is false, depends on that.
    if (previous ? !Files::WriteText(Utility::VersionCachePathTmp(), *previous) : !isNew)
        return false;

    const std::string json = Json::Write(ToValue(m_VersionCache));
    const auto cipher =
        Cipher::EncryptDes(Strings::AsBytes(json), Utility::VersionCache_key(), Utility::VersionCache_iv());
    if (!cipher)
        return false;
    std::string file = WithLength(Base64::Encode(*cipher));
    // If the old file has 100 bytes and the new one 80, the old bytes 80 to 99 stay at the end.
    // The length in front keeps them out of the next read.
    if (!isNew && previous->size() > file.size())
        file += previous->substr(file.size());
    if (!Files::WriteText(Utility::VersionCachePath(), file))
        return false;
    // Reached only after the write, so a failed save leaves the changes counted.
    m_DirtyCount = 0;
    m_ExistsCacheFile = true;
    return true;
}

bool AssetBundleVersionCache::LoadVersionCacheFile() {
    const std::lock_guard lock(m_LockObj);
    // The lock is taken here for both tries, because the inner method takes none and a std::mutex
    // cannot be locked twice by one thread.
    return LoadVersionCacheFileInternal(Utility::VersionCachePath()) ||
           LoadVersionCacheFileInternal(Utility::VersionCachePathTmp());
}

bool AssetBundleVersionCache::LoadVersionCacheFileInternal(const std::string& path) {
    const std::optional<Bytes> cipher = GetBase64Binary(path);
    const auto json =
        cipher ? Cipher::DecryptDes(*cipher, Utility::VersionCache_key(), Utility::VersionCache_iv()) : std::nullopt;
    if (!json)
        return false;
    Result<VersionCache> table = Json::Read<VersionCache>(Strings::AsText(*json));
    if (!table || table->m_FileVersion != Utility::VersionCacheFileVersion)
        return false;
    // The table is replaced only once decoding, decryption, parsing and the version check have all
    // passed.
    m_VersionCache = std::move(*table);
    m_DirtyCount = 0;
    m_ExistsCacheFile = true;
    return true;
}

std::optional<Bytes> AssetBundleVersionCache::GetBase64Binary(const std::string& path) {
    const Result<std::string> file = Files::ReadTextWithin(path, MAX_FILE_BYTES);
    if (!file)
        return std::nullopt;
    const std::optional<std::string_view> text = WithoutLength(*file);
    return text ? Base64::Decode(*text) : std::nullopt;
}
