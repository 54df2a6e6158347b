/*
 * Runs the town scene, which shows either the home view or the town view. Objects of the scene
 * post commands through OnComEvent, and UpdateEditing hands them to their handlers, many of which
 * end in ChangeStep. ChangeStep does a step's work on entry, and UpdateStep polls those steps that
 * wait for something to close or finish. Leaving goes through the Transit step, which fires the
 * transit callback. Screens, builder and camera can be null, so much of the code tests them before
 * use. While the town tutorial runs, the camera stays locked and few taps are accepted.
 */
#include "town/scene/TownMain.h"

#include "character/tables/CharacterListDB.h"
#include "character/tables/eTitleTypeConverter.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/TutorialIds.h"
#include "data/master/tables/ItemListDB.h"
#include "data/master/tables/TweetListDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferManager.h"
#include "goals/mission/MissionManager.h"
#include "platform/scene/Screen.h"
#include "quest/model/QuestManager.h"
#include "system/GameGlobalParameter.h"
#include "system/GameStateUtility.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/advertise/AdvertiseMovePlayer.h"
#include "system/scene/CommonState_Final.h"
#include "system/scene/SceneLoader.h"
#include "system/tutorial/TutorialMessage.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldSceneLinks.h"
#include "town/home/HomeUI.h"
#include "town/scene/TownState.h"
#include "town/scene/TownState_Home.h"
#include "town/tables/TownObjectListDB.h"
#include "town/ui/TownObjSelectWindow.h"
#include "town/ui/TownUI.h"
#include "town/world/ITownObjectHandler.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCamera.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/framework/overlays/GlobalUI.h"

FIELDS(TownMain, m_GameCamera, m_Builder, m_AdvertiseMoviePlayer, m_TownStartSize, m_TownStartTransitTime);
ENUM(TownMain::eMode, None, Home, Town);
ENUM(TownMain::eStep, Home, Idle, BuildPointSelect, BuildPointSelectDecide, BuildPointSelectCancel, BuildObjectSelect,
     BuildObjectSelectArea, BuildObjectSelectBuff, ExecuteBuild, ExecuteLevelUp, ExecuteQuick, ExecuteStore,
     ExecuteSell, MovePointSelect, MovePointDecide, MovePointCancel, ExecuteMoveObj, Mission, Transit, BeginnersMission,
     BeginnersMissionEndProduction);
ENUM(TownMain::eTransit, None, Home, Town, Quest, Edit, Room, Gacha, Shop, Training, ADV, Present, Movie, UserInfo,
     ContentRoom);

