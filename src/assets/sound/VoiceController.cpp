/*
 * Turns requests for voice lines into sounding voices, loading cue sheets where needed. The
 * Request overloads narrow their input down to a sheet and a cue, and StartOrWait either plays at
 * once or parks the request in m_RequestDict. Started voices stand in m_SoundHndls under their id,
 * and sheets that were waited for queue up in m_Paths until they are unloaded. Setup must come
 * first, since requests give -1 without a sound manager, and Update must keep running, because
 * parked requests start only there.
 */
#include "assets/sound/VoiceController.h"

#include "assets/sound/SoundManager.h"
#include "assets/sound/SoundUtility.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "assets/sound/tables/SoundVoiceControllListDB.h"
#include "battle/tables/SkillListDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "system/GameSystem.h"

using SoundDefine::eLoadStatus;

namespace {

// Stands both for no id and for an index that is not forced. Ids count up from 1, so it is not
// mistaken for one.
constexpr int NONE = -1;
/// Of so many time-of-day requests, one takes a cue-sheet voice and the others a person's line.
constexpr int CUE_SHEET_VOICE_ODDS = 3;

/// The first entry stands in when none covers the hour; null when there are no entries.
const SoundVoiceControllListDB_Data* EntryForNow(eSoundVoiceControllListDB id) {
    const auto* row =
        SoundVoiceControllListDB_Ext::GetParam(DatabaseManager::Current().GetSoundVoiceControllListDB(), id);
    if (!row || row->m_Datas.empty())
        return nullptr;
    const int hour = GameSystem::Inst()->ServerTime().Hour();
    // The upper hour is excluded, so entries for 5 to 10 and 10 to 18 do not overlap: hour 10
    // takes the second. An entry from 22 to 4 would match no hour; such a span needs two entries.
    const int index =
        FindIndex(row->m_Datas, [&](const auto& entry) { return entry.m_HourMin <= hour && hour < entry.m_HourMax; });
    return &row->m_Datas[std::max(index, 0)];
}

// A forced person outranks a forced sheet, and an entry without a cue name for persons leaves only
// its sheets.
bool ChoosesPerson(const SoundVoiceControllListDB_Data& entry, int forceCueSheetIndex, int forceNamedIndex) {
    if (forceNamedIndex != NONE)
        return true;
    if (entry.m_NamedCueName.empty())
        return false;
    // The draw is 0, 1 or 2, so a person speaks in two of three cases. It is made even when a
    // sheet is forced, because it stands first.
    return Random::Range(0, CUE_SHEET_VOICE_ODDS) != 0 && forceCueSheetIndex == NONE;
}

// A voice in preparation counts as sounding; otherwise ForgetEndedVoices would stop it before it
// is heard.
bool IsSounding(const SoundHandler& handle) {
    return handle.IsPrepare() || handle.IsPlaying();
}

} // namespace

void VoiceController::Update() {
    if (!m_SoundManager)
        return;
    // Sheets are released before waiting requests start, so m_Paths may exceed its limit until the
    // next update.
    ForgetEndedVoices();
    ReleaseOldSheets();
    StartLoadedRequests();
}

void VoiceController::ForgetEndedVoices() {
    // Runs backwards because StopRequest removes the entry, which moves only those already
    // visited.
    for (int i = Count(m_SoundHndls) - 1; i >= 0; --i) {
        const auto& [uniqueID, handle] = m_SoundHndls.begin()[i];
        if (!IsSounding(*handle))
            StopRequest(uniqueID);
    }
}

// With six sheets in the queue the two oldest go and four stay. A sheet that is neither loading
// nor loaded just leaves the queue.
void VoiceController::ReleaseOldSheets() {
    while (Count(m_Paths) > CONTROLL_ACQUIRE_NUM) {
        const eLoadStatus status = m_SoundManager->GetCueSheetLoadStatus(m_Paths.front());
        // The oldest sheet blocks the queue while it loads; a later update tries again.
        if (status == eLoadStatus::Loading)
            return;
        if (status == eLoadStatus::Loaded)
            m_SoundManager->UnloadVoiceCueSheet(m_Paths.front());
        m_Paths.erase(m_Paths.begin());
    }
}

void VoiceController::StartLoadedRequests() {
    for (const std::string& cueSheet : m_RequestDict.Keys()) {
        if (m_SoundManager->GetCueSheetLoadStatus(cueSheet) != eLoadStatus::Loaded)
            continue;
        Start(m_RequestDict.At(cueSheet));
        // The sheet is queued even if the voice did not start, so that it is still released in its
        // turn.
        m_Paths.push_back(cueSheet);
        m_RequestDict.Remove(cueSheet);
    }
}

void VoiceController::Release() {
    if (!m_SoundManager)
        return;
    // Voices stop before their sheets are unloaded. m_LatestUniqueID may keep an old id, which
    // StopRequest then no longer finds.
    for (const int uniqueID : m_SoundHndls.Keys())
        StopRequest(uniqueID);
    for (const std::string& cueSheet : m_Paths)
        m_SoundManager->UnloadVoiceCueSheet(cueSheet);
    m_Paths.clear();
    m_RequestDict.Clear();
}

