# Every .glsl file under src/ is built into the programs.
file(GLOB_RECURSE shaders CONFIGURE_DEPENDS src/*.glsl)
add_custom_command(
    OUTPUT ShaderFiles.cpp
    COMMAND ${CMAKE_COMMAND} "-DSHADERS=${shaders}" -DOUTPUT=ShaderFiles.cpp -P ${CMAKE_SOURCE_DIR}/cmake/EmbedShaders.cmake
    DEPENDS ${shaders} cmake/EmbedShaders.cmake
    VERBATIM)
target_sources(src-platform PRIVATE ${CMAKE_BINARY_DIR}/ShaderFiles.cpp)
