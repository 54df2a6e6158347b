/*
 * Joins the crash effect to an image filter: the start sets up the material, and updates advance
 * the effect through Step.
 */
#pragma once

#include "engine/core/filters/PixelCrash.h"
#include "platform/render/ImageFilter.h"

/// Breaks its camera's whole image.
class PixelCrashRenderer : public ImageFilter, public PixelCrash {
    COMPONENT(PixelCrashRenderer, ImageFilter);

public:
    /// False when it is set up already.
    bool Setup();
    void EnableRender(bool flg);

    // OnRenderImage dereferences the material, so no change is reported until there is one.
    bool ChangesImage() const override { return static_cast<bool>(m_PixelCrashMaterial); }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

private:
    void OnStart() override { Setup(); }
    void Update() override { Step(); }
    bool RefreshPicture() override;

    Ref<Texture> m_NoiseTexture;
};
