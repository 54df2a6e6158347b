#pragma once

#include "battle/BattleRecords.h"
#include "battle/command/BattleCommandData.h"
#include "battle/passive/BattlePassiveSkillParam.h"
#include "character/CharacterEnums.h"

class CharacterHandler;

/// All the numbers of one battler for one battle: its base stats, HP, charge and every timed effect on it. For a
/// player battler the saved battle holds this very record, so the listed fields are what a save keeps.
///
/// Split by concern: the record, its set-up and HP here; the values it yields in _Values.cpp; its timed effects in
/// _Effects.cpp.
class CharacterBattleParam {
    RECORD(CharacterBattleParam);

public:
    using eCommandType = BattleCommandData::eCommandType;
    using eStatus = BattleDefine::eStatus;
    using eTurnIncrease = BattlePassiveSkillParam_TurnIncrease::eTarget;

    /// Bit flags, read and cleared by the battler's idle face.
    enum class eRecoveredLog { None = 0, Recovery = 1, Abnormal = 2, AbnormalRecovery = 4, Num = 5 };
    static constexpr eRecoveredLog RecoveryAndAbnormal = eRecoveredLog{3};

    static constexpr int STATUS_NUM = ToInt(eStatus::Num);
    static constexpr int ELEMENT_NUM = ToInt(eElementType::Num);
    static constexpr int ABNORMAL_NUM = ToInt(eStateAbnormal::Num);
    static constexpr int COMMAND_TYPE_NUM = ToInt(eCommandType::Num);

    // --- Set-up, HP, death, charge and flags ---

    /// Computes the base stats and fills what the record lacks; a record from a saved battle keeps its HP and
    /// effects. Enemies come with no town buff and orb -1.
    void SetupParams(const Handle<CharacterHandler>& owner, std::optional<std::vector<float>> townBuffParams, int orbID,
                     int orbLv);
    int FixedMaxHp() const { return m_FixedBaseHp; }
    int GetHp() const { return Hp; }
    void SetHp(int hp) { Hp = hp; }
    int RecoveryFullHp() { return Hp = m_FixedBaseHp; }
    /// Adds `val` (negative for damage) up to the allowed maximum; returns the new HP.
    int CalcHp(int val, bool isOverRecover, float overRecoverLimit);
    float GetHpRatio() const;
    bool IsHpRange(float minRatio, float maxRatio) const;
    /// `threshold` is a percent of the maximum HP.
    bool IsGreaterEqualHpThreshold(float threshold) const;
    int GetOverRecoveredMaxHp() const { return std::max(Hp, m_FixedBaseHp); }
    /// How high a heal by the executor's command of that kind may take this battler.
    int GetMaxOverLimitHp(const CharacterBattleParam& executorParam, eCommandType cType) const;
    bool IsStateOverRecover() const { return IsOverRecover; }
    bool IsPassiveStateOverRecover() const;
    float GetOverRecoverLimitRatio(eCommandType cType) const;
    void SetOverRecover(float skill, float weapon, float unique);
    /// The HP are gone and the death has begun.
    bool IsDead() const { return Hp < 1 && DeadDetail != BattleDefine::eDeadDetail::Alive; }
    void SetDeadDetail(BattleDefine::eDeadDetail detail) { DeadDetail = detail; }
    BattleDefine::eDeadDetail GetDeadDetail() const { return DeadDetail; }
    void UpdateDeadDetailIfReady();
    void SetChargeCount(int count) { m_ChargeCount = count; }
    int GetChargeCount() const { return m_ChargeCount; }
    int GetChargeCountMax() const;
    /// The rule reads the count against the maximum alone, which a maximum of 0 always meets; that is what an enemy
    /// without a charge skill has, and it would then take its charge rules on every turn, with no charge skill to
    /// use, and never act. A battler with nothing to charge is never charged.
    bool IsChargeCountMax() const { return GetChargeCountMax() > 0 && m_ChargeCount >= GetChargeCountMax(); }
    int CalcChargeCount(int val);
    bool IsGuard() const { return m_IsGuard; }
    void GuardOn() { m_IsGuard = true; }
    void GuardOff() { m_IsGuard = false; }
    void SetWasAttacked(bool flg) { m_WasAttacked = flg; }
    bool WasAttacked() const { return m_WasAttacked; }
    void SetWasAttackedOnSleeping(bool flg) { m_WasAttackedOnSleeping = flg; }
    bool WasAttackedOnSleeping() const { return m_WasAttackedOnSleeping; }
    void MemberChangeRecastFull() { MCRecast = GetMemberChangeRecastMax(); }
    void MemberChangeRecastZero() { MCRecast = 0; }
    void MemberChangeRecastDecrement() { MCRecast = std::max(MCRecast - 1, 0); }
    int GetMemberChangeRecast() const { return MCRecast; }
    int GetMemberChangeRecastMax() const;
    void SetPoint(int64_t point) { m_Point = point; }
    int64_t GetPoint() const { return m_Point; }
    const std::optional<std::vector<float>>& GetTownBuffParams() const { return m_TBuff; }
    /// Keeps what a passive skill left; nothing for null.
    void GivePassiveSkillParam(const Ref<BattlePassiveSkillParam>& param);
    const Handle<CharacterHandler>& Owner() const { return m_Owner; }

