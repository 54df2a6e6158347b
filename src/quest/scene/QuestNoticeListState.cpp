/*
 * Takes a list screen from loading its child scene, through the quest notice and the unlocks, to
 * the player's choice and the unloading. Each update works on the current step and gives STAY
 * until the child scene is gone, then gives m_NextState. The QuestNotice step does nothing by
 * itself: the callback handed to the quest manager moves it on.
 */
#include "quest/scene/QuestNoticeListState.h"

#include "quest/model/QuestManager.h"
#include "quest/scene/QuestEventAdditiveUIScene.h"
#include "system/GameSystem.h"
#include "system/Unlock.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/overlays/GlobalUI.h"

int QuestNoticeListState::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::QuestNotice: break;
    case eStep::First:
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait:
        // The event scene must have finished loading too, or this screen would play in ahead of
        // it.
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID) &&
            !m_Owner.QuestEventAdditiveUIScene()->IsLoading()) {
            SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Unlock: UpdateUnlock(); break;
    case eStep::Main:
        if (Screen()->IsMenuEnd()) {
            SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
            ChangeStep(eStep::UnloadChildSceneWait);
        }
        break;
    case eStep::UnloadChildSceneWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            // With the step at None further updates do nothing until OnStateEnter starts again at
            // First.
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

std::string QuestNoticeListState::SceneName() const {
    return SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName;
}

void QuestNoticeListState::OpenHeader() {
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    header->Open();
    header->SetBackButtonCallBack(Bind(this, &QuestNoticeListState::OnClickBackButton));
    header->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Quest);
}

void QuestNoticeListState::UpdatePlayIn() {
    if (!SetupAndPlayUI()) {
        return;
    }
    // The notice may close at once, calling back before it returns.
    ChangeStep(eStep::QuestNotice);
    // False means no notice was opened and no callback is awaited, so no unlock is started from
    // here either.
    if (!GameSystem::Inst()->QuestMng()->OpenNoticeMessage(Bind(this, &QuestNoticeListState::OnConfirmQuestNotice))) {
        ChangeStep(eStep::Unlock);
    }
}

void QuestNoticeListState::OnConfirmQuestNotice() {
    // These lists are where a character's quests are chosen: the unlocks do not jump there themselves.
    PlayUnlock(true);
    ChangeStep(eStep::Unlock);
}

void QuestNoticeListState::UpdateUnlock() {
    if (GameSystem::Inst()->GetUnlock()->IsPlaying()) {
        return;
    }
    // Main is entered even when the unlocks lead elsewhere, because only that step waits for the
    // screen to end and unloads its scene.
    ChangeStep(eStep::Main);
    if (FollowUnlockResult()) {
        GotoMenuEnd();
    }
}
