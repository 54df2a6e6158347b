#pragma once

#include "platform/scene/Node.h"

/// A pool of inactive copies of one template. A copy is free while it is inactive.
class CacheObjectData {
public:
    /// Raised when a search has to give a copy that is still in use, so that its owner can reset it.
    Callback<Handle<Node>> OnFindActiveObject;
    /// Raised for each copy as it is made.
    Callback<Handle<Node>> OnInstantiateObject;

    void Initialize(const Handle<Node>& original, int cacheSize, const Handle<Node>& parent);
    void Initialize(const Handle<Node>& parent);
    /// The first free copy, else the last one. The caller activates it.
    Handle<Node> GetNextObjectInCache();
    void Destroy();

    const Handle<Node>& Template() const { return m_Template; }
    int CacheSize() const { return m_CacheSize; }
    const std::vector<Handle<Node>>& CacheObjects() const { return m_Objects; }

private:
    Handle<Node> m_Template;
    int m_CacheSize = 1;
    std::vector<Handle<Node>> m_Objects;
};
