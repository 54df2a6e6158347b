/*
 * Runs the story part select as a step machine: it loads the child scene and the pictures, plays
 * the menu in, waits for its end, unloads the scene and returns m_NextState. A tapped part sets up
 * the chapter selection and leads to the chapter select or straight to the quests. Back leads to
 * the category select or, from a shortcut, to the final state. Both handlers choose m_NextState,
 * play the character out and call GotoMenuEnd; the Main step then learns of the finished play-out
 * through IsMenuEnd.
 */
#include "quest/scene/part/QuestState_QuestMainPartSelect.h"

#include "assets/sprites/SpriteManager.h"
#include "platform/assets/Resources.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/scene/part/QuestMainPartSelectUI.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

int QuestState_QuestMainPartSelect::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
        // The parts' pictures are built in and load in the frame that shows the list: read on a worker while the
        // screen loads, they cost that frame no read of the disk.
        m_PicturesRead = SpriteManager::ReadQuestPartImagesAhead();
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait:
        // A scene that has loaded first is held back until the pictures are read as well, so the
        // list cannot show before them.
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID) && m_PicturesRead->IsDone()) {
            SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn:
        // The step is kept while the menu cannot be found, and the setup is tried again on the
        // next update.
        if (SetupAndPlayUI()) {
            ChangeStep(eStep::Main);
        }
        break;
    case eStep::Main:
        if (m_UI->IsMenuEnd()) {
            SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
            ChangeStep(eStep::UnloadChildSceneWait);
        }
        break;
    case eStep::UnloadChildSceneWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            // The pictures are let go only once the unload is complete, so they outlast the screen
            // that shows them.
            m_PicturesRead = nullptr;
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

void QuestState_QuestMainPartSelect::OnDispose() {
    m_UI = nullptr;
    // Dropped here too, for a state that is disposed of before it reaches the end of its unload
    // step.
    m_PicturesRead = nullptr;
}

bool QuestState_QuestMainPartSelect::SetupAndPlayUI() {
    m_UI = UIUtility::GetMenuComponent<QuestMainPartSelectUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    m_UI->Setup();
    m_UI->OnClickQuestPart().Add(Bind(this, &QuestState_QuestMainPartSelect::OnClickPartButton));
    Header()->Open();
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_QuestMainPartSelect::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Quest);
    PlayInChara(QuestMain::STATE_QUEST_MAINPART_SELECT);
    m_UI->PlayIn();
    return true;
}

void QuestState_QuestMainPartSelect::OnClickPartButton() {
    SelectQuest& selection = Quests().GetSelectQuest();
    // The selection has to be set up first, since the chapter it picks is read by both the opening
    // check and the background load.
    QuestUtility::SetupSelectQuestChapterFirstView(selection, m_UI->SelectPart());
    // The check takes a part, so the chosen chapter is turned back into one. When an opening is
    // due, the chapter select comes next and no chapter background is loaded here.
    if (Quests().CheckPlayOpenChapter(Quests().ChapterIdToPart(selection.ChapterID()))) {
        m_NextState = QuestMain::STATE_QUEST_CHAPTER_SELECT;
    } else {
        m_NextState = QuestMain::STATE_QUEST_SELECT;
        m_Owner.BGLoadChapter(selection.ChapterID(), true);
    }
    // The character's play-out is given the next state, so it has to come after the choice above.
    PlayOutChara(m_NextState);
    GotoMenuEnd();
}

void QuestState_QuestMainPartSelect::OnClickBackButton(bool isCallFromShortCut) {
    if (isCallFromShortCut) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        m_Owner.BGLoadCommon(true);
        Header()->CloseSceneInfo();
        m_NextState = QuestMain::STATE_QUEST_CATEGORY_SELECT;
    }
    PlayOutChara(m_NextState);
    GotoMenuEnd();
}

void QuestState_QuestMainPartSelect::GotoMenuEnd() {
    // On the way to the chapter select or the quest select the scene info stays open.
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL || m_NextState == QuestMain::STATE_QUEST_CATEGORY_SELECT) {
        Header()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}
