#pragma once

#include "engine/effects/EffectComponentBase.h"

class ClipPlayer;
class ClipState;

/// An element that runs other elements. It builds no locators.
class EffectContainer : public EffectComponentBase {
    COMPONENT(EffectContainer, EffectComponentBase);

public:
    const std::vector<Handle<EffectComponentBase>>& EffectArray() const { return m_EffectArray; }
    /// An active container starts again at its next update.
    bool Kill() override;

protected:
    void OnCreate() override {}
    virtual void StopClip() {}
    bool IsAnyChildRunning() const;

    std::vector<Handle<EffectComponentBase>> m_EffectArray;
};

/// How containers use the clip player on their node. Its first clip is the default one.
namespace ContainerClips {
/// Stops the player, and leaves it to play each clip once when asked. Empty when the node has none.
Handle<ClipPlayer> TakeOver(const Node& node);
Ref<ClipState> DefaultState(const ClipPlayer& player);
/// From the start. An empty name is the default clip.
bool Restart(ClipPlayer& player, std::string_view name = {});
} // namespace ContainerClips
