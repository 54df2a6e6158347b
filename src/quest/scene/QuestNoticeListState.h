#pragma once

#include "quest/scene/QuestState.h"

class MenuUIBase;

/// A list state that shows the quest notices and the unlocks they lead to before the player chooses: the character
/// and offer lists. The derived state sets its screen up and answers its buttons.
class QuestNoticeListState : public QuestState {
public:
    enum class eStep { None = -1, First, LoadWait, PlayIn, QuestNotice, Unlock, Main, UnloadChildSceneWait };

    QuestNoticeListState(QuestMain& owner, eChildSceneID childSceneID)
        : QuestState(owner), m_ChildSceneID(childSceneID) {}

    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;

protected:
    /// Finds, sets up and plays in the screen; false while it is not there yet.
    virtual bool SetupAndPlayUI() = 0;
    virtual MenuUIBase* Screen() const = 0;
    /// Closes the header's information when the scene goes or nothing was chosen, and plays the screen out.
    virtual void GotoMenuEnd() = 0;
    std::string SceneName() const;
    /// Opens the header with this state's back.
    void OpenHeader();

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdatePlayIn();
    void UpdateUnlock();
    void OnConfirmQuestNotice();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID;
};
