/*
 * Groups clips by the key in their names and drives all records of the current entry from one
 * clock. Play binds the keyframe nodes to slots and rewinds; Update turns the elapsed time into a
 * position from 0 to 1 and poses joints and nodes from it; LateUpdate then reports the events
 * passed since the pose before. The slots follow the order of records and nodes in the current
 * entry, so a change to that list must bind them again.
 */
#include "engine/core/animation/CorvelAnimCtrl.h"

#include "engine/core/CorvelDefs.h"
#include "engine/core/Helper.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/animation/ClipPlayer.h"

FIELDS(CorvelAnimCtrl, m_bManualUpdate, m_bFixedDeltaTime, m_AnimationPlaySpeed, m_WrapMode);

namespace {

/// A position from which an event at the very start is still to come.
constexpr float BEFORE_START = -0.1f;

// Turns a share of the length, which may exceed 1, into a position within the clip. For 1.25, Once
// gives 0, Loop 0.25, PingPong 0.75 and ClampForever 1. At exactly 1, Once still shows the end.
float Wrap(float position, WrapMode mode) {
    switch (mode) {
    case WrapMode::Once: return position > 1 ? 0 : position;
    case WrapMode::Default:
    case WrapMode::Loop: return Repeat(position, 1);
    case WrapMode::PingPong: return PingPong(position, 1);
    case WrapMode::ClampForever: return std::min(position, 1.0f);
    }
    return position;
}

/// 0 for a length of 0.
float ShareOf(float part, float length) {
    return length > 0 ? part / length : 0;
}

ClipPlayer* PlayerOf(const ClipTargetHandler& record) {
    return record.m_Target ? record.m_Target->GetAnimationTarget().Get() : nullptr;
}

/// The state of the record's joint clip, stopped from advancing by itself; none when there is no such state. It is its
/// player's, for the caller to use at once.
ClipState* HoldJoints(const ClipTargetHandler& record) {
    ClipPlayer* player = record.m_JointClip ? PlayerOf(record) : nullptr;
    if (!player)
        return nullptr;
    // The clip, and so its name, is read only when the state found last is not where it was.
    ClipState* state = player->StateAt(record.m_JointStateHint);
    if (!state)
        state = player->FindState(record.m_JointClip->Name(), record.m_JointStateHint);
    // At speed 0 the player's own clock cannot move the joints away from the time that
    // UpdateAnimation sets.
    if (state)
        state->speed = 0;
    return state;
}

void StartRecord(const ClipTargetHandler& record, float blendSec, WrapMode wrap) {
    if (ClipPlayer* player = PlayerOf(record)) {
        // Without a joint clip the player is stopped, or the joints would go on with the clip
        // played before.
        if (record.m_JointClip)
            Helper::InterpolateAnimation(*player, record.m_JointClip->Name(), blendSec, wrap);
        else
            player->Stop();
    }
    HoldJoints(record);
    // Events are passed on by index, so the notifier must hold the same keyframe clip as the
    // record.
    if (record.m_Target && record.m_Target->GetAnimEventNotifier())
        record.m_Target->GetAnimEventNotifier()->UpdateAnimClip(record.m_KeyframeClip);
}

} // namespace

int ReferenceAnimHandler::CalcNumOfCabAnimNode() const {
    int count = 0;
    for (const ClipTargetHandler& record : m_ClipTargetHandlerList)
        count += Count(record.m_KeyframeClip->m_AnimNodeHandlerArray);
    return count;
}

void CorvelAnimCtrl::Init() {
    m_AnimationPlayTime = 0;
    Open();
}

// Leaves no current clip, so updates do nothing until the next successful Play.
void CorvelAnimCtrl::Open() {
    m_ReferenceAnimHandlerList.clear();
    m_TargetInstanceCache.clear();
    m_CurAnim = nullptr;
    m_PlayState = ePlayState_Invalid;
}

