#pragma once

#include "engine/core/shading/RenderEnums.h"
#include "platform/render/Material.h"

/// The settings of a heat haze: a scrolling noise texture shifts the picture, as strongly as a second, independently
/// scrolling texture says. A window holds a texture's offset in x and y and its number of tiles in z and w.
class ScrollDistortion {
public:
    float Level() const { return m_Level; }
    void SetLevel(float level) { m_Level = level; }
    Vector4 NoiseParam() const { return m_NoiseParam; }
    void SetNoiseParam(Vector4 window) { m_NoiseParam = window; }
    Vector4 LevelParam() const { return m_LevelParam; }
    void SetLevelParam(Vector4 window) { m_LevelParam = window; }
    Vector2 NoiseSpeed() const { return m_NoiseSpeed; }
    void SetNoiseSpeed(Vector2 perSecond) { m_NoiseSpeed = perSecond; }
    Vector2 LevelSpeed() const { return m_LevelSpeed; }
    void SetLevelSpeed(Vector2 perSecond) { m_LevelSpeed = perSecond; }
    /// Without it nothing is distorted.
    const Ref<Texture>& NoiseTexture() const { return m_NoiseTexture; }
    void SetNoiseTexture(Ref<Texture> texture) { m_NoiseTexture = std::move(texture); }
    const Ref<Texture>& LevelTexture() const { return m_LevelTexture; }
    void SetLevelTexture(Ref<Texture> texture) { m_LevelTexture = std::move(texture); }

protected:
    ~ScrollDistortion() = default;

    /// A material with the present level and windows.
    Ref<Material> MakeMaterial(eBlendMode blendMode) const;
    void SendChangedWindows(Material& material) const;
    /// Counts the windows as sent, and moves them on by a frame.
    void Scroll();

    float m_Level = 0.05f;
    Vector4 m_NoiseParam{0, 0, 1, 1};
    Vector4 m_LevelParam{0, 0, 1, 1};
    Vector2 m_NoiseSpeed{0, 1};
    Vector2 m_LevelSpeed;
    Ref<Texture> m_NoiseTexture;
    Ref<Texture> m_LevelTexture;

private:
    Vector4 m_BackupNoiseParam;
    Vector4 m_BackupLevelParam;
};
