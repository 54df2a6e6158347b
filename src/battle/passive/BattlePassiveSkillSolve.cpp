/*
 * Turns the positional numbers of a passive skill row into effects on the battler that owns it.
 * Solve checks the trigger and the suppression flag, then runs the SolveContent of the concrete
 * kind. That method reads its arguments by index and usually fills a param object, which GIVE
 * hands to the owner's CharacterBattleParam. The gauge change writes to the battle system instead,
 * and the skill change has an empty body. Solve and ResetSuppress share the flag in Serialize, so
 * a solver that has fired stays quiet until it is released.
 */
#include "battle/passive/BattlePassiveSkillSolve.h"

#include "battle/BattleSystem.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/passive/BattlePassiveSkillParam.h"
#include "character/runtime/CharacterHandler.h"

FIELDS(BattlePassiveSkillSolveSerializeField, Suppress);

namespace {

// Turns a percentage argument into a ratio: 25 becomes 0.25. Arguments that are not multiplied by
// it are handed on in the unit the row stores.
constexpr float PER_CENT = 0.01f;

// Sets the flag that BattlePassiveSkillUtility::IsAvailable tests, so a solver only has to fill in
// its numbers.
template <class T>
Ref<T> MakeParam() {
    Ref<T> param = MakeRef<T>();
    param->IsAvailable = true;
    return param;
}

} // namespace

BattlePassiveSkillSolve::BattlePassiveSkillSolve(Handle<CharacterHandler> owner, ePassiveSkillTrigger trigger,
                                                 std::vector<double> args)
    : m_Owner(std::move(owner)), m_Trigger(trigger), m_Args(std::move(args)) {}

double BattlePassiveSkillSolve::ArgsAt(int index) const {
    double value = 0;
    ParseArgsAt(m_Args, index, value);
    return value;
}

// Writes out in both cases, so a missing argument leaves 0 and not the caller's old value. Only
// the return value tells a stored 0 from a missing one: ArgsAt drops it, GetSkillIDFromArgs
// depends on it.
bool BattlePassiveSkillSolve::ParseArgsAt(const std::vector<double>& args, int index, double& out) {
    out = HasIndex(args, index) ? args[index] : 0;
    return HasIndex(args, index);
}

int BattlePassiveSkillSolve::IntArg(int index) const {
    return TruncToInt(ArgsAt(index));
}

void BattlePassiveSkillSolve::ResetSuppress() {
    if (CanResetSuppress()) {
        Serialize->Suppress = false;
    }
}

bool BattlePassiveSkillSolve::Solve(ePassiveSkillTrigger trigger) {
    if (Serialize->Suppress || trigger != m_Trigger) {
        return false;
    }
    // A kill trigger is never suppressed, so two kills in a row both fire. With another trigger
    // the first call returns true and later ones false until the flag is released. The flag is set
    // before the content runs, so a nested call with the same trigger is refused too.
    if (trigger != ePassiveSkillTrigger::OnKilledEnemy) {
        Serialize->Suppress = true;
    }
    SolveContent();
    // True says that the content ran, not that it changed something: without a battler the content
    // does nothing and this is still true.
    return true;
}

// Looked up afresh on each call, because the owner may have no battler at that moment. Callers
// must test for null.
CharacterBattleParam* BattlePassiveSkillSolve::OwnerParam() const {
    const Handle<CharacterBattle> battler = m_Owner ? m_Owner->CharaBattle() : nullptr;
    return battler ? battler->Param().Get() : nullptr;
}

// The argument is evaluated inside the if, so an object built within GIVE(...) is not created when
// the owner has no battle numbers.
#define GIVE(param)                                                                                                    \
    if (CharacterBattleParam* owner = OwnerParam()) {                                                                  \
        owner->GivePassiveSkillParam(param);                                                                           \
    }

void BattlePassiveSkillSolve_StatusChange::SolveContent() {
    // Arguments 0 to 5 are read in the order below. With {10, 0, 0, 0, 1.5}, Atk becomes 0.1, Spd
    // stays 1.5, and Luck is 0 because the sixth argument is absent.
    const auto p = MakeParam<BattlePassiveSkillParam_StatusChange>();
    p->Atk = FloatArg(0) * PER_CENT;
    p->Mgc = FloatArg(1) * PER_CENT;
    p->Def = FloatArg(2) * PER_CENT;
    p->MDef = FloatArg(3) * PER_CENT;
    // A factor on the turn order value, as it stands.
    p->Spd = FloatArg(4);
    p->Luck = FloatArg(5) * PER_CENT;
    GIVE(p);
}

void BattlePassiveSkillSolve_HateChange::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_HateChange>();
    p->Val = FloatArg(0) * PER_CENT;
    GIVE(p);
}

void BattlePassiveSkillSolve_AbnormalDisable::SolveContent() {
    GIVE(MakeParam<BattlePassiveSkillParam_AbnormalDisable>());
}

void BattlePassiveSkillSolve_StunDisable::SolveContent() {
    GIVE(MakeParam<BattlePassiveSkillParam_StunDisable>());
}

void BattlePassiveSkillSolve_StunCoef::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_StunCoef>();
    p->Val = FloatArg(0);
    GIVE(p);
}

