#pragma once

#include "platform/render/Texture.h"

/// A rectangle of a texture.
class Sprite : public Asset {
    RECORD(Sprite, Asset);

    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    /// The whole texture, turning about its centre.
    explicit Sprite(Ref<Texture> texture);
    /// `rect` is in pixels from the bottom left; `pivot` runs from 0 to 1 across it; `border` holds the left, bottom,
    /// right and top margins of a nine-slice frame, in pixels.
    Sprite(Ref<Texture> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT,
           Vector4 border = {});

    const Ref<Texture>& GetTexture() const { return m_Texture; }
    const Rect& GetRect() const { return m_Rect; }
    Vector2 Pivot() const { return m_Pivot; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    Vector4 Border() const { return m_Border; }

    /// The rectangle in texture coordinates.
    Rect UVRect() const;
    /// The rectangle in world units around the pivot.
    Rect LocalRect() const;

private:
    Ref<Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
    Vector4 m_Border;
};
