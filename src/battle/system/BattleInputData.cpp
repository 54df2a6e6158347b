/*
 * Records a choice as a kind in Result plus the few fields which that kind needs. An input leaves
 * the other fields as they were, so details of an earlier choice stay until Reset, and a later
 * input replaces Result. IsCancel is raised by the cancel inputs, and within this class only Reset
 * lowers it again.
 */
#include "battle/system/BattleInputData.h"

#include "character/runtime/CharacterHandler.h"

// Assigning a fresh object restores the initialisers of the header, so a newly added field is
// covered too, and the character handle is let go.
void BattleInputData::Reset() {
    *this = BattleInputData();
}

void BattleInputData::InputCommand_Decide(bool isUniqueSkill) {
    Result = eResult::Command;
    SelectIsUniqueSkill = isUniqueSkill;
}

void BattleInputData::InputTogetherAttack_Start() {
    Result = eResult::TogetherAttack;
    SelectIsUniqueSkill = true;
}

void BattleInputData::InputTogetherAttack_Decide() {
    InputTogetherAttack_Start();
}

void BattleInputData::InputTogetherAttack_Cancel() {
    Result = eResult::TogetherAttack;
    IsCancel = true;
}

void BattleInputData::InputMaster_Start() {
    Result = eResult::Master;
    SelectBenchIndex = -1;
    SelectMasterSkillIndex = -1;
    SelectSingleTargetIndex = eJoinMember::None;
}

// After InputMaster_Start the skill index is still -1, so a bench index of 0 or more marks this
// decision as a member change.
void BattleInputData::InputMemberChange_Decide(int benchIndex) {
    Result = eResult::Master;
    SelectBenchIndex = benchIndex;
}

void BattleInputData::InputMasterSkill_Decide(int skillIndex, eJoinMember target) {
    Result = eResult::Master;
    SelectMasterSkillIndex = skillIndex;
    SelectSingleTargetIndex = target;
}

void BattleInputData::InputMaster_Cancel() {
    Result = eResult::Master;
    IsCancel = true;
}

void BattleInputData::InputInterruptFriend_Start() {
    Result = eResult::InterruptFriend;
    InterruptJoin = eJoinMember::None;
    IsDecideInterruptJoin = false;
}

void BattleInputData::InputInterruptFriend_Select(eJoinMember join) {
    Result = eResult::InterruptFriend;
    InterruptJoin = join;
}

// The position is the one from the last InputInterruptFriend_Select; it stays None if nothing was
// selected since the start.
void BattleInputData::InputInterruptFriend_Decide() {
    Result = eResult::InterruptFriend;
    IsDecideInterruptJoin = true;
}

void BattleInputData::InputInterruptFriend_Cancel() {
    Result = eResult::InterruptFriend;
    IsCancel = true;
}

void BattleInputData::InputViewStatusWindow_Start(Handle<CharacterHandler> chara) {
    Result = eResult::ViewStatusWindow;
    ViewStatusWindowChara = std::move(chara);
}

void BattleInputData::InputViewStatusWindow_Select(Handle<CharacterHandler> chara) {
    InputViewStatusWindow_Start(std::move(chara));
}

void BattleInputData::InputViewStatusWindow_Cancel() {
    ViewStatusWindowChara = nullptr;
    Result = eResult::ViewStatusWindow;
    IsCancel = true;
}
