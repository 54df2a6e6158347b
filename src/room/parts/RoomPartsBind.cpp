/*
 * Keeps one node placed relative to another on each update. An update holds a fixed offset, eases
 * from one offset to another, or eases back to the position recorded at construction, and then
 * applies the rotation and drawing order. Easing to an offset turns into plain following, while
 * easing back ends the action. The setters only store state, which takes effect at the next
 * PartsUpdate.
 */
#include "room/parts/RoomPartsActions.h"

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "room/object/IRoomObjectControll.h"

namespace {

constexpr Vector3 DEFAULT_OFFSET{0, 0, -0.1f};

} // namespace

RoomPartsBind::RoomPartsBind(const Handle<Node>& pbase, const Handle<Node>& ptarget, bool freverse)
    : RoomPartsBind(pbase, ptarget) {
    // Replaces whatever local scale the node had, so the other constructor is the one that keeps
    // its size.
    if (m_Target) {
        m_Target->SetLocalScale(freverse ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
    }
}

RoomPartsBind::RoomPartsBind(const Handle<Node>& pbase, const Handle<Node>& ptarget)
    : m_Target(ptarget), m_Base(pbase), m_OffsetBase(DEFAULT_OFFSET), m_OffsetTarget(DEFAULT_OFFSET) {
    m_Type = eRoomPartsAction::Bind;
    if (m_Target) {
        // Recorded before any update moves the node, since both Unbind and the return ease aim for
        // it.
        m_BackPos = m_Target->Position();
    }
}

void RoomPartsBind::SetRoomObjectControll(const Handle<IRoomObjectControll>& baseObj,
                                          const Handle<IRoomObjectControll>& targetObj) {
    m_BaseControll = baseObj;
    m_TargetControll = targetObj;
    // Reset first, so that a missing object or an unmatched name leaves the drawing order alone.
    m_TargetRenderConfigIdx = -1;
    const auto* config = targetObj ? targetObj->GetSortKey() : nullptr;
    if (!config || !m_Target) {
        return;
    }
    for (int i = 0; i < int(config->size()); ++i) {
        const auto& renderer = (*config)[i].m_RenderObject;
        if (renderer && renderer->GetNode()->Name() == m_Target->Name()) {
            m_TargetRenderConfigIdx = i;
            return;
        }
    }
}

void RoomPartsBind::SetOffsetAnime(Vector3 foffsetbase, Vector3 foffsettarget, float ftime) {
    m_OffsetBase = foffsetbase;
    m_OffsetTarget = foffsettarget;
    m_Time = 0;
    m_MaxTime = ftime;
    // A zero time goes straight to following at foffsettarget, which also avoids dividing by
    // m_MaxTime.
    m_CalcType = ftime != 0 ? CALC_OFFSET : CALC_FOLLOW;
}

void RoomPartsBind::ReverseOffsetAnime(float ftime) {
    if (m_Base) {
        // From here m_OffsetTarget is a world position, the fixed start of the way back: a base at
        // x 2 with an offset of 1 gives 3.
        m_OffsetTarget = m_Base->Position() + m_OffsetTarget;
    }
    m_Time = 0;
    m_MaxTime = ftime;
    m_CalcType = CALC_RETURN;
}

void RoomPartsBind::SetRotationOffset(Quaternion frot) {
    m_OffsetRot = frot.EulerAngles();
    if (m_Target) {
        m_MarkRot = m_Target->EulerAngles();
    }
    m_RotCalc = true;
}

void RoomPartsBind::FollowRotation() {
    if (m_RotCalc && m_Base && m_Target) {
        // With the base at 50, an offset of 30 and a mark of 10 the node gets 30: its own angle
        // plus the base's turn away from the offset.
        m_Target->SetEulerAngles(m_Base->EulerAngles() - m_OffsetRot + m_MarkRot);
    }
}

void RoomPartsBind::ApplyRenderOrder() {
    if (!m_BaseControll || !m_TargetControll || m_TargetRenderConfigIdx < 0) {
        return;
    }
    auto* config = m_TargetControll->GetSortKey();
    if (!config || config->empty() || m_TargetRenderConfigIdx >= int(config->size())) {
        return;
    }
    auto& entry = (*config)[m_TargetRenderConfigIdx];
    // The gap between the two base orders, such as 120 - 100 = 20, taken anew on each update so
    // that a change in either is picked up.
    entry.m_RenderSortOffset = int16_t(m_BaseControll->baseSortingOrder() - m_TargetControll->baseSortingOrder());
    if (entry.m_RenderObject) {
        m_TargetControll->SetSortKey(entry.m_RenderObject->GetNode()->Name(), entry.m_RenderSort,
                                     entry.m_RenderSortOffset);
    }
}

bool RoomPartsBind::Unbind() {
    if (m_Target) {
        m_Target->SetPosition(m_BackPos);
    }
    if (m_TargetControll && m_TargetRenderConfigIdx >= 0) {
        if (auto* config = m_TargetControll->GetSortKey(); config && m_TargetRenderConfigIdx < int(config->size())) {
            (*config)[m_TargetRenderConfigIdx].m_RenderSortOffset = 0;
            m_TargetControll->SetSortKey(*config);
        }
    }
    return false;
}

bool RoomPartsBind::PartsUpdate() {
    if (!m_Active) {
        return Unbind();
    }
    if (!m_Target || !m_Base) {
        return m_Active = false;
    }
    switch (m_CalcType) {
    case CALC_RETURN:
        m_Time += Time::Delta();
        if (m_Time >= m_MaxTime) {
            m_Time = m_MaxTime;
            m_CalcType = CALC_FOLLOW;
            m_Active = false;
            m_Target->SetPosition(m_BackPos);
        } else {
            m_Target->SetPosition(m_OffsetTarget + (m_BackPos - m_OffsetTarget) * (m_Time / m_MaxTime));
        }
        break;
    case CALC_OFFSET:
        // Clamped so that the last eased frame lands on m_OffsetTarget, where following takes over
        // without a jump.
        m_Time = std::min(m_Time + Time::Delta(), m_MaxTime);
        if (m_Time >= m_MaxTime) {
            m_CalcType = CALC_FOLLOW;
        }
        m_Target->SetPosition(m_Base->Position() + m_OffsetBase +
                              (m_OffsetTarget - m_OffsetBase) * (m_Time / m_MaxTime));
        break;
    default: m_Target->SetPosition(m_Base->Position() + m_OffsetTarget); break;
    }
    FollowRotation();
    ApplyRenderOrder();
    return m_Active;
}
