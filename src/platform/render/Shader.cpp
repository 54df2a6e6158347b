/*
 * Turns the built-in GLSL sources into Shader objects, and a pass's parsed settings into render
 * state for one material. All parses the sources on its first call and keeps the result; Find
 * searches that list. A pass stores each setting as a constant or a property, so StateFor and
 * IsWantedBy read the material afresh at each call.
 */
#include "platform/render/Shader.h"

#include "platform/render/Material.h"
#include "platform/render/ShaderFiles.h"
#include "platform/render/ShaderParser.h"

namespace {

// ShaderParser stores a named word as its place in a table, as a float, so the enum must number
// its values in the table's order: "OneMinusSrcAlpha" arrives as 10.
template <class Enum>
Enum As(float number) {
    return static_cast<Enum>(TruncToInt(number));
}

} // namespace

std::string_view ShaderFileText(std::string_view name) {
    const auto files = ShaderFiles();
    const auto file = std::ranges::find(files, name, &ShaderFile::name);
    if (file == files.end())
        throw std::runtime_error(fmt::format("there is no shader file '{}'", name));
    return file->text;
}

float ShaderPass::Setting::ValueFor(const Material& material) const {
    return property.IsEmpty() ? constant : material.GetFloat(property);
}

RenderState ShaderPass::StateFor(const Material& material) const {
    RenderState state;
    // An empty list means that the pass has no such directive, and the defaults of RenderState
    // stand. A list that is not empty has its full length, which ParseSettings checks, so the
    // fixed indices are in range.
    if (!m_Blend.empty()) {
        state.blendSource = As<BlendFactor>(m_Blend[0].ValueFor(material));
        state.blendDestination = As<BlendFactor>(m_Blend[1].ValueFor(material));
        state.blendColor = As<BlendOp>(m_Blend[2].ValueFor(material));
        state.blendAlpha = As<BlendOp>(m_Blend[3].ValueFor(material));
    }
    if (!m_Depth.empty()) {
        state.depthTest = As<CompareFunc>(m_Depth[0].ValueFor(material));
        state.depthWrite = m_Depth[1].ValueFor(material) > 0;
    }
    if (!m_Offset.empty()) {
        state.depthOffsetFactor = m_Offset[0].ValueFor(material);
        state.depthOffsetUnits = m_Offset[1].ValueFor(material);
    }
    if (!m_Cull.empty())
        state.cull = As<CullMode>(m_Cull[0].ValueFor(material));
    if (!m_Stencil.empty()) {
        state.stencil = {
            As<CompareFunc>(m_Stencil[0].ValueFor(material)), As<uint8_t>(m_Stencil[1].ValueFor(material)),
            As<StencilOp>(m_Stencil[2].ValueFor(material)),   As<StencilOp>(m_Stencil[3].ValueFor(material)),
            As<StencilOp>(m_Stencil[4].ValueFor(material)),   As<uint8_t>(m_Stencil[5].ValueFor(material)),
            As<uint8_t>(m_Stencil[6].ValueFor(material))};
    }
    return state;
}

bool ShaderPass::IsWantedBy(const Material& material) const {
    return m_When.empty() || m_When[0].ValueFor(material) > 0;
}

Shader::Shader(std::string_view source) {
    ShaderParser(*this).Parse(source);
}

const std::vector<Ref<Shader>>& Shader::All() {
    // Should a source fail to parse, the exception leaves the list uninitialised, and the next
    // call parses again.
    static const std::vector<Ref<Shader>> shaders = [] {
        std::vector<Ref<Shader>> parsed;
        for (const ShaderFile& file : ShaderFiles()) {
            // The other files are pieces for these to include.
            if (file.text.find("//! shader ") != std::string_view::npos)
                parsed.push_back(MakeRef<Shader>(file.text));
        }
        return parsed;
    }();
    return shaders;
}

Ref<Shader> Shader::Find(std::string_view name) {
    for (const Ref<Shader>& shader : All()) {
        // Where two shaders share a name, the one whose file comes first wins.
        if (shader->Name() == name)
            return shader;
    }
    return {};
}
