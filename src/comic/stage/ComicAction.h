#pragma once

#include "comic/tables/ComicTables.h"

/// The values of one property at one key.
class ActionElement {
public:
    ActionElement() = default;
    ActionElement(eComicActionElementType type, std::vector<float> args)
        : m_ActionElementType(type), m_Args(std::move(args)) {}

    void SetupDefault(eComicActionElementType type);
    void SetupPosition(float x, float y);
    void SetupRotate(float r);
    void SetupScale(float x, float y);
    /// Components of 0 to 1, kept as 0 to 255.
    void SetupColor(float r, float g, float b, float a);
    void SetupShake(eComicActionElementType type, float amplitude, float cycleSec);

    eComicActionElementType Type() const { return m_ActionElementType; }
    /// A value that the table did not give reads as 0.
    float Arg(int index) const { return HasIndex(m_Args, index) ? m_Args[index] : 0.0f; }
    Vector2 ToPosition() const { return {Arg(0), Arg(1)}; }
    float ToRotate() const { return Arg(0); }
    Vector3 ToScale() const { return {Arg(0), Arg(1), 1}; }
    Color ToColor() const;

    /// Of a's type, with as many values as that type's default has.
    static ActionElement Lerp(const ActionElement& a, const ActionElement& b, float t);

private:
    eComicActionElementType m_ActionElementType = eComicActionElementType::Position;
    std::vector<float> m_Args;
};

struct ActionKey {
    float m_Sec = 0;
    eComicActionCurveType m_CurveType = eComicActionCurveType::None;
    ActionElement m_Element;
};

/// A keyframed motion: position, rotation, scale, colour and shakes at any time. Evaluated afresh on every call.
class ComicAction {
public:
    void Clear() { m_KeyList.clear(); }
    /// Keeps the keys in time order; of keys at one time, the later added comes later.
    void AddKey(float sec, eComicActionCurveType curveType, ActionElement element);
    ActionElement GetCalcedElement(eComicActionElementType type, float sec) const;
    /// The time of the last key.
    float GetMaxSec() const { return m_KeyList.empty() ? 0.0f : m_KeyList.back().m_Sec; }
    void ApplyToRectTransform(Node& rect, float sec) const;
    /// Fixed within a cycle, and the same on every play.
    Vector2 GetShakeOffset(eComicActionElementType type, float sec) const;

    const std::vector<ActionKey>& Keys() const { return m_KeyList; }

private:
    std::vector<ActionKey> m_KeyList;
};

namespace ComicActionUtility {

/// The curve's shape of a ratio of 0 to 1. None jumps at the end.
float Shape(eComicActionCurveType curve, float ratio);

} // namespace ComicActionUtility
