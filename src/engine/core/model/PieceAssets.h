#pragma once

#include "engine/core/shading/RenderEnums.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

// What the packer makes of a model's Piece. Both are finished at load, when the pictures are at hand.

class PieceMesh : public Mesh {
    RECORD(PieceMesh, Mesh);

    Status OnLoaded() override;

    std::string name;
    Ref<Sprite> sprite;
    /// In pixels, as is the offset; the sprite's when absent, as is the pivot.
    std::optional<Vector2> size;
    std::optional<Vector2> pivot;
    Vector2 offset;
    /// None, bottom and top, or the four corners.
    std::vector<Color> colors;
    float pixelsPerUnit = Sprite::DEFAULT_PIXELS_PER_UNIT;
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
