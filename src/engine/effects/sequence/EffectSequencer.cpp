/*
 * Lets a clip direct the child elements. OnStart lists them, Shot starts the clip, and the clip's
 * events reach a child through RunningChild by its place in that list. Update restarts an active
 * sequencer and ends a finished run.
 */
#include "engine/effects/sequence/EffectSequencer.h"

#include "platform/animation/ClipPlayer.h"

FIELDS(EffectSequencer);
METHODS(EffectSequencer, ComponentAction_Shot, ComponentAction_Activate, ComponentAction_Deactivate,
        ComponentAction_Kill);

void EffectSequencer::OnStart() {
    for (const Handle<Node>& child : GetNode()->Children()) {
        // With an inactive second child of three, the third gets index 1.
        if (const auto element = child->GetComponent<EffectComponentBase>(); element && child->IsActiveSelf())
            m_EffectArray.push_back(element);
    }
}

bool EffectSequencer::Shot() {
    if (m_isAlive || !m_Animation)
        return false;
    // A missing clip leaves the sequencer not alive, so no run begins.
    m_isAlive = ContainerClips::Restart(*m_Animation, m_ClipName);
    return m_isAlive;
}

void EffectSequencer::StopClip() {
    if (m_Animation)
        m_Animation->Stop();
}

void EffectSequencer::Update() {
    if (!m_Animation)
        return;
    // While children outlast the clip, m_isAlive makes Shot refuse. The new run begins in the
    // update after Kill.
    if (m_isActive && !m_Animation->IsPlaying())
        Shot();
    if (!m_Animation->IsPlaying() && !IsAnyChildRunning())
        Kill();
}

// Empty outside a run or for an index out of range, which is why the events test it.
Handle<EffectComponentBase> EffectSequencer::RunningChild(int index) const {
    return m_isAlive && HasIndex(m_EffectArray, index) ? m_EffectArray[index] : nullptr;
}

void EffectSequencer::ComponentAction_Shot(int index) {
    if (const auto child = RunningChild(index))
        child->Shot();
}

void EffectSequencer::ComponentAction_Activate(int index) {
    if (const auto child = RunningChild(index))
        child->Activate(true);
}

void EffectSequencer::ComponentAction_Deactivate(int index) {
    if (const auto child = RunningChild(index))
        child->Activate(false);
}

void EffectSequencer::ComponentAction_Kill(int index) {
    if (const auto child = RunningChild(index))
        child->Kill();
}
