#pragma once

#include "ui/framework/action/ActionAggregationChildActionAdapter.h"

/// Moves, turns, scales and fades its node through keys that vary at random from play to play.
class ActionAggregationChildTranslateActionAdapter : public ActionAggregationChildActionAdapter {
    COMPONENT(ActionAggregationChildTranslateActionAdapter, ActionAggregationChildActionAdapter);

public:
    static constexpr float FPS = 30;

    /// A key. Each `...Rand` is the whole width of a range around its value.
    struct Param {
        RECORD(Param);

        float m_Frame = 0;
        float m_FrameRand = 0;
        Vector2 m_Position;
        Vector2 m_PositionRand;
        float m_Rotate = 0;
        float m_RotateRand = 0;
        Vector3 m_Scale = Vector3::One();
        Vector3 m_ScaleRand;
        float m_Alpha = 1;
        float m_AlphaRand = 0;
    };

    void Update() override;
    void PlayStartExtendProcess() override;
    void Skip() override;
    void RecoveryFinishToWaitExtendProcess() override { Rewind(); }

private:
    void DrawKeys();
    void Rewind();
    /// Shows the pose `t` of the way from key `idx` - 1 to key `idx`, or the last key when there is none at `idx`.
    void Show(int idx, float t);

    std::vector<Param> m_ParamList;
    std::vector<Param> m_FixedParamList;
    /// The key being approached.
    int m_Current = 1;
    float m_Time = 0;
};