    // --- Values (stats with buffs, coefficients) ---

    int FixedAtk(bool isPlayer) const;
    int FixedMgc(bool isPlayer) const;
    int FixedDef(bool isPlayer) const;
    int FixedMDef(bool isPlayer) const;
    int FixedLuck(bool isPlayer, bool ignoreCoef) const;
    /// Speed buffs act on the turn order instead.
    int FixedSpd() const { return m_FixedBaseSpd; }
    int GetFixedStatus(eStatus st, bool isPlayer) const;
    float GetPassiveStatusChange_Atk() const;
    float GetPassiveStatusChange_Mgc() const;
    float GetPassiveStatusChange_Def() const;
    float GetPassiveStatusChange_MDef() const;
    float GetPassiveStatusChange_Luck() const;
    /// A combined factor on the turn order value; 0 for none.
    float GetPassiveStatusChange_Spd() const;
    float GetPassiveStatusChangeByHp(eStatus st) const;
    float CalcStatusRatioByHp(eStatus targetStatus, const Ref<BattlePassiveSkillParam_StatusRatioByHP>& p) const;
    float GetStatusBuffValue(eStatus st) const;
    /// The factor of speed buffs and passives on the turn order value; 0 for none, which callers read as 1.
    float GetOrderCoef() const;
    /// By eStatus: 1 raised, -1 lowered, 0 neither.
    std::array<int, STATUS_NUM> GetStatusBuffFlags() const;
    std::array<int, ELEMENT_NUM> GetElementResistFlags() const;
    /// The name keeps its spelling: callers across the battle use it.
    float GetDefaultEmentCoef(eElementType e) const;
    float GetElementResistValue(eElementType e) const;
    float GetElementResistTownBuffValue(eElementType e) const;
    float GetPassiveElementResist(eElementType e) const;
    float GetFixedElementCoef(eElementType e) const;
    std::array<float, ELEMENT_NUM> GetFixedElementCoefs() const;
    /// Changes the battler's element for the rest of the battle.
    void ElementChange(eElementType e);
    float GetCriticalDamageBuffValue() const;
    float GetPassiveCriticalDamageCoef() const;
    float GetHateChangeValue() const;
    float GetPassiveHateCoef() const;
    float GetWeakElementBonusBuffValue() const;
    float GetFixedWeakElementBonus() const { return GetWeakElementBonusBuffValue(); }
    float GetStunCoef() const { return 1 + GetPassiveStunCoef(); }
    float GetPassiveStunCoef() const;
    bool IsStateStunDisable() const { return IsPassiveStateStunDisable(); }
    bool IsPassiveStateStunDisable() const;
    float GetMireloJumpGaugeCoef(eCommandType type) const;
    float GetPassiveMireloJumpGaugeCoef() const;
    bool IsStateAbsorbAttack() const { return IsAbsorbAttack; }
    /// The percent of the damage dealt that the battler regains.
    float GetAbsorbCoef(eCommandType type) const;
    void SetAbsorbCoef(float normal, float skill, float weapon, float unique);
    bool IsPassiveStateAbsorbAttack() const;
    float GetPassiveAbsorbCoef(eCommandType type) const;
    int GetCardTurnChange() const { return GetPassiveCardTurnChange(); }
    int GetPassiveCardTurnChange() const;
    float GetStateAbnormalAddProbabilityBuffValue() const;
    float GetPassiveAbnormalAdditionalProbability(eStateAbnormal s) const;
    int GetPassiveTurnIncrease(eTurnIncrease target, bool isUpValue) const;

    // --- Timed effects ---

