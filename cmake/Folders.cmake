# A target whose only job is to hold a precompiled header for others to reuse.
function(add_precompiled_header name header)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

# An object library of every source under a folder, so that self-registering types survive the link.
function(add_folder name folder precompiled)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_precompile_headers(${name} REUSE_FROM ${precompiled})
    endif()
endfunction()

# For number crunching that is too slow unoptimised, whatever the preset.
function(always_optimise)
    file(GLOB_RECURSE sources ${ARGN})
    set_source_files_properties(${sources} PROPERTIES
        SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS "-O2;-include;${CMAKE_SOURCE_DIR}/src/Precompiled.h")
endfunction()

always_optimise(src/platform/core/Quaternion.cpp)
always_optimise(src/platform/audio/Mixer.cpp src/platform/video/MovieFile.cpp src/pack/sound/Film.cpp
    src/pack/sound/Instrument.cpp src/pack/sound/Reverb.cpp src/pack/sound/Score.cpp src/pack/sound/Signal.cpp
    src/pack/sound/Speaker.cpp)
