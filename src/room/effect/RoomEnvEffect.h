#pragma once

#include "platform/core/Handle.h"

class EffectComponentBase;
class Node;

/// One effect shown on one object by one rule of the room's effect table.
class RoomEnvEffect {
public:
    RoomEnvEffect(int dbIdx, int64_t uniqueID) : m_DBIdx(dbIdx), m_UniqueID(uniqueID) {}

    int dbIdx() const { return m_DBIdx; }
    int64_t uniqueID() const { return m_UniqueID; }
    const Handle<Node>& target() const { return m_Target; }
    void SetTarget(Handle<Node> target) { m_Target = std::move(target); }
    const Handle<Node>& joint() const { return m_Joint; }
    void SetJoint(Handle<Node> joint) { m_Joint = std::move(joint); }
    const Handle<EffectComponentBase>& effect() const { return m_Effect; }
    void SetEffect(Handle<EffectComponentBase> effect) { m_Effect = std::move(effect); }
    bool active() const { return m_Active; }
    void SetActive(bool active) { m_Active = active; }

private:
    /// The rule's row.
    int m_DBIdx = 0;
    /// The managed id of the object it belongs to.
    int64_t m_UniqueID = 0;
    Handle<Node> m_Target;
    /// The character's joint it follows.
    Handle<Node> m_Joint;
    Handle<EffectComponentBase> m_Effect;
    /// The rule holds.
    bool m_Active = false;
};
