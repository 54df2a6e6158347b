#include "data/save/LocalSaveData.h"

#include "platform/device/Device.h"

FIELDS(CacheClearParam, m_ID, m_Version);
FIELDS(LocalSaveData::SaveData, m_BgmVolume, m_SeVolume, m_VoiceVolume, m_MovieVolume, m_MoveInitFlag, m_BattleEffect,
       m_BattleSpeedLvs, m_BattleAutoMode, m_BattleUseSkillInAuto, m_BattleAutoCancel, m_BattleSkipTogetherAttackInput,
       m_BattleSkipUniqueSkill, m_ADVSkipOnBattle, m_RoomSkipGreet, m_StoreReviewAppVersion, m_PlayedOpenChapterId,
       m_SelectedPartyIndex, m_RetireTipsIdx, m_OccurredTrainingPrepare, m_Agreement, m_IsConfirmedDownloadCaution,
       m_BattleSpeedLvMasterFlg, reserve, m_UISortParams, m_UIFilterParams, m_PlayedGachaAdvertiseList,
       m_EventBonusFilter, m_EventBonusFilterSupport, m_isADVFullVoice, m_isADVFullVoiceConfirm, m_isADVFullVoice_Ver1,
       m_isADVFullVoiceConfirm_Ver1, m_isADV_Story_FullVoice_Ver1, m_isADV_Story_FullVoiceConfirm_Ver1,
       m_isADV_Event_FullVoice_Ver1, m_isADV_Event_FullVoiceConfirm_Ver1, m_isADV_Memorial_FullVoice_Ver1,
       m_isADV_Memorial_FullVoiceConfirm_Ver1, m_OccurredEventTypes, m_OccurredEventGroups, m_PlayedEventOpList,
       m_BattleIsSkipUniqueSkill, m_LastPlayedChapterQuestID, m_TitleCallCueSheetIndex, m_TitleCallNamedIndex,
       m_TitleCallCharaIDForSelector, m_CacheClearParams, m_TownUIShowBuildLvInfo, m_achvFilterType);

namespace {

constexpr int ALWAYS_CLEAN = -1;

int WrapSpeedLv(int lv) {
    constexpr int COUNT = LocalSaveData::BATTLE_SPEED_LV_NUM;
    return (lv % COUNT + COUNT) % COUNT;
}

template <class Enum>
void KeepWithin(Enum& value, Enum last, Enum fallback) {
    if (value < Enum{} || value > last)
        value = fallback;
}

struct FullVoiceChoice {
    bool* isOn = nullptr;
    bool* isConfirmed = nullptr;
};

FullVoiceChoice FullVoiceChoiceOf(eADVCategory category) {
    LocalSaveData& save = *LocalSaveData::Inst();
    switch (category) {
    case eADVCategory::Story: return {&save.isADV_Story_FullVoice(), &save.isADV_Story_FullVoiceConfirm()};
    case eADVCategory::Event: return {&save.isADV_Event_FullVoice(), &save.isADV_Event_FullVoiceConfirm()};
    case eADVCategory::Weapon: return {&save.isADV_Memorial_FullVoice(), &save.isADV_Memorial_FullVoiceConfirm()};
    default: return {};
    }
}

} // namespace

void LocalSaveData::SaveData::Reset() {
    SaveData old = std::exchange(*this, {});
    m_StoreReviewAppVersion = std::move(old.m_StoreReviewAppVersion);
    m_IsConfirmedDownloadCaution = old.m_IsConfirmedDownloadCaution;
    reserve = std::move(old.reserve);
    m_UISortParams = std::move(old.m_UISortParams);
    m_UIFilterParams = std::move(old.m_UIFilterParams);
    m_isADVFullVoice = old.m_isADVFullVoice;
    m_isADVFullVoiceConfirm = old.m_isADVFullVoiceConfirm;
    m_isADVFullVoice_Ver1 = old.m_isADVFullVoice_Ver1;
    m_isADVFullVoiceConfirm_Ver1 = old.m_isADVFullVoiceConfirm_Ver1;
}

void LocalSaveData::SaveData::Repair() {
    if (!m_MoveInitFlag) {
        m_MovieVolume = 1;
        m_MoveInitFlag = true;
    }

    // These serve as indices.
    m_BattleSpeedLvs.resize(ToInt(eBattleSpeedLv::Num));
    for (int& lv : m_BattleSpeedLvs)
        lv = Clamp(lv, 0, BATTLE_SPEED_LV_NUM - 1);
    for (UIFilterParam& filter : m_UIFilterParams)
        filter.m_BitFlgs.resize(UIFilterParam::FILTER_TYPE_MAX, UIFilterParam::SHOW_ALL);
    m_SelectedPartyIndex = std::max(m_SelectedPartyIndex, 0);
    m_RetireTipsIdx = std::max(m_RetireTipsIdx, -1);
    const SaveData defaults;
    KeepWithin(m_BattleEffect, eAmount::Low, defaults.m_BattleEffect);
    KeepWithin(m_BattleAutoCancel, eBattleAutoCancelType::AllScreen, defaults.m_BattleAutoCancel);
    KeepWithin(m_TownUIShowBuildLvInfo, eTownBuildLvInfoState::Hide, defaults.m_TownUIShowBuildLvInfo);
    KeepWithin(m_achvFilterType, AchievementDefine::eFilterType::Unacquired, defaults.m_achvFilterType);
}

