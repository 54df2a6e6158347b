/*
 * Runs the friends screen from the data that FriendManager holds. Setup requests the friend list,
 * and the answer divides the players into three lists and plays the screen in, or out on an error.
 * Changing the tab or the sort order only refills the visible view from those lists. The search
 * tab has no list and shows a single cell instead. Entries from both report back through OnAction,
 * which leaves for a room or rebuilds the lists from the manager without requesting them again.
 */
#include "menu/friends/MenuFriendUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "party/friends/FriendManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/InputField.h"
#include "system/Clipboard.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(MenuFriendUI, m_FindButton, m_SortButton, m_SortASC, m_SortDSC, m_TabGroup, m_ListView, m_ProposeListView,
       m_PendingListView, m_PendingIcon, m_FindInput, m_FriendNum, m_TabSelWindow, m_FindResultCloner, m_UserCode);
// m_FriendNum and m_TabSelWindow are left out because the code copes without them; the members
// named here are used unchecked.
REQUIRED(MenuFriendUI, m_FindButton, m_SortButton, m_SortASC, m_SortDSC, m_TabGroup, m_ListView, m_ProposeListView,
         m_PendingListView, m_PendingIcon, m_FindInput, m_FindResultCloner, m_UserCode);
METHODS(MenuFriendUI, OnClickSortButton, OnFindButtonCallBack, OnCopyButtonCallBack);

