/*
 * Handles the master orb: sets it up, opens and closes the menu that offers its skills and the
 * member change, and casts a chosen skill in the middle of a turn. Step_MasterUIInput_Wait reads
 * the choice from m_InputData and leads to a cancel, a skill or a member change. A skill is
 * started in one step and settled in the next over several updates, after which command input
 * resumes unless the wave is decided. SetupMasterOrb must run first, because the menu and the cast
 * use m_MasterOrbData without a test.
 */
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/system/BattleMasterOrbData.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/MemberChange.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "data/master/DatabaseManager.h"
#include "system/GameSystem.h"

using eMainStep = BattleSystem::eMainStep;
using eJoinMember = BattleDefine::eJoinMember;
using ePartyType = BattleDefine::ePartyType;

namespace {

/// The orb that the tutorial's battle lends, whatever the party carries.
constexpr int TUTORIAL_ORB_ID = 1;
constexpr int TUTORIAL_ORB_LV = -1;
// The tutorial sequence at which Step_MasterSkillExecute_1 opens the BTL_CHARGE tip after a skill.
constexpr int TUTORIAL_CHARGE_STUN = 9;

// Null, or a character without a battle part, counts as not alive, so callers need no separate
// test for an empty slot.
bool IsAlive(const Handle<CharacterHandler>& chara) {
    return chara && chara->CharaBattle() && !chara->CharaBattle()->Param()->IsDead();
}

} // namespace

void BattleSystem::SetupMasterOrb() {
    m_MasterOrbData = std::make_unique<BattleMasterOrbData>();
    // The lent orb is written into m_BSD itself, before Setup reads it, so later readers of the
    // battle data find the same orb.
    if (TutorialSequence() != TUTORIAL_NONE) {
        m_BSD->OrbID = TUTORIAL_ORB_ID;
        m_BSD->OrbLv = TUTORIAL_ORB_LV;
    }
    m_MasterOrbData->Setup(GameSystem::Inst()->DbMng()->GetMasterOrbListDB(), m_BSD->OrbID, m_BSD->OrbLv);
}

// Fills the menu with the present state of the battle and opens it last, when its data is in
// place.
void BattleSystem::OpenMasterMenu() {
    if (!m_BattleUI) {
        return;
    }
    BattleUI& ui = *m_BattleUI;
    ui.GetMemberChange()->SetMasterOrb(m_MasterOrbData->OrbID(), m_MasterOrbData->OrbLv(), m_MasterOrbData->Commands(),
                                       *m_BSD);
    for (const Ref<BattlePartyData>& party : m_Parties) {
        for (int slot = 0; slot < BattleDefine::JOIN_NUM; ++slot) {
            const auto join = static_cast<eJoinMember>(slot);
            const Handle<CharacterHandler> member = party->GetMember(join);
            // An empty slot keeps -1. The player's side is shown by the character's view ID, the
            // other side by its resource ID.
            int id = -1;
            if (member) {
                id = party->IsPlayerParty() ? member->CharaParam()->ViewCharaID()
                                            : member->CharaResource()->ResourceID();
            }
            ui.SetMasterSkillTarget(party->PartyType(), join, id, IsAlive(member));
        }
    }
    const Handle<CharacterHandler> owner = TurnOwner();
    // The friend's bench slot is not in this list. A member who is missing or dead cannot be
    // brought in, so that panel is hidden.
    for (const eJoinMember bench : {eJoinMember::Bench_1, eJoinMember::Bench_2}) {
        const Handle<BenchStatus> panel = ui.GetBenchStatus(bench);
        if (!panel) {
            continue;
        }
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(bench);
        if (!IsAlive(member)) {
            panel->SetEnableRender(false);
            continue;
        }
        panel->SetEnableRender(true);
        const CharacterParam& chara = *member->CharaParam();
        const CharacterBattleParam& param = *member->CharaBattle()->Param();
        // Besides the member's own figures, the panel receives what bears on a change: the recast,
        // whether the turn owner is isolated, whether a change was already made, and whether the
        // owner is the friend. Without an owner the name is empty and the flags that depend on the
        // owner are false.
        panel->SetupForOpenMemberChange(
            chara.ViewCharaID(), chara.Lv(), chara.MaxLv(), param.GetHp(), param.FixedMaxHp(), ElementOf(member),
            param.GetMemberChangeRecast(), param.GetMemberChangeRecastMax(), member->GetNickName(),
            owner ? owner->GetNickName() : std::string(),
            owner && owner->CharaBattle()->Param()->IsEnableStateAbnormal(eStateAbnormal::Isolation),
            m_ExecutedMemberChange, owner && owner->IsFriendChara());
    }
    SetTurnOwnerMarker(false);
    ui.SetTargetMarkerAllEnableRender(false);
    ui.OpenMemberChange();
}

