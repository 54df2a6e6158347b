#pragma once

#include "quest/scene/QuestMain.h"

struct EventQuestUISettingDB_Param;
enum class eEventQuestUISettingCharaDispMode;

/// A state of the quest scene.
class QuestState : public GameStateBase {
public:
    explicit QuestState(QuestMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

    /// Which picture stands beside the screen of a state.
    static void NextStateToUISetting(int nextState, eEventQuestUISettingCharaDispMode& mode, int& charaID,
                                     const EventQuestUISettingDB_Param*& param);
    /// Shows the picture of the state whose screen opens.
    void PlayInChara(int nextState);
    /// Hides what the next state does not show.
    void PlayOutChara(int nextState);
    /// The player refused to save a party: the shortcut that asked to leave is dropped.
    void OnCanceledPartyEditSave();

protected:
    /// The scene owns its states.
    QuestMain& m_Owner;
    int m_NextState = STAY;
};
