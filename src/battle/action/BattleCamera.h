#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"

class Camera;
class PostProcessRenderer;

/// The battle's orthographic camera: fits the screen, eases between framings and shakes for hits, stuns and the last
/// blow.
class BattleCamera : public Component {
    COMPONENT(BattleCamera, Component);

public:
    enum class eZoomType {
        ToPlayer,
        ToEnemy,
        ToPlayerOnUniqueSkillResult,
        ToEnemyOnUniqueSkillResult,
        ToPlayerOnBattleEnd,
        ToEnemyOnBattleEnd,
        ToPlayerOnStun,
        ToEnemyOnStun,
        QuestStart,
        WaveOut,
        Num,
    };
    enum class eShakeType { LastBlow, Hit_Regist, Hit_Default, Hit_Weak, Stun };
    enum class eMode { Default, Zoom };

    /// The layer that the camera leaves to the interface's cameras.
    static constexpr const char* INTERFACE_LAYER = "UI";

    struct ZoomParam {
        RECORD(ZoomParam);

        Vector3 m_TargetPos;
        /// Half the height of the view, in world units.
        float m_TargetOrthographicSize = 0;
        /// Seconds.
        float m_TargetTime = 0;
    };

    struct ShakeParam {
        RECORD(ShakeParam);

        /// x: horizontal amplitude, y: vertical amplitude, in world units; z: seconds.
        Vector3 m_Shake;
        Ease m_EaseType = Ease::Linear;
    };

    void ApplyDefaultOrthographic();
    float CalcDefaultOrthographic() const;
    bool IsMoving() const { return m_Mode == eMode::Zoom; }
    bool IsZoomed() const { return m_IsZoomed; }
    /// Jumps to the framing at once.
    void SetZoom(eZoomType zoomType);
    void ZoomStart(eZoomType zoomType);
    void ZoomStart(Vector3 targetPos, float targeOrthographicSize, float time);
    /// Over the default time for 0.
    void ToDefault(float zoomTime);
    void ResetDefault();
    void Pause();
    void Resume() { ResetDefault(); }
    void Shake(eShakeType shakeType);
    void SetEnablePostProcess(bool flg);
    bool IsEnablePostProcess() const;

    const Handle<Camera>& GetCamera() const { return m_Camera; }
    float DefaultOrthographicSize() const { return m_DefaultOrthographicSize; }

private:
    void OnCreate() override;
    void Update() override;
    void OnShakeComplete(Vector3 pos);

    Handle<Node> m_Transform;
    Handle<PostProcessRenderer> m_PostProcess;
    /// The screen the battle is laid out for, in pixels, and its pixels a world unit.
    float m_BaseWidth = 1920;
    float m_BaseHeight = 1080;
    float m_BasePixelPerUnit = 100;
    /// One framing a zoom type, by index.
    std::vector<ZoomParam> m_ZoomParams;
    /// Seconds of a return to the default framing when none is given.
    float m_ZoomToDefaultTime = 1;
    /// One shake a shake type, by index.
    std::vector<ShakeParam> m_ShakeParams;

    Handle<Camera> m_Camera;
    Vector3 m_DefaultPos;
    float m_DefaultNear = 0;
    float m_DefaultFar = 0;
    float m_DefaultOrthographicSize = 0;
    eMode m_Mode = eMode::Default;
    Vector3 m_StartPos;
    Vector3 m_TargetPos;
    float m_StartOrthographicSize = 0;
    float m_TargetOrthographicSize = 0;
    /// Seconds the move takes, and has taken.
    float m_TargetTime = 0;
    float m_t = 0;
    bool m_IsToDefault = false;
    bool m_IsZoomed = false;
};
