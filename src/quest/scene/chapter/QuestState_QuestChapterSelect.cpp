/*
 * Runs the chapter screen as one state of the quest scene. OnStateUpdate loads the child scene and
 * the background, sets up the screen, lets its celebrations finish, then shows the notice and any
 * unlocks before it settles in Main. A click, a back button or an unlock result stores m_NextState
 * and starts the screen's closing. Main waits for that to end and unloads the child scene, and
 * only then is m_NextState returned.
 */
#include "quest/scene/chapter/QuestState_QuestChapterSelect.h"

#include "goals/mission/MissionManager.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/chapter/QuestChapterSelectUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/Unlock.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

namespace {

using QuestDefine::eDifficulty;

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

/// The quest that a chosen chapter opens on: its extra quest to play, else its last.
int QuestToOpen(const ChapterData& chapter) {
    // A chapter without quests gives -1.
    const int last = chapter.m_QuestIDs.empty() ? -1 : chapter.m_QuestIDs.back();
    if (!Quests().IsExistTrialAndCollect(chapter)) {
        return last;
    }
    // The trial is tested first, so once it is cleared the collect quest is chosen, even if that
    // is cleared too. With the trial open, a cleared chapter gives the trial and any other its
    // last quest.
    if (Quests().IsClearQuest(chapter.m_TrialQuestID)) {
        return chapter.m_CollectQuestID;
    }
    return Quests().CheckChapterCleared(chapter) ? chapter.m_TrialQuestID : last;
}

} // namespace

int QuestState_QuestChapterSelect::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    // Nothing to poll here: the notice is left through OnConfirmQuestNotice.
    case eStep::QuestNotice: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::ChapterAnim:
        if (m_UI->IsIdle()) {
            OpenNotice();
        }
        break;
    case eStep::Unlock: UpdateUnlock(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        // The state changes only after the child scene is gone, so the next state does not start
        // beside it.
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

void QuestState_QuestChapterSelect::UpdateFirst() {
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
    m_Owner.BGLoadPart(Quests().ChapterIdToPart(Quests().GetSelectQuest().ChapterID()), true);
    ChangeStep(eStep::LoadWait);
}

void QuestState_QuestChapterSelect::UpdateLoadWait() {
    // Both loads run side by side, and the scene is activated only when the background is ready as
    // well.
    if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID) &&
        !GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
        SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
        ChangeStep(eStep::PlayIn);
    }
}

void QuestState_QuestChapterSelect::UpdatePlayIn() {
    // Until the screen's component can be found this fails without side effects and is tried again
    // next frame.
    if (!SetupUI()) {
        return;
    }
    if (m_UI->IsPlayChapterAnim()) {
        ChangeStep(eStep::ChapterAnim);
        return;
    }
    OpenNotice();
}

bool QuestState_QuestChapterSelect::SetupUI() {
    m_UI = UIUtility::GetMenuComponent<QuestChapterSelectUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    const int chapterID = Quests().GetSelectQuest().ChapterID();
    // An opening plays when one was requested for a coming chapter, or when the part has one that
    // is still to be played.
    const bool playOpenAnim =
        m_Owner.IsComingSoonAnim() || Quests().CheckPlayOpenChapter(Quests().ChapterIdToPart(chapterID));
    // The request is used up here, and the clear's id after Setup has read it, so that a later
    // visit does not replay them.
    m_Owner.SetIsComingSoonAnim(false);
    m_UI->Setup(chapterID, m_Owner.ClearAnimChapterId() != -1, playOpenAnim);
    m_Owner.SetClearAnimChapterId(-1);
    m_UI->OnClickChapter().Add(Bind(this, &QuestState_QuestChapterSelect::OnClickChapter));
    Header()->Open();
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_QuestChapterSelect::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Quest);
    // Comes last, since the screen needs its list and its listeners before its steps start.
    m_UI->PlayIn();
    return true;
}

void QuestState_QuestChapterSelect::OpenNotice() {
    // Set before the call, so that a confirmation arriving during it is not overwritten. When
    // there is no notice to show, the callback is not awaited.
    ChangeStep(eStep::QuestNotice);
    if (!Quests().OpenNoticeMessage(Bind(this, &QuestState_QuestChapterSelect::OnConfirmQuestNotice))) {
        ChangeStep(eStep::Unlock);
    }
}

void QuestState_QuestChapterSelect::OnConfirmQuestNotice() {
    PlayUnlock();
    ChangeStep(eStep::Unlock);
}

void QuestState_QuestChapterSelect::UpdateUnlock() {
    const Unlock& unlock = *GameSystem::Inst()->GetUnlock();
    if (unlock.IsPlaying()) {
        return;
    }
    // Set before the result is followed, because Main is the step that notices the screen has
    // closed.
    ChangeStep(eStep::Main);
    if (!FollowUnlockResult()) {
        return;
    }
    // After the story, the scene opens on the chapters again.
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL) {
        GameSystem::Inst()->GlobalParam()->SetIsChapterSelectStart(true);
    }
    _GotoMenuEnd();
}

void QuestState_QuestChapterSelect::UpdateMain() {
    if (m_UI->IsMenuEnd()) {
        // The screen's own back goes where the header's back goes, rather than nowhere.
        if (m_NextState == STAY && m_UI->SelectButton() == QuestChapterSelectUI::eButton::Back) {
            m_NextState = QuestMain::STATE_QUEST_SELECT;
            m_Owner.BGLoadChapter(Quests().GetSelectQuest().ChapterID(), true);
        }
        // The pictures and sounds are released while the scene still exists, before its unloading
        // starts.
        m_UI->Destroy();
        SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
        ChangeStep(eStep::UnloadChildSceneWait);
    }
}

void QuestState_QuestChapterSelect::OnClickChapter() {
    m_NextState = QuestMain::STATE_QUEST_SELECT;
    const int chosen = m_UI->SelectChapterId();
    // The record is taken at the chapter's last open difficulty. If there is none, the earlier
    // selection and background stay, and the screen still closes towards the quest list.
    if (const Ref<ChapterData> chapter = Quests().GetChapterData(chosen, Quests().GetLastOpenDifficulty(chosen))) {
        Quests().GetSelectQuest().SetupChapter(chapter->m_ChapterID, QuestToOpen(*chapter));
        m_Owner.BGLoadChapter(chapter->m_ChapterID, true);
    }
    _GotoMenuEnd();
}

void QuestState_QuestChapterSelect::OnClickBackButton(bool isCallFromShortCut) {
    // A shortcut leaves the quest scene altogether, so no chapter background is loaded for it.
    if (isCallFromShortCut) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        m_NextState = QuestMain::STATE_QUEST_SELECT;
        m_Owner.BGLoadChapter(Quests().GetSelectQuest().ChapterID(), true);
    }
    _GotoMenuEnd();
}

void QuestState_QuestChapterSelect::_GotoMenuEnd() {
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL) {
        Header()->CloseSceneInfo();
    }
    // Only starts the closing. UpdateMain carries on when the screen reports its end.
    m_UI->PlayOut();
}
