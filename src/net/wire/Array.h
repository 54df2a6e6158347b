#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Reflection.h"

namespace WWWTypes {

/// A JSON array that may be absent. Absent differs from empty in what is sent (null, not []) and in what an answer
/// means (unchanged, not none), but it can be walked like an empty one. A new Array, and `{}`, is absent.
template <class T>
class Array {
public:
    using value_type = T;

    Array() = default;
    Array(std::nullopt_t) {}
    Array(std::vector<T> items) : m_Items(std::move(items)) {}
    Array(std::initializer_list<T> items) : m_Items(items) {}

    /// Whether it is present, be it empty.
    explicit operator bool() const { return m_Items.has_value(); }
    const std::vector<T>& Items() const {
        static const std::vector<T> none;
        return m_Items ? *m_Items : none;
    }
    void push_back(T item) { (m_Items ? *m_Items : m_Items.emplace()).push_back(std::move(item)); }

    size_t size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    /// Throws beyond the end: the server chose the length.
    const T& operator[](size_t index) const { return Items().at(index); }

private:
    std::optional<std::vector<T>> m_Items;
};

template <class Record>
using Records = Array<Ref<Record>>;

/// The entries that are not null.
template <class Record>
std::vector<Ref<Record>> Present(const Records<Record>& records) {
    std::vector<Ref<Record>> present = records.Items();
    std::erase(present, nullptr);
    return present;
}

} // namespace WWWTypes

/// An Array is laid out as its one member.
template <class T>
struct Reflection::TypeOf<WWWTypes::Array<T>> : TypeOf<std::optional<std::vector<T>>> {};
