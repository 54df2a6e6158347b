/*
 * Drives the quest list screen as a chain of steps that OnStateUpdate polls. It loads the screen's
 * child scene together with any quest map and event background, plays the screen in, works through
 * tips, notices and unlocks, then idles in Main. The click handlers store m_NextState and start
 * the closing animation through GotoMenuEnd. UpdateMain notices when the menu has ended and
 * unloads the child scene, and only then is m_NextState returned to the caller. The shared
 * SelectQuest record carries the choice to the states that follow.
 */
#include "quest/scene/select/QuestState_QuestSelect.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TutorialIds.h"
#include "goals/mission/MissionManager.h"
#include "net/APIUtility.h"
#include "quest/map/QuestMapScene.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/scene/QuestEventAdditiveUIScene.h"
#include "quest/scene/select/QuestSelectUI.h"
#include "quest/tables/EventQuestUISettingDB.h"
#include "shop/scene/ShopMain.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/Unlock.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

using QuestDefine::eUICategory;

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

// Returned by reference, so what the handlers set here stays in place for the states that read the
// selection next.
SelectQuest& Selection() {
    return Quests().GetSelectQuest();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

// Returns STAY until the child scene is unloaded. PopupWait does nothing here, because the popup
// callbacks move the step on.
int QuestState_QuestSelect::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::PopupWait:
    case eStep::PrepareErrorWait: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait_0: UpdateLoadWait0(); break;
    case eStep::LoadWait_1:
        if (GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Unlock: UpdateUnlock(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    case eStep::PrepareError:
        APIUtility::ShowErrorWindowTitle(nullptr, "通信エラーが発生しました。");
        // Moves on at once so that the error window is opened a single time and not on every
        // update.
        ChangeStep(eStep::PrepareErrorWait);
        break;
    }
    return STAY;
}

void QuestState_QuestSelect::UpdateFirst() {
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
    const SelectQuest& sq = Selection();
    // The flag is true only when the event type has a quest map and its preparation really began;
    // UpdateLoadWait0 uses it to decide whether to wait for the map.
    m_WasStartedPrepareQuestMap = Quests().IsQuestMap(sq.EventType()) &&
                                  m_Owner.QuestMapScene().Prepare(sq.EventType(), m_Owner.QuestLandMarkUITemplate());
    if (m_Owner.QuestEventAdditiveUIScene()->LoadIfExistUISetting(!m_WasStartedPrepareQuestMap)) {
        PlayOutChara(QuestMain::STATE_QUEST_SELECT);
    }
    const EventQuestUISettingDB& table = DatabaseManager::Current().GetEventQuestUISettingDB();
    // The group's own row wins over the event type's row. The fallback runs only when the group
    // has no row, so a group row with an empty background name loads nothing here.
    const EventQuestUISettingDB_Param* row = EventQuestUISettingDB_Ext::GetParamByGroupID(table, sq.GroupID());
    if (sq.EventType() >= 0) {
        if (!row) {
            row = EventQuestUISettingDB_Ext::GetParamByEventType(table, sq.EventType());
        }
        if (row && !row->m_BackGroundName.empty()) {
            m_Owner.BGLoadEvent(row, true);
        }
    }
    ChangeStep(eStep::LoadWait_0);
}

void QuestState_QuestSelect::UpdateLoadWait0() {
    const QuestMapScene& map = m_Owner.QuestMapScene();
    // Tested before the completion checks, so a failed map preparation leaves this step at once
    // instead of waiting for the other loads.
    if (map.IsPrepareError()) {
        ChangeStep(eStep::PrepareError);
        return;
    }
    // The child scene and the companion event UI must both be loaded, and the map too if
    // UpdateFirst started it. Only then is the child scene activated.
    if (!SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID) ||
        (m_WasStartedPrepareQuestMap && !map.IsCompletePrepare()) || m_Owner.QuestEventAdditiveUIScene()->IsLoading()) {
        return;
    }
    SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
    const Handle<LoadingUI>& loading = GameSystem::Inst()->GetLoadingUI();
    // An overlay has to finish closing in LoadWait_1 before the screen plays in; without one that
    // step is skipped.
    if (loading->IsOverlay()) {
        loading->Close();
        ChangeStep(eStep::LoadWait_1);
        return;
    }
    ChangeStep(eStep::PlayIn);
}

