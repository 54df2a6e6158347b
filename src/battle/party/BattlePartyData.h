#pragma once

#include "battle/BattleDefine.h"
#include "battle/BattlerMap.h"
#include "character/CharacterEnums.h"

class BattlePassiveSkillSolve;
enum class eSoundVoiceListDB;

/// What the saved battle keeps for the whole player side.
class BattlePartyDataParam {
    RECORD(BattlePartyDataParam);

    /// The chain boost of the together attack gained in this battle.
    float TogetherChainBoost = 0;
};

/// The part of the saved battle that holds the player side's record.
struct BattleSystemDataForPLPT {
    RECORD(BattleSystemDataForPLPT);

    Ref<BattlePartyDataParam> Param = MakeRef<BattlePartyDataParam>();
};

/// One side of a battle: six member slots, the six battle positions mapped onto them, the positions that
/// single-target commands aim at, and the side's action counts.
class BattlePartyData {
public:
    using eJoinMember = BattleDefine::eJoinMember;
    using ePartyType = BattleDefine::ePartyType;

    enum class eActionCountType { NormalAttackUseCount, SkillUseCount, TogetherAttackUseCount, MemberChangeCount, Num };

    struct ActionCountData {
        int m_Count = 0;
        /// Cleared at the end of this side's next turn.
        bool m_RequestResetFlg = false;
    };

    static constexpr int MEMBER_NUM = BattleDefine::PARTY_MEMBER_NUM_INC_FRIEND;
    /// The support character's slot.
    static constexpr int FRIEND_SLOT = 5;

    /// An empty join map means position n holds slot n.
    BattlePartyData(ePartyType partyType, const std::vector<int>& joinMemberIndices);

    ePartyType PartyType() const { return m_PartyType; }
    void SetPartyType(ePartyType type) { m_PartyType = type; }
    eJoinMember SingleAtkTargetIndex() const { return m_SingleAtkTargetIndex; }
    void SetSingleAtkTargetIndex(eJoinMember index) { m_SingleAtkTargetIndex = index; }
    eJoinMember SingleDefTargetIndex() const { return m_SingleDefTargetIndex; }
    void SetSingleDefTargetIndex(eJoinMember index) { m_SingleDefTargetIndex = index; }
    int64_t PartyMngID() const { return m_PartyMngID; }
    void SetPartyMngID(int64_t id) { m_PartyMngID = id; }
    bool IsPlayerParty() const { return m_PartyType == ePartyType::Player; }
    bool IsEnemyParty() const { return m_PartyType == ePartyType::Enemy; }

    void SetSingleTargetIndex(eJoinMember index, eSkillTargetType skillType);
    eJoinMember GetSingleTargetIndex(eSkillTargetType skillType) const;
    /// The player side shares the saved battle's record.
    void SetBattlePartyParam(const BattleSystemDataForPLPT& pt) { m_Param = pt.Param; }
    void SetBattleEnemyPartyParam() { m_Param = MakeRef<BattlePartyDataParam>(); }
    const Ref<BattlePartyDataParam>& Param() const { return m_Param; }
    /// Destroys the battlers; every position reads empty afterwards.
    void Destroy();

