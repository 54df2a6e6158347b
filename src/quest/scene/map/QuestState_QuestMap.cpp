/*
 * Runs the quest map screen as a step machine that OnStateUpdate drives. The child scene and the
 * map load side by side, the map and its menu play in, the opened group ids are sent, a notice and
 * the unlocks are shown, and then the map takes taps. The steps that wait for an answer do nothing
 * in the switch; OnResponse_Read and OnConfirmQuestNotice move them on. Taps and buttons choose
 * m_NextState and call GotoMenuEnd, which starts the menu's play-out. The Main step sees its end
 * and unloads the scene, and only after that is m_NextState returned.
 */
#include "quest/scene/map/QuestState_QuestMap.h"

#include "data/master/DatabaseManager.h"
#include "net/APIUtility.h"
#include "quest/map/QuestMapScene.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/scene/select/QuestSelectUI.h"
#include "quest/tables/EventQuestUISettingDB.h"
#include "shop/scene/ShopMain.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/Unlock.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

SelectQuest& Selection() {
    return Quests().GetSelectQuest();
}

const Handle<GlobalUI>& Header() {
    return GameSystem::Inst()->GetGlobalUI();
}

} // namespace

// Dereferences the handle without a test, so it is meant for the steps after the map's preparation
// is complete. OnResponse_Read and GotoMenuEnd test the handle themselves instead.
QuestMapHandler& QuestState_QuestMap::Map() const {
    return *m_Owner.QuestMapScene().QuestMapHndl();
}

int QuestState_QuestMap::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::PlayIn_APIWait:
    case eStep::QuestNotice:
    case eStep::PrepareErrorWait: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait_0: UpdateLoadWait0(); break;
    case eStep::LoadWait_1:
        if (GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
            ChangeStep(eStep::PlayIn);
        }
        break;
    case eStep::PlayIn: UpdatePlayIn(); break;
    case eStep::PlayIn_MapWait: UpdatePlayInMapWait(); break;
    case eStep::Unlock: UpdateUnlock(); break;
    case eStep::Main: UpdateMain(); break;
    case eStep::UnloadChildSceneWait:
        if (SceneLoader::Inst()->IsCompleteUnloadChildScene(m_ChildSceneID)) {
            // The step returns to None before the result goes out, so a further update gives STAY
            // and not the same transition again.
            ChangeStep(eStep::None);
            return m_NextState;
        }
        break;
    case eStep::PrepareError:
        APIUtility::ShowErrorWindowTitle(nullptr, "通信エラーが発生しました。");
        // Moving on at once keeps the error window from being opened again on the next update.
        ChangeStep(eStep::PrepareErrorWait);
        break;
    }
    return STAY;
}

void QuestState_QuestMap::UpdateFirst() {
    SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID, true);
    // A map that stands already is kept.
    m_Owner.QuestMapScene().Prepare(Selection().EventType(), m_Owner.QuestLandMarkUITemplate());
    ChangeStep(eStep::LoadWait_0);
}

void QuestState_QuestMap::UpdateLoadWait0() {
    const QuestMapScene& map = m_Owner.QuestMapScene();
    // The error is tested before the completion, so a failed map leads to the error window even
    // while the child scene is still loading.
    if (map.IsPrepareError()) {
        ChangeStep(eStep::PrepareError);
        return;
    }
    if (!SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID) || !map.IsCompletePrepare()) {
        return;
    }
    SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
    const Handle<LoadingUI>& loading = GameSystem::Inst()->GetLoadingUI();
    // An overlay has to finish closing before the play-in starts, which LoadWait_1 waits for.
    // Without one that wait is skipped.
    if (loading->IsOverlay()) {
        loading->Close();
        ChangeStep(eStep::LoadWait_1);
        return;
    }
    ChangeStep(eStep::PlayIn);
}

