#include "platform/render/gl/GlProgram.h"

#include "platform/crypto/Digest.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/ShaderFiles.h"
#include "platform/render/gl/GlTexture.h"

#include <GLES3/gl3.h>
#include <cstring>
#include <map>

namespace {

constexpr std::string_view PLAIN_VERTEX_CODE = "void main() { PlainVertex(); }\n";
constexpr size_t MAX_LOG_LENGTH = 2048;
/// Far more than any program of the game takes on the device (a few kilobytes to some tens).
constexpr size_t MAX_BINARY_BYTES = 4 << 20;

int s_Compiled = 0;
/// `s_Compiled` as the last frame ended, and whether the compiler has been woken since it was last given back.
int s_CompiledByLastFrame = 0;
bool s_IsCompilerAwake = false;

struct CompiledVariants : DeviceCopy {
    std::map<GlProgram::Variant, GlProgram> programs;
};

std::string Heading(const Shader& shader, const GlProgram::Variant& variant) {
    std::string heading = fmt::format("#version 300 es\n"
                                      "precision highp float;\n"
                                      "precision highp int;\n"
                                      "precision highp sampler2D;\n"
                                      "#define PASS {}\n",
                                      variant.pass);
    if (variant.alphaClip)
        heading += "#define ALPHA_CLIP\n";
    for (size_t i = 0; i < shader.Keywords().size(); ++i) {
        if (variant.keywordBits >> i & 1)
            heading += fmt::format("#define {}\n", shader.Keywords()[i].Name());
    }
    return heading;
}

void AttachStage(GLuint program, GLenum kind, const std::string& code, const Shader& shader) {
    const GLuint stage = glCreateShader(kind);
    const char* text = code.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);

    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char log[MAX_LOG_LENGTH] = "";
    if (!compiled)
        glGetShaderInfoLog(stage, sizeof log, nullptr, log);
    glDeleteShader(stage);
    if (!compiled)
        throw std::runtime_error(fmt::format("shader '{}' does not compile: {}", shader.Name(), log));
}

int ComponentsOf(GLenum type) {
    switch (type) {
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    case GL_FLOAT_MAT4: return 16;
    default: return 1;
    }
}

void UploadMatrix(GLint location, const Matrix4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix.m);
}

/// Where the device's own form of a program with these stages is kept between runs: named by the device and by the
/// stages' whole text, so that another driver, another version of it or a changed shader never reads it. Empty where
/// the device gives programs in no form that it takes back.
std::string BinaryPathOf(const std::string& vertex, const std::string& fragment) {
    if (!GlProgram::CanBeKept())
        return {};
    static const std::string device = fmt::format("{}\n{}\n{}\n", reinterpret_cast<const char*>(glGetString(GL_VENDOR)),
                                                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                                  reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    const std::string all = fmt::format("{}{}\n{}\n{}", device, vertex.size(), vertex, fragment);
    return fmt::format("{}/programs/{}", Device::CacheFolder(), Digest::ToHex(Digest::Sha256(Strings::AsBytes(all))));
}

/// The four bytes of the device's format, then what it gave.
bool LoadBinary(GLuint program, const std::string& path) {
    if (path.empty())
        return false;
    const Files::ReadResult<Bytes> stored = Files::ReadWithin(path, MAX_BINARY_BYTES);
    if (!stored || stored->size() <= sizeof(GLenum))
        return false;
    GLenum format = 0;
    std::memcpy(&format, stored->data(), sizeof format);
    glProgramBinary(program, format, stored->data() + sizeof format,
                    static_cast<GLsizei>(stored->size() - sizeof format));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A refused one (damaged, or of a device updated in place) leaves the program as it was: it is compiled instead.
    while (glGetError() != GL_NO_ERROR) {
    }
    return linked == GL_TRUE;
}

void StoreBinary(GLuint program, const std::string& path) {
    if (path.empty())
        return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || static_cast<size_t>(length) > MAX_BINARY_BYTES)
        return;
    Bytes binary(sizeof(GLenum) + static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data() + sizeof format);
    if (written <= 0)
        return;
    std::memcpy(binary.data(), &format, sizeof format);
    binary.resize(sizeof format + static_cast<size_t>(written));
    // Only time is lost without it: the next run compiles the program again.
    if (const Status stored = Files::Store(path, binary); !stored)
        Log::Warning("A compiled shader was not kept for the next run: {}", stored.Error());
}

} // namespace

