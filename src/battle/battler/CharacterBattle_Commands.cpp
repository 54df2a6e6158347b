// What a battler decides rather than shows: its commands, passives, stun and the bookkeeping of its turns.
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/SkillLearnData.h"
#include "battle/action/SkillActionGraphics.h"
#include "battle/action/SkillActionPlan.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/passive/BattlePassiveSkillSolve.h"
#include "battle/passive/BattlePassiveSkillUtility.h"
#include "battle/tables/BattleDefineDB.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "character/tables/ClassListDB.h"
#include "data/master/DatabaseManager.h"
#include "weapon/AbilityUtility.h"

namespace {

using eJoinMember = BattleDefine::eJoinMember;
using eCommandType = BattleCommandData::eCommandType;
using eRecoveredLog = CharacterBattleParam::eRecoveredLog;

// True when the log shares at least one bit with recoveried, which can hold several recoveries at
// once.
bool HasLog(const CharacterBattleParam& param, eRecoveredLog log) {
    return (ToInt(param.recoveried) & ToInt(log)) != 0;
}

// Copies a learned skill's ID, levels, use count and experience table into a command. The last two
// arguments are left to the caller because they depend on who owns the command and where the skill
// comes from.
void SetupFromLearned(BattleCommandData& command, eCommandType type, int commandIndex,
                      const Handle<CharacterHandler>& owner, const SkillLearnData& skill, bool canUseOnConfusion,
                      bool isCharaCutIn) {
    command.Setup(type, commandIndex, owner, skill.SkillID(), skill.SkillLv(), skill.SkillMaxLv(), skill.TotalUseNum(),
                  skill.ExpTableID(), canUseOnConfusion, isCharaCutIn);
}

} // namespace

// --- Set-up ---

void CharacterBattle::SetupSkillID() {
    // Must run before SetupSkillActionData and SetupCommandDatas, which both read
    // m_NormalAttackSkillID and the class skill IDs that may be replaced here. A battler the user
    // does not control keeps its IDs as they are.
    if (!m_Owner->IsUserControll()) {
        return;
    }
    CharacterParam& chara = *m_Owner->CharaParam();
    const Ref<WeaponParam>& weapon = m_Owner->GetWeaponParam();
    if (weapon && weapon->PassiveSkillID() != -1) {
        // The character's learned skills are the battler's own copies (the character copies its records when it is
        // made), so a weapon that changes them changes them for this battle only.
        if (const std::vector<double>* args = BattlePassiveSkillUtility::GetSkillChangeArgs(
                DatabaseManager::IDX_PASSIVE_SKILL_WPN, weapon->PassiveSkillID())) {
            m_NormalAttackSkillID = BattlePassiveSkillSolve_SkillChange::GetNormalAttackSkillIDFromArgs(args);
            const int a = BattlePassiveSkillSolve_SkillChange::GetClassSkill1SkillIDFromArgs(args);
            const int b = BattlePassiveSkillSolve_SkillChange::GetClassSkill2SkillIDFromArgs(args);
            const std::vector<Ref<SkillLearnData>>& skills = chara.ClassSkillLearnDatas();
            for (int k = 0; k < Count(skills); ++k) {
                // The first class skill takes the first replacement and any later one takes the
                // second. An ID of -1 leaves that skill unchanged.
                const int id = k == 0 ? a : b;
                if (id != -1 && skills[k]) {
                    skills[k]->SetSkillID(id);
                }
            }
        }
    }
    // An ID set by the weapon, or one already present from before, wins over the tables. If the
    // weapon's arguments gave -1 for the normal attack, the lookup below still runs.
    if (m_NormalAttackSkillID != -1) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterListDB_Param& row = CharacterListDB_Ext::GetParam(db.CharaListDB(), chara.CharaID());
    const CharacterOverrideDB_Param* override =
        CharacterOverrideDB_Ext::GetParam(db.CharaOverrideDB(), chara.CharaID());
    // Both conditions are needed: a character with dedicated animations but no override row falls
    // back to the normal attack of its class.
    if (CharacterListDB_Ext::IsDedicatedAnimType_ForChara(row) && override) {
        m_NormalAttackSkillID = override->m_NormalAttackSkillID;
    } else {
        m_NormalAttackSkillID = ClassListDB_Ext::GetParam(db.GetClassListDB(), chara.ClassType()).m_NormalAttackSkillID;
    }
}

