/*
 * Turns requests by cue name or table id into sounds from a fixed pool, and keeps the list of cue
 * sheets registered with the audio engine. Ids are resolved through the manager's own tables to a
 * sheet and a cue name. Play and prepare calls all end in Launch, which takes an idle object,
 * starts it and ties it to the caller's handle. Update brings finished objects back to the pool
 * once no handle holds them. Setup has to come first, as it fills the pool and the tables, and a
 * sheet must be loaded before its cues can start.
 */
#include "assets/sound/SoundManager.h"

#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundObject.h"
#include "assets/sound/SoundUtility.h"
#include "assets/sound/tables/SoundBgmListDB.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "assets/sound/tables/SoundSeListDB.h"
#include "assets/sound/tables/SoundVoiceListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/save/LocalSaveData.h"
#include "platform/audio/AudioEngine.h"

using SoundDefine::eCategory;
using SoundDefine::eLoadStatus;

/// Copies, since the master data is replaced on the return to the title while sounds are still asked for.
struct SoundManager::Tables {
    SoundCueSheetDB cueSheets;
    SoundSeListDB seList;
    SoundBgmListDB bgmList;
    SoundVoiceListDB voiceList;
    NamedListDB namedList;
};

namespace {

/// The position of the first row whose id an earlier row has, or the number of rows.
template <class List>
int FirstDuplicate(const List& list) {
    int position = 0;
    // PositionOf finds the first row with an id, so it equals the position only while ids are new.
    // For the ids 3, 5, 3 the walk stops at position 2, because 3 is found at 0.
    while (position < Count(list.m_Params) && list.PositionOf(list.m_Params[position].m_ID) == position)
        ++position;
    return position;
}

template <class List>
void ReportDuplicate(const List& list, const char* name) {
    const int position = FirstDuplicate(list);
    // Without a duplicate the position equals the number of rows, which is no valid index, so
    // nothing is logged.
    if (HasIndex(list.m_Params, position))
        Log::Error("The {} list has the id {} twice", name, ToInt(list.m_Params[position].m_ID));
}

bool IsBuiltin(const std::string& cueSheet) {
    return std::ranges::count(SoundDefine::BUILTIN_DATAS, cueSheet, &SoundDefine::BuiltinData::cueSheet) > 0;
}

/// The files of a sheet's bank as the audio engine takes them; none when a name would lead out of the install folder.
std::optional<AudioEngine::BankFiles> BankFilesOf(const std::string& cueSheet, const std::string& cbkFile,
                                                  const std::string& wbkFile) {
    const std::string cbkPath = MediaFileInstaller::GetDestPath(cbkFile);
    const std::string wbkPath = MediaFileInstaller::GetDestPath(wbkFile);
    // The bank is required, while the wave file is optional. An empty wave name is therefore no
    // reason to refuse; a name and a path that disagree are.
    if (cbkPath.empty() || wbkPath.empty() != wbkFile.empty())
        return std::nullopt;
    // Sheets shipped in the app go to the engine under their bare file names, all others with the
    // full path in the install folder.
    if (IsBuiltin(cueSheet))
        return AudioEngine::BankFiles{cbkFile, wbkFile};
    return AudioEngine::BankFiles{cbkPath, wbkPath};
}

} // namespace

SoundManager::SoundManager() {
    // Objects only move between the two lists, so room for the whole pool in each saves any later
    // reallocation.
    m_InactiveSoundObjs.reserve(SOUND_OBJ_POOL_NUM);
    m_ActiveSoundObjs.reserve(SOUND_OBJ_POOL_NUM);
    // New music must end the old even when no sound configuration is installed.
    Mixer::Main().SetCategoryLimits({{SoundDefine::CATEGORY_BGM, 1}});
}

SoundManager::~SoundManager() = default;

