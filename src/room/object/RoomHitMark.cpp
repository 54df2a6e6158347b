/*
 * Builds the edit mode's flat marks from plain triangles: MakeMarkMaterial gives the coloured
 * material, and MakeMarkNode puts a mesh that uses it on a new node, which the caller still has to
 * place.
 */
#include "room/object/RoomHitMark.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace RoomHitMark {
namespace {

const PropertyId COLOR_ID("_Color");

} // namespace

Ref<Material> MakeMarkMaterial(Color color, int queue) {
    auto material = MakeRef<Material>("Room/GridLine");
    material->SetColor(COLOR_ID, color);
    material->SetRenderQueue(queue);
    return material;
}

Handle<Node> MakeMarkNode(const std::string& name, std::vector<Vector3> verts, std::vector<int> triangles,
                          const Ref<Material>& material, int order) {
    const auto node = Node::Create(name);
    const auto mesh = MakeRef<Mesh>();
    // One white entry for each vertex, sized from verts so that the colours and positions match in
    // number.
    mesh->SetColors(std::vector<Color>(verts.size(), Color::White()));
    mesh->SetPositions(verts);
    mesh->SetIndices(triangles);
    node->AddComponent<MeshFilter>()->SetMesh(mesh);
    const auto renderer = node->AddComponent<MeshRenderer>();
    renderer->SetMaterial(material);
    renderer->SetSortingOrder(order);
    return node;
}

} // namespace RoomHitMark
