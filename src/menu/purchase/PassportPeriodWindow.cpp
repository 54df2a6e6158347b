/*
 * Keeps a scroll list of passes, each with a title, an end date and a renewal date. The owner
 * calls Clear, then Add for each pass, then opens the window; each row copies its texts from its
 * data object into its labels in ApplyData.
 */
#include "menu/purchase/PassportPeriodWindow.h"

#include "platform/ui/Text.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/text/TextField.h"

FIELDS(PassportPeriodWindow, m_UnitParentTransform, m_ScrollView);
REQUIRED(PassportPeriodWindow, m_ScrollView);
FIELDS(PassportPeriodUnit, m_Title, m_TextField_Period, m_TextField_Repeat);

void PassportPeriodWindow::SetupList() {
    // Rows are added while the window is still hidden, before its first frame.
    if (!std::exchange(m_IsSetup, true)) {
        m_ScrollView->Setup();
    }
}

void PassportPeriodWindow::Clear() {
    SetupList();
    m_ScrollView->RemoveAllData();
}

bool PassportPeriodWindow::Add(std::string titleText, std::string periodDateText, std::string repeatDateText) {
    // This node is not among the required fields, so it may be unset. It serves only as a check
    // here: the rows go to the scroll view.
    if (!m_UnitParentTransform) {
        return false;
    }
    SetupList();
    m_ScrollView->AddItem(
        MakeRef<PassportPeriodData>(std::move(titleText), std::move(periodDateText), std::move(repeatDateText)));
    return true;
}

void PassportPeriodUnit::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& row = *m_Data.As<PassportPeriodWindow::PassportPeriodData>();
    SetTitleText(row.m_titleText);
    SetPeriodDateText(row.m_periodDateText);
    SetRepeatDateText(row.m_repeatDateText);
}

// None of the row's three labels is a required field, so each setter skips a label that is not
// set.
void PassportPeriodUnit::SetTitleText(std::string_view text) {
    // The pass's name, as the store's answer gives it.
    if (m_Title) {
        m_Title->SetServedText(text);
    }
}

void PassportPeriodUnit::SetPeriodDateText(std::string_view text) {
    if (m_TextField_Period) {
        m_TextField_Period->SetValue(text);
    }
}

void PassportPeriodUnit::SetRepeatDateText(std::string_view text) {
    if (m_TextField_Repeat) {
        m_TextField_Repeat->SetValue(text);
    }
}
