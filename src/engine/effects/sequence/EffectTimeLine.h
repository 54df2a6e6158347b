#pragma once

#include "engine/effects/sequence/EffectContainer.h"
#include "engine/effects/sequence/EffectTimeLineCurve.h"

/// A timeline's clock. It drives the curves, and keeps the clip player of its node in step with them.
class EffectTimeLineAnimation : public Component {
    RECORD(EffectTimeLineAnimation, Component);

    /// False while it already plays.
    bool Play();
    bool Stop();
    bool IsPlaying() const { return m_isPlaying; }
    float GetTimeNow() const { return m_AnimationTime; }
    void SetTimeNow(float seconds) { m_AnimationTime = seconds; }
    /// The end of the clip or the last key, whichever is later.
    float GetTimeMax() const;
    bool IsEndFrame() const { return m_AnimationTime >= GetTimeMax(); }
    const Handle<ClipPlayer>& Animation() const { return m_Animation; }

    std::vector<EffectTimeLineCurve> m_CurveList;
    float m_AnimationSpeedScale = 1;

private:
    void OnCreate() override { m_Animation = ContainerClips::TakeOver(*GetNode()); }
    void Update() override;

    Handle<ClipPlayer> m_Animation;
    float m_AnimationTime = 0;
    bool m_isPlaying = false;
    bool m_isFirstFrame = false;
};

/// Runs the EffectTimeLineAnimation of its node, whose clip's events start and stop the listed elements by their paths.
/// It ends when the clip, the curves and all of those have.
class EffectTimeLine : public EffectContainer {
    COMPONENT(EffectTimeLine, EffectContainer);

public:
    bool Shot() override;
    const Handle<EffectTimeLineAnimation>& Animation() const { return m_EffectTimeLineAnimation; }

    // The clip's events. An unknown path does nothing.
    void EventShot(const std::string& id);
    void EventActivate(const std::string& id);
    void EventDeactivate(const std::string& id);
    void EventKill(const std::string& id);

private:
    void OnCreate() override;
    void Update() override;
    void StopClip() override { m_EffectTimeLineAnimation->Stop(); }

    Handle<EffectTimeLineAnimation> m_EffectTimeLineAnimation;
    OrderedMap<std::string, Handle<EffectComponentBase>> m_EffectDictionary;
};
