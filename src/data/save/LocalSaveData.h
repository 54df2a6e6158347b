#pragma once

#include "data/save/UIListParams.h"
#include "data/save/VersionedSave.h"
#include "goals/AchievementDefine.h"
#include "story/StoryEnums.h"

/// The version of one cache that was cleaned last.
struct CacheClearParam {
    RECORD(CacheClearParam);

    int m_ID = 0;
    int m_Version = 0;
};

/// The player's local choices, in "s.d". Whoever changes one calls Save.
class LocalSaveData : public VersionedSave {
public:
    /// Files carry the newest dated member.
    enum class SaveDataVersion {
        _170203 = 17,
        _170209,
        _170307,
        _170311,
        _170331,
        _170404,
        _170420,
        _170608,
        _170805,
        _170905,
        _170906,
        _170914,
        _171027,
        _171028,
        _171111,
        _171122,
        _171130,
        _latest
    };
    enum class eAmount { High, Middle, Low };
    /// The player's turns, the enemy's, and the scenes of unique skills and together attacks.
    enum class eBattleSpeedLv { PL, EN, UniqueSkill, Num };
    enum class eBattleAutoCancelType { ButtonOnly, AllScreen, Num };
    enum class eTownBuildLvInfoState { Show, Hide };

    static constexpr int BATTLE_SPEED_LV_NUM = 2;
    static constexpr float BATTLE_SPEED_LV_SCALE[BATTLE_SPEED_LV_NUM] = {1.0f, 2.5f};
    static constexpr float BATTLE_TOGETHER_SPEED_LV_SCALE[BATTLE_SPEED_LV_NUM] = {1.0f, 1.8f};

    /// The file's record. Some fields are read by nothing, and only keep the format.
    struct SaveData {
        RECORD(SaveData);

        static constexpr size_t RESERVE_BYTES = 96;

        float m_BgmVolume = 1;
        float m_SeVolume = 1;
        float m_VoiceVolume = 1;
        float m_MovieVolume = 1;
        bool m_MoveInitFlag = false;
        eAmount m_BattleEffect = eAmount::High;
        std::vector<int> m_BattleSpeedLvs = std::vector<int>(static_cast<size_t>(eBattleSpeedLv::Num));
        bool m_BattleAutoMode = false;
        bool m_BattleUseSkillInAuto = true;
        eBattleAutoCancelType m_BattleAutoCancel = eBattleAutoCancelType::ButtonOnly;
        bool m_BattleSkipTogetherAttackInput = true;
        bool m_BattleSkipUniqueSkill = false;
        bool m_ADVSkipOnBattle = true;
        bool m_RoomSkipGreet = false;
        std::string m_StoreReviewAppVersion = "0.0.0";
        int m_PlayedOpenChapterId = 0;
        int m_SelectedPartyIndex = 0;
        int m_RetireTipsIdx = -1;
        bool m_OccurredTrainingPrepare = false;
        bool m_Agreement = false;
        bool m_IsConfirmedDownloadCaution = false;
        bool m_BattleSpeedLvMasterFlg = false;
        Bytes reserve = Bytes(RESERVE_BYTES);
        std::vector<UISortParam> m_UISortParams;
        std::vector<UIFilterParam> m_UIFilterParams;
        std::vector<int> m_PlayedGachaAdvertiseList;
        bool m_EventBonusFilter = false;
        bool m_EventBonusFilterSupport = false;
        bool m_isADVFullVoice = false;
        bool m_isADVFullVoiceConfirm = false;
        bool m_isADVFullVoice_Ver1 = false;
        bool m_isADVFullVoiceConfirm_Ver1 = false;
        bool m_isADV_Story_FullVoice_Ver1 = false;
        bool m_isADV_Story_FullVoiceConfirm_Ver1 = false;
        bool m_isADV_Event_FullVoice_Ver1 = false;
        bool m_isADV_Event_FullVoiceConfirm_Ver1 = false;
        bool m_isADV_Memorial_FullVoice_Ver1 = false;
        bool m_isADV_Memorial_FullVoiceConfirm_Ver1 = false;
        std::vector<int> m_OccurredEventTypes;
        std::vector<int> m_OccurredEventGroups;
        std::vector<int> m_PlayedEventOpList;
        bool m_BattleIsSkipUniqueSkill = false;
        int m_LastPlayedChapterQuestID = -1;
        int m_TitleCallCueSheetIndex = 0;
        int m_TitleCallNamedIndex = 0;
        int m_TitleCallCharaIDForSelector = 0;
        std::vector<CacheClearParam> m_CacheClearParams;
        eTownBuildLvInfoState m_TownUIShowBuildLvInfo = eTownBuildLvInfoState::Show;
        AchievementDefine::eFilterType m_achvFilterType = AchievementDefine::eFilterType::All;

