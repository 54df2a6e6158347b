#pragma once

#include "menu/friends/MenuFriendListItem.h"
#include "menu/friends/MenuFriendUIBase.h"

class Badge;
class CustomButton;
class InputField;
class ScrollViewBase;
class TabGroup;
class TemplateCloner;
class Text;

/// Friends, the requests that the player has sent and received, and a search by player code. It plays itself in once
/// the friend list has arrived, and rebuilds its lists after every answer.
class MenuFriendUI : public MenuFriendUIBase {
    COMPONENT(MenuFriendUI, MenuFriendUIBase);

public:
    using eAction = MenuFriendListItem::eAction;

    void Setup();
    void RefreshFriendList();
    void OnClickCategoryButtonCallBack();
    void SetUpBoardItem(int ftabno);
    void OnClickSortButton();
    void SetSort(eListSortOrderType order);
    void OnEndEditInputField();
    void OnFindButtonCallBack();
    void OnCopyButtonCallBack();
    /// The header's back button is the state's.
    void OnBackButtonCallBack() override {}
    void OnAction(eAction action);
    void OnResponse_GetAll(bool isError);
    void OnResponse_Search(bool isError);

    /// An entry asks to visit a friend's room.
    Event<> OnFriendRoom;

private:
    static constexpr int CODE_LENGTH = 10;
    static constexpr int SEARCH_TAB = 3;

    Handle<ScrollViewBase> ViewOf(int ftabno) const;
    static eFriendListType ListOf(int ftabno);
    void HideFoundPlayer();

    Handle<CustomButton> m_FindButton;
    Handle<CustomButton> m_SortButton;
    Handle<Node> m_SortASC;
    Handle<Node> m_SortDSC;
    Handle<TabGroup> m_TabGroup;
    Handle<ScrollViewBase> m_ListView;
    Handle<ScrollViewBase> m_ProposeListView;
    Handle<ScrollViewBase> m_PendingListView;
    /// Counts the requests received.
    Handle<Badge> m_PendingIcon;
    Handle<InputField> m_FindInput;
    Handle<Text> m_FriendNum;
    /// By tab.
    std::vector<Handle<Node>> m_TabSelWindow;
    Handle<TemplateCloner> m_FindResultCloner;
    Handle<Text> m_UserCode;
    /// Ascending order of last login.
    bool m_Sort = false;
    Handle<MenuFriendListItem> m_FindPlayerData;
    Ref<IFriendUIData> m_FindPlayer;
};
