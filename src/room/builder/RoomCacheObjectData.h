#pragma once

#include "platform/core/Handle.h"

class Node;

/// The pool of nodes that furniture is made on. A node is free while inactive.
class RoomCacheObjectData {
public:
    static constexpr int GROW_STEP = 10;

    void Initialize(const Handle<Node>& parent);
    /// The first free node; the pool grows by ten when none is.
    Handle<Node> GetNextObjectInCache();
    void BackObject(const Handle<Node>& obj);
    void Destroy();
    int CacheSize() const { return m_CacheSize; }
    const std::vector<Handle<Node>>& CacheObjects() const { return m_Objects; }

    int m_CacheSize = 50;

private:
    Handle<Node> Make(int index) const;

    std::vector<Handle<Node>> m_Objects;
    Handle<Node> m_Parent;
};
