/*
 * Holds the step machine of a child-scene state. OnStateEnter restarts it at First, and ChangeStep
 * only stores the new step, so the work tied to a step has to be done by the update, not by the
 * change itself.
 */
#pragma once

#include "quest/scene/QuestState.h"

class QuestChapterSelectUI;

/// The chapters of a story part; a chapter leads to its quests.
class QuestState_QuestChapterSelect : public QuestState {
public:
    enum class eStep {
        None = -1,
        First,
        LoadWait,
        PlayIn,
        ChapterAnim,
        QuestNotice,
        Unlock,
        Main,
        UnloadChildSceneWait
    };

    explicit QuestState_QuestChapterSelect(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_CHAPTER_SELECT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    // Only the handle is cleared; the step keeps its value until OnStateEnter sets it again.
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdatePlayIn();
    void UpdateUnlock();
    void UpdateMain();
    bool SetupUI();
    void OpenNotice();
    void OnConfirmQuestNotice();
    void OnClickChapter();
    void _GotoMenuEnd();

    // None lies below the first step, so before OnStateEnter the state is in no working step.
    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::QuestChapterSelectUI;
    Handle<QuestChapterSelectUI> m_UI;
};
