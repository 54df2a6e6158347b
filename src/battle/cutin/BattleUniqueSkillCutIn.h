#pragma once

class Camera;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// The model that the together attack's selection shows behind its cut-in, on its own camera just under the
/// interface's, scaled to the screen's shape.
class BattleUniqueSkillCutIn : public Component {
    COMPONENT(BattleUniqueSkillCutIn, Component);

public:
    static constexpr const char* LAYER_MASK = "Graphic2D";
    static constexpr const char* ANIM_KEY = "Take 001";

    /// When the cut-in's fade has ended; the model is made on the first call.
    void Play();
    /// When the cut-in ends.
    void Stop();
    /// Fits the model's height to the screen between the side bars of a screen wider than 16:9.
    void AdjustScale();

private:
    void OnDestroy() override;

    Handle<Camera> m_Camera;
    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    Handle<Node> m_ModelTemplate;
    Handle<CorvelAnimClipHolder> m_CorvelAnimClipHolder;
    int m_BaseWidth = 1334;
    int m_BaseHeight = 750;
    Handle<Node> m_BodyObj;
    Handle<Node> m_BaseTransform;
    Handle<CsbHandler> m_CsbHndl;
    float m_SaveCameraDepth = 0;
};
