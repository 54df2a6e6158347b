#pragma once

#include "menu/MenuScreen.h"

class CustomButton;
class PassportPeriodWindow;
class ScrollViewBase;
class TextField;
struct MenuPurchaseItemData;

/// The player's gems and store purchases, and a window with the passes that the player holds.
class MenuPurchaseHistoryUI : public MenuScreen {
    COMPONENT(MenuPurchaseHistoryUI, MenuScreen);

public:
    /// From the purchases that the store has fetched.
    void Setup();
    void Refresh();
    void OnDecideButtonCallBack() { PlayOut(); }
    void OnClickShowLimitButton();
    void OnClickToggleButtonCallBack();
    void OnClickAllButtonCallBack() {}
    void OnPeriodCheckEnd();

private:
    /// What the pass period button has started.
    enum class ePeriodStep { None, PeriodCheck, Period };

    void Update() override;
    void ChangePeriodStep(ePeriodStep step);

    Handle<TextField> m_PaidGemField;
    Handle<TextField> m_FreeGemField;
    Handle<TextField> m_AllGemField;
    Handle<ScrollViewBase> m_Scroll;
    Handle<CustomButton> m_ShowLimitButton;
    Handle<PassportPeriodWindow> m_PassportPeriodWindow;
    ePeriodStep m_PeriodStep = ePeriodStep::None;
    std::vector<Ref<MenuPurchaseItemData>> m_DataList;
};
