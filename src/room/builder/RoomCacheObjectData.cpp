/*
 * Keeps inactive nodes under one parent and lends them out, using the active flag as the only
 * record of what is taken.
 */
#include "room/builder/RoomCacheObjectData.h"

#include "platform/scene/Node.h"

Handle<Node> RoomCacheObjectData::Make(int index) const {
    const auto node = Node::Create("RoomObject" + std::to_string(index));
    node->SetActive(false);
    node->SetParent(m_Parent, Keep::Local);
    return node;
}

void RoomCacheObjectData::Initialize(const Handle<Node>& parent) {
    m_Parent = parent;
    m_Objects.clear();
    for (int i = 0; i < m_CacheSize; ++i) {
        m_Objects.push_back(Make(i));
    }
}

// The node comes back still inactive, so the caller must activate it before asking again or it
// gets the same one.
Handle<Node> RoomCacheObjectData::GetNextObjectInCache() {
    for (const auto& node : m_Objects) {
        if (node && !node->IsActiveSelf()) {
            return node;
        }
    }
    // With 50 nodes all active, nodes 50 to 59 are added and node 50 is returned.
    const int first = int(m_Objects.size());
    for (int i = 0; i < GROW_STEP; ++i) {
        m_Objects.push_back(Make(first + i));
    }
    m_CacheSize += GROW_STEP;
    return m_Objects[first];
}

void RoomCacheObjectData::BackObject(const Handle<Node>& obj) {
    if (obj) {
        obj->SetActive(false);
    }
}

void RoomCacheObjectData::Destroy() {
    for (const auto& node : m_Objects) {
        if (node) {
            node->Destroy();
        }
    }
    m_Objects.clear();
    m_CacheSize = 0;
}
