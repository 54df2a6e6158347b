/*
 * Runs a timeline as two components on one node. EffectTimeLineAnimation is the clock: it writes
 * the curves' values, sets the clip to its own time and then moves on. EffectTimeLine starts that
 * clock from 0, passes the clip's events to elements looked up by path, and ends the run when the
 * clock and the elements are done.
 */
#include "engine/effects/sequence/EffectTimeLine.h"

#include "engine/effects/values/EffectHelper.h"
#include "platform/animation/ClipPlayer.h"

FIELDS(EffectTimeLineAnimation, m_CurveList, m_AnimationSpeedScale);
FIELDS(EffectTimeLine, m_EffectArray);
FIELDS(OnTimelineAttribute, name, affiliation, id);
FIELDS(TimelineFieldAttribute, name, affiliation, id);
FIELDS(EffectTimeLineFieldAttribute, m_DisplayName, m_TypeCode);
METHODS(EffectTimeLine, EventShot, EventActivate, EventDeactivate, EventKill);

bool EffectTimeLineAnimation::Play() {
    if (m_isPlaying || !m_Animation)
        return false;
    // Fails when the player has no clip, even if there are curves to play.
    m_isPlaying = ContainerClips::Restart(*m_Animation);
    m_isFirstFrame = true;
    return m_isPlaying;
}

bool EffectTimeLineAnimation::Stop() {
    if (m_Animation)
        m_Animation->Stop();
    m_isPlaying = false;
    return true;
}

// Looks only at each curve's last key, as keys are in ascending time. A 2 second clip with a last
// key at 3 gives 3.
float EffectTimeLineAnimation::GetTimeMax() const {
    const Ref<ClipState> clip = m_Animation ? ContainerClips::DefaultState(*m_Animation) : nullptr;
    float end = clip ? clip->Length() : 0;
    for (const EffectTimeLineCurve& curve : m_CurveList) {
        if (const auto& keys = curve.m_SourceCurve.m_KeyFrameArray; !keys.empty())
            end = std::max(end, keys.back().m_Time);
    }
    return end;
}

void EffectTimeLineAnimation::Update() {
    if (!m_Animation || !m_isPlaying)
        return;
    // Curves are written before the clock moves, so a run starts with their values at time 0.
    for (EffectTimeLineCurve& curve : m_CurveList)
        curve.CalcValue(m_AnimationTime);

    // The clip waits out the first frame with the clock, or it would pass its first events twice.
    const float speed = std::exchange(m_isFirstFrame, false) ? 0 : m_AnimationSpeedScale;
    // Not empty here, because Play sets m_isPlaying only after Restart has found this same state.
    const Ref<ClipState> clip = ContainerClips::DefaultState(*m_Animation);
    // Curves may outlast the clip: at 2.5 seconds, a 2 second clip is held at 2.
    clip->time = Clamp(m_AnimationTime, 0, clip->Length());
    clip->speed = speed;
    m_AnimationTime += Time::Delta() * speed;
    if (const float end = GetTimeMax(); m_AnimationTime > end) {
        // Set back to exactly the end, where IsEndFrame is true. The clock still counts as playing
        // until the clip player has stopped too.
        m_AnimationTime = end;
        m_isPlaying = m_Animation->IsPlaying();
    }
}

void EffectTimeLine::OnCreate() {
    m_ThisTransform = GetNode();
    m_EffectTimeLineAnimation = GetComponent<EffectTimeLineAnimation>();
    // Paths start below this node: Glow under its child Body is found as "Body/Glow".
    for (const Handle<EffectComponentBase>& child : m_EffectArray)
        m_EffectDictionary.Add(EffectHelper::GetHierarchyPath(GetNode(), *child->GetNode()), child);
}

bool EffectTimeLine::Shot() {
    if (m_isAlive || !m_EffectTimeLineAnimation)
        return false;
    m_EffectTimeLineAnimation->SetTimeNow(0);
    m_EffectTimeLineAnimation->Play();
    // Asks the clock rather than using Play's result, which is false if the clock was already
    // running.
    m_isAlive = m_EffectTimeLineAnimation->IsPlaying();
    return m_isAlive;
}

void EffectTimeLine::Update() {
    const Handle<EffectTimeLineAnimation>& clock = m_EffectTimeLineAnimation;
    if (!clock)
        return;
    // Shot refuses while the last run is still alive, so an active timeline waits for its elements
    // before it starts over.
    if (m_isActive && !clock->IsPlaying())
        Shot();
    // A clock stopped before its end does not end the run by itself; that takes a call of Kill.
    if (m_isAlive && !clock->IsPlaying() && !IsAnyChildRunning() && clock->IsEndFrame())
        Kill();
}

// Unlike the sequencer's events, these do not ask whether a run is alive.
void EffectTimeLine::EventShot(const std::string& id) {
    if (const auto child = m_EffectDictionary.ValueOr(id))
        child->Shot();
}

void EffectTimeLine::EventActivate(const std::string& id) {
    if (const auto child = m_EffectDictionary.ValueOr(id))
        child->Activate(true);
}

void EffectTimeLine::EventDeactivate(const std::string& id) {
    if (const auto child = m_EffectDictionary.ValueOr(id))
        child->Activate(false);
}

void EffectTimeLine::EventKill(const std::string& id) {
    if (const auto child = m_EffectDictionary.ValueOr(id))
        child->Kill();
}