void CharacterBattle::SetupAI() {
    m_BattleAIData = DatabaseManager::Current().FindBattleAIData(m_Owner->CharaParam()->AIID());
}

void CharacterBattle::SetupSkillActionData() {
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterParam& chara = *m_Owner->CharaParam();
    const Ref<WeaponParam>& weapon = m_Owner->GetWeaponParam();
    const bool isUser = m_Owner->IsUserControll();
    // Both maps are rebuilt from nothing, so calling this again drops entries that belonged to a
    // previous weapon or skill. They are keyed by ID, so an ID listed twice ends up as one entry,
    // and an ID the database does not find is left out.
    m_SAGs.Clear();
    for (const std::string& id : CharacterUtility::GetSAGIDs(chara, weapon, m_NormalAttackSkillID, isUser)) {
        if (const SkillActionGraphics* sag = db.FindSAG(id)) {
            m_SAGs[sag->m_ID] = sag;
        }
    }
    m_SAPs.Clear();
    for (const std::string& id : CharacterUtility::GetSAPIDs(chara, weapon, m_NormalAttackSkillID, isUser)) {
        if (const SkillActionPlan* sap = db.FindSAP(id)) {
            m_SAPs[sap->m_ID] = sap;
        }
    }
}

// Set-up without saved battle data: the parameters are fresh, there are no town buffs, and -1
// stands in for the orb's ID and level. With null pools, passives and commands are not tied to any
// saved record.
void CharacterBattle::SetupParams() {
    m_Param = MakeRef<CharacterBattleParam>();
    m_Param->SetupParams(m_Owner, std::nullopt, -1, -1);
    SetupPassiveSkill(nullptr);
    SetupCommandDatas(nullptr);
    ResetOldSingleTargetIndices();
}

void CharacterBattle::SetupParams(BattleSystemDataForPL& bsdForPL, std::optional<std::vector<float>> townBuffParams,
                                  int orbID, int orbLv) {
    // The battler and the saved data share one parameter object, so what happens to the battler in
    // battle also shows in the saved data. A record is created only when the saved data has none
    // yet; otherwise the existing one is set up again. Passives and commands receive their pools
    // from the same saved data.
    if (!bsdForPL.Param) {
        bsdForPL.Param = MakeRef<CharacterBattleParam>();
    }
    m_Param = bsdForPL.Param;
    m_Param->SetupParams(m_Owner, std::move(townBuffParams), orbID, orbLv);
    SetupPassiveSkill(&bsdForPL.Solves);
    SetupCommandDatas(&bsdForPL.Cmds);
    ResetOldSingleTargetIndices();
}

void CharacterBattle::SetupPassiveSkill(std::vector<Ref<BattlePassiveSkillSolveSerializeField>>* pool) {
    if (!m_Owner->IsUserControll()) {
        return;
    }
    // These three lists run in parallel: index i holds the kind of source, the ID of the weapon or
    // item, and the passive it grants. Each source must push to all three, or later entries would
    // pair with the wrong passive. The weapon comes first, followed by the abilities in their
    // sorted order.
    std::vector<BattlePassiveSkill::eSourceType> types;
    std::vector<int> values;
    std::vector<int> passiveIDs;
    const Ref<WeaponParam>& weapon = m_Owner->GetWeaponParam();
    if (weapon && weapon->PassiveSkillID() != -1) {
        types.push_back(BattlePassiveSkill::eSourceType::Weapon);
        values.push_back(weapon->WeaponID());
        passiveIDs.push_back(weapon->PassiveSkillID());
    }
    for (const AbilityDefine::AbilityPassiveSet& set :
         AbilityUtility::CreateSortedAbilityPassiveSets(m_Owner->GetAbilityParam())) {
        types.push_back(BattlePassiveSkill::eSourceType::Ability);
        values.push_back(set.m_ItemID);
        passiveIDs.push_back(set.m_PassiveSkillID);
    }
    // With no source at all, nothing is created and m_PassiveSkill stays as it was. The query
    // methods below test it for null for this reason.
    if (!types.empty()) {
        m_PassiveSkill = BattlePassiveSkillUtility::CreateBattlePassiveSkill(pool, m_Owner, types, values, passiveIDs);
    }
}

