#pragma once

#include "battle/BattleEnums.h"
#include "character/CharacterEnums.h"

class CharacterHandler;

/// The pop-up that a content leaves over one battler. Only what the rules ask for is here so far: which pop-up and
/// the raw values that grade it and pick its icon; the presentation turns them into effects and icons.
class SkillActionEffectSet {
public:
    enum class eKind {
        None,
        DrainRecover,
        Recover,
        AbnormalMiss,
        StatusChange_Up,
        StatusChange_Down,
        StatusChangeReset,
        Abnormal,
        AbnormalRecover,
        AbnormalAdditionalProbability,
        ElementResist_Up,
        ElementResist_Down,
        ElementChange,
        WeakElementBonus,
        NextAttackUp,
        NextAttackCritical,
        Barrier,
        RecastChange,
        MireloJumpGaugeChange,
        HateChange,
        ChargeChange,
        ChainCoefChange,
        StunRecover,
        Regene,
        LoadFactorReduce,
        CriticalDamageUp,
        CriticalDamageDown,
        MireloJumpGaugeUpOnDamage,
        StatusChangeDisable,
    };

    explicit SkillActionEffectSet(Handle<CharacterHandler> target) : m_Target(std::move(target)) {}

    void SetupTo_DrainRecover() { Set(eKind::DrainRecover); }
    /// Graded by the content's raw power.
    void SetupTo_Recover(int rawPower) { Set(eKind::Recover, {static_cast<float>(rawPower)}); }
    void SetupTo_AbnormalMiss() { Set(eKind::AbnormalMiss); }
    /// The raw value of each status, 0 where it did not change.
    void SetupTo_StatusChange_Up(const std::vector<float>& opt) { Set(eKind::StatusChange_Up, opt); }
    void SetupTo_StatusChange_Down(const std::vector<float>& opt) { Set(eKind::StatusChange_Down, opt); }
    void SetupTo_StatusChangeReset(bool isBoth, bool isBuff) {
        Set(eKind::StatusChangeReset, {Flag(isBoth), Flag(isBuff)});
    }
    void SetupTo_Abnormal(eStateAbnormal state) { Set(eKind::Abnormal, {static_cast<float>(ToInt(state))}); }
    void SetupTo_AbnormalRecover() { Set(eKind::AbnormalRecover); }
    void SetupTo_AbnormalAdditionalProbability(bool isUp) { Set(eKind::AbnormalAdditionalProbability, {Flag(isUp)}); }
    void SetupTo_ElementResist_Up(eElementType element, float raw) {
        SetElement(eKind::ElementResist_Up, element, raw);
    }
    void SetupTo_ElementResist_Down(eElementType element, float raw) {
        SetElement(eKind::ElementResist_Down, element, raw);
    }
    void SetupTo_ElementChange(eElementType element) { SetElement(eKind::ElementChange, element, 0); }
    void SetupTo_WeakElementBonus(float raw) { Set(eKind::WeakElementBonus, {raw}); }
    void SetupTo_NextAttackUp(bool isAttack, float raw) { Set(eKind::NextAttackUp, {Flag(isAttack), raw}); }
    void SetupTo_NextAttackCritical() { Set(eKind::NextAttackCritical); }
    void SetupTo_Barrier(bool isPlayer, float raw) { Set(eKind::Barrier, {Flag(isPlayer), raw}); }
    void SetupTo_RecastChange(bool isUp) { Set(eKind::RecastChange, {Flag(isUp)}); }
    void SetupTo_MireloJumpGaugeChange(float amount) { Set(eKind::MireloJumpGaugeChange, {amount}); }
    void SetupTo_HateChange(bool isUp, float raw) { Set(eKind::HateChange, {Flag(isUp), raw}); }
    void SetupTo_ChargeChange(bool isUp) { Set(eKind::ChargeChange, {Flag(isUp)}); }
    void SetupTo_ChainCoefChange(float boost) { Set(eKind::ChainCoefChange, {boost}); }
    void SetupTo_StunRecover() { Set(eKind::StunRecover); }
    void SetupTo_Regene() { Set(eKind::Regene); }
    void SetupTo_LoadFactorReduce() { Set(eKind::LoadFactorReduce); }
    void SetupTo_CriticalDamageUp(float raw) { Set(eKind::CriticalDamageUp, {raw}); }
    void SetupTo_CriticalDamageDown(float raw) { Set(eKind::CriticalDamageDown, {raw}); }
    void SetupTo_MireloJumpGaugeUpOnDamage() { Set(eKind::MireloJumpGaugeUpOnDamage); }
    void SetupTo_StatusChangeDisable(bool isBuff) { Set(eKind::StatusChangeDisable, {Flag(isBuff)}); }

    const Handle<CharacterHandler>& Target() const { return m_Target; }
    eKind Kind() const { return m_Kind; }
    /// What the pop-up was set up with, in the order of its setup's arguments; flags as 0 or 1.
    const std::vector<float>& Values() const { return m_Values; }
    int RawValue() const { return m_Values.empty() ? 0 : TruncToInt(m_Values.back()); }

private:
    static float Flag(bool flg) { return flg ? 1.0f : 0.0f; }
    void Set(eKind kind, std::vector<float> values = {}) {
        m_Kind = kind;
        m_Values = std::move(values);
    }
    void SetElement(eKind kind, eElementType element, float raw) {
        Set(kind, {static_cast<float>(ToInt(element)), raw});
    }

    Handle<CharacterHandler> m_Target;
    eKind m_Kind = eKind::None;
    std::vector<float> m_Values;
};