void SoundManager::Setup(const SoundCueSheetDB& cueSheets, const SoundSeListDB& seList, const SoundBgmListDB& bgmList,
                         const SoundVoiceListDB& voiceList, const NamedListDB& namedList) {
    m_InactiveSoundObjs.resize(SOUND_OBJ_POOL_NUM);
    std::ranges::generate(m_InactiveSoundObjs, [] { return MakeRef<SoundObject>(); });
    SetDatabase(cueSheets, seList, bgmList, voiceList, namedList);
    // Has to follow SetDatabase, since the sheets to read come from the copied tables.
    ReadCueSheetsAhead();
}

void SoundManager::SetDatabase(const SoundCueSheetDB& cueSheets, const SoundSeListDB& seList,
                               const SoundBgmListDB& bgmList, const SoundVoiceListDB& voiceList,
                               const NamedListDB& namedList) {
    auto tables = std::make_unique<Tables>();
    tables->cueSheets.m_Params = cueSheets.m_Params;
    tables->bgmList.m_Params = bgmList.m_Params;
    // The effect list is cut at its first repeated id, whereas music and voices are kept whole and
    // a repeat is only logged. For the effect ids 1, 2, 2, 4 just 1 and 2 remain, so 4 is lost as
    // well.
    tables->seList.m_Params.assign(seList.m_Params.begin(), seList.m_Params.begin() + FirstDuplicate(seList));
    tables->voiceList.m_Params = voiceList.m_Params;
    tables->namedList.m_Params = namedList.m_Params;
    ReportDuplicate(bgmList, "music");
    ReportDuplicate(voiceList, "voice");
    // The old tables stay in use until the new set is complete.
    m_Tables = std::move(tables);
}

void SoundManager::ReadCueSheetsAhead() const {
    if (!m_Tables)
        return;
    std::vector<AudioEngine::BankFiles> banks;
    const auto consider = [&](const std::string& cueSheet, const std::string& cbkFile, const std::string& wbkFile) {
        // Sheets with refused file names are left out without a message.
        if (std::optional<AudioEngine::BankFiles> files = BankFilesOf(cueSheet, cbkFile, wbkFile))
            banks.push_back(std::move(*files));
    };
    for (const auto& [cueSheet, cbkFile, wbkFile] : SoundDefine::BUILTIN_DATAS)
        consider(cueSheet, cbkFile, wbkFile);
    for (const SoundCueSheetDB_Param& row : m_Tables->cueSheets.m_Params)
        consider(row.m_CueSheet, row.m_CBK, row.m_WBK);
    for (const NamedListDB_Param& row : m_Tables->namedList.m_Params) {
        // Voice sheets are derived from the characters, with file names built as in
        // LoadVoiceCueSheet. Both places must keep the same rule, or the wrong banks are read
        // ahead.
        if (const std::string cueSheet = GetVoiceCueSheet(row.m_NamedType); !cueSheet.empty())
            consider(cueSheet, cueSheet + SoundDefine::EXT_CBK, cueSheet + SoundDefine::EXT_WBK);
    }
    AudioEngine::Get().ReadBanksAhead(banks);
}

void SoundManager::ApplySaveData(LocalSaveData* saveData) {
    if (!saveData)
        return;
    // The pointer is kept, and SetCategoryVolume writes through it later, so the save data must
    // outlive its use here.
    m_LocalSaveData = saveData;
    // The inner function only sets the mixer, so applying the saved volumes does not write them
    // back.
    _SetCategoryVolume(eCategory::SE, saveData->SeVolume());
    _SetCategoryVolume(eCategory::BGM, saveData->BgmVolume());
    _SetCategoryVolume(eCategory::VOICE, saveData->VoiceVolume());
    _SetCategoryVolume(eCategory::MOVIE, saveData->MovieVolume());
}

void SoundManager::RegisterInstalledScf() {
    if (!MediaFileInstaller::IsExist(SoundDefine::SCF_FILE_NAME)) {
        Log::Warning("{} is not installed; start the game with ./run.", GenLoadPath(SoundDefine::SCF_FILE_NAME));
        return;
    }
    AudioEngine::Get().RegisterConfiguration(GenLoadPath(SoundDefine::SCF_FILE_NAME));
}