// Builds the command lists in two layouts. A battler outside the user's control gets its class
// skills from index 0 and one entry per unique skill. A user's battler gets the normal attack at
// 0, class skills from 1, then the weapon skill, plus a single unique skill in its own list. The
// index given to each command in m_Commands equals its position there, which GetCommandDataAt
// relies on.
void CharacterBattle::SetupCommandDatas(std::array<Ref<BattleCommandData>, 4>* pool) {
    const CharacterParam& chara = *m_Owner->CharaParam();
    m_Commands.clear();
    m_UniqueSkillCommands.clear();
    if (!m_Owner->IsUserControll()) {
        for (int k = 0; k < Count(chara.ClassSkillLearnDatas()); ++k) {
            const SkillLearnData& skill = *chara.ClassSkillLearnDatas()[k];
            const Ref<BattleCommandData> command = MakeRef<BattleCommandData>();
            // Here the skill itself decides whether it can be used in confusion, whereas the
            // user's commands below get a fixed answer.
            SetupFromLearned(*command, eCommandType::Skill, k, m_Owner, skill, skill.IsConfusionSkillID(), false);
            m_Commands.push_back(command);
        }
        for (int k = 0; k < Count(chara.UniqueSkillLearnDatas()); ++k) {
            const SkillLearnData& skill = *chara.UniqueSkillLearnDatas()[k];
            const Ref<BattleCommandData> command = MakeRef<BattleCommandData>();
            SetupFromLearned(*command, eCommandType::UniqueSkill, k, m_Owner, skill, skill.IsConfusionSkillID(), false);
            m_UniqueSkillCommands.push_back(command);
        }
        return;
    }
    const Ref<BattleCommandData> normal = MakeRef<BattleCommandData>();
    // The normal attack has no learned record, so its values are given directly: level 1 of 1, no
    // uses and no experience table (-1). It is made new each time and takes no pool slot.
    normal->Setup(eCommandType::NormalAttack, 0, m_Owner, m_NormalAttackSkillID, 1, 1, 0, -1, true, false);
    m_Commands.push_back(normal);
    int slot = 0;
    // A pooled record is the saved battle's own, set up again in place.
    const auto take = [&] {
        // Slots are handed out in call order. With two class skills and a weapon skill, the class
        // skills take slots 0 and 1, the weapon skill 2 and the unique skill 3, which fills the
        // pool of four. Without a weapon skill the unique skill moves to slot 2. Past the end, or
        // without a pool, the command is a new one that is not stored in the pool.
        Ref<BattleCommandData>* pooled = pool && slot < Count(*pool) ? &(*pool)[slot] : nullptr;
        ++slot;
        if (!pooled) {
            return MakeRef<BattleCommandData>();
        }
        if (!*pooled) {
            *pooled = MakeRef<BattleCommandData>();
        }
        return *pooled;
    };
    const int classNum = Count(chara.ClassSkillLearnDatas());
    for (int k = 0; k < classNum; ++k) {
        const Ref<BattleCommandData> command = take();
        // The index is k + 1 because the normal attack holds position 0.
        SetupFromLearned(*command, eCommandType::Skill, k + 1, m_Owner, *chara.ClassSkillLearnDatas()[k], true, false);
        m_Commands.push_back(command);
    }
    const Ref<WeaponParam>& weapon = m_Owner->GetWeaponParam();
    // A weapon may lack a skill record or carry one with ID -1; in both cases no weapon command is
    // added and the list ends with the class skills.
    if (weapon && weapon->GetSkillLearnData() && weapon->GetSkillLearnData()->SkillID() != -1) {
        const SkillLearnData& skill = *weapon->GetSkillLearnData();
        const bool isCutIn =
            SkillListDB_Ext::GetParam(DatabaseManager::Current().GetSkillListDB(DatabaseManager::IDX_SKILL_WPN),
                                      skill.SkillID())
                .m_IsCharaCutIn == 1;
        const Ref<BattleCommandData> command = take();
        // With two class skills this gets index 3, right after them. It is the only command set up
        // here that can carry a cut-in.
        SetupFromLearned(*command, eCommandType::WeaponSkill, classNum + 1, m_Owner, skill, true, isCutIn);
        m_Commands.push_back(command);
    }
    const Ref<BattleCommandData> unique = take();
    const Ref<SkillLearnData> uniqueSkill = chara.UniqueSkillLearnData();
    // The unique command exists even when the character has learned no unique skill, set up from a
    // default record, so the user's list is never empty after this. Its index of -1 is outside the
    // list on purpose: GetUniqueSkillCommandData then falls back to entry 0, which is this
    // command.
    SetupFromLearned(*unique, eCommandType::UniqueSkill, -1, m_Owner, uniqueSkill ? *uniqueSkill : SkillLearnData(),
                     false, false);
    m_UniqueSkillCommands.push_back(unique);
}

