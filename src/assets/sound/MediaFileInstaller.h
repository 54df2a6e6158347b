#pragma once

#include "platform/core/Core.h"

namespace GameDefine {
enum class eDLScene;
}

class MediaFileVersionDB;

/// Keeps the folder of sound and movie files. The game reaches no server, so an install transfers nothing: its files
/// count as finished on the next update and no error arises. File names that would lead out of the folder are refused.
class MediaFileInstaller {
public:
    static constexpr const char* PREFS_FORMAT = "media_{0}";
    static constexpr const char* SAVE_DIR_NAME = "c.r";

    /// From a file name without its extension to the version to install.
    using VersionMap = OrderedMap<std::string, uint32_t>;

    static std::string InstallPath();
    /// Empty for a name that is refused.
    static std::string GetDestPath(const std::string& fileName);
    static bool IsExist(const std::string& fileName);
    /// The version is not compared.
    static bool IsExist(const std::string& fileName, uint32_t /*version*/) { return IsExist(fileName); }

    /// Lists the files of a download scene, or of its one row named `fileName`. Gives their number.
    static int ParseMediaFileVersionDB(const MediaFileVersionDB& table, GameDefine::eDLScene scene,
                                       VersionMap& versions, std::vector<std::string>& fileNames,
                                       const std::optional<std::string>& fileName = {});
    static bool IsSkipDL(GameDefine::eDLScene scene, int dlType);

    void Setup(std::string url);
    /// Gives up the install that is running.
    void Destroy();
    void Update();

    /// Every form is ignored while an install runs. `fileName` has no extension.
    void Install(const MediaFileVersionDB& table, GameDefine::eDLScene scene,
                 const std::optional<std::string>& fileName = {});
    void Install(VersionMap versions, std::vector<std::string> fileNames);
    void InstallScf(const MediaFileVersionDB& table);
    /// After an error, installs the failed files again.
    void RetryInstall();

    bool IsInstalling() const { return m_IsInstalling; }
    bool IsError() const { return m_IsError; }
    float FinishedFileCount() const { return static_cast<float>(m_FileCount); }
    int FileCountMax() const { return m_FileCountMax; }
    float Ratio() const;

    std::string GetSrcPath(const std::string& fileName) const { return m_URL + fileName; }
    static std::string GetStreamingFullPath(const std::string& fileName);
    static std::string GetStreamingRelativePath(const std::string& fileName);
    /// Copies shipped in the app never stand in for installed files: both answer false.
    static bool IsStreamAssetsFromToLoadNeeds(const std::string& fileName, bool& exists);
    static bool IsExistStreamAssets(const std::string& /*fileName*/) { return false; }

    static std::string GetFileVersionKey(const std::string& fileName);
    static void SetVersion(const std::string& fileName, const std::string& version);
    static void DeleteVersion(const std::string& fileName);
    /// Deletes one file, or all of them, with the recorded versions.
    static bool CleanCache(const std::string& fileName);
    static bool CleanCache();

private:
    std::string m_URL;
    bool m_IsInstalling = false;
    bool m_IsError = false;
    int m_FileCount = 0;
    int m_FileCountMax = 0;
    VersionMap m_VersionDict;
    std::vector<std::string> m_ErrorFileNames;
    std::vector<std::string> m_InstallFileNames;
};
