#pragma once

// The EffectTimeLine family: EffectTimeLineAnimation and EffectTimeLine.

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
    const Handle<ClipPlayer>& animation() const { return m_Animation; }
    float animationSpeedScale() const { return m_AnimationSpeedScale; }
    void SetAnimationSpeedScale(float scale) { m_AnimationSpeedScale = scale; }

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
    const std::vector<Handle<EffectComponentBase>>& effectArray() const { return m_EffectArray; }
    const Handle<EffectTimeLineAnimation>& animation() const { return m_EffectTimeLineAnimation; }

    // The clip's events. An unknown path does nothing.
    void EventShot(const std::string& id);
    void EventActivate(const std::string& id);
    void EventDeactivate(const std::string& id);
    void EventKill(const std::string& id);

private:
    void OnCreate() override;
    void Update() override;
    void StopClip() override { m_EffectTimeLineAnimation->Stop(); }

    Handle<Node> m_ThisTransform;
    Handle<EffectTimeLineAnimation> m_EffectTimeLineAnimation;
    OrderedMap<std::string, Handle<EffectComponentBase>> m_EffectDictionary;
};

// Marks of the authoring tools, which the game keeps with the effects that carry them and never reads.
struct OnTimelineAttribute {
    RECORD(OnTimelineAttribute);
    std::string name;
    std::string affiliation;
    int id = 0;
};
struct TimelineFieldAttribute {
    RECORD(TimelineFieldAttribute);
    std::string name;
    std::string affiliation;
    int id = 0;
};
struct EffectTimeLineFieldAttribute {
    RECORD(EffectTimeLineFieldAttribute);
    std::string m_DisplayName;
    /// Of the platform's basic types, by name.
    std::string m_TypeCode;
};