Ref<GameStateBase> TownMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<TownState_Init>(*this);
    case STATE_MAIN: return MakeRef<TownState_Main>(*this);
    case STATE_HOME: return MakeRef<TownState_Home>(*this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

void TownMain::OnStart() {
    // Gives the field code a way to post its commands to this scene. Destroy takes the link back.
    FieldSceneLinks::SetTownMain(Bind(this, &TownMain::OnComEvent));
    if (m_GameCamera) {
        m_GameCamera->BuildMoveRange();
        if (m_StartUp.m_Ena) {
            m_GameCamera->SetPositionKey(m_StartUp.m_Pos, 0);
            m_GameCamera->SetSizeKey(m_StartUp.m_Size, 0, false);
        }
        // Coming back to the home view starts there, so the kept place is only dropped.
        m_GameCamera->PopBackUpData(GameSystem::Inst()->GlobalParam()->IsHomeModeStart());
    }
    SetNextState(STATE_INIT);
}

// Uses m_Builder without a test, so it must be set before this is called.
void TownMain::InitializeBuilder() {
    m_Builder->Initialize();
    m_Builder->SetOwner(Handle<TownMain>(this));
    m_Builder->OnEventSend() += Bind(this, &TownMain::OnComEvent);
}

// Returns false while the child scene or one of the two menus is not there yet. Nothing has been
// bound at that point, so a failed call can be repeated. After a success it must not run again,
// since the handlers are added with += and would then be added twice.
bool TownMain::InitializeUI() {
    const auto& loader = SceneLoader::Inst();
    if (!loader->GetChildScene(eChildSceneID::TownUI)) {
        return false;
    }
    m_TownUI = UIUtility::GetMenuComponent<TownUI>(SceneDefine::GetSceneInfo(eChildSceneID::TownUI).m_SceneName);
    m_HomeUI = UIUtility::GetMenuComponent<HomeUI>(SceneDefine::GetSceneInfo(eChildSceneID::HomeUI).m_SceneName);
    if (!m_TownUI || !m_HomeUI) {
        return false;
    }
    m_TownUI->Setup(Handle<TownMain>(this));
    // This slot is assigned, not added to: OnComUI puts in the callback that fits the building
    // just tapped, replacing the one before.
    m_TownUI->OnRoomIn = {};
    m_TownUI->OnExecuteBuild() += Bind(this, &TownMain::ExecuteBuild);
    m_TownUI->OnExecuteLevelUp() += Bind(this, &TownMain::ExecuteLevelUp);
    m_TownUI->OnExecuteSell() += Bind(this, &TownMain::ExecuteSell);
    m_TownUI->OnExecuteQuick() += Bind(this, &TownMain::ExecuteQuick);
    m_TownUI->OnExecuteStore() += Bind(this, &TownMain::ExecuteStore);
    m_TownUI->OnClickBuildPointCancelButton() += Bind(this, &TownMain::OnClickBuildPointCancelButton);
    m_TownUI->OnClickMovePointCancelButton() += Bind(this, &TownMain::OnClickMovePointCancelButton);
    m_TownUI->OnClosedTweetWindow() += Bind(this, &TownMain::OnClosedCharaTweetWindow);
    m_TownUI->OnDecideLiveCharas() += Bind(this, &TownMain::OnDecideLiveChara);
    // Both screens start without input, and the town screen hidden as well. StartMode switches on
    // the one that its mode needs.
    m_TownUI->SetEnableInput(false);
    m_TownUI->SceneObject()->SetActive(false);
    m_HomeUI->Setup(Handle<TownMain>(this));
    m_HomeUI->OnClickUserInfoButton() += Bind(this, &TownMain::ChangeSceneUserInfo);
    m_HomeUI->OnClickBeginnersMissionButton() += Bind(this, &TownMain::OpenBeginnersMission);
    m_HomeUI->OnClickMissionButton() += Bind(this, &TownMain::OpenMissionBoard);
    m_HomeUI->OnClickPresentButton() += Bind(this, &TownMain::OpenPresentWindow);
    m_HomeUI->OnClickQuestButton() += Bind(this, &TownMain::OnClickQuestButtonCallBack);
    m_HomeUI->OnClickGachaButton() += Bind(this, &TownMain::OnClickGachaButtonCallBack);
    m_HomeUI->SetEnableInput(false);
    m_IsInitilalizedUI = true;
    GameSystem::Inst()->GetGlobalUI()->Open();
    return true;
}

bool TownMain::IsMenuEnd() const {
    if (m_NowMode == eMode::Town && m_TownUI) {
        return m_TownUI->IsMenuEnd();
    }
    if (m_NowMode == eMode::Home && m_HomeUI) {
        return m_HomeUI->IsMenuEnd();
    }
    // Without a screen for the mode there is no closing animation to wait for, so the flag set by
    // EndMode answers.
    return m_IsModeEnded;
}

bool TownMain::IsTownTutorial() const {
    return GameSystem::Inst()->TutorialMng()->IsTownTutorial();
}

void TownMain::SetCameraControllable(bool flg) {
    // The tutorial wins over the caller: a request to free the camera becomes false while it runs.
    // RefreshTutorialStep asks again once there is no step left.
    m_CameraControllable = flg && !IsTownTutorial();
    if (m_GameCamera) {
        m_GameCamera->SetIsControllable(m_CameraControllable);
    }
}

void TownMain::SetCameraHomePosition(float time) {
    if (!m_GameCamera) {
        return;
    }
    // Screens taller than 16:9 see less of the width, so the home view widens to keep the same buildings in it.
    const float w = float(Screen::Width());
    const float h = float(Screen::Height());
    // Compares height to width with 9/16 = 0.5625. A screen of 1024 by 768 has 0.75 and gets 1334
    // / (1024 * 750 / 768) = 1334 / 1000 = 1.334 times the size, while 1334 by 750 has about 0.562
    // and keeps 1.
    const float f = h / w > 0.5625f ? 1334.f / (w * 750.f / h) : 1.f;
    m_GameCamera->SetSizeKey(f * m_StartUp.m_Size, time, true);
    m_GameCamera->SetPositionKey(m_StartUp.m_Pos, time);
    m_GameCamera->SetCameraMoveVec({});
}

void TownMain::BlockSceneInput(bool flag) {
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), flag);
}

void TownMain::ReleaseInputBlock() {
    BlockSceneInput(false);
}

void TownMain::StartMode(eMode mode) {
    // A start of the running mode is ignored, so its opening animation and camera move do not play
    // again.
    if (mode == m_NowMode) {
        return;
    }
    // The first start has no earlier view to move away from, so the camera is placed with a time
    // of 0. Later changes take the transit time. This has to be read before m_NowMode is
    // overwritten.
    const float time = m_NowMode == eMode::None ? 0.f : m_TownStartTransitTime;
    m_NowMode = mode;
    m_IsModeEnded = false;
    // UpdateEditing sends both values again on each call, so this covers the time until the next
    // one.
    if (m_Builder) {
        m_Builder->SetMenuActive(mode == eMode::Town && m_TownUI && m_TownUI->IsActive());
        m_Builder->SetMainMode(ToInt(mode));
    }
    if (mode == eMode::Home) {
        if (m_HomeUI) {
            m_HomeUI->SceneObject()->SetActive(true);
            m_HomeUI->PlayIn();
            m_HomeUI->SetEnableInput(true);
        }
        if (m_TownUI) {
            m_TownUI->SceneObject()->SetActive(false);
            m_TownUI->SetEnableInput(false);
        }
        SetCameraHomePosition(time);
        ChangeStep(eStep::Home);
        SetCameraControllable(false);
    } else if (mode == eMode::Town) {
        if (m_HomeUI) {
            m_HomeUI->SetEnableInput(false);
            m_HomeUI->SceneObject()->SetActive(false);
        }
        if (m_TownUI) {
            m_TownUI->SetEnableInput(true);
            m_TownUI->SceneObject()->SetActive(true);
            m_TownUI->PlayIn();
        }
        SetCameraControllable(true);
        if (m_GameCamera) {
            m_GameCamera->SetPositionKey(m_StartUp.m_Pos, time);
            m_GameCamera->SetSizeKey(m_TownStartSize, time, false);
        }
        ChangeStep(eStep::Idle);
    }
    // Lifts the block that EndMode puts on the scene when it is told that the mode changes.
    ReleaseInputBlock();
}

