/*
 * Works out a layer's pose at a given second from its keys. UpdateTimeLine asks each time line for
 * its blended values, and Apply converts them to the platform's units and writes them to the node
 * or the image. No playing time is kept here, so the seconds may come in any order.
 */
#include "ui/framework/effects/AeUILayer.h"

#include "platform/ui/Image.h"

ENUM(AeUILayer::TimeLine::eType, Position, Rotate, Scale, Opacity);
FIELDS(AeUILayer::Key, m_InInterpolation, m_OutInterpolation, m_Sec, m_Values);
FIELDS(AeUILayer::TimeLine, m_Type, m_Keys);
FIELDS(AeUILayer, m_TimeLineList, m_Image);

namespace {

constexpr float PERCENT = 100;

// A flag flattens one end of the curve: easesOut the start, easesIn the finish. At t = 0.25 both
// give 0.15625, easesOut alone 0.0625, easesIn alone 0.4375 and neither 0.25.
float Eased(float t, bool easesOut, bool easesIn) {
    if (easesOut) {
        return easesIn ? t * t * (3 - 2 * t) : t * t;
    }
    return easesIn ? 2 * t - t * t : t;
}

} // namespace

std::vector<float> AeUILayer::TimeLine::GetValues(float sec) const {
    if (m_Keys.empty()) {
        return {};
    }
    // Finds the first key at or after the time, which relies on the keys' order. With keys at 0, 1
    // and 2 seconds, 1.5 finds index 2 and blends keys 1 and 2; past 2 nothing is found and the
    // last key holds.
    const int next = FindIndex(m_Keys, [sec](const Key& key) { return sec <= key.m_Sec; });
    if (next < 0) {
        return m_Keys.back().m_Values;
    }
    return next == 0 ? m_Keys.front().m_Values : LerpKey(sec, m_Keys[next - 1], m_Keys[next]);
}

std::vector<float> AeUILayer::TimeLine::LerpKey(float time, const Key& before, const Key& after) {
    constexpr auto BEZIER = AeUIAnim::eInterpolation::Bezier;
    // Keys at the same second leave no span to divide by, so the earlier one counts. GetValues
    // never brings such a pair, but a direct caller can.
    const float t = before.m_Sec < after.m_Sec ? InverseLerp(before.m_Sec, after.m_Sec, time) : 0;
    const float eased = Eased(t, before.m_OutInterpolation == BEZIER, after.m_InInterpolation == BEZIER);
    // As many values as the earlier key has. Where the later key has fewer, the rest keep the earlier key's values
    // rather than reading past its end.
    std::vector<float> values = before.m_Values;
    for (size_t i = 0; i < std::min(values.size(), after.m_Values.size()); ++i) {
        values[i] = Lerp(values[i], after.m_Values[i], eased);
    }
    return values;
}

void AeUILayer::UpdateTimeLine(float playSec) {
    for (const TimeLine& line : m_TimeLineList) {
        if (const auto values = line.GetValues(playSec); !values.empty()) {
            Apply(line.m_Type, values);
        }
    }
}

// The caller vouches for one value only. Further ones are read with at(), which throws if a
// position has fewer than two values or a scale fewer than three.
void AeUILayer::Apply(TimeLine::eType type, const std::vector<float>& values) {
    switch (type) {
    case TimeLine::eType::Position: GetNode()->SetAnchoredPosition({values[0], -values.at(1)}); break;
    case TimeLine::eType::Rotate: GetNode()->SetLocalEulerAngles({0, 0, -values[0]}); break;
    case TimeLine::eType::Scale:
        GetNode()->SetLocalScale(Vector3(values[0], values.at(1), values.at(2)) / PERCENT);
        break;
    case TimeLine::eType::Opacity:
        if (m_Image) {
            m_Image->SetColor(Color::White().WithAlpha(values[0] / PERCENT));
        }
        break;
    case TimeLine::eType::Num: break;
    }
}

float AeUILayer::GetMaxSec() const {
    float longest = 0;
    for (const TimeLine& line : m_TimeLineList) {
        for (const Key& key : line.m_Keys) {
            longest = std::max(longest, key.m_Sec);
        }
    }
    return longest;
}

void AeUILayer::SetTimeLine(TimeLine timeLine) {
    const auto same = std::ranges::find(m_TimeLineList, timeLine.m_Type, &TimeLine::m_Type);
    if (same != m_TimeLineList.end()) {
        *same = std::move(timeLine);
    } else {
        m_TimeLineList.push_back(std::move(timeLine));
    }
}
