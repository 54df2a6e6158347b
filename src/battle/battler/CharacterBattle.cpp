#include "battle/battler/CharacterBattle.h"

#include "battle/BattleSystem.h"
#include "battle/command/BattleCommandData.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/passive/BattlePassiveSkillSolve.h"
#include "character/runtime/CharacterHandler.h"

FIELDS(CharacterBattle);

void CharacterBattle::SetParties(Ref<BattlePartyData> myParty, Ref<BattlePartyData> tgtParty) {
    m_MyParty = std::move(myParty);
    m_TgtParty = std::move(tgtParty);
}

void CharacterBattle::WavePreProcess(int) {
    Unbuilt("the battler's wave start");
}

void CharacterBattle::TurnStartProcess(const Handle<CharacterHandler>&) {
    Unbuilt("the battler's turn start");
}

void CharacterBattle::TurnEndProcess(const Handle<CharacterHandler>&) {
    Unbuilt("the battler's turn end");
}

void CharacterBattle::ResetOnRetry() {
    Unbuilt("the battler's retry");
}

bool CharacterBattle::IsExistPassiveSkill() const {
    Unbuilt("the battler's passive skills");
    return false;
}

std::vector<Ref<BattlePassiveSkillSolve>> CharacterBattle::SolvePassiveSkills(ePassiveSkillTrigger) {
    Unbuilt("the battler's passive skills");
    return {};
}

void CharacterBattle::ShowAttachEffects(int) {
    Unbuilt("the battler's attached effects");
}

std::vector<std::pair<std::string, int>> CharacterBattle::GetEffectIDFromSkillAction() {
    Unbuilt("the battler's skill action effects");
    return {};
}

std::optional<std::vector<std::string>> CharacterBattle::SetupAttachEffects() {
    Unbuilt("the battler's attached effects");
    return {};
}

bool CharacterBattle::JudgeAndApplyStun() {
    Unbuilt("the battler's stun");
    return false;
}

bool CharacterBattle::CanBeTogetherAttack() const {
    Unbuilt("the battler's together attack");
    return false;
}

int CharacterBattle::TogetherAttackChainCount() const {
    Unbuilt("the battler's together attack");
    return 0;
}

Ref<BattleCommandData> CharacterBattle::GetCommandDataAt(int) const {
    Unbuilt("the battler's commands");
    return nullptr;
}

Ref<BattleCommandData> CharacterBattle::GetUniqueSkillCommandData(int) const {
    Unbuilt("the battler's commands");
    return nullptr;
}

Ref<BattleCommandData> CharacterBattle::ExecCommand() const {
    Unbuilt("the battler's commands");
    return nullptr;
}

const SkillActionGraphics* CharacterBattle::FindSAG(const std::string&) const {
    Unbuilt("the battler's skill actions");
    return nullptr;
}
