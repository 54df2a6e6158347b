/*
 * Picks the media files a download scene needs, tracks an install of them, and maps file names to
 * paths and version records in the device settings. An install is a list of names: Install fills
 * it, the next Update counts the whole list as finished, and Ratio compares the two counters. The
 * path, version and cache functions are static and know nothing of a running install.
 */
#include "assets/sound/MediaFileInstaller.h"

#include "assets/sound/SoundDefine.h"
#include "assets/sound/tables/MediaFileVersionDB.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/SettingsStore.h"
#include "system/GameDefine.h"

using GameDefine::eDLScene;

namespace {

constexpr int DL_TYPE_FIRST = 1;
constexpr int DL_TYPE_ON_REQUEST = 2;

/// `folder` is relative to the install folder: empty, or ending in a slash.
bool CleanFolder(const std::string& folder) {
    // Names stay relative to the install folder all the way down, because CleanCache both resolves
    // them against that folder and builds the settings key from them. A file a.cbk in the folder
    // x/ is therefore passed on as x/a.cbk.
    const std::string path = MediaFileInstaller::InstallPath() + '/' + folder;
    // One failed deletion does not end the walk: &= evaluates its right side in any case, so the
    // remaining files are still tried and only the answer turns false.
    bool cleaned = true;
    for (const std::string& name : Files::ListFiles(path))
        cleaned &= MediaFileInstaller::CleanCache(folder + name);
    // Subfolders are emptied but stay in place.
    for (const std::string& name : Files::ListFolders(path))
        cleaned &= CleanFolder(folder + name + '/');
    return cleaned;
}

} // namespace

std::string MediaFileInstaller::InstallPath() {
    return Device::DataFolder() + '/' + SAVE_DIR_NAME;
}

std::string MediaFileInstaller::GetDestPath(const std::string& fileName) {
    return Files::Confine(InstallPath(), fileName).value_or("");
}

// Installed only through the game's own downloads and removals, which the file layer counts.
bool MediaFileInstaller::IsExist(const std::string& fileName) {
    return Files::ExistsAsLastSeen(GetDestPath(fileName));
}

bool MediaFileInstaller::IsSkipDL(eDLScene scene, int dlType) {
    // The first download takes type 1 alone. Other download scenes take everything except type 2,
    // and NotDLScene skips nothing, so a file of type 2 is listed only there.
    if (scene == eDLScene::DL_First)
        return dlType != DL_TYPE_FIRST;
    return dlType == DL_TYPE_ON_REQUEST && scene != eDLScene::NotDLScene;
}

int MediaFileInstaller::ParseMediaFileVersionDB(const MediaFileVersionDB& table, eDLScene scene, VersionMap& versions,
                                                std::vector<std::string>& fileNames,
                                                const std::optional<std::string>& fileName) {
    // Both outputs start empty, so results of repeated calls never add up.
    versions.Clear();
    fileNames.clear();
    for (int index = 0; index < Count(table.m_Params); ++index) {
        const MediaFileVersionDB_Param& row = table.m_Params[index];
        if (IsSkipDL(scene, row.m_DLType) || (fileName && row.m_FileName != *fileName))
            continue;
        std::string key;
        uint32_t version = 0;
        // A row may give several paths under one key and version, so the list of names can be
        // longer than the version map. The number returned counts paths, not rows.
        const std::vector<std::string> paths = MediaFileVersionDB_Ext::GetPaths(table, index, key, version);
        // The configuration has an install of its own.
        if (Contains(paths, SoundDefine::SCF_FILE_NAME))
            continue;
        versions.Add(key, version);
        fileNames.insert(fileNames.end(), paths.begin(), paths.end());
    }
    return Count(fileNames);
}

void MediaFileInstaller::Setup(std::string url) {
    m_URL = std::move(url);
    // A failure is only logged, and the object is set up all the same.
    if (!Files::CreateFolder(InstallPath()))
        Log::Warning("Cannot create {}", InstallPath());
    m_IsInstalling = false;
    m_IsError = false;
    m_FileCountMax = 0;
}