    void SetStatusBuff(eStatus st, eSkillTurnConsume turnConsume, int turn, float value);
    BattleDefine::BuffStack& GetStatusBuff(eStatus st) { return StsBuffs.at(ToInt(st)); }
    void ResetStatusBuff(eStatus st) { GetStatusBuff(st).Clear(); }
    /// Removes only the buffs, or only the debuffs.
    void ResetStatusBuff(eStatus st, bool isBuff);
    void ResetStatusBuffAll();
    void DecreaseTurnStatusBuffAll(bool isMyTurn);
    void SetElementResist(eElementType e, eSkillTurnConsume turnConsume, int turn, float value);
    BattleDefine::BuffStack& GetElementResist(eElementType e) { return ElemResists.at(ToInt(e)); }
    void ResetElementResist(eElementType e) { GetElementResist(e).Clear(); }
    void ResetElementResistAll();
    void DecreaseTurnElementResistAll(bool isMyTurn);
    void SetStsBuffDisableBuff(eSkillTurnConsume turnConsume, int turn, bool isBuff);
    bool IsEnableStsBuffDisableBuff(bool isBuff) const;
    bool IsStsBuffDisable(bool isBuff) const { return IsEnableStsBuffDisableBuff(isBuff); }
    BattleDefine::BuffStack& GetStsBuffDisableBuff(bool isBuff) {
        return isBuff ? StsBuffDisableBuff : StsDebuffDisableBuff;
    }
    void ResetStsBuffDisableBuff(bool isBuff) { GetStsBuffDisableBuff(isBuff).Clear(); }
    void SetStateAbnormalDisableBuff(eSkillTurnConsume turnConsume, int turn);
    bool IsStateAbnormalDisableBuff() const;
    /// No abnormal state can be inflicted.
    bool IsStateAbnormalDisable() const { return IsStateAbnormalDisableBuff() || IsPassiveStateAbnormalDisable(); }
    bool IsPassiveStateAbnormalDisable() const;
    BattleDefine::BuffStack& GetStateAbnormalDisableBuff() { return AbnmlDisableBuff; }
    void ResetStateAbnormalDisableBuff() { AbnmlDisableBuff.Clear(); }
    void SetStateAbnormalAddProbabilityBuff(eSkillTurnConsume turnConsume, int turn, float value);
    BattleDefine::BuffStack& GetStateAbnormalAddProbabilityBuff() { return AbnmlAddProbBuff; }
    void ResetStateAbnormalAddProbabilityBuff() { AbnmlAddProbBuff.Clear(); }
    /// An immune battler's state ends instead.
    void SetStateAbnormal(eStateAbnormal s, int turn);
    BattleDefine::StateAbnormal& GetStateAbnormal(eStateAbnormal s) { return Abnmls.at(ToInt(s)); }
    bool IsEnableStateAbnormal(eStateAbnormal s) const { return Abnmls.at(ToInt(s)).IsEnable(); }
    bool IsEnableStateAbnormalAny() const;
    /// Confused, asleep or paralysed.
    bool IsEnableStateAbnormalCannotAct() const;
    std::array<bool, ABNORMAL_NUM> GetStateAbnormalFlags() const;
    void ResetStateAbnormal(eStateAbnormal s);
    void ResetStateAbnormalAll();
    void DecreaseTurnStateAbnormalAll(bool isMyTurn);
    /// Asleep and hit since the last turn end.
    bool CanPossibleCancelSleep() const;
    void SetNextBuff(BattleDefine::eNextBuff b, float value);
    BattleDefine::NextBuff& GetNextBuff(BattleDefine::eNextBuff b) { return NextBuffs.at(ToInt(b)); }
    float GetNextBuffCoef(BattleDefine::eNextBuff b) const { return NextBuffs.at(ToInt(b)).GetCoef(); }
    void SetUsedNextBuffIfAvailable(BattleDefine::eNextBuff b) { GetNextBuff(b).SetUsedIfAvailable(); }
    void ResetNextBuff(BattleDefine::eNextBuff b) { GetNextBuff(b).Reset(); }
    void ResetNextBuffAll();
    void ResetNextBuffIfUsed();
    void SetWeakElementBonusBuff(eSkillTurnConsume turnConsume, int turn, float value);
    BattleDefine::BuffStack& GetWeakElementBonusBuff() { return WeakElemBonusBuff; }
    void ResetWeakElementBonusBuff() { WeakElemBonusBuff.Clear(); }
    void SetCriticalDamageBuff(eSkillTurnConsume turnConsume, int turn, float value);
    BattleDefine::BuffStack& GetCriticalDamageBuff() { return CriticalDamageBuff; }
    void ResetCriticalDamageBuff() { CriticalDamageBuff.Clear(); }
    void SetHateChange(eSkillTurnConsume turnConsume, int turn, float value);
    BattleDefine::BuffStack& GetHateChange() { return HateChange; }
    void ResetHateChange() { HateChange.Clear(); }
    /// The turns are kept as given.
    void SetRegene(std::string ownerName, int turn, int power);
    BattleDefine::RegeneData& GetRegene() { return Regene; }
    float GetRegenePower() const { return static_cast<float>(Regene.Pow); }
    void ResetRegene() { Regene.Reset(); }
    void AddRevive(BattleDefine::eReviveRecoverType type, float recover);
    bool IsExistRevive() const;
    /// The next revival; null when none is left.
    const BattleDefine::ReviveData* GetRevive() const;
    const std::vector<BattleDefine::ReviveData>& GetRevives() const { return Revives; }
    /// Uses the next revival; the HP given, 0 when none is left.
    int ApplyRevive();
    /// The revivals held become usable again.
    void ResetRevive() { RevivedCount = 0; }
    void SetBarrier(float cutRatio, int count);
    float GetBarrierCutRatio() const { return Barrier; }
    int GetBarrierCount() const { return BarrierCount; }
    void DecreaseBarrier();
    void ResetBarrier() { SetBarrier(0, 0); }
    void SetLoadFactorReduceRate(eSkillTurnConsume turnConsume, float reduceRatio, int turn);
    float GetLoadFactorReduceRate() const { return LoadFactorReduceRate; }
    int GetLoadFactorReduceCount() const { return LoadFactorReduceCount; }
    void DecreaseLoadFactorReduce(bool isMyTurn);
    void ResetLoadFactorReduce();
    void SetGaugeUpOnDamage(eSkillTurnConsume turnConsume, int turn, float value);
    bool IsGaugeUpOnDamage() const { return GaugeUpOnDamage.IsEnable(); }
    BattleDefine::GaugeUpOnDamage& GetGaugeUpOnDamage() { return GaugeUpOnDamage; }
    float GetGaugeUpOnDamageValue() const;
    /// Adds the buff's value to the together gauge at once.
    void AddGaugeUpOnDamage();
    void ResetGaugeUpOnDamage() { GaugeUpOnDamage.Reset(); }
    void SetCounterStatusChangeParam(eSkillTargetType target, std::vector<float> param);
    bool IsStateCounterStatusChange() const;
    eSkillTargetType GetCounterStatusChangeTarget() const;
    /// Null without a counter.
    const std::vector<float>* GetCounterStatusChangeParam() const;
    void ResetCounterStatusChangeParam();
    /// The timed effects' part of the battler's turn end, ending with the hit flags cleared; false for a dead
    /// battler, which goes no further. The battler adds the charge of its own turn.
    bool TurnEndProcess(bool isMyTurn);
    /// What a death without revival and a retry take away.
    void ResetOnDeathOrRetry();

