#pragma once

#include "engine/core/shading/RenderEnums.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

// What the packer makes of a model's Piece. Both are finished at load, when the pictures are at hand.

class PieceMesh : public Mesh {
    RECORD(PieceMesh, Mesh);

    Status OnLoaded() override;
    /// The cells of its sprite that are not clear, for a material that shows the sprite as it is under a blending that
    /// leaves what lies behind a clear texel alone; the whole quad for any other. Opaque where the sprite is and the
    /// material's and the corners' colours have full alpha.
    Drawing DrawnWith(const Material* material) const override;

    std::string name;
    Ref<Sprite> sprite;
    /// In pixels, as is the offset; the sprite's when absent, as is the pivot.
    std::optional<Vector2> size;
    std::optional<Vector2> pivot;
    Vector2 offset;
    /// None, bottom and top, or the four corners.
    std::vector<Color> colors;
    float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;

private:
    void MakeTight(const Rect& area);

    /// Made once, at load; none where the quad has no clear part to leave out.
    Ref<Mesh> m_Tight;
    /// Whether every texel that the quad shows is opaque, as found at load.
    bool m_IsOpaque = false;
    /// The edits of the picture that those were found from: an edit since then leaves the whole quad to draw.
    uint64_t m_Edits = 0;
};

/// It starts as the model's first push would leave it, so that a model made late in a frame is drawn right.
class PieceMaterial : public Material {
    RECORD(PieceMaterial, Material);

    PieceMaterial();
    Status OnLoaded() override;

    std::string name;
    Ref<Texture> texture;
    Ref<Texture> layer;
    Color color = Color::White();
    eBlendMode blend = eBlendMode_Std;
    int queue = -1;
};