void SoundManager::Update() {
    // Goes backwards because SinkSoundObject erases from this list: removing an entry shifts only
    // those already visited.
    for (int i = Count(m_ActiveSoundObjs) - 1; i >= 0; --i) {
        const Ref<SoundObject>& object = m_ActiveSoundObjs[i];
        // A held object stays active even after its sound has ended, so its handle can still
        // question or replay it.
        if (object->IsHeld())
            continue;
        // With its handle gone, nobody could ever make such a sound go on.
        if (object->IsPrepared() || object->IsPaused())
            object->Stop();
        // A sound that is stopped but still fading is not Removed yet; a later update collects it.
        if (object->GetStatus() == SoundObject::eStatus::Removed)
            SinkSoundObject(object);
    }
}

void SoundManager::ForceResetOnReturnTitle() {
    while (!m_ActiveSoundObjs.empty()) {
        // A copy, not a reference into the list, because the entry is erased below while the
        // object is still needed.
        const Ref<SoundObject> object = m_ActiveSoundObjs.back();
        object->Stop();
        // Does not wait for the Removed status as Update does, so the loop surely ends. The object
        // is appended to the idle list, which is why back() below means this very one.
        SinkSoundObject(object);
        // A handle keeps its stopped object. The pool gets another, or that handle could reach a stranger's sound.
        if (object->IsHeld())
            m_InactiveSoundObjs.back() = MakeRef<SoundObject>();
    }
    // The name is copied because UnloadCueSheet erases the element that a reference would point
    // to.
    while (!m_CueSheets.empty())
        UnloadCueSheet(std::string(m_CueSheets.back()));
    // Counts left over would make the next LoadVoiceCueSheet believe that its sheet is still
    // registered.
    m_VoiceCueSheetRefCounts.clear();
}

void SoundManager::Destroy() {
    // From here on, lookups by id give empty names, which Launch refuses.
    m_Tables.reset();
    for (auto* objects : {&m_InactiveSoundObjs, &m_ActiveSoundObjs}) {
        for (const Ref<SoundObject>& object : *objects)
            object->Destroy();
        objects->clear();
    }
    m_VoiceCueSheetRefCounts.clear();
}

// Tables

std::string SoundManager::GenLoadPath(const std::string& fileName) const {
    return MediaFileInstaller::GetDestPath(fileName);
}

const SoundCueSheetDB* SoundManager::GetSoundCueSheetDB() const {
    return m_Tables ? &m_Tables->cueSheets : nullptr;
}

std::optional<eSoundVoiceListDB> SoundManager::FindVoiceID(const std::string& cueName) const {
    const auto* row = m_Tables ? m_Tables->voiceList.FindBy(&SoundVoiceListDB_Param::m_CueName, cueName) : nullptr;
    return row ? std::optional(row->m_ID) : std::nullopt;
}

std::string SoundManager::CueSheetName(eSoundCueSheetDB id) const {
    return m_Tables ? SoundCueSheetDB_Ext::GetQueSheet(m_Tables->cueSheets, id) : std::string();
}

std::string SoundManager::GetVoiceCueSheet(eCharaNamedType namedType) const {
    // The empty name serves as "no sheet": LoadVoiceCueSheet and Launch both turn it down.
    if (!m_Tables || namedType == eCharaNamedType::None)
        return {};
    return "Voice_" + NamedListDB_Ext::GetResourceBaseName(m_Tables->namedList, namedType);
}

SoundManager::CueAddress SoundManager::AddressOf(eSoundBgmListDB id) const {
    // An empty address needs no test in the callers, since Launch refuses an empty cue name.
    if (!m_Tables)
        return {};
    const SoundBgmListDB_Param& row = SoundBgmListDB_Ext::GetParam(m_Tables->bgmList, id);
    return {CueSheetName(row.m_CueSheetID), row.m_CueName};
}

