#pragma once

#include "platform/core/Lists.h"
#include "platform/core/Reflection.h"

#include <functional>
#include <numeric>
#include <span>
#include <unordered_map>

/// A master table: rows that never change once loaded. A search gives the first row that matches. A lookup that
/// gives a reference falls back on the zero row, and one that gives a pointer on null, unless it says otherwise.
template <class Row>
class Table : public Asset {
public:
    std::vector<Row> m_Params;

    /// Every number 0, every text and array empty.
    static const Row& Zero() {
        static const Row zero{};
        return zero;
    }
    static const Row& OrZero(const Row* row) { return row ? *row : Zero(); }

    const Row& AtOrZero(int position) const { return HasIndex(m_Params, position) ? m_Params[position] : Zero(); }

    template <class Predicate>
    const Row* FindIf(Predicate matches) const {
        const int position = FindIndex(m_Params, matches);
        return position < 0 ? nullptr : &m_Params[position];
    }
    template <class Field>
    const Row* FindBy(Field Row::*field, const Field& wanted) const {
        return FindIf([&](const Row& row) { return row.*field == wanted; });
    }

    /// Copies of every match, in table order.
    template <class Predicate>
    std::vector<Row> Select(Predicate matches) const {
        std::vector<Row> rows;
        std::copy_if(m_Params.begin(), m_Params.end(), std::back_inserter(rows), matches);
        return rows;
    }
    template <class Field>
    std::vector<Row> SelectBy(Field Row::*field, const Field& wanted) const {
        return Select([&](const Row& row) { return row.*field == wanted; });
    }
};

/// A table that finds its rows by the field `KeyField` in constant time. The key need not be unique.
template <class Row, auto KeyField>
class IndexedTable : public Table<Row> {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().*KeyField)>;
    using Table<Row>::m_Params;

    Status OnLoaded() override {
        BuildIndex();
        return {};
    }

    /// The position of the key's first row, or -1.
    int PositionOf(const Key& key) const {
        // A table that was filled by hand has not been through OnLoaded.
        if (m_IndexedRows != m_Params.size()) {
            BuildIndex();
        }
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? -1 : found->second;
    }
    const Row* Find(const Key& key) const {
        const int position = PositionOf(key);
        return position < 0 ? nullptr : &m_Params[position];
    }
    const Row& Get(const Key& key) const { return this->AtOrZero(PositionOf(key)); }
    const Row& GetOrFirst(const Key& key) const { return this->AtOrZero(std::max(PositionOf(key), 0)); }

    /// The row `offset` places after the key's first, whatever its own key is.
    const Row& GetAfter(const Key& key, int offset) const {
        const int first = PositionOf(key);
        return first < 0 ? this->Zero() : this->AtOrZero(first + offset);
    }
    /// The key's first row and those that follow it with the same key.
    std::span<const Row> RunOf(const Key& key) const {
        const int first = PositionOf(key);
        if (first < 0) {
            return {};
        }
        const auto begin = m_Params.begin() + first;
        return {begin, std::find_if(begin, m_Params.end(), [&](const Row& row) { return row.*KeyField != key; })};
    }

private:
    void BuildIndex() const {
        m_Index.clear();
        m_Index.reserve(m_Params.size());
        for (int position = 0; position < Count(m_Params); ++position) {
            m_Index.try_emplace(m_Params[position].*KeyField, position);
        }
        m_IndexedRows = m_Params.size();
    }

    mutable std::unordered_map<Key, int> m_Index;
    mutable size_t m_IndexedRows = 0;
};

// What the lookups of many tables have in common.

/// `valueOf` each level from `first` to `last`, both included.
template <class T, class Function>
std::vector<T> ValuesOfLevels(int first, int last, Function valueOf) {
    std::vector<T> values;
    for (int64_t level = first; level <= last; ++level) {
        values.push_back(valueOf(static_cast<int>(level)));
    }
    return values;
}

template <class T>
T SumOf(const std::vector<T>& values) {
    return std::accumulate(values.begin(), values.end(), T{});
}

template <class List>
typename List::value_type ElementOrZero(const List& list, int index) {
    return HasIndex(list, index) ? list[index] : typename List::value_type{};
}

/// The ids before the first negative one.
inline int CountLeadingIds(const std::vector<int>& ids) {
    const int end = FindIndex(ids, [](int id) { return id < 0; });
    return end < 0 ? Count(ids) : end;
}

/// -1, 0 or 1.
inline int CompareOrder(int a, int b) {
    return (a > b) - (a < b);
}
