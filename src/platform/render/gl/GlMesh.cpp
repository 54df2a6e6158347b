/*
 * Keeps a mesh's vertices and indices in OpenGL buffers and draws its sub-meshes from them. The
 * first draw makes the copy, and a draw that finds changed channels uploads those before it looks
 * up the sub-mesh's range. The vertex array must be bound before Upload, because it records the
 * attribute pointers and the index buffer set there.
 */
#include "platform/render/gl/GlMesh.h"

#include <GLES3/gl3.h>

namespace {

uint64_t s_LastRevision = 0;

// Topologies without a case of their own become triangles, which UploadIndices relies on to choose
// the sub-meshes it converts.
GLenum PrimitiveOf(Topology topology) {
    switch (topology) {
    case Topology::Lines: return GL_LINES;
    case Topology::LineStrip: return GL_LINE_STRIP;
    case Topology::Points: return GL_POINTS;
    default: return GL_TRIANGLES;
    }
}

// Leaves the buffer bound, as glVertexAttribPointer takes its source from the current array
// buffer.
void Fill(GLenum binding, std::optional<GlName>& buffer, std::span<const std::byte> bytes) {
    if (!buffer)
        buffer.emplace(GlName::Kind::Buffer);
    glBindBuffer(binding, *buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

} // namespace

void GlMesh::Draw(const Mesh& mesh, int subMesh) {
    if (mesh.Indices(subMesh).empty())
        return;
    if (!mesh.m_DeviceCopy)
        mesh.m_DeviceCopy = std::make_unique<GlMesh>();
    GlMesh& copy = static_cast<GlMesh&>(*mesh.m_DeviceCopy);
    glBindVertexArray(copy.m_VertexArray);
    if (mesh.m_ChangedChannels != 0)
        copy.Upload(mesh);

    const Range& range = copy.m_Ranges[subMesh];
    // Keeps the device from reading past the vertex buffers. An index of -1 counts as 4294967295
    // and so needs 4294967296 vertices, more than the mesh has.
    if (range.count == 0 || range.verticesNeeded > mesh.VertexCount())
        return;
    // A disabled attribute reads this constant, which belongs to the context and not to the vertex
    // array, so it is set again for each such draw.
    if (std::ssize(mesh.Colors()) < mesh.VertexCount())
        glVertexAttrib4f(Mesh::ColorChannel, 1, 1, 1, 1);
    glDrawRangeElements(range.primitive, 0, static_cast<GLuint>(range.verticesNeeded - 1), range.count, GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(range.first * sizeof(GLuint)));
}

void GlMesh::Upload(const Mesh& mesh) {
    UploadChannel(mesh, Mesh::PositionChannel, mesh.Positions());
    UploadChannel(mesh, Mesh::ColorChannel, mesh.Colors());
    UploadChannel(mesh, Mesh::UVChannel, mesh.UVs());
    UploadChannel(mesh, Mesh::SecondUVChannel, mesh.SecondUVs());
    UploadChannel(mesh, Mesh::NormalChannel, mesh.Normals());
    UploadChannel(mesh, Mesh::ExtraChannel, mesh.Extras());
    if (mesh.HasChanged(Mesh::IndexChannel))
        UploadIndices(mesh);
    mesh.m_ChangedChannels = 0;
    // The counter is shared by all meshes, so no two uploads get the same number.
    m_Revision = ++s_LastRevision;
}

std::optional<uint64_t> GlMesh::Revision(const Mesh& mesh) {
    if (!mesh.m_DeviceCopy || mesh.m_ChangedChannels != 0)
        return std::nullopt;
    return static_cast<const GlMesh&>(*mesh.m_DeviceCopy).m_Revision;
}

// A channel's number is its attribute's location in VertexPrelude.glsl.
template <class T>
void GlMesh::UploadChannel(const Mesh& mesh, Mesh::Channel channel, const std::vector<T>& values) {
    if (mesh.HasChanged(channel) && !values.empty()) {
        Fill(GL_ARRAY_BUFFER, m_Buffers[channel], std::as_bytes(std::span(values)));
        glVertexAttribPointer(channel, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    // Checked even for an unchanged channel, since the vertex count may have grown: 3 UVs for 4
    // positions would be read past their end.
    if (!values.empty() && std::ssize(values) >= mesh.VertexCount()) {
        glEnableVertexAttribArray(channel);
    } else {
        glDisableVertexAttribArray(channel);
    }
}

// Lays all sub-meshes one after another in a single buffer. If the first takes 12 indices, the
// second starts at 12, which Draw turns into a byte offset of 48.
void GlMesh::UploadIndices(const Mesh& mesh) {
    static std::vector<int> indices;
    indices.clear();
    m_Ranges.clear();
    for (const Mesh::SubMesh& subMesh : mesh.m_SubMeshes) {
        Range range{PrimitiveOf(subMesh.topology), indices.size(), 0, 0};
        if (range.primitive == GL_TRIANGLES) {
            Mesh::AppendTriangles(subMesh, indices);
        } else {
            indices.insert(indices.end(), subMesh.indices.begin(), subMesh.indices.end());
        }
        // Taken from what was appended, as conversion to triangles can change the number of
        // indices.
        range.count = static_cast<int>(indices.size() - range.first);
        // As unsigned, so that a negative index is out of range too.
        for (const uint32_t index : subMesh.indices)
            range.verticesNeeded = std::max(range.verticesNeeded, int64_t{index} + 1);
        m_Ranges.push_back(range);
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[Mesh::IndexChannel], std::as_bytes(std::span(indices)));
}