bool GlProgram::CanBeKept() {
    static const bool hasFormats = [] {
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        return formats > 0;
    }();
    return hasFormats;
}

int GlProgram::CompiledCount() {
    return s_Compiled;
}

bool GlProgram::IsCompilerAwake() {
    return s_IsCompilerAwake;
}

void GlProgram::EndFrame() {
    if (s_Compiled != s_CompiledByLastFrame) {
        s_CompiledByLastFrame = s_Compiled;
        return;
    }
    // Woken, the compiler holds some 7 MB of the heap (its built-in functions) until it is given back, which costs
    // about 2 ms; waking it again costs some 7 ms more on the next compile. Given back once a frame has compiled
    // nothing after one that did, a scene's programs, compiled in the frames where it starts, wake it once, and what
    // it held serves the scene's own allocations instead of adding to them.
    if (std::exchange(s_IsCompilerAwake, false))
        glReleaseShaderCompiler();
}

GlProgram& GlProgram::For(const Shader& shader, const Variant& variant) {
    if (!shader.m_DeviceCopy)
        shader.m_DeviceCopy = std::make_unique<CompiledVariants>();
    auto& programs = static_cast<CompiledVariants&>(*shader.m_DeviceCopy).programs;
    return programs.try_emplace(variant, shader, variant).first->second;
}

GlProgram::GlProgram(const Shader& shader, const Variant& variant) {
    const std::string heading = Heading(shader, variant);
    const std::string_view vertexCode = shader.m_VertexCode.empty() ? PLAIN_VERTEX_CODE : shader.m_VertexCode;
    const std::string vertex = fmt::format("{}#define VARYING out\n{}{}{}", heading,
                                           ShaderFileText("VertexPrelude.glsl"), shader.m_SharedCode, vertexCode);
    const std::string fragment =
        fmt::format("{}#define VARYING in\n{}{}{}", heading, ShaderFileText("FragmentPrelude.glsl"),
                    shader.m_SharedCode, shader.m_FragmentCode);
    // The device's compiler, once woken, holds some 7 MB for the rest of the run (and its code is paged in): a program
    // that the device made before is given back to it as it made it, and nothing is compiled.
    const std::string binaryPath = BinaryPathOf(vertex, fragment);
    if (!LoadBinary(m_Program, binaryPath)) {
        ++s_Compiled;
        s_IsCompilerAwake = true;
        AttachStage(m_Program, GL_VERTEX_SHADER, vertex, shader);
        AttachStage(m_Program, GL_FRAGMENT_SHADER, fragment, shader);
        if (!binaryPath.empty())
            glProgramParameteri(m_Program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(m_Program);
        GLint linked = GL_FALSE;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
        if (!linked) {
            char log[MAX_LOG_LENGTH] = "";
            glGetProgramInfoLog(m_Program, sizeof log, nullptr, log);
            throw std::runtime_error(fmt::format("shader '{}' does not link: {}", shader.Name(), log));
        }
        StoreBinary(m_Program, binaryPath);
    }
    FindUniforms();
}

void GlProgram::FindUniforms() {
    m_Model = glGetUniformLocation(m_Program, "u_Model");
    m_ViewProjection = glGetUniformLocation(m_Program, "u_ViewProjection");
    m_Tint = glGetUniformLocation(m_Program, "u_Tint");
    m_Eye = glGetUniformLocation(m_Program, "u_Eye");
    m_Forward = glGetUniformLocation(m_Program, "u_Forward");
    m_TargetSize = glGetUniformLocation(m_Program, "u_TargetSize");

    glUseProgram(m_Program);
    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char buffer[128] = "";
        GLint arrayLength = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, i, sizeof buffer, nullptr, &arrayLength, &type, buffer);
        const std::string_view name(buffer, std::strcspn(buffer, "["));
        if (name.starts_with("u_"))
            continue;

        const GLint location = glGetUniformLocation(m_Program, buffer);
        if (type == GL_SAMPLER_2D) {
            glUniform1i(location, static_cast<GLint>(m_Textures.size()));
            m_Textures.emplace_back(name);
        } else {
            m_Numbers.push_back({name, location, type, arrayLength});
        }
    }
}

