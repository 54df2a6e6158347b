/*
 * Runs the room scene from set-up to teardown: it ties the builder and the screens to changes of
 * m_Step, and registers itself as the current IRoomServices. On each update, the base class goes
 * first, then the commands queued by OnComEvent become step changes, greetings or a character
 * window, and then, once the room screen exists, the greetings are shown and the current step is
 * polled. Set-up binds the builder's events in InitializeBuilder and the screens' in InitializeUI.
 * Teardown starts in Destroy and moves m_Step through DestroyBuilder, UnloadResources and
 * FinishedUnload, which IsCompleteDestroy waits for.
 */
#include "room/scene/RoomMain.h"

#include "assets/sprites/SpriteManager.h"
#include "character/detail/CharaDetailPlayer.h"
#include "character/runtime/CharacterResourceManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionManager.h"
#include "room/PlayScriptSoundId.h"
#include "room/RoomUtility.h"
#include "room/UserRoomUtil.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/builder/RoomBuilder.h"
#include "room/camera/RoomGameCamera.h"
#include "room/effect/RoomEnvEffectManager.h"
#include "room/net/RoomComBuildScript.h"
#include "room/net/RoomNetComManager.h"
#include "room/net/RoomSetUpModules.h"
#include "room/object/IRoomObjectControll.h"
#include "room/scene/IMainComCommand.h"
#include "room/scene/RoomState.h"
#include "room/script/RoomActionDataPakage.h"
#include "room/shop/RoomObjShopList.h"
#include "room/shop/RoomShopListUI.h"
#include "room/ui/RoomUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/scene/CommonState_Final.h"
#include "system/scene/SceneLoader.h"
#include "system/tutorial/TutorialMessage.h"
#include "town/UserFieldCharaData.h"
#include "town/field/map/FieldMapManager.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/header/GlobalSceneInfoWindow.h"

// The two screens are not listed here, because InitializeUI looks them up by scene name.
FIELDS(RoomMain, m_GameCamera, m_Builder, m_EnvEffectManager);
ENUM(RoomMain::eStep, Idle, Selecting, ObjectInfo, MovePlaceSelect, StoreConfirm, PutPlaceSelect, PutPlaceSelectCancel,
     BuyPlaceSelect, BuyStoreConfirm, BuyPlaceRequest, BuyCompleteConfirm, ObjList, BeddingBuyConfirm, SellConfirm,
     SellRequest, SellCompleteConfirm, SendStockConfirm, SendStock, SendStockOverCancelConfirm, SendStockOverCancel,
     BuyCancelConfirm, BuyCancel, LimitExtend, Schedule, StoreAllConfirm, Transit, ShopStart, ShopPrepareWait,
     DestroyBuilder, UnloadResources, FinishedUnload);
ENUM(RoomMain::ePlacementType, Invalid, Buy, Stock, Move, Max);

namespace {

/// What the camera may show of a room, around its floors.
constexpr Rect CAMERA_MOVE_RANGE{-5, -4, 10, 8};

GameSystem& Game() {
    return *GameSystem::Inst();
}

// The id of the player who is logged in. It differs from m_PlayerID, which is -1 in that player's
// own room.
int64_t OwnID() {
    return UserDataManager::Current().GetUserData()->ID();
}

} // namespace

// The shop list is made with the scene, so GetShopObjList and MarkShopRefresh can dereference it
// at any time after construction.
RoomMain::RoomMain() : m_RoomObjShopList(MakeRef<RoomObjShopList>()) {}
RoomMain::~RoomMain() = default;

// Makes a new state object for the id; an id that is not listed gives null.
Ref<GameStateBase> RoomMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<RoomState_Init>(*this);
    case STATE_MAIN: return MakeRef<RoomState_Main>(*this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(Handle<GameStateMain>(this));
    default: return nullptr;
    }
}

void RoomMain::OnCreate() {
    GameStateMain::OnCreate();
    IRoomServices::Set(this);
}

void RoomMain::OnStart() {
    if (m_GameCamera) {
        m_GameCamera->SetMoveRange(CAMERA_MOVE_RANGE);
    }
    SetNextState(STATE_INIT);
    // Until the queue is made here, OnComEvent drops what it is given and FlushCommand does
    // nothing. Commands() dereferences the queue unchecked, so it must not be called earlier.
    m_ComEvent = std::make_unique<RoomComManager>(RoomComManager::ROOM_SCENE_CAPACITY);
}