SoundManager::CueAddress SoundManager::AddressOf(eSoundSeListDB id) const {
    if (!m_Tables)
        return {};
    const SoundSeListDB_Param& row = SoundSeListDB_Ext::GetParam(m_Tables->seList, id);
    return {CueSheetName(row.m_CueSheetID), row.m_CueName};
}

SoundManager::CueAddress SoundManager::AddressOf(eCharaNamedType namedType, eSoundVoiceListDB id) const {
    if (!m_Tables)
        return {};
    // The cue name is shared by all characters; the sheet alone decides whose voice is heard.
    return {GetVoiceCueSheet(namedType), SoundVoiceListDB_Ext::GetParam(m_Tables->voiceList, id).m_CueName};
}

// Cue sheets

bool SoundManager::LoadCueSheet(const std::string& cueSheet, std::string cbkFile, std::string wbkFile) {
    if (cueSheet.empty())
        return false;
    if (Contains(m_CueSheets, cueSheet)) {
        // A sheet whose bank was still being read ahead was taken as loaded, and its bank failed to open in a later
        // frame: the engine has dropped it, so it is loaded again, as a sheet whose opening failed at once would be.
        if (AudioEngine::Get().HasCueSheet(cueSheet))
            return false;
        RemoveFirst(m_CueSheets, cueSheet);
    }
    // The table is asked only when both names are missing. A bank name alone is taken as it is, so
    // a sheet such as System can be loaded without a wave file.
    if (cbkFile.empty() && wbkFile.empty() && m_Tables) {
        const SoundCueSheetDB_Param& row = SoundCueSheetDB_Ext::GetParam(m_Tables->cueSheets, cueSheet);
        cbkFile = row.m_CBK;
        wbkFile = row.m_WBK;
    }

    const std::optional<AudioEngine::BankFiles> files = BankFilesOf(cueSheet, cbkFile, wbkFile);
    if (!files || !AudioEngine::Get().AddCueSheet(cueSheet, files->bankPath, files->wavePath))
        return false;
    // Listed only after the engine has accepted the sheet, since UnloadCueSheet works from this
    // list. True means registered, not loaded: GetCueSheetLoadStatus tells when it is ready.
    m_CueSheets.push_back(cueSheet);
    return true;
}

bool SoundManager::LoadCueSheet(eSoundCueSheetDB id) {
    if (!m_Tables)
        return false;
    const SoundCueSheetDB_Param& row = SoundCueSheetDB_Ext::GetParam(m_Tables->cueSheets, id);
    return LoadCueSheet(row.m_CueSheet, row.m_CBK, row.m_WBK);
}

bool SoundManager::UnloadCueSheet(const std::string& cueSheet) {
    // A sheet that was not registered through this manager is left alone in the engine.
    if (!RemoveFirst(m_CueSheets, cueSheet))
        return false;
    AudioEngine::Get().RemoveCueSheet(cueSheet);
    return true;
}

bool SoundManager::UnloadCueSheet(eSoundCueSheetDB id) {
    return UnloadCueSheet(CueSheetName(id));
}

bool SoundManager::LoadVoiceCueSheet(const std::string& cueSheet) {
    // Counts users, so false may just mean that the sheet is in use already. After two loads, the
    // first unload lowers the count from 2 to 1 and only the second removes the sheet. The count
    // also rises when the load itself fails, so each call needs its own unload.
    if (cueSheet.empty() || ++m_VoiceCueSheetRefCounts[cueSheet] > 1)
        return false;
    return LoadCueSheet(cueSheet, cueSheet + SoundDefine::EXT_CBK, cueSheet + SoundDefine::EXT_WBK);
}

bool SoundManager::LoadVoiceCueSheet(eCharaNamedType namedType) {
    return LoadVoiceCueSheet(GetVoiceCueSheet(namedType));
}

