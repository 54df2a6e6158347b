/*
 * Connects the character picker to the quest selection. The remembered character decides which
 * list opens first; a click stores a new one and leads to its quests, and the back button steps
 * from characters to works or leaves. Each way out sets m_NextState before it calls GotoMenuEnd,
 * which reads it.
 */
#include "quest/scene/chara/QuestState_QuestCharaSelect.h"

#include "quest/model/QuestManager.h"
#include "quest/scene/chara/QuestCharaSelectUI.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

SelectQuest& Selection() {
    return GameSystem::Inst()->QuestMng()->GetSelectQuest();
}

} // namespace

bool QuestState_QuestCharaSelect::SetupAndPlayUI() {
    m_UI = UIUtility::GetMenuComponent<QuestCharaSelectUI>(SceneName());
    if (!m_UI) {
        return false;
    }
    m_UI->Setup();
    m_UI->OnClickButton().Add(Bind(this, &QuestState_QuestCharaSelect::OnClickButtonCallBack));
    OpenHeader();
    // Has to come before PlayIn, which opens the works when no list is open yet; -1 stands for no
    // remembered character.
    if (Selection().CharaID() != -1) {
        m_UI->OpenCharaList(Selection().CharaID());
    }
    m_UI->PlayIn();
    PlayInChara(QuestMain::STATE_QUEST_CHARA_SELECT);
    return true;
}

MenuUIBase* QuestState_QuestCharaSelect::Screen() const {
    return m_UI.Get();
}

void QuestState_QuestCharaSelect::OnClickButtonCallBack() {
    Selection().SetCharaID(m_UI->SelectCharaID());
    // The quest selected before may belong to another character, so it is cleared along with the
    // change.
    Selection().SetQuestID(-1);
    m_Owner.BGLoadChara(m_UI->SelectCharaID(), true);
    m_NextState = QuestMain::STATE_QUEST_SELECT;
    PlayOutChara(m_NextState);
    GotoMenuEnd();
}

void QuestState_QuestCharaSelect::OnClickBackButton(bool isCallFromShortCut) {
    if (isCallFromShortCut) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        GotoMenuEnd();
    } else if (m_UI->CurrentGroup() == QuestCharaSelectUI::eGroup::Chara) {
        // This press only swaps the lists: the screen stays open and no next state is set.
        GameSystem::Inst()->GetGlobalUI()->ResetSelectedShortCut();
        m_UI->OpenTitleList();
    } else {
        m_NextState = QuestMain::STATE_QUEST_CATEGORY_SELECT;
        m_Owner.BGLoadCommon(true);
        PlayOutChara(m_NextState);
        GotoMenuEnd();
    }
}

void QuestState_QuestCharaSelect::GotoMenuEnd() {
    // The header's scene info stays open only on the way to a chosen character's quests; a
    // shortcut or a return to the categories closes it.
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL ||
        m_UI->SelectButton() != QuestCharaSelectUI::eButton::Chara) {
        GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}
