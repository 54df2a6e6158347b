/*
 * Runs a step machine that gathers the weapons characters can receive, requests them all at once,
 * adds the answered weapons to the user data and then presents the entries one by one. Play()
 * builds the entry list and picks the first step; after that Update() has to be called every frame
 * until it returns true. Request, response and presentation share the list, and the response adds
 * the managed weapon ids to it. The music replaced for the presentations stays replaced after the
 * end, until StopBGM() is called.
 */
#include "weapon/WeaponUnlock.h"

#include "assets/sound/SoundManager.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/WeaponEndpoints.h"
#include "system/GameSystem.h"
#include "weapon/WeaponUnlockEffectScene.h"

bool WeaponUnlock::Play() {
    m_ReceivedDatas.clear();
    m_EffectPlayIndex = 0;
    std::vector<int64_t> charaMngIDs;
    std::vector<int> charaIDs;
    std::vector<int> weaponIDs;
    // The three lists run in parallel: index i of each describes the same entry.
    EditUtility::GetCanReceiveCharacterWeapons(charaMngIDs, charaIDs, weaponIDs);
    for (int i = 0; i < Count(weaponIDs); ++i) {
        m_ReceivedDatas.push_back(MakeRef<ReceivedData>(
            ReceivedData{.m_WeaponID = weaponIDs[i], .m_CharaID = charaIDs[i], .m_CharaMngID = charaMngIDs[i]}));
    }
    // The sort is stable, so several weapons of one card keep the order in which they were
    // gathered.
    std::ranges::stable_sort(m_ReceivedDatas, {}, &ReceivedData::m_CharaID);
    // With nothing to receive no request is sent, and the next Update() passes through PreEnd and
    // returns true.
    m_Step = IsReceived() ? eStep::API : eStep::PreEnd;
    return true;
}

bool WeaponUnlock::Update() {
    // The scene advances before the step is examined, so a finished preparation or presentation is
    // noticed in the same frame.
    if (m_EffectScene) {
        m_EffectScene->Update();
    }
    switch (m_Step) {
    case eStep::API: Request_WeaponReceive(); break;
    case eStep::EffectPrepare: PrepareEffect(); break;
    case eStep::EffectPrepare_Wait: PlayEffectWhenPrepared(); break;
    case eStep::EffectPlay_Wait:
        if (!m_EffectScene->IsPlaying()) {
            // With two entries the index goes from 0 to 1 and back to EffectPrepare; the next
            // increment gives 2, which has no entry, and leads to PreEnd.
            m_Step = HasIndex(m_ReceivedDatas, ++m_EffectPlayIndex) ? eStep::EffectPrepare : eStep::PreEnd;
        }
        break;
    case eStep::PreEnd:
        DestroyEffect();
        m_Step = eStep::End;
        break;
    default: break;
    }
    return m_Step == eStep::End;
}

void WeaponUnlock::Request_WeaponReceive() {
    // Set before the request goes out, so that the next Update() cannot send it again. API_Wait
    // has no case in Update(); the response moves the step on.
    m_Step = eStep::API_Wait;
    APIUtility::RequestWithIndicator(PlayerRequest::Weaponreceive({.managedCharacterIds = CharaMngIDs()},
                                                                  Bind(this, &WeaponUnlock::OnResponse_WeaponReceive)));
}

void WeaponUnlock::OnResponse_WeaponReceive(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = PlayerResponse::Weaponreceive(wwwParam);
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        // An empty list makes IsReceived() false, so a failed request looks to callers like one
        // with nothing received.
        m_ReceivedDatas.clear();
        m_Step = eStep::PreEnd;
        return;
    }
    UserDataManager& player = UserDataManager::Current();
    player.GetUserData()->SetWeaponLimit(response->weaponLimit);
    for (const Ref<WWWTypes::PlayerWeapon>& sent : WWWTypes::Present(response->managedWeapons)) {
        const auto weapon = MakeRef<UserWeaponData>();
        APIUtility::wwwToUserData(sent, weapon);
        player.UserWeaponDatas().push_back(weapon);
        if (const Ref<ReceivedData> entry = GetReceivedData(weapon->Param()->WeaponID())) {
            entry->m_WeaponMngID = weapon->MngID();
        }
    }
    m_Step = eStep::EffectPrepare;
}

void WeaponUnlock::PrepareEffect() {
    if (!m_EffectScene) {
        m_EffectScene = MakeRef<WeaponUnlockEffectScene>();
    }
    // The index is valid here: the API step is entered only with a non-empty list, and Update()
    // checks each later index.
    const ReceivedData& entry = *m_ReceivedDatas.at(m_EffectPlayIndex);
    m_EffectScene->Prepare(entry.m_CharaID, entry.m_WeaponID);
    m_Step = eStep::EffectPrepare_Wait;
}

void WeaponUnlock::PlayEffectWhenPrepared() {
    if (m_EffectScene->IsPrepareError()) {
        // One failed preparation skips the remaining presentations too. The weapons are already in
        // the user data by then.
        m_Step = eStep::PreEnd;
    } else if (m_EffectScene->IsCompletePrepare()) {
        PlayBGM();
        m_EffectScene->Play();
        m_Step = eStep::EffectPlay_Wait;
    }
}

void WeaponUnlock::DestroyEffect() {
    if (m_EffectScene) {
        std::exchange(m_EffectScene, {})->Destroy();
    }
}

void WeaponUnlock::PlayBGM() {
    // Only the first presentation saves the music. A second save would record the presentation's
    // own music as the one to restore.
    if (m_SavedCueSheet) {
        return;
    }
    SoundManager& sound = *GameSystem::Inst()->SoundMng();
    m_SavedCueSheet = sound.GetBGMCueSheet();
    m_SavedCueName = sound.GetBGMCueName();
    sound.PlayBGM(eSoundBgmListDB::BGM_GACHAPLAY);
}

void WeaponUnlock::StopBGM() {
    // Taking the value out makes a second call do nothing and lets a later PlayBGM() save again.
    const std::optional<std::string> cueSheet = std::exchange(m_SavedCueSheet, std::nullopt);
    if (!cueSheet) {
        return;
    }
    SoundManager& sound = *GameSystem::Inst()->SoundMng();
    cueSheet->empty() ? sound.StopBGM() : sound.PlayBGM(*cueSheet, m_SavedCueName);
}

Ref<WeaponUnlock::ReceivedData> WeaponUnlock::GetReceivedData(int weaponID) const {
    return FindFirst(m_ReceivedDatas, [&](const Ref<ReceivedData>& entry) { return entry->m_WeaponID == weaponID; });
}

std::vector<Ref<UserCharacterData>> WeaponUnlock::GetReceivedUserCharaDatas() const {
    return UserDataManager::Current().GetUserCharaDatas(CharaMngIDs());
}

std::vector<int64_t> WeaponUnlock::CharaMngIDs() const {
    std::vector<int64_t> mngIDs;
    for (const Ref<ReceivedData>& entry : m_ReceivedDatas) {
        mngIDs.push_back(entry->m_CharaMngID);
    }
    return mngIDs;
}
