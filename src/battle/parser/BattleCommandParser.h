#pragma once

#include "battle/BattleEnums.h"
#include "battle/command/BattleCommandData.h"
#include "character/CharacterEnums.h"

class BattleOrder;
class CharacterHandler;

/// The battle's rules as plain functions: the turn order, and the formulas of damage, recovery, elements, critical
/// hits, stun and chance. Split by concern: BattleCommandParser_Order.cpp, BattleCommandParser_Formulas.cpp.
namespace BattleCommandParser {

using SkillContentSet = BattleCommandData::SkillContentSet;

/// The option of an attack content.
enum class eSkillContentTypeAttackOption {
    None = 0,
    Abnormal = 1,
    MaxHpRatio = 2,
    CurrentHpRatio = 3,
    FixValue = 4,
    DivideDamage = 5,
    Stun = 99,
    Abnormal_Confusion = 100,
    Abnormal_Paralysis = 101,
    Abnormal_Poison = 102,
    Abnormal_Bearish = 103,
    Abnormal_Sleep = 104,
    Abnormal_Unhappy = 105,
    Abnormal_Silence = 106,
    Abnormal_Isolation = 107,
    Abnormal_Num = 108,
};
/// An option minus this is the abnormal state it inflicts.
inline constexpr int ATTACKOPTION_ABNORMAL = 100;

std::string SkillContentTypeToString(eSkillContentType type);

// --- Turn order ---

float CalcOrderBaseCount(int spd);
float CalcOrderValue(int spd, float loadFactor, float loadFactorCoef, float orderCoef);
/// After a command, which may be null.
float CalcOrderValue(const Handle<CharacterHandler>& charaHndl, const BattleCommandData* command);
/// With the command looked up on the battler; none for a negative index.
float CalcOrderValue(const Handle<CharacterHandler>& charaHndl, int commandIndex, bool isUseUniqueSkill);
float CalcWaveStartOrderValue(const Handle<CharacterHandler>& charaHndl);
/// Where a card fires next: neither speed buffs nor load reductions count.
float CalcCardOrderValue(const Handle<CharacterHandler>& maker, const BattleCommandData& cardCommand);
/// Re-places the turn owner's frame, or its card's, for the chosen command; the new index, -1 for a spent card.
int UpdateOrder(BattleOrder& order, int commandIndex, bool isUseUniqueSkill, bool isRealMove);
int GetMoveToOrder(BattleOrder& order, int commandIndex, bool isUseUniqueSkill);
void UpdateOrderAfterTogetherAttack(BattleOrder& order,
                                    std::vector<Handle<CharacterHandler>> togetherAttackedCharaHndls);
/// The battlers that the command stunned.
std::vector<Handle<CharacterHandler>> UpdateOrderOnStun(BattleOrder& order);
void UpdateOrderOnStunWeakAttacked(BattleOrder& order, const Handle<CharacterHandler>& receiver, float orderValue,
                                   float ratio);
float CalcStunDecreaseValueOnTurnStart();
float CalcAdditiveOrderValueOnStun(float orderValue);
float CalcAdditiveOrderValueOnStunWeakAttacked(float orderValue, float ratio);

// --- Formulas ---

int CalcDamage(int power, int atkOrMgc, float togetherAttackCoef, int recv_def, float recv_barrierCutRatio,
               float elementCoef, bool isGuard, float criticalCoef, float ratio, int opt_special_damage);
int CalcSelfDamage(int power, float ratio);
int CalcRecover(int power, int mgc, float elementCoef, int recv_MaxHp, float togetherAttackCoef, bool recv_isUnhappy);
float CalcElementCoef(const std::array<bool, 6>& atkElementFlgs, eElementType receiverElementType,
                      const std::array<float, 6>& receiverFixedElementCoefs,
                      int& out_RegistHit_Or_DefaultHit_Or_WeakHit);
int JudgeElementCompatibility(const std::vector<eElementType>* atkElementTypes, eElementType receiverElementType);
void SetupDefaultElementCoef(eElementType elementType, std::array<float, 6>& ref_results);
eElementType GetWeakElementType(eElementType element);
eElementType GetStrongElementType(eElementType element);
std::vector<eElementType> GetElementsOnAttack(const SkillContentSet& set);
bool CalcCritical(int luck, int recv_luck, int registHit_Or_DefaultHit_Or_WeakHit, bool isNextBuffCritical,
                  bool isEnableStateAbnormalBearish, bool isStun);
float CalcStunValue(int damage, int maxHp, float stunCoef, float elementCoef);
float CalcStunerValue(float stuner, float stunMag, float ratio);
float CalcTogetherAttackChainCoef(const Handle<CharacterHandler>& chara);
bool IsProbabilityPercent(float probability);
/// Always draws, and gives the draw.
bool IsProbabilityPercent(float probability, float& out_rnd);
int GetProbabilityIndexByWeighting(const std::vector<float>& probDat);
int GetAttackOptionValue(const SkillContentSet& set, int index);
/// For speed a factor at or below 1 is a buff; for the rest a value above 0.
bool IsBuffParam(BattleDefine::eStatus status, float param);
bool GetIsValue(float value);

} // namespace BattleCommandParser
