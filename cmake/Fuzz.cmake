# One program for each family of readers of outside input: fuzz/<Family>Fuzz.cpp becomes fuzz-<family>, which
# shares fuzz/support/. CTest runs each for a few seconds under the label "fuzz" (tools/fuzz.sh says how long).
enable_testing()

file(GLOB support CONFIGURE_DEPENDS fuzz/support/*.cpp)
# A reader that the game uses only inside a running scene starts the game as the benchmarks do.
add_library(fuzz-support OBJECT ${support} bench/Launch.cpp)
target_precompile_headers(fuzz-support REUSE_FROM precompiled)
target_include_directories(fuzz-support PUBLIC fuzz bench)
target_compile_definitions(fuzz-support PRIVATE TSUDOI_BUILD_DIR="${CMAKE_BINARY_DIR}")

add_custom_target(fuzz)
file(GLOB targets CONFIGURE_DEPENDS fuzz/*Fuzz.cpp)
foreach(file ${targets})
    get_filename_component(family ${file} NAME_WE)
    string(REGEX REPLACE "Fuzz$" "" family ${family})
    string(TOLOWER ${family} family)
    add_executable(fuzz-${family} ${file})
    target_precompile_headers(fuzz-${family} REUSE_FROM precompiled)
    target_link_libraries(fuzz-${family} PRIVATE fuzz-support game)
    target_link_options(fuzz-${family} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz fuzz-${family})
    add_test(NAME fuzz/${family} COMMAND ${CMAKE_SOURCE_DIR}/tools/fuzz.sh $<TARGET_FILE:fuzz-${family}>)
    set_tests_properties(fuzz/${family} PROPERTIES LABELS fuzz TIMEOUT 900)
endforeach()
# The pages are laid out as the page process lays them out, so an input runs out of time where the process would:
# at its processor time and its deadline, 5 s.
set_tests_properties(fuzz/pages PROPERTIES ENVIRONMENT TSUDOI_FUZZ_LIMITS=-timeout=5)
# An answer over TCP runs to 64 KiB, and the resolver reads any of them at little cost to its thread, on which the
# game's own lookups wait their turn: one that takes a second is a fault.
set_tests_properties(fuzz/names PROPERTIES ENVIRONMENT "TSUDOI_FUZZ_LIMITS=-timeout=1 -max_len=65535")