// None in both slots means no earlier target is remembered.
void CharacterBattle::ResetOldSingleTargetIndices() {
    m_OldSingleTargetIndices = {eJoinMember::None, eJoinMember::None};
}

// --- Commands ---

Ref<BattleCommandData> CharacterBattle::GetCommandDataAt(int commandIndex) const {
    // An index outside the list gives null, which callers must check.
    return HasIndex(m_Commands, commandIndex) ? m_Commands[commandIndex] : nullptr;
}

// An index out of range gives the first unique skill rather than null, so -1 is a valid way to ask
// for the default. Null is returned only when the list is empty.
Ref<BattleCommandData> CharacterBattle::GetUniqueSkillCommandData(int selectedIndex) const {
    if (m_UniqueSkillCommands.empty()) {
        return nullptr;
    }
    return HasIndex(m_UniqueSkillCommands, selectedIndex) ? m_UniqueSkillCommands[selectedIndex]
                                                          : m_UniqueSkillCommands[0];
}

// Silence blocks skills but not the normal attack, so a silenced battler can still act. A command
// is ready once its recast has fallen below 1, and an index with no command counts as unusable.
bool CharacterBattle::CanBeExecCommand(int commandIndex) const {
    const Ref<BattleCommandData> command = GetCommandDataAt(commandIndex);
    if (!command) {
        return false;
    }
    const eCommandType type = command->CommandType();
    const bool isSkill =
        type == eCommandType::Skill || type == eCommandType::WeaponSkill || type == eCommandType::UniqueSkill;
    if (isSkill && m_Param->IsEnableStateAbnormal(eStateAbnormal::Silence)) {
        return false;
    }
    return command->RecastVal < 1;
}

// Asking with -1 selects the first unique skill, which becomes the command being executed. The
// result, and m_ExecCommand with it, is null if the battler has no unique skill.
Ref<BattleCommandData> CharacterBattle::SetTogetherAttackCommand(int togetherAttackChainCount) {
    m_ExecCommand = GetUniqueSkillCommandData(-1);
    m_TogetherAttackChainCount = togetherAttackChainCount;
    return m_ExecCommand;
}

// This and the three recast methods after it walk m_Commands only, so they leave the unique skills
// alone.
void CharacterBattle::RecastZero(bool recastRecoveredFlg) {
    for (const Ref<BattleCommandData>& command : m_Commands) {
        command->RecastZero(recastRecoveredFlg);
    }
}

void CharacterBattle::RecastFull() {
    for (const Ref<BattleCommandData>& command : m_Commands) {
        command->RecastFull();
    }
}

void CharacterBattle::RecastDecrement() {
    for (const Ref<BattleCommandData>& command : m_Commands) {
        command->CalcRecast(-1);
    }
}

