/*
 * Evaluates a keyframe curve. CalcValue clamps the frame to the keys' range, finds the segment
 * around it, and lets the segment's first key choose between a step, a line and a Hermite curve.
 * It relies on the key order that Check demands. The segment index is kept between calls, so each
 * search starts from the last one's segment.
 */
#include "engine/core/animation/CabCurve.h"

#include "engine/core/MathFunc.h"

FIELDS(CabKeyData, m_CtrlType, m_Frame, m_Value, m_LeftDerivative, m_RightDerivative);
FIELDS(CabCurve, m_KeyDatas);

Status CabCurve::Check() const {
    if (m_KeyDatas.empty())
        return Failure{"a curve has no key"};
    for (size_t i = 1; i < m_KeyDatas.size(); ++i) {
        // The negated test also fails a NaN frame. Equal frames would make CalcValue divide by
        // zero.
        if (!(m_KeyDatas[i].m_Frame > m_KeyDatas[i - 1].m_Frame))
            return Failure{"the frames of a curve's keys must rise"};
    }
    if (m_KeyDatas.size() > 1 && m_KeyDatas.back().m_Frame <= 0)
        return Failure{"a curve must end after frame 0"};
    return {};
}

float CabCurve::CalcValue(float keyframe) const {
    // One key makes no segment, and reading the key after it would pass the end.
    if (m_KeyDatas.size() == 1)
        return m_KeyDatas[0].m_Value;
    keyframe = Clamp(keyframe, m_KeyDatas.front().m_Frame, m_KeyDatas.back().m_Frame);
    UpdateProcessIndex(keyframe);
    const CabKeyData &from = m_KeyDatas[m_ProcessIdx], &to = m_KeyDatas[m_ProcessIdx + 1];
    if (from.m_CtrlType == eAnimControl_Bool || from.m_CtrlType == eAnimControl_Constant)
        return from.m_Value;
    const float t = (keyframe - from.m_Frame) / (to.m_Frame - from.m_Frame);
    if (from.m_CtrlType == eAnimControl_Linear)
        return Lerp(from.m_Value, to.m_Value, t);
    return MathFunc::Hermite_CalcValue(from.m_Value, from.m_RightDerivative, to.m_Value, to.m_LeftDerivative, t);
}

void CabCurve::UpdateProcessIndex(float keyframe) const {
    int& i = m_ProcessIdx;
    if (m_KeyDatas[i].m_Frame > keyframe) {
        while (i > 0 && m_KeyDatas[i].m_Frame > keyframe)
            --i;
    } else if (m_KeyDatas[i + 1].m_Frame < keyframe) {
        // The index stops at the last key but one, since CalcValue reads the key after it. With
        // keys at 0, 10 and 20, frame 15 moves it from 0 to 1, and t is 0.5.
        while (i + 2 < Count(m_KeyDatas) && m_KeyDatas[i + 1].m_Frame <= keyframe)
            ++i;
    }
}
