/*
 * Deletes installed bundles and sound files, either those listed in the master data or all of
 * them. ClearFromTargetsDB compares each row with the version kept in the local save, cleans by
 * the row's type and then records the new version, so a row is not cleaned again for the same
 * version.
 */
#include "assets/CacheCleaner.h"

#include "assets/bundles/AssetbundleCache.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sound/MediaFileInstaller.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/CacheCleanTargetsDB.h"
#include "data/save/LocalSaveData.h"

namespace {

constexpr int TARGET_ASSET_BUNDLE = 0;
constexpr int TARGET_MEDIA = 1;

bool Clean(const CacheCleanTargetsDB_Param& target) {
    switch (target.m_Type) {
    case TARGET_ASSET_BUNDLE: return CacheCleaner::ClearFromTargetsDB_AssetBundle(target.m_IsDir, target.m_TargetName);
    case TARGET_MEDIA: return CacheCleaner::ClearFromTargetsDB_Media(target.m_TargetName);
    // An unknown type counts as cleaned, so its version is recorded and the row does not come up
    // again.
    default: return true;
    }
}

} // namespace

void CacheCleaner::ClearFromTargetsDB() {
    LocalSaveData* save = LocalSaveData::Inst();
    // Without a save there is nowhere to look up or record versions, so nothing is cleaned.
    if (!save)
        return;
    bool isChanged = false;
    for (const CacheCleanTargetsDB_Param& target : DatabaseManager::Current().GetCacheCleanTargetsDB().m_Params) {
        if (target.m_Platform_android != 1 || !save->CheckCacheCleanVersion(target.m_ID, target.m_Version))
            continue;
        if (Clean(target))
            isChanged |= save->UpdateCacheCleanVersion(target.m_ID, target.m_Version);
    }
    // Written once after the loop, and only if a version changed.
    if (isChanged)
        save->Save();
}

bool CacheCleaner::ClearFromTargetsDB_AssetBundle(int isDir, const std::string& targetName) {
    // Only exactly 1 means a directory; other values clean by the target's own name.
    return isDir == 1 ? AssetbundleCache::CleanCacheByDirectoryName(targetName)
                      : AssetbundleCache::CleanCache(targetName);
}

bool CacheCleaner::ClearFromTargetsDB_Media(const std::string& targetName) {
    return MediaFileInstaller::CleanCache(targetName);
}

void CacheCleaner::ClearAll() {
    CorvelResourceManager::AssetbundleCleanCache();
    MediaFileInstaller::CleanCache();
    if (LocalSaveData* save = LocalSaveData::Inst()) {
        save->SetIsConfirmedDownloadCaution(false);
        save->Save();
    }
}
