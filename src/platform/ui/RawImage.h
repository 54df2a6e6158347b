#pragma once

#include "platform/ui/Graphic.h"

/// Stretches a texture, or a part of it, over its rectangle: for movies, camera pictures and repeating patterns.
class RawImage : public Graphic {
    COMPONENT(RawImage, Graphic);

public:
    const Ref<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(Ref<Texture> texture);
    /// The part of the texture that is shown; (0, 0, 1, 1) is all of it.
    const Rect& UVRect() const { return m_Uv; }
    void SetUVRect(const Rect& uv) { SetMeshField(m_Uv, uv); }
    /// Sizes the node to one unit for each shown pixel; nothing without a texture.
    void SetNativeSize();

    const Texture* MainTexture() const override { return m_Texture.Get(); }

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    Ref<Texture> m_Texture;
    Rect m_Uv{0, 0, 1, 1};
};
