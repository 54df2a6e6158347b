#pragma once

#include "platform/animation/ClipPlayer.h"

/// Samples a clip of its node's player by hand, to measure how far the clip moves and turns the node. Without a clip
/// it does nothing, and every answer is zero.
class DifferentialAnimHandler : public Component {
    COMPONENT(DifferentialAnimHandler, Component);

public:
    static constexpr Vector3 INITIAL_POS{0, 0, 0};
    static constexpr Vector3 INITIAL_EULER{270, 0, 0};

    void UpdateAnim(std::string_view postureAnimName, WrapMode wrapMode);
    void Sample(float normalizedTime);
    void ResetFrame();
    /// The change between the last two samples, the movement turned as `tr` is.
    void Calculate(Vector3& diffPos, Vector3& diffEuler, const Node& tr) const;

    const Handle<ClipPlayer>& GetAnimation() const { return m_ThisAnimation; }
    bool IsAvailable() const { return m_AnimStat != nullptr; }
    Vector3 GetNewPosition() const { return m_NewPosition; }
    Vector3 GetNewEulerAngle() const { return m_NewEulerAngle; }
    float GetAnimLength() const { return m_AnimStat ? m_AnimStat->Length() : 0; }

private:
    void OnCreate() override;
    void ResetMeasures();

    Handle<ClipPlayer> m_ThisAnimation;
    Ref<ClipState> m_AnimStat;
    Vector3 m_OldPosition, m_NewPosition;
    Vector3 m_OldEulerAngle, m_NewEulerAngle;
};