void QuestState_QuestSelect::UpdatePlayIn() {
    const QuestEventAdditiveUIScene& companion = *m_Owner.QuestEventAdditiveUIScene();
    // SetupAndPlayUI stands last so that it does not run while the companion scene loads or
    // animates. When it finds no UI yet it returns false, and the next update tries again.
    if (companion.IsLoading() || companion.IsPlayingAnim() || !SetupAndPlayUI()) {
        return;
    }
    ChangeStep(PlayPopup());
}

bool QuestState_QuestSelect::SetupAndPlayUI() {
    m_UI = UIUtility::GetMenuComponent<QuestSelectUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    global.SetQuestFriendData(nullptr);
    global.SetQuestUserSupportData(nullptr);
    m_UI->Setup();
    // The handlers are bound before PlayIn, so they are in place when the screen starts to appear.
    m_UI->OnClickQuestButton = [this] { return OnClickQuestButton(); };
    m_UI->OnClickChapterButton = Bind(this, &QuestState_QuestSelect::OnClickChapterButton);
    m_UI->OnClickShopButton = Bind(this, &QuestState_QuestSelect::OnClickShopButton);
    Header()->Open();
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_QuestSelect::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Quest);
    m_UI->PlayIn();
    PlayInChara(QuestMain::STATE_QUEST_SELECT);
    // Lets UpdateMain play one voice for each time the screen is set up.
    m_IsVoicePlayed = false;
    return true;
}

// Returns the step that the caller must set. A tips window comes first; closing it calls this
// method again through OnCompleteTipsWindow, and that second pass goes on to the notices.
QuestState_QuestSelect::eStep QuestState_QuestSelect::PlayPopup() {
    TutorialManager& tutorial = *GameSystem::Inst()->TutorialMng();
    if (tutorial.GetRequestTipsBonusCraft()) {
        // Cleared before the window opens, because the second pass must find no request left.
        tutorial.SetRequestTipsBonusCraft(false);
        if (tutorial.OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_BONUS_CRAFT,
                                                 Bind(this, &QuestState_QuestSelect::OnCompleteTipsWindow))) {
            return eStep::PopupWait;
        }
    }
    // Without a notice the close action runs at once, so the step that it sets must not be overwritten.
    ChangeStep(eStep::PopupWait);
    if (Quests().OpenNoticeMessage(Bind(this, &QuestState_QuestSelect::OnConfirmQuestNotice))) {
        return eStep::PopupWait;
    }
    return eStep::Unlock;
}

void QuestState_QuestSelect::OnCompleteTipsWindow() {
    ChangeStep(PlayPopup());
}

// The unlock has to be started before UpdateUnlock next runs, since that method takes "not
// playing" to mean finished.
void QuestState_QuestSelect::OnConfirmQuestNotice() {
    PlayUnlock();
    ChangeStep(eStep::Unlock);
}

void QuestState_QuestSelect::UpdateUnlock() {
    const Unlock& unlock = *GameSystem::Inst()->GetUnlock();
    if (unlock.IsPlaying()) {
        return;
    }
    // Main is set before the result is followed, because only UpdateMain watches for the end of
    // the menu that GotoMenuEnd closes. In that case the help page is not opened.
    ChangeStep(eStep::Main);
    if (FollowUnlockResult()) {
        GotoMenuEnd();
        return;
    }
    if (!QuestUtility::GetHelpURLFromGroupIDIfNotOccurred(Selection().GroupID()).empty()) {
        m_UI->OpenURL();
    }
}

void QuestState_QuestSelect::UpdateMain() {
    // Chapter voices come from the screen and those of other categories from the companion event
    // UI, but both wait until the screen reports ready.
    if (!m_IsVoicePlayed && m_UI->IsReadyPlayVoice()) {
        if (Selection().Category() == eUICategory::Chapter) {
            m_UI->PlayVoice();
        } else {
            m_Owner.QuestEventAdditiveUIScene()->PlayVoice(true);
        }
        m_IsVoicePlayed = true;
    }
    if (m_UI->IsMenuEnd()) {
        SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
        ChangeStep(eStep::UnloadChildSceneWait);
    }
}

// The result goes back to QuestSelectUI, where false keeps the screen open.
bool QuestState_QuestSelect::OnClickQuestButton() {
    return m_QuestOrderProcess.Order(m_UI->SelectQuestID(), -1, -1, -1, true,
                                     Bind(this, &QuestState_QuestSelect::OnOrderSuccess),
                                     Bind(this, &QuestState_QuestSelect::OnOrderFailed));
}

