#pragma once

#include "assets/sound/SoundDefine.h"
#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundIds.h"
#include "character/CharacterEnums.h"
#include "platform/core/Core.h"

class LocalSaveData;
class SoundObject;
struct CueRequest;
class NamedListDB;
class SoundBgmListDB;
class SoundCueSheetDB;
class SoundSeListDB;
class SoundVoiceListDB;

/// Plays music, effects and voices on a fixed pool of sound objects, and keeps the cue sheets and the volumes.
/// A false result means that nothing was started or changed. Times are in milliseconds; a negative fade keeps the
/// cue's own. An effect or voice that nobody needs to follow takes no handle: `PlaySE(eSoundSeListDB::SYS_NG)`.
class SoundManager {
public:
    static constexpr int SOUND_OBJ_POOL_NUM = 32;

    SoundManager();
    ~SoundManager();

    /// Fills the pool and takes the tables. Runs after every load of the master data.
    void Setup(const SoundCueSheetDB& cueSheets, const SoundSeListDB& seList, const SoundBgmListDB& bgmList,
               const SoundVoiceListDB& voiceList, const NamedListDB& namedList);
    void SetDatabase(const SoundCueSheetDB& cueSheets, const SoundSeListDB& seList, const SoundBgmListDB& bgmList,
                     const SoundVoiceListDB& voiceList, const NamedListDB& namedList);
    /// Has the audio engine read ahead, on a worker, the banks of the built-in sheets, of every sheet of the cue-sheet
    /// table and of every person's voice sheet, so that loading them reads nothing in a frame. Runs with Setup, and
    /// again once the sound files are installed; a bank read already is read again only if it was replaced since.
    void ReadCueSheetsAhead() const;
    /// Applies the saved volumes, and writes later changes into that record.
    void ApplySaveData(LocalSaveData* saveData);
    void RegisterInstalledScf();
    /// Returns ended, unheld sounds to the pool.
    void Update();
    void ForceResetOnReturnTitle();
    void Destroy();

    /// The path of a file in the install folder; empty for a name that would lead out of it.
    std::string GenLoadPath(const std::string& fileName) const;
    /// Null before Setup.
    const SoundCueSheetDB* GetSoundCueSheetDB() const;
    /// The first line of the voice list with this cue name.
    std::optional<eSoundVoiceListDB> FindVoiceID(const std::string& cueName) const;

    /// False also when the sheet is registered already. Without file names, those of the cue-sheet table are used.
    /// A sheet whose bank failed to open in a frame after its loading (`IsLoadingCueSheets`) is not loaded, and is
    /// loaded again here.
    bool LoadCueSheet(const std::string& cueSheet, std::string cbkFile = {}, std::string wbkFile = {});
    bool LoadCueSheet(eSoundCueSheetDB id);
    bool UnloadCueSheet(const std::string& cueSheet);
    bool UnloadCueSheet(eSoundCueSheetDB id);
    /// Empty for None.
    std::string GetVoiceCueSheet(eCharaNamedType namedType) const;
    /// Counted: only the first load registers the sheet and only the last release removes it. The others give false.
    bool LoadVoiceCueSheet(const std::string& cueSheet);
    bool LoadVoiceCueSheet(eCharaNamedType namedType);
    bool UnloadVoiceCueSheet(const std::string& cueSheet);
    bool UnloadVoiceCueSheet(eCharaNamedType namedType);
    /// While a sheet's bank is still being read ahead by a worker, which in real time a frame does not wait for: the
    /// sheet is added once it is read (`AudioEngine::AddCueSheet`).
    bool IsLoadingCueSheets() const;
    SoundDefine::eLoadStatus GetCueSheetLoadStatus(const std::string& cueSheet) const;
    SoundDefine::eLoadStatus GetCueSheetLoadStatus(eSoundCueSheetDB id) const;
    SoundDefine::eLoadStatus GetVoiceCueSheetLoadStatus(eCharaNamedType namedType) const;
    /// Why the sheet's bank failed to open at its last loading, within it or in a later frame; empty otherwise.
    std::string GetCueSheetFailure(const std::string& cueSheet) const;
    /// The number of takes of a cue; 0 when it is unknown.
    int GetWaveNum(const std::string& cueSheet, const std::string& cueName) const;
    int GetWaveNum(eCharaNamedType namedType, const std::string& cueName) const;

    /// Empty when the pool is exhausted.
    Ref<SoundObject> ScoopSoundObject();
    void SinkSoundObject(Ref<SoundObject> object);

    /// Note the order of these two: the volume comes after the fade-in.
    bool RequestPlay(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle = {},
                     const std::string& selector = {}, const std::string& label = {}, int startMs = 0,
                     int fadeInMs = -1, float volume = 1, int fadeOutMs = -1);
    bool RequestPrepare(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle,
                        const std::string& selector = {}, const std::string& label = {}, int startMs = 0,
                        int fadeInMs = -1, float volume = 1, int fadeOutMs = -1);
    void RemoveHndl(const Ref<SoundHandler>& handle, bool stopIfStatusIsNotRemoved = true);

