#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/gl/GlName.h"

/// The bytes of all that decides what a draw leaves on its target, to tell whether it draws as it did before.
using DrawPrint = std::vector<std::byte>;

template <class T>
void AddToPrint(DrawPrint& print, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    print.insert(print.end(), bytes, bytes + sizeof value);
}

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

    /// Given back to the device in the form that it made in an earlier run where it kept one, else compiled.
    GlProgram(const Shader& shader, const Variant& variant);
    /// Whether the device gives its programs in a form that it takes back in a later run (some devices do not, or do
    /// not while their own cache is off).
    static bool CanBeKept();
    /// The programs compiled from their text in this run, not given back.
    static int CompiledCount();
    /// At the end of each frame: gives the device's compiler back once a frame has compiled nothing after one that
    /// did (a later compile wakes it again).
    static void EndFrame();
    /// Whether the compiler has been woken since it was last given back.
    static bool IsCompilerAwake();

    /// Makes this the current program, with the call's values and textures.
    void Use(const DrawCall& call, const DrawView& view, Vector2 targetSize);
    /// Adds to the print what `Use` would set, but for the matrices, the tint and the eye, which the target adds. False
    /// where a texture is not on the device as it is to be sampled, or is drawn into there.
    bool AddToPrint(const DrawCall& call, DrawPrint& print) const;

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