    // --- Not saved: rebuilt by every set-up ---

    /// The battler.
    Handle<CharacterHandler> m_Owner;
    /// Event points that an enemy yields when defeated.
    int64_t m_Point = 0;
    /// Town buff percents by eTownObjectBuffType; none for enemies.
    std::optional<std::vector<float>> m_TBuff;
    // Base stats after set-up; the HP one is the maximum HP.
    int m_FixedBaseHp = 0;
    int m_FixedBaseAtk = 0;
    int m_FixedBaseMgc = 0;
    int m_FixedBaseDef = 0;
    int m_FixedBaseMDef = 0;
    int m_FixedBaseSpd = 0;
    int m_FixedBaseLuck = 0;
    /// The damage factor against the battler by attacking element, from its own element.
    std::array<float, ELEMENT_NUM> m_DefaultElementCoef{};
    /// Unique-skill charge.
    int m_ChargeCount = 0;
    /// Guards this turn.
    bool m_IsGuard = false;
    /// Hit since the last turn end.
    bool m_WasAttacked = false;
    /// Hit while asleep since the last turn end.
    bool m_WasAttackedOnSleeping = false;
    eRecoveredLog recoveried = eRecoveredLog::None;

    // --- Saved ---

    /// Element resistance buffs, Fire to Sun.
    std::vector<BattleDefine::BuffStack> ElemResists;
    /// By eStatus.
    std::vector<BattleDefine::BuffStack> StsBuffs;
    /// By eStateAbnormal.
    std::vector<BattleDefine::StateAbnormal> Abnmls;
    /// Protection against abnormal states from skills; entries of 1.
    BattleDefine::BuffStack AbnmlDisableBuff;
    /// Refuses new status buffs; entries of 1.
    BattleDefine::BuffStack StsBuffDisableBuff;
    /// Refuses new status debuffs; entries of 1.
    BattleDefine::BuffStack StsDebuffDisableBuff;
    /// Percent points on the chance to inflict abnormal states.
    BattleDefine::BuffStack AbnmlAddProbBuff;
    /// By eNextBuff.
    std::vector<BattleDefine::NextBuff> NextBuffs;
    /// Fractions added to hits on a weak element.
    BattleDefine::BuffStack WeakElemBonusBuff;
    /// Fractions added to the hate that enemies feel.
    BattleDefine::BuffStack HateChange;
    BattleDefine::RegeneData Regene;
    /// In the order gained.
    std::vector<BattleDefine::ReviveData> Revives;
    /// Revivals already used.
    int RevivedCount = 0;
    /// The fraction of damage that the barrier takes away.
    float Barrier = 0;
    /// Turn ends after a hit that the barrier still lasts.
    int BarrierCount = 0;
    /// Taken off the load factor of the battler's commands.
    float LoadFactorReduceRate = 0;
    eSkillTurnConsume LoadFactorTurnConsume = eSkillTurnConsume::Self;
    /// Turns the reduction lasts.
    int LoadFactorReduceCount = 0;
    /// Fractions added to the strength of the battler's critical hits.
    BattleDefine::BuffStack CriticalDamageBuff;
    /// -1 until set up.
    int Hp = -1;
    BattleDefine::eDeadDetail DeadDetail = BattleDefine::eDeadDetail::Alive;
    /// Turns until the battler may be swapped again.
    int MCRecast = 0;
    bool IsAbsorbAttack = false;
    /// Percent of the damage dealt regained, by eCommandType.
    std::array<float, COMMAND_TYPE_NUM> AbsorbRatio{};
    bool IsOverRecover = false;
    /// Fraction of the maximum HP that heals may go beyond it, by eCommandType.
    std::array<float, COMMAND_TYPE_NUM> OverRecoverLimitRatio{};
    BattleDefine::GaugeUpOnDamage GaugeUpOnDamage{eSkillTurnConsume::Self, 0, 0};
    /// Cast back when the battler is attacked; null for none.
    Ref<BattleDefine::CounterStatusChangeData> CounterStatusChangeParam;
    std::vector<Ref<BattlePassiveSkillParam_StatusChange>> Passive_StatusChanges;
    Ref<BattlePassiveSkillParam_AbnormalDisable> Passive_AbnmlDisable;
    Ref<BattlePassiveSkillParam_StunDisable> Passive_StunDisable;
    Ref<BattlePassiveSkillParam_StunCoef> Passive_StunCoef;
    std::vector<Ref<BattlePassiveSkillParam_MireloJumpGaugeCoef>> Passive_MireloJumpGaugeCoefs;
    Ref<BattlePassiveSkillParam_CriticalDamageCoef> Passive_CriticalDamageCoef;
    std::vector<Ref<BattlePassiveSkillParam_HateChange>> Passive_HateChanges;
    Ref<BattlePassiveSkillParam_AbsorbAttack> Passive_AbsorbAttack;
    Ref<BattlePassiveSkillParam_OverRecover> Passive_OverRecover;
    Ref<BattlePassiveSkillParam_CardTurnChange> Passive_CardTurnChange;
    /// By eStatus once the first has come; empty before.
    std::vector<Ref<BattlePassiveSkillParam_StatusRatioByHP>> Passive_StatusRatioByHP;
    std::vector<Ref<BattlePassiveSkillParam_AbnormalAdditionalProbability>> Passive_AbnmlAddProbs;
    std::vector<Ref<BattlePassiveSkillParam_ElementResist>> Passive_ElementResists;
    std::vector<Ref<BattlePassiveSkillParam_TurnIncrease>> Passive_TurnIncreases;

private:
    void FillMissingRecords();
};

constexpr CharacterBattleParam::eRecoveredLog operator|(CharacterBattleParam::eRecoveredLog a,
                                                        CharacterBattleParam::eRecoveredLog b) {
    return CharacterBattleParam::eRecoveredLog{ToInt(a) | ToInt(b)};
}
