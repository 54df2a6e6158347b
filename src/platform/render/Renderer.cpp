/*
 * Turns a node's renderer into draw calls and keeps its materials and world bounds. Collect checks
 * the camera and the layer, lets the listeners on the node rebuild the mesh, and only then calls
 * the subclass's Draw, which may use DrawSubMeshes to add one call per material. Materials stay
 * shared until GetMaterial or GetMaterials puts a copy in their slot.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/scene/World.h"

FIELDS(Renderer, m_Materials, m_SortingOrder);

Ref<Material> Renderer::SharedMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials[0];
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
    for (Ref<Material>& material : m_Materials)
        MakeOwn(material);
    return m_Materials;
}

Ref<Material> Renderer::GetMaterial() {
    if (!m_Materials.empty())
        MakeOwn(m_Materials[0]);
    return SharedMaterial();
}

void Renderer::SetMaterial(Ref<Material> material) {
    if (m_Materials.empty())
        m_Materials.emplace_back();
    m_Materials[0] = std::move(material);
}

void Renderer::MakeOwn(Ref<Material>& material) {
    if (!material || Contains(m_OwnMaterials, material))
        return;
    // Forgets the copies that no slot holds any longer; one that is set again afterwards counts as
    // shared and is copied anew.
    std::erase_if(m_OwnMaterials, [this](const Ref<Material>& own) { return !Contains(m_Materials, own); });
    material = material->Copy();
    material->SetName(material->Name() + " (Instance)");
    m_OwnMaterials.push_back(material);
}

Bounds Renderer::GetBounds() const {
    const Matrix4& toWorld = GetNode()->LocalToWorld();
    const Bounds local = LocalBounds();
    // Starts from the transformed centre, so that the box does not take in the world's origin by
    // mistake.
    Bounds world{toWorld.TransformPoint(local.center), {}};
    for (const Vector3& corner : BoxCorners(local))
        world.Encapsulate(toWorld.TransformPoint(corner));
    return world;
}

void Renderer::OnEnable() {
    SetDrawn(true);
    if (m_OnChange)
        m_OnChange();
}

void Renderer::OnDisable() {
    SetDrawn(false);
    if (m_OnChange)
        m_OnChange();
}

void Renderer::OnMoved() {
    // Of a move, the listener keeps only the scale, which a move or a turn leaves as it was (most moves are a clip's
    // turns of the joints above a model's meshes).
    if (m_OnChange && !GetNode()->IsWorldScaleKept())
        m_OnChange();
}

void Renderer::Collect(DrawList& list) {
    Node* node = GetNode();
    if (!list.GetCamera() || !list.Sees(node->Layer()))
        return;
    // The count is read again at each step, because a listener may change the node's components.
    for (int i = 0; i < node->ComponentCount(); ++i) {
        if (auto* listener = dynamic_cast<WillRenderListener*>(node->ComponentAt(i))) {
            World::Guard(node->ComponentAt(i), [&] { listener->OnWillRender(*list.GetCamera()); });
        }
    }
    Draw(list);
}

DrawCall Renderer::MakeCall(const Mesh& mesh, const Material* material) const {
    DrawCall call;
    call.mesh = &mesh;
    call.material = material;
    call.transform = GetNode()->LocalToWorld();
    call.sortingOrder = m_SortingOrder;
    call.sortPoint = call.transform.TransformPoint(mesh.GetBounds().center);
    return call;
}

void Renderer::DrawSubMeshes(DrawList& list, const Mesh& mesh) const {
    DrawCall call = MakeCall(mesh, nullptr);
    const Mesh::Drawing drawing = mesh.DrawnWith(m_Materials.empty() ? nullptr : m_Materials[0].Get());
    // Replaces only what is drawn: the sort point still comes from the mesh passed in.
    call.mesh = drawing.mesh;
    call.opaque = drawing.opaque;
    for (int slot = 0; slot < Count(m_Materials); ++slot) {
        // With two sub-meshes and three materials, the slots draw sub-meshes 0, 1 and 1; without
        // materials nothing is added.
        call.subMesh = std::min(slot, call.mesh->SubMeshCount() - 1);
        call.material = m_Materials[slot].Get();
        list.Add(call);
    }
}
