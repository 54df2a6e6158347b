#pragma once

#include "quest/scene/QuestState.h"

/// The first state: fetches the quest lists when they are old, loads the master's picture, and chooses the first
/// screen from the selection and what the last scene handed over.
class QuestState_Init : public QuestState {
public:
    enum class eStep {
        None = -1,
        First,
        Request_Wait,
        Load_Wait,
        CheckNextQuest,
        LoadNpcUI,
        LoadNpcUI_Wait,
        LoadNpcUI_Setup,
        LoadBGWait,
        End
    };

    explicit QuestState_Init(QuestMain& owner) : QuestState(owner) {
        m_NextState = QuestMain::STATE_QUEST_CATEGORY_SELECT;
    }

    int GetStateID() const override { return QuestMain::STATE_INIT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;
    void OnClickBackButton(bool) override {}

    void OnResponse_QuestGetAll();
    void OnResponse_QuestChapterGetAll();

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdateLoadNpcUI();
    void UpdateLoadNpcUIWait();
    void UpdateLoadNpcUISetup();
    void UpdateLoadBGWait();
    /// Gives the first screen's state, 0 for none.
    int ChooseFirstState();
    int ChooseEventState(bool& isDontCloseLoadingUI);

    eStep m_Step = eStep::None;
    /// The next screen closes the loading screen itself.
    bool m_IsDontCloseLoadingUI = false;
};
