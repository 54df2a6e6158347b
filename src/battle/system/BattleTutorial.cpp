/*
 * Moves the tutorial from lesson to lesson and judges the swipe lesson from the button touches
 * recorded since the last clear.
 */
#include "battle/system/BattleTutorial.h"

BattleTutorial::eSeq BattleTutorial::ApplyNextSeq() {
    // From None (-1) the first call gives 0, the first lesson.
    m_Seq = static_cast<eSeq>(ToInt(m_Seq) + 1);
    return m_Seq;
}

void BattleTutorial::AddCommandBtnIndexHistory(int index) {
    if (!m_CommandBtnIndexHistory) {
        m_CommandBtnIndexHistory.emplace();
    }
    m_CommandBtnIndexHistory->push_back(index);
}

void BattleTutorial::ClearCommandBtnIndexHistory() {
    if (m_CommandBtnIndexHistory) {
        m_CommandBtnIndexHistory->clear();
    }
}

bool BattleTutorial::JudgeCommandBtnIndexHistory() const {
    if (!m_CommandBtnIndexHistory || m_CommandBtnIndexHistory->empty()) {
        return false;
    }
    const std::vector<int>& history = *m_CommandBtnIndexHistory;
    for (const int needed : NeedCommandBtnIndexHistory) {
        // Only the last touch has its place checked: 1, 2, 0 passes like 2, 1, 0, while 2, 1, 0, 1
        // fails.
        if (std::ranges::find(history, needed) == history.end()) {
            return false;
        }
    }
    return history.back() == NeedCommandBtnIndexHistory.back();
}