// Plays the current mode out but leaves m_NowMode as it is: IsMenuEnd still has to ask the old
// mode's screen, and StartMode compares the new mode with it.
void TownMain::EndMode(bool changeMode) {
    m_IsModeEnded = true;
    if (m_IsInitilalizedUI) {
        const bool town = m_NowMode == eMode::Town;
        if (town && m_TownUI) {
            m_TownUI->PlayOut();
        } else if (!town && m_HomeUI) {
            m_HomeUI->PlayOut();
        }
        // Leaving the town view locks the camera, and leaving the home view frees it, unless the
        // tutorial holds it.
        SetCameraControllable(!town);
        // The camera already sets off for the other mode's size while the old screen is still
        // playing out. StartMode later sets the same goals again.
        if (changeMode) {
            if (town) {
                SetCameraHomePosition(m_TownStartTransitTime);
            } else if (m_GameCamera) {
                m_GameCamera->SetSizeKey(m_TownStartSize, m_TownStartTransitTime, false);
            }
            GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo();
        }
    }
    if (changeMode) {
        BlockSceneInput(true);
    }
}

void TownMain::SetTransitCallBack(Callback<> action) {
    // Clearing first leaves one callback at a time, so a later caller replaces an earlier one.
    m_OnTransit.Clear();
    m_OnTransit += std::move(action);
}

void TownMain::DestroyReq() {
    if (m_GameCamera) {
        // Counterpart of PopBackUpData in OnStart, which takes up the camera's kept place or drops
        // it.
        m_GameCamera->PushPopBackUpData();
    }
}

void TownMain::OnComEvent(Ref<IMainComCommand> command) {
    m_ComEvent.PushComCommand(std::move(command));
}

void TownMain::UpdateEditing() {
    // Commands come first so that a step they enter is already polled by UpdateStep in the same
    // call.
    FlushCommand();
    UpdateStep();
    if (m_Builder) {
        m_Builder->SetMenuActive(m_NowMode == eMode::Town && m_TownUI && m_TownUI->IsActive());
        m_Builder->SetMainMode(ToInt(m_NowMode));
    }
    UpdateTutorialWait();
    // A camera key of the mode's start may still run as the arrow is first put up: once it ends, the camera is
    // brought to the place again.
    if (m_TutorialFocus && m_GameCamera && !m_GameCamera->IsKeyRunning()) {
        FocusTutorialPoint();
        // Once per prompt is enough. If the path stayed set, the camera would be pulled back to
        // the place on each call.
        m_TutorialFocus = nullptr;
    }
}

void TownMain::UpdateTutorialWait() {
    using enum eTownTutorialStep;
    const eTownTutorialStep step = GameSystem::Inst()->TutorialMng()->GetTownTutorialStep();
    eTownObjectCategory category;
    switch (step) {
    case WaitBuildContent: category = eTownObjectCategory::Contents; break;
    case WaitBuildWeapon: category = eTownObjectCategory::Item; break;
    case WaitBuildMoney: category = eTownObjectCategory::Money; break;
    default: return;
    }
    // Time counts only in the three waiting steps. Once it passes the limit, the town's data is
    // asked on each call until it holds a building of the wanted category. The timer goes back to
    // zero only then, so that the next waiting step begins with a full wait.
    m_TutorialWaitBuildContent += Time::Delta();
    if (m_TutorialWaitBuildContent <= TUTORIALBUILDWAIT) {
        return;
    }
    const auto& town = GameSystem::Inst()->UserDataMng()->GetUserTownData();
    if (town && town->GetBuildNumByCategory(category) >= 1) {
        m_TutorialWaitBuildContent = 0;
        RefreshTutorialStep();
    }
}

void TownMain::FlushCommand() {
    // The count is taken once, so a command that a handler posts is not run in this loop.
    const int count = m_ComEvent.GetComCommandNum();
    for (int i = 0; i < count; ++i) {
        const Ref<IMainComCommand> command = m_ComEvent.GetComCommand(i);
        // The casts below are unchecked: they rely on each class returning its own constant from
        // GetHashCode. A new command class therefore needs an id that no other class uses.
        switch (command->GetHashCode()) {
        case ToInt(eMainComClassID::AddResultData): {
            const auto& item = static_cast<const MainComResultItem&>(*command);
            m_ItemStackList.push_back({item.m_ResultNo, item.m_AddNum});
            break;
        }
        case ToInt(eMainComClassID::AddResultPlayerData):
            if (m_TownUI) {
                m_TownUI->UpdateMRLPoint();
            }
            break;
        case ToInt(eTownComClassID::ComUI): OnComUI(static_cast<const TownComUI&>(*command)); break;
        case ToInt(eTownComClassID::Build):
            // The point has to be stored first, because the step change below runs straight
            // through to BuildTownObject before it returns.
            BuildReqData().m_BuildPoint = static_cast<const TownComBuild&>(*command).m_BuildPoint;
            ChangeStep(eStep::BuildPointSelectDecide);
            break;
        case ToInt(eTownComClassID::CompleteBuild): OnComComplete(static_cast<const TownComComplete&>(*command)); break;
        case ToInt(eTownComClassID::CharaPopup):
            // An ordinary popup only asks UpdateUnlockCheck to look for notices. A special one
            // opens a window instead, and OnClosedCharaTweetWindow makes that request.
            if (const auto& popup = static_cast<const TownComCharaPopup&>(*command); popup.m_SpecialNo != 0) {
                OpenSpecialTweet(popup);
            } else {
                m_IsReserveADVCheck = true;
            }
            break;
        case ToInt(eTownComClassID::MoveDecision): {
            const auto& move = static_cast<const TownComMoveDecision&>(*command);
            // These three must be set before the step change, which calls AskMoveTownObject at
            // once.
            m_MoveBaseBuildPoint = move.m_BaseBuildPoint;
            m_MoveTargetBuildPoint = move.m_TargetBuildPoint;
            m_MoveTargetManageID = move.m_ChangeMngID;
            ChangeStep(eStep::MovePointDecide);
            break;
        }
        case ToInt(eTownComClassID::AddBuildComEnd):
            OnComAddBuildComEnd(static_cast<const TownComAddBuildComEnd&>(*command));
            break;
        default: break;
        }
    }
    // What was posted while the commands ran goes with them.
    m_ComEvent.Flush();
    m_ItemStackList.clear();
}

