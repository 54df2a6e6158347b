#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/gl/GlName.h"

/// One pass of a shader, compiled for one set of keywords.
class GlProgram {
public:
    struct Variant {
        int pass = 0;
        uint32_t keywordBits = 0;
        bool alphaClip = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// Compiles on first use. Throws, with the compiler's message, when the source is wrong.
    static GlProgram& For(const Shader& shader, const Variant& variant);

    GlProgram(const Shader& shader, const Variant& variant);

    /// Makes this the current program, with the call's values and textures.
    void Use(const DrawCall& call, const DrawView& view, Vector2 targetSize);

private:
    struct Uniform {
        PropertyId property;
        int location;
        uint32_t type;
        int arrayLength;
    };

    void FindUniforms();
    static void Upload(const Uniform& uniform, std::span<const float> numbers);

    GlName m_Program{GlName::Kind::Program};
    int m_Model, m_ViewProjection, m_Tint, m_Eye, m_Forward, m_TargetSize;
    std::vector<Uniform> m_Numbers;
    /// By texture unit.
    std::vector<PropertyId> m_Textures;
    /// Of the material whose numbers the program holds.
    uint64_t m_Revision = 0;
};
