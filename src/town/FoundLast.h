#pragma once

#include "platform/core/Lists.h"

/// The first item that `matches`, tried first at `hint`, where the caller's last lookup found it, so that a caller who
/// asks every frame for the same building does not walk the list each time. The hint is only an index: whatever the
/// list became since (items added, taken out, the whole list made again, another list), an item is given only if it
/// matches, and otherwise the list is searched and the hint moved. It gives what a search would for keys that no two
/// items share, as the town's management ids are.
template <class List, class Predicate>
typename List::value_type FindFoundLast(const List& list, int& hint, Predicate matches) {
    if (hint >= 0 && hint < int(list.size()) && matches(list[size_t(hint)])) {
        return list[size_t(hint)];
    }
    hint = FindIndex(list, matches);
    return hint < 0 ? typename List::value_type{} : list[size_t(hint)];
}
