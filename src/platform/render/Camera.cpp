/*
 * Keeps the list of enabled cameras and does the geometry between world, viewport and screen.
 * Enabling and disabling maintain the list, from which the main camera, the drawing order and the
 * post-render calls are taken. The conversions all rest on PixelRect, for the target's pixels, and
 * HalfExtentAt, for the size of the view at a distance, so a change to either moves points, rays
 * and the projection together.
 */
#include "platform/render/Camera.h"

#include "platform/core/InsertionSort.h"
#include "platform/scene/FrameAccount.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"

namespace {

/// In the order in which they were enabled.
std::vector<Camera*> s_Enabled;

// A node looks along +z, but the camera matrix looks down -z. The view and projection matrices
// each carry this flip, and in their product the two cancel out.
const Matrix4 FLIP_Z{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}};

} // namespace

ENUM(ClearMode, Color, Depth, Nothing);
FIELDS(Camera, m_Main, m_Depth, m_CullingMask, m_ClearMode, m_BackgroundColor, m_AllowHDR, m_Orthographic,
       m_OrthographicSize, m_FieldOfView, m_NearClip, m_FarClip, m_Viewport);

EVERY_FRAME_AS(End, "post-render") {
    // By index, because a listener may switch cameras on or off.
    for (size_t i = 0; i < s_Enabled.size(); ++i) {
        // Tested again before each slot, and the component count is read anew, because a listener
        // may remove components or the node itself.
        const Handle<Node> node = s_Enabled[i]->GetNode();
        for (int slot = 0; node && slot < node->ComponentCount(); ++slot) {
            Component* component = node->ComponentAt(slot);
            auto* listener = dynamic_cast<PostRenderListener*>(component);
            if (listener && component->IsEnabled())
                World::Guard(component, [&] { listener->OnPostRender(); });
        }
    }
}

Handle<Camera> Camera::Main() {
    // First in the order of enabling, whatever the cameras' depths.
    return FindFirst(s_Enabled, [](const Camera* camera) { return camera->IsMain(); });
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras;
    All(cameras);
    return cameras;
}

void Camera::All(std::vector<Handle<Camera>>& cameras) {
    cameras.assign(s_Enabled.begin(), s_Enabled.end());
    InsertionSort(cameras, {}, [](const Handle<Camera>& camera) { return camera->Depth(); });
}

void Camera::OnEnable() {
    s_Enabled.push_back(this);
    // Its moves while it was off were not told.
    ++m_ViewRevision;
}

void Camera::OnDisable() {
    std::erase(s_Enabled, this);
}

Rect Camera::PixelRect() const {
    const Vector2 target = m_TargetTexture ? m_TargetTexture->Size() : Screen::Size();
    const auto toPixels = [&](Vector2 corner) {
        // Rounds the corners rather than the size, so viewports that share an edge share it in
        // pixels too. On a target 101 wide, halves run from 0 to 51 and from 51 to 101, with no
        // gap or overlap.
        return Vector2(std::round(Clamp01(corner.x) * target.x), std::round(Clamp01(corner.y) * target.y));
    };
    return Rect::FromCorners(toPixels(m_Viewport.Min()), toPixels(m_Viewport.Max()));
}

int Camera::PixelWidth() const {
    return TruncToInt(PixelRect().width);
}

int Camera::PixelHeight() const {
    return TruncToInt(PixelRect().height);
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A view without height counts as square instead of dividing by zero.
    return m_Aspect.value_or(pixels.height > 0 ? pixels.width / pixels.height : 1);
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // The distance matters only in perspective: at 60 degrees and distance 10, half the height is
    // 10 * tan(30°), about 5.77. Orthographic callers may pass any distance.
    const float halfHeight = m_Orthographic ? m_OrthographicSize : distance * std::tan(m_FieldOfView / 2 * DEG_TO_RAD);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Quaternion turnBack = GetNode()->Rotation().Inverse();
    // The inverse of the node's turn and place, built directly: the position is negated and turned
    // back, since TRS turns before it moves.
    return FLIP_Z * Matrix4::TRS(turnBack * -GetNode()->Position(), turnBack, Vector3::One());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!m_Orthographic)
        return Matrix4::Perspective(m_FieldOfView, Aspect(), m_NearClip, m_FarClip) * FLIP_Z;
    const Vector2 half = HalfExtentAt(0);
    return Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, m_NearClip, m_FarClip) * FLIP_Z;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = GetNode()->Rotation().Inverse() * (point - GetNode()->Position());
    const Vector2 half = HalfExtentAt(local.z);
    // In perspective a point level with the camera has no extent to divide by. One behind it has a
    // negative extent, so its x and y come out mirrored; callers must look at the sign of z.
    if (half.x == 0 || half.y == 0)
        return {0, 0, local.z};
    // A point at the right edge has local.x equal to half.x and gives 0.5 + 0.5 = 1; one at the
    // left edge gives 0.
    return {local.x / half.x / 2 + 0.5f, local.y / half.y / 2 + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, then is scaled by the extent at that
    // distance.
    const Vector2 across = (point.XY() * 2 - Vector2::One()) * HalfExtentAt(point.z);
    return GetNode()->Position() + GetNode()->Rotation() * Vector3(across, point.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return Vector3(pixels.Min() + point.XY() * pixels.Size(), point.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    // At least one pixel, so that an empty view does not divide by zero.
    return {(point.x - pixels.x) / std::max(pixels.width, 1.0f), (point.y - pixels.y) / std::max(pixels.height, 1.0f),
            point.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint(Vector3(point, m_NearClip));
    if (m_Orthographic)
        return {origin, GetNode()->Forward()};
    // The extents at distance 1 go with a z of 1, so the direction does not depend on the near
    // plane. The view's middle gives 0 across, which is straight ahead.
    const Vector2 across = (ScreenToViewportPoint(Vector3(point)).XY() * 2 - Vector2::One()) * HalfExtentAt(1);
    return {origin, GetNode()->Rotation() * Vector3(across, 1).Normalized()};
}
