/*
 * Holds the state that lets the player choose a support: its steps, the handlers it gives to the
 * screen, the header and the friend manager, and the handle of the screen it opens as a child
 * scene.
 */
#pragma once

#include "quest/scene/QuestState.h"

class QuestFriendSelectUI;

/// The support for the quest; it always leads back to the confirmation.
class QuestState_QuestFriendSelect : public QuestState {
public:
    enum class eStep { None = -1, First, Request_Wait, LoadStart, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    explicit QuestState_QuestFriendSelect(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_FRIEND_SELECT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override;
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickButtonCallback();
    void OnClickReloadButtonCallback();
    void OnReload(bool isError);
    void OnResponse_GetAll(bool isError);

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdatePlayIn();
    void UpdateMain();
    void GoToMenuEnd();

    // Updates do nothing while this is None; OnStateEnter sets First.
    eStep m_Step = eStep::None;
    bool m_IsNpcOnly = false;
    eChildSceneID m_ChildSceneID = eChildSceneID::QuestFriendSelectUI;
    // Found in the PlayIn step and cleared in OnDispose.
    Handle<QuestFriendSelectUI> m_UI;
};
