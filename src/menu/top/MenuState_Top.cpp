#include "menu/top/MenuState_Top.h"

#include "data/master/TextIds.h"
#include "menu/top/MenuTopUI.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"

void MenuState_Top::SetupUI() {
    UI()->Setup();
    OpenHeader(eSceneInfo::Menu, eBackButtonIconType::None);
}

int MenuState_Top::ChooseNextState() {
    using enum MenuTopUI::eButton;
    switch (UI()->SelectButton()) {
    case UserInfomation: return MenuMain::STATE_MENU_USERINFO;
    case Purchase: return MenuMain::STATE_MENU_PURCHASE_HISTORY;
    case Friend: return MenuMain::STATE_MENU_FRIEND;
    case Help: return MenuMain::STATE_MENU_HELP;
    case Option: return MenuMain::STATE_MENU_OPTION;
    case Notification: return MenuMain::STATE_MENU_NOTIFICATION;
    case PlayerMoveConfiguration: return MenuMain::STATE_MENU_PLAYER_MOVE_CONFIGURATION;
    case Library: return MenuMain::STATE_MENU_LIBRARY;
    case Title: return LeaveFor(eSceneID::Title);
    case CharaList: return LeaveFor(eSceneID::Edit);
    default: return LeaveFor(eSceneID::Town);
    }
}

void MenuState_Top::OnClickBackButton(bool isCallFromShortCut) {
    if (!isCallFromShortCut || !CancelShortCutTo(GlobalUI::eShortCutButton::Menu))
        MenuScreenState::OnClickBackButton(isCallFromShortCut);
}

void MenuState_Top::UpdateAndroidBackKey() {
    if (!UIUtility::GetInputAndroidBackKey())
        return;
    using eType = CommonMessageWindow::eType;
    const auto& message = GameSystem::Inst()->CmnMsgWindow();
    if (!message->IsActive()) {
        // With the item list or a shop over the menu, the key is that window's: it closes it, and asking to quit
        // in the same press would leave the player answering a question about a screen that has just gone.
        if (!UI()->IsCovered())
            message->Open(eType::YES_NO, eText_MessageDB::AppQuitConfirmTitle, eText_MessageDB::AppQuitConfirmMessage,
                          Bind(this, &MenuState_Top::OnConfirmAppQuit));
        return;
    }
    // A question that is merely closed repeats the answer to the one before, which may have been yes.
    message->WindowList().front().m_Type == eType::YES_NO ? message->OnClickButtonNo() : message->Close();
}

void MenuState_Top::OnConfirmAppQuit(int answer) {
    if (answer == CommonMessageWindow::ANSWER_YES)
        World::RequestQuit();
}
