/*
 * Bends a mesh by its bones on the CPU each time it is drawn. Pose computes one matrix per bind
 * pose, then writes bent positions and normals into m_Posed, a private copy, so that the shared
 * mesh keeps its rest shape. Each pose starts from the rest mesh, not from the previous pose, so
 * errors do not build up.
 */
#include "platform/render/SkinnedMeshRenderer.h"

FIELDS(SkinnedMeshRenderer, m_Mesh, m_Bones);

void SkinnedMeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    // Pose compares only vertex counts, so without this a new mesh of equal count would be drawn
    // with the old one's indices.
    m_Posed = nullptr;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return m_LocalBounds.value_or(m_Mesh ? m_Mesh->GetBounds() : Bounds{});
}

void SkinnedMeshRenderer::UpdateBoneMatrices() {
    const std::vector<Matrix4>& bindPoses = m_Mesh->BindPoses();
    const Matrix4 toLocal = GetNode()->WorldToLocal();
    // Places without a bone keep this default matrix, which leaves their vertices at rest.
    m_BoneMatrices.assign(bindPoses.size(), Matrix4());
    for (size_t i = 0; i < std::min(bindPoses.size(), m_Bones.size()); ++i) {
        // Read from the right: mesh space to the bone's own space, then to the world, then into
        // this node's space.
        if (m_Bones[i])
            m_BoneMatrices[i] = toLocal * m_Bones[i]->LocalToWorld() * bindPoses[i];
    }
}

// Adds each bone's weighted offset from the rest position, so any weight that is missing or
// skipped counts as staying at rest. With rest x at 1 and one bone that takes it to 3 at weight
// 0.5, the result is 2.
Vector3 SkinnedMeshRenderer::Bend(Vector3 rest, const BoneWeights& influence, Transformer transform) const {
    Vector3 bent = rest;
    for (size_t i = 0; i < influence.bones.size(); ++i) {
        if (influence.weights[i] == 0 || !HasIndex(m_BoneMatrices, influence.bones[i]))
            continue;
        bent += ((m_BoneMatrices[influence.bones[i]].*transform)(rest)-rest) * influence.weights[i];
    }
    return bent;
}

const Mesh* SkinnedMeshRenderer::Pose() {
    // A mesh without exactly one set of weights per vertex is returned as it is, unposed.
    if (!m_Mesh || Count(m_Mesh->GetBoneWeights()) != m_Mesh->VertexCount())
        return m_Mesh.Get();
    if (!m_Posed || m_Posed->VertexCount() != m_Mesh->VertexCount())
        m_Posed = m_Mesh->Copy();
    UpdateBoneMatrices();

    const std::vector<BoneWeights>& influences = m_Mesh->GetBoneWeights();
    std::vector<Vector3>& positions = m_Posed->EditPositions();
    for (size_t i = 0; i < influences.size(); ++i) {
        positions[i] = Bend(m_Mesh->Positions()[i], influences[i], &Matrix4::TransformPoint);
    }
    if (m_Mesh->Normals().size() == influences.size()) {
        std::vector<Vector3>& normals = m_Posed->EditNormals();
        normals.resize(influences.size());
        for (size_t i = 0; i < influences.size(); ++i) {
            normals[i] = Bend(m_Mesh->Normals()[i], influences[i], &Matrix4::TransformVector);
        }
    }
    return m_Posed.Get();
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    if (const Mesh* mesh = Pose())
        DrawSubMeshes(list, *mesh);
}
