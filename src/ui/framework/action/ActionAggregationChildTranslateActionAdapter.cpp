/*
 * Animates a node through a list of keys. Each play copies m_ParamList into m_FixedParamList with
 * random offsets, and Update then walks that copy by time, blending the two keys around the
 * current moment. Past the last key it calls Skip, which shows the final pose and finishes.
 */
#include "ui/framework/action/ActionAggregationChildTranslateActionAdapter.h"

#include "platform/ui/CanvasGroup.h"

FIELDS(ActionAggregationChildTranslateActionAdapter::Param, m_Frame, m_FrameRand, m_Position, m_PositionRand, m_Rotate,
       m_RotateRand, m_Scale, m_ScaleRand, m_Alpha, m_AlphaRand);
FIELDS(ActionAggregationChildTranslateActionAdapter, m_ParamList);

namespace {

void Vary(float& value, float width) {
    // A width of 10 shifts the value by -5 to 5.
    value += Random::Range(-width / 2, width / 2);
}

} // namespace

void ActionAggregationChildTranslateActionAdapter::Update() {
    if (!IsPlaying()) {
        return;
    }
    float t = 0;
    // A long frame may pass several keys at once. With keys at frames 0 and 15, a time of 0.25
    // seconds gives t = 0.25 / 0.5 = 0.5.
    for (; m_Current < Count(m_FixedParamList); ++m_Current) {
        const float from = m_FixedParamList[m_Current - 1].m_Frame / FPS;
        const float to = m_FixedParamList[m_Current].m_Frame / FPS;
        // Two keys at one frame leave no time between them: the later counts as reached at once, where dividing by
        // that time would place the object nowhere before it.
        t = from == to ? 1 : (m_Time - from) / (to - from);
        if (t < 1) {
            break;
        }
    }
    if (m_Current < Count(m_FixedParamList)) {
        Show(m_Current, t);
    } else {
        Skip();
    }
    m_Time += Time::Delta();
}

void ActionAggregationChildTranslateActionAdapter::PlayStartExtendProcess() {
    // Must precede Rewind, which shows the first of the new keys.
    DrawKeys();
    Rewind();
}

void ActionAggregationChildTranslateActionAdapter::Skip() {
    // Skipped before any play, there are no keys yet to take the final pose from.
    if (m_FixedParamList.empty()) {
        DrawKeys();
    }
    Show(Count(m_FixedParamList), 0);
    Super::Skip();
}

void ActionAggregationChildTranslateActionAdapter::DrawKeys() {
    // Starting from the authored keys each time keeps the offsets of successive plays from adding
    // up.
    m_FixedParamList = m_ParamList;
    for (Param& key : m_FixedParamList) {
        Vary(key.m_Frame, key.m_FrameRand);
        Vary(key.m_Position.x, key.m_PositionRand.x);
        Vary(key.m_Position.y, key.m_PositionRand.y);
        Vary(key.m_Rotate, key.m_RotateRand);
        Vary(key.m_Scale.x, key.m_ScaleRand.x);
        Vary(key.m_Scale.y, key.m_ScaleRand.y);
        Vary(key.m_Scale.z, key.m_ScaleRand.z);
        Vary(key.m_Alpha, key.m_AlphaRand);
    }
}

void ActionAggregationChildTranslateActionAdapter::Rewind() {
    m_Current = 1;
    m_Time = 0;
    // At t = 0 this is the pose of the first key, even when it is the only one.
    Show(m_Current, 0);
}

void ActionAggregationChildTranslateActionAdapter::Show(int idx, float t) {
    if (m_FixedParamList.empty()) {
        return;
    }
    const Param& a = m_FixedParamList[idx - 1];
    const Param& b = HasIndex(m_FixedParamList, idx) ? m_FixedParamList[idx] : a;
    Node& node = *GetNode();
    node.SetLocalPosition(Vector3(LerpUnclamped(a.m_Position, b.m_Position, t)));
    // Only z turns; x and y keep what the node has.
    node.SetLocalEulerAngles(Vector3(node.LocalEulerAngles().XY(), LerpUnclamped(a.m_Rotate, b.m_Rotate, t)));
    node.SetLocalScale(LerpUnclamped(a.m_Scale, b.m_Scale, t));
    // Without a CanvasGroup the alpha of the keys has no effect.
    if (const auto group = GetComponent<CanvasGroup>()) {
        group->SetAlpha(LerpUnclamped(a.m_Alpha, b.m_Alpha, t));
    }
}
