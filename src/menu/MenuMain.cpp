/*
 * Maps the state ids of the menu scene to their state objects and marks where a visit begins and
 * ends. The screen with which the visit began is kept outside the scene object, because leaving
 * for a story or a movie destroys the scene while the visit goes on. Asking for the init state
 * opens that record, the first screen chosen fills it, and asking for COMMON_STATE_FINAL clears it
 * unless a replay comes next.
 */
#include "menu/MenuMain.h"

#include "menu/MenuState_Init.h"
#include "menu/friends/MenuState_Friend.h"
#include "menu/help/MenuState_Help.h"
#include "menu/library/MenuLibraryStates.h"
#include "menu/library/stories/MenuState_LibraryEvent.h"
#include "menu/notification/MenuState_Notification.h"
#include "menu/option/MenuState_Option.h"
#include "menu/purchase/MenuState_PurchaseHistory.h"
#include "menu/top/MenuState_Top.h"
#include "menu/transfer/MenuState_PlayerMoveConfiguration.h"
#include "menu/userinfo/MenuState_UserInfomation.h"
#include "net/APIUtility.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(MenuMain);

namespace {

/// It outlives the scene, which is destroyed for every replay.
PerRun<std::optional<MenuMain::eLaunchChildScene>> launchChildScene;

} // namespace

Ref<GameStateBase> MenuMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: BeginVisit(); return MakeRef<MenuState_Init>(*this);
    case STATE_MENU_TOP: return MakeRef<MenuState_Top>(*this);

    case STATE_MENU_USERINFO: return MakeRef<MenuState_UserInfomation>(*this);
    case STATE_MENU_FRIEND: return MakeRef<MenuState_Friend>(*this);
    case STATE_MENU_HELP: return MakeRef<MenuState_Help>(*this);
    case STATE_MENU_OPTION: return MakeRef<MenuState_Option>(*this);
    case STATE_MENU_NOTIFICATION: return MakeRef<MenuState_Notification>(*this);
    case STATE_MENU_PLAYER_MOVE_CONFIGURATION: return MakeRef<MenuState_PlayerMoveConfiguration>(*this);
    case STATE_MENU_PURCHASE_HISTORY: return MakeRef<MenuState_PurchaseHistory>(*this);

    case STATE_MENU_LIBRARY: return MakeRef<MenuState_Library>(*this);
    case STATE_MENU_LIBRARY_TITLE: return MakeRef<MenuState_LibraryTitle>(*this);
    case STATE_MENU_LIBRARY_EVENT: return MakeRef<MenuState_LibraryEvent>(*this);
    case STATE_MENU_LIBRARY_ORIGINALCHARA: return MakeRef<MenuState_LibraryOriginalChara>(*this);
    case STATE_MENU_LIBRARY_OP_MOVIE: return MakeRef<MenuState_LibraryOPMovie>(*this);

    // Only this id ends the visit; the ids below reach the same final state without touching the
    // launch record.
    case COMMON_STATE_FINAL: EndVisit(); [[fallthrough]];
    case STATE_MENU_OFFICIALSITE:
    case STATE_MENU_TWITTER:
    case STATE_MENU_TITLE:
    case STATE_MENU_CHARACTERLIST: return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

void MenuMain::OnStart() {
    m_InstState = eMenuMainInstanceState::StartFunc;
    SetNextState(STATE_INIT);
    m_InstState = eMenuMainInstanceState::EndStartFunc;
}

void MenuMain::BeginVisit() {
    m_InstState = eMenuMainInstanceState::FirstInitState;
    // A record that is still there was kept for a replay, so it stays; only a new visit starts
    // with AllowChange.
    if (!*launchChildScene)
        *launchChildScene = eLaunchChildScene::AllowChange;
    m_InstState = eMenuMainInstanceState::Idle;
}

void MenuMain::EndVisit() {
    m_InstState = eMenuMainInstanceState::CommonStateFinal;
    // NextTransitSceneID must be set before the final state is asked for, since it decides here
    // whether the record survives.
    if (NextTransitSceneID() != eSceneID::MoviePlay && NextTransitSceneID() != eSceneID::ADV)
        *launchChildScene = std::nullopt;
    m_InstState = eMenuMainInstanceState::EndCommonStateFinal;
}

void MenuMain::SetLaunchChildScene(eLaunchChildScene scene) {
    // An empty record compares unequal, so a call before BeginVisit changes nothing. Once Friend
    // is stored, a later Library is ignored for the rest of the visit.
    if (*launchChildScene == eLaunchChildScene::AllowChange)
        *launchChildScene = scene;
}

MenuMain::eLaunchChildScene MenuMain::GetLaunchChildScene() {
    // Invalid stands for no visit; AllowChange comes back while no screen has been recorded yet.
    return launchChildScene->value_or(eLaunchChildScene::Invalid);
}

void MenuMain::Destroy() {
    GameSystem::Inst()->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::Low);
    if (NextTransitSceneID() == eSceneID::Title)
        APIUtility::ReturnTitle(false);
}

void MenuMain::OnDestroy() {
    m_InstState = eMenuMainInstanceState::DestroyFunc;
    GameStateMain::OnDestroy();
    m_NpcUI = nullptr;
    m_InstState = eMenuMainInstanceState::EndDestroyFunc;
}