void RoomMain::OnDestroy() {
    // Another room scene may have registered itself in the meantime. Clearing without this check
    // would take away the services of the newer scene.
    if (IRoomServices::Current() == this) {
        IRoomServices::Set(nullptr);
    }
    GameStateMain::OnDestroy();
}

void RoomMain::Update() {
    GameStateMain::Update();
    // Commands are read before the check for the screen, so step changes work and the queue is
    // emptied even with no screen. Greetings then pile up in m_GreetDataStackList until the screen
    // exists.
    FlushCommand();
    if (!m_UI) {
        return;
    }
    for (const GreetData& greet : m_GreetDataStackList) {
        m_UI->RequestGreet(greet.m_CharaMngID, greet.m_Category);
    }
    m_GreetDataStackList.clear();
    // Called on each update that has a screen, even when no new greeting was handed over.
    m_UI->OpenGreet();
    UpdateStep();
}

// Null until InitializeUI has found the screen, so callers must check the result.
IRoomUI* RoomMain::RoomUI() const {
    return m_UI ? m_UI.Get() : nullptr;
}

// ---- Set-up

void RoomMain::InitializeBuilder() {
    // The builder must already be set, as it is used unchecked, while the effect manager is
    // optional. OnEventSend is assigned and so has a single receiver; the other events are added
    // to.
    m_Builder->Initialize();
    m_Builder->SetOwner(this);
    m_Builder->OnEventSend = Bind(this, &RoomMain::OnComEvent);
    m_Builder->OnSelectObject.Add(Bind(this, &RoomMain::OnSelectObject));
    m_Builder->OnUnSelectObject.Add(Bind(this, &RoomMain::OnUnSelectObject));
    m_Builder->OnSelectingObjectCanPlacement.Add(Bind(this, &RoomMain::OnSelectingObjectCanPlacement));
    m_Builder->OnSelectingObjectCanNotPlacement.Add(Bind(this, &RoomMain::OnSelectingObjectCanNotPlacement));
    m_Builder->OnObjectDragStart.Add(Bind(this, &RoomMain::OnObjectDragStart));
    m_Builder->OnObjectDragEnd.Add(Bind(this, &RoomMain::OnObjectDragEnd));
    if (m_EnvEffectManager) {
        m_EnvEffectManager->Setup(Handle<RoomBuilderBase>(m_Builder));
    }
}

bool RoomMain::InitializeUI() {
    m_UI = UIUtility::GetMenuComponent<class RoomUI>(SceneDefine::GetSceneInfo(eChildSceneID::RoomUI).m_SceneName);
    m_ShopUI = UIUtility::GetMenuComponent<RoomShopListUI>(
        SceneDefine::GetSceneInfo(eChildSceneID::RoomShopListUI).m_SceneName);
    // Nothing is bound until both screens are found, so the caller may try again after false.
    // After true it must not be called again, since the handlers below would be added a second
    // time.
    if (!m_UI || !m_ShopUI) {
        return false;
    }
    m_UI->Setup(Handle<RoomMain>(this), m_ShopUI, m_PlayerID);
    m_ShopUI->Setup(m_RoomObjShopList, m_Builder);
    m_UI->OnClickTownButton.Add(Bind(this, &RoomMain::OnClickTownButton));
    m_UI->OnClickBackButton_Selecting.Add(Bind(this, &RoomMain::OnClickBackButton_Selecting));
    m_UI->OnCancelSelectBed.Add(Bind(this, [this] { ChangeStep(eStep::Idle); }));
    m_UI->OnDecideLiveCharas.Add(Bind(this, &RoomMain::OnDecideLiveChara));
    m_UI->OnClickScheduleButton.Add(Bind(this, [this] { ChangeStep(eStep::Schedule); }));
    m_UI->OnClosedScheduleWindow.Add(Bind(this, &RoomMain::OnCloseSchedule));
    m_UI->OnClickStoreAllButton.Add(Bind(this, [this] { ChangeStep(eStep::StoreAllConfirm); }));
    m_UI->OnClickRoomChangeButton.Add(Bind(this, &RoomMain::OnClickRoomChangeCallBack));
    m_UI->OnClickFriendRoomButton.Add(Bind(this, &RoomMain::ExecuteRoomChange));
    m_UI->OnOpenObjList.Add(Bind(this, [this] { ChangeStep(eStep::ObjList); }));
    // Input is switched off before the opening animation starts, and this method does not switch
    // it back on.
    m_UI->SetEnableInput(false);
    m_UI->PlayIn();
    // An id other than -1 means a friend's room, and entering it counts as a visit for the
    // missions.
    if (m_PlayerID != -1) {
        Game().MissionMng()->UnlockAction(eXlsMissionSeg::Room, eXlsMissionRoomFuncType::Visit);
    }
    // Without a sub room the title is Room on whatever floor. With one, floor 1 gives RoomMain and
    // any other floor gives RoomSub.
    const bool hasSub = UserRoomUtil::IsHaveSubRoom(OwnID());
    const eSceneInfo title = !hasSub                        ? eSceneInfo::Room
                             : m_Builder->GetFloorNO() == 1 ? eSceneInfo::RoomMain
                                                            : eSceneInfo::RoomSub;
    Game().GetGlobalUI()->SetSceneInfo(GlobalSceneInfoWindow::eBackButtonIconType::Home, title);
    return true;
}