bool SoundManager::UnloadVoiceCueSheet(const std::string& cueSheet) {
    // Without a matching load, the count goes from 0 to -1 and its entry is erased below, so no
    // negative count is left to spoil a later load.
    if (--m_VoiceCueSheetRefCounts[cueSheet] > 0)
        return false;
    m_VoiceCueSheetRefCounts.erase(cueSheet);
    return UnloadCueSheet(cueSheet);
}

bool SoundManager::UnloadVoiceCueSheet(eCharaNamedType namedType) {
    return UnloadVoiceCueSheet(GetVoiceCueSheet(namedType));
}

bool SoundManager::IsLoadingCueSheets() const {
    return AudioEngine::Get().IsAddingSheets();
}

eLoadStatus SoundManager::GetCueSheetLoadStatus(const std::string& cueSheet) const {
    const AudioEngine& audio = AudioEngine::Get();
    // Loading takes precedence over whatever HasCueSheet answers. None stands both for a sheet
    // that was never asked for and for one that failed, which GetCueSheetFailure can tell apart.
    if (audio.IsAdding(cueSheet))
        return eLoadStatus::Loading;
    return audio.HasCueSheet(cueSheet) ? eLoadStatus::Loaded : eLoadStatus::None;
}

std::string SoundManager::GetCueSheetFailure(const std::string& cueSheet) const {
    return AudioEngine::Get().CueSheetFailure(cueSheet);
}

eLoadStatus SoundManager::GetCueSheetLoadStatus(eSoundCueSheetDB id) const {
    return GetCueSheetLoadStatus(CueSheetName(id));
}

eLoadStatus SoundManager::GetVoiceCueSheetLoadStatus(eCharaNamedType namedType) const {
    return GetCueSheetLoadStatus(GetVoiceCueSheet(namedType));
}

int SoundManager::GetWaveNum(const std::string& cueSheet, const std::string& cueName) const {
    const Cue* cue = AudioEngine::Get().FindCue(cueSheet, cueName);
    // An unknown sheet or cue counts as having no waves.
    return cue ? SoundUtility::GetWaveNumByCueInfo(*cue) : 0;
}

int SoundManager::GetWaveNum(eCharaNamedType namedType, const std::string& cueName) const {
    return GetWaveNum(GetVoiceCueSheet(namedType), cueName);
}

// Playing

Ref<SoundObject> SoundManager::ScoopSoundObject() {
    if (m_InactiveSoundObjs.empty())
        return {};
    // Taken from the front, while SinkSoundObject appends at the back, so the object that has been
    // idle longest is used first.
    m_ActiveSoundObjs.push_back(m_InactiveSoundObjs.front());
    m_InactiveSoundObjs.erase(m_InactiveSoundObjs.begin());
    return m_ActiveSoundObjs.back();
}

// Taken by value, because callers may pass a reference to the very list element that is erased
// here.
void SoundManager::SinkSoundObject(Ref<SoundObject> object) {
    // An object that is not active is ignored, so sinking one twice cannot put it into the pool
    // twice.
    if (RemoveFirst(m_ActiveSoundObjs, object))
        m_InactiveSoundObjs.push_back(std::move(object));
}

bool SoundManager::Launch(CueRequest request, const Ref<SoundHandler>& handle, bool prepared) {
    // A sheet that is not there fails at once; the request is not queued until it has loaded.
    if (request.cueName.empty() || !AudioEngine::Get().HasCueSheet(request.cueSheet))
        return false;
    const Ref<SoundObject> object = ScoopSoundObject();
    // With the pool used up the new sound is refused, and no running one is cut off for it.
    if (!object)
        return false;
    if (!(prepared ? object->Prepare(std::move(request)) : object->Play(std::move(request)))) {
        // A sound that did not start goes back right away, without waiting for Update.
        SinkSoundObject(object);
        return false;
    }
    // Attached only after success, so on any failure the handle still follows the sound it held
    // before.
    if (handle)
        handle->OnMngConstruct(object);
    return true;
}

