/*
 * Connects the offer title screen to the quest selection. SetupAndPlayUI finds the screen, fills
 * it and plays it in. A tapped title is written to the selection and leads to the quest select,
 * while back leads to the category select or, from a shortcut, to the final state. Both handlers
 * set m_NextState before they call GotoMenuEnd, which reads it.
 */
#include "quest/scene/offer/QuestState_QuestOfferSelect.h"

#include "quest/model/QuestManager.h"
#include "quest/scene/offer/QuestOfferSelectUI.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

SelectQuest& Selection() {
    return GameSystem::Inst()->QuestMng()->GetSelectQuest();
}

} // namespace

bool QuestState_QuestOfferSelect::SetupAndPlayUI() {
    m_UI = UIUtility::GetMenuComponent<QuestOfferSelectUI>(SceneName());
    if (!m_UI) {
        return false;
    }
    // The title held in the selection is passed in, so that the list scrolls to it when the player
    // returns.
    m_UI->Setup(Selection().OfferTitleType());
    m_UI->OnClickButton().Add(Bind(this, &QuestState_QuestOfferSelect::OnClickButtonCallBack));
    OpenHeader();
    m_UI->PlayIn();
    PlayInChara(QuestMain::STATE_QUEST_OFFER_SELECT);
    return true;
}

MenuUIBase* QuestState_QuestOfferSelect::Screen() const {
    return m_UI.Get();
}

void QuestState_QuestOfferSelect::OnClickButtonCallBack() {
    Selection().SetOfferTitleType(m_UI->SelectedTitle());
    // The quest chosen before may belong to another title, so it is reset to -1.
    Selection().SetQuestID(-1);
    m_Owner.BGLoadOffer(m_UI->SelectedTitle(), true);
    m_NextState = QuestMain::STATE_QUEST_SELECT;
    PlayOutChara(m_NextState);
    GotoMenuEnd();
}

void QuestState_QuestOfferSelect::OnClickBackButton(bool isCallFromShortCut) {
    if (isCallFromShortCut) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        m_NextState = QuestMain::STATE_QUEST_CATEGORY_SELECT;
        m_Owner.BGLoadCommon(true);
        PlayOutChara(m_NextState);
    }
    GotoMenuEnd();
}

void QuestState_QuestOfferSelect::GotoMenuEnd() {
    // No chosen button means that the player is going back, so the scene info closes. After a
    // tapped title it stays open for the quest select.
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL || m_UI->SelectButton() == QuestOfferSelectUI::eButton::None) {
        GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}
