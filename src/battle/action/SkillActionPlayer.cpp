#include "battle/action/SkillActionPlayer.h"

void SkillActionPlayer::Play(const SkillActionPlan*, const SkillActionGraphics*, const Handle<CharacterHandler>&,
                             const Ref<BattleCommandData>&, const CharaList&, const CharaList&, RefAnimTimeFunc) {
    Unbuilt("skill action player");
}

bool SkillActionPlayer::IsPlaying() const {
    Unbuilt("skill action player");
    return false;
}

void SkillActionPlayer::ClearRefAnimTime() {
    Unbuilt("skill action player");
}
