/*
 * Shared ground of the elements that run others: ending a run together with its children, telling
 * whether a child still runs, and starting clips on the node's player.
 */
#include "engine/effects/sequence/EffectContainer.h"

#include "platform/animation/ClipPlayer.h"

FIELDS(EffectContainer);

bool EffectContainer::Kill() {
    if (!m_isAlive)
        return false;
    // Handles are tested because a child may be gone by now. m_isActive is left alone, unlike the
    // children and the clip.
    for (const Handle<EffectComponentBase>& child : m_EffectArray) {
        if (child)
            child->Kill();
    }
    StopClip();
    m_isAlive = false;
    return true;
}

// An active child counts even between two of its runs. False for an empty list.
bool EffectContainer::IsAnyChildRunning() const {
    return std::ranges::any_of(m_EffectArray, [](const Handle<EffectComponentBase>& child) {
        return child && (child->isAlive() || child->isActive());
    });
}

namespace ContainerClips {

Handle<ClipPlayer> TakeOver(const Node& node) {
    const Handle<ClipPlayer> player = node.GetComponent<ClipPlayer>();
    if (player) {
        player->CancelAutoPlay();
        player->Stop();
    }
    return player;
}

Ref<ClipState> DefaultState(const ClipPlayer& player) {
    return player.States().empty() ? Ref<ClipState>() : player.States().front();
}

bool Restart(ClipPlayer& player, std::string_view name) {
    const Ref<ClipState> state = name.empty() ? DefaultState(player) : player.State(name);
    if (!state)
        return false;
    player.Stop();
    // Once lets the player stop by itself, which containers wait for through IsPlaying.
    state->wrapMode = WrapMode::Once;
    return player.Play(state->name);
}

} // namespace ContainerClips
