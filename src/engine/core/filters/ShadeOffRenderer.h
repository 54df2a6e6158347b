#pragma once

#include "platform/render/ImageFilter.h"

class Material;

/// Blurs its camera's image by averaging shifted copies of it.
class ShadeOffRenderer : public ImageFilter {
    COMPONENT(ShadeOffRenderer, ImageFilter);

public:
    void Setup();

    /// The spread, as a share of the image's size. At 0 or less the image stays sharp.
    float Level() const { return m_Level; }
    void SetLevel(float level) { m_Level = level; }
    /// For each copy, its shift in x and y as a multiple of the level, and its weight in w. The first 16 count.
    const std::vector<Vector4>& OffsetArray() const { return m_OffsetArray; }
    void SetOffsetArray(std::vector<Vector4> offsets) { m_OffsetArray = std::move(offsets); }

    bool ChangesImage() const override { return m_Material && m_Level > 0 && !m_OffsetArray.empty(); }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

private:
    void OnStart() override { Setup(); }

    float m_Level = 0.002f;
    std::vector<Vector4> m_OffsetArray{{-1, -1, 0, 1}, {1, -1, 0, 1}, {-1, 1, 0, 1}, {1, 1, 0, 1}};
    Ref<Material> m_Material;
};
