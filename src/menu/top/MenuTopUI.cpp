/*
 * Runs the hub's buttons: a press is remembered in m_SelectButton and then plays the screen out,
 * asks a yes-or-no question or opens the item list. The answer to a question comes back later and
 * is matched with the remembered button. MenuState_Top reads the same value to pick the next
 * state, so it has to be right before the screen plays out.
 */
#include "menu/top/MenuTopUI.h"

#include "data/master/TextIds.h"
#include "data/master/WebDataListUtil.h"
#include "data/player/UserDataManager.h"
#include "menu/top/ItemListGroup.h"
#include "platform/device/Device.h"
#include "system/GameSystem.h"
#include "system/Utility.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/marks/Badge.h"

ENUM(MenuTopUI::eButton, None, UserInfomation, Purchase, Friend, Help, Option, Notification, Ask, Site, Twitter, Title,
     PlayerMoveConfiguration, Library, ItemList, CharaList);
FIELDS(MenuTopUI, m_FriendBadge, m_CharaListButton, m_ItemListGroup);
REQUIRED(MenuTopUI, m_CharaListButton, m_ItemListGroup);
METHODS(MenuTopUI, OnClickButtonCallBack, OnClickCloseButton);

namespace {

constexpr int CONTACT_PAGE = 1001;
constexpr int OFFICIAL_SITE_PAGE = 1007;
constexpr int SOCIAL_PAGE = 1008;

void OpenInBrowser(const std::string& address) {
    if (!address.empty())
        Device::Services().OpenAddress(address);
}

} // namespace

void MenuTopUI::Setup() {
    m_CharaListButton->SetInteractable(!UserDataManager::Current().UserCharaDatas().empty());
    m_ItemListGroup->Setup();
}

void MenuTopUI::Destroy() {
    m_AnimList.clear();
    m_MainGroup = nullptr;
}

bool MenuTopUI::IsCovered() const {
    // The character list button serves as a probe: a failed tap check on its node counts as
    // something lying over the menu, even with the item list closed.
    return IsItemListOpen() || !Utility::CheckTapUI(m_CharaListButton->GetNode());
}

bool MenuTopUI::IsItemListOpen() const {
    return m_ItemListGroup->IsOpen();
}

void MenuTopUI::OnClickButtonCallBack(eButton buttonId) {
    using enum eText_MessageDB;
    const auto confirm = [this](eText_MessageDB title, eText_MessageDB question) {
        GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, title, question,
                                                 Bind(this, &MenuTopUI::OnConfirmTransit));
    };
    // Stored before anything else, because OnConfirmTransit is given only the answer and learns
    // from here what was asked.
    m_SelectButton = buttonId;
    switch (buttonId) {
    case eButton::Help:
    case eButton::Option:
    case eButton::Notification:
    // These pages play out with the scene info left open, while the default branch closes it
    // first.
    case eButton::PlayerMoveConfiguration: PlayOut(); break;
    case eButton::Ask:
    case eButton::Site:
    case eButton::Twitter: confirm(MenuOpenWebTitle, MenuOpenWeb); break;
    case eButton::Title: confirm(MenuGotoTitleTitle, MenuGotoTitle); break;
    case eButton::ItemList: m_ItemListGroup->Open(); break;
    default: GameSystem::Inst()->GetGlobalUI()->CloseSceneInfo(); PlayOut();
    }
}

void MenuTopUI::OnClickCloseButton(eButton buttonId) {
    m_SelectButton = buttonId;
    if (buttonId != eButton::ItemList)
        return;
    m_ItemListGroup->Close();
    PlayIn();
}

void MenuTopUI::OnConfirmTransit(int btn) {
    using namespace WebDataListUtil;
    if (btn != CommonMessageWindow::ANSWER_YES) {
        // Left at Title, a later play-out that records no button would send MenuState_Top to the
        // title scene instead of the town.
        m_SelectButton = eButton::None;
        return;
    }
    switch (m_SelectButton) {
    case eButton::Ask:
        // The player's code is escaped so that a character such as & or # cannot break up the
        // query.
        OpenInBrowser(
            Format(GetIDToAdress(CONTACT_PAGE), EscapeQueryValue(UserDataManager::Current().GetUserData()->MyCode())));
        break;
    case eButton::Site: OpenInBrowser(GetIDToAdress(OFFICIAL_SITE_PAGE)); break;
    case eButton::Twitter: OpenInBrowser(GetIDToAdress(SOCIAL_PAGE)); break;
    case eButton::Title: PlayOut(); break;
    default: break;
    }
}
