#pragma once

#include "engine/core/model/CsbHndlWrapper.h"

class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CorvelAnimEventNotifier;

/// The effect over a slot of the ability board that has just been released. The screen makes it from a template on
/// the first release and replays it for each later one.
class AbilitySlotReleaseHandler : public Component {
    COMPONENT(AbilitySlotReleaseHandler, Component);

public:
    enum class eAnimType { None = -1, Effect, Num };

    static constexpr std::array<const char*, 1> PLAY_KEYS = {"Take 001"};
    static constexpr const char* LAYER_MASK = "Graphic2D";

    eAnimType CurrentAnimType() const { return m_CurrentAnimType; }
    /// Only Effect plays.
    void Play(eAnimType animType);
    bool IsPlayingAnim() const;
    void Move(float pos_x, float pos_y, float pos_z);
    static const char* GetAnimPlayKey(eAnimType animType);
    /// Seconds into the clip.
    float GetAnimationPlayTime() const;
    void Destroy();

private:
    void OnCreate() override;
    void OnDestroy() override { Destroy(); }
    void Update() override { m_CsbHndlWrapper.Update(); }

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    Handle<CorvelAnimEventNotifier> m_CorvelAnimEvNotify;
    Handle<CsbHandler> m_CsbHndl;
    CsbHndlWrapper m_CsbHndlWrapper;
    bool m_HasWrapper = false;
    eAnimType m_CurrentAnimType = eAnimType::None;
};
