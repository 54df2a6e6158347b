#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// Draws a sprite in the world. It starts with the default material.
class SpriteRenderer : public Renderer {
    COMPONENT(SpriteRenderer, Renderer);

public:
    SpriteRenderer();

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_Sprite = std::move(sprite); }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    bool FlipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    bool FlipY() const { return m_FlipY; }
    void SetFlipY(bool flip) { m_FlipY = flip; }

private:
    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;
    Vector3 FlipScale() const;
    /// Finds which parts of the sprite's quad show opaque texels and which show nothing.
    void FindWhatShows();

    Ref<Sprite> m_Sprite;
    Color m_Color{1, 1, 1, 1};
    bool m_FlipX = false;
    bool m_FlipY = false;
    Mesh m_Quad;
    Ref<Sprite> m_QuadSprite;
    bool m_IsQuadOpaque = false;
    /// For a sprite opaque but for a window in it: the window, then the frame around it.
    Ref<Mesh> m_Framed;
    /// For any other with clear parts: the cells of a grid over it that show.
    Ref<Mesh> m_Tight;
    /// The edits of the picture that those were found from.
    std::optional<uint64_t> m_FramedEdits;
};
