#pragma once

#include <span>
#include <string_view>

struct ShaderFile {
    /// Without its folder.
    std::string_view name;
    std::string_view text;
};

/// Every `.glsl` file under src/. The build generates the definition.
std::span<const ShaderFile> ShaderFiles();

/// Throws when there is no such file.
std::string_view ShaderFileText(std::string_view name);