void CharacterBattle::RecastChange(float ratio) {
    for (const Ref<BattleCommandData>& command : m_Commands) {
        // The change is a share of each command's own maximum with the fraction cut off: a maximum
        // of 5 and a ratio of 0.5 give 2.5, so 2 is passed on. As in RecastDecrement, a negative
        // amount shortens the wait.
        command->CalcRecast(TruncToInt(static_cast<float>(command->RecastMax()) * ratio));
    }
}

// Slot 0 remembers the last single target on the battler's own side and slot 1 the last one on the
// opposing side, as stored by TurnEndProcess. Other target types have no memory and give None.
BattleDefine::eJoinMember CharacterBattle::GetOldSingleTargetIndex(eSkillTargetType skillTargetType) const {
    switch (skillTargetType) {
    case eSkillTargetType::MySingle: return m_OldSingleTargetIndices[0];
    case eSkillTargetType::TgtSingle: return m_OldSingleTargetIndices[1];
    default: return eJoinMember::None;
    }
}

// --- Passive skills ---

bool CharacterBattle::IsExistPassiveSkill() const {
    return m_PassiveSkill && m_PassiveSkill->IsAvailable();
}

bool CharacterBattle::IsExistWeaponPassiveSkill() const {
    return m_PassiveSkill && m_PassiveSkill->GetSources(BattlePassiveSkill::eSourceType::Weapon).has_value();
}

bool CharacterBattle::IsExistAbilityPassiveSkill() const {
    return m_PassiveSkill && m_PassiveSkill->GetSources(BattlePassiveSkill::eSourceType::Ability).has_value();
}

// Offers the trigger to each solve in turn and returns those that reported true, in their stored
// order. The list is empty when no passive is available or none responds.
std::vector<Ref<BattlePassiveSkillSolve>> CharacterBattle::SolvePassiveSkills(ePassiveSkillTrigger trigger) {
    std::vector<Ref<BattlePassiveSkillSolve>> solved;
    if (!IsExistPassiveSkill()) {
        return solved;
    }
    for (const Ref<BattlePassiveSkillSolve>& solve : m_PassiveSkill->GetPassiveSkillSolves()) {
        if (solve->Solve(trigger)) {
            solved.push_back(solve);
        }
    }
    return solved;
}

std::vector<Ref<BattlePassiveSkillSolve>> CharacterBattle::OnPassiveTrigger_OnDamage() {
    return SolvePassiveSkills(ePassiveSkillTrigger::OnDamage);
}

std::vector<Ref<BattlePassiveSkillSolve>> CharacterBattle::OnPassiveTrigger_OnKilledEnemy() {
    return SolvePassiveSkills(ePassiveSkillTrigger::OnKilledEnemy);
}

// --- Stun ---

float CharacterBattle::GetStunRatio() const {
    // CalcStunValue keeps the gauge between 0 and the maximum, so the ratio runs from 0 to 1. The
    // maximum in the define table must be above zero for this division.
    return m_StunValue / BattleUtility::DefVal(eBattleDefineDB::StunValueMax);
}

// Adds to the gauge and clamps it: with a maximum of 100, 60 plus 50 gives 100, and 10 minus 30
// gives 0. Filling the gauge does not stun by itself; JudgeAndApplyStun has to be called
// afterwards.
float CharacterBattle::CalcStunValue(float value) {
    m_StunValue = std::clamp(m_StunValue + value, 0.0f, BattleUtility::DefVal(eBattleDefineDB::StunValueMax));
    return m_StunValue;
}

// Returns true only on the call that starts the stun, so a caller can react to it once. The gauge
// stays full until ResetStun.
bool CharacterBattle::JudgeAndApplyStun() {
    if (m_IsStun || GetStunRatio() < 1) {
        return false;
    }
    m_IsStun = true;
    return true;
}

// The gauge has to be emptied together with the flag, since a full gauge would make the next
// JudgeAndApplyStun stun the battler again.
void CharacterBattle::ResetStun() {
    m_IsStun = false;
    m_IsNeedStunRedraw = false;
    m_StunValue = 0;
}

// A partly filled gauge is kept when the battler is not stunned.
bool CharacterBattle::ResetStunIfStun() {
    if (!m_IsStun) {
        return false;
    }
    ResetStun();
    return true;
}

