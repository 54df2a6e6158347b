/*
 * Shows the player's gem totals and one list row per logged purchase, and runs the button that
 * opens the window of held passes. Setup fills the list from the log that the store already has,
 * while Update rereads the totals as long as the screen is idle. The pass button moves
 * m_PeriodStep from None to PeriodCheck, where the store is asked for its products, on to Period
 * when the answer arrives, and back to None once the window is gone.
 */
#include "menu/purchase/MenuPurchaseHistoryUI.h"

#include "data/player/UserDataManager.h"
#include "menu/purchase/MenuPurchaseItem.h"
#include "menu/purchase/PassportPeriodWindow.h"
#include "menu/purchase/PassportPeriods.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/text/TextField.h"

FIELDS(MenuPurchaseHistoryUI, m_PaidGemField, m_FreeGemField, m_AllGemField, m_Scroll, m_ShowLimitButton,
       m_PassportPeriodWindow);
REQUIRED(MenuPurchaseHistoryUI, m_PaidGemField, m_FreeGemField, m_AllGemField, m_Scroll, m_ShowLimitButton,
         m_PassportPeriodWindow);
METHODS(MenuPurchaseHistoryUI, OnDecideButtonCallBack, OnClickShowLimitButton, OnClickToggleButtonCallBack,
        OnClickAllButtonCallBack);

namespace {

StoreManager& Shop() {
    return *GameSystem::Inst()->StoreMng();
}

} // namespace

void MenuPurchaseHistoryUI::Setup() {
    m_Scroll->Setup();
    Refresh();
    for (const StoreManager::PurchaseLog& log : Shop().GetPurchaseLogs()) {
        // The new entry is used through a reference into the vector, which holds only until the
        // next emplace_back may move the storage.
        const auto& row = m_DataList.emplace_back(MakeRef<MenuPurchaseItemData>(log));
        m_Scroll->AddItem(row);
    }
    m_Scroll->Refresh();
}

void MenuPurchaseHistoryUI::Refresh() {
    const UserData& player = *UserDataManager::Current().GetUserData();
    m_PaidGemField->SetValue(UIUtility::GemValueToString(player.UnlimitedGem()));
    m_FreeGemField->SetValue(UIUtility::GemValueToString(player.LimitedGem()));
    m_AllGemField->SetValue(UIUtility::GemValueToString(player.Gem()));
}

void MenuPurchaseHistoryUI::Update() {
    MenuScreen::Update();
    if (m_Step != eStep::Idle) {
        return;
    }
    Refresh();
    // The end of the window is polled here, not reported by a callback. Until this puts the step
    // back to None, further taps on the pass button are ignored.
    if (m_PeriodStep == ePeriodStep::Period && m_PassportPeriodWindow->IsHideOrOut()) {
        ChangePeriodStep(ePeriodStep::None);
    }
}

void MenuPurchaseHistoryUI::OnClickShowLimitButton() {
    if (m_Step == eStep::Idle && m_PeriodStep == ePeriodStep::None) {
        ChangePeriodStep(ePeriodStep::PeriodCheck);
    }
}

void MenuPurchaseHistoryUI::ChangePeriodStep(ePeriodStep step) {
    // Stored before the switch, so that an answer arriving during the request itself would still
    // move on from PeriodCheck and not be overwritten.
    m_PeriodStep = step;
    switch (step) {
    case ePeriodStep::None: break;
    case ePeriodStep::PeriodCheck:
        Shop().Request_InitializeProducts(Bind(this, &MenuPurchaseHistoryUI::OnPeriodCheckEnd), false, true);
        break;
    case ePeriodStep::Period: m_PassportPeriodWindow->Open(); break;
    }
}

// Rebuilds the rows on each opening, as those of the last opening are still in the window.
// Passports and premium products go into one list, a local copy, and Collect does the filtering
// and ordering. With no pass to show, the window opens without rows.
void MenuPurchaseHistoryUI::OnPeriodCheckEnd() {
    m_PassportPeriodWindow->Clear();
    StoreManager::Products passes = Shop().GetProducts(StoreDefine::eProductType::Passport);
    std::ranges::copy(Shop().GetProducts(StoreDefine::eProductType::Premium), std::back_inserter(passes));
    for (PassportPeriods::Row& row : PassportPeriods::Collect(passes, GameSystem::Inst()->ServerTime())) {
        m_PassportPeriodWindow->Add(std::move(row.m_Title), std::move(row.m_PeriodDate), std::move(row.m_RepeatDate));
    }
    ChangePeriodStep(ePeriodStep::Period);
}

void MenuPurchaseHistoryUI::OnClickToggleButtonCallBack() {
    m_Scroll->ForceApply();
}
