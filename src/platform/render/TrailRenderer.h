#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

struct GradientKey {
    RECORD(GradientKey);
    float time = 0;
    Color color{1, 1, 1, 1};
};

/// Draws a ribbon, facing the camera, along the path that its node took lately.
class TrailRenderer : public Renderer {
    COMPONENT(TrailRenderer, Renderer);

public:
    TrailRenderer();

    /// Seconds for which a point of the path stays.
    float GetTime() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    float StartWidth() const { return m_StartWidth; }
    void SetStartWidth(float width) { m_StartWidth = width; }
    float EndWidth() const { return m_EndWidth; }
    void SetEndWidth(float width) { m_EndWidth = width; }
    /// Keys in any order: time 0 is the head, at the node, and 1 the far end. Without keys the trail is white.
    const std::vector<GradientKey>& Gradient() const { return m_Gradient; }
    void SetGradient(std::vector<GradientKey> keys) { m_Gradient = std::move(keys); }

    int PointCount() const { return static_cast<int>(m_Points.size()); }
    void Clear() { m_Points.clear(); }

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    /// Fills m_Path, from the head back.
    void TracePath();
    void BuildRibbon(Vector3 viewDirection);
    Color ColorAt(float time) const;

    float m_Time = 1;
    float m_StartWidth = 1;
    float m_EndWidth = 1;
    float m_MinPointDistance = 0.1f;
    std::vector<GradientKey> m_Gradient;
    /// Oldest first.
    std::vector<Point> m_Points;
    std::vector<Vector3> m_Path;
    Mesh m_Ribbon;
};
