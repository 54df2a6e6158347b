#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

class MeshRenderer;

/// The marker under a character that the player lifts: it fades its catch ring in, then fades and rises away and
/// removes itself.
class RoomObjectPickMatch : public Component {
    COMPONENT(RoomObjectPickMatch, Component);

public:
    enum class eState { None = -1, Appaer, Disappear };

    static constexpr int MATCH_ACTION_IDLE = 0;
    static constexpr int MATCH_ACTION_CATCH = 1;

    void Appear();
    void Disappear();
    void Suiside();
    eState State() const { return m_State; }

    /// By MATCH_ACTION_IDLE and MATCH_ACTION_CATCH.
    std::vector<Handle<MeshRenderer>> m_meshes;
    /// Alpha of the catch ring by seconds while it appears.
    Curve m_curveAppaerFade;
    /// Alpha of the idle ring by seconds while it goes.
    Curve m_curveDisappaerFade;
    /// Rise of the marker by seconds while it goes, in world units.
    Curve m_curveDisappaerMoveY;
    /// Seconds.
    float m_appearTime = 0.3f;
    float m_disappearTime = 0.3f;

protected:
    void Update() override;

private:
    void Show(int index, bool show) const;
    void SetAlpha(int index, float alpha) const;
    void StepAppear();
    void StepDisappear();

    eState m_State = eState::None;
    float m_timer = 0;
    Vector3 m_basePos;
};
