#pragma once

#include "battle/BattleDefine.h"

class CharacterHandler;

/// What the player has chosen on the current turn. The interface's callbacks write it, the battle's steps act on it
/// in the next frame and reset it once a choice is used. It is never saved.
class BattleInputData {
public:
    enum class eResult { None = -1, Command, Master, TogetherAttack, InterruptFriend, ViewStatusWindow };
    using eJoinMember = BattleDefine::eJoinMember;

    void Reset();

    void InputCommand_Decide(bool isUniqueSkill);
    void InputTogetherAttack_Start();
    void InputTogetherAttack_Decide();
    void InputTogetherAttack_Cancel();
    void InputMaster_Start();
    void InputMemberChange_Decide(int benchIndex);
    void InputMasterSkill_Decide(int skillIndex, eJoinMember target);
    void InputMaster_Cancel();
    void InputInterruptFriend_Start();
    void InputInterruptFriend_Select(eJoinMember join);
    void InputInterruptFriend_Decide();
    void InputInterruptFriend_Cancel();
    void InputViewStatusWindow_Start(Handle<CharacterHandler> chara);
    void InputViewStatusWindow_Select(Handle<CharacterHandler> chara);
    void InputViewStatusWindow_Cancel();

    eResult Result = eResult::None;
    /// The window of the choice was closed without a decision.
    bool IsCancel = false;
    /// The selected command button; -1 for none.
    int SelectCommandIndex = -1;
    /// The decision is a unique skill of a together attack.
    bool SelectIsUniqueSkill = false;
    /// The bench member (0 or 1) chosen for a member change; -1 for none.
    int SelectBenchIndex = -1;
    int SelectMasterSkillIndex = -1;
    /// The target of the master skill.
    eJoinMember SelectSingleTargetIndex = eJoinMember::None;
    /// The position the support character is to join at.
    eJoinMember InterruptJoin = eJoinMember::None;
    bool IsDecideInterruptJoin = false;
    /// The battler whose status window is open.
    Handle<CharacterHandler> ViewStatusWindowChara;
};
