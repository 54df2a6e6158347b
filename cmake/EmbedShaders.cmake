# Script: writes the GLSL files of SHADERS into the C++ file OUTPUT.
set(entries "")
foreach(shader ${SHADERS})
    get_filename_component(name ${shader} NAME)
    file(READ ${shader} text)
    string(APPEND entries "    {\"${name}\", R\"glsl(${text})glsl\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"platform/render/ShaderFiles.h\"

static constexpr ShaderFile FILES[] = {
${entries}};

std::span<const ShaderFile> ShaderFiles() {
    return FILES;
}
")
