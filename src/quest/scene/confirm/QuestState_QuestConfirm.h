#pragma once

#include "quest/model/QuestOrderProcess.h"
#include "quest/scene/QuestState.h"

class CorvelwwwParam;
class PartyEditUI;

/// The party for the chosen quest: first a check and edit of the party, then, once a support is chosen, the start
/// confirmation that orders the quest and leaves for the battle.
class QuestState_QuestConfirm : public QuestState {
public:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    explicit QuestState_QuestConfirm(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_CONFIRM; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override;
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnClickButton_Edit();
    void OnClickButton_Confirm();
    void OnDecideNameChange(const std::string& partyName);
    void RequestPartySet(Callback<> callback);
    void QuestOrder();
    void OnOrderSuccess();
    void OnOrderFailed(QuestDefine::eReturnLogAdd result);
    void GoToMenuEnd();
    void RequestQuestStartVoice();
    void Request_BattlePartySetName(int partyIndex, const std::string& partyName, Callback<> callback);
    void OnResponse_BattlePartySetName(const Ref<CorvelwwwParam>& response);

private:
    void ChangeStep(eStep step) { m_Step = step; }
    bool SetupUI();
    void UpdateMain();
    int ChooseNextState();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::PartyEditUI;
    Handle<PartyEditUI> m_UI;
    QuestOrderProcess m_QuestOrderProcess;
    std::string m_RequestPartyName;
    /// The last order was refused for the quest's period or its order limit.
    bool m_IsOutOfPeriod = false;
};
