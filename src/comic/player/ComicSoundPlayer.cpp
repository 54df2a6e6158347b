/*
 * Plays the comic's sounds through the sound manager and keeps track of the cue sheets it needs.
 * Effects and voices start at once, each with a handler that is held until the sound ends or is
 * stopped. Music is only reserved by the commands, and Update makes the change. Prepare and the
 * two load methods come first, IsDonePrepare is polled until the loading ends, and Destroy stops
 * the sounds before it unloads the sheets.
 */
#include "comic/player/ComicSoundPlayer.h"

#include "assets/sound/SoundDefine.h"
#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/tables/SoundCueListDB.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "data/master/DatabaseManager.h"
#include "system/GameSystem.h"

namespace {

using Sounds = std::vector<Ref<SoundHandler>>;
using SoundDefine::eLoadStatus;

constexpr eSoundCueSheetDB STORY_SHEETS[] = {eSoundCueSheetDB::BGM_adv, eSoundCueSheetDB::ADV};

SoundManager& Sound() {
    return *GameSystem::Inst()->SoundMng();
}

bool IsLoaded(const std::string& cueSheet) {
    return Sound().GetCueSheetLoadStatus(cueSheet) == eLoadStatus::Loaded;
}

bool IsLoading(eLoadStatus status) {
    return status == eLoadStatus::Loading;
}

void StopAndDrop(Sounds& sounds) {
    for (const Ref<SoundHandler>& sound : std::exchange(sounds, {}))
        Sound().RemoveHndl(sound);
}

} // namespace

void ComicSoundPlayer::Prepare() {
    Sound().StopBGM();
    for (const eSoundCueSheetDB sheet : STORY_SHEETS) {
        const eLoadStatus status = Sound().GetCueSheetLoadStatus(sheet);
        if (status != eLoadStatus::Loaded && !IsLoading(status))
            Sound().LoadCueSheet(sheet);
    }
    m_EnableSoundPlay = true;
    // Equal indices mean no change is due, so Update leaves the music alone until a command
    // reserves some.
    m_CurrentBGMIdx = m_ReserveBGMIdx = -1;
    m_ReserveBGMCueName.reset();
    m_ReserveBGMInMiliSec = m_ReserveBGMOutMiliSec = 0;
}

// Only a sheet that is still loading holds the comic back. One that failed counts as done, and
// PlaySE and PlayVoice then leave its sounds out.
bool ComicSoundPlayer::IsDonePrepare() const {
    for (const eSoundCueSheetDB sheet : STORY_SHEETS) {
        if (IsLoading(Sound().GetCueSheetLoadStatus(sheet)))
            return false;
    }
    for (const auto* sheets : {&m_LoadedVoiceCueSheetList, &m_LoadedSeCueSheetList}) {
        for (const std::string& sheet : *sheets) {
            if (IsLoading(Sound().GetCueSheetLoadStatus(sheet)))
                return false;
        }
    }
    return true;
}

// However many commands name a sheet, it is requested once. The list also tells Destroy what to
// unload.
void ComicSoundPlayer::LoadVoiceCueSheet(const std::string& cueSheet) {
    if (Contains(m_LoadedVoiceCueSheetList, cueSheet))
        return;
    Sound().LoadVoiceCueSheet(cueSheet);
    m_LoadedVoiceCueSheetList.push_back(cueSheet);
}

void ComicSoundPlayer::LoadSeCueSheet(const std::string& cueSheet) {
    if (Contains(m_LoadedSeCueSheetList, cueSheet))
        return;
    Sound().LoadCueSheet(cueSheet, cueSheet + SoundDefine::EXT_CBK);
    m_LoadedSeCueSheetList.push_back(cueSheet);
}