        /// Restores the defaults, but for the list choices and what belongs to the device rather than the player.
        void Reset();
        /// Makes a stored record safe to use.
        void Repair();
    };

    LocalSaveData();
    static LocalSaveData* Inst();

    PROPERTY_OF(float, BgmVolume, m_SaveData.m_BgmVolume);
    PROPERTY_OF(float, SeVolume, m_SaveData.m_SeVolume);
    PROPERTY_OF(float, VoiceVolume, m_SaveData.m_VoiceVolume);
    PROPERTY_OF(float, MovieVolume, m_SaveData.m_MovieVolume);
    /// Until it is set, a stored movie volume is not trusted.
    PROPERTY_OF(bool, MoveInitFlag, m_SaveData.m_MoveInitFlag);
    PROPERTY_OF(eAmount, BattleEffect, m_SaveData.m_BattleEffect);
    PROPERTY_OF(bool, BattleAutoMode, m_SaveData.m_BattleAutoMode);
    PROPERTY_OF(bool, BattleUseSkillInAuto, m_SaveData.m_BattleUseSkillInAuto);
    PROPERTY_OF(eBattleAutoCancelType, BattleAutoCancel, m_SaveData.m_BattleAutoCancel);
    PROPERTY_OF(bool, BattleSkipTogetherAttackInput, m_SaveData.m_BattleSkipTogetherAttackInput);
    PROPERTY_OF(bool, ADVSkipOnBattle, m_SaveData.m_ADVSkipOnBattle);
    /// Skips the greeting when the room opens.
    PROPERTY_OF(bool, TownSkipGreet, m_SaveData.m_RoomSkipGreet);
    /// The version for which the review prompt was last handled.
    PROPERTY_OF(std::string, StoreReviewAppVersion, m_SaveData.m_StoreReviewAppVersion);
    PROPERTY_OF(int, SelectedPartyIndex, m_SaveData.m_SelectedPartyIndex);
    /// The retire tip that was shown last.
    PROPERTY_OF(int, RetireTipsIdx, m_SaveData.m_RetireTipsIdx);
    PROPERTY_OF(bool, OccurredTrainingPrepare, m_SaveData.m_OccurredTrainingPrepare);
    PROPERTY_OF(bool, Agreement, m_SaveData.m_Agreement);
    PROPERTY_OF(bool, IsConfirmedDownloadCaution, m_SaveData.m_IsConfirmedDownloadCaution);
    /// These two are empty until the list settings have been set up.
    PROPERTY_OF(std::vector<UISortParam>, UISortParams, m_SaveData.m_UISortParams);
    PROPERTY_OF(std::vector<UIFilterParam>, UIFilterParams, m_SaveData.m_UIFilterParams);
    PROPERTY_OF(std::vector<int>, playedGachaAdvertiseList, m_SaveData.m_PlayedGachaAdvertiseList);
    PROPERTY_OF(bool, EventBonusFilter, m_SaveData.m_EventBonusFilter);
    PROPERTY_OF(bool, EventBonusFilterSupport, m_SaveData.m_EventBonusFilterSupport);
    PROPERTY_OF(bool, isADV_Story_FullVoice, m_SaveData.m_isADV_Story_FullVoice_Ver1);
    PROPERTY_OF(bool, isADV_Story_FullVoiceConfirm, m_SaveData.m_isADV_Story_FullVoiceConfirm_Ver1);
    PROPERTY_OF(bool, isADV_Event_FullVoice, m_SaveData.m_isADV_Event_FullVoice_Ver1);
    PROPERTY_OF(bool, isADV_Event_FullVoiceConfirm, m_SaveData.m_isADV_Event_FullVoiceConfirm_Ver1);
    PROPERTY_OF(bool, isADV_Memorial_FullVoice, m_SaveData.m_isADV_Memorial_FullVoice_Ver1);
    PROPERTY_OF(bool, isADV_Memorial_FullVoiceConfirm, m_SaveData.m_isADV_Memorial_FullVoiceConfirm_Ver1);
    PROPERTY_OF(std::vector<int>, playedEventOpList, m_SaveData.m_PlayedEventOpList);
    PROPERTY_OF(bool, BattleIsSkipUniqueSkill, m_SaveData.m_BattleIsSkipUniqueSkill);
    PROPERTY_OF(eTownBuildLvInfoState, TownUIShowBuildLvInfo, m_SaveData.m_TownUIShowBuildLvInfo);
    PROPERTY_OF(AchievementDefine::eFilterType, achvFilterType, m_SaveData.m_achvFilterType);

