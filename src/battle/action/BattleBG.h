#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class Camera;
class ClipPlayer;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// The picture behind a battle: a model whose layers loop, drawn behind everything, whose colour the battle fades to
/// darken the stage. Its backdrop covers the whole of what the battle's camera shows, however far the camera has moved
/// or zoomed out.
class BattleBG : public Component {
    COMPONENT(BattleBG, Component);

public:
    static constexpr const char* PLAY_KEY = "anim_{0}";
    static constexpr const char* PLAY_KEY_FOR_ANIM = "BattleBG_{0}@anim_{1}";
    /// Seconds of the fades of the battle's menus.
    static constexpr float CHANGE_COLOR_DEFAULT_TIME = 0.3f;

    void Play();
    bool IsPlayingAnim() const;
    void SetEnableRender(bool flg);
    void EnableRender();
    void DisableRender();
    void ChangeColor(Color startColor, Color endColor, float sec);
    void ChangeColorFromCurrent(Color endColor, float sec) { ChangeColor(m_CurrentColor, endColor, sec); }
    void ResetColor();
    void SetColor(Color color);
    Color CurrentColor() const { return m_CurrentColor; }
    int ID() const { return m_ID; }
    /// The camera whose view the backdrop keeps covered; without one, the picture keeps its size.
    void SetViewCamera(Handle<Camera> camera) { m_ViewCamera = std::move(camera); }

private:
    void OnCreate() override;
    void LateUpdate() override;
    void UpdateColor();
    void CoverView();

    /// Names the layers' clips.
    int m_ID = 0;
    Handle<Node> m_Transform;
    /// Holds a state a layer, named by PLAY_KEY_FOR_ANIM; may be unset, as the backgrounds' layers play on their
    /// controllers alone.
    Handle<ClipPlayer> m_Anim;
    /// One controller a layer, and its clip by the same index; an entry may be empty.
    std::vector<Handle<CorvelAnimCtrl>> m_CorvelAnimCtrls;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    Handle<CsbHandler> m_CsbHndl;
    /// The piece that fills the view from edge to edge; the other layers lie over it.
    Handle<Node> m_Backdrop;
    Handle<Camera> m_ViewCamera;
    /// The backdrop's box in the world at the picture's own size, taken before it is first scaled.
    std::optional<Bounds> m_BackdropBounds;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
    Color m_CurrentColor = Color::White();
    /// Seconds of the running fade, and seconds gone.
    float m_ColorTime = 0;
    float m_ColorTimer = 0;
    bool m_IsUpdateColor = false;
};
