/*
 * Finds where a world ray first meets a sphere, a box or a mesh, and keeps the list of enabled
 * colliders that `Collision::RaycastAll` walks. `OnEnable` and `OnDisable` maintain that list.
 * Boxes and meshes take the ray through `ToLocal` and measure in the node's space, while the
 * sphere is measured in the world. Both ways give world distances, so hits of different shapes can
 * be sorted together.
 */
#include "platform/collision/Collider.h"

#include "platform/render/Mesh.h"
#include "platform/ui/ShortFields.h"

FIELDS(Collider);
SHORT_FIELDS(SphereCollider, m_Center, m_Radius);
SHORT_FIELDS(BoxCollider, m_Center, m_Size);
SHORT_FIELDS(MeshCollider, m_Mesh);

namespace {

PerRun<std::vector<Handle<Collider>>> s_Colliders;

// Solves for the point where the ray meets the triangle's plane: `u` and `v` are its weights
// towards `b` and `c`, and `a` has the rest. Inside the triangle no weight is negative, hence the
// bound on `u + v`.
std::optional<float> IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    // Lets no ray slip through the seam between two triangles.
    constexpr float SEAM = 1e-5f;
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 across = Cross(ray.direction, ac);
    const float determinant = Dot(ab, across);
    // The ray runs parallel to the plane, or the triangle has no area. Either sign passes, which
    // is what makes both sides solid to a ray.
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vector3 fromA = ray.origin - a;
    const Vector3 along = Cross(fromA, ab);
    const float u = Dot(fromA, across) / determinant;
    const float v = Dot(ray.direction, along) / determinant;
    const float distance = Dot(ac, along) / determinant;
    const bool isHit = u >= -SEAM && v >= -SEAM && u + v <= 1 + SEAM && distance >= 0;
    return isHit ? std::optional(distance) : std::nullopt;
}

} // namespace

const std::vector<Handle<Collider>>& Collider::All() {
    return *s_Colliders;
}

void Collider::OnEnable() {
    s_Colliders->emplace_back(this);
}

void Collider::OnDisable() {
    // Drops handles that have become empty along with this one; the others keep their order.
    std::erase_if(*s_Colliders, [this](const Handle<Collider>& collider) { return !collider || collider == this; });
}

std::optional<Ray> Collider::ToLocal(const Ray& ray) const {
    // A flat scale has no inverse.
    if (GetNode()->LocalToWorld().Determinant() == 0) {
        return std::nullopt;
    }
    const Matrix4 toLocal = GetNode()->WorldToLocal();
    // The direction must not be normalized here. In a node scaled by 2 a unit direction becomes
    // 0.5 long, so a hit 2 local units away is at distance 4, as in the world.
    return Ray{toLocal.TransformPoint(ray.origin), toLocal.TransformVector(ray.direction)};
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vector3 scale = GetNode()->WorldScale();
    const float radius = m_Radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vector3 center = WorldCenter();
    // Holds only for a unit direction. With the center 5 ahead and a radius of 1.5, `closest` is
    // 5, the squared half chord 2.25 and the distance 3.5.
    const float closest = Dot(center - ray.origin, ray.direction);
    const float squaredHalfChord = radius * radius - (ray.At(closest) - center).SqrLength();
    // A ray that merely grazes the sphere misses it.
    if (squaredHalfChord <= 0) {
        return std::nullopt;
    }
    const float distance = closest - std::sqrt(squaredHalfChord);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const std::optional<Ray> local = ToLocal(ray);
    if (!local) {
        return std::nullopt;
    }
    // The ray is inside the box while it is between the two faces of each axis at once: from the
    // latest entry to the earliest exit.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(m_Size[axis]) / 2;
        const float start = local->origin[axis] - m_Center[axis];
        const float speed = local->direction[axis];
        if (speed != 0) {
            // The sign picks the face that the ray meets first. For a half of 1, a start of -5 and
            // a speed of 1, it enters at 4 and leaves at 6.
            enter = std::max(enter, (-half * Sign(speed) - start) / speed);
            leave = std::min(leave, (half * Sign(speed) - start) / speed);
        } else if (std::abs(start) > half) {
            return std::nullopt;
        }
    }
    // A negative `enter` means that the ray starts inside or past the box. Equality lets a box
    // with no thickness be hit.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    m_Mesh = std::move(mesh);
}

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
    const std::optional<Ray> local = ToLocal(ray);
    if (!local || !m_Mesh) {
        return std::nullopt;
    }
    const std::vector<Vector3>& points = m_Mesh->Positions();
    const std::vector<int> corners = m_Mesh->Triangles();
    // One corner outside the points makes the whole mesh a miss, so that the loop below can index
    // without checks.
    if (!std::ranges::all_of(corners, [&](int corner) { return HasIndex(points, corner); })) {
        return std::nullopt;
    }
    std::optional<float> nearest;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const auto distance =
            IntersectTriangle(*local, points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]);
        if (distance && (!nearest || *distance < *nearest)) {
            nearest = distance;
        }
    }
    return nearest;
}

Vector3 MeshCollider::WorldCenter() const {
    return GetNode()->TransformPoint(m_Mesh ? m_Mesh->GetBounds().center : Vector3());
}
