/*
 * Turns a time into property values. CalcValue has UpdateProcessIndex find the two keys around the
 * time, then blends them and writes each component into the target. The segment found is kept in
 * m_ProcessIdx for the next call, so steady playback seldom has to search.
 */
#include "engine/effects/sequence/EffectTimeLineCurve.h"

#include "engine/effects/EffectComponentBase.h"
#include "engine/effects/values/EffectHelper.h"

FIELDS(EffectTimeLineKeyFrame, m_Time, m_ComponentValue);
FIELDS(EffectTimeLineSourceCurve, m_Target, m_ParamPropertyName, m_ArrayIdx, m_TargetIdx, m_ComponentIdx,
       m_KeyFrameArray);
FIELDS(EffectTimeLineCurve, m_SourceCurve, m_PropertyID);

void EffectTimeLineCurve::CalcValue(float keyframe) {
    const auto& [target, name, arrayIdx, targetIdx, componentIdx, keys] = m_SourceCurve;
    if (!target || keys.empty())
        return;
    if (keys.size() > 1)
        UpdateProcessIndex(keyframe);
    const EffectTimeLineKeyFrame& from = keys[m_ProcessIdx];
    // With a single key both ends are that key, and its value is written at any time.
    const EffectTimeLineKeyFrame& to = keys[std::min(m_ProcessIdx + 1, Count(keys) - 1)];
    const eEffectAnimTypeCode typeCode = target->GetTypeCode(m_PropertyID);
    const bool isStepped = typeCode == eEffectAnimTypeCode::Bool || typeCode == eEffectAnimTypeCode::Enum;
    // Between keys at 1 and 3 with values 10 and 20, time 2 gives 0.5 and writes 15. A stepped
    // type stays at 0 and writes 10.
    const float progress = isStepped ? 0 : InverseLerp(from.m_Time, to.m_Time, keyframe);
    for (int c = 0; c < EffectHelper::GetComponentNum(typeCode); ++c) {
        target->SetValue(m_PropertyID, arrayIdx, targetIdx, c,
                         Lerp(from.m_ComponentValue.at(c), to.m_ComponentValue.at(c), progress));
    }
}

void EffectTimeLineCurve::UpdateProcessIndex(float keyframe) {
    const std::vector<EffectTimeLineKeyFrame>& keys = m_SourceCurve.m_KeyFrameArray;
    const float time = Clamp(keyframe, keys.front().m_Time, keys.back().m_Time);
    while (m_ProcessIdx > 0 && keys[m_ProcessIdx].m_Time > time)
        --m_ProcessIdx;
    // A time on the segment's last key still belongs to it.
    if (keys[m_ProcessIdx + 1].m_Time >= time)
        return;
    // Stops at the last segment, so m_ProcessIdx + 1 stays a valid key. With keys at 0, 1, 2 and
    // 3, time 2.5 moves the index from 0 to 2.
    while (m_ProcessIdx + 2 < Count(keys) && keys[m_ProcessIdx + 1].m_Time <= time)
        ++m_ProcessIdx;
}