bool CorvelAnimCtrl::AddClip(const Handle<CsbHandler>& targetMsb, const Handle<CorvelAnimClipHolder>& clipHolder) {
    if (!targetMsb || !clipHolder)
        return false;
    // A clip named "hero@run" goes under "run", and one without "@" under the empty key.
    const std::vector<std::string> pieces = Strings::Split(clipHolder->ClipName(), '@');
    const std::string key = pieces.size() > 1 ? pieces[1] : std::string();
    Ref<ReferenceAnimHandler> entry = GetReferenceAnimHandler(key);
    if (!entry) {
        entry = m_ReferenceAnimHandlerList.emplace_back(MakeRef<ReferenceAnimHandler>());
        entry->m_ClipName = key;
    }
    const ClipTargetHandler record{clipHolder, targetMsb, clipHolder->m_KestroAnimClip, clipHolder->m_CorvelAnimClip};
    // Clips of 2 and 3 seconds make an entry of 3 seconds; the shorter one holds its last pose for
    // the rest.
    entry->m_AnimationTime = std::max(entry->m_AnimationTime, record.m_KeyframeClip->m_AnimTimeBySec);
    if (record.m_JointClip) {
        entry->m_AnimationTime = std::max(entry->m_AnimationTime, record.m_JointClip->Length());
        if (ClipPlayer* player = PlayerOf(record))
            player->AddClip(record.m_JointClip);
    }
    entry->m_ClipTargetHandlerList.push_back(record);
    // The new record may bring more nodes, and UpdateAnimation would run past the slots bound by
    // Play.
    if (entry == m_CurAnim)
        BindTargets();
    return true;
}

void CorvelAnimCtrl::Close() {
    // Reserving never shrinks the cache, so the entry with the most nodes decides its capacity.
    for (const Ref<ReferenceAnimHandler>& entry : m_ReferenceAnimHandlerList)
        m_TargetInstanceCache.reserve(entry->CalcNumOfCabAnimNode());
}

Ref<ReferenceAnimHandler> CorvelAnimCtrl::GetReferenceAnimHandler(std::string_view clipName) const {
    return FindFirst(m_ReferenceAnimHandlerList,
                     [&](const Ref<ReferenceAnimHandler>& entry) { return entry->m_ClipName == clipName; });
}

void CorvelAnimCtrl::Play(std::string_view clipName, float blendSec, WrapMode wrap) {
    const Ref<ReferenceAnimHandler> entry = GetReferenceAnimHandler(clipName);
    if (!entry)
        return Log::Error("{}: there is no clip \"{}\" to play", GetNode()->Path(), clipName);
    m_CurAnim = entry;
    m_WrapMode = wrap == WrapMode::Default ? WrapMode::Loop : wrap;
    for (const ClipTargetHandler& record : entry->m_ClipTargetHandlerList)
        StartRecord(record, blendSec, m_WrapMode);
    BindTargets();
    m_AnimationPlayTime = 0;
    // With both positions at -0.1 no event is due before the first pose. That pose then finds an
    // event at 0, since -0.1 < 0.
    m_NormalizedPlayTime = m_OldNormalizedPlayTime = BEFORE_START;
    m_PlayState = ePlayState_Play;
}

void CorvelAnimCtrl::BindTargets() {
    m_TargetInstanceCache.clear();
    for (const ClipTargetHandler& record : m_CurAnim->m_ClipTargetHandlerList) {
        for (const CabAnimNodeHandler& node : record.m_KeyframeClip->m_AnimNodeHandlerArray) {
            // A record without a model still takes its slots, because UpdateAnimation counts one
            // for each node whether there is a model or not.
            TargetInstance& slot = m_TargetInstanceCache.emplace_back();
            if (record.m_Target)
                node.Setup(slot, *record.m_Target);
        }
    }
}

void CorvelAnimCtrl::Pause() {
    if (m_CurAnim)
        m_PlayState = ePlayState_Pause;
}

