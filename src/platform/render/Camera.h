#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

enum class ClearMode {
    /// The background colour, the depth and the stencil.
    Color,
    /// The depth and the stencil: the camera draws over the picture of the cameras before it.
    Depth,
    Nothing,
};

/// A second base for a component that must know when the camera on its node has drawn.
class PostRenderListener {
public:
    /// Called at the end of each frame, also of one that is not really drawn, so that waiting for it works without a
    /// display.
    virtual void OnPostRender() = 0;

protected:
    ~PostRenderListener() = default;
};

/// Draws the layers of its mask along its node's forward axis. Cameras draw in the order of their depth.
/// Screen points are pixels from the bottom left, with the distance along the view axis as z.
class Camera : public Component {
    COMPONENT(Camera, Component);

public:
    /// The first enabled camera that is marked as the main one, or none.
    static Handle<Camera> Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Handle<Camera>> All();
    /// The same into `cameras`, reusing its room: for what asks every frame.
    static void All(std::vector<Handle<Camera>>& cameras);

    bool IsMain() const { return m_Main; }
    void SetMain(bool isMain) { m_Main = isMain; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
    ClearMode GetClearMode() const { return m_ClearMode; }
    void SetClearMode(ClearMode mode) { m_ClearMode = mode; }
    const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }
    /// Whether image filters get colours beyond 1.
    bool AllowHDR() const { return m_AllowHDR; }
    void SetAllowHDR(bool allow) { m_AllowHDR = allow; }
    /// None for the screen.
    const Ref<RenderTexture>& TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { m_TargetTexture = std::move(texture); }

    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) {
        m_Orthographic = orthographic;
        ++m_ViewRevision;
    }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) {
        m_OrthographicSize = size;
        ++m_ViewRevision;
    }
    /// The vertical angle of a perspective view, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) {
        m_FieldOfView = degrees;
        ++m_ViewRevision;
    }
    float NearClip() const { return m_NearClip; }
    void SetNearClip(float distance) { m_NearClip = distance; }
    float FarClip() const { return m_FarClip; }
    void SetFarClip(float distance) { m_FarClip = distance; }

    /// The part of the target that is drawn into, from 0 to 1.
    const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) {
        m_Viewport = viewport;
        ++m_ViewRevision;
    }
    /// The viewport in whole pixels, cut to the target.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    /// Width over height: the viewport's, unless one was set.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect.reset(); }
    /// Counts the changes of what a canvas in its view is fitted to, so that the canvas can tell whether it must be
    /// placed again: the place of its node in the world (each move told while it is live, once that place has been
    /// read since the last), its being enabled, its field of view or orthographic size and its viewport. Its target's
    /// size, which can change in place, is not counted.
    uint64_t ViewRevision() const { return m_ViewRevision; }

    void OnFieldsSet() override { ++m_ViewRevision; }

    /// Into a space where the camera looks down -z. The node's scale plays no part.
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    Vector3 ViewportToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// From the near plane through the point.
    Ray ScreenPointToRay(Vector2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { ++m_ViewRevision; }
    /// Half the view's width and height at a distance.
    Vector2 HalfExtentAt(float distance) const;

    bool m_Main = false;
    float m_Depth = 0;
    LayerMask m_CullingMask = LayerMask::Everything();
    ClearMode m_ClearMode = ClearMode::Color;
    Color m_BackgroundColor{0, 0, 0, 0};
    bool m_AllowHDR = false;
    Ref<RenderTexture> m_TargetTexture;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;
    float m_NearClip = 0.3f;
    float m_FarClip = 1000;
    Rect m_Viewport{0, 0, 1, 1};
    std::optional<float> m_Aspect;
    uint64_t m_ViewRevision = 0;
};