namespace {

// The order is the tab order: ListOf maps places 0 to 2 to lists, and the last place is the
// search. The windows in m_TabSelWindow follow it too.
constexpr eText_CommonDB TAB_LABELS[] = {eText_CommonDB::MenuFriendWindowList, eText_CommonDB::MenuFriendWindowPropose,
                                         eText_CommonDB::MenuFriendWindowRequest, eText_CommonDB::MenuFriendWindowFind};
constexpr float DEFAULT_TAB_WIDTH = 0;

FriendManager& Friends() {
    return *GameSystem::Inst()->FriendMng();
}

const std::string& OwnCode() {
    return UserDataManager::Current().GetUserData()->MyCode();
}

/// Player codes are letters and digits, and case does not matter.
std::string UpperCase(std::string text) {
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

void MenuFriendUI::Setup() {
    for (const Handle<ScrollViewBase>& view : {m_ListView, m_ProposeListView, m_PendingListView}) {
        view->Setup();
    }
    std::vector<std::string> labels;
    for (const eText_CommonDB label : TAB_LABELS) {
        labels.push_back(DatabaseManager::Current().GetTextCommon(label));
    }
    m_TabGroup->Setup(labels, DEFAULT_TAB_WIDTH);
    m_TabGroup->OnChangeIdx() += Bind(this, [this](int) { OnClickCategoryButtonCallBack(); });
    m_FindInput->SetText("");
    m_FindInput->OnValueChanged() += Bind(this, [this](const std::string&) { OnEndEditInputField(); });
    m_FindInput->OnEndEdit() += Bind(this, [this](const std::string&) { OnEndEditInputField(); });
    m_UserCode->SetServedText(OwnCode());
    Friends().Request_GetAll(FriendDefine::eGetAllType::Friend, Bind(this, &MenuFriendUI::OnResponse_GetAll));
    m_FindButton->SetInteractable(false);
    m_Sort = false;
}

void MenuFriendUI::OnResponse_GetAll(bool isError) {
    // Runs on an error too, so the lists exist and hold what the manager has even while the screen
    // plays out.
    RefreshFriendList();
    isError ? PlayOut() : PlayIn();
}

void MenuFriendUI::RefreshFriendList() {
    using FriendDefine::eType;
    for (const eFriendListType type : {eFriendListType::Friend, eFriendListType::Propose, eFriendListType::Pending}) {
        // AddLists merges into what a list already holds, so without the clearing a refresh would
        // show the same players again. Acquire then makes a list that is not there yet.
        ClearList(type);
        Acquire(type);
    }
    FriendUIList proposed, pending, friends;
    for (int index = 0; index < Friends().GetFriendListNum(); ++index) {
        const FriendData& player = *Friends().GetFriendDataAt(index);
        const auto entry = MakeRef<IFriendUIData>(player, Bind(this, &MenuFriendUI::OnAction));
        // Requests that the player sent go to Propose and those received to Pending; guests appear
        // in no list.
        switch (player.m_Type) {
        case eType::SelfPropose: proposed.push_back(entry); break;
        case eType::OpponentPropose: pending.push_back(entry); break;
        case eType::Friend: friends.push_back(entry); break;
        case eType::Guest: break;
        }
    }
    // Counted before the move below, which leaves `friends` empty.
    const int friendCount = Count(friends);
    AddLists(Acquire(eFriendListType::Propose), std::move(proposed));
    AddLists(Acquire(eFriendListType::Pending), std::move(pending));
    AddLists(Acquire(eFriendListType::Friend), std::move(friends));
    m_PendingIcon->Apply(UserDataManager::Current().NoticeFriendCount());
    if (m_FriendNum) {
        m_FriendNum->SetText(Format("{0}/{1}", friendCount, UIUtility::GetFriendListMax()));
    }
    OnClickCategoryButtonCallBack();
}

void MenuFriendUI::OnClickCategoryButtonCallBack() {
    const int selected = m_TabGroup->SelectIdx();
    for (int index = 0; index < Count(m_TabSelWindow); ++index) {
        m_TabSelWindow[index]->SetActive(index == selected);
    }
    SetUpBoardItem(selected);
}

MenuFriendUI::eFriendListType MenuFriendUI::ListOf(int ftabno) {
    switch (ftabno) {
    case 0: return eFriendListType::Friend;
    case 1: return eFriendListType::Propose;
    case 2: return eFriendListType::Pending;
    default: return eFriendListType::Invalid;
    }
}

Handle<ScrollViewBase> MenuFriendUI::ViewOf(int ftabno) const {
    switch (ListOf(ftabno)) {
    case eFriendListType::Friend: return m_ListView;
    case eFriendListType::Propose: return m_ProposeListView;
    case eFriendListType::Pending: return m_PendingListView;
    default: return nullptr;
    }
}

void MenuFriendUI::SetUpBoardItem(int ftabno) {
    const Handle<ScrollViewBase> view = ViewOf(ftabno);
    m_SortButton->GetNode()->SetActive(view != nullptr);
    if (!view) {
        return;
    }
    m_SortASC->SetActive(!m_Sort);
    m_SortDSC->SetActive(m_Sort);
    view->RemoveAll();
    // A tab can be chosen before the first answer, when no list exists; the view then stays empty.
    const FriendUIList* list = GetList(ListOf(ftabno));
    if (!list) {
        return;
    }
    // The lists are kept with the earliest login first, so only the direction of reading changes.
    // Logins at 9, 10 and 11 o'clock show as 9, 10, 11 when m_Sort is set and as 11, 10, 9 when it
    // is not.
    if (m_Sort) {
        for (const Ref<IFriendUIData>& entry : *list) {
            view->AddItem(entry);
        }
    } else {
        for (auto entry = list->rbegin(); entry != list->rend(); ++entry) {
            view->AddItem(*entry);
        }
    }
}

void MenuFriendUI::OnClickSortButton() {
    SetSort(m_Sort ? eListSortOrderType::Desc : eListSortOrderType::Asc);
}

void MenuFriendUI::SetSort(eListSortOrderType order) {
    if (order == eListSortOrderType::Invalid) {
        return;
    }
    m_Sort = order == eListSortOrderType::Asc;
    OnClickCategoryButtonCallBack();
}

void MenuFriendUI::OnEndEditInputField() {
    // Counts UTF-16 units rather than bytes: a full-width letter counts as one, though it takes
    // three bytes in UTF-8. Nine or eleven units keep the button off.
    m_FindButton->SetInteractable(Utf16::Length(m_FindInput->GetText()) == CODE_LENGTH);
}

void MenuFriendUI::OnFindButtonCallBack() {
    const std::string code = UpperCase(m_FindInput->GetText());
    // Both sides are raised to upper case, so the player's own code is caught however it was
    // typed, and no request is sent.
    if (code == UpperCase(OwnCode())) {
        GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                                                 eText_MessageDB::FriendConfirmSearchTitle,
                                                 eText_MessageDB::FriendConfirmSearchOwnID);
        return;
    }
    Friends().Request_Search(code, Bind(this, &MenuFriendUI::OnResponse_Search));
}

void MenuFriendUI::OnResponse_Search(bool isError) {
    // A failed search also takes away the result of the one before.
    if (isError || !Friends().SearchedFriendData()) {
        HideFoundPlayer();
        return;
    }
    if (!m_FindPlayerData) {
        m_FindPlayerData = m_FindResultCloner->GetInst<MenuFriendListItem>();
    }
    m_FindPlayer = MakeRef<IFriendUIData>(*Friends().SearchedFriendData(), Bind(this, &MenuFriendUI::OnAction));
    m_FindPlayerData->GetNode()->SetActive(true);
    m_FindPlayerData->SetItemData(m_FindPlayer);
}

void MenuFriendUI::HideFoundPlayer() {
    if (m_FindPlayerData) {
        m_FindPlayerData->GetNode()->SetActive(false);
    }
}

void MenuFriendUI::OnAction(eAction action) {
    if (action == eAction::RoomIn) {
        OnFriendRoom();
        return;
    }
    // The action may have changed the found player's relation, so the found cell is hidden rather
    // than left with the buttons of the old one.
    RefreshFriendList();
    HideFoundPlayer();
}

void MenuFriendUI::OnCopyButtonCallBack() {
    Clipboard::SetValue(OwnCode());
}
