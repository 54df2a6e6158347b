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
    /// How long an owner that brings no clip of its own holds the cinematic, in seconds of battle time.
    static constexpr float STAND_IN_SEC = 2.0f;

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
    void Update() override;
    bool HasClip() const;

    Handle<CharacterHandler> m_Owner;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    /// By model part; empty for one that got no clip.
    std::vector<std::string> m_ClipNames;
    /// The clock of an owner without a clip: seconds since Play, or -1 before it.
    float m_StandInSec = -1;
    bool m_IsStandInPaused = false;
};