int VoiceController::Request(eCharaNamedType namedType, eSoundVoiceListDB cueID, const std::string& selector,
                             const std::string& label, bool isSaveLatestUniqueID) {
    // The cue name stays empty, which makes Start play by the voice list id.
    return RequestNamed({NONE, namedType, cueID, {}, {}, selector, label}, isSaveLatestUniqueID);
}

int VoiceController::Request(eCharaNamedType namedType, const std::string& cueName, const std::string& selector,
                             const std::string& label, bool isSaveLatestUniqueID) {
    // An unknown name gives -1 before anything is stopped, so the latest line speaks on.
    const auto cueID = m_SoundManager ? m_SoundManager->FindVoiceID(cueName) : std::nullopt;
    return cueID ? Request(namedType, *cueID, selector, label, isSaveLatestUniqueID) : NONE;
}

int VoiceController::RequestByNamedAndCueName(eCharaNamedType namedType, const std::string& cueName,
                                              const std::string& selector, const std::string& label,
                                              bool isSaveLatestUniqueID) {
    // The voice list id is a mere filler here: Start goes by the cue name.
    return RequestNamed({NONE, namedType, eSoundVoiceListDB::Max, {}, cueName, selector, label}, isSaveLatestUniqueID);
}

// Common end of the requests for a person: cuts off the latest line if asked, then fills in the id
// and the person's sheet.
int VoiceController::RequestNamed(RequestParam request, bool isSaveLatestUniqueID) {
    if (!m_SoundManager)
        return NONE;
    StopRequestLatestUniqueID(isSaveLatestUniqueID);
    request.m_UniqueID = GetNewUniqueID();
    request.m_CueSheet = m_SoundManager->GetVoiceCueSheet(request.m_NamedType);
    // A person without a voice is no failure: the caller gets an id that never plays.
    StartOrWait(request, [&] { return m_SoundManager->LoadVoiceCueSheet(request.m_NamedType); });
    SaveLatestUniqueID(isSaveLatestUniqueID, request.m_UniqueID);
    return request.m_UniqueID;
}

int VoiceController::Request(const std::string& cueSheet, const std::string& cueName, const std::string& selector,
                             const std::string& label, const std::string& cbkFile, const std::string& wbkFile,
                             bool isSaveLatestUniqueID) {
    // Rejected before the latest line is stopped. When loading fails further down, that line has
    // already been cut off, although the result is -1 as well.
    if (!m_SoundManager || cueSheet.empty() || cueName.empty())
        return NONE;
    StopRequestLatestUniqueID(isSaveLatestUniqueID);
    const RequestParam request{
        GetNewUniqueID(), eCharaNamedType::None, eSoundVoiceListDB::Max, cueSheet, cueName, selector, label};
    if (!StartOrWait(request, [&] { return m_SoundManager->LoadCueSheet(cueSheet, cbkFile, wbkFile); }))
        return NONE;
    SaveLatestUniqueID(isSaveLatestUniqueID, request.m_UniqueID);
    return request.m_UniqueID;
}

// Only translates the table row into a sheet name; the file names are passed on empty.
int VoiceController::Request(eSoundCueSheetDB cueSheetID, const std::string& cueName, bool isSaveLatestUniqueID) {
    const SoundCueSheetDB* table = m_SoundManager ? m_SoundManager->GetSoundCueSheetDB() : nullptr;
    if (!table)
        return NONE;
    return Request(SoundCueSheetDB_Ext::GetQueSheet(*table, cueSheetID), cueName, {}, {}, {}, {}, isSaveLatestUniqueID);
}

int VoiceController::Request(eSoundCueSheetDB cueSheetID, const std::vector<std::string>& cueNames,
                             bool isSaveLatestUniqueID) {
    // Without this check there would be no valid index to draw.
    if (cueNames.empty())
        return NONE;
    return Request(cueSheetID, cueNames[Random::Range(0, Count(cueNames))], isSaveLatestUniqueID);
}

int VoiceController::RequestFlavorText(int charaID, bool isSaveLatestUniqueID) {
    return RequestUniqueSkillVoice(charaID, "voice_flavor", isSaveLatestUniqueID);
}

int VoiceController::RequestCharaCutIn(int charaID, bool isSaveLatestUniqueID) {
    return RequestUniqueSkillVoice(charaID, "voice_wpnskill", isSaveLatestUniqueID);
}

// Goes from the card to its skill and on to the skill's cue sheet, whose name plus the two
// extensions gives the files to load. An empty sheet name ends as -1 in Request.
int VoiceController::RequestUniqueSkillVoice(int charaID, const std::string& cueName, bool isSaveLatestUniqueID) {
    if (!m_SoundManager)
        return NONE;
    const DatabaseManager& db = DatabaseManager::Current();
    const int skillID = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaID).m_CharaSkillID;
    const std::string& cueSheet = SkillListDB_Ext::GetParam(db.SkillListDB_PL(), skillID).m_UniqueSkillVoiceCueSheet;
    return Request(cueSheet, cueName, {}, {}, cueSheet + SoundDefine::EXT_CBK, cueSheet + SoundDefine::EXT_WBK,
                   isSaveLatestUniqueID);
}

