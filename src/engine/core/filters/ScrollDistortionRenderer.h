/*
 * Lets a camera's image pass unchanged unless a material, a noise texture and a level other than 0
 * are all present. The settings come from the ScrollDistortion base, and Setup runs at the start.
 */
#pragma once

#include "engine/core/filters/Backup.h"
#include "engine/core/filters/ScrollDistortion.h"
#include "platform/render/ImageFilter.h"

/// Distorts its camera's image.
class ScrollDistortionRenderer : public ImageFilter, public ScrollDistortion {
    COMPONENT(ScrollDistortionRenderer, ImageFilter);

public:
    void Setup();
    /// A picture to distort in place of the camera's image.
    void SetSaveAreaTexture(Ref<RenderTexture> texture) { m_SaveAreaTexture = std::move(texture); }

    // Negative levels count as a change too; only exactly 0 switches the effect off.
    bool ChangesImage() const override { return m_Material && m_NoiseTexture && m_Level != 0; }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

private:
    void OnStart() override { Setup(); }
    void Update() override;

    float m_BackupLevel = NEVER_SENT;
    Ref<Material> m_Material;
    Ref<RenderTexture> m_SaveAreaTexture;
};
