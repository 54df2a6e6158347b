#pragma once

#include "engine/core/ValueTypes.h"
#include "platform/core/TemplateFields.h"

/// Two ends, in either order, between which a value is drawn or interpolated. Content writes [min, max].
template <class T>
struct RangePare {
    RECORD(RangePare);
    T m_Min;
    T m_Max;

    RangePare() = default;
    RangePare(T min, T max) : m_Min(min), m_Max(max) {}
    RangePare Clone() const { return *this; }

    void Set(const RangePare& other) { *this = other; }
    void SetValue(T min, T max) { *this = {min, max}; }
    void SetValueRow(const std::any& min, const std::any& max) {
        m_Min.SetRowValue(min);
        m_Max.SetRowValue(max);
    }
    /// Index 0 is the minimum and 1 the maximum; any other reads as zero and is not written.
    T operator[](int idx) const { return idx == 0 ? m_Min : idx == 1 ? m_Max : T(); }
    void SetItem(int idx, T value) {
        if (idx == 0 || idx == 1)
            (idx == 0 ? m_Min : m_Max) = value;
    }

    T ValueMin() const { return m_Min.CompareTo(m_Max) < 0 ? m_Min : m_Max; }
    T ValueMax() const { return m_Min.CompareTo(m_Max) > 0 ? m_Min : m_Max; }
    /// The rate is not clamped.
    T Lerp(float rate) const { return (m_Max - m_Min) * rate + m_Min; }
    T ReverseLerp(float rate) const { return (m_Min - m_Max) * rate + m_Max; }
    T Random() const { return Lerp(::Random::Unit()); }
};

/// Values keyed over 0 to 1.
template <class T>
struct RangeValue {
    RECORD(RangeValue);
    std::vector<T> m_Value;
    /// Where each value sits, ascending. Empty spaces them evenly.
    std::vector<float> m_Point;

    RangeValue() : m_Value(2) {}
    explicit RangeValue(int num) : m_Value(std::max(num, 0)) {}
    /// Copies the values but not the section points.
    RangeValue Clone() const {
        RangeValue copy;
        copy.m_Value = m_Value;
        return copy;
    }

    int GetLength() const { return Count(m_Value); }
    T Get(int idx) const { return m_Value.at(idx); }
    void Set(T value, int idx) { m_Value.at(idx) = value; }
    void SetValueRow(const std::any& box, int idx) { m_Value.at(idx).SetRowValue(box); }
    T& operator[](int idx) { return m_Value.at(idx); }
    T operator[](int idx) const { return Get(idx); }

    void CreateSelectionPoint() {
        m_Point.resize(m_Value.size());
        for (int i = 0; i < GetLength(); ++i)
            m_Point[i] = EvenPoint(i);
    }
    void SetSectionPoint(int idx, float point) {
        if (!m_Point.empty())
            m_Point.at(idx) = point;
    }
    float GetSectionPoint(int idx) const { return m_Point.empty() ? EvenPoint(idx) : m_Point.at(idx); }

    /// Exactly two values make a line that runs on beyond 0 and 1; more hold their ends there.
    T Lerp(float point) const {
        if (m_Value.empty())
            return T();
        if (GetLength() == 2)
            return (m_Value[1] - m_Value[0]) * point + m_Value[0];
        if (point <= 0 || GetLength() == 1)
            return m_Value.front();
        if (point >= 1)
            return m_Value.back();
        const int idx = SectionAt(point);
        const float t = InverseLerp(GetSectionPoint(idx), GetSectionPoint(idx + 1), point);
        return m_Value[idx] * (1 - t) + m_Value[idx + 1] * t;
    }
    T ReverseLerp(float point) const { return Lerp(1 - point); }
    T Random() const { return Lerp(::Random::Unit()); }

private:
    float EvenPoint(int idx) const {
        return static_cast<float>(idx) / static_cast<float>(std::max(GetLength() - 1, 1));
    }

    int SectionAt(float point) const {
        const int idx = m_Point.empty() ? TruncToInt(point / EvenPoint(1))
                                        : FindIndex(m_Point, [&](float section) { return section >= point; }) - 1;
        // Just below 1, the division can round up to the last value.
        return Clamp(idx, 0, GetLength() - 2);
    }
};

TEMPLATE_FIELDS(RangePare, m_Min, m_Max);
TEMPLATE_FIELDS(RangeValue, m_Value, m_Point);

using RangePareFloat = RangePare<f32>;
using RangePareInt = RangePare<s32>;
using RangePareVector2 = RangePare<Float2>;
using RangePareVector3 = RangePare<Float3>;
using RangePareVector4 = RangePare<Float4>;
using RangePareColor = RangePare<RGBA>;
using RangeValueInt = RangeValue<s32>;
using RangeValueFloat = RangeValue<f32>;
using RangeValueVector2 = RangeValue<Float2>;
using RangeValueVector3 = RangeValue<Float3>;
using RangeValueVector4 = RangeValue<Float4>;
using RangeValueColor = RangeValue<RGBA>;
