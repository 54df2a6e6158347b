#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Node.h"

struct RunningRoutine;

/// Names a started routine. It tests true while that runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const Ref<RunningRoutine>& routine) : m_Routine(routine) {}

    explicit operator bool() const;
    void Stop() const;

private:
    Weak<RunningRoutine> m_Routine;
};

/// Behaviour on a node. An exception that leaves a hook is printed with the node's path, and the frame goes on.
class Component : public Object {
    COMPONENT(Component, Object);

public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* GetNode() const { return m_Node; }
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return m_IsLive; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent(float delay = 0);
    void DestroyComponentNow();

    template <class T>
    Handle<T> GetComponent() const {
        return m_Node->GetComponent<T>();
    }
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return m_Node->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return m_Node->GetComponentInParent<T>(inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return m_Node->GetComponentsInChildren<T>(inactive);
    }

    /// Runs its first step now, and the others after each frame's updates. It stops when the node is deactivated or
    /// the component destroyed, and does not start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Called when a layout or a clone has written the listed fields, before any other hook; also while dormant.
    virtual void OnFieldsSet() {}

protected:
    /// Once, when the node is first active: inside AddComponent or Clone if it already is. Also when disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and only while active and enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// Lower goes first, in creation and in every per-frame hook. Equals go in the order in which they were enabled.
    virtual int ExecutionOrder() const { return 0; }

    // These reach only active and enabled components, and must not change the tree.
    /// The size or pivot of the node changed.
    virtual void OnRectChanged() {}
    /// The node, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered or switched.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class SceneTree;
    friend class World;
    enum Tick : uint8_t { FixedTick = 1, UpdateTick = 2, LateTick = 4 };

    // Private so that no override calls them: reaching one takes the component off that list for good.
    virtual void FixedUpdate() { m_WantedTicks &= ~FixedTick; }
    virtual void Update() { m_WantedTicks &= ~UpdateTick; }
    virtual void LateUpdate() { m_WantedTicks &= ~LateTick; }
    /// The node's place in the world changed, for an active and enabled component. Not called again until
    /// LocalToWorld has been read. Private as the ticks are: a component that does not override it is told once, and
    /// then no more (most nodes moved in a frame are models' joints, and few components listen).
    virtual void OnMoved() { m_HearsMoves = false; }

    Node* m_Node = nullptr;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsStarted = false;
    bool m_IsLive = false;
    bool m_IsDying = false;
    bool m_HasRoutines = false;
    /// Until the base OnMoved is reached: a component that overrides it always hears of moves.
    bool m_HearsMoves = true;
    uint8_t m_WantedTicks = FixedTick | UpdateTick | LateTick;
    uint8_t m_ListedTicks = 0;
};

/// Clones the component's node and gives the component's copy.
template <class T>
Handle<T> Instantiate(const Handle<T>& source, const Handle<Node>& parent = {}, Keep keep = Keep::Local) {
    if constexpr (std::is_same_v<T, Node>) {
        return source->Clone(parent, keep);
    } else {
        return source->GetNode()->Clone(parent, keep)->template GetComponent<T>();
    }
}
