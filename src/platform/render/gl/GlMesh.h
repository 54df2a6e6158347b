#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlName.h"

class GlMesh : public DeviceCopy {
public:
    /// Draws with the program and state that are set, first uploading the channels that have changed.
    static void Draw(const Mesh& mesh, int subMesh);
    /// What the device holds of the mesh, never the same for two meshes or two uploads: none until it is uploaded, nor
    /// while a channel has changed since.
    static std::optional<uint64_t> Revision(const Mesh& mesh);

private:
    /// A sub-mesh's place in the index buffer.
    struct Range {
        uint32_t primitive;
        size_t first;
        int count;
        /// How many vertices the mesh must have for these indices.
        int64_t verticesNeeded;
    };

    template <class T>
    void UploadChannel(const Mesh& mesh, Mesh::Channel channel, const std::vector<T>& values);
    void UploadIndices(const Mesh& mesh);
    void Upload(const Mesh& mesh);

    GlName m_VertexArray{GlName::Kind::VertexArray};
    std::array<std::optional<GlName>, Mesh::IndexChannel + 1> m_Buffers;
    std::vector<Range> m_Ranges;
    uint64_t m_Revision = 0;
};
