#pragma once

#include "ui/framework/UIGroup.h"

class Text;

/// Tells that the points left on ended lotteries became items.
class GachaDrawPointExchangedWindow : public UIGroup {
    COMPONENT(GachaDrawPointExchangedWindow, UIGroup);

public:
    void Setup(int drawPt, int itemNum);
    void OnClickCloseButton();

    Callback<> OnClickClose;

private:
    Handle<Text> m_TitleText;
    std::vector<Handle<Text>> m_Message;
    Handle<Text> m_WarningText, m_CloseButtonText;
};