namespace {

/// A real file holds some 2 KB.
constexpr size_t MAX_FILE_BYTES = 1 << 20;

} // namespace

LocalSaveData::LocalSaveData()
    : VersionedSave("s.d", SaveKind::Settings, ToInt(SaveDataVersion::_171130), MAX_FILE_BYTES) {}

LocalSaveData* LocalSaveData::Inst() {
    static PerRun<LocalSaveData> s_Inst;
    return &*s_Inst;
}

std::string LocalSaveData::EncryptKey() const {
    return Device::Config("save.settingsKey", "T5nHc0RyB8vJx3WkD6mQz1SeG9uLp4Ao");
}

Value LocalSaveData::PackRecord() const {
    return ToValue(m_SaveData);
}

Status LocalSaveData::UnpackRecord(const Value& packed) {
    SaveData record;
    if (Status status = FromValue(packed, record); !status)
        return status;
    record.Repair();
    m_SaveData = std::move(record);
    return {};
}

bool LocalSaveData::ResetSave() {
    m_SaveData.Reset();
    std::ranges::fill(UIFilterParams(), UIFilterParam(UIFilterParam::SHOW_ALL));
    std::ranges::fill(UISortParams(), UISortParam());
    return Save();
}

int LocalSaveData::GetBattleSpeedLv(eBattleSpeedLv type) const {
    return m_SaveData.m_BattleSpeedLvs.at(ToInt(type));
}

void LocalSaveData::SetBattleSpeedLv(eBattleSpeedLv type, int lv) {
    m_SaveData.m_BattleSpeedLvs.at(ToInt(type)) = WrapSpeedLv(lv);
}

int LocalSaveData::ToggleBattleSpeedLv(eBattleSpeedLv type) {
    SetBattleSpeedLv(type, GetBattleSpeedLv(type) + 1);
    return GetBattleSpeedLv(type);
}

float LocalSaveData::GetBattleSpeedScale(eBattleSpeedLv type) const {
    return GetBattleSpeedLvMasterFlg() ? BATTLE_SPEED_LV_SCALE[GetBattleSpeedLv(type)] : 1;
}

float LocalSaveData::GetBattleTogetherSpeedScale(eBattleSpeedLv type) const {
    return GetBattleSpeedLvMasterFlg() ? BATTLE_TOGETHER_SPEED_LV_SCALE[GetBattleSpeedLv(type)] : 1;
}

void LocalSaveData::SetBattleSpeedLvMasterFlg(bool flg) {
    m_SaveData.m_BattleSpeedLvMasterFlg = flg;
    std::vector<int>& levels = m_SaveData.m_BattleSpeedLvs;
    if (flg && std::ranges::max(levels) == 0)
        std::ranges::fill(levels, 1);
}

bool LocalSaveData::ToggleBattleSpeedLvMasterFlg() {
    SetBattleSpeedLvMasterFlg(!GetBattleSpeedLvMasterFlg());
    return GetBattleSpeedLvMasterFlg();
}

bool LocalSaveData::IsADVFullVoice(eADVCategory category) {
    const bool* isOn = FullVoiceChoiceOf(category).isOn;
    return !isOn || *isOn;
}

bool LocalSaveData::IsADVFullVoiceConfirm(eADVCategory category) {
    const bool* isConfirmed = FullVoiceChoiceOf(category).isConfirmed;
    return !isConfirmed || *isConfirmed;
}

void LocalSaveData::SetADVFullVoice(eADVCategory category, bool value) {
    if (bool* isOn = FullVoiceChoiceOf(category).isOn)
        *isOn = value;
}

void LocalSaveData::SetADVFullVoiceConfirm(eADVCategory category, bool value) {
    if (bool* isConfirmed = FullVoiceChoiceOf(category).isConfirmed)
        *isConfirmed = value;
}

void LocalSaveData::AddOccurredEventType(int eventType) {
    if (!IsOccurredEventType(eventType))
        m_SaveData.m_OccurredEventTypes.push_back(eventType);
}

void LocalSaveData::AddOccurredEventGroup(int groupID) {
    if (!IsOccurredEventGroup(groupID))
        m_SaveData.m_OccurredEventGroups.push_back(groupID);
}

bool LocalSaveData::IsOccurredEventType(int eventType) const {
    return Contains(m_SaveData.m_OccurredEventTypes, eventType);
}

bool LocalSaveData::IsOccurredEventGroup(int groupID) const {
    return Contains(m_SaveData.m_OccurredEventGroups, groupID);
}

bool LocalSaveData::CheckCacheCleanVersion(int id, int version) const {
    const std::vector<CacheClearParam>& cleaned = m_SaveData.m_CacheClearParams;
    const auto entry = std::ranges::find(cleaned, id, &CacheClearParam::m_ID);
    return version == ALWAYS_CLEAN || entry == cleaned.end() || entry->m_Version != version;
}

bool LocalSaveData::UpdateCacheCleanVersion(int id, int version) {
    if (version == ALWAYS_CLEAN)
        return false;
    std::vector<CacheClearParam>& cleaned = m_SaveData.m_CacheClearParams;
    const auto entry = std::ranges::find(cleaned, id, &CacheClearParam::m_ID);
    if (entry == cleaned.end())
        cleaned.push_back({id, version});
    else
        entry->m_Version = version;
    return true;
}
