/*
 * Loads the cue sheets of a story and keeps track of the sound effects and voices it starts. Each
 * sound gets a handler in a list, and Update hands it back to the sound manager once it has ended.
 * Voice sheets are loaded a little ahead: playing a voice looks up which characters speak soon,
 * loads their sheets and drops those unused for longest. Prepare must come first, as the player
 * supplies the current command and the characters.
 */
#include "story/stage/ADVSoundManager.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "assets/sound/tables/SoundCueListDB.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "data/master/DatabaseManager.h"
#include "story/player/ADVPlayer.h"
#include "system/GameSystem.h"

namespace {

using Sounds = std::vector<Ref<SoundHandler>>;

SoundManager& Sound() {
    return *GameSystem::Inst()->SoundMng();
}

// A sheet that is still loading counts as not loaded, so a voice asked for too early is left out,
// not played late.
bool IsLoaded(const std::string& cueSheet) {
    return Sound().GetCueSheetLoadStatus(cueSheet) == SoundDefine::eLoadStatus::Loaded;
}

const SoundCueListDB_Param* FindCue(const std::string& cueName) {
    return SoundCueListDB_Ext::GetParam(DatabaseManager::Current().GetSoundCueListDB(), cueName);
}

// 0.25 seconds gives 250, while zero or a negative time gives -1.
int FadeMilliseconds(float seconds) {
    return seconds > 0 ? TruncToInt(seconds * 1000.0f) : -1;
}

// The condition also does the releasing: an ended sound is handed back to the sound manager just
// before its entry is erased.
void ReleaseEnded(Sounds& sounds) {
    std::erase_if(sounds, [](const Ref<SoundHandler>& sound) {
        if (sound->IsPlaying()) {
            return false;
        }
        Sound().RemoveHndl(sound);
        return true;
    });
}

void ReleaseAll(Sounds& sounds) {
    for (const auto& sound : std::exchange(sounds, {})) {
        Sound().RemoveHndl(sound);
    }
}

// The entries stay in the list; Update releases them once they no longer play.
void StopAll(const Sounds& sounds) {
    for (const auto& sound : sounds) {
        sound->Stop();
    }
}

} // namespace

void ADVSoundManager::Prepare(const Handle<ADVPlayer>& player) {
    GameSystem::Inst()->VoiceCtrl()->Release();
    m_Player = player;
    for (const eSoundCueSheetDB sheet : {eSoundCueSheetDB::BGM_adv, eSoundCueSheetDB::ADV}) {
        // Only sheets whose load was accepted are recorded. PlaySE relies on this when it falls
        // back to the ADV sheet.
        if (Sound().LoadCueSheet(sheet)) {
            m_LoadedCueSheetList.push_back(sheet);
        }
    }
    m_LoadedSeCueSheetList.clear();
    UnloadFullVoice();
}

void ADVSoundManager::LoadFullVoiceCueSheet(const std::string& fullVoiceCueSheet) {
    if (!fullVoiceCueSheet.empty()) {
        // After a refused load the name is empty, so UnloadFullVoice has nothing to undo.
        m_FullVoiceCueSheet = Sound().LoadVoiceCueSheet(fullVoiceCueSheet) ? fullVoiceCueSheet : "";
    }
}

void ADVSoundManager::UnloadFullVoice() {
    if (!m_FullVoiceCueSheet.empty()) {
        Sound().UnloadVoiceCueSheet(std::exchange(m_FullVoiceCueSheet, {}));
    }
}

bool ADVSoundManager::IsDonePrepare() const {
    return !Sound().IsLoadingCueSheets();
}

void ADVSoundManager::Update() {
    ReleaseEnded(m_SEList);
    ReleaseEnded(m_VOICEList);
    // Comes after the ended voices have been erased, so a talk voice missing from the list is one
    // that is over.
    if (!Contains(m_VOICEList, m_TalkTextVoice)) {
        m_TalkTextVoice = nullptr;
    }
}

