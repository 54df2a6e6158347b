#pragma once

#include "battle/BattleEnums.h"
#include "battle/BattlerMap.h"

/// What one solved command did, battler by battler. Its command owns it; each solve appends, and the turn end clears
/// it.
class BattleCommandSolveResult {
public:
    enum class eSpecialReason {
        BecameStateAbnormal,
        MissStateAbnormal,
        RecoverdStateAbnormal,
        RecoveryValueIsZeroBecauseUnhappy,
        Num,
    };

    /// One hit, as the animation shows it.
    class HitData {
    public:
        HitData(int value, bool isCritical, int hitClass, BattleDefine::eFluctuation fluctuation, bool isCard = false)
            : m_Value(value), m_IsCard(isCard), m_IsCritical(isCritical),
              m_registHit_Or_defaultHit_Or_weakHit(hitClass), m_ElementFluctuation(fluctuation) {}

        BattleDefine::eFluctuation ElementFluctuation() const { return m_ElementFluctuation; }
        void SetElementFluctuation(BattleDefine::eFluctuation value) { m_ElementFluctuation = value; }

        /// Negative: the damage dealt; positive: the HP given back.
        int m_Value = 0;
        /// The hit came from a skill card.
        bool m_IsCard = false;
        bool m_IsCritical = false;
        /// BattleDefine::HIT_REGIST, HIT_DEFAULT or HIT_WEAK.
        int m_registHit_Or_defaultHit_Or_weakHit = 0;
        /// Up when the element coefficient was above 1, Down when below.
        BattleDefine::eFluctuation m_ElementFluctuation = BattleDefine::eFluctuation::None;
        /// The target plays its damage reaction for this hit.
        bool m_isNeedDamageReaction = true;
    };

    /// Everything a command did to one battler, with read cursors for the animation.
    class CharaResult {
    public:
        void Clear() { *this = {}; }
        void AddDamageHitData(const HitData& hitData) { m_DamageHitDatas.push_back(hitData); }
        void AddRecoverHitData(const HitData& hitData) { m_RecoverHitDatas.push_back(hitData); }
        int GetDamageHitDataNum() const { return Count(m_DamageHitDatas); }
        int GetRecoverHitDataNum() const { return Count(m_RecoverHitDatas); }
        HitData& GetDamageHitDataAt(int index) { return m_DamageHitDatas.at(index); }
        HitData& GetRecoverHitDataAt(int index) { return m_RecoverHitDatas.at(index); }
        /// The next hit not yet shown, or null when all have been.
        HitData* GetDamageHitDataNew() { return Next(m_DamageHitDatas, m_ReadDamageHitDataIndex); }
        HitData* GetRecoverHitDataNew() { return Next(m_RecoverHitDatas, m_ReadRecoverHitDataIndex); }
        int GetTotalDamageValue() const;
        int GetTotalRecoverValue() const;
        void SetIsSpecialReasonFlg(eSpecialReason reason, bool flg) { m_IsSpecialReasonFlg.at(ToInt(reason)) = flg; }
        bool GetIsSpecialReasonFlg(eSpecialReason reason) const { return m_IsSpecialReasonFlg.at(ToInt(reason)); }
        void SetAutoFacialID(int facialID) { m_AutoFacialID = facialID; }
        int GetAutoFacialID() const { return m_AutoFacialID; }

        std::vector<HitData> m_DamageHitDatas;
        std::vector<HitData> m_RecoverHitDatas;
        /// By eSpecialReason.
        std::array<bool, ToInt(eSpecialReason::Num)> m_IsSpecialReasonFlg{};
        uint16_t m_ReadDamageHitDataIndex = 0;
        uint16_t m_ReadRecoverHitDataIndex = 0;
        /// The face to show on the battler; -1 for none.
        int m_AutoFacialID = -1;

    private:
        static HitData* Next(std::vector<HitData>& hits, uint16_t& cursor);
    };

    void Clear();
    /// The battler's record, made when it has none.
    CharaResult& AddCharaResult_Safe(const Handle<CharacterHandler>& hndl);
    // A battler already listed keeps the first battler given for it.
    void AddCharaDiedWithThisCommand_Safe(const Handle<CharacterHandler>& dead, const Handle<CharacterHandler>& killer);
    void AddCharaRevivedWithThisCommand_Safe(const Handle<CharacterHandler>& revived,
                                             const Handle<CharacterHandler>& killer);
    void AddCharaAttackedWithThisCommand(const Handle<CharacterHandler>& damaged,
                                         const Handle<CharacterHandler>& attacker);
    int GetTotalDamageHitNum() const;
    /// Zero or negative.
    int GetTotalDamageHitValue() const;
    int GetTotalRecoverHitNum() const;
    int GetTotalRecoverHitValue() const;

    BattlerMap<CharaResult> m_CharaResults;
    /// The dead, each with the battler whose command killed it.
    BattlerMap<Handle<CharacterHandler>> m_CharaDiedWithThisCommand;
    /// Battlers that fell and rose again at once, each with the battler that felled it.
    BattlerMap<Handle<CharacterHandler>> m_CharaRevivedWithThisCommand;
    /// The damaged, each with its attacker.
    BattlerMap<Handle<CharacterHandler>> m_CharaAttackedWithThisCommand;
    /// The command made or refreshed a skill card.
    bool m_IsCreatedCard = false;
};
