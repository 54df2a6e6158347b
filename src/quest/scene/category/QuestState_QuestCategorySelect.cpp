/*
 * Runs the quest scene's top list as a chain of steps polled from OnStateUpdate: the screen is
 * loaded as a child scene and set up, the notice and the unlocks pass, and then a choice is
 * awaited. A click or the back button only stores m_NextState and starts the play-out. UpdateMain
 * notices the end of that, the child scene is unloaded, and only then is the stored state
 * returned. The choice itself reaches the next state through the SelectQuest held by the quest
 * manager.
 */
#include "quest/scene/category/QuestState_QuestCategorySelect.h"

#include "goals/mission/MissionManager.h"
#include "quest/map/QuestMapScene.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/category/QuestCategorySelectUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/Unlock.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using QuestDefine::eUICategory;

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

int QuestState_QuestCategorySelect::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::QuestNotice: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Unlock: UpdateUnlock(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            // The step goes back to None before the id is returned, so a further update would do
            // nothing and return STAY.
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

void QuestState_QuestCategorySelect::UpdateFirst() {
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
    m_Owner.QuestMapScene().Destory();
    // The clean-up of unused assets is skipped when this state directly follows the scene's
    // initial state.
    if (m_Owner.PrevStateID() != QuestMain::STATE_INIT) {
        GameSystem::Inst()->RequesetUnloadUnusedAssets();
    }
    ChangeStep(eStep::LoadWait);
}

void QuestState_QuestCategorySelect::UpdateLoadWait() {
    if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
        SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
        ChangeStep(eStep::PlayIn);
    }
}

void QuestState_QuestCategorySelect::UpdatePlayIn() {
    // The screen's component may not be found yet. SetupUI then fails before changing anything
    // else, and as the step stays PlayIn, the next update tries again.
    if (!SetupUI()) {
        return;
    }
    // Without a notice the close action runs at once, and moves on to the unlocks.
    ChangeStep(eStep::QuestNotice);
    // QuestNotice is set before this call because the callback may run inside it and move on to
    // Unlock. Set afterwards, it would overwrite Unlock, and no update leaves the QuestNotice step
    // by itself.
    if (!Quests().OpenNoticeMessage(Bind(this, &QuestState_QuestCategorySelect::OnConfirmQuestNotice))) {
        ChangeStep(eStep::Unlock);
    }
}

void QuestState_QuestCategorySelect::OnConfirmQuestNotice() {
    PlayUnlock();
    ChangeStep(eStep::Unlock);
}

void QuestState_QuestCategorySelect::UpdateUnlock() {
    const Unlock& unlock = *GameSystem::Inst()->GetUnlock();
    if (unlock.IsPlaying()) {
        return;
    }
    // Main is entered even when an unlock result leads elsewhere, since only that step watches for
    // the end of the play-out and starts the unload.
    ChangeStep(eStep::Main);
    if (FollowUnlockResult()) {
        _GotoMenuEnd();
    }
}

void QuestState_QuestCategorySelect::UpdateMain() {
    if (m_UI->IsMenuEnd()) {
        SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
        ChangeStep(eStep::UnloadChildSceneWait);
    }
}

bool QuestState_QuestCategorySelect::SetupUI() {
    m_UI = UIUtility::GetMenuComponent<QuestCategorySelectUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    m_UI->Setup(m_Owner.HorizontalScrollNormalizedPosition());
    m_UI->OnClickQuestUICategory().Add(Bind(this, &QuestState_QuestCategorySelect::OnClickCategoryCallBack));
    Header()->Open();
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_QuestCategorySelect::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Home, eSceneInfo::Quest);
    m_UI->PlayIn();
    PlayInChara(QuestMain::STATE_QUEST_CATEGORY_SELECT);

    SelectQuest& sq = Quests().GetSelectQuest();
    // Clears the choice of an earlier visit, so the next states see only what
    // OnClickCategoryCallBack fills in.
    sq.Reset();
    return true;
}

void QuestState_QuestCategorySelect::OnClickCategoryCallBack() {
    SelectQuest& sq = Quests().GetSelectQuest();
    // The row's position is kept in the owner because the screen is unloaded; SetupUI hands it
    // back on the next visit.
    m_Owner.SetHorizontalScrollNormalizedPosition(m_UI->ScrollNormalizedPosition());
    sq.SetCategory(m_UI->SelectQuestUICategory());
    sq.SetEventType(m_UI->SelectEventType());

    if (sq.Category() == eUICategory::Chapter) {
        m_Owner.BGLoadCommon(true);
        m_NextState = QuestMain::STATE_QUEST_MAINPART_SELECT;
        _GotoMenuEnd();
        return;
    }
    // Needs the category and event type set above, as it works from the SelectQuest. A movie or
    // ADV result leaves the quest scene instead of opening another of its lists.
    const eSceneID transit = GameStateUtility::SetupQuestTransit(sq);
    if (transit == eSceneID::MoviePlay || transit == eSceneID::ADV) {
        sq.SetupEvent(-1, -1, -1, sq.EventType());
        m_Owner.SetNextTransitSceneID(transit);
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        _GotoMenuEnd();
        return;
    }
    switch (sq.Category()) {
    case eUICategory::Offer:
        sq.SetOfferTitleType(eTitleType::None);
        m_Owner.BGLoadCommon(true);
        m_NextState = QuestMain::STATE_QUEST_OFFER_SELECT;
        break;
    case eUICategory::Chara:
        sq.SetCharaID(-1);
        m_Owner.BGLoadCommon(true);
        m_NextState = QuestMain::STATE_QUEST_CHARA_SELECT;
        break;
    default:
        if (Quests().IsQuestMap(sq.EventType())) {
            sq.SetGroupID(-1);
            m_NextState = QuestMain::STATE_QUEST_MAP;
        } else {
            m_NextState = QuestMain::STATE_QUEST_GROUP_SELECT;
            // A negative event type has no background to load: type 12, if it is not a map, loads
            // the background of event 12, while -1 goes to the group list without loading one.
            if (sq.EventType() >= 0) {
                m_Owner.BGLoadEvent(sq.EventType(), true);
            }
        }
        break;
    }
    PlayOutChara(m_NextState);
    _GotoMenuEnd();
}

void QuestState_QuestCategorySelect::OnClickBackButton(bool isCallFromShortCut) {
    // The Quest shortcut points to the scene already open, so the selection is dropped and the
    // list stays. Otherwise the way leads to Town.
    if (isCallFromShortCut && Header()->SelectedShortCutButton() == GlobalUI::eShortCutButton::Quest) {
        Header()->ResetSelectedShortCut();
        return;
    }
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    m_Owner.SetNextTransitSceneID(eSceneID::Town);
    _GotoMenuEnd();
}

// m_NextState must be set before this call: the scene info closes only when the whole quest scene
// is left, not between its states.
void QuestState_QuestCategorySelect::_GotoMenuEnd() {
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL) {
        Header()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}
