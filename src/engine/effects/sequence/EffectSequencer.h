#pragma once

#include "engine/effects/sequence/EffectContainer.h"

/// Plays one clip whose events start and stop the elements on its direct children. They are counted in order, leaving
/// out the children that are inactive or have no element. It ends when the clip and all of them have.
class EffectSequencer : public EffectContainer {
    COMPONENT(EffectSequencer, EffectContainer);

public:
    bool Shot() override;
    /// For the next Shot; empty stands for the clip player's default clip. A clip chosen before the first frame is
    /// kept rather than set back to the default as the sequencer starts: whoever builds the effect chooses its clip
    /// before it has run a frame, and that choice would otherwise be dropped without a word.
    void SetClip(std::string name) { m_ClipName = std::move(name); }

    // The clip's events. They do nothing outside a run.
    void ComponentAction_Shot(int index);
    void ComponentAction_Activate(int index);
    void ComponentAction_Deactivate(int index);
    void ComponentAction_Kill(int index);

private:
    void OnCreate() override { m_Animation = ContainerClips::TakeOver(*GetNode()); }
    void OnStart() override;
    void Update() override;
    void StopClip() override;
    Handle<EffectComponentBase> RunningChild(int index) const;

    Handle<ClipPlayer> m_Animation;
    std::string m_ClipName;
};