void RoomMain::SetupUIOnRoomStart() {
    // A pending shop request starts the room in the shop step instead of leaving it idle.
    if (Game().GlobalParam()->RoomShopReqParam()) {
        ChangeStep(eStep::ShopStart);
        return;
    }
    ChangeStep(eStep::Idle);
}

// ---- Commands of the room's objects

void RoomMain::OnComEvent(const Ref<IMainComCommand>& command) {
    if (m_ComEvent) {
        m_ComEvent->PushComCommand(command);
    }
}

void RoomMain::FlushCommand() {
    if (!m_ComEvent) {
        return;
    }
    // The count is read once before the loop. A command posted by a handler during the loop lies
    // past that count and is emptied unread by the Flush at the end.
    const int count = m_ComEvent->GetComCommandNum();
    for (int i = 0; i < count; ++i) {
        const Ref<IMainComCommand> command = m_ComEvent->GetComCommand(i);
        // The hash code is the only thing that tells the command's class, and the static_casts
        // below are unchecked. Each class id must therefore stay paired with its own command
        // class.
        switch (command->GetHashCode()) {
        case ToInt(eRoomComClassID::MoveEditMode): ChangeStep(eStep::MovePlaceSelect); break;
        case ToInt(eRoomComClassID::ActionPopup): {
            const auto& popup = static_cast<const RoomComActionPopup&>(*command);
            m_GreetDataStackList.push_back({popup.m_CharaManageID, popup.m_CategoryID});
            break;
        }
        case ToInt(eRoomComClassID::OpenUI):
            // With no screen, or with the screen hidden, the request is dropped and not kept for
            // later, because the queue is emptied after the loop.
            if (m_UI && !m_UI->IsUIHide()) {
                OnComUI(static_cast<const RoomComUI&>(*command));
            }
            break;
        default: break;
        }
    }
    m_ComEvent->Flush();
}

void RoomMain::OnComUI(const RoomComUI& command) {
    const Handle<CharaDetailPlayer>& detail = CharaDetailPlayer::Inst();
    if (!detail) {
        return;
    }
    // The script sounds of the UI kind are silenced while the character window is open; the
    // OnClose handler below turns them on again. CharaView opens the profile from the character id
    // and arousal level, and any other category opens the full window from the managed id.
    m_Builder->SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), false);
    if (command.m_OpenUI == eRoomUICategory::CharaView) {
        detail->OpenProfileOnly(command.m_CharaID, command.m_ArousalLv);
    } else {
        detail->Open(command.m_ManageID, true);
    }
    detail->OnClose.Add(Bind(this, [this] {
        // The window may close after the builder is gone, hence the check.
        if (m_Builder) {
            m_Builder->SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), true);
        }
    }));
}

// ---- Services of the builder

void RoomMain::SetUpNetwork(const Handle<Node>& node, int64_t playerId) {
    RoomNetComManager::SetUpManager(node, playerId);
}

bool RoomMain::IsNetworkSetUp() const {
    return RoomNetComManager::IsSetUp();
}

void RoomMain::SendRoomCommand(int64_t manageID, eRoomCmd cmd, int64_t key, Callback<> done) {
    // The runner calls back with its module, while the caller's callback takes no argument, so the
    // wrapper drops the module.
    const auto wrap = [done = std::move(done)](const Ref<IFldNetComModule>&) { done(); };
    // For a sale manageID is not read. The script is made for the builder's room, or -1 without a
    // builder, and then takes the piece's id from key as its managed id.
    if (cmd == eRoomCmd::SaleObject) {
        const auto script = MakeRef<RoomComBuildScript>(m_Builder ? m_Builder->GetManageID() : -1);
        script->SetManageID(key);
        script->StackSendCmd(RoomComBuildScript::eCmd::SaleObject, key, 0, Unowned(wrap));
        script->PlaySend();
        return;
    }
    const auto script = MakeRef<RoomComBuildScript>(manageID);
    // The cast needs eRoomCmd and RoomComBuildScript::eCmd to keep the same numbers: DelPlacement
    // is 4 here, so value 4 must be the same command there. Reordering one enum without the other
    // would send the wrong command.
    script->StackSendCmd(static_cast<RoomComBuildScript::eCmd>(ToInt(cmd)), key, 0, Unowned(wrap));
    script->PlaySend();
}

