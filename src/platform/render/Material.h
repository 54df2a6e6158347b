#pragma once

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

/// A shader with values for its properties and keywords. It starts with the shader's defaults. A property that was
/// never set reads as zero, no texture or the identity matrix.
class Material : public Asset {
    RECORD(Material, Asset);

    explicit Material(Ref<Shader> shader);
    /// Throws when no shader has the name.
    explicit Material(std::string_view shaderName);

    /// The shared material of sprites and interface graphics that have none of their own. Do not change it.
    static const Ref<Material>& Default();

    /// An independent material with the same name and values.
    Ref<Material> Copy() const;

    const Ref<Shader>& GetShader() const { return m_Shader; }
    int GetRenderQueue() const { return m_RenderQueue; }
    /// -1 goes back to the shader's queue.
    void SetRenderQueue(int queue);

    bool HasProperty(PropertyId id) const;
    void SetFloat(PropertyId id, float value);
    float GetFloat(PropertyId id) const;
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    int GetInt(PropertyId id) const;
    void SetVector(PropertyId id, const Vector4& value);
    Vector4 GetVector(PropertyId id) const;
    void SetColor(PropertyId id, const Color& value);
    Color GetColor(PropertyId id) const;
    void SetMatrix(PropertyId id, const Matrix4& value);
    Matrix4 GetMatrix(PropertyId id) const;
    void SetFloatArray(PropertyId id, std::span<const float> values);
    void SetVectorArray(PropertyId id, std::span<const Vector4> values);
    void SetColorArray(PropertyId id, std::span<const Color> values);
    void SetMatrixArray(PropertyId id, std::span<const Matrix4> values);
    /// Any numeric property, flattened; matrices go column by column.
    void SetNumbers(PropertyId id, std::span<const float> values);
    std::span<const float> GetNumbers(PropertyId id) const;

    void SetTexture(PropertyId id, Ref<Texture> texture);
    const Ref<Texture>& GetTexture(PropertyId id) const;
    /// Shifts the coordinates at which a texture is sampled. Shaders read it as the property's name + "_Offset".
    void SetTextureOffset(PropertyId id, Vector2 offset);
    Vector2 GetTextureOffset(PropertyId id) const;

    static PropertyId MainTextureId();
    /// Short for the properties "_Color" and "_MainTex".
    Color MainColor() const;
    void SetMainColor(const Color& color);
    const Ref<Texture>& MainTexture() const;
    void SetMainTexture(Ref<Texture> texture);

    void SetKeyword(PropertyId keyword, bool enabled);
    bool IsKeywordEnabled(PropertyId keyword) const;
    /// Bit i tells whether the shader's keyword i is on.
    uint32_t KeywordBits() const { return m_KeywordBits; }

    /// Changes with every write of a property, and is never the same for two materials that differ.
    uint64_t Revision() const { return m_Revision; }

private:
    struct Property {
        PropertyId id;
        std::vector<float> numbers;
        Ref<Texture> texture;
    };

    const Property* Find(PropertyId id) const;
    Property& Edit(PropertyId id);

    Ref<Shader> m_Shader;
    int m_RenderQueue;
    /// Sorted by id.
    std::vector<Property> m_Properties;
    std::vector<PropertyId> m_Keywords;
    uint32_t m_KeywordBits = 0;
    uint64_t m_Revision = 0;
};
