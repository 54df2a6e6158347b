/*
 * Fills one cell of a friend list from its entry and turns the cell's buttons into actions.
 * Visiting a room goes straight to the entry and viewing support opens at once, while the other
 * actions pass through a yes/no question, a request to FriendManager and its response before the
 * entry hears of them. m_Select carries the action across the question, and m_Asked carries the
 * entry across the request, because the cell can be given another entry in the meantime.
 */
#include "menu/friends/MenuFriendListItem.h"

#include "data/master/TextIds.h"
#include "party/SupportEditPlayer.h"
#include "party/friends/FriendManager.h"
#include "platform/ui/Text.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(MenuFriendListItem, m_UserName, m_Comment, m_Level, m_Login, m_IconCloner, m_ImgUserAchv, m_ButtonGroup);
METHODS(MenuFriendListItem, OnCallbackButton);

namespace {

using eAction = MenuFriendListItem::eAction;

FriendManager& Friends() {
    return *GameSystem::Inst()->FriendMng();
}

/// What the player is asked before each action that sends a request.
std::optional<eText_MessageDB> QuestionOf(eAction action) {
    using enum eText_MessageDB;
    switch (action) {
    case eAction::Terminate: return FriendConfirmTerminate;
    case eAction::Accept: return FriendConfirmAccept;
    case eAction::Refuse: return FriendConfirmRefuse;
    case eAction::Cancel: return FriendConfirmCancel;
    case eAction::Propose: return FriendConfirmPropose;
    // RoomIn, Support and unknown numbers have no question, so they never reach Confirm. A new
    // action that sends a request needs a case both here and in OnConfirm.
    default: return std::nullopt;
    }
}

/// Another player's own words, which are shown as they were typed.
void SetPlainText(const Handle<Text>& text, std::string_view value) {
    if (text) {
        // Rich text goes off first, so that tags typed into a name or comment are not read as
        // markup.
        text->SetRich(false);
        text->SetServedText(value);
    }
}

void SetText(const Handle<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

IFriendUIData::IFriendUIData(const FriendData& pdata, Callback<eAction> onAction) : m_OnAction(std::move(onAction)) {
    ApplyFriendData(pdata);
}

void IFriendUIData::ApplyFriendData(const FriendData& pdata) {
    m_FriendMngID = pdata.m_MngFriendID;
    m_PlayerID = pdata.m_ID;
    m_Name = pdata.m_Name;
    m_Comment = pdata.m_Comment;
    m_MyCode = pdata.m_MyCode;
    m_Level = pdata.m_Lv;
    m_AchievementID = pdata.m_AchievementID;
    m_LoginTime = pdata.m_LastLoginAt;
    m_UserSupportData = pdata.m_LeaderCharaData;
    const int relation = ToInt(pdata.m_Type);
    // The first four eSelect values share the service's numbers, so 2 becomes SelfPropose. A
    // number outside 0 to 3 leaves m_Select as it was, which is Base for a new entry.
    if (relation >= ToInt(eSelect::Base) && relation <= ToInt(eSelect::Guest)) {
        m_Select = static_cast<eSelect>(relation);
    }
}

Ref<IFriendUIData> MenuFriendListItem::Entry() const {
    return m_Data.As<IFriendUIData>();
}

void MenuFriendListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const IFriendUIData& entry = *Entry();
    SetPlainText(m_UserName, entry.m_Name);
    SetPlainText(m_Comment, entry.m_Comment);
    SetText(m_Level, Format("{0}", entry.m_Level));
    SetText(m_Login, UIUtility::GetLastLoginString(entry.m_LoginTime));
    if (m_IconCloner) {
        // A cell is reused for other entries, so the icon is hidden when there is no leader;
        // otherwise the previous player's character would stay.
        m_IconCloner->GetNode()->SetActive(entry.m_UserSupportData != nullptr);
        if (entry.m_UserSupportData) {
            m_IconCloner->GetInst<CharaIconWithFrame>()->ApplySupport(entry.m_UserSupportData);
        }
    }
    if (m_ImgUserAchv) {
        m_ImgUserAchv->Apply(entry.m_AchievementID);
    }
    // At most one group shows: OpponentPropose is 1, so only m_ButtonGroup[1] is on. Non is -1 and
    // hides them all.
    for (int index = 0; index < Count(m_ButtonGroup); ++index) {
        m_ButtonGroup[index]->SetActive(index == ToInt(entry.m_Select));
    }
}

void MenuFriendListItem::Destroy() {
    if (m_ImgUserAchv) {
        m_ImgUserAchv->Destroy();
    }
    m_UserName = m_Comment = m_Level = m_Login = nullptr;
    m_IconCloner = nullptr;
    m_ImgUserAchv = nullptr;
    m_ButtonGroup.clear();
}

void MenuFriendListItem::OnCallbackButton(int fbuttonno) {
    const Ref<IFriendUIData> entry = Entry();
    if (!entry) {
        return;
    }
    const auto action = static_cast<eAction>(fbuttonno);
    switch (action) {
    case eAction::RoomIn:
        GameSystem::Inst()->GlobalParam()->SetRoomPlayerID(entry->m_PlayerID);
        entry->OnAction(eAction::RoomIn);
        break;
    case eAction::Support: OpenSupport(*entry); break;
    default:
        // Numbers without a question are ignored here, which also keeps Confirm's unchecked
        // dereference of QuestionOf valid.
        if (QuestionOf(action)) {
            Confirm(action);
        }
    }
}

void MenuFriendListItem::OpenSupport(const IFriendUIData& entry) const {
    // A player found by a search is on no list of the service.
    Ref<FriendData> player = Friends().GetFriendData(entry.m_PlayerID);
    // The last search result may be someone else, so its ID must match too. When neither source
    // knows the player, nothing opens.
    if (!player && Friends().SearchedFriendData() && Friends().SearchedFriendData()->m_ID == entry.m_PlayerID) {
        player = Friends().SearchedFriendData();
    }
    if (player) {
        SupportEditPlayer::Inst()->Open(player->m_UserSupportData, player->m_SupportPartyName, player->m_SupportLimit,
                                        PartyEditUIBase::eMode::View);
    }
}

void MenuFriendListItem::Confirm(eAction action) {
    m_Select = action;
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::FriendConfirmTitle,
                                             *QuestionOf(action), Bind(this, &MenuFriendListItem::OnConfirm));
}

