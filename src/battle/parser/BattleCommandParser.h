#pragma once

#include "battle/BattleEnums.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/command/BattleCommandData.h"
#include "character/CharacterEnums.h"

class BattleOrder;
class CharacterBattle;
class SkillActionEffectSet;
class CharacterHandler;

/// The battle's rules as plain functions: the turn order, and the formulas of damage, recovery, elements, critical
/// hits, stun and chance. Split by concern: BattleCommandParser_Order.cpp, BattleCommandParser_Formulas.cpp and
/// BattleCommandParser_Targets.cpp.
namespace BattleCommandParser {

using SkillContentSet = BattleCommandData::SkillContentSet;
/// Null differs from empty: null when no content of the command aims that way.
using CharaList = std::optional<std::vector<Handle<CharacterHandler>>>;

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

// --- Targets ---

/// Moves the battler's side's single target of that kind off an empty or fallen position.
void OptimizeTargetIndex(const Handle<CharacterHandler>& charaHndl, eSkillTargetType targetType);

/// The battlers a target type names: the single ones at the side's single positions, the whole ones dead or alive.
std::vector<Handle<CharacterHandler>> GetSkillTargets(eSkillTargetType type, const Handle<CharacterHandler>& executor);
// What a command reaches of each kind; empty when no content aims that way.
CharaList GetTgtAllCharaHndlsFromCommand(const Handle<CharacterHandler>& executor, const BattleCommandData& command);
Handle<CharacterHandler> GetTgtSingleCharaHndlFromCommand(const Handle<CharacterHandler>& executor,
                                                          const BattleCommandData& command);
CharaList GetMyAllCharaHndlsFromCommand(const Handle<CharacterHandler>& executor, const BattleCommandData& command,
                                        bool isIncludeExecutor);
Handle<CharacterHandler> GetMySingleCharaHndlFromCommand(const Handle<CharacterHandler>& executor,
                                                         const BattleCommandData& command);
/// The battlers the command acts on, on the opposing side and on its own, for the presentation.
void GetTakeCharaList(const BattleCommandData& command, CharaList& tgtCharaList, CharaList& myCharaList);

// --- The automatic battle's and confusion's choice ---

/// The priority of a content in the automatic battle; smaller is preferred.
enum class eAutoSkillTypeOrdinal {
    Recover,
    Card,
    Regene,
    AbnormalRecover,
    StatusChangeReset,
    HateUp,
    HateDown,
    GaugeUpOnDamage,
    RandomBuffDebuff,
    AtkBuff,
    DefDebuff,
    ElemDebuff,
    DefBuff,
    ElemBuff,
    AtkDebuff,
    StatusChangeDisable,
    Unknown,
    Attack,
    Num
};

/// The command that the automatic battle gives; the side's single target is set for it.
int SolveAutoCommand(const Handle<CharacterHandler>& charaHndl);
int SolveConfusionCommand(const Handle<CharacterHandler>& targetCharaHndl);
/// The content that decides how the command is used; null for a command without contents.
const SkillContentSet* GetSkillAutoTargetType(const BattleCommandData& bcd, int& skillPower, int& skillIndex);
eAutoSkillTypeOrdinal GetAISkillOrdinal(eSkillContentType sct, int power, BattleDefine::eStatus buffCategory);
/// What the content is worth to the automatic battle, and the status, element or state it is about.
float GetAISkillContentPower(const SkillContentSet& set, int& targetIndex);
BattleDefine::eJoinMember GetBuffTarget(const SkillContentSet& scs, bool isPlayerExecute,
                                        const std::vector<Handle<CharacterHandler>>& chl);
BattleDefine::eJoinMember GetElementTarget(const SkillContentSet& scs,
                                           const std::vector<Handle<CharacterHandler>>& chl);
BattleDefine::eJoinMember GetHateTarget(const SkillContentSet& scs, const std::vector<Handle<CharacterHandler>>& chl);
/// The first timeline frame of a battler at that side and position; -1 for none.
int GetOrderFrameIndex(const Handle<CharacterHandler>& chara);
/// A self-only content never looks at the other members.
bool IsSelfTargetSkill_OnOthers(const CharacterBattle& other, const Handle<CharacterHandler>& myself,
                                eSkillTargetType skillRange);

// --- Solving ---

/// False, with no pop-ups, for an index past the contents. A given battler narrows the targets to itself when it is
/// one of them.
bool SolveCommandAt(BattleCommandData& command, int contentIndex, const std::vector<float>* optionParams,
                    const Handle<CharacterHandler>& targetCharaHndl,
                    std::optional<std::vector<SkillActionEffectSet>>& out_effectSets);
std::optional<std::vector<SkillActionEffectSet>> SolveSkillContent(BattleCommandData& command, int contentIndex,
                                                                   const std::vector<float>* optionParams,
                                                                   const Handle<CharacterHandler>& targetCharaHndl);
/// A status change of the given content on the given targets, outside any command: a counter's, at a turn end.
std::vector<SkillActionEffectSet> SolveSkillContent_StatusChange(const Handle<CharacterHandler>& executor,
                                                                 bool isMasterSkill,
                                                                 const std::vector<Handle<CharacterHandler>>& targets,
                                                                 const SkillContentSet& set, int skillLv,
                                                                 BattleCommandSolveResult& result);
/// Whether a miss was shown, which a second call passes on so that a battler shows one miss at most.
bool SetStatusChangeEffect(const Handle<CharacterHandler>& receiver, const std::vector<float>* opt, bool isBuff,
                           bool isMissed, std::vector<SkillActionEffectSet>& effectSets);
void SetSkillMissEffect(const Handle<CharacterHandler>& receiver, std::vector<SkillActionEffectSet>& effectSets,
                        eSkillContentType skillType);

// --- Hits ---

/// The drain pop-up when the executor drained, else empty: the damage shows from the solve result. optionParams[0]
/// is the share in percent of the skill's damage that this solve frame deals.
std::optional<std::vector<SkillActionEffectSet>>
SolveSkillContent_Attack(const Handle<CharacterHandler>& executor, bool isMasterSkill, bool isCard,
                         const std::vector<Handle<CharacterHandler>>& skillTargets, const SkillContentSet& contentSet,
                         int skillLv, const std::vector<float>* optionParams, float orderValue,
                         BattleCommandSolveResult& out_result);
/// Shows no pop-up.
void SolveSkillContent_AttackSelf(const Handle<CharacterHandler>& executor, bool isMasterSkill, bool isCard,
                                  const std::vector<Handle<CharacterHandler>>& skillTargets,
                                  const SkillContentSet& contentSet, int skillLv,
                                  const std::vector<float>* optionParams, float orderValue,
                                  BattleCommandSolveResult& out_result);
std::vector<SkillActionEffectSet> SolveSkillContent_Recover(const Handle<CharacterHandler>& executor,
                                                            bool isMasterSkill, bool isCard,
                                                            const std::vector<Handle<CharacterHandler>>& skillTargets,
                                                            const SkillContentSet& contentSet, int skillLv,
                                                            BattleCommandSolveResult& out_result);
/// The amount healed by the formula, not the HP actually gained.
int _SolveRecover(const Handle<CharacterHandler>& executor, const Handle<CharacterHandler>& receiver,
                  bool isMasterSkill, bool isRegene, bool isCard, int power, float togetherAttackChainCoef,
                  float& out_elementCoef, bool& out_recoveryValueIsZeroBecauseUnhappy);
void DrainByAttackDamage(const Handle<CharacterHandler>& executor, bool isCannotRecover, int damage, float divRatio,
                         std::vector<SkillActionEffectSet>& effectSets, BattleCommandSolveResult& out_result);
/// The HP lost, never the last point.
int SolvePoison(const Handle<CharacterHandler>& target);
int SolveRegene(const Handle<CharacterHandler>& target, bool& out_recoveryValueIsZeroBecauseUnhappy);
/// True when the paralysis takes the battler's turn.
bool SolveParalysisCancel(const Handle<CharacterHandler>& target);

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
