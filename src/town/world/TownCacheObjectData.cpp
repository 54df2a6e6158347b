/*
 * Keeps a table of scene nodes, each an inactive holder with an active copy of the template
 * inside, so that showing one takes a single switch. Taking marks the first free slot as used;
 * giving back finds the slot by its node, clears the mark and hides the node under the parent
 * again. Holders are made only while a template is set.
 */
#include "town/world/TownCacheObjectData.h"

void TownCacheObjectData::Initialize(const Handle<Node>& parent) {
    m_Parent = parent;
    m_Objects.assign(m_CacheSize, {});
    MakeHolders(0);
}

void TownCacheObjectData::Initialize(const Handle<Node>& templ, int size, const Handle<Node>& parent) {
    m_Template = templ;
    m_CacheSize = size;
    Initialize(parent);
}

void TownCacheObjectData::MakeHolders(int from) {
    if (!m_Template) {
        return;
    }
    for (int i = from; i < m_CacheSize; ++i) {
        const Handle<Node> copy = m_Template->Clone();
        const Handle<Node> holder = Node::Create(Format("{0}{1}", copy->Name(), i));
        holder->SetParent(m_Parent, Keep::Local);
        holder->SetActive(false);
        copy->SetParent(holder, Keep::Local);
        copy->SetActive(true);
        m_Objects[i] = {holder, false};
    }
}

Handle<Node> TownCacheObjectData::GetNextObjectInCache() {
    if (!m_Template) {
        return {};
    }
    for (TCacheObjectState& state : m_Objects) {
        if (!state.m_Active && state.m_Object) {
            state.m_Active = true;
            return state.m_Object;
        }
    }
    // With 4 slots all out, `from` is 4, the table grows to 8, holders 4 to 7 are made and slot 4
    // is handed out.
    const int from = m_CacheSize;
    m_CacheSize += 4;
    m_Objects.resize(m_CacheSize);
    MakeHolders(from);
    m_Objects[from].m_Active = true;
    return m_Objects[from].m_Object;
}

void TownCacheObjectData::FreeObjectInCache(const Handle<Node>& object) {
    const auto held = std::ranges::find(m_Objects, object, &TCacheObjectState::m_Object);
    // A slot without a node would match an empty handle, hence the test of `object` itself.
    if (!object || held == m_Objects.end()) {
        return;
    }
    held->m_Active = false;
    object->SetParent(m_Parent, Keep::Local);
    object->SetActive(false);
}

void TownCacheObjectData::Destroy() {
    for (TCacheObjectState& state : m_Objects) {
        if (state.m_Object) {
            state.m_Object->Destroy();
        }
    }
    m_Objects.clear();
    m_Template = {};
    m_CacheSize = 0;
}
