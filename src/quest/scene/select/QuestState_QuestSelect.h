/*
 * Declares the quest list state, whose private step advances inside OnStateUpdate while the public
 * handlers are called by the UI, the popups and the order process. Those handlers pick the next
 * state, which is returned only after the child scene is gone.
 */
#pragma once

#include "quest/model/QuestOrderProcess.h"
#include "quest/scene/QuestState.h"

class QuestSelectUI;

/// The quest list: a picked quest is checked and handed to the party confirmation, or to its story.
class QuestState_QuestSelect : public QuestState {
public:
    // Steps mostly run in this order, but LoadWait_1 and PopupWait can be skipped. PrepareError
    // branches off LoadWait_0.
    enum class eStep {
        None = -1,
        First,
        LoadWait_0,
        LoadWait_1,
        PlayIn,
        PopupWait,
        Unlock,
        Main,
        UnloadChildSceneWait,
        PrepareError,
        PrepareErrorWait
    };

    explicit QuestState_QuestSelect(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_SELECT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    // Drops the handle to the UI, which SetupAndPlayUI looks up anew.
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    bool OnClickQuestButton();
    void OnClickChapterButton();
    void OnClickShopButton();
    void OnOrderSuccess();
    void OnOrderFailed(QuestDefine::eReturnLogAdd result);
    void OnCompleteTipsWindow();
    void OnConfirmQuestNotice();

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait0();
    void UpdatePlayIn();
    void UpdateUnlock();
    void UpdateMain();
    bool SetupAndPlayUI();
    // Gives the next step instead of leaving it set, so callers pass the result to ChangeStep.
    eStep PlayPopup();
    void GotoMenuEnd();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::QuestSelectUI;
    Handle<QuestSelectUI> m_UI;
    QuestOrderProcess m_QuestOrderProcess;
    bool m_IsAdvOnly = false;
    bool m_WasStartedPrepareQuestMap = false;
    bool m_IsVoicePlayed = false;
};