// Tells whether a tap on an empty point may open a build window. In the tutorial just the point
// that belongs to the current build step is accepted. Outside it, an area point must not be named
// by a facility of the player, while a buff point is accepted without a further test.
bool TownMain::IsAcceptedFreePoint(const TownComUI& command, int point) const {
    const eTownTutorialStep step = GameSystem::Inst()->TutorialMng()->GetTownTutorialStep();
    if (command.m_OpenUI == eTownUICategory::FreeArea) {
        if (step == eTownTutorialStep::BuildContent) {
            return point == TUTORIAL_CONTENT_IDX;
        }
        if (IsTownTutorial()) {
            return false;
        }
        // A point that one of the player's facilities already names is not free.
        const auto& facilities = GameSystem::Inst()->UserDataMng()->UserTownObjDatas();
        return std::ranges::none_of(facilities, [&](const Ref<UserTownObjectData>& facility) {
            return facility && facility->BuildPoint() == point;
        });
    }
    const char* tutorialPoint = step == eTownTutorialStep::BuildWeapon  ? TUTORIAL_WEAPON_POINT
                                : step == eTownTutorialStep::BuildMoney ? TUTORIAL_MONEY_POINT
                                                                        : nullptr;
    if (tutorialPoint) {
        const Handle<ITownObjectHandler>& handler = command.m_SelectHandle;
        // The handler must stand at the reported point, and its node path must contain the
        // tutorial's name. The slash in front ties the match to the start of a path part, so a
        // node whose name merely ends in the same letters does not pass.
        return handler && handler->GetBuildAccessID() == point &&
               handler->GetNode()->Path().find(std::string("/") + tutorialPoint) != std::string::npos;
    }
    return !IsTownTutorial();
}

void TownMain::OnComUI(const TownComUI& command) {
    const bool town = m_NowMode == eMode::Town;
    // A missing screen counts as covered, so the tap is not acted on.
    const bool uncovered = town ? m_TownUI && m_TownUI->CheckRaycast() : m_HomeUI && m_HomeUI->CheckRaycast();
    if (!command.m_IsOpen || !uncovered) {
        // A closing command or a covered tap opens nothing. It does bring back the main buttons if
        // something is still selected while the town screen is not active.
        if (m_TownUI && m_TownUI->IsSelect() && !m_TownUI->IsActive()) {
            m_TownUI->OpenMainGroup();
        }
        return;
    }
    const TownComUI::BuildInfomation info = command.GetBuildInfomation();
    // Read before the step can change below, so the free-point case further down still knows that
    // a selection was open when the tap came.
    const bool selecting = m_TownUI && m_TownUI->IsSelect();
    // A tap on another point ends the open selection first. Idle puts the main buttons back, and
    // then the request is filled with the new object.
    if (selecting && BuildReqData().m_BuildPoint != info.m_BuildPoint) {
        ChangeStep(eStep::Idle);
    }
    BuildReqData().m_BuildPoint = info.m_BuildPoint;
    BuildReqData().m_MngID = info.m_ManageID;
    BuildReqData().m_ObjID = -1;
    const bool tutorial = IsTownTutorial();
    // A menu building leaves for its scene from the home view, and asks first through the select window in the town.
    const auto viaSelect = [&](eTransit transit, void (TownMain::*enter)()) {
        if (tutorial) {
            return;
        }
        if (!town) {
            LeaveFor(transit);
        } else if (m_TownUI) {
            m_TownUI->OnRoomIn = Bind(this, enter);
            m_TownUI->OpenSelectWindow();
        }
    };
    switch (command.m_OpenUI) {
    case eTownUICategory::Room: viaSelect(eTransit::Room, &TownMain::OnClickRoomButtonCallBack); break;
    case eTownUICategory::FreeArea:
    case eTownUICategory::FreeBuf:
        if (!town) {
            break;
        }
        // A tap on a free point during a selection only closes that selection. The player has to
        // tap again to open the build window.
        if (selecting) {
            ChangeStep(eStep::Idle);
        } else if (IsAcceptedFreePoint(command, info.m_BuildPoint)) {
            if (tutorial) {
                HideTutorialPrompt();
            }
            command.m_OpenUI == eTownUICategory::FreeArea ? SelectFreeArea() : SelectFreeBuff();
        }
        break;
    case eTownUICategory::Area:
        if (town && !tutorial) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eTownUICategory::Buf:
        if (town && !tutorial && m_TownUI) {
            m_TownUI->OpenSelectWindow();
        }
        break;
    case eTownUICategory::Content:
        if (town && !tutorial && m_TownUI) {
            m_TownUI->OnRoomIn = Bind(this, &TownMain::OnClickContentRoomButtonCallBack);
            m_TownUI->OpenSelectWindow();
        }
        break;
    case eTownUICategory::ShopView: viaSelect(eTransit::Shop, &TownMain::ChangeSceneShop); break;
    case eTownUICategory::SummonView: viaSelect(eTransit::Gacha, &TownMain::ChangeSceneGacha); break;
    case eTownUICategory::TraningView: viaSelect(eTransit::Training, &TownMain::ChangeSceneTraining); break;
    case eTownUICategory::EditView:
        // Unlike the buildings that go through viaSelect, this one leaves at once from the town
        // view too.
        if (!tutorial) {
            LeaveFor(eTransit::Edit);
        }
        break;
    case eTownUICategory::QuestView: viaSelect(eTransit::Quest, &TownMain::ChangeSceneQuest); break;
    case eTownUICategory::MissionView:
        if (town && !tutorial) {
            ChangeStep(eStep::Mission);
        }
        break;
    default: break;
    }
}

