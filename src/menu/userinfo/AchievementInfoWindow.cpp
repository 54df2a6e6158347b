/*
 * Fills one window that describes a single title and another that compares the current title with
 * a chosen one. Setup loads the pictures and texts for an id, so it belongs before each opening.
 * Confirming the change sends a request, and only its response closes the window and passes the
 * new id to the callback.
 */
#include "menu/userinfo/AchievementInfoWindow.h"

#include "data/player/UserDataManager.h"
#include "goals/AchievementManager.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(AchievementInfoWindow, m_ImgAchv, m_txtInfo, m_BtnClose, m_imgUnknownIcon);
REQUIRED(AchievementInfoWindow, m_ImgAchv, m_txtInfo, m_imgUnknownIcon);
METHODS(AchievementInfoWindow, OnClickCloseButton);
FIELDS(ConfirmChangeAchvWindow, m_imgAchvBefore, m_imgAchvAfter, m_txtAchvInfoBefore, m_txtAchvInfoAfter, m_btnYes,
       m_btnNo);
REQUIRED(ConfirmChangeAchvWindow, m_imgAchvBefore, m_imgAchvAfter, m_txtAchvInfoBefore, m_txtAchvInfoAfter);
METHODS(ConfirmChangeAchvWindow, OnClickYesBtn, OnClickNoBtn);

namespace {

AchievementManager& Titles() {
    return *GameSystem::Inst()->AchievementMng();
}

} // namespace

void AchievementInfoWindow::Setup(int achvID) {
    const Ref<AchievementData> title = Titles().GetAchievementData(achvID);
    // An unknown title shows no text, rather than the last one's.
    m_txtInfo->SetServedText(title ? title->m_Desc : "");
    // A title that is known but not enabled keeps its description and shows the mark in place of
    // the picture.
    const bool isShown = title && title->m_IsEnable;
    m_imgUnknownIcon->SetActive(!isShown);
    if (isShown) {
        m_ImgAchv->Apply(achvID);
    } else {
        m_ImgAchv->Destroy();
    }
}

void ConfirmChangeAchvWindow::Setup(int achvID) {
    // Kept because the click on yes and the server's response both come later and need the id.
    m_chgAchvID = achvID;
    const int current = UserDataManager::Current().GetUserData()->AchievementID();
    m_imgAchvBefore->Apply(current);
    m_imgAchvAfter->Apply(achvID);
    // Gives an empty text for an id without data, so neither side keeps the text of an earlier
    // opening.
    const auto describe = [](int id) {
        const Ref<AchievementData> title = Titles().GetAchievementData(id);
        return title ? title->m_Desc : std::string();
    };
    m_txtAchvInfoBefore->SetServedText(describe(current));
    m_txtAchvInfoAfter->SetServedText(describe(achvID));
}

void ConfirmChangeAchvWindow::OnClickYesBtn() {
    Titles().Request_Set(m_chgAchvID, Bind(this, &ConfirmChangeAchvWindow::OnResponceAchvChange), true);
}

void ConfirmChangeAchvWindow::OnResponceAchvChange() {
    Close();
    // The response carries no id, so the one stored by Setup is reported.
    m_AchvChangeCallback(m_chgAchvID);
}
