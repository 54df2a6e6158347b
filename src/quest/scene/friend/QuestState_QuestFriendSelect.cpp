/*
 * Runs the choice of a support as a step machine that OnStateUpdate advances: fetch the friend
 * list if needed, load the child scene, bind the screen, wait until it has closed, unload the
 * scene and return the next state. The request step is left by its callback, not by polling.
 * Clicks only store a pick and start the closing animation; UpdateMain chooses the destination
 * once the screen reports its end. The pick itself travels through the global parameters, while
 * the owner learns only whether one was made.
 */
#include "quest/scene/friend/QuestState_QuestFriendSelect.h"

#include "assets/sprites/SpriteManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "party/friends/FriendManager.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/friend/QuestFriendSelectUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

// The saved index may point past the parties that exist, so it is checked first. With three
// parties and a saved index of 3, the request gets -1 instead of a party's ID.
int64_t ChosenPartyMngID() {
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    const int index = LocalSaveData::Inst()->SelectedPartyIndex();
    return HasIndex(parties, index) ? parties[index]->MngID() : -1;
}

} // namespace

void QuestState_QuestFriendSelect::OnDispose() {
    GameSystem::Inst()->SpriteMng()->ForceSetCacheClearFlg(SpriteManager::eSpriteType::AchievementImage);
    m_UI = nullptr;
}

int QuestState_QuestFriendSelect::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::Request_Wait: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadStart:
        SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
        // The step changes in the same update that starts the load, so the load is asked for once
        // and LoadWait only polls it.
        ChangeStep(eStep::LoadWait);
        break;
    case eStep::LoadWait:
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID)) {
            SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            GameSystem::Inst()->RequesetUnloadUnusedAssets(true);
            // Back to None before returning, so a further update without a new OnStateEnter would
            // just give STAY.
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    }
    return STAY;
}

void QuestState_QuestFriendSelect::UpdateFirst() {
    const QuestManager& quests = *GameSystem::Inst()->QuestMng();
    const Ref<QuestData> quest = quests.GetQuestData(quests.GetSelectQuest().QuestID());
    m_IsNpcOnly = quest && quest->m_Param.m_IsNpcOnly != 0;
    const FriendManager& friends = *GameSystem::Inst()->FriendMng();
    // An NPC-only quest skips the friend list. Otherwise the list at hand is reused if it holds at
    // least one available support and the owner has not reserved a new one: 0 supports lead to a
    // request, and so do 12 with a reservation.
    if (m_IsNpcOnly || (friends.GetFriendListNumAvailableUserSupportData() > 0 && !m_Owner.IsReserveFriendList())) {
        ChangeStep(eStep::LoadStart);
        return;
    }
    // The answer may come inside the request: the step is set first.
    ChangeStep(eStep::Request_Wait);
    // The reservation is used up when the request is sent, whatever its result, so the next visit
    // can reuse the list.
    m_Owner.SetIsReserveFriendList(false);
    GameSystem::Inst()->FriendMng()->Request_GetAll(FriendDefine::eGetAllType::Both,
                                                    Bind(this, &QuestState_QuestFriendSelect::OnResponse_GetAll),
                                                    ChosenPartyMngID(), false, false);
}

void QuestState_QuestFriendSelect::OnResponse_GetAll(bool) {
    // The error flag is ignored: after a failed request the screen still opens, with the list that
    // the manager then has.
    ChangeStep(eStep::LoadStart);
}

void QuestState_QuestFriendSelect::UpdatePlayIn() {
    m_UI = UIUtility::GetMenuComponent<QuestFriendSelectUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    // The step stays PlayIn when the component is not found, so the lookup is repeated on the next
    // update.
    if (!m_UI) {
        return;
    }
    m_UI->Setup();
    m_UI->OnClickButton = Bind(this, &QuestState_QuestFriendSelect::OnClickButtonCallback);
    m_UI->OnClickReloadButton = Bind(this, &QuestState_QuestFriendSelect::OnClickReloadButtonCallback);
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_QuestFriendSelect::OnClickBackButton));
    m_UI->PlayIn();
    GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(eTutorialTipsListDB::FIRST_QUEST);
    // Main is entered only with m_UI set, which is why UpdateMain and the click handlers use it
    // without a check.
    ChangeStep(eStep::Main);
}

void QuestState_QuestFriendSelect::UpdateMain() {
    if (!m_UI->IsMenuEnd()) {
        return;
    }
    // A shortcut leaves the quest scene altogether, so the owner's start confirmation flag is left
    // as it was.
    if (Header()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        // Both a pick and the header's back lead to the confirmation; this flag tells them apart,
        // being true only when a support was picked.
        m_Owner.SetIsQuestStartConfirm(m_UI->SelectButton() == QuestFriendSelectUI::eButton::Friend);
        m_NextState = QuestMain::STATE_QUEST_CONFIRM;
    }
    SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
    ChangeStep(eStep::UnloadChildSceneWait);
}

void QuestState_QuestFriendSelect::OnClickButtonCallback() {
    GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    // Copied out before the screen closes, because OnDispose drops m_UI.
    global.SetQuestFriendData(m_UI->SelectFriendData());
    global.SetQuestUserSupportData(m_UI->SelectSupport());
    global.SetQuestNpcID(m_UI->NpcID());
    GoToMenuEnd();
}

void QuestState_QuestFriendSelect::OnClickBackButton(bool) {
    GoToMenuEnd();
}

void QuestState_QuestFriendSelect::GoToMenuEnd() {
    // The scene info closes only for a shortcut; on the way back to the confirmation it stays
    // open.
    if (Header()->IsSelectedShortCut()) {
        Header()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}

// The step stays Main during a reload. Unlike the request in UpdateFirst, this one passes true as
// its last argument and answers to OnReload.
void QuestState_QuestFriendSelect::OnClickReloadButtonCallback() {
    GameSystem::Inst()->FriendMng()->Request_GetAll(FriendDefine::eGetAllType::Both,
                                                    Bind(this, &QuestState_QuestFriendSelect::OnReload),
                                                    ChosenPartyMngID(), false, true);
}

void QuestState_QuestFriendSelect::OnReload(bool isError) {
    GameSystem& game = *GameSystem::Inst();
    // A failed reload has shown its own error; only a reload that went through says that the list is new.
    if (!isError) {
        game.CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::QuestFriendListReloadTitle,
                                  eText_MessageDB::QuestFriendListReloadMessage);
    }
    // Done after a failed reload too: the list is drawn again and the time of the request is
    // recorded in either case.
    m_UI->Refresh();
    game.GlobalParam()->SetLastSupportRequest(game.ServerTime());
}
