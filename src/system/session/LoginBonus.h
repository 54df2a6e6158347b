#pragma once

#include "goals/RewardSet.h"

struct LoginBonusPresent {
    ePresentType m_PresentType = ePresentType::None;
    int m_PresentID = -1;
    int m_Amount = 0;
};

struct LoginBonusDay {
    int m_IconID = 0;
    std::vector<LoginBonusPresent> m_Presents;
};

/// A sheet of daily rewards.
struct LoginBonus {
    int m_ID = 0;
    int m_ImageID = 0;
    /// Today's place on the sheet.
    int m_DayIndex = 0;
    std::vector<LoginBonusDay> m_Days;
};

/// The reward for a total number of days.
struct LoginBonusTotal {
    int m_Day = 0;
    std::vector<LoginBonusPresent> m_Presents;
};

/// What a premium pass gives today.
struct LoginPremiumPresent {
    std::string m_Name;
    std::vector<RewardSet> m_RewardSets;
};
