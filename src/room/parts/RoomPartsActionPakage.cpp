/*
 * Keeps running actions packed at the front of a fixed-size table: slots 0 to m_Num - 1 are
 * filled, and the loops rely on that when they use a slot without a null check. Entering, updating
 * and removing all keep the remaining actions in their order.
 */
#include "room/parts/RoomPartsActionPakage.h"

RoomPartsActionPakage::RoomPartsActionPakage() : m_Table(TABLE_SIZE) {}

void RoomPartsActionPakage::EntryAction(std::unique_ptr<IRoomPartsAction> paction, uint32_t fuid) {
    if (!paction || m_Table.empty()) {
        return;
    }
    if (paction->m_Type != eRoomPartsAction::Bind) {
        const IRoomPartsAction& entering = *paction;
        for (int i = 0; i < m_Num; ++i) {
            const IRoomPartsAction& running = *m_Table[i];
            // Comparing through references gives the class of the object itself. The newcomer
            // takes over the slot, and the old action is destroyed without PartsCancel.
            if (typeid(running) == typeid(entering)) {
                m_Table[i] = std::move(paction);
                return;
            }
        }
    }
    // When the table is full, the new action is destroyed on return.
    if (m_Num >= TABLE_SIZE) {
        return;
    }
    paction->m_UID = fuid;
    m_Table[m_Num++] = std::move(paction);
}

void RoomPartsActionPakage::PakageUpdate() {
    int kept = 0;
    for (int i = 0; i < m_Num; ++i) {
        if (!m_Table[i]->PartsUpdate()) {
            m_Table[i].reset();
            continue;
        }
        // Closes gaps in place: if the second of three actions ends, the third moves from slot 2
        // to slot 1 and m_Num becomes 2.
        if (kept != i) {
            m_Table[kept] = std::move(m_Table[i]);
        }
        ++kept;
    }
    m_Num = kept;
}

IRoomPartsAction* RoomPartsActionPakage::GetAction(uint32_t fuid) const {
    for (int i = 0; i < m_Num; ++i) {
        if (m_Table[i]->m_UID == fuid) {
            return m_Table[i].get();
        }
    }
    return nullptr;
}

void RoomPartsActionPakage::RemoveAction(const IRoomPartsAction* action) {
    for (int i = 0; i < m_Num; ++i) {
        if (m_Table[i].get() != action) {
            continue;
        }
        for (int k = i; k + 1 < m_Num; ++k) {
            m_Table[k] = std::move(m_Table[k + 1]);
        }
        m_Table[--m_Num].reset();
        return;
    }
}

void RoomPartsActionPakage::CancelAction() {
    for (int i = 0; i < m_Num; ++i) {
        m_Table[i]->m_Active = false;
        m_Table[i]->PartsCancel();
        m_Table[i].reset();
    }
    m_Num = 0;
}

void RoomPartsActionPakage::Release() {
    for (auto& action : m_Table) {
        if (action) {
            action->PartsCancel();
        }
    }
    // An empty table makes EntryAction return at once, so nothing can enter after this.
    m_Table.clear();
    m_Num = 0;
}
