#pragma once

#include "platform/core/Core.h"
#include "platform/render/DeviceCopy.h"

class Material;

enum class Topology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

/// The bones that move a vertex; the weights add up to 1.
struct BoneWeights {
    RECORD(BoneWeights);
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
};

/// Vertices in separate channels, and one list of indices for each material slot (a sub-mesh). Only the channels that
/// changed are uploaded, and setting a channel to as many values as before allocates nothing. A channel shorter than
/// the positions counts as absent (colours as white), and a sub-mesh that points past them is not drawn.
class Mesh : public Asset {
    RECORD(Mesh, Asset);

    struct SubMesh {
        RECORD(SubMesh);
        Topology topology = Topology::Triangles;
        std::vector<int> indices;
    };

    Ref<Mesh> Copy() const;
    /// What a renderer draws of it with a material: itself, or a mesh that draws the same pixels for less; and
    /// whether each pixel drawn then has full alpha, so that under the usual blending it simply replaces what is
    /// behind.
    struct Drawing {
        const Mesh* mesh;
        bool opaque = false;
    };
    virtual Drawing DrawnWith(const Material* material) const { return {this}; }
    /// Empties every channel and sub-mesh, keeping their memory.
    void Clear();
    /// Makes it one rectangle in the x-y plane, facing -z: lower left, lower right, upper left, upper right.
    void SetQuad(const Rect& area, const Rect& uvArea = {0, 0, 1, 1});

    int VertexCount() const { return static_cast<int>(m_Positions.size()); }
    const std::vector<Vector3>& Positions() const { return m_Positions; }
    const std::vector<Vector3>& Normals() const { return m_Normals; }
    const std::vector<Color>& Colors() const { return m_Colors; }
    const std::vector<Vector2>& UVs() const { return m_UVs; }
    const std::vector<Vector2>& SecondUVs() const { return m_SecondUVs; }
    /// Four free numbers a vertex, for a shader's own use.
    const std::vector<Vector4>& Extras() const { return m_Extras; }

    // A channel to change in place. Ask again after each frame: it is the asking that marks the channel as changed.
    std::vector<Vector3>& EditPositions();
    std::vector<Vector3>& EditNormals();
    std::vector<Color>& EditColors();
    std::vector<Vector2>& EditUVs();
    std::vector<Vector2>& EditSecondUVs();
    std::vector<Vector4>& EditExtras();
    /// Adds sub-meshes up to `subMesh` when needed.
    std::vector<int>& EditIndices(Topology topology = Topology::Triangles, int subMesh = 0);

    void SetPositions(const std::vector<Vector3>& values) { EditPositions() = values; }
    void SetNormals(const std::vector<Vector3>& values) { EditNormals() = values; }
    void SetColors(const std::vector<Color>& values) { EditColors() = values; }
    void SetUVs(const std::vector<Vector2>& values) { EditUVs() = values; }
    void SetSecondUVs(const std::vector<Vector2>& values) { EditSecondUVs() = values; }
    void SetExtras(const std::vector<Vector4>& values) { EditExtras() = values; }
    void SetIndices(const std::vector<int>& values, Topology topology = Topology::Triangles, int subMesh = 0) {
        EditIndices(topology, subMesh) = values;
    }

    int SubMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    /// Empty for a sub-mesh that does not exist.
    const std::vector<int>& Indices(int subMesh = 0) const;
    Topology GetTopology(int subMesh = 0) const;
    /// The corners of every triangle and quad of all sub-meshes, three at a time.
    std::vector<int> Triangles() const;

    const std::vector<BoneWeights>& GetBoneWeights() const { return m_BoneWeights; }
    void SetBoneWeights(std::vector<BoneWeights> weights) { m_BoneWeights = std::move(weights); }
    /// For each bone, from the mesh's space to the bone's in the rest pose.
    const std::vector<Matrix4>& BindPoses() const { return m_BindPoses; }
    void SetBindPoses(std::vector<Matrix4> poses) { m_BindPoses = std::move(poses); }

    /// The box around the positions, or the one last set.
    const Bounds& GetBounds() const;
    /// Holds until RecalculateBounds.
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    void RecalculateNormals();

private:
    friend class GlMesh;

    enum Channel {
        PositionChannel,
        ColorChannel,
        UVChannel,
        SecondUVChannel,
        NormalChannel,
        ExtraChannel,
        IndexChannel
    };

    static void AppendTriangles(const SubMesh& subMesh, std::vector<int>& corners);
    void MarkChanged(Channel channel) { m_ChangedChannels |= 1u << channel; }
    bool HasChanged(Channel channel) const { return (m_ChangedChannels >> channel & 1) != 0; }

    std::vector<Vector3> m_Positions;
    std::vector<Vector3> m_Normals;
    std::vector<Color> m_Colors;
    std::vector<Vector2> m_UVs;
    std::vector<Vector2> m_SecondUVs;
    std::vector<Vector4> m_Extras;
    std::vector<SubMesh> m_SubMeshes;
    std::vector<BoneWeights> m_BoneWeights;
    std::vector<Matrix4> m_BindPoses;
    bool m_HasFixedBounds = false;
    mutable std::optional<Bounds> m_Bounds;
    mutable uint32_t m_ChangedChannels = ~0u;
    mutable std::unique_ptr<DeviceCopy> m_DeviceCopy;
};