VoiceController::SoundVoiceControllResult VoiceController::Request(eSoundVoiceControllListDB id, int forceCueSheetIndex,
                                                                   int forceNamedIndex, int charaIDForSelector,
                                                                   bool isSaveLatestUniqueID) {
    // Stops the latest line even if no entry is found. The nested Request then has no latest id
    // left to stop.
    StopRequestLatestUniqueID(isSaveLatestUniqueID);
    const SoundVoiceControllListDB_Data* entry = m_SoundManager ? EntryForNow(id) : nullptr;
    if (!entry)
        return {};

    // With nothing forced and no sheets in the entry the index stays -1, which the range check
    // below turns into an empty result.
    const bool drawsCueSheet = forceCueSheetIndex == NONE && !entry->m_CueSheetNames.empty();
    const int sheetIndex = drawsCueSheet ? Random::Range(0, Count(entry->m_CueSheetNames)) : forceCueSheetIndex;
    const auto [selector, label] = SoundUtility::GetCharaSelector(charaIDForSelector);

    // Forced indices come from the settings file, and may be older than the tables.
    if (ChoosesPerson(*entry, forceCueSheetIndex, forceNamedIndex)) {
        const auto& persons = DatabaseManager::Current().GetNamedListDB().m_Params;
        const int index = forceNamedIndex != NONE ? forceNamedIndex : Random::Range(0, Count(persons));
        if (!HasIndex(persons, index))
            return {};
        // The id can be -1 while the index is set, for example when the cue name is not in the
        // voice list.
        return {Request(persons[index].m_NamedType, entry->m_NamedCueName, selector, label, isSaveLatestUniqueID), NONE,
                index};
    }
    // The two lists are read in parallel, so the index must fit both.
    if (!HasIndex(entry->m_CueSheetNames, sheetIndex) || !HasIndex(entry->m_CueNames, sheetIndex))
        return {};
    const int uniqueID = Request(entry->m_CueSheetNames[sheetIndex], entry->m_CueNames[sheetIndex], selector, label, {},
                                 {}, isSaveLatestUniqueID);
    return {uniqueID, sheetIndex, NONE};
}

// If requests 7 and 8 come in for a sheet that is loading, 8 replaces 7 in m_RequestDict; 7 keeps
// its id but never sounds.
bool VoiceController::StartOrWait(const RequestParam& request, const std::function<bool()>& load) {
    const eLoadStatus status = m_SoundManager->GetCueSheetLoadStatus(request.m_CueSheet);
    // A sheet that a request still waits for counts as loading, so that only the newest line is spoken.
    if (status == eLoadStatus::Loaded && !m_RequestDict.Contains(request.m_CueSheet)) {
        Start(request);
        return true;
    }
    // Loading is triggered only for a sheet with no status yet; one already on its way is just
    // waited for.
    if (status == eLoadStatus::None && !load())
        return false;
    m_RequestDict[request.m_CueSheet] = request;
    return true;
}

void VoiceController::Start(const RequestParam& request) {
    const auto handle = MakeRef<SoundHandler>();
    // A cue name takes precedence; without one the person and the voice list id select the line.
    const bool started = request.m_CueName.empty()
                             ? m_SoundManager->PlayVOICE(request.m_NamedType, request.m_NamedVoiceCueID, handle,
                                                         request.m_Selector, request.m_Label)
                             : m_SoundManager->PlayVOICE(request.m_CueSheet, request.m_CueName, handle,
                                                         request.m_Selector, request.m_Label);
    // A voice that fails to start leaves no entry, so IsPlaying answers false for its id.
    if (started)
        m_SoundHndls.Add(request.m_UniqueID, handle);
}

bool VoiceController::IsPlaying(int uniqueID) const {
    const Ref<SoundHandler>* handle = m_SoundHndls.Find(uniqueID);
    return handle && IsSounding(**handle);
}

void VoiceController::StopRequest(int uniqueID) {
    const Ref<SoundHandler>* handle = m_SoundHndls.Find(uniqueID);
    if (!handle)
        return;
    // The handle points into m_SoundHndls, so it must be used before the entry is removed.
    m_SoundManager->RemoveHndl(*handle, true);
    m_SoundHndls.Remove(uniqueID);
}

void VoiceController::StopRequestLatestUniqueID(bool isSaveLatestUniqueID) {
    // The stored id is cleared in the same step, so a second call has nothing to stop.
    if (isSaveLatestUniqueID)
        StopRequest(std::exchange(m_LatestUniqueID, NONE));
}

void VoiceController::SaveLatestUniqueID(bool isSaveLatestUniqueID, int uniqueID) {
    if (isSaveLatestUniqueID)
        m_LatestUniqueID = uniqueID;
}
