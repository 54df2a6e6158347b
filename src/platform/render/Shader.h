#pragma once

#include "platform/core/Core.h"
#include "platform/render/DeviceCopy.h"
#include "platform/render/PropertyId.h"
#include "platform/render/RenderState.h"

class Material;

/// The shaders that the platform layer brings along.
namespace ShaderName {
/// "_MainTex" x vertex colour x "_Color", alpha-blended and two-sided. For sprites, trails and the interface; it
/// also reads "_HDRFactor" and the "_Stencil..." properties.
constexpr std::string_view SPRITE = "Platform/Sprite";
/// As SPRITE, but opaque and writing depth.
constexpr std::string_view OPAQUE = "Platform/Opaque";
constexpr std::string_view COPY = "Platform/Copy";
/// As SPRITE, but it writes 255 into the stencil wherever its picture is at least half opaque, and draws nothing
/// elsewhere, however it is tinted: a model whose material tests Equal 255 stands inside that shape.
constexpr std::string_view STENCIL_MASK = "Platform/StencilMask";
} // namespace ShaderName

/// One drawing of a mesh by a shader.
class ShaderPass {
public:
    /// The pass's fixed-function state, with the material's properties filled in.
    RenderState StateFor(const Material& material) const;
    /// False for a pass whose `when` property is not above 0.
    bool IsWantedBy(const Material& material) const;

private:
    friend class ShaderParser;

    /// A number written in the source, or the property that holds it.
    struct Setting {
        float constant = 0;
        PropertyId property;

        float ValueFor(const Material& material) const;
    };

    std::vector<Setting> m_Blend, m_Depth, m_Offset, m_Cull, m_Stencil, m_When;
};

/// A GLSL program with its passes, keywords and default properties. Every `.glsl` file under src/ is built into the
/// game; docs/rendering.md describes the form.
class Shader {
public:
    struct Default {
        PropertyId property;
        std::vector<float> numbers;
    };

    /// Throws, with the name and the line, at a directive that it does not understand.
    explicit Shader(std::string_view source);

    /// Empty when no built-in shader has the name.
    static Ref<Shader> Find(std::string_view name);
    static const std::vector<Ref<Shader>>& All();

    const std::string& Name() const { return m_Name; }
    int Queue() const { return m_Queue; }
    const std::vector<ShaderPass>& Passes() const { return m_Passes; }
    const std::vector<PropertyId>& Keywords() const { return m_Keywords; }
    const std::vector<Default>& Defaults() const { return m_Defaults; }

private:
    friend class ShaderParser;
    friend class GlProgram;

    std::string m_Name;
    int m_Queue = RenderQueue::OPAQUE;
    std::vector<ShaderPass> m_Passes;
    std::vector<PropertyId> m_Keywords;
    std::vector<Default> m_Defaults;
    std::string m_SharedCode, m_VertexCode, m_FragmentCode;
    mutable std::unique_ptr<DeviceCopy> m_DeviceCopy;
};
