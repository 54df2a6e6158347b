/*
 * Lists the learned skill's fields for reflection and defines the constructor that sets them all.
 */
#include "battle/SkillLearnData.h"

FIELDS(SkillLearnData, SkillID_, SkillLv_, SkillMaxLv_, TotalUseNum_, ExpTableID_, IsConfusionSkillID_);

// Stores the values as given; the level is not held to the maximum.
SkillLearnData::SkillLearnData(int skillID, int skillLv, int skillMaxLv, int64_t totalUseNum, int8_t expTableID,
                               bool isConfusionSkillID)
    : SkillID_(skillID), SkillLv_(skillLv), SkillMaxLv_(skillMaxLv), TotalUseNum_(totalUseNum), ExpTableID_(expTableID),
      IsConfusionSkillID_(isConfusionSkillID) {}
