#pragma once

/// Reusable holders of one template: the selection markers of the town. A holder is handed out and given back, never
/// destroyed while the cache lives; the cache grows by four when all are out.
class TownCacheObjectData {
public:
    struct TCacheObjectState {
        Handle<Node> m_Object;
        bool m_Active = false;
    };

    void Initialize(const Handle<Node>& parent);
    void Initialize(const Handle<Node>& templ, int size, const Handle<Node>& parent);
    /// Inactive and under the parent: the taker places and shows it. None without a template.
    Handle<Node> GetNextObjectInCache();
    void FreeObjectInCache(const Handle<Node>& object);
    void Destroy();
    const Handle<Node>& Template() const { return m_Template; }
    int CacheSize() const { return m_CacheSize; }

private:
    void MakeHolders(int from);

    Handle<Node> m_Template;
    int m_CacheSize = 1;
    std::vector<TCacheObjectState> m_Objects;
    Handle<Node> m_Parent;
};
