#pragma once

// The AchievementContent family: AchievementContent and AchievementTitleContent.

/// Marks the node that holds the achievements of one group.
class AchievementContent : public Component {
    COMPONENT(AchievementContent, Component);
};

/// Marks the node that holds the list of groups.
class AchievementTitleContent : public Component {
    COMPONENT(AchievementTitleContent, Component);
};
