/*
 * Declares a state that loads or reuses the character picker and waits in Main until it closes. It
 * has no unloading step and no handle of its own, because the owner keeps the picker.
 */
#pragma once

#include "quest/scene/QuestState.h"

/// The character picker for one slot of the party on the confirmation.
class QuestState_CharaListPartyEdit : public QuestState {
public:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main };

    explicit QuestState_CharaListPartyEdit(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_CHARALIST_PARTY_EDIT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;
    // Called directly for a plain back press, and handed over as a callback for a shortcut.
    void GoToMenuEnd();

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdatePlayIn();
    int UpdateMain();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::CharaListUI;
};