void CorvelAnimCtrl::UpdateAnimation(float sec) {
    if (!m_CurAnim)
        return;
    const float length = m_CurAnim->m_AnimationTime;
    // A clip without length has ended as soon as any time has passed, or who waits for its end would wait for ever.
    const bool isOverAtOnce = length <= 0 && sec > 0 && m_WrapMode == WrapMode::ClampForever;
    const float position = isOverAtOnce ? 1 : Wrap(ShareOf(sec, length), m_WrapMode);
    // After a loop from 0.9 to 0.1 the old position starts again at -0.1, so an event at 0.05 is
    // due once more.
    m_OldNormalizedPlayTime = position < m_NormalizedPlayTime ? BEFORE_START : m_NormalizedPlayTime;
    m_NormalizedPlayTime = position;

    const float time = length * position;
    int slot = 0;
    for (const ClipTargetHandler& record : m_CurAnim->m_ClipTargetHandlerList) {
        if (ClipState* state = HoldJoints(record))
            state->time = Clamp(time, 0, state->Length());
        const CabHandler& clip = *record.m_KeyframeClip;
        // In an entry of 3 seconds, a 2 second clip of 31 keyframes is at frame 0.5 * 30 = 15
        // after 1 second and stays at frame 30 from 2 seconds on.
        const float frame = Clamp01(ShareOf(time, clip.m_AnimTimeBySec)) * clip.LastFrame();
        for (const CabAnimNodeHandler& node : clip.m_AnimNodeHandlerArray)
            node.Animate(m_TargetInstanceCache[slot++], frame);
    }
}

void CorvelAnimCtrl::Update() {
    if (!m_CurAnim)
        return;
    if (GetPlayState() != ePlayState_Play) {
        for (const ClipTargetHandler& record : m_CurAnim->m_ClipTargetHandlerList)
            HoldJoints(record);
        return;
    }
    // Posing comes before advancing, so the first update after Play shows time 0.
    UpdateAnimation(m_AnimationPlayTime);
    // The little extra keeps a sum of frame times from falling just short of a key.
    m_AnimationPlayTime +=
        (m_bFixedDeltaTime ? Time::FIXED_STEP : Time::Delta() * m_AnimationPlaySpeed) + CorvelDefs::F_EPSILON6;
}

void CorvelAnimCtrl::LateUpdate() {
    // A pause leaves both positions as they were, and without this return the last events would be
    // reported again in each frame.
    if (!m_bManualUpdate && m_PlayState != ePlayState_Play)
        return;
    // A listener may play or register other clips.
    const Ref<ReferenceAnimHandler> playing = m_CurAnim;
    for (size_t i = 0; playing && i < playing->m_ClipTargetHandlerList.size(); ++i) {
        // Most clips have no events; a record is copied only for one that has, since a listener may change the list.
        if (!playing->m_ClipTargetHandlerList[i].m_KeyframeClip->m_AnimEvArray.empty())
            NotifyEvents(playing->m_ClipTargetHandlerList[i]);
    }
}

void CorvelAnimCtrl::NotifyEvents(ClipTargetHandler record) {
    const CabHandler& clip = *record.m_KeyframeClip;
    // When a listener starts another clip, Play sets both positions to -0.1, and none of the
    // events left here is due.
    for (int id = 0; id < Count(clip.m_AnimEvArray); ++id) {
        const float position = ShareOf(clip.m_AnimEvArray[id].m_Frame, clip.LastFrame());
        // The old position is excluded and the new one included, so steps from 0.4 to 0.5 and from
        // 0.5 to 0.6 report an event at 0.5 once. Frame 15 of 31 keyframes lies at 15 / 30 = 0.5.
        const bool isDue = m_OldNormalizedPlayTime < position && position <= m_NormalizedPlayTime;
        if (isDue && record.m_Target && record.m_Target->GetAnimEventNotifier())
            record.m_Target->GetAnimEventNotifier()->Notify_CorvelAnimEvent(id);
    }
}