void MenuFriendListItem::OnConfirm(int btn) {
    const eAction action = std::exchange(m_Select, eAction::None);
    const Ref<IFriendUIData> entry = Entry();
    if (btn != CommonMessageWindow::ANSWER_YES || !entry) {
        return;
    }
    // Set before the request goes out, since the response finds its entry here and not through
    // Entry().
    m_Asked = entry;
    using Self = MenuFriendListItem;
    switch (action) {
    case eAction::Terminate:
        Friends().Request_Terminate(entry->m_FriendMngID, Bind(this, &Self::OnResponse_Terminate));
        break;
    case eAction::Accept: Friends().Request_Accept(entry->m_FriendMngID, Bind(this, &Self::OnResponse_Accept)); break;
    case eAction::Refuse: Friends().Request_Refuse(entry->m_FriendMngID, Bind(this, &Self::OnResponse_Refuse)); break;
    case eAction::Cancel: Friends().Request_Cancel(entry->m_FriendMngID, Bind(this, &Self::OnResponse_Cancel)); break;
    case eAction::Propose: Friends().Request_Propose(entry->m_PlayerID, Bind(this, &Self::OnResponse_Propose)); break;
    default: break;
    }
}

void MenuFriendListItem::Raise(eAction action) {
    // Takes the entry out before calling it: the local reference keeps it alive while the owner
    // rebuilds its lists, and a second response finds nothing to raise.
    if (const Ref<IFriendUIData> asked = std::exchange(m_Asked, nullptr)) {
        asked->OnAction(action);
    }
}
