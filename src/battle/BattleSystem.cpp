#include "battle/BattleSystem.h"

#include "battle/BattleSystemData.h"
#include "battle/ui/BattleUI.h"

FIELDS(BattleSystem);

bool BattleSystem::SelectIsUniqueSkill() const {
    Unbuilt("the battle's command selection");
    return false;
}

float BattleSystem::CalcTogetherAttackGauge(float) {
    Unbuilt("the battle's together gauge");
    return 0;
}

void BattleSystem::UpdateUICharaStatus(BattleDefine::ePartyType, BattleDefine::eJoinMember, eUIEnableRenderChange, bool,
                                       bool) {
    Unbuilt("the battle's status display");
}

int BattleSystem::TutorialSequence() const {
    Unbuilt("the battle tutorial");
    return -1;
}

void BattleSystem::AddTogetherAttackGauge(float) {
    Unbuilt("the battle's together gauge");
}
