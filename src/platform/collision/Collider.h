#pragma once

// The Collider family: Collider, SphereCollider, BoxCollider and MeshCollider.

#include "platform/scene/Component.h"

class Mesh;

/// A shape in its node's space that rays can hit while it is active and enabled.
class Collider : public Component {
    COMPONENT(Collider, Component);

public:
    /// Those that rays can hit, in the order in which they were enabled.
    static const std::vector<Handle<Collider>>& All();

    /// How far along a world ray with a unit direction the shape begins. A ray that starts inside a solid misses it.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    /// In the world.
    virtual Vector3 WorldCenter() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The same ray in the node's space, with distances kept; none when the node is scaled flat.
    std::optional<Ray> ToLocal(const Ray& ray) const;
};

/// Stays round: the largest of the node's scales counts.
class SphereCollider : public Collider {
    COMPONENT(SphereCollider, Collider);

public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { m_Center = center; }
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

    std::optional<float> Intersect(const Ray& ray) const override;
    Vector3 WorldCenter() const override { return GetNode()->TransformPoint(m_Center); }

private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
};

class BoxCollider : public Collider {
    COMPONENT(BoxCollider, Collider);

public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { m_Center = center; }
    Vector3 Size() const { return m_Size; }
    void SetSize(Vector3 size) { m_Size = size; }

    std::optional<float> Intersect(const Ray& ray) const override;
    Vector3 WorldCenter() const override { return GetNode()->TransformPoint(m_Center); }

private:
    Vector3 m_Center;
    Vector3 m_Size = Vector3::One();
};

/// The triangles of a mesh as it is at the time of the ray, from both sides.
class MeshCollider : public Collider {
    COMPONENT(MeshCollider, Collider);

public:
    const Ref<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(Ref<Mesh> mesh);

    std::optional<float> Intersect(const Ray& ray) const override;
    Vector3 WorldCenter() const override;

private:
    Ref<Mesh> m_Mesh;
};
