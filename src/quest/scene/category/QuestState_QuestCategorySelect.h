/*
 * Declares the state that owns the category screen's life, from loading its child scene to
 * unloading it, with one update method for most steps and callbacks for what the player does.
 */
#pragma once

#include "quest/scene/QuestState.h"

class QuestCategorySelectUI;

/// The top list of the quest scene: the main story, the events, and the fixed categories.
class QuestState_QuestCategorySelect : public QuestState {
public:
    // Steps run in this order. None stands before entry and after the unload; QuestNotice waits
    // for its callback.
    enum class eStep { None = -1, First, LoadWait, PlayIn, QuestNotice, Unlock, Main, UnloadChildSceneWait };

    explicit QuestState_QuestCategorySelect(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_CATEGORY_SELECT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    // Only drops the handle; the screen goes with its child scene.
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickCategoryCallBack();
    void OnConfirmQuestNotice();

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdatePlayIn();
    void UpdateUnlock();
    void UpdateMain();
    bool SetupUI();
    void _GotoMenuEnd();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::QuestCategorySelectUI;
    Handle<QuestCategorySelectUI> m_UI;
};