void GlProgram::Upload(const Uniform& uniform, std::span<const float> numbers) {
    // Materials share the program, so what this one leaves unset must not keep the last one's value.
    const int components = ComponentsOf(uniform.type);
    std::array<float, 16> padded{};
    if (std::ssize(numbers) < components) {
        if (uniform.type == GL_FLOAT_MAT4)
            padded = std::bit_cast<decltype(padded)>(Matrix4());
        std::ranges::copy(numbers, padded.begin());
        numbers = std::span(padded).first(components);
    }
    const int count = std::min(uniform.arrayLength, static_cast<int>(numbers.size()) / components);
    switch (uniform.type) {
    case GL_FLOAT: glUniform1fv(uniform.location, count, numbers.data()); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform.location, count, numbers.data()); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform.location, count, numbers.data()); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform.location, count, numbers.data()); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, count, GL_FALSE, numbers.data()); break;
    default: glUniform1i(uniform.location, TruncToInt(numbers[0])); break;
    }
}

bool GlProgram::AddToPrint(const DrawCall& call, DrawPrint& print) const {
    ::AddToPrint(print, this);
    ::AddToPrint(print, static_cast<uint32_t>(m_Program));
    const Material& material = *call.material;
    for (const Uniform& uniform : m_Numbers) {
        const std::span<const float> numbers = material.GetNumbers(uniform.property);
        ::AddToPrint(print, numbers.size());
        for (const float number : numbers)
            ::AddToPrint(print, number);
    }
    for (const PropertyId texture : m_Textures) {
        const bool isReplaced = call.mainTexture && texture == Material::MainTextureId();
        const Texture* sampled = isReplaced ? call.mainTexture : material.GetTexture(texture).Get();
        const std::optional<uint64_t> revision = GlTexture::Revision(sampled ? *sampled : *Texture::White());
        if (!revision)
            return false;
        ::AddToPrint(print, *revision);
    }
    return true;
}

void GlProgram::Use(const DrawCall& call, const DrawView& view, Vector2 targetSize) {
    glUseProgram(m_Program);
    UploadMatrix(m_Model, call.transform);
    UploadMatrix(m_ViewProjection, view.viewProjection);
    glUniform4f(m_Tint, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
    glUniform3f(m_Eye, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(m_Forward, view.forward.x, view.forward.y, view.forward.z);
    glUniform2f(m_TargetSize, targetSize.x, targetSize.y);

    const Material& material = *call.material;
    if (std::exchange(m_Revision, material.Revision()) != material.Revision()) {
        for (const Uniform& uniform : m_Numbers)
            Upload(uniform, material.GetNumbers(uniform.property));
    }
    for (size_t unit = 0; unit < m_Textures.size(); ++unit) {
        const bool isReplaced = call.mainTexture && m_Textures[unit] == Material::MainTextureId();
        const Texture* texture = isReplaced ? call.mainTexture : material.GetTexture(m_Textures[unit]).Get();
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        GlTexture::Bind(texture ? *texture : *Texture::White());
    }
}
