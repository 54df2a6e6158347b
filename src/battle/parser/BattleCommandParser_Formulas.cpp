/*
 * Turns battle numbers into outcomes: damage, healing, stun, element match-ups and percentage
 * draws. The functions keep no state between calls; tuning values come from the battle define
 * table, and only the together-attack chain coefficient reads a live battler. Element matching
 * feeds the other steps: it yields a multiplier and a hit category, the critical check takes such
 * a category, and the damage formula takes the multipliers as plain arguments. Functions that draw
 * from Random can give different results for equal input.
 */
#include "battle/BattleDefine.h"
#include "battle/BattleSystem.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "character/runtime/CharacterHandler.h"

using namespace BattleDefine;

namespace BattleCommandParser {
namespace {

constexpr float PER_CENT = 0.01f;
constexpr float PERCENT_DRAW_MAX = 100;
// Special and self damage are carried in hundredths, so two decimal places survive the float
// multiplications before the final integer division.
constexpr int SPECIAL_DAMAGE_SCALE = 100;
constexpr int FIRST_ELEMENT_ARG = 2;
constexpr int FIRST_OPTION_ARG = 10;

float Def(eBattleDefineDB key) {
    return BattleUtility::DefVal(key);
}

// Clamps before narrowing, so 3000000000 becomes 2147483647 instead of wrapping to a negative
// number.
int SaturateToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::string SkillContentTypeToString(eSkillContentType type) {
    const int index = ToInt(type);
    return HasIndex(SKILL_CONTENT_TYPE_STRINGS, index) ? SKILL_CONTENT_TYPE_STRINGS[index] : UNDEFINED_STRING;
}

// A positive opt_special_damage replaces the whole power, defence, random, element and critical
// part; barrier cut and ratio still apply to it.
int CalcDamage(int power, int atkOrMgc, float togetherAttackCoef, int recv_def, float recv_barrierCutRatio,
               float elementCoef, bool isGuard, float criticalCoef, float ratio, int opt_special_damage) {
    // Guard sits in the divisor together with defence, so a larger GuardCoef means less damage.
    const float guard = isGuard ? Def(eBattleDefineDB::GuardCoef) : 1;
    const float rnd = Random::Range(Def(eBattleDefineDB::DamageRandMin), Def(eBattleDefineDB::DamageRandMax));
    // Strong attackers and special damage of seven digits would overflow 32 bits: the products are taken in 64 and
    // every conversion back saturates.
    const int64_t strength = static_cast<int64_t>(power) * atkOrMgc;
    const int base =
        TruncToInt(static_cast<float>(strength) * togetherAttackCoef / (guard * static_cast<float>(recv_def)));
    const bool isSpecial = opt_special_damage > 0;
    int64_t d = isSpecial ? static_cast<int64_t>(opt_special_damage) * SPECIAL_DAMAGE_SCALE
                          : TruncToInt(rnd * static_cast<float>(base) * elementCoef * criticalCoef);
    // A cut ratio of 0.25 turns 400 into 300; zero or a negative ratio leaves the damage alone.
    if (recv_barrierCutRatio > 0) {
        d = TruncToInt64((1 - recv_barrierCutRatio) * static_cast<float>(d));
    }
    d = TruncToInt64(static_cast<float>(d) * ratio);
    // The extra hundredth makes up for float truncation: a product that lands on 3499 instead of
    // 3500 still gives 35. Normal damage is scaled down by DamageDiv only here, after the other
    // factors.
    const int64_t result = isSpecial ? (d + 1) / SPECIAL_DAMAGE_SCALE
                                     : TruncToInt64(static_cast<float>(d) / Def(eBattleDefineDB::DamageDiv));
    return std::max(SaturateToInt(result), 0);
}

int CalcSelfDamage(int power, float ratio) {
    const int64_t v = TruncToInt64(static_cast<float>(static_cast<int64_t>(power) * SPECIAL_DAMAGE_SCALE) * ratio) + 1;
    // Integer division rounds toward zero, so -99 to 99 already gives 0, and anything lower is
    // forced to 0; the result is never negative. Power 250 at ratio 0.1 gives about 2501
    // hundredths, hence 25.
    return v < -99 ? 0 : SaturateToInt(v / SPECIAL_DAMAGE_SCALE);
}

// Power is a percentage of the receiver's maximum HP: with a bonus and coefficients of 1, power 30
// on 2000 HP heals about 600. The bonus grows linearly with mgc from its minimum up to a cap, and
// an unhappy receiver gets 0.
int CalcRecover(int power, int mgc, float elementCoef, int recv_MaxHp, float togetherAttackCoef, bool recv_isUnhappy) {
    const float min = Def(eBattleDefineDB::RecoverBonusMin);
    const float bonus = std::clamp(min + static_cast<float>(mgc) / Def(eBattleDefineDB::RecoverBonusInterval) *
                                             Def(eBattleDefineDB::RecoverBonusPlus),
                                   min, Def(eBattleDefineDB::RecoverBonusMax));
    const int v =
        TruncToInt(bonus * static_cast<float>(power) * elementCoef * PER_CENT * static_cast<float>(recv_MaxHp));
    return recv_isUnhappy ? 0 : TruncToInt(static_cast<float>(v) * togetherAttackCoef);
}

float CalcElementCoef(const std::array<bool, 6>& atkElementFlgs, eElementType receiverElementType,
                      const std::array<float, 6>& receiverFixedElementCoefs,
                      int& out_RegistHit_Or_DefaultHit_Or_WeakHit) {
    // The highest coefficient among the attack's elements wins. Without any flag, -1 goes into the
    // clamp below, whose range then decides the result.
    float coef = -1;
    for (int i = 0; i < Count(atkElementFlgs); ++i) {
        if (atkElementFlgs[i]) {
            coef = std::max(coef, receiverFixedElementCoefs[i]);
        }
    }
    int hit = HIT_DEFAULT;
    // Weakness is tested first, so an attack carrying both elements counts as weak. For Moon and
    // Sun the two lookups return the same element, and this order makes it a weak hit.
    if (atkElementFlgs[ToInt(GetWeakElementType(receiverElementType))]) {
        hit = HIT_WEAK;
    } else if (atkElementFlgs[ToInt(GetStrongElementType(receiverElementType))]) {
        hit = HIT_REGIST;
    }
    out_RegistHit_Or_DefaultHit_Or_WeakHit = hit;
    switch (hit) {
    case HIT_WEAK:
        return std::clamp(coef, Def(eBattleDefineDB::ElementCoefWeakMin), Def(eBattleDefineDB::ElementCoefWeakMax));
    case HIT_REGIST:
        return std::clamp(coef, Def(eBattleDefineDB::ElementCoefRegistMin), Def(eBattleDefineDB::ElementCoefRegistMax));
    default:
        return std::clamp(coef, Def(eBattleDefineDB::ElementCoefDefaultMin),
                          Def(eBattleDefineDB::ElementCoefDefaultMax));
    }
}

// Applies the same weak-before-resist order as CalcElementCoef, but to a list; a null or empty
// list is a default hit.
int JudgeElementCompatibility(const std::vector<eElementType>* atkElementTypes, eElementType receiverElementType) {
    if (!atkElementTypes || atkElementTypes->empty()) {
        return HIT_DEFAULT;
    }
    if (Contains(*atkElementTypes, GetWeakElementType(receiverElementType))) {
        return HIT_WEAK;
    }
    return Contains(*atkElementTypes, GetStrongElementType(receiverElementType)) ? HIT_REGIST : HIT_DEFAULT;
}

void SetupDefaultElementCoef(eElementType elementType, std::array<float, 6>& ref_results) {
    ref_results.fill(1);
    ref_results[ToInt(GetStrongElementType(elementType))] = Def(eBattleDefineDB::ElementCoefRegist);
    // Written after the resist value on purpose of order: Moon and Sun use one slot for both, and
    // the weak coefficient must be the one that remains.
    ref_results[ToInt(GetWeakElementType(elementType))] = Def(eBattleDefineDB::ElementCoefWeak);
}

eElementType GetWeakElementType(eElementType element) {
    switch (element) {
    case eElementType::Fire: return eElementType::Water;
    case eElementType::Water: return eElementType::Earth;
    case eElementType::Earth: return eElementType::Wind;
    case eElementType::Wind: return eElementType::Fire;
    case eElementType::Moon: return eElementType::Sun;
    case eElementType::Sun: return eElementType::Moon;
    default: return eElementType::Fire;
    }
}

eElementType GetStrongElementType(eElementType element) {
    switch (element) {
    case eElementType::Fire: return eElementType::Wind;
    case eElementType::Water: return eElementType::Fire;
    case eElementType::Earth: return eElementType::Water;
    case eElementType::Wind: return eElementType::Earth;
    case eElementType::Moon: return eElementType::Sun;
    case eElementType::Sun: return eElementType::Moon;
    default: return eElementType::Fire;
    }
}

std::vector<eElementType> GetElementsOnAttack(const SkillContentSet& set) {
    std::vector<eElementType> elements;
    if (set.m_Data.m_Type != eSkillContentType::Attack) {
        return elements;
    }
    // Element flags lie in the arguments in enum order from FIRST_ELEMENT_ARG, so renumbering
    // eElementType would change which element a flag means.
    for (int i = 0; i < ToInt(eElementType::Num); ++i) {
        if (ElementOrZero(set.m_Data.m_Args, FIRST_ELEMENT_ARG + i) != 0) {
            elements.push_back(static_cast<eElementType>(i));
        }
    }
    return elements;
}

bool CalcCritical(int luck, int recv_luck, int registHit_Or_DefaultHit_Or_WeakHit, bool isNextBuffCritical,
                  bool isEnableStateAbnormalBearish, bool isStun) {
    // Forced criticals come before the resist check, so they succeed even on a resisted hit and
    // use no random draw.
    if (isNextBuffCritical || isStun || isEnableStateAbnormalBearish) {
        return true;
    }
    if (registHit_Or_DefaultHit_Or_WeakHit == HIT_REGIST) {
        return false;
    }
    float p = static_cast<float>(luck);
    if (registHit_Or_DefaultHit_Or_WeakHit == HIT_WEAK) {
        p *= Def(eBattleDefineDB::CriticalStrongElementCoef);
    }
    p = p * Def(eBattleDefineDB::CriticalAdjustmentCoef) - static_cast<float>(recv_luck);
    p = std::clamp(p, 0.0f, Def(eBattleDefineDB::CriticalProbablityMax));
    // The chance is in percent. Testing p > 0 first keeps a draw of exactly 0 from passing at zero
    // chance.
    return p > 0 && Random::Range(0.0f, PERCENT_DRAW_MAX) <= p;
}

// Scales the share of maximum HP lost: 200 damage out of 1000 with coefficients 1.5 and 1 gives
// 0.3. maxHp must not be zero.
float CalcStunValue(int damage, int maxHp, float stunCoef, float elementCoef) {
    return static_cast<float>(damage) / static_cast<float>(maxHp) * (stunCoef * elementCoef);
}

float CalcStunerValue(float stuner, float stunMag, float ratio) {
    return stuner * PER_CENT * stunMag * ratio;
}

// Stays at the neutral 1 unless a unique skill is selected. The party boost is added to the table
// value for chain counts 0 to 2; other counts return 1 without it.
float CalcTogetherAttackChainCoef(const Handle<CharacterHandler>& chara) {
    const Handle<CharacterBattle> battler = chara ? chara->CharaBattle() : nullptr;
    if (!battler || !battler->System() || !battler->System()->SelectIsUniqueSkill()) {
        return 1;
    }
    const float boost = battler->MyParty() ? battler->MyParty()->GetTogetherAttackChainCoefChange() : 0;
    switch (battler->TogetherAttackChainCount()) {
    case 0: return Def(eBattleDefineDB::TogetherAttackChainCoef_0) + boost;
    case 1: return Def(eBattleDefineDB::TogetherAttackChainCoef_1) + boost;
    case 2: return Def(eBattleDefineDB::TogetherAttackChainCoef_2) + boost;
    default: return 1;
    }
}

bool IsProbabilityPercent(float probability) {
    return probability > 0 && Random::Range(0.0f, PERCENT_DRAW_MAX) <= probability;
}

// Draws even when the probability is zero or less, so out_rnd is set on every call; the other
// overload skips the draw then.
bool IsProbabilityPercent(float probability, float& out_rnd) {
    out_rnd = Random::Range(0.0f, PERCENT_DRAW_MAX);
    return probability > 0 && out_rnd <= probability;
}

// Walks the normalised weights until their running total reaches the draw: weights 1 and 3 become
// 0.25 and 0.75, so a draw of 0.5 picks index 1.
int GetProbabilityIndexByWeighting(const std::vector<float>& probDat) {
    float sum = 0;
    for (float weight : probDat) {
        sum += weight;
    }
    // A zero sum would otherwise divide by zero.
    const float divisor = sum == 0 ? PERCENT_DRAW_MAX : sum;
    const float r = Random::Range(0.0f, 1.0f);
    float t = 0;
    for (int j = 0; j < Count(probDat); ++j) {
        const float norm = probDat[j] / divisor;
        if (t <= r && r <= t + norm) {
            return j;
        }
        t += norm;
    }
    // Reached when no interval matched, including an empty list, so callers must not take 0 as
    // proof that an entry exists.
    return 0;
}

int GetAttackOptionValue(const SkillContentSet& set, int index) {
    return TruncToInt(ElementOrZero(set.m_Data.m_Args, FIRST_OPTION_ARG + index));
}

bool IsBuffParam(eStatus status, float param) {
    // Spd is judged the other way round: 0.8 or exactly 1 counts as a buff and 1.2 does not, while
    // other statuses need a value above zero.
    return status == eStatus::Spd ? param <= 1 : param > 0;
}

bool GetIsValue(float value) {
    return value > 0;
}

} // namespace BattleCommandParser
