/*
 * Shows the button's node only while rendering is allowed and there are story ids, rechecking
 * whenever either changes.
 */
#include "room/ui/ADVButton.h"

#include "ui/framework/CustomButton.h"

FIELDS(ADVButton, m_Button);

void ADVButton::SetScheduleAdvIDs(std::vector<int> ids) {
    m_ScheduleAdvIDs = std::move(ids);
    SetEnableRender(m_IsEnableRender);
}

void ADVButton::SetEnableRender(bool flg) {
    m_IsEnableRender = flg;
    GetNode()->SetActive(flg && !m_ScheduleAdvIDs.empty());
}
