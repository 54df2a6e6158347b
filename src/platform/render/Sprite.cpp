/*
 * Maps a rectangle of texture pixels to texture coordinates and to world units around a pivot.
 */
#include "platform/render/Sprite.h"

FIELDS(Sprite);

Sprite::Sprite(Ref<Texture> texture) : Sprite(texture, Rect::FromCorners({}, texture->Size()), {0.5f, 0.5f}) {}

Sprite::Sprite(Ref<Texture> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot),
      m_PixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT), m_Border(border) {}

Rect Sprite::UVRect() const {
    // At least 1, so that an empty texture does not divide by zero.
    const float width = static_cast<float>(std::max(m_Texture->Width(), 1));
    const float height = static_cast<float>(std::max(m_Texture->Height(), 1));
    return {m_Rect.x / width, m_Rect.y / height, m_Rect.width / width, m_Rect.height / height};
}

Rect Sprite::LocalRect() const {
    // 200 pixels at 100 per unit with a pivot of 0.5 run from -1 to 1.
    const float width = m_Rect.width / m_PixelsPerUnit;
    const float height = m_Rect.height / m_PixelsPerUnit;
    return {-m_Pivot.x * width, -m_Pivot.y * height, width, height};
}
