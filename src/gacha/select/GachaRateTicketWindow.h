#pragma once

#include "ui/framework/UIGroup.h"

class CustomButton;
class Text;

/// Asks before a draw of a lottery that takes rate-up tickets: a tick box for using them, the tickets held and left,
/// a warning, the rate page, and one decide button for a draw with the tickets and one for a draw without.
class GachaRateTicketWindow : public UIGroup {
    COMPONENT(GachaRateTicketWindow, UIGroup);

public:
    void Setup(const std::string& title, const std::string& message, const std::string& itemName, int itemHaveNum,
               int itemUseNum, bool isHighRarity);
    /// Unticked, every time.
    void Open() override;
    void Destroy();

    // What the layout binds.
    void OnClickCheck();
    void OnClickCancel();
    void OnClickDecide();
    void OnClickDecideTicket();
    void OnClickRate() { OpenRateWindow(); }

    bool IsUseTicket() const { return m_IsUseTicket; }

    /// 0 draws, 1 does not.
    Callback<int> ConfirmGachaPlay;
    Callback<bool> UseGachaRateTicket;
    Callback<> OpenRateWindow;

protected:
    void OnDestroy() override;

private:
    void ApplyCheck(bool isOn);
    void OnEndForConfirm();
    void OnConfirmAnswer(int answer);

    Handle<Text> m_TitleText, m_Message;
    Handle<Node> m_CheckOn, m_CheckOff;
    Handle<Text> m_CheckText, m_HaveText;
    Handle<Text> m_DecideButtonTicketText, m_DecideButtonText, m_CancelButtonText, m_RateButtonText;
    Handle<Text> m_WarningText;
    Handle<CustomButton> m_CancelButton, m_DecideButtonTicket, m_DecideButton, m_RateButton;
    bool m_IsUseTicket = false;
    int m_ItemHaveNum = 0;
    int m_ItemUseNum = 0;
    std::string m_ConfirmText;
    /// The title as it was shown, for the second question.
    std::string m_Title;
};
