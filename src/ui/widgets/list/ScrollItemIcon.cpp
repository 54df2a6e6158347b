/*
 * Ties a list entry to the cell that shows it and passes clicks and holds on to the entry and to
 * listeners.
 */
#include "ui/widgets/list/ScrollItemIcon.h"

#include "ui/framework/CustomButton.h"

FIELDS(ScrollItemIcon, m_IsDark, m_IsEnableClick, m_IsEnableHold, m_Button);
METHODS(ScrollItemIcon, OnClickCallBack, OnHoldCallBack);

void ScrollItemData::RefreshItem() {
    if (m_Icon) {
        // Draws whatever entry the cell holds now, which need not be this one.
        m_Icon->Refresh();
    }
}

void ScrollItemIcon::SetItemData(const Ref<ScrollItemData>& data) {
    m_Data = data;
    // The entry must not be null. It knows its cell before ApplyData runs.
    m_Data->SetIcon(this);
    ApplyData();
}

void ScrollItemIcon::ApplyData() {
    if (!m_Button) {
        m_Button = GetComponent<CustomButton>();
    }
    if (m_Button) {
        m_Button->SetInteractable(!m_IsDark);
    }
}

bool ScrollItemIcon::IsButtonAsApplied() const {
    return m_Button && m_Button->Interactable() != m_IsDark;
}

void ScrollItemIcon::OnClickCallBack() {
    if (!m_IsEnableClick) {
        return;
    }
    // Held here, because the click may fill the list anew.
    if (const Ref<ScrollItemData> data = m_Data) {
        // The entry acts first, and the listeners hear of the click afterwards.
        data->OnClickItemCallBack();
    }
    m_OnClickIcon(this);
}

void ScrollItemIcon::OnHoldCallBack() {
    if (m_IsEnableHold) {
        m_OnHoldIcon(this);
    }
}
