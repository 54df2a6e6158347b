#include "data/player/UserSupportData.h"

FIELDS(UserSupportData, MngID_, CharaID_, Lv_, MaxLv_, Exp_, LimitBreak_, ArousalLv_, DuplicatedCount_, UniqueSkillLv_,
       ClassSkillLvs_, Cost_, FriendShip_, FriendShipExp_, WeaponID_, WeaponLv_, WeaponSkillLv_, WeaponSkillExp_,
       AbilityBoardID_, AbilityEquipItemIDs_);
