#pragma once

#include "battle/battler/CharacterBattle.h"

class BattleCommandData;
class CharacterHandler;
class SkillActionGraphics;
class SkillActionPlan;

/// Plays a command as a keyframed skill action, frame by frame, and calls the rules at its solve frames. Only what a
/// battler asks of it is declared so far; the player itself fills these in.
class SkillActionPlayer {
public:
    using CharaList = std::optional<std::vector<Handle<CharacterHandler>>>;
    using RefAnimTimeFunc = std::function<CharacterBattle::RefAnimTime()>;

    virtual ~SkillActionPlayer() = default;
    /// Without a command it plays the owner's executing command. Either asset may be null.
    virtual void Play(const SkillActionPlan* plan, const SkillActionGraphics* graphics,
                      const Handle<CharacterHandler>& owner, const Ref<BattleCommandData>& command,
                      const CharaList& tgtCharaList, const CharaList& myCharaList, RefAnimTimeFunc refAnimTime);
    virtual bool IsPlaying() const;
    /// Key frames go by the player's own clock from now on.
    virtual void ClearRefAnimTime();
};
