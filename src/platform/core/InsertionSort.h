#pragma once

#include <functional>
#include <iterator>
#include <utility>

/// A stable sort that takes no memory, for the short lists that are sorted every frame (cameras, hits under a
/// finger), where the standard stable sort would ask for a buffer each time. Quadratic: keep it to a few dozen items.
template <class List, class Compare = std::ranges::less, class Projection = std::identity>
void InsertionSort(List& list, Compare compare = {}, Projection projection = {}) {
    auto first = std::ranges::begin(list);
    const auto last = std::ranges::end(list);
    if (first == last) {
        return;
    }
    for (auto next = std::next(first); next != last; ++next) {
        for (auto at = next; at != first; --at) {
            auto before = std::prev(at);
            if (!std::invoke(compare, std::invoke(projection, *at), std::invoke(projection, *before))) {
                break;
            }
            std::iter_swap(at, before);
        }
    }
}
