#include "platform/render/gl/GlProgram.h"

#include "platform/render/ShaderFiles.h"
#include "platform/render/gl/GlTexture.h"

#include <GLES3/gl3.h>
#include <map>

namespace {

constexpr std::string_view PLAIN_VERTEX_CODE = "void main() { PlainVertex(); }\n";
constexpr size_t MAX_LOG_LENGTH = 2048;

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

} // namespace

GlProgram& GlProgram::For(const Shader& shader, const Variant& variant) {
    if (!shader.m_DeviceCopy)
        shader.m_DeviceCopy = std::make_unique<CompiledVariants>();
    auto& programs = static_cast<CompiledVariants&>(*shader.m_DeviceCopy).programs;
    return programs.try_emplace(variant, shader, variant).first->second;
}

GlProgram::GlProgram(const Shader& shader, const Variant& variant) {
    const std::string heading = Heading(shader, variant);
    const std::string_view vertexCode = shader.m_VertexCode.empty() ? PLAIN_VERTEX_CODE : shader.m_VertexCode;
    AttachStage(m_Program, GL_VERTEX_SHADER,
                fmt::format("{}#define VARYING out\n{}{}{}", heading, ShaderFileText("VertexPrelude.glsl"),
                            shader.m_SharedCode, vertexCode),
                shader);
    AttachStage(m_Program, GL_FRAGMENT_SHADER,
                fmt::format("{}#define VARYING in\n{}{}{}", heading, ShaderFileText("FragmentPrelude.glsl"),
                            shader.m_SharedCode, shader.m_FragmentCode),
                shader);
    glLinkProgram(m_Program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[MAX_LOG_LENGTH] = "";
        glGetProgramInfoLog(m_Program, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("shader '{}' does not link: {}", shader.Name(), log));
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
