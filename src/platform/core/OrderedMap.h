/*
 * Entries lie in a vector in insertion order, and a hash index holds the place of each key in it.
 * Lookups go through the index, while walking touches the vector alone. Every change must keep the
 * two in step: for each entry i, the index maps its key to i.
 */
#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

/// A hash map that is walked in insertion order. Adding or removing moves the entries: walk a copy (Keys, Values)
/// when the loop may do either.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    /// Null when absent.
    V* Find(const K& key) {
        const auto found = m_Index.find(key);
        // Points into the vector, so an Add that makes it grow, a Remove or a Clear can leave the
        // pointer dangling.
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return m_Index.contains(key); }
    V ValueOr(const K& key, V fallback = {}) const {
        const V* found = Find(key);
        return found ? *found : fallback;
    }
    // Throws std::out_of_range when the key is absent.
    const V& At(const K& key) const { return m_Entries[m_Index.at(key)].second; }
    V& At(const K& key) { return m_Entries[m_Index.at(key)].second; }

    /// False, and nothing changes, when the key is taken.
    bool Add(const K& key, V value) {
        // The size before the append is the place that the new entry is about to get.
        if (!m_Index.emplace(key, m_Entries.size()).second) {
            return false;
        }
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }

    V& operator[](const K& key) {
        if (V* found = Find(key)) {
            return *found;
        }
        Add(key, V{});
        return m_Entries.back().second;
    }

    bool Remove(const K& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) {
            return false;
        }
        // Copied first, since erasing from the index invalidates `found`.
        const size_t place = found->second;
        m_Index.erase(found);
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(place));
        // Everything behind the gap has moved down by one. Removing a from a, b, c leaves b at 0
        // and c at 1, so the cost grows with the number of entries behind.
        for (size_t i = place; i < m_Entries.size(); ++i) {
            m_Index[m_Entries[i].first] = i;
        }
        return true;
    }

    void Clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Entry& entry : m_Entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const Entry& entry : m_Entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    // The key of an entry can be written through this iterator but must not be: the index would
    // keep the old one.
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<K, size_t> m_Index;
};
