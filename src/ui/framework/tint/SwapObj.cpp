/*
 * Hides all nodes at the start except the current one; after that, a swap touches just the old and
 * the new.
 */
#include "ui/framework/tint/SwapObj.h"

FIELDS(SwapObj, m_CurrentIdx, m_Objs, m_IgnoreCustomButton);

void SwapObj::Swap(int idx) {
    // An empty list also gives 0, and SetShown then does nothing.
    const int wanted = Has(idx) ? idx : 0;
    if (wanted == m_CurrentIdx) {
        return;
    }
    SetShown(m_CurrentIdx, false);
    m_CurrentIdx = wanted;
    SetShown(m_CurrentIdx, true);
}

void SwapObj::OnStart() {
    for (int i = 0; i < Count(m_Objs); ++i) {
        SetShown(i, false);
    }
    SetShown(m_CurrentIdx, true);
}

void SwapObj::SetShown(int idx, bool shown) {
    if (Has(idx)) {
        m_Objs[idx]->SetActive(shown);
    }
}