void TownMain::OpenSpecialTweet(const TownComCharaPopup& popup) {
    const auto& db = DatabaseManager::Current();
    // The character is found by its management id in the player's data, and its character id is
    // read from there, not from the popup. If it is not found, no window opens.
    const auto chara = GameSystem::Inst()->UserDataMng()->GetUserCharaData(popup.m_ManageID);
    if (!chara || !m_TownUI) {
        return;
    }
    const int charaID = chara->Param()->CharaID();
    const TweetListDB& tweets = db.GetTweetListDB(CharacterListDB_Ext::GetNamedType(db.CharaListDB(), charaID));
    const int tweetID = TweetListDB_Ext::GetParam(tweets, eTweetIDBase::TownTweet_Special, charaID).m_ID;
    // The pop-up list is passed as a pointer into the command, which the scene's table releases
    // when FlushCommand ends.
    m_TownUI->OpenCharaTweetSpecial(popup.m_ManageID, tweetID, &popup.m_PartsGetItemList);
}

void TownMain::OnComComplete(const TownComComplete& command) {
    FieldMapManager::ActiveBuildObject(command.m_ManageID, false, {});
    const auto& tutorial = GameSystem::Inst()->TutorialMng();
    if (tutorial->IsTownTutorial()) {
        HideTutorialPrompt();
    }
    // The step is tested before RefreshTutorialStep works out the next one. At the completion of
    // the money building, the characters living in rooms are marked to have their schedules made
    // anew.
    if (tutorial->IsTownTutorial() && tutorial->GetTownTutorialStep() == eTownTutorialStep::CompleteMoney) {
        const auto& field = GameSystem::Inst()->UserDataMng()->UserFieldChara();
        for (int i = 0; field && i < field->GetRoomInCharaNum(); ++i) {
            field->GetRoomInCharaAt(i)->ReserveReCreateSchedule();
        }
    }
    RefreshTutorialStep();
}

// Moves a build step on to its waiting step, which UpdateTutorialWait then polls. Outside those
// three steps the new facilities change nothing here.
void TownMain::OnComAddBuildComEnd(const TownComAddBuildComEnd& command) {
    if (!command.m_BuildUpParamList) {
        return;
    }
    const auto& tutorial = GameSystem::Inst()->TutorialMng();
    switch (tutorial->GetTownTutorialStep()) {
    case eTownTutorialStep::BuildContent: tutorial->SetTownTutorialStep(eTownTutorialStep::WaitBuildContent); break;
    case eTownTutorialStep::BuildWeapon: tutorial->SetTownTutorialStep(eTownTutorialStep::WaitBuildWeapon); break;
    case eTownTutorialStep::BuildMoney: tutorial->SetTownTutorialStep(eTownTutorialStep::WaitBuildMoney); break;
    default: break;
    }
}