void CharacterBattle::ResetStuner() {
    m_IsStunerJudged = false;
    m_IsStunerApply = false;
}

// --- Turns, waves, deaths and retries ---

void CharacterBattle::TurnStartProcess(const Handle<CharacterHandler>& turnOwner) {
    // Owners are compared by lifeline, and only the living battler whose turn begins goes on. Its
    // guard therefore lasts through the other battlers' turns until its own next one.
    if (m_Param->IsDead() || turnOwner.GetLifeline() != m_Owner.GetLifeline()) {
        return;
    }
    m_Param->GuardOff();
    CalcStunValue(BattleCommandParser::CalcStunDecreaseValueOnTurnStart());
}

void CharacterBattle::TurnEndProcess(const Handle<CharacterHandler>& turnOwner) {
    CharacterBattleParam& param = *m_Param;
    const bool isMyTurn = turnOwner.GetLifeline() == m_Owner.GetLifeline();
    // Taken before the countdown below, which can end the last abnormal state; the check near the
    // end compares against it.
    const bool wasAbnormal = !param.IsDead() && param.IsEnableStateAbnormalAny();
    // The timed effects count down and the hit flags are cleared; a dead battler goes no further.
    if (!param.TurnEndProcess(isMyTurn)) {
        return;
    }
    ResetStuner();
    // This runs at the end of other battlers' turns too, so recasts count down per turn taken in
    // battle. It must precede the RecastFull further down, or the command just used would lose one
    // step of its wait at once.
    RecastDecrement();
    bool stunCleared = false;
    if (isMyTurn) {
        // A stun is lifted only at the end of the stunned battler's own turn. The result is kept
        // because the pose and face are chosen later, once the other states are settled.
        if (m_IsStun) {
            ResetStun();
            stunCleared = true;
        }
        if (m_ExecCommand) {
            // Remembers the target of this turn for GetOldSingleTargetIndex. Commands that aim at
            // neither kind of single target leave both slots unchanged.
            if (m_ExecCommand->MainSkillTargetType() == eSkillTargetType::MySingle && m_MyParty) {
                m_OldSingleTargetIndices[0] = m_MyParty->SingleDefTargetIndex();
            } else if (m_ExecCommand->MainSkillTargetType() == eSkillTargetType::TgtSingle && m_MyParty) {
                m_OldSingleTargetIndices[1] = m_MyParty->SingleAtkTargetIndex();
            }
            // Compares the objects, not the indices, since both lists can use the same index. A
            // user's unique skill has index -1 and the lookup falls back to entry 0, which is that
            // same object, so the charge is spent. For class skill 2 the lookup yields a unique
            // command, which is a different object, so the charge grows by 1.
            if (m_ExecCommand == GetUniqueSkillCommandData(m_ExecCommand->CommandIndex())) {
                param.SetChargeCount(0);
            } else {
                param.CalcChargeCount(1);
            }
            m_ExecCommand->RecastFull();
        }
        // Flags written during the turn take effect only here, so conditions judged earlier in the
        // turn still see the old values.
        if (IsEnableAI()) {
            ApplyAIWriteFlag();
        }
    }
    // Comes after the block above, which still needs the command. It also drops a command held
    // during another battler's turn, in which case the charge count and the full recast above were
    // skipped.
    if (m_ExecCommand) {
        m_ExecCommand->SolveResult().Clear();
        m_ExecCommand = nullptr;
    }
    param.SetWasAttacked(false);
    param.SetWasAttackedOnSleeping(false);
    const CharacterAnim* anim = m_Owner->CharaAnim().Get();
    // Without an animation the common default face is used.
    const int defaultFace = anim ? anim->GetBattleDefaultFacial() : FACIAL_ID_DEFAULT;
    if (stunCleared) {
        // Another abnormal state remains, so only the stun effect is removed and no return to the
        // idle pose is requested.
        if (param.IsEnableStateAbnormalAny()) {
            DetachStunEffect();
            if (HasLog(param, eRecoveredLog::Recovery)) {
                RequestAutoFacial(BattleDefine::FACIAL_ID_PLUSEVENT, 1.0f);
            }
        } else {
            // The stun was the last thing wrong, so the recovery is logged and the battler returns
            // to idle. As the Abnormal bit has just been set, the face below depends on whether
            // Recovery was logged as well.
            param.recoveried = param.recoveried | eRecoveredLog::Abnormal;
            RequestIdleMode(DEFAULT_IDLE_BLEND_SEC, 0, false);
            if (HasLog(param, eRecoveredLog::Recovery) && HasLog(param, eRecoveredLog::Abnormal)) {
                RequestAutoAndBaseFacial(BattleDefine::FACIAL_ID_PLUSEVENT, 1.0f, defaultFace, true);
            }
        }
    }
    // Covers abnormal states that ran out during this call. A battler still stunned, as can happen
    // at the end of someone else's turn, is not sent back to idle.
    if (wasAbnormal && !param.IsEnableStateAbnormalAny() && !m_IsStun) {
        RequestIdleMode(DEFAULT_IDLE_BLEND_SEC, 0, false);
        RequestAutoAndBaseFacial(BattleDefine::FACIAL_ID_PLUSEVENT, 1.0f, defaultFace, true);
    }
    if (IsExistPassiveSkill()) {
        m_PassiveSkill->ResetSuppress();
    }
}

