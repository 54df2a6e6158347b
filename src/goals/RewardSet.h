#pragma once

#include "goals/PresentType.h"
#include "platform/core/Reflection.h"

/// One reward of a quest, an offer, a login bonus or a present.
struct RewardSet {
    RECORD(RewardSet);

    ePresentType m_Type = ePresentType::None;
    /// What it means depends on the kind.
    int m_ID = -1;
    int m_Amount = 0;
    /// Only the rewards of offers come with a name.
    std::string m_Name = {};
};