// Has the manager work out the step and sets locks and prompts to match. It also serves as the
// callback of the tips windows, which is how the tutorial gets from a tips step to the next one.
void TownMain::RefreshTutorialStep() {
    if (!m_TownUI) {
        return;
    }
    const auto game = GameSystem::Inst();
    TutorialManager& tutorial = *game->TutorialMng();
    const eTownTutorialStep step = tutorial.CalcTownTutorialStep();
    // Dropped first, so that a step without a place does not leave UpdateEditing moving the camera
    // to the old one.
    m_TutorialFocus = nullptr;
    const Handle<TutorialMessage>& message = game->GetTutorialMessage();
    if (message) {
        message->SetArrowDirection(TutorialMessage::eArrowDirection::RightBottom);
        message->SetEnableMessage(false);
    }
    const auto again = Bind(this, &TownMain::RefreshTutorialStep);
    // The tips steps do not touch this lock, so it stays as the step before left it until another
    // step sets it or None takes it off.
    const auto lockTown = [&](bool locked) {
        game->GetGlobalUI()->SetInteractable(!locked);
        m_TownUI->SetMainGroupButtonInteractable(!locked);
    };
    // Points the player at the place to tap, with the line that says what to do there.
    const auto pointAt = [&](const char* path, eTutorialMessageListDB text) {
        lockTown(true);
        if (!message) {
            return;
        }
        message->SetEnableArrow(true);
        // Must be set before FocusTutorialPoint, which looks the place up by this path. It stays
        // set so that UpdateEditing can repeat the focus when the camera has come to rest.
        m_TutorialFocus = path;
        FocusTutorialPoint();
        message->SetEnableMessage(true);
        message->SetMessage(text);
    };
    using enum eTownTutorialStep;
    switch (step) {
    case None:
        lockTown(false);
        SetCameraControllable(true);
        break;
    case FirstTips: tutorial.OpenTipsWindow(eTutorialTipsListDB::Town_001, again); break;
    case BuildContent: pointAt(TUTORIAL_CONTENT_POINT, eTutorialMessageListDB::TOWN_BUILDCONTENT); break;
    case AfterContentTips: tutorial.OpenTipsWindow(eTutorialTipsListDB::Town_002, again); break;
    case BuildWeapon: pointAt(TUTORIAL_WEAPON_POINT, eTutorialMessageListDB::TOWN_BUILDWEAPON); break;
    case CompleteWeapon: pointAt(TUTORIAL_WEAPON_POINT, eTutorialMessageListDB::TOWN_BUILDWEAPONCOMPLETE); break;
    case BuildMoney: pointAt(TUTORIAL_MONEY_POINT, eTutorialMessageListDB::TOWN_BUILDMONEY); break;
    case CompleteMoney: pointAt(TUTORIAL_MONEY_POINT, eTutorialMessageListDB::TOWN_BUILDMONEYCOMPLETE); break;
    case AfterBuffTips: tutorial.OpenTipsWindow(eTutorialTipsListDB::Town_003, again); break;
    case EndTips:
        // The refresh comes first and normally finds the following step. The level display is
        // switched on after it.
        tutorial.OpenTipsWindow(eTutorialTipsListDB::Town_004, Bind(this, [this] {
                                    RefreshTutorialStep();
                                    SetLvView(true);
                                }));
        break;
    case WaitBuildContent:
    case WaitBuildWeapon:
    // Nothing is pointed at while the building goes up, but the buttons stay locked so that the
    // player cannot wander off.
    case WaitBuildMoney: lockTown(true); break;
    default: break;
    }
}

void TownMain::FocusTutorialPoint() {
    const Handle<Node> target = m_TutorialFocus ? Node::FindInWorld(m_TutorialFocus) : Handle<Node>();
    const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage();
    // When the place is not in the world or there is no message window, the camera is left alone
    // as well.
    if (!target || !message) {
        return;
    }
    // The camera is held still through the tutorial, and the town mode's view leaves the works' area at the foot of
    // the screen, its plots under the panel or below it: the place is brought to the middle of the view, as far as
    // the ground allows, before the arrow is put over it.
    if (m_GameCamera) {
        m_GameCamera->SetPositionKey({target->Position().x, target->Position().y}, 0);
        m_GameCamera->ClampIntoRange();
    }
    message->SetArrowWorldPosition(target->Position());
}

void TownMain::HideTutorialPrompt() {
    m_TutorialFocus = nullptr;
    if (const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage()) {
        message->SetEnableArrow(false);
        message->SetEnableMessage(false);
    }
}

void TownMain::SetEnableInputObj(bool flg) {
    SetCameraControllable(flg);
}

void TownMain::OnClosedCharaTweetWindow() {
    SetCameraControllable(true);
    m_IsReserveADVCheck = true;
}

void TownMain::OnConfirmADVUnlock() {
    ChangeStep(eStep::Transit);
    SetTransit(eTransit::ADV);
    // Tells the story scene to come back to the town. With the home start set to false, OnStart
    // then takes up the camera's kept place instead of dropping it.
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    handOver.SetAdvToNextSceneID(eSceneID::Town);
    handOver.SetIsHomeModeStart(false);
}

// The transit callback runs inside ChangeStep, so it fires before SetTransit is called. A callback
// must not count on the new target being set yet.
void TownMain::LeaveFor(eTransit transit) {
    ChangeStep(eStep::Transit);
    SetTransit(transit);
}

void TownMain::OnClickQuestButtonCallBack() {
    const int eventID = m_HomeUI ? m_HomeUI->GetEventID() : -1;
    // The chosen quest can lead to a story or a movie first, so the transit is derived from the
    // scene that comes back. Any scene other than those two counts as Quest.
    const eSceneID scene =
        GameStateUtility::SetupQuestTransitFromEventType(GameSystem::Inst()->QuestMng()->GetSelectQuest(), eventID);
    SetNextTransitSceneID(scene);
    ChangeStep(eStep::Transit);
    SetTransit(scene == eSceneID::ADV         ? eTransit::ADV
               : scene == eSceneID::MoviePlay ? eTransit::Movie
                                              : eTransit::Quest);
}

