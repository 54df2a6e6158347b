/*
 * Holds the state in which the player picks one of an event's groups: its steps, its handlers for
 * the screen and the header, and the handle of the screen.
 */
#pragma once

#include "quest/scene/QuestState.h"

class QuestGroupSelectUI;

/// The groups of an event; a group leads to its quests.
class QuestState_QuestGroupSelect : public QuestState {
public:
    // PointEventRequestWait is passed over when no data has to be renewed; None is both the start
    // value and the rest after unloading.
    enum class eStep {
        None = -1,
        First,
        LoadWait,
        PointEventRequestWait,
        PlayIn,
        QuestNotice,
        Unlock,
        Main,
        UnloadChildSceneWait
    };

    explicit QuestState_QuestGroupSelect(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_GROUP_SELECT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateLoadWait();
    void UpdatePlayIn();
    void UpdateUnlock();
    void UpdateMain();
    void OnConfirmQuestNotice();
    void OnClickButton();
    void GotoMenuEnd();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::QuestGroupSelectUI;
    // Set in the PlayIn step; the later steps and the click handlers rely on it.
    Handle<QuestGroupSelectUI> m_UI;
    bool m_IsVoicePlayed = false;
};
