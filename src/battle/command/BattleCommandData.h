#pragma once

#include "battle/command/BattleCommandSolveResult.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "character/CharacterEnums.h"

class CharacterHandler;

/// One command that a battler can give: its normal attack, guard, a skill, its weapon skill, its unique skill, a
/// master skill, or a skill card firing from the timeline. It binds the skill to its master rows and owns the result
/// of every solve.
class BattleCommandData {
    RECORD(BattleCommandData);

public:
    enum class eCommandType { NormalAttack, Guard, Skill, WeaponSkill, UniqueSkill, MasterSkill, Card, Num };

    /// One content of the command, in the order of the skill's content row.
    class SkillContentSet {
    public:
        SkillContentSet(eSkillTargetType target, SkillContentListDB_Data data)
            : m_Target(target), m_Data(std::move(data)) {}

        /// Whom the content acts on.
        eSkillTargetType m_Target{};
        SkillContentListDB_Data m_Data;
    };

    void Setup(eCommandType type, int commandIndex, const Handle<CharacterHandler>& owner, int skillID, int skillLv,
               int skillMaxLv, int64_t totalUseNum, int8_t expTableID, bool canUseOnConfusion, bool isCharaCutIn);
    /// Raises the level from the use count and refreshes recast and load factor; true when the level rose.
    bool UpdateSkillLvFromCurrentParam(bool isUpdateSkillLv, bool isUpdateParamAssociatedWithSkillLv);
    /// Counts a use; true when the level rose.
    bool IncrementSkillUseNum();
    /// Adds to the recast within 0 and its maximum; the new recast.
    int CalcRecast(int val);
    void ResetRecastRecoverdFlg() { m_RecastRecoveredFlg = false; }
    void RecastZero(bool recastRecoveredFlg);
    void RecastFull();
    /// When the battler goes away.
    void Clear();
    void SetOwner(Handle<CharacterHandler> owner) { m_Owner = std::move(owner); }
    bool IsAvailable() const { return m_CommandIndex != -1 || m_SkillID != -1; }
    bool IsExistSkillContentType(eSkillContentType type) const;
    /// Whether every card the command makes aims as the command itself does.
    bool IsCardTargetSame() const;
    /// The elements of the command's attack, for the buttons and the target markers.
    std::vector<eElementType> GetAttackSkillElementTypes() const;

    eCommandType CommandType() const { return m_CommandType; }
    int CommandIndex() const { return m_CommandIndex; }
    int SkillID() const { return m_SkillID; }
    int SkillLv() const { return m_SkillLv; }
    int SkillMaxLv() const { return m_SkillMaxLv; }
    int64_t TotalUseNum() const { return m_TotalUseNum; }
    int8_t ExpTableID() const { return m_ExpTableID; }
    SkillListDB_Param SkillParam() const { return m_SkillParam; }
    /// Null when the command has been cleared.
    const std::optional<std::vector<SkillContentSet>>& SkillContentSets() const { return m_SkillContentSets; }
    /// Empty for an ordinary skill.
    const std::string& UniqueSkillScene() const { return m_UniqueSkillScene; }
    const std::string& UniqueSkillVoiceCueSheet() const { return m_UniqueSkillVoiceCueSheet; }
    const std::string& UniqueSkillSeCueSheet() const { return m_UniqueSkillSeCueSheet; }
    const std::string& UniqueSkillBgmCueName() const { return m_UniqueSkillBgmCueName; }
    bool IsExistUniqueSkillScene() const { return !m_UniqueSkillScene.empty(); }
    bool IsCharaCutIn() const { return m_IsCharaCutIn; }
    const std::string& SAP_ID() const { return m_SapID; }
    const std::string& SAG_ID() const { return m_SagID; }
    /// Empty when the battler has no animation for it, or none is needed.
    const std::optional<std::string>& ActionKey() const { return m_ActKey; }
    /// How far the recast has filled, 0 to 1.
    float Ratio() const;
    int RecastMax() const { return m_RecastMax; }
    bool RecastRecoveredFlg() const { return m_RecastRecoveredFlg; }
    float LoadFactor() const { return m_LoadFactor; }
    const Handle<CharacterHandler>& Owner() const { return m_Owner; }
    BattleCommandSolveResult& SolveResult() { return m_SolveResult; }
    const BattleCommandSolveResult& SolveResult() const { return m_SolveResult; }
    bool CanUseOnConfusion() const { return m_CanUseOnConfusion; }
    eSkillTargetType MainSkillTargetType() const { return m_MainSkillTargetType; }

    // A saved battle keeps these two of a command; the rest is rebuilt from the tables.
    /// Uses made in this battle.
    int UseNum = 0;
    /// Turns until the command can be used again; 0 is ready.
    int RecastVal = 0;
    /// The single target of a card command when its card fires.
    Handle<CharacterHandler> solvedSingleCardTarget;

private:
    void ChooseActionIDs();
    void ChooseActionKey();
    void AddContents(const SkillContentListDB& contents);

    eCommandType m_CommandType = eCommandType::NormalAttack;
    /// Its place in its battler's commands; -1 for none, as for cards.
    int m_CommandIndex = -1;
    /// -1 for none; guard uses 0.
    int m_SkillID = -1;
    int m_SkillLv = 0;
    int m_SkillMaxLv = 0;
    /// Uses counted towards the level, this battle's included.
    int64_t m_TotalUseNum = 0;
    /// -1 for a skill that does not level.
    int8_t m_ExpTableID = -1;
    /// A copy of the skill's master row.
    SkillListDB_Param m_SkillParam;
    std::string m_UniqueSkillScene;
    std::string m_UniqueSkillVoiceCueSheet;
    std::string m_UniqueSkillSeCueSheet;
    std::string m_UniqueSkillBgmCueName;
    /// The skill action plan and graphics to play.
    std::string m_SapID;
    std::string m_SagID;
    /// An enemy may pick it while confused.
    bool m_CanUseOnConfusion = true;
    /// A character cut-in plays before it.
    bool m_IsCharaCutIn = false;
    std::optional<std::vector<SkillContentSet>> m_SkillContentSets;
    /// The target of the first content: which single target the command asks for.
    eSkillTargetType m_MainSkillTargetType = eSkillTargetType::Self;
    /// The battler's animation for it.
    std::optional<std::string> m_ActKey;
    /// The recast after use, in turns.
    int m_RecastMax = 1;
    /// The recast has just come back to 0.
    bool m_RecastRecoveredFlg = false;
    /// Multiplies the battler's order value after the command.
    float m_LoadFactor = 1;
    Handle<CharacterHandler> m_Owner;
    BattleCommandSolveResult m_SolveResult;
};
