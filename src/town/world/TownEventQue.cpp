/*
 * Keeps queued commands packed at the front of a fixed table, in the order pushed.
 */
#include "town/world/TownEventQue.h"

void TownEventQue::PushComCommand(Ref<ITownEventCommand> command) {
    if (m_Num < m_Max) {
        m_Table[m_Num++] = std::move(command);
    }
}

void TownEventQue::Flush(int ran) {
    // With 5 stored, a `ran` of 2 checks the first two.
    const int checked = ran < 0 ? m_Num : std::min(ran, m_Num);
    int kept = 0;
    for (int i = 0; i < m_Num; ++i) {
        if (i >= checked || m_Table[i]->m_Enable) {
            m_Table[kept++] = std::move(m_Table[i]);
        }
    }
    for (int i = kept; i < m_Num; ++i) {
        m_Table[i] = nullptr;
    }
    m_Num = kept;
}
