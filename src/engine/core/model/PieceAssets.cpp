/*
 * Finishes a piece's mesh and material once their fields are loaded. The mesh turns a sprite or a
 * size into a coloured quad, then looks at the picture for a tighter mesh or full opacity.
 * DrawnWith uses those findings only while the picture is unedited and the material shows it
 * plainly. The material passes its fields to CorvelShaderUtility.
 */
#include "engine/core/model/PieceAssets.h"

#include "engine/core/shading/CorvelShaderUtility.h"
#include "platform/render/Shader.h"
#include "platform/render/TightGrid.h"

FIELDS(PieceMesh, name, sprite, size, pivot, offset, colors, pixelsPerUnit);
FIELDS(PieceMaterial, name, texture, layer, color, blend, queue);

Status PieceMesh::OnLoaded() {
    if (!sprite && !size)
        return Failure{"a piece needs a sprite or a size"};
    // Two colours are bottom and top: {b, t} becomes {b, b, t, t}, so corners 0 and 1 share one
    // and 2 and 3 the other.
    if (colors.size() == 2)
        colors = {colors[0], colors[0], colors[1], colors[1]};
    if (!colors.empty() && colors.size() != 4)
        return Failure{"expected two colours or four"};
    const Vector2 pixels = size ? *size : sprite->LocalRect().Size() * Sprite::DEFAULT_PIXELS_PER_UNIT;
    // The pivot is a share of the size. With 100 by 50 pixels, no sprite or pivot and no offset,
    // the corner is (-50, -25); at 100 pixels per unit the quad runs from (-0.5, -0.25) to (0.5,
    // 0.25).
    const Vector2 corner = offset - pixels * pivot.value_or(sprite ? sprite->Pivot() : Vector2::One() / 2);
    SetName(name);
    const Rect area = Rect::FromCorners(corner / pixelsPerUnit, (corner + pixels) / pixelsPerUnit);
    SetQuad(area, sprite ? sprite->UVRect() : Rect{0, 0, 1, 1});
    SetColors(colors);
    // Comes last, as it reads the name and expects either no colours or all four.
    MakeTight(area);
    return {};
}

void PieceMesh::MakeTight(const Rect& area) {
    m_Tight = nullptr;
    m_Edits = sprite && sprite->GetTexture() ? sprite->GetTexture()->Edits() : 0;
    const std::optional<Rect> window =
        sprite && sprite->GetTexture() ? TightGrid::Window(*sprite->GetTexture(), sprite->GetRect()) : std::nullopt;
    m_IsOpaque =
        window && window->width <= 0 && std::ranges::all_of(colors, [](const Color& color) { return color.a >= 1; });
    // Colours that change across the quad would be shared out otherwise between smaller triangles than its two.
    const bool isEvenAcross = colors.empty() || (colors[0] == colors[1] && colors[2] == colors[3]);
    if (!sprite || !sprite->GetTexture() || !isEvenAcross)
        return;
    const Rect texels = sprite->GetRect();
    const std::optional<TightGrid> grid = TightGrid::Of(*sprite->GetTexture(), texels);
    if (!grid)
        return;
    m_Tight = grid->MeshOver(texels, area, sprite->GetTexture()->Size(),
                             colors.empty() ? std::nullopt : std::optional(std::pair(colors[0], colors[2])));
    m_Tight->SetName(Name());
}

Mesh::Drawing PieceMesh::DrawnWith(const Material* material) const {
    // The first test also guards the sprite: a tight mesh or opacity is found only with a sprite
    // that has a texture.
    if ((!m_Tight && !m_IsOpaque) || !material || material->GetShader()->Name() != "Corvel/Model" ||
        sprite->GetTexture()->Edits() != m_Edits)
        return {this};
    // The sprite as it is, without a second picture whose texels could show where the first's are clear.
    static const PropertyId albedo("_Texture_Albedo"), layer("_USING_ALBEDO_TEXTURE_LAYER"), uv("_UVMatrix_Albedo");
    if (material->GetTexture(albedo) != sprite->GetTexture() || material->IsKeywordEnabled(layer) ||
        material->GetMatrix(uv) != Matrix4())
        return {this};
    // The shader multiplies the picture's alpha by these and by the corners', and by nothing else.
    static const PropertyId meshColor("_MeshColor"), albedoColor("_MatColor_Albedo");
    if (m_IsOpaque)
        return {this, material->GetColor(meshColor).a >= 1 && material->GetColor(albedoColor).a >= 1};
    return {TightGrid::LeavesClearTexelsOut(*material) ? m_Tight.Get() : this};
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
    // The custom mode would write nothing here and leave the blending as it was.
    CorvelShaderUtility::SetAlphaBlendMode(*this, blend);
    return {};
}
