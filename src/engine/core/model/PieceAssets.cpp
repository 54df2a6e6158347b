#include "engine/core/model/PieceAssets.h"

#include "engine/core/shading/CorvelShaderUtility.h"

FIELDS(PieceMesh, name, sprite, size, pivot, offset, colors, pixelsPerUnit);
FIELDS(PieceMaterial, name, texture, layer, color, blend, queue);

Status PieceMesh::OnLoaded() {
    if (!sprite && !size)
        return Failure{"a piece needs a sprite or a size"};
    if (colors.size() == 2)
        colors = {colors[0], colors[0], colors[1], colors[1]};
    if (!colors.empty() && colors.size() != 4)
        return Failure{"expected two colours or four"};
    const Vector2 pixels = size ? *size : sprite->LocalRect().Size() * Sprite::DEFAULT_PIXELS_PER_UNIT;
    const Vector2 corner = offset - pixels * pivot.value_or(sprite ? sprite->Pivot() : Vector2::One() / 2);
    SetName(name);
    SetQuad(Rect::FromCorners(corner / pixelsPerUnit, (corner + pixels) / pixelsPerUnit),
            sprite ? sprite->UVRect() : Rect{0, 0, 1, 1});
    SetColors(colors);
    return {};
}

PieceMaterial::PieceMaterial() : Material("Corvel/Model") {}

Status PieceMaterial::OnLoaded() {
    SetName(name);
    SetRenderQueue(queue);
    // Never None: the game may give a plain piece a picture later.
    const eUsingTexture textures = layer ? eUsingTexture::Layer : eUsingTexture::Single;
    CorvelShaderUtility::SetUsingTexture(*this, textures, eTextureType_Albedo);
    CorvelShaderUtility::SetTexture(*this, texture, eTextureType_Albedo, 0);
    CorvelShaderUtility::SetTexture(*this, layer, eTextureType_Albedo, 1);
    CorvelShaderUtility::SetMeshColor(*this, color);
    CorvelShaderUtility::SetAlphaBlendMode(*this, blend);
    return {};
}
