/*
 * Flips a flag on a click, shows or hides the mark to match, and notifies only when the flag
 * changes.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/ui/ShortFields.h"

SHORT_FIELDS(Toggle, m_IsOn, m_Mark, m_OnValueChanged);

void Toggle::SetIsOn(bool on) {
    if (on != m_IsOn) {
        SetIsOnWithoutNotify(on);
        m_OnValueChanged(on);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    if (m_Mark) {
        m_Mark->SetActive(on);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnEnable() {
    Super::OnEnable();
    // Brings the mark into line with the stored flag, without telling listeners.
    SetIsOnWithoutNotify(m_IsOn);
}