bool SoundManager::RequestPlay(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle,
                               const std::string& selector, const std::string& label, int startMs, int fadeInMs,
                               float volume, int fadeOutMs) {
    // The braces fill CueRequest in the order of its fields, where the volume comes before the
    // times, unlike in the parameter list.
    return Launch({cueSheet, cueName, selector, label, volume, startMs, fadeInMs, fadeOutMs}, handle, false);
}

bool SoundManager::RequestPrepare(const std::string& cueSheet, const std::string& cueName,
                                  const Ref<SoundHandler>& handle, const std::string& selector,
                                  const std::string& label, int startMs, int fadeInMs, float volume, int fadeOutMs) {
    // A handle is required, because Update stops a prepared sound that nobody holds.
    return handle && Launch({cueSheet, cueName, selector, label, volume, startMs, fadeInMs, fadeOutMs}, handle, true);
}

void SoundManager::RemoveHndl(const Ref<SoundHandler>& handle, bool stopIfStatusIsNotRemoved) {
    if (handle)
        handle->OnMngDestruct(stopIfStatusIsNotRemoved);
}

bool SoundManager::IsPlayingBGM(const std::string& cueSheet, const std::string& cueName) const {
    // Music that is paused or fading out does not count as playing, so a caller who asks first may
    // start the same piece again.
    return m_BgmHandler->IsPlaying() && !m_BgmHandler->IsFadingOut() && GetBGMCueSheet() == cueSheet &&
           GetBGMCueName() == cueName;
}

bool SoundManager::IsPlayingBGM(eSoundBgmListDB id) const {
    const auto [cueSheet, cueName] = AddressOf(id);
    return IsPlayingBGM(cueSheet, cueName);
}

bool SoundManager::PlayBGM(const std::string& cueSheet, const std::string& cueName, float volume, int startMs,
                           int fadeInMs, int fadeOutMs) {
    // All music shares one handle, which follows the latest piece. The handle lets go of the
    // former one without stopping it; the limit of one sound in the music category, set in the
    // constructor, ends it.
    return RequestPlay(cueSheet, cueName, m_BgmHandler, {}, {}, startMs, fadeInMs, volume, fadeOutMs);
}

bool SoundManager::PlayBGM(eSoundBgmListDB id, float volume, int startMs, int fadeInMs, int fadeOutMs) {
    const auto [cueSheet, cueName] = AddressOf(id);
    return PlayBGM(cueSheet, cueName, volume, startMs, fadeInMs, fadeOutMs);
}

bool SoundManager::PrepareBGM(const std::string& cueSheet, const std::string& cueName, float volume, int startMs,
                              int fadeInMs, int fadeOutMs) {
    // The shared handle moves to the prepared piece at once, so IsPlayingBGM no longer reports the
    // old music even while that is still heard.
    return RequestPrepare(cueSheet, cueName, m_BgmHandler, {}, {}, startMs, fadeInMs, volume, fadeOutMs);
}

bool SoundManager::PrepareBGM(eSoundBgmListDB id, float volume, int startMs, int fadeInMs, int fadeOutMs) {
    const auto [cueSheet, cueName] = AddressOf(id);
    return PrepareBGM(cueSheet, cueName, volume, startMs, fadeInMs, fadeOutMs);
}

bool SoundManager::PlaySE(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle,
                          float volume, int startMs, int fadeInMs, int fadeOutMs) {
    // An effect may do without a handle: nobody holds it then, and Update reclaims its object when
    // it has ended.
    return RequestPlay(cueSheet, cueName, handle, {}, {}, startMs, fadeInMs, volume, fadeOutMs);
}

bool SoundManager::PlaySE(eSoundSeListDB id, const Ref<SoundHandler>& handle, float volume, int startMs, int fadeInMs,
                          int fadeOutMs) {
    const auto [cueSheet, cueName] = AddressOf(id);
    return PlaySE(cueSheet, cueName, handle, volume, startMs, fadeInMs, fadeOutMs);
}