    int GetBattleSpeedLv(eBattleSpeedLv type) const;
    void SetBattleSpeedLv(eBattleSpeedLv type, int lv);
    /// Returns the new level.
    int ToggleBattleSpeedLv(eBattleSpeedLv type);
    /// Both are 1 while the speed-up is off.
    float GetBattleSpeedScale(eBattleSpeedLv type) const;
    float GetBattleTogetherSpeedScale(eBattleSpeedLv type) const;
    bool GetBattleSpeedLvMasterFlg() const { return m_SaveData.m_BattleSpeedLvMasterFlg; }
    /// Turning the speed-up on while every level is 0 raises them all, so that it has an effect.
    void SetBattleSpeedLvMasterFlg(bool flg);
    bool ToggleBattleSpeedLvMasterFlg();

    // Only main, event and weapon stories have the choice; all others count as fully voiced, and as asked.
    static bool IsADVFullVoice(eADVCategory category);
    static bool IsADVFullVoiceConfirm(eADVCategory category);
    static void SetADVFullVoice(eADVCategory category, bool value);
    static void SetADVFullVoiceConfirm(eADVCategory category, bool value);

    // The help pages that show only once.
    void AddOccurredEventType(int eventType);
    void AddOccurredEventGroup(int groupID);
    bool IsOccurredEventType(int eventType) const;
    bool IsOccurredEventGroup(int groupID) const;

    // The voice that calls the title; -1 while none is chosen, which the file stores as 0.
    int GetTitleCallCharacterCueSheetIndex() const { return m_SaveData.m_TitleCallCueSheetIndex - 1; }
    int GetTitleCallCharacterNamedListIndex() const { return m_SaveData.m_TitleCallNamedIndex - 1; }
    int GetTitleCallCharacterIdForSelector() const { return m_SaveData.m_TitleCallCharaIDForSelector - 1; }
    void SetTitleCallCharacterCueSheetIndex(int index) { m_SaveData.m_TitleCallCueSheetIndex = index + 1; }
    void SetTitleCallCharacterNamedListIndex(int index) { m_SaveData.m_TitleCallNamedIndex = index + 1; }
    void SetTitleCallCharacterIdForSelector(int id) { m_SaveData.m_TitleCallCharaIDForSelector = id + 1; }

    /// Whether the cache needs cleaning. Version -1 always does, and is never recorded.
    bool CheckCacheCleanVersion(int id, int version) const;
    bool UpdateCacheCleanVersion(int id, int version);

    /// For a new player: resets the record and every list's filter and sort, and saves.
    bool ResetSave();
    std::string EncryptKey() const override;

private:
    Value PackRecord() const override;
    Status UnpackRecord(const Value& packed) override;

    SaveData m_SaveData;
};