void ADVSoundManager::UnloadCueSheet() {
    ReleaseAll(m_SEList);
    Sound().UnloadCueSheet(eSoundCueSheetDB::BGM_adv);
    for (const eSoundCueSheetDB sheet : std::exchange(m_LoadedCueSheetList, {})) {
        Sound().UnloadCueSheet(sheet);
    }
    for (const std::string& sheet : std::exchange(m_LoadedSeCueSheetList, {})) {
        Sound().UnloadCueSheet(sheet);
    }
    UnloadFullVoice();
    UnloadVoice();
}

void ADVSoundManager::UnloadVoice() {
    ReleaseAll(m_VOICEList);
    m_TalkTextVoice = nullptr;
    for (const std::string& sheet : std::exchange(m_LoadedVOICECueSheetList, {})) {
        Sound().UnloadVoiceCueSheet(sheet);
    }
}

void ADVSoundManager::LoadNeedSE() {
    // Names without an entry in the cue table are skipped; PlaySE looks for those in the ADV
    // sheet.
    for (const std::string& cueName : m_SENeedList) {
        if (const auto* cue = FindCue(cueName)) {
            LoadSeCueSheet(cue->m_CueSheetName);
        }
    }
}

void ADVSoundManager::LoadSeCueSheet(const std::string& cueSheet) {
    if (Sound().LoadCueSheet(cueSheet, cueSheet + SoundDefine::EXT_CBK)) {
        m_LoadedSeCueSheetList.push_back(cueSheet);
    }
}

void ADVSoundManager::PlaySE(const std::string& cueName, float fadeInSec, float fadeOutSec) {
    std::string cueSheet;
    if (const auto* cue = FindCue(cueName)) {
        cueSheet = cue->m_CueSheetName;
    } else if (Contains(m_LoadedCueSheetList, eSoundCueSheetDB::ADV)) {
        cueSheet = SoundCueSheetDB_Ext::GetQueSheet(*Sound().GetSoundCueSheetDB(), eSoundCueSheetDB::ADV);
    }
    // Neither the table nor a loaded ADV sheet offers a source, so nothing is played and no
    // handler is added.
    if (cueSheet.empty()) {
        return;
    }
    const auto sound = m_SEList.emplace_back(MakeRef<SoundHandler>());
    Sound().PlaySE(cueSheet, cueName, sound, 1, 0, FadeMilliseconds(fadeInSec), FadeMilliseconds(fadeOutSec));
}

void ADVSoundManager::StopAllSE() {
    StopAll(m_SEList);
}

void ADVSoundManager::PlayVOICE(eCharaNamedType namedType, eSoundVoiceListDB cue, bool isTalkText) {
    Ref<SoundHandler> voice;
    if (IsLoaded(Sound().GetVoiceCueSheet(namedType))) {
        voice = MakeRef<SoundHandler>();
        Sound().PlayVOICE(namedType, cue, voice);
    }
    // Also called without a voice: a new line of text whose sheet is not loaded still cuts off the
    // voice of the line before.
    TrackVoice(voice, isTalkText);
    LookAhead();
}

void ADVSoundManager::PlayVOICE(eCharaNamedType namedType, const std::string& cue, bool isTalkText) {
    PlayVOICE(Sound().GetVoiceCueSheet(namedType), cue, isTalkText);
}

void ADVSoundManager::PlayVOICE(const std::string& cueSheet, const std::string& cue, bool isTalkText) {
    // An empty cue changes nothing, so a talk voice that is running goes on.
    if (!cue.empty()) {
        TrackVoice(StartVoice(cueSheet, cue), isTalkText);
        LookAhead();
    }
}

// Has no look-ahead, since the full voice sheet is loaded by itself and is not part of the list
// that LoadRecentlyNeed trims.
void ADVSoundManager::PlayVOICEFullVoice(const std::string& cue, bool isTalkText) {
    if (!cue.empty() && IsLoaded(m_FullVoiceCueSheet)) {
        TrackVoice(StartVoice(m_FullVoiceCueSheet, cue), isTalkText);
    }
}

