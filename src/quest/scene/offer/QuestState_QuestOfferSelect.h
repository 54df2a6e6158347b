/*
 * Declares the offer title state on top of QuestNoticeListState, which is told the child scene to
 * use and gets the setup, the screen and the way out from the overrides here.
 */
#pragma once

#include "quest/scene/QuestNoticeListState.h"

class QuestOfferSelectUI;

/// The works with offer quests; a work leads to its offers' quests.
class QuestState_QuestOfferSelect : public QuestNoticeListState {
public:
    explicit QuestState_QuestOfferSelect(QuestMain& owner)
        : QuestNoticeListState(owner, eChildSceneID::QuestOfferSelectUI) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_OFFER_SELECT; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    bool SetupAndPlayUI() override;
    MenuUIBase* Screen() const override;
    void GotoMenuEnd() override;
    void OnClickButtonCallBack();

    // Set by SetupAndPlayUI, which returns false while the screen cannot be found.
    Handle<QuestOfferSelectUI> m_UI;
};
