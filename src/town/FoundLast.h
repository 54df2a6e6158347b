#pragma once

#include "platform/core/Lists.h"
#include "platform/core/Ref.h"

/// Where a caller's last lookup found its item in a list: its index and the item itself.
struct FoundLast {
    int index = -1;
    const void* item = nullptr;
    /// Tells whether that item is still alive: an address alone could be another's, made where a taken one was freed,
    /// and that one may stand at the index with an earlier item of its id before it.
    std::weak_ptr<const void> alive;
};

/// The first item that `matches`, tried first where `hint` says the caller's last lookup found it, so that a caller who
/// asks every frame for the same building does not walk the list each time. The item at the hint's index is given only
/// when it is the very item found last and still matches; otherwise (items taken out before it, the whole list made
/// again, another list) the list is searched and the hint moved. The town's lists only ever take items at their end,
/// so a search still finds that item first even where a faulty grid or purchase answer of the server gave two of them
/// one id: an index alone would land on the second once an item before it was taken out. Only an id written over in
/// place on an earlier item, which the town does to the building it has just made, could still be missed.
template <class List, class Predicate>
typename List::value_type FindFoundLast(const List& list, FoundLast& hint, Predicate matches) {
    if (hint.index >= 0 && hint.index < int(list.size())) {
        const auto& held = list[size_t(hint.index)];
        if (static_cast<const void*>(held.Get()) == hint.item && !hint.alive.expired() && matches(held)) {
            return held;
        }
    }
    hint.index = FindIndex(list, matches);
    if (hint.index < 0) {
        hint.item = nullptr;
        hint.alive.reset();
        return typename List::value_type{};
    }
    hint.item = list[size_t(hint.index)].Get();
    hint.alive = list[size_t(hint.index)].Shared();
    return list[size_t(hint.index)];
}