// With false only the menu closes, for a caller that does not go back to command input. With true
// the input is started again and the marker hidden by OpenMasterMenu returns.
void BattleSystem::CloseMasterMenu(bool isReturnToCommandInput) {
    if (m_BattleUI) {
        m_BattleUI->CloseMemberChange();
    }
    if (!isReturnToCommandInput) {
        return;
    }
    SetTurnOwnerMarker(true);
    ReturnToCommandInput();
    SetTurnOwnerMarker(true);
    if (m_BattleUI) {
        m_BattleUI->AppearOwnerImage();
    }
}

void BattleSystem::ReturnToCommandInput() {
    // Must be read before Reset clears the input. An earlier choice of 2 is selected again as 2,
    // while -1, no choice, becomes 0.
    const int selected = m_InputData.SelectCommandIndex;
    m_InputData.Reset();
    if (m_BattleUI) {
        m_BattleUI->StartCommandInput();
        m_BattleUI->SetFriendButtonEnableInput(!m_BSD->FrdUsed);
    }
    const int index = selected == -1 ? 0 : selected;
    if (m_BattleUI) {
        m_BattleUI->SetCommandButtonSelecting(index);
    }
    SelectCommandButton(index, true);
}

void BattleSystem::ExecMasterSkill() {
    const int skill = m_InputData.SelectMasterSkillIndex;
    m_BSD->SetMasterSkillFlg(skill, true);
    ++m_BSD->MstSkillCount;
    const Handle<CharacterHandler> caster = TurnOwner();
    m_ExecCommand = m_MasterOrbData->GetCommandDataAt(skill);
    if (!m_ExecCommand || !caster) {
        return;
    }
    // The command comes from the orb, so it is given the turn owner as its caster on each cast.
    // GetTakeCharaList below receives only the command, so the owner and the target indexes must
    // be set before it.
    m_ExecCommand->SetOwner(caster);
    const eJoinMember target = m_InputData.SelectSingleTargetIndex;
    // The chosen slot goes to the index of the side the skill aims at: a MySingle skill on Join_2
    // sets the defence index to Join_2, a TgtSingle skill the attack index. With None the party's
    // indexes stay as they are.
    if (target != eJoinMember::None) {
        BattlePartyData& party = *caster->CharaBattle()->MyParty();
        switch (m_ExecCommand->MainSkillTargetType()) {
        case eSkillTargetType::Self:
        case eSkillTargetType::MySingle:
        case eSkillTargetType::MyAll: party.SetSingleDefTargetIndex(target); break;
        case eSkillTargetType::TgtSingle:
        case eSkillTargetType::TgtAll: party.SetSingleAtkTargetIndex(target); break;
        default: break;
        }
    }
    // Puts the order back to its saved frames before the skill acts; Step_MasterSkillExecute_1
    // saves them anew once the skill is settled.
    m_Order->RevertFrames();
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    BattleCommandParser::CharaList targets;
    BattleCommandParser::CharaList own;
    BattleCommandParser::GetTakeCharaList(*m_ExecCommand, targets, own);
    if (m_SkillActionPlayer) {
        m_SkillActionPlayer->Play(db.FindSAP(m_ExecCommand->SAP_ID()), db.FindSAG(m_ExecCommand->SAG_ID()), caster,
                                  m_ExecCommand, targets, own, nullptr);
    }
}

