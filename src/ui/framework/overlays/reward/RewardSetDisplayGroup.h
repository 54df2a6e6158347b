#pragma once

#include "ui/framework/UIGroup.h"

struct RewardSet;

/// A panel that lists rewards as lines of text.
class RewardSetDisplayGroup : public UIGroup {
    COMPONENT(RewardSetDisplayGroup, UIGroup);

public:
    static std::string GetResultString(const std::vector<RewardSet>& list);

    using UIGroup::Open;
    void Open(const std::vector<RewardSet>& list);

private:
    Handle<Text> m_ResultText;
};
