# The packer links the whole game, for its field tables. The tests link the packer, but for its main().
add_folder(src-pack src/pack precompiled)
get_target_property(sources src-pack SOURCES)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
set_target_properties(src-pack PROPERTIES SOURCES "${sources}")
target_include_directories(src-pack SYSTEM PRIVATE ${PACK_INCLUDES})
always_optimise(src/pack/pictures/Rasterizer.cpp src/assets/bundles/BundleCipher.cpp)

add_library(packer INTERFACE)
target_sources(packer INTERFACE $<TARGET_OBJECTS:src-pack>)
target_link_libraries(packer INTERFACE game ${PACK_LIBRARIES})

add_executable(tsudoi-pack src/pack/main.cpp)
target_precompile_headers(tsudoi-pack REUSE_FROM precompiled)
target_link_libraries(tsudoi-pack PRIVATE packer)

set(content_folders content)
if(TSUDOI_TESTS)
    list(APPEND content_folders tests/content)
endif()

# Always run: the packer sees for itself, in a few milliseconds, that nothing changed.
add_custom_target(content ALL
    COMMAND tsudoi-pack --out ${CMAKE_BINARY_DIR}/content ${content_folders}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing the content")