void MediaFileInstaller::Destroy() {
    // The counters keep their values, so Ratio still tells how far the abandoned install had come.
    m_InstallFileNames.clear();
    m_IsInstalling = false;
}

void MediaFileInstaller::Update() {
    if (!m_IsInstalling)
        return;
    // The names have to be counted before the list is cleared. The count is added to, not
    // replaced, because RetryInstall does not reset it. With 12 names queued by Install it goes
    // from 0 to 12, and Ratio from 0 to 1.
    m_FileCount += Count(m_InstallFileNames);
    m_InstallFileNames.clear();
    m_IsInstalling = false;
}

void MediaFileInstaller::Install(const MediaFileVersionDB& table, eDLScene scene,
                                 const std::optional<std::string>& fileName) {
    VersionMap versions;
    std::vector<std::string> fileNames;
    // The table is read even while an install runs; the other form then drops the result.
    ParseMediaFileVersionDB(table, scene, versions, fileNames, fileName);
    Install(std::move(versions), std::move(fileNames));
}

void MediaFileInstaller::Install(VersionMap versions, std::vector<std::string> fileNames) {
    if (m_IsInstalling)
        return;
    m_IsInstalling = true;
    m_IsError = false;
    m_VersionDict = std::move(versions);
    m_InstallFileNames = std::move(fileNames);
    // With an empty list the maximum is 0, so Ratio gives 1 at once, yet IsInstalling stays true
    // until the next Update.
    m_FileCount = 0;
    m_FileCountMax = Count(m_InstallFileNames);
}

void MediaFileInstaller::InstallScf(const MediaFileVersionDB& table) {
    std::string key;
    uint32_t version = 0;
    const std::string fileName = MediaFileVersionDB_Ext::GetScf(table, key, version);
    // A table without a configuration entry starts nothing and leaves the flags as they were.
    if (fileName.empty())
        return;
    VersionMap versions;
    versions.Add(key, version);
    Install(std::move(versions), {fileName});
}

void MediaFileInstaller::RetryInstall() {
    if (!m_IsError)
        return;
    // Neither counter is touched, so Ratio goes on from where it stood.
    m_InstallFileNames.insert(m_InstallFileNames.end(), m_ErrorFileNames.begin(), m_ErrorFileNames.end());
    m_ErrorFileNames.clear();
    m_IsInstalling = true;
    m_IsError = false;
}

float MediaFileInstaller::Ratio() const {
    // Testing for a maximum below 1 avoids a division by zero and makes nothing to install read as
    // complete.
    return m_FileCountMax < 1 ? 1 : FinishedFileCount() / static_cast<float>(m_FileCountMax);
}

std::string MediaFileInstaller::GetStreamingFullPath(const std::string& fileName) {
    return Files::Confine(Device::BuiltInFolder(), GetStreamingRelativePath(fileName)).value_or("");
}

std::string MediaFileInstaller::GetStreamingRelativePath(const std::string& fileName) {
    return "Android/Media/" + fileName;
}

bool MediaFileInstaller::IsStreamAssetsFromToLoadNeeds(const std::string& fileName, bool& exists) {
    exists = IsExistStreamAssets(fileName);
    return exists;
}

std::string MediaFileInstaller::GetFileVersionKey(const std::string& fileName) {
    return Format(PREFS_FORMAT, fileName);
}

void MediaFileInstaller::SetVersion(const std::string& fileName, const std::string& version) {
    Device::Settings().SetString(GetFileVersionKey(fileName), version);
    Device::Settings().Save();
}

void MediaFileInstaller::DeleteVersion(const std::string& fileName) {
    Device::Settings().Remove(GetFileVersionKey(fileName));
    Device::Settings().Save();
}

bool MediaFileInstaller::CleanCache(const std::string& fileName) {
    const std::string path = GetDestPath(fileName);
    if (path.empty())
        return false;
    // The record goes first. If the deletion then fails, what is left is a file without a version,
    // not a version without its file.
    DeleteVersion(fileName);
    if (Files::Remove(path))
        return true;
    Log::Warning("Cannot delete {}", path);
    return false;
}

bool MediaFileInstaller::CleanCache() {
    return CleanFolder({});
}
