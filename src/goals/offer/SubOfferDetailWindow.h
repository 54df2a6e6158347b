#pragma once

#include "goals/OfferData.h"
#include "ui/framework/UIGroup.h"

class CustomButton;
class Text;
class VariableIconWithFrame;

/// One sub offer: its goal, its first reward, and the question that its state asks.
class SubOfferDetailWindow : public UIGroup {
    COMPONENT(SubOfferDetailWindow, UIGroup);

public:
    /// The decide button hears the offer; the window stays open until the effect closes it.
    void SetupParam(const OfferData& offer, Callback<int64_t> onClickDecideButtonCallback);
    void OnClickDecideButton();
    void OnClickCancelButton() { Close(); }
    void OnClickCloseButton() { Close(); }

    int64_t CharaOfferMngID() const { return m_CharaOfferMngID; }

private:
    void ShowReward(const std::vector<RewardSet>& rewards);
    void ShowButtons(bool decide);

    Handle<Text> m_NumberText;
    Handle<Text> m_Title;
    Handle<Text> m_ConditionText;
    Handle<VariableIconWithFrame> m_RewardIcon;
    Handle<Text> m_RewardText;
    Handle<Text> m_RewardBlankText;
    Handle<Text> m_ConfirmText;
    Handle<CustomButton> m_DecideButton;
    Handle<CustomButton> m_CancelButton;
    Handle<CustomButton> m_CloseButton;
    int64_t m_CharaOfferMngID = -1;
    Callback<int64_t> m_OnClickDecideButtonCallback;
};
