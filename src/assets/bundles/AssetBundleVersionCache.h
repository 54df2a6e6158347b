#pragma once

#include "assets/bundles/Utility.h"

#include <atomic>
#include <mutex>

/// The record last accepted for each bundle, and the file that keeps them. Any thread.
class AssetBundleVersionCache {
public:
    using Record = AssetBundles::AssetBundleVersionParam;

    /// What the file holds, as JSON under DES, in Base64, behind a 7-bit length.
    struct VersionCache {
        RECORD(VersionCache);

        std::string m_FileVersion;
        OrderedMap<std::string, Record> m_Dictionary;
    };

    /// A copy; nothing for an unknown name.
    std::optional<Record> GetVersion(const std::string& name) const;
    void SetVersion(const std::string& name, const std::string& version, uint32_t crc, int64_t size, bool dirtyAdd,
                    bool isEncrypt);
    bool RemoveVersion(const std::string& name);
    void RemoveDataNotIncludedList(const AssetBundles::AssetBundleVersion& version);
    /// Replaces the table. Of two records with one name, the later wins.
    void SetVersionCacheFile(const AssetBundles::AssetBundleVersion& ver);
    void Clear();

    /// Keeps the previous file as a backup. Unless `isNew`, the file must exist, and keeps whatever of it is longer.
    bool SaveVersionCacheFile(bool isNew);
    /// From the file or else its backup. After a failure the table is as it was.
    bool LoadVersionCacheFile();

    /// The counted changes since the last save or load.
    uint32_t dirtyCount() const { return m_DirtyCount; }
    /// Whether a file was read or written during this run.
    bool existsCacheFile() const { return m_ExistsCacheFile; }

private:
    const Record* SearchVersion(const std::string& name) const { return m_VersionCache.m_Dictionary.Find(name); }
    bool LoadVersionCacheFileInternal(const std::string& path);
    static std::optional<Bytes> GetBase64Binary(const std::string& path);

    VersionCache m_VersionCache;
    std::atomic<uint32_t> m_DirtyCount = 0;
    mutable std::mutex m_LockObj;
    std::atomic<bool> m_ExistsCacheFile = false;
};
