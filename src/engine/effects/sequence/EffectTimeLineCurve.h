#pragma once

class EffectComponentBase;

struct EffectTimeLineKeyFrame {
    RECORD(EffectTimeLineKeyFrame);
    float m_Time = 0;
    /// One for each component of the property's type.
    std::vector<float> m_ComponentValue;
};

struct EffectTimeLineSourceCurve {
    RECORD(EffectTimeLineSourceCurve);
    Handle<EffectComponentBase> m_Target;
    /// Kept from authoring: the number in m_PropertyID is what counts.
    std::string m_ParamPropertyName;
    int m_ArrayIdx = 0;
    /// Which of the values of a RangeValue.
    int m_TargetIdx = 0;
    /// Kept from authoring: a curve writes every component.
    int m_ComponentIdx = 0;
    /// In ascending time.
    std::vector<EffectTimeLineKeyFrame> m_KeyFrameArray;
};

/// Animates one numbered property of an element. A flag or an enumeration holds the first key of each segment, so its
/// last key only ends the last segment.
struct EffectTimeLineCurve {
    RECORD(EffectTimeLineCurve);

    /// Writes the value at that time into the target.
    void CalcValue(float keyframe);
    /// Finds the segment of that time, starting from the one found last. Needs two keys.
    void UpdateProcessIndex(float keyframe);

    EffectTimeLineSourceCurve m_SourceCurve;
    int m_PropertyID = 0;
    int m_ProcessIdx = 0;
};
