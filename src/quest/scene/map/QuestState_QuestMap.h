/*
 * Declares a quest state whose progress is held in m_Step: entering sets First, and the updates
 * move on from there. The map, the menu, the request and the notice call back into the public
 * handlers, which change the step or the next state between updates. m_UI is empty until the
 * PlayIn step finds the menu, and OnDispose lets go of it.
 */
#pragma once

#include "quest/map/QuestMapHandler.h"
#include "quest/scene/QuestState.h"

class QuestSelectUI;

/// The quest map of an event: its newly opened points open, the server hears which groups were seen, and a tap on
/// a point opens that group's quests.
class QuestState_QuestMap : public QuestState {
public:
    // LoadWait_1 is skipped when no loading overlay is up, and PrepareError branches off from
    // LoadWait_0 when the map fails to prepare.
    enum class eStep {
        None = -1,
        First,
        LoadWait_0,
        LoadWait_1,
        PlayIn,
        PlayIn_MapWait,
        PlayIn_APIWait,
        QuestNotice,
        Unlock,
        Main,
        UnloadChildSceneWait,
        PrepareError,
        PrepareErrorWait
    };

    explicit QuestState_QuestMap(QuestMain& owner) : QuestState(owner) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_MAP; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    void OnTapQuestMapObj(const QuestMapHandler::PointData& pointData);
    void OnClickButtonCallBack();
    void OnResponse_Read();
    void OnConfirmQuestNotice();
    eStep Step() const { return m_Step; }

private:
    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait0();
    void UpdatePlayIn();
    void UpdatePlayInMapWait();
    void PostPlayIn();
    void UpdateUnlock();
    void UpdateMain();
    bool SetupAndPlayUI();
    bool Request_Read();
    void GotoMenuEnd();
    QuestMapHandler& Map() const;

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::QuestSelectUI;
    Handle<QuestSelectUI> m_UI;
};