// Clears guard and stun between waves. Recasts and the charge count are not touched here.
void CharacterBattle::WavePreProcess(int) {
    m_Param->GuardOff();
    ResetStun();
    ResetStuner();
}

// Recasts return to zero and the attached effects are hidden, which the retry path through
// ResetAllParameter does not do.
void CharacterBattle::ResetOnDead() {
    m_Param->ResetOnDeathOrRetry();
    RecastZero(false);
    ResetStun();
    ResetStuner();
    HideAttachEffects();
}

// Marks the battler alive again and clears what the last fight left on it. HP is not set here, so
// restoring it is up to the caller.
void CharacterBattle::ResetOnRevive() {
    m_Param->SetDeadDetail(BattleDefine::eDeadDetail::Alive);
    ResetStun();
    ResetStuner();
    m_Param->SetWasAttacked(false);
    m_Param->SetWasAttackedOnSleeping(false);
}

void CharacterBattle::ResetAllParameter() {
    m_Param->SetDeadDetail(BattleDefine::eDeadDetail::Alive);
    // HP returns to the fixed base value, and the shared parameter reset follows it.
    m_Param->SetHp(m_Param->m_FixedBaseHp);
    m_Param->ResetOnDeathOrRetry();
    RecastZero(false);
    ResetStun();
    ResetStuner();
}

void CharacterBattle::ResetOnRetry() {
    ResetAllParameter();
}

// --- Queries ---

