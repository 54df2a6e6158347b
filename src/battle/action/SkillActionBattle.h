#pragma once

#include "assets/sound/SoundIds.h"
#include "battle/command/BattleCommandSolveResult.h"
#include "character/CharacterEnums.h"
#include "platform/core/Color.h"

class BattleCamera;
class BattleCommandData;
class BattlePopUpIconView;
class Camera;
class CharacterHandler;
class SkillActionEffectSet;

/// What the skill action player asks of the rest of the battle while a command plays: the rules that solve it, the
/// interface that shows numbers, the driver's scene state and the battlers' reactions. The battle's driver answers.
class SkillActionBattle {
public:
    using HitData = BattleCommandSolveResult::HitData;

    virtual ~SkillActionBattle() = default;

    // The rules.
    /// Solves one content of the command on the target, or on the command's own targets for none; the pop-ups of
    /// what changed are appended. False when nothing was solved.
    virtual bool SolveCommandAt(BattleCommandData& command, int index, const std::vector<float>& options,
                                const Handle<CharacterHandler>& target,
                                std::vector<Ref<SkillActionEffectSet>>& outEffectSets) = 0;
    /// Asks for the finishing slow motion when this hit ended the last wave.
    virtual void JudgeAndRequestLastBlow(const Handle<CharacterHandler>& owner) = 0;
    virtual bool IsRequestLastBlow() const = 0;

    // The scene.
    virtual bool IsInUniqueSkillScene() const = 0;
    /// A locator of the running unique-skill stage; empty when there is none.
    virtual Handle<Node> UniqueSkillLocator(const std::string& name) const = 0;
    virtual Handle<Camera> MainCamera() const = 0;
    virtual Handle<BattleCamera> GetBattleCamera() const = 0;
    /// The player's and the enemies' centres.
    virtual Handle<Node> CenterLocator(bool isPlayer) const = 0;
    /// Holds the battle still for one frame.
    virtual void HitStop() = 0;
    virtual void ChangeBGColorFromCurrent(Color color, float sec) = 0;

    // The interface.
    virtual void DisplayDamage(const HitData& hit, bool isUnhappy, const Handle<Node>& locator, float offsetY) = 0;
    virtual void UpdateUICharaStatus(const Handle<CharacterHandler>& chara) = 0;
    virtual void SlideStunFrames() = 0;
    /// Redraws the turn order from its first frame, sliding.
    virtual void RedrawOrderSliding() = 0;
    virtual BattlePopUpIconView* PopUpIconView() = 0;

    // The battlers.
    virtual eElementType ElementOf(const Handle<CharacterHandler>& chara) const = 0;
    virtual void RequestDamageMode(const Handle<CharacterHandler>& chara) = 0;
    /// The face of a new abnormal state, a return to idle and its cry.
    virtual void ShowBecameAbnormal(const Handle<CharacterHandler>& chara) = 0;
    /// Back to idle when it still plays its abnormal stance.
    virtual void ShowAbnormalRecovered(const Handle<CharacterHandler>& chara) = 0;
    virtual void RequestAutoFacial(const Handle<CharacterHandler>& chara, int facialID, float sec) = 0;
    virtual void ResetMeshColor(const Handle<CharacterHandler>& chara) = 0;
    virtual void ChangeMeshColor(const Handle<CharacterHandler>& chara, Color from, Color to, float sec) = 0;
    /// The voice of the command's skill type.
    virtual void PlaySkillVoice(const Handle<CharacterHandler>& owner, const BattleCommandData& command) = 0;

    // Sound.
    virtual void PlaySE(eSoundSeListDB seID) = 0;
    /// A cue of the battle's sheet, by name.
    virtual void PlayBattleCue(const std::string& cueName) = 0;
};