// Only notes the request, even while sound is disabled. A jump that runs music commands 3 and 9
// therefore starts just the music of 9, at the next Update.
void ComicSoundPlayer::PlayBGM(int commandIdx, const std::string& cueName, int inMiliSec, int outMiliSec) {
    m_ReserveBGMIdx = commandIdx;
    m_ReserveBGMCueName = cueName;
    m_ReserveBGMInMiliSec = inMiliSec;
    m_ReserveBGMOutMiliSec = outMiliSec;
}

void ComicSoundPlayer::StopBGM(int commandIdx) {
    m_ReserveBGMIdx = commandIdx;
    m_ReserveBGMCueName.reset();
}

void ComicSoundPlayer::PlaySE(const std::string& cueName) {
    if (!m_EnableSoundPlay)
        return;
    const SoundCueListDB_Param* cue =
        SoundCueListDB_Ext::GetParam(DatabaseManager::Current().GetSoundCueListDB(), cueName);
    const std::string cueSheet =
        cue ? cue->m_CueSheetName
            : SoundCueSheetDB_Ext::GetQueSheet(*Sound().GetSoundCueSheetDB(), eSoundCueSheetDB::ADV);
    if (!IsLoaded(cueSheet))
        return;
    const Ref<SoundHandler>& sound = m_SEList.emplace_back(MakeRef<SoundHandler>());
    Sound().PlaySE(cueSheet, cueName, sound, 1, 0, -1, -1);
}

void ComicSoundPlayer::PlayVoice(const std::string& cueSheet, const std::string& cueName) {
    if (!m_EnableSoundPlay || !IsLoaded(cueSheet))
        return;
    const Ref<SoundHandler>& voice = m_VoiceList.emplace_back(MakeRef<SoundHandler>());
    Sound().PlayVOICE(cueSheet, cueName, voice, {}, {}, 1, 0, -1, -1);
}

void ComicSoundPlayer::StopSE() {
    StopAndDrop(m_SEList);
}

void ComicSoundPlayer::StopVoice() {
    StopAndDrop(m_VoiceList);
}

void ComicSoundPlayer::Update() {
    std::erase_if(m_SEList, [](const Ref<SoundHandler>& sound) {
        // An effect still preparing is not playing yet; without this test it would be dropped
        // before it is heard.
        if (sound->IsPrepare() || sound->IsPlaying())
            return false;
        Sound().RemoveHndl(sound);
        return true;
    });
    std::erase_if(m_VoiceList, [](const Ref<SoundHandler>& voice) {
        if (voice->IsPlaying())
            return false;
        Sound().RemoveHndl(voice);
        return true;
    });
    // Compares the indices of the commands, not the cues. Another command with the same cue counts
    // as a change and calls PlayBGM again, while a jump that ends on the same music command
    // changes nothing.
    if (m_ReserveBGMIdx == m_CurrentBGMIdx)
        return;
    m_CurrentBGMIdx = m_ReserveBGMIdx;
    if (!m_ReserveBGMCueName) {
        Sound().StopBGM();
        return;
    }
    const std::string& sheet =
        SoundCueSheetDB_Ext::GetParam(*Sound().GetSoundCueSheetDB(), eSoundCueSheetDB::BGM_adv).m_CueSheet;
    Sound().PlayBGM(sheet, *m_ReserveBGMCueName, 1, 0, m_ReserveBGMInMiliSec, m_ReserveBGMOutMiliSec);
}

void ComicSoundPlayer::Destroy() {
    Sound().StopBGM();
    StopSE();
    StopVoice();
    for (const eSoundCueSheetDB sheet : STORY_SHEETS)
        Sound().UnloadCueSheet(sheet);
    // Emptying the lists lets the next comic request these sheets again, since the load methods
    // pass over a name that is listed.
    for (const std::string& sheet : std::exchange(m_LoadedVoiceCueSheetList, {}))
        Sound().UnloadVoiceCueSheet(sheet);
    for (const std::string& sheet : std::exchange(m_LoadedSeCueSheetList, {}))
        Sound().UnloadCueSheet(sheet);
}
