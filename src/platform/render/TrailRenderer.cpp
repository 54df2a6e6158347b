/*
 * Records where a node has been and draws those places as a strip whose width and colour change
 * along it. LateUpdate ages the stored points, drops the expired and adds new ones, while Draw
 * joins them to the node's present position and rebuilds the strip for the view at hand. TracePath
 * must run before BuildRibbon, which reads m_Path.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/Camera.h"

FIELDS(GradientKey, time, color);
FIELDS(TrailRenderer, m_Time, m_StartWidth, m_EndWidth, m_MinPointDistance, m_Gradient);

TrailRenderer::TrailRenderer() {
    SetMaterial(Material::Default());
}

void TrailRenderer::LateUpdate() {
    for (Point& point : m_Points)
        point.age += Time::Delta();
    std::erase_if(m_Points, [this](const Point& point) { return point.age > m_Time; });

    const Vector3 head = GetNode()->Position();
    // Measured from the last stored point, not the last frame: at a spacing of 0.1, a node moving
    // 0.04 a frame leaves a point every third frame.
    if (m_Points.empty() || Distance(head, m_Points.back().position) >= m_MinPointDistance)
        m_Points.push_back({head});
}

void TrailRenderer::OnDisable() {
    Super::OnDisable();
    Clear();
}

// Finds the nearest key on either side in one pass, so the keys need no sorting. Between keys at
// 0.2 and 0.8, time 0.5 gives an even mix; beyond the outermost key, that key's colour holds.
Color TrailRenderer::ColorAt(float time) const {
    const GradientKey* before = nullptr;
    const GradientKey* after = nullptr;
    for (const GradientKey& key : m_Gradient) {
        if (key.time <= time && (!before || key.time > before->time))
            before = &key;
        if (key.time >= time && (!after || key.time < after->time))
            after = &key;
    }
    if (before && after)
        return Lerp(before->color, after->color, InverseLerp(before->time, after->time, time));
    if (before || after)
        return (before ? before : after)->color;
    return Color::White();
}

void TrailRenderer::TracePath() {
    m_Path.assign(1, GetNode()->Position());
    for (auto point = m_Points.rbegin(); point != m_Points.rend(); ++point) {
        // A point just stored lies at the head itself; skipping repeats keeps every segment longer
        // than zero.
        if (point->position != m_Path.back())
            m_Path.push_back(point->position);
    }
}

void TrailRenderer::BuildRibbon(Vector3 viewDirection) {
    float length = 0;
    for (size_t i = 1; i < m_Path.size(); ++i)
        length += Distance(m_Path[i - 1], m_Path[i]);

    m_Ribbon.Clear();
    float travelled = 0;
    for (int i = 0; i < Count(m_Path); ++i) {
        const Vector3 previous = m_Path[std::max(i - 1, 0)];
        const Vector3 next = m_Path[std::min(i + 1, Count(m_Path) - 1)];
        travelled += Distance(previous, m_Path[i]);
        const float along = InverseLerp(0, length, travelled);
        const Vector3 across =
            Cross(next - previous, viewDirection).Normalized() * Lerp(m_StartWidth, m_EndWidth, along);
        for (const float side : {0.0f, 1.0f}) {
            m_Ribbon.EditPositions().push_back(m_Path[i] + across * (side - 0.5f));
            m_Ribbon.EditUVs().emplace_back(along, side);
            m_Ribbon.EditColors().push_back(ColorAt(along));
        }
        if (i == 0)
            continue;
        // Joins this pair of vertices to the one before: for i = 1 the corners are 0, 2, 3 and 1,
        // going round the quad.
        for (const int corner : {-2, 0, 1, -1})
            m_Ribbon.EditIndices(Topology::Quads).push_back(2 * i + corner);
    }
}

void TrailRenderer::Draw(DrawList& list) {
    TracePath();
    if (m_Path.size() < 2)
        return;
    BuildRibbon(list.View().forward);
    DrawCall call = MakeCall(m_Ribbon, SharedMaterial().Get());
    // The ribbon lies in the world, not under the node.
    call.transform = {};
    call.sortPoint = m_Ribbon.GetBounds().center;
    list.Add(call);
}
