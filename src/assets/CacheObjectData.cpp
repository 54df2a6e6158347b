/*
 * Clones a template a fixed number of times and hands out the copies by their active flag, with no
 * list of those in use. A copy returns to the pool when it is deactivated.
 */
#include "assets/CacheObjectData.h"

void CacheObjectData::Initialize(const Handle<Node>& original, int cacheSize, const Handle<Node>& parent) {
    m_Template = original;
    m_CacheSize = cacheSize;
    Initialize(parent);
}

void CacheObjectData::Initialize(const Handle<Node>& parent) {
    m_Objects.clear();
    for (int i = 0; i < m_CacheSize; ++i) {
        const Handle<Node> copy = m_Objects.emplace_back(m_Template->Clone(parent, Keep::Local));
        copy->SetActive(false);
        // The index keeps the names apart: copies of "Item" end in 0, 1, 2 and so on.
        copy->SetName(copy->Name() + std::to_string(i));
        OnInstantiateObject(copy);
    }
}

Handle<Node> CacheObjectData::GetNextObjectInCache() {
    if (m_Objects.empty())
        return {};
    // Copies whose node is gone are passed over.
    const auto free =
        std::ranges::find_if(m_Objects, [](const Handle<Node>& copy) { return copy && !copy->IsActiveSelf(); });
    if (free != m_Objects.end())
        return *free;
    const Handle<Node> last = m_Objects.back();
    if (last)
        OnFindActiveObject(last);
    return last;
}

void CacheObjectData::Destroy() {
    for (const Handle<Node>& copy : std::exchange(m_Objects, {})) {
        if (copy)
            copy->Destroy();
    }
    m_Template = nullptr;
    // After this, Initialize with only a parent makes no copies.
    m_CacheSize = 0;
}
