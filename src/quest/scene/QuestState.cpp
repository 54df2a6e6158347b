/*
 * Decides which picture stands beside a quest screen, the master's or the event's own, and follows
 * the end of the unlocks. PlayInChara and PlayOutChara both take their answer from
 * NextStateToUISetting, so they agree on what belongs to a state. FollowUnlockResult turns a
 * result into m_NextState, which the derived state returns once its screen is gone.
 */
#include "quest/scene/QuestState.h"

#include "data/master/DatabaseManager.h"
#include "goals/mission/MissionManager.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/QuestEventAdditiveUIScene.h"
#include "quest/tables/ChapterUISettingDB.h"
#include "quest/tables/EventQuestUISettingDB.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/Unlock.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/MasterDisplayUI.h"

using eMode = eEventQuestUISettingCharaDispMode;

void QuestState::NextStateToUISetting(int nextState, eMode& mode, int& charaID,
                                      const EventQuestUISettingDB_Param*& param) {
    // Chara with an ID of -1 stands for the master's picture. It is also what remains when the
    // selection has no settings row.
    mode = eMode::Chara;
    charaID = -1;
    param = nullptr;
    switch (nextState) {
    case QuestMain::STATE_QUEST_CHARA_SELECT:
    case QuestMain::STATE_QUEST_OFFER_SELECT:
    case QuestMain::STATE_QUEST_MAINPART_SELECT: return;
    case QuestMain::STATE_QUEST_GROUP_SELECT:
    case QuestMain::STATE_QUEST_SELECT: break;
    default: mode = eMode::Hidden; return;
    }
    const SelectQuest& selection = GameSystem::Inst()->QuestMng()->GetSelectQuest();
    if (selection.Category() != QuestDefine::eUICategory::Chapter) {
        param = selection.GetUISetting(nextState == QuestMain::STATE_QUEST_SELECT);
        if (param) {
            mode = param->m_CharaDispMode;
            charaID = param->m_CharaID;
        }
        return;
    }
    const ChapterUISettingDB_Param* row =
        ChapterUISettingDB_Ext::GetParam(DatabaseManager::Current().GetChapterUISettingDB(), selection.ChapterID());
    // Only a row whose flag is not 1 hides the picture; a chapter without a row keeps the master.
    if (row && row->m_IsDisplayMirelo != 1) {
        mode = eMode::Hidden;
    }
}

void QuestState::PlayInChara(int nextState) {
    eMode mode{};
    int charaID = -1;
    const EventQuestUISettingDB_Param* param = nullptr;
    NextStateToUISetting(nextState, mode, charaID, param);
    const Handle<MasterDisplayUI>& master = m_Owner.MasterUI();
    QuestEventAdditiveUIScene& companion = *m_Owner.QuestEventAdditiveUIScene();
    if (mode == eMode::Chara && charaID == -1) {
        if (master) {
            master->PlayIn();
        }
        companion.PlayOut();
    } else if (mode == eMode::Chara || mode == eMode::Writer) {
        // Writer comes here whatever its ID, even -1, while Chara needs a real one: Chara with 12
        // shows the event's picture, Chara with -1 the master.
        if (master) {
            master->PlayOut();
        }
        companion.PlayIn(param);
    } else {
        if (master) {
            master->PlayOut();
        }
        companion.PlayOut();
    }
}

void QuestState::PlayOutChara(int nextState) {
    eMode mode{};
    int charaID = -1;
    const EventQuestUISettingDB_Param* param = nullptr;
    NextStateToUISetting(nextState, mode, charaID, param);
    const Handle<MasterDisplayUI>& master = m_Owner.MasterUI();
    QuestEventAdditiveUIScene& companion = *m_Owner.QuestEventAdditiveUIScene();
    if (mode == eMode::Chara && charaID == -1) {
        companion.PlayOut();
        return;
    }
    if (master) {
        master->PlayOut();
    }
    // Only Chara hands the next row over, so that the scene can weigh it before playing out;
    // Writer and Hidden play out regardless.
    if (mode == eMode::Chara) {
        companion.PlayOutOnCondition(param);
    } else {
        companion.PlayOut();
    }
}

void QuestState::PlayUnlock(bool disableGotoCharaQuest) {
    GameSystem::Inst()->GetUnlock()->Play(Unlock::eStartPoint::CharaADV, false, disableGotoCharaQuest);
}

bool QuestState::FollowUnlockResult() {
    switch (GameSystem::Inst()->GetUnlock()->GetResult()) {
    // The handler sets m_NextState before true is returned, so the caller can start closing its
    // screen at once.
    case Unlock::eResult::Success_GotoCharaQuest: OnGotoCharaQuest(); return true;
    case Unlock::eResult::Success_GotoADV: OnGotoADV(); return true;
    default: GameSystem::Inst()->MissionMng()->ExecuteReserveGetAll(); return false;
    }
}

void QuestState::OnGotoADV() {
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    m_Owner.SetNextTransitSceneID(GameStateUtility::SetupQuestToAdvTransit(-1, false));
}

void QuestState::OnGotoCharaQuest() {
    m_NextState = QuestMain::STATE_QUEST_CHARA_SELECT;
    m_Owner.SetNextTransitSceneID(GameStateUtility::SetupCharaQuestTransit());
    // For the character list the setting is Chara with -1, so only the event's picture leaves and
    // the master stays.
    PlayOutChara(m_NextState);
    m_Owner.BGLoadCommon(true);
}

void QuestState::OnCanceledPartyEditSave() {
    GameSystem::Inst()->GetGlobalUI()->ResetSelectedShortCut();
}
