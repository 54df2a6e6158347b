/*
 * Runs the friends screen as a menu state and picks what follows it: a friend's room, the town or
 * the menu's top.
 */
#include "menu/friends/MenuState_Friend.h"

#include "assets/sprites/SpriteManager.h"
#include "menu/friends/MenuFriendUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

namespace {

GameGlobalParameter& Handover() {
    return *GameSystem::Inst()->GlobalParam();
}

} // namespace

void MenuState_Friend::OnStateEnter() {
    Handover().SetIsMenuFriendStart(false);
    MenuStateOf::OnStateEnter();
}

void MenuState_Friend::SetupUI() {
    UI()->Setup();
    OpenHeader(eSceneInfo::Friend,
               Handover().IsMenuBackToHome() ? eBackButtonIconType::Home : eBackButtonIconType::Back);
    UI()->OnFriendRoom += Bind(this, &MenuState_Friend::OnFriendRoomCallBack);
}

int MenuState_Friend::ChooseNextState() {
    // Checked first, so a visit wins over the way back to the town. The cell has already stored
    // whose room it is.
    if (m_IsRoomInMode) {
        return LeaveFor(eSceneID::Room);
    }
    if (Handover().IsMenuBackToHome()) {
        return LeaveFor(eSceneID::Town);
    }
    return MenuMain::STATE_MENU_TOP;
}

void MenuState_Friend::OnFriendRoomCallBack() {
    m_IsRoomInMode = true;
    GoToMenuEnd();
}

void MenuState_Friend::OnDispose() {
    MenuStateOf::OnDispose();
    // The friend cells show achievement images, so their cache is marked for clearing when the
    // screen goes.
    GameSystem::Inst()->SpriteMng()->ForceSetCacheClearFlg(SpriteManager::eSpriteType::AchievementImage);
}