    /// The new music ends the old.
    bool PlayBGM(const std::string& cueSheet, const std::string& cueName, float volume = 1, int startMs = 0,
                 int fadeInMs = -1, int fadeOutMs = -1);
    bool PlayBGM(eSoundBgmListDB id, float volume = 1, int startMs = 0, int fadeInMs = -1, int fadeOutMs = -1);
    bool PrepareBGM(const std::string& cueSheet, const std::string& cueName, float volume = 1, int startMs = 0,
                    int fadeInMs = -1, int fadeOutMs = -1);
    bool PrepareBGM(eSoundBgmListDB id, float volume = 1, int startMs = 0, int fadeInMs = -1, int fadeOutMs = -1);
    bool IsCompletePrepareBGM() const { return m_BgmHandler->IsCompletePrepare(); }
    bool StopBGM() { return m_BgmHandler->Stop(); }
    bool SuspendBGM() { return m_BgmHandler->Suspend(); }
    /// Starts prepared music, or goes on with paused music. Always answers false.
    bool ResumeBGM() { return m_BgmHandler->Resume(); }
    /// False while it is paused, and from the moment it is stopped: callers ask in order to start it again.
    bool IsPlayingBGM(const std::string& cueSheet, const std::string& cueName) const;
    bool IsPlayingBGM(eSoundBgmListDB id) const;
    std::string GetBGMCueSheet() const { return m_BgmHandler->GetCueSheet(); }
    std::string GetBGMCueName() const { return m_BgmHandler->GetCueName(); }

    bool PlaySE(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle = {},
                float volume = 1, int startMs = 0, int fadeInMs = -1, int fadeOutMs = -1);
    bool PlaySE(eSoundSeListDB id, const Ref<SoundHandler>& handle = {}, float volume = 1, int startMs = 0,
                int fadeInMs = -1, int fadeOutMs = -1);
    bool PrepareSE(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle,
                   float volume = 1, int startMs = 0, int fadeInMs = -1, int fadeOutMs = -1);
    bool PrepareSE(eSoundSeListDB id, const Ref<SoundHandler>& handle, float volume = 1, int startMs = 0,
                   int fadeInMs = -1, int fadeOutMs = -1);

    bool PlayVOICE(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle = {},
                   const std::string& selector = {}, const std::string& label = {}, float volume = 1, int startMs = 0,
                   int fadeInMs = -1, int fadeOutMs = -1);
    bool PlayVOICE(eCharaNamedType namedType, eSoundVoiceListDB id, const Ref<SoundHandler>& handle = {},
                   const std::string& selector = {}, const std::string& label = {}, float volume = 1, int startMs = 0,
                   int fadeInMs = -1, int fadeOutMs = -1);
    bool PrepareVOICE(const std::string& cueSheet, const std::string& cueName, const Ref<SoundHandler>& handle,
                      const std::string& selector = {}, const std::string& label = {}, float volume = 1,
                      int startMs = 0, int fadeInMs = -1, int fadeOutMs = -1);
    bool PrepareVOICE(eCharaNamedType namedType, eSoundVoiceListDB id, const Ref<SoundHandler>& handle,
                      const std::string& selector = {}, const std::string& label = {}, float volume = 1,
                      int startMs = 0, int fadeInMs = -1, int fadeOutMs = -1);

    /// Clamped to [0, 1]. It goes into the settings record unless `isIgnoreSave`; saving the file is up to the caller.
    void SetCategoryVolume(SoundDefine::eCategory category, float volume, bool isIgnoreSave = false);
    float GetCategoryVolume(SoundDefine::eCategory category) const;

private:
    struct Tables;
    /// The cue name is empty for an id that has no row.
    struct CueAddress {
        std::string cueSheet;
        std::string cueName;
    };

    CueAddress AddressOf(eSoundBgmListDB id) const;
    CueAddress AddressOf(eSoundSeListDB id) const;
    CueAddress AddressOf(eCharaNamedType namedType, eSoundVoiceListDB id) const;
    std::string CueSheetName(eSoundCueSheetDB id) const;
    bool Launch(CueRequest request, const Ref<SoundHandler>& handle, bool prepared);
    float _SetCategoryVolume(SoundDefine::eCategory category, float volume);

    std::unique_ptr<Tables> m_Tables;
    LocalSaveData* m_LocalSaveData = nullptr;
    /// In the order of registration.
    std::vector<std::string> m_CueSheets;
    std::vector<Ref<SoundObject>> m_InactiveSoundObjs;
    std::vector<Ref<SoundObject>> m_ActiveSoundObjs;
    Ref<SoundHandler> m_BgmHandler = MakeRef<SoundHandler>();
    std::unordered_map<std::string, int> m_VoiceCueSheetRefCounts;
};
