/*
 * Evaluates a keyframed motion at any given time. AddKey keeps one list of keys in time order,
 * with all property types mixed in it. GetCalcedElement picks the two keys of one type around the
 * time and blends them by the later key's curve. ApplyToRectTransform does this for position,
 * rotation and scale, adds the three shakes and writes the pose to a node. Evaluation changes
 * nothing in the action, so times may be asked in any order.
 */
#include "comic/stage/ComicAction.h"

#include "platform/core/Random.h"

namespace {

using Type = eComicActionElementType;

constexpr float TWO_PI = 6.2831855f;

// Both values of a shake, amplitude and cycle, fall under the default of 2.
int ValueCount(Type type) {
    switch (type) {
    case Type::Rotate: return 1;
    case Type::Color: return 4;
    default: return 2;
    }
}

} // namespace

namespace ComicActionUtility {

// At a ratio of 0.5, EaseIn gives 0.25, EaseOut 0.75 and EaseInOut 0.5. Every curve gives 1 at 1,
// which GetCalcedElement relies on to hold the last key.
float Shape(eComicActionCurveType curve, float ratio) {
    switch (curve) {
    case eComicActionCurveType::None: return ratio >= 1 ? 1.0f : 0.0f;
    case eComicActionCurveType::Linear: return ratio;
    case eComicActionCurveType::EaseIn: return ratio * ratio;
    case eComicActionCurveType::EaseOut: return 2 * ratio - ratio * ratio;
    case eComicActionCurveType::EaseInOut: return ratio * ratio * (3 - 2 * ratio);
    }
    return ratio;
}

} // namespace ComicActionUtility

void ActionElement::SetupDefault(eComicActionElementType type) {
    m_ActionElementType = type;
    switch (type) {
    case Type::Position: m_Args = {0, 0}; break;
    case Type::Rotate: m_Args = {0}; break;
    case Type::Scale: m_Args = {1, 1}; break;
    case Type::Color: m_Args = {255, 255, 255, 255}; break;
    default: m_Args = {0, 0}; break;
    }
}

void ActionElement::SetupPosition(float x, float y) {
    m_ActionElementType = Type::Position;
    m_Args = {x, y};
}

void ActionElement::SetupRotate(float r) {
    m_ActionElementType = Type::Rotate;
    m_Args = {r};
}

void ActionElement::SetupScale(float x, float y) {
    m_ActionElementType = Type::Scale;
    m_Args = {x, y};
}

void ActionElement::SetupColor(float r, float g, float b, float a) {
    m_ActionElementType = Type::Color;
    m_Args = {r * 255, g * 255, b * 255, a * 255};
}

void ActionElement::SetupShake(eComicActionElementType type, float amplitude, float cycleSec) {
    m_ActionElementType = type;
    m_Args = {amplitude, cycleSec};
}

Color ActionElement::ToColor() const {
    return {Arg(0) / 255, Arg(1) / 255, Arg(2) / 255, Arg(3) / 255};
}

ActionElement ActionElement::Lerp(const ActionElement& a, const ActionElement& b, float t) {
    // The size comes from a's type, not from the given arguments, so a key with too few values
    // blends its absent ones as 0.
    std::vector<float> values(ValueCount(a.m_ActionElementType));
    for (int i = 0; i < Count(values); ++i)
        values[i] = a.Arg(i) + (b.Arg(i) - a.Arg(i)) * t;
    return {a.m_ActionElementType, std::move(values)};
}

void ComicAction::AddKey(float sec, eComicActionCurveType curveType, ActionElement element) {
    // The strict comparison puts a new key behind those of the same time.
    const auto after = std::ranges::find_if(m_KeyList, [&](const ActionKey& key) { return key.m_Sec > sec; });
    m_KeyList.insert(after, {sec, curveType, std::move(element)});
}

ActionElement ComicAction::GetCalcedElement(eComicActionElementType type, float sec) const {
    ActionKey from{0, eComicActionCurveType::None, {}};
    from.m_Element.SetupDefault(type);
    const ActionKey* to = nullptr;
    for (const ActionKey& key : m_KeyList) {
        if (key.m_Element.Type() != type)
            continue;
        // Stopping at the first later key is right only because the list is in time order.
        if (key.m_Sec > sec) {
            to = &key;
            break;
        }
        from = key;
    }
    if (!to)
        to = &from;
    // After the last key both ends are the same key. The ratio of 1 then holds its value and
    // avoids a division by 0.
    const float ratio = to->m_Sec > from.m_Sec ? (sec - from.m_Sec) / (to->m_Sec - from.m_Sec) : 1.0f;
    return ActionElement::Lerp(from.m_Element, to->m_Element, ComicActionUtility::Shape(to->m_CurveType, ratio));
}

void ComicAction::ApplyToRectTransform(Node& rect, float sec) const {
    Vector2 position = GetCalcedElement(Type::Position, sec).ToPosition();
    rect.SetLocalEulerAngles({0, 0, GetCalcedElement(Type::Rotate, sec).ToRotate()});
    rect.SetLocalScale(GetCalcedElement(Type::Scale, sec).ToScale());
    for (const Type shake : {Type::ShakeRandom, Type::ShakeX, Type::ShakeY})
        position += GetShakeOffset(shake, sec);
    // Written once, after the shakes are summed onto the keyed position. Colour is left to the
    // callers.
    rect.SetLocalPosition({position.x, position.y, 0});
}

Vector2 ComicAction::GetShakeOffset(eComicActionElementType type, float sec) const {
    const float cycle = GetCalcedElement(type, sec).Arg(1);
    // A cycle of 0 would divide by nothing: such a shake stands still.
    if (cycle <= 0)
        return {};
    const int cycleNo = TruncToInt(sec / cycle);
    // The amplitude is read at the cycle's start, so it cannot change within the cycle: with a
    // cycle of 0.5, 1.2 seconds is cycle 2 and reads it at 1.0.
    const float amplitude = GetCalcedElement(type, cycle * static_cast<float>(cycleNo)).Arg(0);
    if (amplitude <= 0)
        return {};
    // The generator's state is shared, so it is put back after seeding. The cycle number as seed
    // makes every call within a cycle draw the same offset.
    const Random::State saved = Random::Save();
    Random::Seed(cycleNo);
    const float value = Random::Range(-amplitude, amplitude);
    Vector2 offset;
    if (type == Type::ShakeRandom) {
        const float angle = Random::Range(0.0f, TWO_PI);
        offset = {value * std::cos(angle), value * std::sin(angle)};
    } else {
        offset = type == Type::ShakeX ? Vector2{value, 0} : Vector2{0, value};
    }
    Random::Restore(saved);
    return offset;
}