    void SetMemberAt(int slotIndex, Handle<CharacterHandler> member);
    void SetJoinMemberIndex(eJoinMember join, int slotIndex);
    eJoinMember SlotIndexToJoin(int slotIndex) const;
    /// Null for an empty position, and for a position outside the map.
    Handle<CharacterHandler> GetMember(eJoinMember join) const;
    Handle<CharacterHandler> GetMemberAt(int slotIndex) const;
    std::vector<Handle<CharacterHandler>> GetAvailableMembers() const;
    std::vector<int> GetAvailableCharaIDs() const;
    std::vector<int> GetAvailableViewCharaIDs() const;
    std::vector<Handle<CharacterHandler>> GetMembers(const std::vector<eJoinMember>& joins) const;
    int GetJoinCharaNum(bool isAliveOnly) const;
    /// The support character is never counted.
    int GetAliveCount(bool isIncludeReserve) const;
    int GetStateAbnormalCountAny(bool isJoinOnly) const;
    int GetStateAbnormalCountNone(bool isJoinOnly) const;
    int GetStateAbnormalCountSpecific(eStateAbnormal state, bool isJoinOnly) const;
    int GetStateAbnormalCountSpecificNone(eStateAbnormal state, bool isJoinOnly) const;
    /// None matches every class and every element.
    int GetMemberClassCount(eClassType memberClass, eElementType elemType, bool isJoinOnly) const;
    std::vector<Handle<CharacterHandler>> GetJoinMembers(bool isAliveOnly) const;
    std::vector<Handle<CharacterHandler>> GetBenchMembers(bool isAliveOnly) const;
    std::vector<Handle<CharacterHandler>> GetJoinClassMembers(eClassType ct, bool isAliveOnly) const;
    bool IsExistCharaID(int charaID, bool isIncludeFriend) const;
    bool IsExistFriend() const { return static_cast<bool>(GetFriend()); }
    Handle<CharacterHandler> GetFriend() const { return GetMemberAt(FRIEND_SLOT); }
    Handle<CharacterHandler> FindMemberByName(const std::string& gameObjectName) const;
    bool CanChangeJoinMember() const;
    /// Swaps a field position with a bench one; the callers check who stands there.
    bool ChangeJoinMember(eJoinMember join, eJoinMember bench);
    void WavePreProcess(int waveIndex);
    /// The side is wiped out.
    bool CheckDeadAll() const;
    void TurnStartProcess(const Handle<CharacterHandler>& turnOwner);
    void TurnEndProcess(const Handle<CharacterHandler>& turnOwner);
    void ResetOnRetry();
    /// The player side keeps the largest boost it gained; the enemy side none.
    void SetTogetherAttackChainCoefChange(float value);
    float GetTogetherAttackChainCoefChange() const { return m_Param ? m_Param->TogetherChainBoost : 0; }
    void ResetTogetherAttackChainCoefChange();
    int GetActionCount(eActionCountType type) const { return m_ActionCountDatas.at(ToInt(type)).m_Count; }
    void IncrementActionCount(eActionCountType type) { ++m_ActionCountDatas.at(ToInt(type)).m_Count; }
    void RequestResetActionCount(eActionCountType type) { m_ActionCountDatas.at(ToInt(type)).m_RequestResetFlg = true; }
    void ResetRequestedActionCounts();
    void ResetAllActionCountDatas();
    bool IsExistPassiveSkill() const;
    BattlerMap<std::vector<Ref<BattlePassiveSkillSolve>>> SolvePassiveSkills(ePassiveSkillTrigger trigger);
    /// A living member on the field with a voice speaks it; false when none can.
    bool PlayVoice(const std::string& cueName);
    bool PlayVoice(eSoundVoiceListDB cueID);
    bool IsPlayingVoice() const;
    /// Starts loading the effects of the members' skill actions and models; true when there were any.
    bool PrepareEffect();
    /// Whether the effect manager is loading anything at all.
    bool IsPreparingEffect() const;
    std::optional<std::vector<std::string>> GetEffectIDFromSkillAction();
    std::optional<std::vector<std::string>> SetupAttachEffects();
    void ShowAttachEffects();

private:
    static constexpr int ALL_POSITIONS = 6;

    /// Members at the first `positions` positions, in position order.
    template <class Visit>
    void ForEachAt(int positions, Visit visit) const;
    /// The member chosen to speak; empty when none can.
    Handle<CharacterHandler> ChooseSpeaker() const;

    /// By slot; empty once destroyed.
    std::optional<std::array<Handle<CharacterHandler>, MEMBER_NUM>> m_Members;
    /// The slot at each position; -1 for none.
    std::vector<int> m_JoinMemberIndices;
    ePartyType m_PartyType = ePartyType::None;
    /// The position of the other side that single-target attacks aim at.
    eJoinMember m_SingleAtkTargetIndex = eJoinMember::Join_1;
    /// The position of this side that single-target support aims at.
    eJoinMember m_SingleDefTargetIndex = eJoinMember::Join_1;
    /// The stored party that this side was built from; -1 for the enemy side.
    int64_t m_PartyMngID = -1;
    Ref<BattlePartyDataParam> m_Param;
    std::array<ActionCountData, ToInt(eActionCountType::Num)> m_ActionCountDatas{};
};
