#pragma once

#include "menu/MenuScreen.h"

struct IFriendUIData;

/// The three lists of the friends screen: friends, requests sent, and requests received.
class MenuFriendUIBase : public MenuScreen {
    COMPONENT(MenuFriendUIBase, MenuScreen);

public:
    enum class eFriendListType { Invalid, Friend, Propose, Pending };
    enum class eListSortOrderType { Invalid, Asc, Desc };
    using FriendUIList = std::vector<Ref<IFriendUIData>>;

    /// Empty until the list has been made.
    const FriendUIList* GetList(eFriendListType type) const;
    int HowManyListItems(eFriendListType type) const;
    /// Empty outside the list.
    Ref<IFriendUIData> GetListItem(eFriendListType type, int index) const;

protected:
    std::optional<FriendUIList>* GetListPointer(eFriendListType type);
    /// Makes the list if it is not there yet.
    FriendUIList& Acquire(eFriendListType type);
    void ClearList(eFriendListType type);
    /// Keeps the list in ascending order of last login; equal times stay in the order they came.
    static void AddList(FriendUIList& to, const Ref<IFriendUIData>& from);
    /// As AddList with each of `from` in turn.
    static void AddLists(FriendUIList& to, FriendUIList from);

    std::optional<FriendUIList> m_FriendList;
    std::optional<FriendUIList> m_ProposeFriendList;
    std::optional<FriendUIList> m_PendingFriendList;
};
