#pragma once

#include "goals/RewardSet.h"
#include "ui/framework/UIGroup.h"

class CustomButton;
class TemplateCloner;
class Text;

/// The first reward of a sub offer just completed.
class SubOfferRewardWindow : public UIGroup {
    COMPONENT(SubOfferRewardWindow, UIGroup);

public:
    void Setup(const std::vector<RewardSet>& rewards);
    void OnClickDecideButton() { Close(); }

private:
    Handle<Text> m_SubTitle;
    /// Holds a VariableIconWithFrame.
    Handle<TemplateCloner> m_Cloner;
    Handle<Text> m_Message;
    Handle<CustomButton> m_DecideButton;
};
