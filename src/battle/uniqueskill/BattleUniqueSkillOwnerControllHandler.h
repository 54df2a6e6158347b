#pragma once

#include "platform/animation/AnimationClip.h"

class CharacterHandler;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;

/// Plays the owner's own clips of a unique skill's stage on all its model parts as one.
class BattleUniqueSkillOwnerControllHandler : public Component {
    COMPONENT(BattleUniqueSkillOwnerControllHandler, Component);

public:
    static constexpr const char* PLAY_KEY = "skill";

    /// Holders pair with the owner's model parts by their place in the list.
    void Setup(const Handle<CharacterHandler>& owner, const std::vector<Handle<CorvelAnimClipHolder>>& clipHolders);
    void Play();
    void Pause();
    bool IsPlaying() const;
    float GetPlayingSec() const;
    float GetMaxSec() const;
    WrapMode GetWrapMode() const;
    void Destroy();

private:
    Handle<CharacterHandler> m_Owner;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    /// By model part; empty for one that got no clip.
    std::vector<std::string> m_ClipNames;
};
