#pragma once

namespace Sort {

/// `comparison(a, b)` is negative when `a` goes first. Equals keep their order.
template <class T, class Comparison>
void StableSort(std::vector<T>& list, Comparison comparison) {
    std::ranges::stable_sort(list, [&](const T& a, const T& b) { return comparison(a, b) < 0; });
}

} // namespace Sort
