#pragma once

#include "quest/scene/QuestState.h"

class QuestMainPartSelectUI;
class ResourcePrefetch;

/// The parts of the main story; a part leads to the quests of its chapter to show first, or to its chapters when a
/// chapter's opening is due.
class QuestState_QuestMainPartSelect : public QuestState {
public:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    explicit QuestState_QuestMainPartSelect(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_MAINPART_SELECT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override;
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void ChangeStep(eStep step) { m_Step = step; }
    bool SetupAndPlayUI();
    void OnClickPartButton();
    void GotoMenuEnd();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::QuestMainPartSelectUI;
    Handle<QuestMainPartSelectUI> m_UI;
    /// The parts' pictures, read while the screen loads and held while it is up.
    Ref<ResourcePrefetch> m_PicturesRead;
};
