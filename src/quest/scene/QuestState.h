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
    /// Starts the unlocks that a closed notice leads to; the lists of characters' quests keep their own jump to them.
    static void PlayUnlock(bool disableGotoCharaQuest = false);
    /// Follows the end of the unlocks: to a character's quests, or to a story, setting the next state; else the
    /// missions are refreshed. True when the screen is to go.
    bool FollowUnlockResult();
    /// An unlock ends with a story: the scene leaves for it.
    void OnGotoADV();
    /// An unlock asks for a character's quest: the character list comes next.
    void OnGotoCharaQuest();
    /// The player refused to save a party: the shortcut that asked to leave is dropped.
    void OnCanceledPartyEditSave();

protected:
    /// The scene owns its states.
    QuestMain& m_Owner;
    int m_NextState = STAY;
};