void RoomMain::CheckWakeUpObject(const Handle<Node>& node) {
    FieldMapManager::CheckWakeUpObject(node, std::nullopt);
}

bool RoomMain::IsFieldSetUp() const {
    return FieldMapManager::IsSetUp();
}

void RoomMain::ReleaseFieldStore() {
    FieldMapManager::StoreRelease();
}

// Starts both loads. The caller has to poll IsCharaTablesSetUp, which turns true only once both
// are ready.
void RoomMain::StartCharaTables() {
    RoomAnimePlay::DatabaseSetUp();
    RoomActionDataPakage::ReadPakage();
}

bool RoomMain::IsCharaTablesSetUp() const {
    return RoomUtility::IsRoomDatabaseActive() && RoomActionDataPakage::IsSetUp();
}

void RoomMain::ReleaseCharaTables() {
    RoomAnimePlay::DatabaseRelease();
    RoomActionDataPakage::DataRelease();
}

// ---- The end of the scene

void RoomMain::Destroy() {
    GameStateMain::Destroy();
    if (m_UI) {
        m_UI->Destroy();
    }
    Game().SpriteMng()->ForceSetCacheClearFlg(SpriteManager::eSpriteType::AchievementImage);
    // The builder is only told to go here; UpdateDestroy polls it until it has finished. The step
    // is then set directly, without going through ChangeStep.
    m_Builder->Destroy();
    m_Step = eStep::DestroyBuilder;
}

bool RoomMain::IsCompleteDestroy() {
    return m_Step == eStep::FinishedUnload && GameStateMain::IsCompleteDestroy();
}

void RoomMain::UpdateDestroy() {
    // The character resources are unloaded only after the builder reports that it is done, so
    // nothing it still holds loses them early. One call advances one stage at most: the call that
    // starts the unload does not ask whether it has finished, the next one does.
    if (m_Step == eStep::DestroyBuilder && m_Builder->CheckWithProcDestory()) {
        Game().CharaResMng()->UnloadAll(false);
        m_Step = eStep::UnloadResources;
    } else if (m_Step == eStep::UnloadResources && Game().CharaResMng()->IsCompleteUnloadAll()) {
        m_Step = eStep::FinishedUnload;
    }
}

// ---- Room tutorial

void RoomMain::RefreshTutorialStep() {
    // The tutorial runs only in the player's own room, and needs the screen.
    if (!m_UI || m_PlayerID != -1) {
        return;
    }
    TutorialManager& tutorial = *Game().TutorialMng();
    // The stored step is read before the new one is worked out. If the player was at Buy, the shop
    // list is marked so that it is rebuilt.
    if (tutorial.GetRoomTutorialStep() == eRoomTutorialStep::Buy) {
        m_RoomObjShopList->MarkRefresh();
    }
    const eRoomTutorialStep step = tutorial.CalcRoomTutorialStep();
    if (const auto& arrow = Game().GetTutorialMessage()) {
        arrow->SetArrowDirection(TutorialMessage::eArrowDirection::RightBottom);
    }
    // Handed to the tips windows as their callback, so the tutorial goes on by calling this method
    // again. Buy ends that chain: it locks the global UI and waits until OnResultBuy calls here,
    // and None unlocks the global UI once no step is left.
    const auto again = Bind(this, &RoomMain::RefreshTutorialStep);
    switch (step) {
    case eRoomTutorialStep::None: Game().GetGlobalUI()->SetInteractable(true); break;
    case eRoomTutorialStep::FirstTips: tutorial.OpenTipsWindow(eTutorialTipsListDB::Room_001, again); break;
    case eRoomTutorialStep::Buy:
        Game().GetGlobalUI()->SetInteractable(false);
        m_UI->RefreshTutorialStep();
        break;
    case eRoomTutorialStep::MoveTips: tutorial.OpenTipsWindow(eTutorialTipsListDB::Room_002, again); break;
    case eRoomTutorialStep::EndTips: tutorial.OpenTipsWindow(eTutorialTipsListDB::Room_003, again); break;
    }
}
