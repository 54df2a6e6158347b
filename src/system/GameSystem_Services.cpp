/*
 * Keeps the server clock and stamina in step with the server, and gathers small services that
 * other code calls on GameSystem. UpdateServerClock advances the clock locally and at intervals
 * sends a request, whose answer comes back through OnResponse_ResumeGet to correct the clock and
 * the stamina. The remaining methods stand alone: device registration, a sound flag for the room,
 * the list of waiting gacha advertisements, sound download checks that run as routines, and random
 * picks of characters and voices. Lookups that find nothing give null or -1, so callers have to
 * test the result.
 */
#include "system/GameSystem.h"

#include "assets/sound/SoundDLSizeCheck.h"
#include "assets/sound/tables/SoundVoiceControllListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "net/NetworkQueueManager.h"
#include "net/endpoints/AccountEndpoints.h"
#include "platform/scene/Scene.h"
#include "room/IRoomActionSounds.h"
#include "system/notification/PushNotificationService.h"
#include "system/scene/SceneLoader.h"
#include "system/session/LoginManager.h"

// Adds unscaled frame time, so a changed time scale does not slow the clock. While nobody is
// logged in the gap to m_LastServerTime keeps growing, so a request can go out right after login.
void GameSystem::UpdateServerClock() {
    m_ServerTime = m_ServerTime.AddSeconds(Time::UnscaledDelta());
    if (m_LoginManager->IsLogined() && m_ServerTime - m_LastServerTime > m_LastCheckedTimeWithThreshold) {
        Request_ResumeGet();
        // Moves on even if Request_ResumeGet sent nothing or the request later fails, so the next
        // attempt waits for a whole interval instead of coming in the next frame.
        m_LastServerTime = m_ServerTime;
    }
}

void GameSystem::Request_ResumeGet() {
    if (IsAvailable()) {
        const int64_t playerID = m_UserDataManager->GetUserData()->ID();
        NetworkQueueManager::Request(
            PlayerRequest::Resumeget({.playerId = playerID}, Bind(this, &GameSystem::OnResponse_ResumeGet)));
    }
}

/// Nobody asked for this, so a failure shows nothing.
void GameSystem::OnResponse_ResumeGet(const Ref<CorvelwwwParam>& request) {
    // The body is parsed only once the transfer has succeeded. Either early return leaves the
    // clock and the stamina as they were.
    if (!request->IsDone() || request->IsSystemError()) {
        return;
    }
    const auto response = ResponseCommon::Deserialize<PlayerResponseTypes::Resumeget>(*request);
    if (!response || !response->IsSuccess()) {
        return;
    }
    // An answer without a time would set the clock to the year 1: the clock keeps running instead.
    if (response->serverTime != DateTime()) {
        SetServerTime(response->serverTime);
    }
    // A reference, so the setters below change the player's own stamina record.
    UserStamina& stamina = m_UserDataManager->GetUserData()->Stamina();
    stamina.SetValueMax(response->staminaMax);
    stamina.SetValue(response->stamina, false);
    stamina.SetRemainSecMax(response->recastTimeMax);
    stamina.SetRemainSec(response->recastTime);
}

void GameSystem::RegisterPushNotificationService(Callback<> onComplete) {
    // The exchange is reached only when a service exists, so a call made too early does not use up
    // the single registration. A repeated call drops its onComplete without running it.
    if (m_PushNotificationService && !std::exchange(m_IsRegisteredPushNotificationService, true)) {
        m_PushNotificationService->RegisterDevice(std::move(onComplete));
    }
}

// Looks in the Room scene first and in ContentRoom only if that is absent. The first root with an
// IRoomActionSounds takes the flag and the search ends; without a room the loop runs over an empty
// list.
void GameSystem::SetRoomActionScriptPlaySoundFlg(int soundID, bool flag) {
    Handle<Scene> room = m_SceneLoader->GetScene(eSceneID::Room);
    if (!room) {
        room = m_SceneLoader->GetScene(eSceneID::ContentRoom);
    }
    for (const Handle<Node>& root : room ? room->Roots() : std::vector<Handle<Node>>()) {
        if (const auto owner = root->GetComponent<IRoomActionSounds>()) {
            owner->SetActionScriptPlaySoundFlg(soundID, flag);
            return;
        }
    }
}

