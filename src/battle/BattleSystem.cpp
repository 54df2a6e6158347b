#include "battle/BattleSystem.h"

#include "battle/BattleSystemData.h"

FIELDS(BattleSystem);

bool BattleSystem::SelectIsUniqueSkill() const {
    Unbuilt("the battle's command selection");
    return false;
}

float BattleSystem::CalcTogetherAttackGauge(float) {
    Unbuilt("the battle's together gauge");
    return 0;
}