// --- Its steps ---

void BattleSystem::Step_MasterUIInput_Wait() {
    // As with the other cut-ins, a master-skill cut-in that cannot be loaded ends the battle in the communication
    // error.
    if (m_BattleUI && m_BattleUI->GetMemberChange()->IsCutInPrepareError()) {
        m_MainStep = eMainStep::PrepareError;
        return;
    }
    if (m_InputData.IsCancel) {
        CloseMasterMenu(true);
        m_MainStep = eMainStep::CommandInput_Wait;
        return;
    }
    // In both indexes -1 means no choice yet, so with neither set the menu simply stays open.
    if (m_InputData.SelectMasterSkillIndex != -1) {
        m_MainStep = eMainStep::MasterSkillExecute_0;
        return;
    }
    if (m_InputData.SelectBenchIndex != -1) {
        if (m_BattleUI) {
            m_BattleUI->CloseMemberChange();
        }
        m_MainStep = eMainStep::MemberChangeExecute_0;
    }
}

void BattleSystem::Step_MasterSkillExecute_0() {
    ExecMasterSkill();
    m_MainStep = eMainStep::MasterSkillExecute_1;
}

// The skill's deaths are handled as those of any command, and its result, which the next cast reuses, is cleared:
// left as they were, a fallen battler would stand on and the next cast would count this one's hits again. A master
// skill that wins or loses the wave ends the turn.
void BattleSystem::Step_MasterSkillExecute_1() {
    if (m_SkillActionPlayer && m_SkillActionPlayer->IsPlaying()) {
        return;
    }
    // Posts the result once and returns; the flag sends later calls on to the wait for the
    // follow-up. It is lowered again below, ready for the next cast.
    if (!m_IsMasterSkillPosted) {
        m_IsMasterSkillPosted = true;
        if (m_ExecCommand) {
            PostAfterExecCommand(m_ExecCommand->SolveResult());
        }
        return;
    }
    if (!IsCompletePostAfterExecCommand()) {
        return;
    }
    m_IsMasterSkillPosted = false;
    if (m_ExecCommand) {
        m_ExecCommand->SolveResult().Clear();
    }
    if (m_SkillActionPlayer) {
        m_SkillActionPlayer->Destroy();
    }
    // A decided wave goes directly to TurnEnd, past the stun check and the turn's closing events.
    if (CheckClearCurrentWave() || CheckGameOver()) {
        m_InputData.Reset();
        SetMainStep(eMainStep::TurnEnd);
        return;
    }
    // As in ReturnToCommandInput, the selected button is saved before Reset so that it can be
    // chosen again.
    const int selected = m_InputData.SelectCommandIndex;
    m_InputData.Reset();
    m_Order->SaveFrames();
    if (m_BattleUI) {
        m_BattleUI->StartCommandInput();
        m_BattleUI->SetFriendButtonEnableInput(!m_BSD->FrdUsed);
    }
    SetupCommandButton(true, true);
    CalcTogetherAttackGaugeBuffer();
    const int index = selected == -1 ? 0 : selected;
    if (m_BattleUI) {
        m_BattleUI->SetCommandButtonSelecting(index);
    }
    SelectCommandButton(index, true);
    // The skill may have changed any battler, so all status displays are refreshed, while Keep
    // leaves their visibility alone.
    UpdateAllCharacterStatus(eUIEnableRenderChange::Keep, true, false);
    SetTurnOwnerMarker(true);
    if (TutorialSequence() == TUTORIAL_CHARGE_STUN) {
        OpenTutorialTips(eTutorialTipsListDB::BTL_CHARGE, false);
    }
    m_MainStep = eMainStep::CommandInput_Wait;
}
