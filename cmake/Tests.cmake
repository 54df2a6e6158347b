enable_testing()
pkg_check_modules(TEST REQUIRED gmock gtest)

add_precompiled_header(precompiled-tests tests/support/Precompiled.h)
add_folder(test-sources tests precompiled-tests)
foreach(target precompiled-tests test-sources)
    target_include_directories(${target} PRIVATE tests)
    target_compile_definitions(${target} PRIVATE
        TSUDOI_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TSUDOI_BUILD_DIR="${CMAKE_BINARY_DIR}")
endforeach()

add_executable(tsudoi-tests)
target_link_libraries(tsudoi-tests PRIVATE test-sources packer ${TEST_LIBRARIES})
# The tests' pages are laid out by the page process, which they find beside them.
add_dependencies(tsudoi-tests tsudoi-page)

# CTest runs each test file as one process. Its label is its folder under tests/ or tests/journeys/; these folders
# go under the label of the area that they belong to.
set(label_of_pack platform)
set(label_of_net data)
set(label_of_comic story)
set(label_of_soak game)
set(label_of_contentroom room)

file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR} tests/*Test.cpp tests/*Journey.cpp)
list(FILTER files EXCLUDE REGEX "^tests/support/")
foreach(file ${files})
    string(REGEX REPLACE "^tests/(journeys/)?([^/]+)/.*" "\\2" label ${file})
    if(DEFINED label_of_${label})
        set(label ${label_of_${label}})
    endif()
    string(REGEX REPLACE "^tests/(.*)\\.cpp" "\\1" name ${file})
    add_test(NAME ${name} COMMAND tsudoi-tests --gtest_brief=1 --under=${file})
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 600)
endforeach()

# A shown journey ends when its watcher stops it, on a display of its own.
add_test(NAME stop-shown COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1400x800x24"
                                 ${CMAKE_SOURCE_DIR}/tests/stop-shown.sh $<TARGET_FILE:tsudoi-tests>)
set_tests_properties(stop-shown PROPERTIES LABELS ui TIMEOUT 300)