void BattlePassiveSkillSolve_MireloJumpGaugeChange::SolveContent() {
    const Handle<CharacterBattle> battler = m_Owner ? m_Owner->CharaBattle() : nullptr;
    if (!battler || !battler->System()) {
        return;
    }
    // The sign picks the buffer and is kept: -0.5 makes m_TogetherGaugeWillSub smaller by 0.5, so
    // that buffer holds a negative sum.
    const float value = FloatArg(0);
    (value < 0 ? battler->System()->m_TogetherGaugeWillSub : battler->System()->m_TogetherGaugeWillAdd) += value;
}

void BattlePassiveSkillSolve_MireloJumpGaugeCoef::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_MireloJumpGaugeCoef>();
    p->Val = FloatArg(0);
    GIVE(p);
}

void BattlePassiveSkillSolve_CriticalDamageChange::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_CriticalDamageCoef>();
    p->Val = FloatArg(0);
    GIVE(p);
}

// Null arguments and a short list both give -1, while a stored 0 gives 0. With {1001, 1002}, index
// 1 gives 1002 and index 2 gives -1.
int BattlePassiveSkillSolve_SkillChange::GetSkillIDFromArgs(const std::vector<double>* args, int index) {
    double value = 0;
    return args && ParseArgsAt(*args, index, value) ? TruncToInt(value) : -1;
}

void BattlePassiveSkillSolve_SkillChange::SolveContent() {}

void BattlePassiveSkillSolve_OverRecover::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_OverRecover>();
    p->limitRatio = FloatArg(0) * PER_CENT;
    GIVE(p);
    if (CharacterBattleParam* owner = OwnerParam()) {
        // One argument serves all three limits: 50 passes 0.5 three times.
        owner->SetOverRecover(p->limitRatio, p->limitRatio, p->limitRatio);
    }
}

void BattlePassiveSkillSolve_AbsorbAttack::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_AbsorbAttack>();
    // The four ratios are not scaled by PER_CENT.
    p->normalRatio = FloatArg(0);
    p->classRatio = FloatArg(1);
    p->weaponRatio = FloatArg(2);
    p->uniqueRatio = FloatArg(3);
    GIVE(p);
    if (CharacterBattleParam* owner = OwnerParam()) {
        owner->SetAbsorbCoef(p->normalRatio, p->classRatio, p->weaponRatio, p->uniqueRatio);
    }
}

void BattlePassiveSkillSolve_Revive::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_Revive>();
    p->Type = static_cast<BattleDefine::eReviveRecoverType>(IntArg(0));
    p->Recover = FloatArg(1);
    GIVE(p);
}

void BattlePassiveSkillSolve_CardTurnChange::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_CardTurnChange>();
    // Unlike the other whole arguments, the count is narrowed to a float before it is truncated.
    p->addTurnCount = TruncToInt(FloatArg(0));
    GIVE(p);
}

void BattlePassiveSkillSolve_StatusRatioByHP::SolveContent() {
    GIVE(MakeRef<BattlePassiveSkillParam_StatusRatioByHP>(true, static_cast<BattleDefine::eStatus>(IntArg(0)),
                                                          IntArg(1)));
}

void BattlePassiveSkillSolve_CounterStatusChange::SolveContent() {
    auto target = static_cast<eSkillTargetType>(IntArg(0));
    // A counter cast on one ally reaches the whole side.
    if (target == eSkillTargetType::MySingle) {
        target = eSkillTargetType::MyAll;
    }
    std::vector<float> param;
    // Starts after the target, so the list still begins with the turn type and turn count that are
    // also stored as fields below. Arguments {t, 1, 3, 20} give {1, 3, 20}.
    for (int i = 1; i < Count(m_Args); ++i) {
        param.push_back(FloatArg(i));
    }
    const auto p = MakeParam<BattlePassiveSkillParam_CounterStatusChange>();
    p->target = target;
    p->turnType = static_cast<eSkillTurnConsume>(IntArg(1));
    p->turn = IntArg(2);
    // Copied here because the same list is moved into the owner further down.
    p->param = param;
    GIVE(p);
    if (CharacterBattleParam* owner = OwnerParam()) {
        owner->SetCounterStatusChangeParam(target, std::move(param));
    }
}

void BattlePassiveSkillSolve_AbnormalAdditionalProbability::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_AbnormalAdditionalProbability>();
    // The list gets one entry per abnormal state whatever the row holds: missing ones become 0,
    // surplus ones are ignored. The values stay unscaled, unlike the element resists.
    for (int i = 0; i < ToInt(eStateAbnormal::Num); ++i) {
        p->AbnmlAddProbs.push_back(FloatArg(i));
    }
    GIVE(p);
}

void BattlePassiveSkillSolve_ElementResist::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_ElementResist>();
    for (int i = 0; i < ToInt(eElementType::Num); ++i) {
        p->ElemResists.push_back(FloatArg(i) * PER_CENT);
    }
    GIVE(p);
}

void BattlePassiveSkillSolve_TurnIncrease::SolveContent() {
    const auto p = MakeParam<BattlePassiveSkillParam_TurnIncrease>();
    p->Target = static_cast<BattlePassiveSkillParam_TurnIncrease::eTarget>(IntArg(0));
    p->Direction = static_cast<BattlePassiveSkillParam_TurnIncrease::eDirection>(IntArg(1));
    // The sign is dropped, since argument 1 carries the direction: -2 and 2 both store 2.
    p->Increase = std::abs(IntArg(2));
    GIVE(p);
}

#undef GIVE
