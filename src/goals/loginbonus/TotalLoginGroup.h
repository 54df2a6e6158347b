#pragma once

#include "goals/loginbonus/LoginBonusPages.h"
#include "ui/framework/UIGroup.h"

class RewardPanel;
class Text;

/// The window of the reward for a total number of days logged in.
class TotalLoginGroup : public UIGroup {
    COMPONENT(TotalLoginGroup, UIGroup);

public:
    /// For one, two and three rewards.
    static constexpr std::array<float, 3> WINDOW_WIDTH{580, 667, 920};

    using UIGroup::Open;
    /// Opens nothing when no reward has an amount.
    void Open(const TotalLoginUIData& data);

private:
    /// False for a kind that the panel does not show.
    static bool Fill(RewardPanel& panel, ePresentType type, int id, int amount);

    Handle<Text> m_DayText;
    std::vector<Handle<RewardPanel>> m_Panels;
    Handle<Node> m_WindowRect;
};
