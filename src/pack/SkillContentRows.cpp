#include "battle/BattleEnums.h"
#include "pack/TableStep.h"

namespace {

/// The arguments that a content of each kind reads; the game takes a missing one as 0, which would hide a slip.
constexpr std::array<int, ToInt(eSkillContentType::Num)> ARGUMENTS_NEEDED = {
    8, // Attack: power, magical, six element flags
    1, // Recover
    2, // StatusChange: consume, turns (the statuses that follow may stop early)
    6, // StatusChangeReset
    0, // Abnormal
    0, // AbnormalRecover
    2, // AbnormalDisable
    3, // AbnormalAdditionalProbability
    2, // ElementResist
    1, // ElementChange
    3, // WeakElementBonus
    2, // NextAttackUp
    0, // NextAttackCritical
    2, // Barrier
    1, // RecastChange
    1, // MireloJumpGaugeChange
    0, // MireloJumpGaugeCoef
    0, // OrderChange
    3, // HateChange
    1, // ChargeChange
    1, // ChainCoefChange
    2, // Card: firings, card skill
    0, // StunRecover
    2, // Regene
    0, // NoOperation
    3, // LoadFactorReduce
    3, // CriticalDamageChange
    4, // AttackSelf
    3, // RandomStatusChange
    3, // MireloJumpGaugeUpOnDamage
    3, // StatusChangeDisable
};

std::string CheckSkillContents(const Value& row) {
    const Value* datas = row.Find("m_Datas");
    if (!datas || datas->Size() == 0) {
        return "a skill needs at least one content in m_Datas";
    }
    for (size_t i = 0; i < datas->Size(); ++i) {
        const Value& data = datas->Items()[i];
        const Value* type = data.Find("m_Type");
        const Value* args = data.Find("m_Args");
        const int kind = type ? static_cast<int>(type->AsInt()) : 0;
        const size_t given = args ? args->Size() : 0;
        if (HasIndex(ARGUMENTS_NEEDED, kind) && given < static_cast<size_t>(ARGUMENTS_NEEDED[kind])) {
            return fmt::format("content {} ({}) has {} arguments of the {} it needs", i,
                               EnumName(static_cast<eSkillContentType>(kind)), given, ARGUMENTS_NEEDED[kind]);
        }
    }
    return {};
}

[[maybe_unused]] const bool s_IsChecked = AddRowCheck("SkillContentList_", &CheckSkillContents);

} // namespace