std::array<bool, ToInt(BattleDefine::eForUIStatusIconFlag::Num)> CharacterBattle::GetForUIStatusIconFlags() const {
    using F = BattleDefine::eForUIStatusIconFlag;
    // Flags start as off. Most are addressed by position, so the numbers below must stay in step
    // with eForUIStatusIconFlag.
    std::array<bool, ToInt(F::Num)> flags{};
    CharacterBattleParam& param = *m_Param;
    const auto abnormals = param.GetStateAbnormalFlags();
    for (int k = 0; k < Count(abnormals); ++k) {
        // The abnormal states fill consecutive flags starting at Confusion, so their order must
        // match the enum.
        flags[ToInt(F::StateAbnormal_Confusion) + k] = abnormals[k];
    }
    for (int s = 0; s < CharacterBattleParam::STATUS_NUM; ++s) {
        const bool isSpd = s == ToInt(BattleDefine::eStatus::Spd);
        const BattleDefine::BuffStack& stack = param.GetStatusBuff(static_cast<BattleDefine::eStatus>(s));
        // Each down flag lies 15 after its up flag: status 2 uses 10 and 25, critical damage 14
        // and 29, element 0 uses 16 and 31. Statuses start at 8 and critical damage sits at 14, so
        // there is room for six statuses, and likewise for six elements between 16 and 22.
        flags[8 + s] = stack.IsExistUp(isSpd);
        flags[23 + s] = stack.IsExistDown(isSpd);
    }
    flags[14] = param.GetCriticalDamageBuff().IsExistUp(false);
    flags[29] = param.GetCriticalDamageBuff().IsExistDown(false);
    flags[15] = param.GetHateChange().IsExistUp(false);
    flags[30] = param.GetHateChange().IsExistDown(false);
    for (int e = 0; e < CharacterBattleParam::ELEMENT_NUM; ++e) {
        const BattleDefine::BuffStack& stack = param.GetElementResist(static_cast<eElementType>(e));
        flags[16 + e] = stack.IsExistUp(false);
        flags[31 + e] = stack.IsExistDown(false);
    }
    flags[22] = param.GetStateAbnormalAddProbabilityBuff().IsExistUp(false);
    flags[37] = param.GetStateAbnormalAddProbabilityBuff().IsExistDown(false);
    flags[ToInt(F::Barrier)] = param.GetBarrierCutRatio() > 0;
    flags[ToInt(F::Regene)] = param.GetRegene().IsEnable();
    // Absorption that comes from an available passive shows no icon; only absorption without one
    // does.
    flags[ToInt(F::AbsorbAttack)] =
        param.IsStateAbsorbAttack() && !BattlePassiveSkillUtility::IsAvailable(param.Passive_AbsorbAttack.Get());
    flags[ToInt(F::StateAbnormalDisable)] = param.IsStateAbnormalDisableBuff();
    flags[ToInt(F::LoadFactorReduce)] = param.GetLoadFactorReduceCount() > 0;
    flags[ToInt(F::WeakElementBonus)] = param.GetWeakElementBonusBuffValue() > 0;
    flags[ToInt(F::NextAtkUp)] = param.GetNextBuffCoef(BattleDefine::eNextBuff::Attack) > 0;
    flags[ToInt(F::NextMgcUp)] = param.GetNextBuffCoef(BattleDefine::eNextBuff::Magic) > 0;
    flags[ToInt(F::NextCritical)] = param.GetNextBuffCoef(BattleDefine::eNextBuff::Critical) > 0;
    // This value belongs to the party, so all its members show the icon together, for a rise or a
    // drop alike.
    flags[ToInt(F::TogetherAttackChainCoefChange)] = m_MyParty && m_MyParty->GetTogetherAttackChainCoefChange() != 0;
    flags[ToInt(F::TogetherAttackGaugeUpOnDamage)] = param.GetGaugeUpOnDamageValue() > 0;
    flags[ToInt(F::StatusChangeDisable_Up)] = param.IsEnableStsBuffDisableBuff(true);
    flags[ToInt(F::StatusChangeDisable_Down)] = param.IsEnableStsBuffDisableBuff(false);
    return flags;
}

// Decides whether the battler may join a together attack. It must belong to the player's party and
// be free of sleep, silence and stun.
bool CharacterBattle::CanBeTogetherAttack() const {
    if (!m_MyParty || !m_MyParty->IsPlayerParty()) {
        return false;
    }
    const CharacterBattleParam& param = *m_Param;
    // Without a battle system or an order nobody counts as the turn owner, so paralysis then
    // blocks the battler.
    const bool isTurnOwner =
        m_System && m_System->m_Order && m_System->m_Order->GetTurnOwner().GetLifeline() == m_Owner.GetLifeline();
    // Paralysis is overlooked for the battler whose turn it is, but keeps the others from joining.
    if ((param.IsEnableStateAbnormal(eStateAbnormal::Paralysis) && !isTurnOwner) ||
        param.IsEnableStateAbnormal(eStateAbnormal::Sleep) || param.IsEnableStateAbnormal(eStateAbnormal::Silence) ||
        m_IsStun) {
        return false;
    }
    return param.GetHp() >= 1 || param.GetDeadDetail() == BattleDefine::eDeadDetail::Alive;
}

// A negative AI ID means the battler has no AI. The test uses the ID alone and does not look at
// m_BattleAIData, so it can be asked before SetupAI.
bool CharacterBattle::IsEnableAI() const {
    return m_Owner && m_Owner->CharaParam() && m_Owner->CharaParam()->AIID() >= 0;
}