// A quest that is only a story leaves for the story's scene through COMMON_STATE_FINAL; any other
// goes to the confirmation. If the quest data is not found, the story id is -1.
void QuestState_QuestSelect::OnOrderSuccess() {
    m_IsAdvOnly = m_QuestOrderProcess.IsAdvOnly();
    if (m_IsAdvOnly) {
        const Ref<QuestData> quest = Quests().GetQuestData(m_UI->SelectQuestID());
        const int story = quest ? quest->m_Param.m_AdvID_Prev : -1;
        GameSystem::Inst()->GlobalParam()->SetAdvParam(story, eSceneID::Quest, true);
        m_Owner.SetNextTransitSceneID(GameStateUtility::GetSceneFromADVID(story));
    }
    m_Owner.SetIsQuestStartConfirm(false);
    SelectQuest& sq = Selection();
    // Character and chapter quests leave the stored event id untouched.
    if (sq.Category() != eUICategory::Chara && sq.Category() != eUICategory::Chapter) {
        sq.SetEventID(m_UI->SelectEventID());
    }
    sq.SetQuestID(m_UI->SelectQuestID());
    m_NextState = m_IsAdvOnly ? GameStateMain::COMMON_STATE_FINAL : QuestMain::STATE_QUEST_CONFIRM;
    PlayOutChara(m_NextState);
    GotoMenuEnd();
}

// The reason is ignored: each failure reported here leads back to STATE_INIT.
void QuestState_QuestSelect::OnOrderFailed(QuestDefine::eReturnLogAdd) {
    m_NextState = QuestMain::STATE_INIT;
    GotoMenuEnd();
    PlayOutChara(QuestMain::STATE_INIT);
}

void QuestState_QuestSelect::OnClickChapterButton() {
    m_NextState = QuestMain::STATE_QUEST_CHAPTER_SELECT;
    PlayOutChara(m_NextState);
    GotoMenuEnd();
}

// The reservation tells the shop what to open: the group's chest for the chest button, otherwise
// its trade group. Without group data the shop is entered with no reservation.
void QuestState_QuestSelect::OnClickShopButton() {
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    m_Owner.SetNextTransitSceneID(eSceneID::Shop);
    if (const Ref<EventGroupData>& group = m_UI->CurrentGroupData()) {
        if (m_UI->SelectButton() == QuestSelectUI::eButton::Chest) {
            ShopMainBase::ReserveTransitChest(group->m_ChestID);
        } else {
            ShopMainBase::ReserveTransitLimitTrade(group->m_TradeGroupID);
        }
    }
    GotoMenuEnd();
}

void QuestState_QuestSelect::OnClickBackButton(bool isCallFromShortCut) {
    // A shortcut leaves the quest scene altogether, so the selection and the background stay as
    // they are.
    if (isCallFromShortCut) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        GotoMenuEnd();
        return;
    }
    SelectQuest& sq = Selection();
    // The group is forgotten for every category; the choice below depends on the category and
    // event type alone.
    sq.SetGroupID(-1);
    switch (sq.Category()) {
    case eUICategory::Offer:
        m_NextState = QuestMain::STATE_QUEST_OFFER_SELECT;
        m_Owner.BGLoadCommon(true);
        break;
    case eUICategory::Chara:
        m_NextState = QuestMain::STATE_QUEST_CHARA_SELECT;
        m_Owner.BGLoadCommon(true);
        break;
    case eUICategory::Chapter:
        m_NextState = QuestMain::STATE_QUEST_MAINPART_SELECT;
        m_Owner.BGLoadCommon(true);
        break;
    default:
        // Map events go back to their map with the background closed. Others go to the group list,
        // and a negative event type keeps the current background.
        if (Quests().IsQuestMap(sq.EventType())) {
            m_NextState = QuestMain::STATE_QUEST_MAP;
            m_Owner.BGClose();
        } else {
            m_NextState = QuestMain::STATE_QUEST_GROUP_SELECT;
            if (sq.EventType() >= 0) {
                m_Owner.BGLoadEvent(sq.EventType(), true);
            }
        }
        break;
    }
    PlayOutChara(m_NextState);
    GotoMenuEnd();
}

// m_NextState must be set before this call, as it decides whether the header's scene info closes
// too. The step is not changed here: UpdateMain picks up the end of the animation.
void QuestState_QuestSelect::GotoMenuEnd() {
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL) {
        Header()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}