void TownMain::OnClickContentRoomButtonCallBack() {
    const auto game = GameSystem::Inst();
    const auto& town = game->UserDataMng()->GetUserTownData();
    // Goes by the build point that OnComUI stored at the tap. If the building, its title or the
    // title's offer data is missing, the method ends without a message.
    const auto building = town ? town->GetBuildObjectDataAtBuildPointIndex(BuildReqData().m_BuildPoint) : nullptr;
    if (!building) {
        return;
    }
    const eTitleType titleType =
        TownObjectListDB_Ext::GetParam(game->DbMng()->TownObjListDB(), building->m_ObjID).m_TitleType;
    if (titleType == eTitleType::None) {
        return;
    }
    const auto title = game->OfferMng()->GetTitle(titleType);
    if (!title) {
        return;
    }
    if (title->m_IsUnlocked) {
        game->GlobalParam()->SetNextContentRoomTitleType(titleType);
        LeaveFor(eTransit::ContentRoom);
        return;
    }
    const DatabaseManager& db = *game->DbMng();
    eTitleTypeConverter titles;
    titles.Setup();
    // m_TownUI is used without a test because OnComUI binds this method only after testing it. The
    // level display is hidden while the message is open, and the window's callback shows it again.
    m_TownUI->OpenMainGroup();
    SetLvView(false);
    CommonMessageWindow& window = *game->CmnMsgWindow();
    window.ChangeOKButtonText(db.GetTextCommon(eText_CommonDB::CommonClose));
    window.Open(
        CommonMessageWindow::eType::OK, db.GetTextCommon(eText_CommonDB::TownContentRoomOpenCondition),
        db.GetTextCommon(eText_CommonDB::ContentRoomListLockedText, titles.ConvertFromTitleTypeToTitleName(titleType)),
        "", Bind(this, [this](int) { SetLvView(true); }));
}

std::string TownMain::GetItemsText(const std::vector<ItemStack>& list) {
    const auto& db = *GameSystem::Inst()->DbMng();
    std::string text;
    for (const ItemStack& item : list) {
        // The break goes between entries only: items named A and B in amounts of 3 and 1 give
        // "Ax3", a line break and "Bx1". An empty list gives an empty text.
        if (!text.empty()) {
            text += "\n";
        }
        text += ItemListDB_Ext::GetParam(db.GetItemListDB(), item.m_ItemID).m_Name + "x" + std::to_string(item.m_Num);
    }
    return text;
}

void TownMain::ShowGetItems(const std::vector<ItemStack>& list, float delay) {
    const auto game = GameSystem::Inst();
    game->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                               game->DbMng()->GetTextCommon(eText_CommonDB::TownGetProductTitle), GetItemsText(list),
                               "", delay, {});
}

// Enters a step and does its work at once, even if it is already the current one. m_Step is set
// first because some cases call ChangeStep again: deciding a point passes on to ExecuteBuild, and
// both cancels pass on to Idle. After such a call m_Step no longer holds the step that was asked
// for.
void TownMain::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Home:
        GameSystem::Inst()->GetGlobalUI()->SetSceneInfo(eBackButtonIconType::Town, eSceneInfo::Home);
        SetObjInput(false);
        SetCameraControllable(false);
        ReleaseInputBlock();
        break;
    case eStep::Idle:
        GameSystem::Inst()->GetGlobalUI()->SetSceneInfo(eBackButtonIconType::Home, eSceneInfo::Town);
        SetCameraControllable(true);
        // The town screen is touched only in town mode, so that this step does not bring its
        // buttons up over the home view.
        if (m_TownUI && m_NowMode == eMode::Town) {
            m_TownUI->SetEnableObjInput(true);
            m_TownUI->OpenMainGroup();
        }
        ReleaseInputBlock();
        break;
    case eStep::BuildPointSelectDecide:
        SetObjInput(false);
        SetCameraControllable(false);
        if (m_Builder) {
            m_Builder->ClearSelectUI();
        }
        ChangeStep(eStep::ExecuteBuild);
        break;
    case eStep::BuildPointSelectCancel:
    case eStep::MovePointCancel:
        SetObjInput(false);
        SetCameraControllable(false);
        // Forgets the tapped point and object, so that nothing of the cancelled request gets into
        // the next one.
        BuildReqData().Clear();
        // The town leaves its picking of a point, or the next tap on a point would still decide it.
        if (m_Builder) {
            m_Builder->ClearSelectUI();
        }
        ChangeStep(eStep::Idle);
        break;
    case eStep::BuildObjectSelect:
        SetCameraControllable(false);
        // Clears the ids but not the build point, which the tap has just set and the later build
        // still needs.
        BuildReqData().m_MngID = -1;
        BuildReqData().m_ObjID = -1;
        if (m_TownUI) {
            m_TownUI->SetEnableObjInput(false);
            m_TownUI->OpenBuildTopWindow();
        }
        break;
    case eStep::ExecuteBuild: BuildTownObject(); break;
    case eStep::ExecuteLevelUp: LevelUpTownObject(); break;
    case eStep::ExecuteQuick: QuickTownObject(); break;
    case eStep::ExecuteStore: StoreTownObject(); break;
    case eStep::ExecuteSell: SellTownObject(); break;
    case eStep::MovePointDecide: AskMoveTownObject(); break;
    case eStep::ExecuteMoveObj: MoveTownObject(); break;
    case eStep::Mission:
        SetObjInput(false);
        SetCameraControllable(false);
        // Both screens stay without input until UpdateStep sees that the mission window has
        // closed.
        SetScreensInput(false);
        GameSystem::Inst()->MissionMng()->OpenUI();
        break;
    case eStep::Transit:
        // Input is not given back in this step, as the scene is about to be left.
        SetScreensInput(false);
        m_OnTransit();
        break;
    case eStep::BeginnersMission:
        if (m_TownUI) {
            m_TownUI->SetEnableInput(false);
        }
        if (m_HomeUI) {
            m_HomeUI->SetEnableInput(false);
            // This only sets the window up. UpdateBeginnersMission opens it on a later call, when
            // it reports that it is ready.
            m_HomeUI->SetUpBeggnersMission();
        }
        break;
    case eStep::BeginnersMissionEndProduction:
        if (m_HomeUI) {
            m_HomeUI->beginnersMissionBtnAnim()->PlayOut();
        }
        break;
    default: break;
    }
}

