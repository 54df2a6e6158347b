/*
 * Lists the fields of both records for reflection and answers two lookups on a character: its
 * first unique skill and a stat chosen by battle status.
 */
#include "character/CharacterParam.h"

FIELDS(CharacterParam, MngID_, UniqueID_, CharaID_, ViewCharaID_, Lv_, MaxLv_, Exp_, LimitBreak_, ArousalLv_,
       DuplicatedCount_, UniqueSkillLearnDatas_, ClassSkillLearnDatas_, NamedType_, RareType_, ClassType_, ElementType_,
       Cost_, Hp_, Atk_, Mgc_, Def_, MDef_, Spd_, Luck_, IsRegistAbnormals_, AIID_, ChargeCountMax_, StunCoef_,
       StunerMag_, StunerAvoid_);
FIELDS(NamedParam, FriendShip_, FriendShipMax_);

Ref<SkillLearnData> CharacterParam::UniqueSkillLearnData() const {
    // The emptiness check must come first, since front() on an empty vector is undefined.
    return UniqueSkillLearnDatas().empty() ? nullptr : UniqueSkillLearnDatas().front();
}

int CharacterParam::GetParam(BattleDefine::eStatus status) const {
    switch (status) {
    case BattleDefine::eStatus::Atk: return Atk();
    case BattleDefine::eStatus::Mgc: return Mgc();
    case BattleDefine::eStatus::Def: return Def();
    case BattleDefine::eStatus::MDef: return MDef();
    case BattleDefine::eStatus::Spd: return Spd();
    case BattleDefine::eStatus::Luck: return Luck();
    // A caller cannot tell this 0 from a listed stat that is really 0.
    default: return 0;
    }
}
