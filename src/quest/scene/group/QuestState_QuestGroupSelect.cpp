/*
 * Drives the choice of a group in an event: load the child scene alongside the owner's additive
 * event scene, renew expired point event data, bind the screen, show a notice and unlocks, then
 * wait for a choice. Click handlers set m_NextState and start the closing animation. UpdateMain
 * notices its end and unloads the scene, and only after that does OnStateUpdate return the next
 * state.
 */
#include "quest/scene/group/QuestState_QuestGroupSelect.h"

#include "goals/mission/MissionManager.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/scene/QuestEventAdditiveUIScene.h"
#include "quest/scene/group/QuestGroupSelectUI.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/Unlock.h"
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

int QuestState_QuestGroupSelect::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    // This step and QuestNotice are left by callbacks, so an update has nothing to do in them.
    case eStep::PointEventRequestWait:
    case eStep::QuestNotice: break;
    case eStep::First:
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
        // Both loads start together, and UpdateLoadWait holds the activation until both are done.
        m_Owner.QuestEventAdditiveUIScene()->LoadIfExistUISetting(true);
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Unlock: UpdateUnlock(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

void QuestState_QuestGroupSelect::UpdateLoadWait() {
    if (!SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID) ||
        m_Owner.QuestEventAdditiveUIScene()->IsLoading()) {
        return;
    }
    SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
    const int64_t pointEventID = QuestUtility::GetPointEventID(Quests().GetSelectQuest().EventType());
    // An ID of -1 means that the event type has no point event. Data that has not expired is used
    // as it is, without a request.
    if (pointEventID != -1 && Quests().IsExpiredPointEventData(pointEventID)) {
        // The answer may come at once: the step is set first.
        ChangeStep(eStep::PointEventRequestWait);
        Quests().Request_PointEventGet(pointEventID, Bind(this, [this] { ChangeStep(eStep::PlayIn); }));
        return;
    }
    ChangeStep(eStep::PlayIn);
}

void QuestState_QuestGroupSelect::UpdatePlayIn() {
    const QuestEventAdditiveUIScene& companion = *m_Owner.QuestEventAdditiveUIScene();
    // The screen waits for the event scene's animation as well as its loading, so the two do not
    // play in over each other.
    if (companion.IsLoading() || companion.IsPlayingAnim()) {
        return;
    }
    m_UI = UIUtility::GetMenuComponent<QuestGroupSelectUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return;
    }
    m_UI->Setup(Quests().GetSelectQuest().EventType());
    m_UI->OnClickButton().Add(Bind(this, &QuestState_QuestGroupSelect::OnClickButton));
    Header()->Open();
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_QuestGroupSelect::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Quest);
    m_UI->PlayIn();
    PlayInChara(QuestMain::STATE_QUEST_GROUP_SELECT);
    m_IsVoicePlayed = false;
    // Set before the call, so that a confirmation arriving inside it is not overwritten by
    // QuestNotice. When false comes back there is no notice to wait for, and the state goes
    // straight on to Unlock.
    ChangeStep(eStep::QuestNotice);
    if (!Quests().OpenNoticeMessage(Bind(this, &QuestState_QuestGroupSelect::OnConfirmQuestNotice))) {
        ChangeStep(eStep::Unlock);
    }
}

void QuestState_QuestGroupSelect::OnConfirmQuestNotice() {
    // Started before the step changes, so that UpdateUnlock finds it playing and waits for its
    // end.
    PlayUnlock();
    ChangeStep(eStep::Unlock);
}

void QuestState_QuestGroupSelect::UpdateUnlock() {
    const Unlock& unlock = *GameSystem::Inst()->GetUnlock();
    if (unlock.IsPlaying()) {
        return;
    }
    // Main comes first because UpdateMain is what notices the end of the screen, also when the
    // unlock result closes it right away.
    ChangeStep(eStep::Main);
    if (FollowUnlockResult()) {
        GotoMenuEnd();
        return;
    }
    // The help page opens by itself only when a URL comes back. While it is open, IsReadyPlayVoice
    // holds the voice back.
    if (!QuestUtility::GetHelpURLIfNotOccurred(Quests().GetSelectQuest().EventType()).empty()) {
        m_UI->OpenURL();
    }
}

void QuestState_QuestGroupSelect::UpdateMain() {
    // Once per entry: UpdatePlayIn resets the flag, and the voice waits for the first update in
    // which the screen is ready.
    if (!m_IsVoicePlayed && m_UI->IsReadyPlayVoice()) {
        m_Owner.QuestEventAdditiveUIScene()->PlayVoice(false);
        m_IsVoicePlayed = true;
    }
    if (m_UI->IsMenuEnd()) {
        SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
        ChangeStep(eStep::UnloadChildSceneWait);
    }
}

void QuestState_QuestGroupSelect::OnClickButton() {
    const bool hasGroup = !m_UI->EventGroupDataList().empty();
    switch (m_UI->SelectButton()) {
    case QuestGroupSelectUI::eButton::Group:
        Quests().GetSelectQuest().SetGroupID(m_UI->SelectGroupID());
        // The former quest is cleared, since it may belong to another group than the one just
        // picked.
        Quests().GetSelectQuest().SetQuestID(-1);
        m_NextState = QuestMain::STATE_QUEST_SELECT;
        PlayOutChara(m_NextState);
        break;
    case QuestGroupSelectUI::eButton::Shop:
    case QuestGroupSelectUI::eButton::Chest:
        if (hasGroup) {
            Unbuilt(m_UI->SelectButton() == QuestGroupSelectUI::eButton::Chest
                        ? "the shop opened on an event group's chest"
                        : "the shop opened on an event group's limited trades");
        }
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        m_Owner.SetNextTransitSceneID(eSceneID::Shop);
        break;
    case QuestGroupSelectUI::eButton::None: m_NextState = QuestMain::STATE_QUEST_CATEGORY_SELECT; break;
    }
    GotoMenuEnd();
}

void QuestState_QuestGroupSelect::OnClickBackButton(bool isCallFromShortCut) {
    if (isCallFromShortCut) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        m_NextState = QuestMain::STATE_QUEST_CATEGORY_SELECT;
        PlayOutChara(m_NextState);
        // Going back to the categories also asks for the common background; a shortcut leaves the
        // scene and skips this.
        m_Owner.BGLoadCommon(true);
    }
    GotoMenuEnd();
}

void QuestState_QuestGroupSelect::GotoMenuEnd() {
    // The scene info stays open only on the way into a group's quests. The header's back with no
    // group picked closes it, and so does a group pick overridden by a move out of the scene.
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL ||
        m_UI->SelectButton() != QuestGroupSelectUI::eButton::Group) {
        Header()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}
