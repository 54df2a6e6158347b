#pragma once

#include "platform/render/Shader.h"

/// Reads the `//!` directives of a shader's source and deals its other lines to the stages.
class ShaderParser {
public:
    explicit ShaderParser(Shader& shader) : m_Shader(shader), m_Code(&shader.m_SharedCode) {}

    void Parse(std::string_view source);

private:
    using Words = std::span<const std::string>;
    /// The words that may stand for the numbers 0, 1, 2...
    using Names = std::span<const std::string_view>;

    void ParseDirective(std::string_view directive, Words arguments);
    void ParseState(std::string_view directive, Words arguments);
    std::vector<ShaderPass::Setting> ParseSettings(Words arguments, std::initializer_list<Names> namesByPlace) const;
    float ParseNumber(const std::string& word) const;
    [[noreturn]] void Fail(std::string_view reason) const;

    Shader& m_Shader;
    std::string* m_Code;
    std::string m_Line;
};
