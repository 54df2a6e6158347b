/*
 * Brings up what the menu's screens share, one step per update, and then returns the id of the
 * first screen. The guide's scene and the background picture load side by side; the background is
 * opened only when both are ready, and the loading screen is lifted only once the guide is set up.
 * What the previous scene handed over is read last and picks the screen.
 */
#include "menu/MenuState_Init.h"

#include "assets/sound/SoundManager.h"
#include "data/player/UserDataManager.h"
#include "platform/assets/Resources.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "town/TownUtility.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

int MenuState_Init::OnStateUpdate() {
    const auto game = GameSystem::Inst();
    switch (m_Step) {
    case eStep::None: break;
    case eStep::First:
        // Nothing starts before the game system is available, as the later steps rely on it.
        if (game && game->IsAvailable()) {
            SceneLoader::Inst()->AdditiveChildSceneAsync(m_ChildSceneID);
            // The built-in background loads in the frame that opens it: read on a worker while the guide loads, it
            // costs that frame no read of the disk.
            m_BackGroundRead = UIBackGroundManager::ReadAhead(UIBackGroundManager::eBackGroundID::Menu);
            PlayMusic();
            m_Step = eStep::Load_Wait;
        }
        break;
    case eStep::Load_Wait:
        // The read is waited for too, behind the loading screen, which a read left to the frame would hold as long.
        if (SceneLoader::Inst()->IsCompleteAdditiveChildScene(m_ChildSceneID) &&
            (!m_BackGroundRead || m_BackGroundRead->IsDone())) {
            SceneLoader::Inst()->ActivationChildScene(m_ChildSceneID);
            game->BackGroundManager()->Open(UIBackGroundManager::eBackGroundOrderID::Low,
                                            UIBackGroundManager::eBackGroundID::Menu, false);
            m_Step = eStep::Load_WaitBG;
        }
        break;
    case eStep::Load_WaitBG:
        if (!game->BackGroundManager()->IsLoadingAny()) {
            // The picture is the background's now.
            m_BackGroundRead = nullptr;
            m_Step = eStep::SetupUI;
        }
        break;
    case eStep::SetupUI:
        // Tried again on each update until the guide's component is found; the loading screen is
        // not closed before that.
        if (SetupNpc()) {
            game->GetLoadingUI()->Close();
            m_Step = eStep::End;
        }
        break;
    case eStep::End:
        if (game->GetLoadingUI()->IsComplete()) {
            // None makes further updates idle, so the hand-over is taken once per entry.
            m_Step = eStep::None;
            return TakeHandOver();
        }
        break;
    }
    return STAY;
}

void MenuState_Init::PlayMusic() {
    // A player without characters gets no music from here.
    if (UserDataManager::Current().UserCharaDatas().empty())
        return;
    const auto& sound = GameSystem::Inst()->SoundMng();
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_MainMenu);
    // A track that is already playing runs on instead of starting over.
    if (!sound->IsPlayingBGM(music))
        sound->PlayBGM(music);
}

bool MenuState_Init::SetupNpc() {
    m_Owner.SetNpcUI(
        UIUtility::GetMenuComponent<NPCCharaDisplayUI>(SceneDefine::GetSceneInfo(m_ChildSceneID).m_SceneName));
    if (!m_Owner.NpcUI())
        return false;
    m_Owner.NpcUI()->Setup();
    return true;
}

// The checks run in order of precedence and the first match wins. A start flag is cleared when it
// is used, so that the next visit does not open the same screen again, while flags further down
// stay set. With both the friend and the library flag set, this visit opens the friends and the
// library flag remains. SetLaunchChildScene has no effect here if the visit's record is already
// filled, as it can be after a replay.
int MenuState_Init::TakeHandOver() {
    using enum MenuMain::eLaunchChildScene;
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    handOver.SetIsMenuBackToHome(false);
    if (handOver.IsMenuFriendStart()) {
        MenuMain::SetLaunchChildScene(Friend);
        handOver.SetIsMenuFriendStart(false);
        return MenuMain::STATE_MENU_FRIEND;
    }
    if (handOver.IsMenuLibraryStart()) {
        MenuMain::SetLaunchChildScene(Library);
        handOver.SetIsMenuLibraryStart(false);
        return MenuMain::STATE_MENU_LIBRARY;
    }
    // Left in place: the story library finds its list by it.
    if (handOver.MenuLibADVParam()) {
        MenuMain::SetLaunchChildScene(LibraryEvent);
        return MenuMain::STATE_MENU_LIBRARY_EVENT;
    }
    if (handOver.IsMenuLibraryOPMovieStart()) {
        MenuMain::SetLaunchChildScene(Library);
        handOver.SetIsMenuLibraryOPMovieStart(false);
        return MenuMain::STATE_MENU_LIBRARY_OP_MOVIE;
    }
    if (handOver.IsMenuUserInfoStart()) {
        handOver.SetIsMenuUserInfoStart(false);
        return MenuMain::STATE_MENU_USERINFO;
    }
    MenuMain::SetLaunchChildScene(Top);
    return MenuMain::STATE_MENU_TOP;
}
