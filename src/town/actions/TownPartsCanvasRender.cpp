/*
 * Keeps a copy of a mesh and replays it into the interface's mesh whenever the graphic is rebuilt.
 * SetMesh stores the data and marks it dirty, SetSpriteQuad builds a two-triangle quad for it, and
 * PopulateMesh emits the result with the graphic's current colour.
 */
#include "town/actions/TownPartsCanvasRender.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

FIELDS(TownPartsCanvasRender);

void TownPartsCanvasRender::SetMesh(std::vector<Vector2> vertex, std::vector<Vector2> uv, const std::vector<int>& index,
                                    const Color& color, Ref<Texture> texture) {
    // Integer division drops an unfinished triangle: 7 indices give 2 triangles and the first 6
    // are kept.
    m_TriNum = Count(index) / 3;
    m_Index.assign(index.begin(), index.begin() + m_TriNum * 3);
    m_VertNum = Count(vertex);
    m_Vertex = std::move(vertex);
    m_UV = std::move(uv);
    // PopulateMesh reads one UV per vertex, so missing ones are filled with default values and
    // extra ones cut.
    m_UV.resize(m_Vertex.size());
    m_SetTex = std::move(texture);
    SetColor(color);
    SetMeshDirty();
}

void TownPartsCanvasRender::SetSpriteQuad(const Ref<Sprite>& sprite, float width, float height, const Color& color) {
    const float half = width / 2;
    const Rect uv = sprite ? sprite->UVRect() : Rect();
    SetMesh({{-half, 0}, {half, 0}, {-half, -height}, {half, -height}},
            {{uv.Min().x, uv.Max().y}, {uv.Max().x, uv.Max().y}, {uv.Min().x, uv.Min().y}, {uv.Max().x, uv.Min().y}},
            {0, 1, 2, 1, 3, 2}, color, sprite ? sprite->GetTexture() : Ref<Texture>());
}

void TownPartsCanvasRender::PopulateMesh(UIMesh& mesh) {
    mesh.Clear();
    for (size_t i = 0; i < m_Vertex.size(); ++i) {
        mesh.AddVertex(m_Vertex[i], GetColor(), m_UV[i]);
    }
    for (size_t i = 0; i + 2 < m_Index.size(); i += 3) {
        mesh.AddTriangle(m_Index[i], m_Index[i + 1], m_Index[i + 2]);
    }
}
