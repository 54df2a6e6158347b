/*
 * Adds up the download size of the files that a scene, some cue sheets or a given list asks for.
 * Each public routine only wraps its way of listing files in a function. Run calls that function
 * once the master data is ready, and CheckAsync then waits for the version dictionary and sums.
 * The state goes from Wait through Checking to Done, which is what pollers look at.
 */
#include "assets/sound/SoundDLSizeCheck.h"

#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundDefine.h"
#include "assets/sound/SoundVersionDictionary.h"
#include "assets/sound/tables/MediaFileVersionDB.h"
#include "data/master/DatabaseManager.h"
#include "system/GameSystem.h"

namespace {

using VersionSets = std::vector<SoundDLSizeCheck::VersionSet>;

const MediaFileVersionDB& MediaTable() {
    return DatabaseManager::Current().GetMediaFileVersionDB();
}

/// All of the row's files but the configuration, which no download scene fetches.
void AddFilesOfRow(int index, VersionSets& files) {
    std::string key;
    uint32_t version = 0;
    for (const std::string& path : MediaFileVersionDB_Ext::GetPaths(MediaTable(), index, key, version)) {
        if (!path.ends_with(SoundDefine::EXT_SCF))
            files.push_back({path, version});
    }
}

} // namespace

Routine SoundDLSizeCheck::CheckAsync_First(GameDefine::eDLScene scene) {
    return Run(RefTo(this), [scene] {
        VersionSets files;
        for (int index = 0; index < Count(MediaTable().m_Params); ++index) {
            if (!MediaFileInstaller::IsSkipDL(scene, MediaTable().m_Params[index].m_DLType))
                AddFilesOfRow(index, files);
        }
        return files;
    });
}

Routine SoundDLSizeCheck::CheckAsync_CueSheet(std::vector<std::string> cueSheets) {
    return Run(RefTo(this), [cueSheets = std::move(cueSheets)] {
        VersionSets files;
        for (const std::string& name : cueSheets) {
            // Sheets that the table does not know are skipped and add nothing to the total.
            if (const int index = MediaTable().PositionOf(name); index >= 0)
                AddFilesOfRow(index, files);
        }
        return files;
    });
}

Routine SoundDLSizeCheck::CheckAsync_FileList(VersionSets files) {
    return Run(RefTo(this), [files = std::move(files)] { return files; });
}

// The reference held as `self` keeps the object alive while the routine is suspended, even if its
// caller drops it.
Routine SoundDLSizeCheck::Run(Ref<SoundDLSizeCheck> self, std::function<VersionSets()> listFiles) {
    while (DatabaseManager::Current().IsPreparing() || !GameSystem::Inst()->IsCompletePrepareDatabase())
        co_await NextFrame();
    // Tested after the wait, because two routines started on one object may both be waiting. The
    // second ends here, so the total is not counted twice.
    if (self->m_State != State::Wait)
        co_return;
    self->m_State = State::Checking;
    co_await self->CheckAsync(listFiles());
}

Routine SoundDLSizeCheck::CheckAsync(VersionSets files) {
    const Ref<SoundVersionDictionary> versions = GameSystem::Inst()->GetSoundVersionDictionary();
    while (!versions->IsDone())
        co_await NextFrame();
    for (const VersionSet& file : files) {
        // A file missing from the dictionary counts as nothing. With sizes 300 and 200 and the
        // second file installed, the total is 300.
        const SoundVersionDictionary::FileInformation* information = versions->Search(file.fileName);
        if (information && !MediaFileInstaller::IsExist(file.fileName))
            m_ResultCode += information->size;
    }
    m_State = State::Done;
}