void QuestState_QuestMap::UpdatePlayIn() {
    // While the menu cannot be found the step stays PlayIn and the search is repeated on the next
    // update, with the map still untouched.
    if (!SetupAndPlayUI()) {
        return;
    }
    QuestMapHandler& map = Map();
    // Input on the map's node stays blocked until UpdatePlayInMapWait lifts the block for the same
    // node, so the two calls must stay paired.
    UIInputBlock::Global()->SetBlockObj(map.GetNode(), true);
    // A map that is idle already only shows its UI again; otherwise it plays in and the background
    // closes.
    if (!map.IsIdle()) {
        map.PlayIn();
        m_Owner.BGClose();
    } else {
        map.ShowUI();
    }
    ChangeStep(eStep::PlayIn_MapWait);
}

bool QuestState_QuestMap::SetupAndPlayUI() {
    m_UI = UIUtility::GetMenuComponent<QuestSelectUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName);
    if (!m_UI) {
        return false;
    }
    GameGlobalParameter& global = *GameSystem::Inst()->GlobalParam();
    global.SetQuestFriendData(nullptr);
    global.SetQuestUserSupportData(nullptr);
    m_UI->Setup();
    m_UI->OnClickShopButton = Bind(this, &QuestState_QuestMap::OnClickButtonCallBack);
    Header()->Open();
    Header()->SetBackButtonCallBack(Bind(this, &QuestState_QuestMap::OnClickBackButton));
    Header()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Quest);
    m_UI->PlayInMapUIOnly();
    return true;
}

void QuestState_QuestMap::UpdatePlayInMapWait() {
    QuestMapHandler& map = Map();
    if (map.IsPlayIn()) {
        return;
    }
    UIInputBlock::Global()->SetBlockObj(map.GetNode(), false);
    // The wait step stands before the request goes, since its answer may come at once.
    ChangeStep(eStep::PlayIn_APIWait);
    if (!Request_Read()) {
        PostPlayIn();
    }
}

// Builds a list of event types that runs parallel to the opened ids. For ids 12 and 15, where only
// 12 has group data and its type is 3, the types are 3 and NOT_EVENT_TYPE. UpdatePlayInMapWait
// takes a false result to mean that there is no answer to wait for, and goes on by itself.
bool QuestState_QuestMap::Request_Read() {
    QuestMapHandler& map = Map();
    if (map.OpenedIDs().empty()) {
        return false;
    }
    std::vector<int> eventTypes;
    for (const int groupID : map.OpenedIDs()) {
        const Ref<EventGroupData> group = Quests().GetEventGroupData(groupID);
        // A group without data still adds an entry, or the types after it would shift against
        // their ids.
        eventTypes.push_back(group ? group->m_EventType : QuestDefine::NOT_EVENT_TYPE);
    }
    return Quests().Request_Read(eventTypes, map.OpenedIDs(), Bind(this, &QuestState_QuestMap::OnResponse_Read));
}

void QuestState_QuestMap::OnResponse_Read() {
    // The request kept its own copy of the ids: they are told once, and a map shown again sends nothing.
    if (const Handle<QuestMapHandler>& map = m_Owner.QuestMapScene().QuestMapHndl()) {
        map->ClearOpenedIDs();
    }
    PostPlayIn();
}

void QuestState_QuestMap::PostPlayIn() {
    // Without a notice the close action runs at once and sets the step itself.
    ChangeStep(eStep::QuestNotice);
    Quests().OpenNoticeMessage(Bind(this, &QuestState_QuestMap::OnConfirmQuestNotice));
}

void QuestState_QuestMap::OnConfirmQuestNotice() {
    // The unlocks start before the step is set, since UpdateUnlock takes a player that is not
    // playing as finished.
    PlayUnlock();
    ChangeStep(eStep::Unlock);
}

