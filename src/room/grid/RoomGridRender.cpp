/*
 * Builds the line mesh of a grid and the renderer that draws it. Corners are laid out row by row,
 * then joined in pairs by index, first along x and then along y. The node's filter gets the mesh
 * and its renderer the material.
 */
#include "room/grid/RoomGridRender.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "room/RoomUtility.h"

FIELDS(RoomGridRender);

Handle<RoomGridRender> RoomGridRender::CreateGridTile(int fsizex, int fsizey) {
    const auto grid = Node::Create("Grid")->AddComponent<RoomGridRender>();
    grid->CreateModel(fsizex, fsizey);
    return grid;
}

void RoomGridRender::CreateModel(int fsizex, int fsizey) {
    std::vector<Vector3> verts;
    // The bounds are inclusive because a row of cells has one corner more than cells: 2 by 1 cells
    // give 3 * 2 = 6 vertices.
    for (int y = 0; y <= fsizey; ++y) {
        for (int x = 0; x <= fsizex; ++x) {
            const Vector2 at = RoomUtility::GridToTilePos(float(x), float(y));
            verts.push_back({at.x, at.y, 0});
        }
    }
    // Must match the push order above, x running fastest: with fsizex 2, corner (1, 1) is vertex 1
    // * 3 + 1 = 4.
    const auto index = [&](int x, int y) { return y * (fsizex + 1) + x; };
    std::vector<int> lines;
    for (int y = 0; y <= fsizey; ++y) {
        for (int x = 0; x < fsizex; ++x) {
            lines.insert(lines.end(), {index(x, y), index(x + 1, y)});
        }
    }
    for (int x = 0; x <= fsizex; ++x) {
        for (int y = 0; y < fsizey; ++y) {
            lines.insert(lines.end(), {index(x, y), index(x, y + 1)});
        }
    }
    m_GridLine = MakeRef<Mesh>();
    m_GridLine->SetPositions(verts);
    m_GridLine->SetColors(std::vector<Color>(verts.size(), Color::White()));
    m_GridLine->SetIndices(lines, Topology::Lines);
    m_Material = MakeRef<Material>("Room/GridLine");
    GetNode()->AddComponent<MeshFilter>()->SetMesh(m_GridLine);
    m_Render = GetNode()->AddComponent<MeshRenderer>();
    m_Render->SetMaterial(m_Material);
}