Ref<SoundHandler> ADVSoundManager::StartVoice(const std::string& cueSheet, const std::string& cue) {
    if (!IsLoaded(cueSheet)) {
        return nullptr;
    }
    const auto voice = MakeRef<SoundHandler>();
    Sound().PlayVOICE(cueSheet, cue, voice);
    return voice;
}

void ADVSoundManager::TrackVoice(const Ref<SoundHandler>& voice, bool isTalkText) {
    if (voice) {
        m_VOICEList.push_back(voice);
    }
    if (isTalkText) {
        // The former talk voice has to be stopped before its reference is overwritten. It stays in
        // the voice list until Update releases it.
        StopTalkVoice();
        m_TalkTextVoice = voice;
    }
}

void ADVSoundManager::StopTalkVoice() {
    if (m_TalkTextVoice) {
        m_TalkTextVoice->Stop();
    }
}

void ADVSoundManager::StopAllVOICE() {
    StopAll(m_VOICEList);
}

void ADVSoundManager::AddNeedVoice(const std::string& advCharaID, int commandIdx) {
    m_VoiceNeedList.push_back({advCharaID, commandIdx});
}

std::vector<std::string> ADVSoundManager::GetRecentlyNeed(int currentIdx) const {
    // Every entry is looked at, not only those after the first at the index: the list keeps the order in which the
    // voices were added, and nothing holds that to the order of their rows.
    std::vector<std::string> sheets;
    for (const ADVVoiceLoadParam& need : m_VoiceNeedList) {
        if (Count(sheets) == VOICE_CUESHEET_RECENTLY_LOAD_NUM) {
            break;
        }
        // At index 10, entries for rows 12, 8 and 10 give the sheets of 12 and 10, in that order,
        // as far as the limit allows.
        if (need.m_CommandIdx >= currentIdx) {
            // The field holds the character id that AddNeedVoice was given, so it has to be turned
            // into a sheet name here.
            sheets.push_back(GetCueSheetByADVCharaID(need.m_CueSheet));
        }
    }
    return sheets;
}

// A character without a named type uses the sheet from its own story entry; for the others the
// sound manager knows the sheet.
std::string ADVSoundManager::GetCueSheetByADVCharaID(const std::string& advCharaID) const {
    const ADVCharacterListDB_Param& chara = m_Player->GetADVCharacterParam(advCharaID);
    return chara.m_NamedType == eCharaNamedType::None ? chara.m_CueSheet : Sound().GetVoiceCueSheet(chara.m_NamedType);
}

void ADVSoundManager::LookAhead() {
    LoadRecentlyNeed(m_Player->GetCurrentCommandIdx());
}

// The list runs from the longest unused to the latest asked for. With a maximum of 2 and A, B
// loaded, a need for A and C gives B, A, C, and B is unloaded. Loading before trimming keeps a
// sheet needed soon from being dropped and loaded again.
void ADVSoundManager::LoadRecentlyNeed(int currentIdx) {
    for (const std::string& sheet : GetRecentlyNeed(currentIdx)) {
        LoadVOICECueSheet(sheet);
    }
    while (Count(m_LoadedVOICECueSheetList) > VOICE_CUESHEET_MAX) {
        Sound().UnloadVoiceCueSheet(m_LoadedVOICECueSheetList.front());
        m_LoadedVOICECueSheetList.erase(m_LoadedVOICECueSheetList.begin());
    }
}

void ADVSoundManager::LoadVOICECueSheet(const std::string& cueSheet) {
    // A sheet already in the list is only moved to its end, which marks it as recently used, and
    // is not loaded a second time.
    if (!RemoveFirst(m_LoadedVOICECueSheetList, cueSheet)) {
        Sound().LoadVoiceCueSheet(cueSheet);
    }
    m_LoadedVOICECueSheetList.push_back(cueSheet);
}

// Does not trim the list, so it may exceed the maximum until the next LoadRecentlyNeed.
void ADVSoundManager::LoadVOICECharaID(const std::string& advCharaID) {
    if (const std::string sheet = GetCueSheetByADVCharaID(advCharaID); !sheet.empty()) {
        LoadVOICECueSheet(sheet);
    }
}
