/*
 * Passes changes to a component on to the one SceneTree, while a routine handle acts on its
 * routine directly and does nothing once that is gone.
 */
#include "platform/scene/Component.h"

#include "platform/scene/SceneTree.h"

FIELDS(Component);

RoutineHandle::operator bool() const {
    const Ref<RunningRoutine> running = m_Routine.Lock();
    return running && !running->isStopped;
}

void RoutineHandle::Stop() const {
    if (const Ref<RunningRoutine> running = m_Routine.Lock()) {
        running->isStopped = true;
    }
}

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has changes nothing. Without a node only the flag is kept, and
    // Node::Attach reconciles the component later.
    if (std::exchange(m_IsEnabled, enabled) != enabled && m_Node) {
        SceneTree::Get().Reconcile(*this);
    }
}

void Component::DestroyComponent(float delay) {
    SceneTree::Get().DestroyLater(this, delay);
}
void Component::DestroyComponentNow() {
    SceneTree::Get().DestroyNow(*this);
}
RoutineHandle Component::StartRoutine(Routine routine) {
    return SceneTree::Get().StartRoutine(*this, std::move(routine));
}
void Component::StopAllRoutines() {
    SceneTree::Get().StopRoutines(*this);
}
