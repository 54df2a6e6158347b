/*
 * Picks loading tips at random. Play collects the tips of one category and the common ones, then
 * ChangeText shows one; each later call moves on from m_NowIndex by a random step. With nothing
 * collected, both texts are cleared.
 */
#include "ui/framework/overlays/loading/LoadingUITipsWindow.h"

#include "data/master/DatabaseManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"

FIELDS(LoadingUITipsWindow, m_Title, m_Text);
METHODS(LoadingUITipsWindow, OnClickTipsWindow);

void LoadingUITipsWindow::Play(eTipsCategory category) {
    m_ParamList.clear();
    for (const TipsDB_Param& tip : GameSystem::Inst()->DbMng()->TipsLoadingDB().m_Params) {
        if (tip.m_Category == category || tip.m_Category == eTipsCategory::Common) {
            m_ParamList.push_back(tip);
        }
    }
    m_NowIndex = -1;
    ChangeText();
}

void LoadingUITipsWindow::ChangeText() {
    const int count = Count(m_ParamList);
    if (count == 0) {
        m_Title->SetText("");
        m_Text->SetText("");
        return;
    }
    // The step never comes round to this tip, or to the one before it.
    const int longestStep = std::max(1, count - 2);
    // With 5 tips the step is 1 to 3: from index 4, a step of 3 gives 7 % 5 = 2. A single tip is
    // shown again.
    m_NowIndex = m_NowIndex < 0 ? Random::Range(0, count) : (m_NowIndex + Random::Range(1, longestStep + 1)) % count;
    m_Title->SetText(m_ParamList[m_NowIndex].m_Title);
    m_Text->SetText(m_ParamList[m_NowIndex].m_Text);
}
