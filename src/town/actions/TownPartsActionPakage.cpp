#include "town/actions/TownPartsActionPakage.h"

#include "platform/core/Time.h"

void TownPartsActionPakage::EntryAction(Ref<ITownPartsAction> action, int uid) {
    if (!action) {
        return;
    }
    if (uid == 0) {
        const ITownPartsAction& entered = *action;
        for (int i = 0; i < m_Num; ++i) {
            const ITownPartsAction& held = *m_Table[i];
            if (typeid(held) == typeid(entered)) {
                // What the replaced action took from the town's pools goes back, so that nothing stays on screen
                // or out of its pool.
                std::exchange(m_Table[i], std::move(action))->Destory();
                return;
            }
        }
    }
    if (m_Num >= MAX_ACTION) {
        // A ninth is dropped, and gives back what it took.
        action->Destory();
        return;
    }
    action->m_UID = uid;
    m_Table[m_Num++] = std::move(action);
}

Ref<ITownPartsAction> TownPartsActionPakage::GetAction(int uid) const {
    for (int i = 0; i < m_Num; ++i) {
        if (m_Table[i]->m_UID == uid) {
            return m_Table[i];
        }
    }
    return nullptr;
}

void TownPartsActionPakage::PakageUpdate() {
    // An action may enter another while it runs: walk a copy, then keep what still runs in its order.
    const std::vector<Ref<ITownPartsAction>> running(m_Table.begin(), m_Table.begin() + m_Num);
    std::vector<Ref<ITownPartsAction>> finished;
    for (const Ref<ITownPartsAction>& action : running) {
        if (!action->PartsUpdate()) {
            finished.push_back(action);
        }
    }
    int kept = 0;
    for (int i = 0; i < m_Num; ++i) {
        if (!Contains(finished, m_Table[i])) {
            m_Table[kept++] = std::move(m_Table[i]);
        }
    }
    for (int i = kept; i < m_Num; ++i) {
        m_Table[i] = nullptr;
    }
    m_Num = kept;
}

void TownPartsActionPakage::Release() {
    for (int i = 0; i < m_Num; ++i) {
        if (const Ref<ITownPartsAction> action = std::exchange(m_Table[i], nullptr)) {
            action->Destory();
        }
    }
    m_Num = 0;
}

void TownPartsFrameEvent::Stack(int frame, CallEvent callback, int key) {
    m_Que.push_back({static_cast<float>(frame) / 30.0f, std::move(callback), key});
}

void TownPartsFrameEvent::Play() {
    std::ranges::stable_sort(m_Que, {}, &StackQue::m_Time);
    m_PlayMax = Count(m_Que);
    m_PlayIndex = 0;
    m_Times = 0;
}

bool TownPartsFrameEvent::PartsUpdate() {
    // The time is summed a frame at a time, and such a sum of thirtieths falls a hair short of the later frames (48 of
    // them come to less than 48 / 30), which would put a call a whole frame late: a call is due within a hundredth of a
    // frame of its time.
    constexpr float DUE_EARLY = 1.0f / 3000;
    while (m_PlayIndex < m_PlayMax && m_Que[m_PlayIndex].m_Time <= m_Times + DUE_EARLY) {
        const StackQue entry = m_Que[m_PlayIndex];
        if (!entry.m_Callback(entry.m_KeyCode)) {
            break;
        }
        ++m_PlayIndex;
    }
    m_Times += Time::Delta();
    return m_PlayIndex < m_PlayMax;
}
