#pragma once

#include "quest/scene/QuestNoticeListState.h"

class QuestCharaSelectUI;

/// The works with characters' quests and their characters; a character leads to its quests.
class QuestState_QuestCharaSelect : public QuestNoticeListState {
public:
    explicit QuestState_QuestCharaSelect(QuestMain& owner)
        : QuestNoticeListState(owner, eChildSceneID::QuestCharaSelectUI) {}

    int GetStateID() const override { return QuestMain::STATE_QUEST_CHARA_SELECT; }
    void OnDispose() override { m_UI = nullptr; }
    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    bool SetupAndPlayUI() override;
    MenuUIBase* Screen() const override;
    void GotoMenuEnd() override;
    void OnClickButtonCallBack();

    Handle<QuestCharaSelectUI> m_UI;
};