Ref<GameSystem::UnplayedGachaAdvertise> GameSystem::GetUnplayedGachaAdvertiseAt(int index) const {
    return HasIndex(m_UnplayedGachaAdvertiseList, index) ? m_UnplayedGachaAdvertiseList[index] : nullptr;
}

// An entry whose m_ID is already waiting is ignored, and the earlier one keeps its place.
void GameSystem::AddUnplayedGachaAdvertise(const Ref<UnplayedGachaAdvertise>& advertise) {
    if (!FindFirst(m_UnplayedGachaAdvertiseList,
                   [&](const auto& waiting) { return waiting->m_ID == advertise->m_ID; })) {
        m_UnplayedGachaAdvertiseList.push_back(advertise);
    }
}

// Later entries move down by one: after index 0 of three is removed, the former 1 and 2 are 0 and
// 1. Remove several from the highest index down.
void GameSystem::RemoveUnplayedGachaAdvertise(int index) {
    if (HasIndex(m_UnplayedGachaAdvertiseList, index)) {
        m_UnplayedGachaAdvertiseList.erase(m_UnplayedGachaAdvertiseList.begin() + index);
    }
}

// Starts the routine and returns without waiting for it, so the caller has to follow the returned
// object to learn the outcome. The two variants below work the same way.
Ref<SoundDLSizeCheck> GameSystem::CheckSoundDLSize(GameDefine::eDLScene scene) {
    const auto check = MakeRef<SoundDLSizeCheck>();
    StartRoutine(check->CheckAsync_First(scene));
    return check;
}

Ref<SoundDLSizeCheck> GameSystem::CheckSoundDLSizeForCueSheet(const std::vector<std::string>& cueSheets) {
    const auto check = MakeRef<SoundDLSizeCheck>();
    StartRoutine(check->CheckAsync_CueSheet(cueSheets));
    return check;
}

Ref<SoundDLSizeCheck>
GameSystem::CheckSoundDLSizeForFileList(const std::vector<std::pair<std::string, uint32_t>>& filesAndVersions) {
    std::vector<SoundDLSizeCheck::VersionSet> files;
    for (const auto& [file, version] : filesAndVersions) {
        files.push_back({file, version});
    }
    const auto check = MakeRef<SoundDLSizeCheck>();
    StartRoutine(check->CheckAsync_FileList(std::move(files)));
    return check;
}

// Picks from the names in the row's first data entry, and gives -1 if the row is missing or has no
// data.
int GameSystem::GetTitleCallCharacterCueSheetIndex() const {
    const auto* row = SoundVoiceControllListDB_Ext::GetParam(m_DatabaseManager->GetSoundVoiceControllListDB(),
                                                             eSoundVoiceControllListDB::TitleCall);
    return row && !row->m_Datas.empty() ? Random::Range(0, Count(row->m_Datas.front().m_CueSheetNames)) : -1;
}

int GameSystem::GetTitleCallCharacterIdForSelector(eCharaNamedType namedType) const {
    std::vector<int> charaIDs;
    for (const Ref<UserCharacterData>& owned : m_UserDataManager->UserCharaDatas()) {
        if (owned->Param()->NamedType() == namedType) {
            charaIDs.push_back(owned->Param()->CharaID());
        }
    }
    // Relies on Range leaving out its upper end: three IDs give an index from 0 to 2. The test for
    // an empty list has to come first, as there would be nothing to index.
    return charaIDs.empty() ? -1 : charaIDs[Random::Range(0, Count(charaIDs))];
}

// Gives a position in the NamedListDB rows, not the named type itself, for a random type among
// those the player has.
int GameSystem::GetNamedListIndex() const {
    const std::vector<eCharaNamedType> known = m_UserDataManager->UserNamedDatas().Keys();
    if (known.empty()) {
        return -1;
    }
    const eCharaNamedType chosen = known[Random::Range(0, Count(known))];
    return FindIndex(m_DatabaseManager->GetNamedListDB().m_Params,
                     [chosen](const NamedListDB_Param& row) { return row.m_NamedType == chosen; });
}
