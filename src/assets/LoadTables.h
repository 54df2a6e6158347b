#pragma once

#include "platform/core/OrderedMap.h"

/// The handles of a loader by path: waiting for their turn, loading, or loaded. A path is in one table at a time.
/// `Handler` has Path, AddRef and RemoveRef.
template <class Handler>
struct LoadTables {
    using Table = OrderedMap<std::string, Ref<Handler>>;

    /// The path's handle with one more holder, or else a new one of `arguments`, which waits for its turn.
    template <class... Arguments>
    Ref<Handler> Acquire(const std::string& path, const Arguments&... arguments) {
        if (const Ref<Handler> known = Find(path)) {
            known->AddRef();
            return known;
        }
        return m_ReserveResources[path] = MakeRef<Handler>(arguments...);
    }

    /// A handle that is not the one listed for its path is ignored.
    void Release(const Ref<Handler>& handler) const {
        if (handler && Find(handler->Path()) == handler)
            handler->RemoveRef();
    }

    Ref<Handler> Find(const std::string& path) const {
        for (const Table* table : {&m_LoadedResources, &m_LoadingResources, &m_ReserveResources}) {
            if (const Ref<Handler>* found = table->Find(path))
                return *found;
        }
        return nullptr;
    }

    /// Starts waiting handles, oldest first, until `limit` are loading.
    template <class Start>
    void StartWaiting(int limit, Start start) {
        RemoveIf(m_ReserveResources, [&](const Ref<Handler>& handler) {
            if (Count(m_LoadingResources) >= limit)
                return false;
            start(*handler);
            return m_LoadingResources.Add(handler->Path(), handler);
        });
    }

    /// Asks about each handle once, in order. `leaves` must not change this table.
    template <class Predicate>
    void RemoveIf(Table& table, Predicate leaves) {
        for (const auto& [path, handler] : table) {
            if (leaves(handler))
                m_RemoveKeys.push_back(path);
        }
        for (; !m_RemoveKeys.empty(); m_RemoveKeys.pop_back())
            table.Remove(m_RemoveKeys.back());
    }

    bool IsLoading() const { return !m_LoadingResources.empty() || !m_ReserveResources.empty(); }

    Table m_LoadedResources;
    Table m_LoadingResources;
    Table m_ReserveResources;
    std::vector<std::string> m_RemoveKeys;
};
