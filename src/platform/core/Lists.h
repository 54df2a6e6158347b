#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

// The game counts and indexes lists with int, and -1 means none.

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// Whether `index` (an integer or an enumerator) is a place in the list.
template <class List, class Index>
bool HasIndex(const List& list, Index index) {
    return static_cast<int64_t>(index) >= 0 && static_cast<int64_t>(index) < Count(list);
}

template <class List, class Predicate>
int FindIndex(const List& list, Predicate matches) {
    int index = 0;
    for (const auto& item : list) {
        if (matches(item)) {
            return index;
        }
        ++index;
    }
    return -1;
}

template <class List, class Item>
int IndexOf(const List& list, const Item& wanted) {
    return FindIndex(list, [&](const auto& item) { return item == wanted; });
}

template <class List, class Item>
bool Contains(const List& list, const Item& wanted) {
    return IndexOf(list, wanted) >= 0;
}

/// A copy of the first match, or the default item: for lists of Ref and Handle, an empty one.
template <class List, class Predicate>
typename List::value_type FindFirst(const List& list, Predicate matches) {
    const int index = FindIndex(list, matches);
    return index < 0 ? typename List::value_type{} : list[index];
}

template <class List, class Item>
bool RemoveFirst(List& list, const Item& wanted) {
    const int index = IndexOf(list, wanted);
    if (index >= 0) {
        list.erase(list.begin() + index);
    }
    return index >= 0;
}

template <class Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}