void TownMain::UpdateStep() {
    switch (m_Step) {
    case eStep::Home:
    case eStep::Idle: UpdateUnlockCheck(); break;
    case eStep::Mission:
        if (!GameSystem::Inst()->MissionMng()->IsOpenUI()) {
            EnableScreensInput();
            // The mission window can be opened from either view, so the mode decides which resting
            // step to go back to.
            ChangeStep(m_NowMode == eMode::Town ? eStep::Idle : eStep::Home);
        }
        break;
    case eStep::BeginnersMission: UpdateBeginnersMission(); break;
    case eStep::BeginnersMissionEndProduction:
        if (!m_HomeUI) {
            break;
        }
        // The steps of this animation follow one another by polling: the user info button comes in
        // when the others are hidden, and the home step returns when the whole animation has
        // ended.
        if (m_HomeUI->CheckBtnAnimAllHide()) {
            m_HomeUI->userInfoBtnAnim()->PlayIn();
        }
        if (m_HomeUI->CheckEndBtnAnim()) {
            BackToHomeStep();
        }
        break;
    default: break;
    }
}

void TownMain::UpdateUnlockCheck() {
    // While something covers the town screen the request stays pending and is tried again on the
    // next call.
    if (!m_IsReserveADVCheck || !m_TownUI || !m_TownUI->CheckRaycast()) {
        return;
    }
    const auto game = GameSystem::Inst();
    const Handle<CharaUnlockWindow>& unlock = game->GetCharaUnlockWindow();
    if (unlock && !unlock->IsOpen()) {
        unlock->OpenStackPop();
    }
    // Asked again because the call above may have opened a window. The story notices get their
    // turn only if it did not, so the two kinds never open on top of each other.
    if (unlock && !unlock->IsOpen()) {
        unlock->OpenStackADVPop(Bind(this, &TownMain::OnConfirmADVUnlock));
    }
    // While a notice is open the look goes on, and the next one comes when it has closed.
    if (!unlock || !unlock->IsOpen()) {
        m_IsReserveADVCheck = false;
        // Reached once no notice is open any more, so the missions are asked for once per request
        // and not on each call.
        game->MissionMng()->RequestAdditionalGetAll();
    }
}

void TownMain::UpdateBeginnersMission() {
    if (!m_HomeUI) {
        return;
    }
    // Covers both the time before the window opens and the time it is open. The rest of the method
    // runs only after it has closed.
    if (!m_HomeUI->IsBeginnersMissionUIClosed()) {
        if (m_HomeUI->IsReadyBeginnersMissonUI()) {
            m_HomeUI->OpenBeggnersMission();
        }
        return;
    }
    const bool remain = GameSystem::Inst()->MissionMng()->CheckBeginnersMissionExist();
    m_HomeUI->ReleaseBeginnersMission();
    // With missions left the button stays and the home step returns at once. With none left the
    // closing animation of the button plays first, and UpdateStep returns to the home step after
    // it.
    if (remain) {
        BackToHomeStep();
    } else {
        ChangeStep(eStep::BeginnersMissionEndProduction);
    }
}

void TownMain::BackToHomeStep() {
    EnableScreensInput();
    GameSystem::Inst()->GetGlobalUI()->SetInteractable(true);
    ChangeStep(eStep::Home);
}

void TownMain::EnableScreensInput() {
    SetScreensInput(true);
}

void TownMain::SetScreensInput(bool flg) {
    if (m_TownUI) {
        m_TownUI->SetEnableInput(flg);
    }
    if (m_HomeUI) {
        m_HomeUI->SetEnableInput(flg);
    }
}

void TownMain::Destroy() {
    GameStateMain::Destroy();
    if (const Handle<TutorialMessage>& message = GameSystem::Inst()->GetTutorialMessage()) {
        message->Clear();
    }
    // The tutorial may have locked the global UI, which belongs to the game system and not to this
    // scene, so the lock must not be carried into the next scene.
    GameSystem::Inst()->GetGlobalUI()->SetInteractable(true);
    if (m_Builder) {
        m_Builder->Destroy();
    }
    m_Builder = nullptr;
    if (m_TownUI) {
        m_TownUI->Destroy();
    }
    m_TownUI = nullptr;
    if (m_HomeUI) {
        m_HomeUI->Destroy();
    }
    m_HomeUI = nullptr;
    // Taken back after builder and screens are destroyed. If it stayed, the field code would still
    // hold a callback that names this scene.
    FieldSceneLinks::SetTownMain({});
    GameSystem::Inst()->MissionMng()->UnloadBeginnersMissionUI();
}