bool SoundManager::PrepareSE(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle,
                             float volume, int startMs, int fadeInMs, int fadeOutMs) {
    return RequestPrepare(cueSheet, cueName, handle, {}, {}, startMs, fadeInMs, volume, fadeOutMs);
}

bool SoundManager::PrepareSE(eSoundSeListDB id, const Ref<SoundHandler>& handle, float volume, int startMs,
                             int fadeInMs, int fadeOutMs) {
    const auto [cueSheet, cueName] = AddressOf(id);
    return PrepareSE(cueSheet, cueName, handle, volume, startMs, fadeInMs, fadeOutMs);
}

bool SoundManager::PlayVOICE(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle,
                             const std::string& selector, const std::string& label, float volume, int startMs,
                             int fadeInMs, int fadeOutMs) {
    return RequestPlay(cueSheet, cueName, handle, selector, label, startMs, fadeInMs, volume, fadeOutMs);
}

bool SoundManager::PlayVOICE(eCharaNamedType namedType, eSoundVoiceListDB id, const Ref<SoundHandler>& handle,
                             const std::string& selector, const std::string& label, float volume, int startMs,
                             int fadeInMs, int fadeOutMs) {
    // Loads nothing by itself: the character's voice sheet must be there already, or Launch
    // answers false.
    const auto [cueSheet, cueName] = AddressOf(namedType, id);
    return PlayVOICE(cueSheet, cueName, handle, selector, label, volume, startMs, fadeInMs, fadeOutMs);
}

bool SoundManager::PrepareVOICE(const std::string& cueSheet, const std::string& cueName,
                                const Ref<SoundHandler>& handle, const std::string& selector, const std::string& label,
                                float volume, int startMs, int fadeInMs, int fadeOutMs) {
    return RequestPrepare(cueSheet, cueName, handle, selector, label, startMs, fadeInMs, volume, fadeOutMs);
}

bool SoundManager::PrepareVOICE(eCharaNamedType namedType, eSoundVoiceListDB id, const Ref<SoundHandler>& handle,
                                const std::string& selector, const std::string& label, float volume, int startMs,
                                int fadeInMs, int fadeOutMs) {
    // Without tables both parts are empty and the call fails like that of an unknown cue.
    const auto [cueSheet, cueName] = AddressOf(namedType, id);
    return PrepareVOICE(cueSheet, cueName, handle, selector, label, volume, startMs, fadeInMs, fadeOutMs);
}

// Volumes

void SoundManager::SetCategoryVolume(eCategory category, float volume, bool isIgnoreSave) {
    // The limited value is the one saved, so a request for 1.7 is stored as 1.
    volume = _SetCategoryVolume(category, volume);
    // With isIgnoreSave only the mixer changes, and the player's stored setting survives.
    if (isIgnoreSave || !m_LocalSaveData)
        return;
    switch (category) {
    case eCategory::BGM: return m_LocalSaveData->SetBgmVolume(volume);
    case eCategory::SE: return m_LocalSaveData->SetSeVolume(volume);
    case eCategory::VOICE: return m_LocalSaveData->SetVoiceVolume(volume);
    case eCategory::MOVIE: return m_LocalSaveData->SetMovieVolume(volume);
    case eCategory::Num: return;
    }
}

float SoundManager::_SetCategoryVolume(eCategory category, float volume) {
    // Written so that a damaged setting, which may not be a number, gives silence.
    volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    // The names are in the order of eCategory. Num has the value 4, one past the last name, and
    // at() throws for it.
    Mixer::Main().SetCategoryVolume(SoundDefine::CATEGORY_NAMES.at(ToInt(category)), volume);
    return volume;
}

float SoundManager::GetCategoryVolume(eCategory category) const {
    // Read from the mixer and not from the save data, so a volume set with isIgnoreSave shows here
    // too.
    return Mixer::Main().CategoryVolume(SoundDefine::CATEGORY_NAMES.at(ToInt(category)));
}
