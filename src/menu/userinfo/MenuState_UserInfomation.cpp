/*
 * Runs the profile screen from its opening to the sending of changes. Going back with unchanged
 * data closes at once; with changes, a request is sent first and the screen closes only when the
 * server accepts it. A rejected request leaves the screen open behind an error window.
 */
#include "menu/userinfo/MenuState_UserInfomation.h"

#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserFavoriteMemberData.h"
#include "menu/userinfo/MenuUserInfomationUI.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/endpoints/AccountEndpoints.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"

namespace {

bool IsBackToHome() {
    return GameSystem::Inst()->GlobalParam()->IsMenuBackToHome();
}

} // namespace

void MenuState_UserInfomation::SetupUI() {
    UI()->Setup();
    // The icon follows the same flag as ChooseNextState, so a home icon goes with a return to the
    // town.
    OpenHeader(eSceneInfo::UserData, IsBackToHome() ? eBackButtonIconType::Home : eBackButtonIconType::Back);
}

void MenuState_UserInfomation::UpdateMain() {
    if (!std::exchange(m_TipsChecked, true)) {
        // Nothing else remembers these tips, which the game keeps to itself: they are told once a run.
        // The callback is kept by the tutorial manager itself, so it must not hold the manager.
        GameSystem::Inst()->TutorialMng()->OpenTipsWindowIfNotOccurred(
            eTutorialTipsListDB::FIRST_PROFILE, Bind(this, [] {
                GameSystem::Inst()->TutorialMng()->AddOccurredTipsID(eTutorialTipsListDB::FIRST_PROFILE);
            }));
    }
}

void MenuState_UserInfomation::OnClickBackButton(bool /*isCallFromShortCut*/) {
    if (UI()->IsDirtyUserData()) {
        SendPlayerNameSet();
    } else {
        GoToMenuEnd();
    }
}

// Sends the name, comment and favourites together even if only one was changed, and no link id.
void MenuState_UserInfomation::SendPlayerNameSet() {
    APIUtility::RequestWithIndicator(
        PlayerRequest::Set({.name = UI()->GetInputUserName(),
                            .comment = UI()->GetInputCommentName(),
                            .linkId = std::nullopt,
                            .managedFavoriteCharacterIds = UI()->GetFavoriteCharaList()},
                           Bind(this, &MenuState_UserInfomation::OnResponsePlayerRequest)));
}

void MenuState_UserInfomation::OnResponsePlayerRequest(const Ref<CorvelwwwParam>& param) {
    const auto response = PlayerResponse::Set(param);
    if (!response) {
        return; // A window has taken over.
    }
    const WWWTypes::ResultCode result = response->GetResult();
    // Handled before the general failure because this result also refreshes the UI and shows its
    // own text along with the result's message.
    if (result == WWWTypes::ResultCode::NG_WORD) {
        UI()->Refresh();
        APIUtility::ShowErrorWindowOk(GameSystem::Inst()->DbMng()->GetTextMessage(eText_MessageDB::NgWordError),
                                      ResultExtension::ToMessageString(result));
        return;
    }
    // Other failures skip the refresh, and the player can go back again to send once more.
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(result));
        return;
    }
    // The player's data is changed only after the server has accepted the request. The values are
    // read from the UI again, as the response is used only for its result.
    UserData& user = *UserDataManager::Current().GetUserData();
    user.SetName(UI()->GetInputUserName());
    user.SetComment(UI()->GetInputCommentName());
    UserDataManager::Current().UserFavoriteData()->SetDataFromManagedIDs(UI()->GetFavoriteCharaList());
    UI()->OnSent();
    GoToMenuEnd();
}

void MenuState_UserInfomation::GoToMenuEnd() {
    // Starts the closing only; the destination is picked separately by ChooseNextState.
    Header()->CloseSceneInfo();
    m_Screen->PlayOut();
}

int MenuState_UserInfomation::ChooseNextState() {
    return IsBackToHome() ? LeaveFor(eSceneID::Town) : MenuMain::STATE_MENU_TOP;
}

void MenuState_UserInfomation::OnDispose() {
    // Flags the cache of title pictures for clearing before the base class disposes of the screen.
    GameSystem::Inst()->SpriteMng()->ForceSetCacheClearFlg(SpriteManager::eSpriteType::AchievementImage);
    MenuStateOf::OnDispose();
}
