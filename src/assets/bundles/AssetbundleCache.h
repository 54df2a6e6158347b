#pragma once

#include "platform/core/Result.h"
#include "platform/core/Routine.h"

class Job;

/// One file of the disk cache of bundles, by its hashed name. File work runs on a worker while a routine waits, so
/// keep the entry until its routine has ended. A name that would lead out of the cache names nothing.
class AssetbundleCache {
public:
    static constexpr const char* PREFS_VERSION_KEY = "AssetbundleVersion_";

    explicit AssetbundleCache(std::string fileName) : m_fileName(std::move(fileName)) {}

    std::string GetFilePath() const;
    std::string GetStreamingPath() const;
    /// Looks on the disk, on a worker, for isExists: a look in the frame would wait for the disk whenever the cache's
    /// folder has left the system's cache of entries, as a busy machine's writes make it.
    Routine ExistAssetbundle();
    bool isExists() const { return m_isExists; }
    /// The whole file after a read that succeeded.
    const std::optional<Bytes>& bytes() const { return m_bytes; }
    std::optional<Bytes> TakeBytes() { return std::exchange(m_bytes, std::nullopt); }
    /// Of a file that is there and could not be read, why.
    const Cause& why() const { return m_why; }
    bool isEncrypted() const { return m_isEncrypted; }
    void SetVersion(bool isEncrypted) { m_isEncrypted = isEncrypted; }
    bool isStreamingAssets() const { return m_isStreamingAssets; }

    Routine LoadAssetbundle(bool isStreamingAssetsLoad);
    Routine SaveAssetbundle(Bytes bytes);
    /// Asks the file itself: a plain one starts with the bundle signature.
    Routine GetIsEncrypted(bool isStreamingAssetsLoad);
    /// With an empty name, removes the cache's folder.
    Routine CleanCacheAsync();

    /// By the bundle's plain name, case-blind.
    static bool IsExist(std::string_view fileName);
    /// Deletes one entry or empty folder; with an empty name, every file. A failure is printed.
    static bool CleanCache(const std::string& bundleName);
    /// Deletes the files under a folder, and leaves the folders.
    static bool CleanCacheByDirectoryName(const std::string& directoryName);
    static void DeleteVersion(const std::string& fileName);

private:
    /// `path` is the folder's name in the settings keys. Throws when a file stays.
    static void CleanCacheProc(const std::string& folder, const std::string& path);
    /// Runs the job once no other is at work on this file.
    Routine RunAlone(Ref<Job> job);

    std::string m_fileName;
    std::optional<Bytes> m_bytes;
    Cause m_why;
    bool m_isEncrypted = false;
    bool m_isExists = false;
    bool m_isStreamingAssets = false;
};