void QuestState_QuestMap::UpdateUnlock() {
    if (GameSystem::Inst()->GetUnlock()->IsPlaying()) {
        return;
    }
    // Main is set before the result is looked at, because UpdateMain is the step that watches for
    // the menu's end. If the unlock result leads elsewhere, the menu closes without this method
    // making the map controllable.
    ChangeStep(eStep::Main);
    if (FollowUnlockResult()) {
        GotoMenuEnd();
        return;
    }
    QuestMapHandler& map = Map();
    map.SetIsControllable(true);
    map.OnTapMapObject = Bind(this, &QuestState_QuestMap::OnTapQuestMapObj);
    if (!QuestUtility::GetHelpURLIfNotOccurred(Selection().EventType()).empty()) {
        m_UI->OpenURL();
    }
}

void QuestState_QuestMap::UpdateMain() {
    if (!m_UI->IsMenuEnd()) {
        return;
    }
    // The menu cleans up while its scene is still loaded; the unload runs asynchronously and the
    // next step waits for it.
    m_UI->Destroy();
    SceneLoader::Inst()->UnloadChildSceneAsync(m_ChildSceneID);
    ChangeStep(eStep::UnloadChildSceneWait);
}

void QuestState_QuestMap::OnTapQuestMapObj(const QuestMapHandler::PointData& pointData) {
    Map().HideUI();
    SelectQuest& sq = Selection();
    sq.SetGroupID(pointData.m_ID);
    // -1 drops the quest chosen before, which need not belong to the group now tapped.
    sq.SetQuestID(-1);
    // The row for the group wins over the row for the whole event type. With a negative event
    // type, no row or an empty background name, no event background is loaded.
    if (sq.EventType() >= 0) {
        const EventQuestUISettingDB& table = DatabaseManager::Current().GetEventQuestUISettingDB();
        const EventQuestUISettingDB_Param* row = EventQuestUISettingDB_Ext::GetParamByGroupID(table, sq.GroupID());
        if (!row) {
            row = EventQuestUISettingDB_Ext::GetParamByEventType(table, sq.EventType());
        }
        if (row && !row->m_BackGroundName.empty()) {
            m_Owner.BGLoadEvent(row, true);
        }
    }
    m_Owner.ForceEnableBGFilter(true);
    m_NextState = QuestMain::STATE_QUEST_SELECT;
    GotoMenuEnd();
}

void QuestState_QuestMap::OnClickBackButton(bool isCallFromShortCut) {
    // A shortcut ends in the final state and loads no background, while a plain back loads the
    // common one for the category select.
    if (isCallFromShortCut) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    } else {
        m_NextState = QuestMain::STATE_QUEST_CATEGORY_SELECT;
        m_Owner.BGLoadCommon(true);
    }
    GotoMenuEnd();
}

void QuestState_QuestMap::OnClickButtonCallBack() {
    const Ref<EventGroupData>& group = m_UI->CurrentGroupData();
    switch (m_UI->SelectButton()) {
    case QuestSelectUI::eButton::Chest:
        // Without a group the shop is still the next scene, only with no chest reserved for it.
        if (group) {
            ShopMainBase::ReserveTransitChest(group->m_ChestID);
        }
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        m_Owner.SetNextTransitSceneID(eSceneID::Shop);
        break;
    case QuestSelectUI::eButton::Shop:
        if (group) {
            ShopMainBase::ReserveTransitLimitTrade(group->m_TradeGroupID);
        }
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        m_Owner.SetNextTransitSceneID(eSceneID::Shop);
        break;
    default: break;
    }
    GotoMenuEnd();
}

// Expects m_NextState to be chosen already, since it decides whether the header's scene info
// closes; on the way to the quest select it stays open. The map's taps are cut off first, so that
// none can change the next state while the menu plays out.
void QuestState_QuestMap::GotoMenuEnd() {
    if (const Handle<QuestMapHandler>& map = m_Owner.QuestMapScene().QuestMapHndl()) {
        map->SetIsControllable(false);
        map->OnTapMapObject = {};
    }
    if (m_NextState == GameStateMain::COMMON_STATE_FINAL || m_NextState == QuestMain::STATE_QUEST_CATEGORY_SELECT) {
        Header()->CloseSceneInfo();
    }
    m_UI->PlayOut();
}
