/*
 * Fades one mesh in, or fades another out while the node rises and is then destroyed. Appear and
 * Disappear only prepare: they set the state, rewind the timer and hide both meshes. Update then
 * runs the matching step and advances the timer after it, so the curves are read from 0 seconds
 * on.
 */
#include "room/parts/RoomObjectPickMatch.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

FIELDS(RoomObjectPickMatch, m_meshes, m_curveAppaerFade, m_curveDisappaerFade, m_curveDisappaerMoveY, m_appearTime,
       m_disappearTime);

namespace {

const PropertyId MESH_COLOR("_MeshColor");

} // namespace

void RoomObjectPickMatch::Show(int index, bool show) const {
    if (HasIndex(m_meshes, index) && m_meshes[index]) {
        m_meshes[index]->SetEnabled(show);
    }
}

void RoomObjectPickMatch::SetAlpha(int index, float alpha) const {
    if (!HasIndex(m_meshes, index) || !m_meshes[index]) {
        return;
    }
    // Only the alpha changes; the material keeps the rest of its colour.
    const auto material = m_meshes[index]->GetMaterial();
    material->SetColor(MESH_COLOR, material->GetColor(MESH_COLOR).WithAlpha(alpha));
}

void RoomObjectPickMatch::Appear() {
    m_State = eState::Appaer;
    m_timer = 0;
    if (HasIndex(m_meshes, MATCH_ACTION_CATCH) && m_meshes[MATCH_ACTION_CATCH]) {
        m_meshes[MATCH_ACTION_CATCH]->GetMaterial()->SetColor(MESH_COLOR, Color(1, 1, 1, 0));
    }
    Show(MATCH_ACTION_IDLE, false);
    Show(MATCH_ACTION_CATCH, false);
}

void RoomObjectPickMatch::Disappear() {
    m_State = eState::Disappear;
    m_timer = 0;
    // The rise is added to this stored position, so the curve gives a height above the start and
    // does not add up from frame to frame.
    m_basePos = GetNode()->LocalPosition();
    Show(MATCH_ACTION_IDLE, false);
    Show(MATCH_ACTION_CATCH, false);
}

void RoomObjectPickMatch::Suiside() {
    GetNode()->Destroy();
}

void RoomObjectPickMatch::StepAppear() {
    if (m_timer > m_appearTime) {
        if (HasIndex(m_meshes, MATCH_ACTION_CATCH) && m_meshes[MATCH_ACTION_CATCH]) {
            // Ends at full alpha, whatever value the curve last gave.
            m_meshes[MATCH_ACTION_CATCH]->GetMaterial()->SetColor(MESH_COLOR, Color::White());
        }
        m_State = eState::None;
        return;
    }
    Show(MATCH_ACTION_CATCH, true);
    SetAlpha(MATCH_ACTION_CATCH, m_curveAppaerFade.Evaluate(m_timer));
}

void RoomObjectPickMatch::StepDisappear() {
    if (m_timer > m_disappearTime) {
        m_State = eState::None;
        Suiside();
        return;
    }
    Show(MATCH_ACTION_IDLE, true);
    SetAlpha(MATCH_ACTION_IDLE, m_curveDisappaerFade.Evaluate(m_timer));
    GetNode()->SetLocalPosition(m_basePos + Vector3(0, m_curveDisappaerMoveY.Evaluate(m_timer), 0));
}

void RoomObjectPickMatch::Update() {
    if (m_State == eState::Appaer) {
        StepAppear();
    } else if (m_State == eState::Disappear) {
        StepDisappear();
    }
    // Tested again because the step above may just have ended the run.
    if (m_State != eState::None) {
        m_timer += Time::Delta();
    }
}
