/*
 * Holds a mesh's vertex channels and its index lists, one for each sub-mesh. Writers get a channel
 * through an Edit method, which marks it as changed before handing out the vector. Bounds are
 * worked out when first asked for and kept until positions are edited, unless they were set by
 * hand. Normals and the triangle list are derived from the indices on request.
 */
#include "platform/render/Mesh.h"

ENUM(Topology, Triangles, Quads, Lines, LineStrip, Points);
FIELDS(BoneWeights, bones, weights);
FIELDS(Mesh::SubMesh, topology, indices);
FIELDS(Mesh, m_Positions, m_Normals, m_Colors, m_UVs, m_SecondUVs, m_Extras, m_SubMeshes, m_BoneWeights, m_BindPoses);

Ref<Mesh> Mesh::Copy() const {
    Ref<Mesh> copy = MakeRef<Mesh>();
    copy->SetName(Name());
    Reflection::CopyObject(*copy, *this);
    // The bounds are not among the reflected fields, so they are carried over by hand.
    copy->m_HasFixedBounds = m_HasFixedBounds;
    copy->m_Bounds = m_Bounds;
    return copy;
}

// Sub-meshes keep their number and topology, and bind poses and fixed bounds stay too.
void Mesh::Clear() {
    EditPositions().clear();
    EditNormals().clear();
    EditColors().clear();
    EditUVs().clear();
    EditSecondUVs().clear();
    EditExtras().clear();
    for (SubMesh& subMesh : m_SubMeshes)
        subMesh.indices.clear();
    MarkChanged(IndexChannel);
    m_BoneWeights.clear();
}

void Mesh::SetQuad(const Rect& area, const Rect& uvArea) {
    Clear();
    // Writes the members directly, as Clear has just marked both channels and dropped computed
    // bounds.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        m_Positions.emplace_back(area.Min() + area.Size() * corner);
        m_UVs.push_back(uvArea.Min() + uvArea.Size() * corner);
    }
    // The corners were added row by row, so this order walks around the edge: (0,0), (0,1), (1,1),
    // (1,0).
    EditIndices(Topology::Quads) = {0, 2, 3, 1};
}

// Finish writing before the next GetBounds, which would otherwise keep a box of the old positions.
std::vector<Vector3>& Mesh::EditPositions() {
    MarkChanged(PositionChannel);
    if (!m_HasFixedBounds)
        m_Bounds.reset();
    return m_Positions;
}

std::vector<Vector3>& Mesh::EditNormals() {
    MarkChanged(NormalChannel);
    return m_Normals;
}

std::vector<Color>& Mesh::EditColors() {
    MarkChanged(ColorChannel);
    return m_Colors;
}

std::vector<Vector2>& Mesh::EditUVs() {
    MarkChanged(UVChannel);
    return m_UVs;
}

std::vector<Vector2>& Mesh::EditSecondUVs() {
    MarkChanged(SecondUVChannel);
    return m_SecondUVs;
}

std::vector<Vector4>& Mesh::EditExtras() {
    MarkChanged(ExtraChannel);
    return m_Extras;
}

// Grows the list as needed: asking for sub-mesh 2 of a mesh with one makes three. A negative
// number throws in at(). Growing can invalidate index references handed out earlier.
std::vector<int>& Mesh::EditIndices(Topology topology, int subMesh) {
    MarkChanged(IndexChannel);
    if (subMesh >= SubMeshCount())
        m_SubMeshes.resize(subMesh + 1);
    SubMesh& edited = m_SubMeshes.at(subMesh);
    edited.topology = topology;
    return edited.indices;
}

const std::vector<int>& Mesh::Indices(int subMesh) const {
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_SubMeshes[subMesh].indices : none;
}

Topology Mesh::GetTopology(int subMesh) const {
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_SubMeshes[subMesh].topology : Topology::Triangles;
}

void Mesh::AppendTriangles(const SubMesh& subMesh, std::vector<int>& corners) {
    const std::vector<int>& indices = subMesh.indices;
    if (subMesh.topology == Topology::Triangles) {
        // Leaves out an unfinished triangle: of 7 indices, 6 are taken.
        corners.insert(corners.end(), indices.begin(), indices.end() - indices.size() % 3);
    } else if (subMesh.topology == Topology::Quads) {
        for (size_t quad = 0; quad + 4 <= indices.size(); quad += 4) {
            // Splits along the first and third corner: the quad 0, 2, 3, 1 becomes 0, 2, 3 and 0,
            // 3, 1. Lines and points add nothing.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                corners.push_back(indices[quad + corner]);
        }
    }
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> corners;
    for (const SubMesh& subMesh : m_SubMeshes)
        AppendTriangles(subMesh, corners);
    return corners;
}

const Bounds& Mesh::GetBounds() const {
    if (m_Bounds)
        return *m_Bounds;
    // Starts from a real vertex, because starting at the origin would stretch the box to include
    // it.
    m_Bounds = Bounds{m_Positions.empty() ? Vector3() : m_Positions[0], {}};
    for (const Vector3& position : m_Positions)
        m_Bounds->Encapsulate(position);
    return *m_Bounds;
}

// Fixed bounds outlast edits of the positions until RecalculateBounds.
void Mesh::SetBounds(const Bounds& bounds) {
    m_Bounds = bounds;
    m_HasFixedBounds = true;
}

void Mesh::RecalculateBounds() {
    m_Bounds.reset();
    m_HasFixedBounds = false;
}

// Sums the faces around each vertex, so vertices shared by faces are shaded smoothly, while split
// ones keep a hard edge.
void Mesh::RecalculateNormals() {
    const std::vector<Vector3>& positions = m_Positions;
    std::vector<Vector3>& normals = EditNormals();
    normals.assign(positions.size(), Vector3());
    const std::vector<int> corners = Triangles();
    for (size_t i = 0; i < corners.size(); i += 3) {
        // at() throws for an index without a position, which also guards the unchecked access to
        // the normals below, as both lists are equally long.
        const Vector3 first = positions.at(corners[i]);
        // Not normalised, so that large faces count for more.
        const Vector3 face = Cross(positions.at(corners[i + 1]) - first, positions.at(corners[i + 2]) - first);
        for (size_t corner = i; corner < i + 3; ++corner)
            normals[corners[corner]] += face;
    }
    for (Vector3& normal : normals)
        normal = normal.Normalized();
}
