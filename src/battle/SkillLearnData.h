#pragma once

#include "platform/core/Property.h"
#include "platform/core/Reflection.h"

/// A skill that a character or a weapon has learned.
class SkillLearnData {
    RECORD(SkillLearnData);

    SkillLearnData() = default;
    SkillLearnData(int skillID, int skillLv, int skillMaxLv, int64_t totalUseNum, int8_t expTableID,
                   bool isConfusionSkillID);

    /// In the table of its owner's kind.
    PROPERTY(int, SkillID, -1);
    PROPERTY(int, SkillLv);
    PROPERTY(int, SkillMaxLv);
    /// The skill's experience.
    PROPERTY(int64_t, TotalUseNum);
    /// -1 for a skill that does not grow.
    PROPERTY(int8_t, ExpTableID, -1);
    /// Whether a confused battler may choose it.
    PROPERTY(bool, IsConfusionSkillID);
};
