/*
 * Interns names: the first use of a name appends it to one shared table, and its index there is
 * the number that later uses find.
 */
#include "platform/render/PropertyId.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace {

/// Locked, because bundles make their materials on worker threads.
struct NameTable {
    std::mutex mutex;
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, int> numbers{{"", 0}};
};

NameTable& Names() {
    static NameTable& table = *new NameTable;
    return table;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Names();
    const std::lock_guard lock(table.mutex);
    if (const auto known = table.numbers.find(name); known != table.numbers.end()) {
        m_Number = known->second;
        return;
    }
    m_Number = static_cast<int>(table.names.size());
    // The key views the string just stored, not the caller's; a deque never moves its elements
    // when it grows at the end, so the view stays valid.
    table.numbers.emplace(table.names.emplace_back(name), m_Number);
}

const std::string& PropertyId::Name() const {
    const std::lock_guard lock(Names().mutex);
    return Names().names[m_Number];
}
