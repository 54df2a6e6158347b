#pragma once

#include "platform/ui/Graphic.h"

class Sprite;
class Texture;

/// A graphic of the interface that draws a mesh given to it, with one texture: the digits of the town's pop-ups.
class TownPartsCanvasRender : public Graphic {
    COMPONENT(TownPartsCanvasRender, Graphic);

public:
    /// Takes whole triangles of `index` only.
    void SetMesh(std::vector<Vector2> vertex, std::vector<Vector2> uv, const std::vector<int>& index,
                 const Color& color, Ref<Texture> texture);
    /// A quad `width` by `height` that hangs below its origin, showing the whole of `sprite`.
    void SetSpriteQuad(const Ref<Sprite>& sprite, float width, float height, const Color& color);
    const Texture* MainTexture() const override { return m_SetTex.Get(); }
    int VertNum() const { return m_VertNum; }
    int TriNum() const { return m_TriNum; }

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    std::vector<Vector2> m_Vertex;
    std::vector<Vector2> m_UV;
    std::vector<int> m_Index;
    Ref<Texture> m_SetTex;
    int m_VertNum = 0;
    int m_TriNum = 0;
};
