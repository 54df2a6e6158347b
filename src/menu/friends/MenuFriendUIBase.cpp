#include "menu/friends/MenuFriendUIBase.h"

#include "menu/friends/MenuFriendListItem.h"

FIELDS(MenuFriendUIBase);

std::optional<MenuFriendUIBase::FriendUIList>* MenuFriendUIBase::GetListPointer(eFriendListType type) {
    switch (type) {
    case eFriendListType::Friend: return &m_FriendList;
    case eFriendListType::Propose: return &m_ProposeFriendList;
    case eFriendListType::Pending: return &m_PendingFriendList;
    default: return nullptr;
    }
}

const MenuFriendUIBase::FriendUIList* MenuFriendUIBase::GetList(eFriendListType type) const {
    const auto* list = const_cast<MenuFriendUIBase*>(this)->GetListPointer(type);
    return list && *list ? &**list : nullptr;
}

MenuFriendUIBase::FriendUIList& MenuFriendUIBase::Acquire(eFriendListType type) {
    std::optional<FriendUIList>* list = GetListPointer(type);
    if (!list) {
        throw std::invalid_argument("a friend list of no kind");
    }
    return list->has_value() ? **list : list->emplace();
}

void MenuFriendUIBase::ClearList(eFriendListType type) {
    if (std::optional<FriendUIList>* list = GetListPointer(type); list && *list) {
        (*list)->clear();
    }
}

namespace {

bool LoggedInEarlier(const Ref<IFriendUIData>& a, const Ref<IFriendUIData>& b) {
    return a->m_LoginTime < b->m_LoginTime;
}

} // namespace

void MenuFriendUIBase::AddList(FriendUIList& to, const Ref<IFriendUIData>& from) {
    to.insert(std::ranges::upper_bound(to, from, LoggedInEarlier), from);
}

void MenuFriendUIBase::AddLists(FriendUIList& to, FriendUIList from) {
    // The same order as adding them one by one, sorted once: a friend list may hold tens of thousands. What is sorted
    // is each login time with the friend's place, which is cheaper to compare and move than the friend, and which keeps
    // friends of one time in the order that they came.
    struct Place {
        int64_t ticks;
        size_t place;
    };
    std::vector<Place> order;
    order.reserve(from.size());
    for (size_t place = 0; place < from.size(); ++place) {
        order.push_back({from[place]->m_LoginTime.Ticks(), place});
    }
    std::sort(order.begin(), order.end(), [](const Place& a, const Place& b) {
        return a.ticks < b.ticks || (a.ticks == b.ticks && a.place < b.place);
    });
    const auto added = static_cast<std::ptrdiff_t>(to.size());
    to.reserve(to.size() + from.size());
    for (const Place& each : order) {
        to.push_back(std::move(from[each.place]));
    }
    std::ranges::inplace_merge(to, to.begin() + added, LoggedInEarlier);
}

int MenuFriendUIBase::HowManyListItems(eFriendListType type) const {
    const FriendUIList* list = GetList(type);
    return list ? Count(*list) : 0;
}

Ref<IFriendUIData> MenuFriendUIBase::GetListItem(eFriendListType type, int index) const {
    const FriendUIList* list = GetList(type);
    return list && HasIndex(*list, index) ? (*list)[index] : nullptr;
}
