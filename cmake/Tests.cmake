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
# The tests' pages are laid out by the page process, which they find beside them, and some run the game's own program.
add_dependencies(tsudoi-tests tsudoi-page tsudoi)

# CTest runs each test file as one process. Its label is its folder under tests/ or tests/journeys/; these folders
# go under the label of the area that they belong to.
set(label_of_pack platform)
set(label_of_net data)
set(label_of_comic story)
set(label_of_soak game)
set(label_of_contentroom room)

# A file whose tests take minutes runs as that many processes, each with a share of its tests, so that a parallel run
# does not wait on it at its end and none of them nears the time limit.
set(shares_of_journeys/game/ServedTourJourney 3)
set(shares_of_journeys/game/SystemLimitsJourney 3)

file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR} tests/*Test.cpp tests/*Journey.cpp)
list(FILTER files EXCLUDE REGEX "^tests/support/")
foreach(file ${files})
    string(REGEX REPLACE "^tests/(journeys/)?([^/]+)/.*" "\\2" label ${file})
    if(DEFINED label_of_${label})
        set(label ${label_of_${label}})
    endif()
    string(REGEX REPLACE "^tests/(.*)\\.cpp" "\\1" name ${file})
    if(DEFINED shares_of_${name})
        math(EXPR last "${shares_of_${name}} - 1")
        foreach(share RANGE ${last})
            add_test(NAME ${name}/${share} COMMAND tsudoi-tests --gtest_brief=1 --under=${file})
            set_tests_properties(${name}/${share} PROPERTIES LABELS ${label} TIMEOUT 600 ENVIRONMENT
                                 "GTEST_TOTAL_SHARDS=${shares_of_${name}};GTEST_SHARD_INDEX=${share}")
        endforeach()
    else()
        add_test(NAME ${name} COMMAND tsudoi-tests --gtest_brief=1 --under=${file})
        set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 600)
    endif()
endforeach()

# A shown journey ends when its watcher stops it, on a display of its own.
add_test(NAME stop-shown COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1400x800x24"
                                 ${CMAKE_SOURCE_DIR}/tests/stop-shown.sh $<TARGET_FILE:tsudoi-tests>)
set_tests_properties(stop-shown PROPERTIES LABELS ui TIMEOUT 300)

# A shown journey's screenshots look as approved on a laptop's screen and on one a little bigger than the game's.
foreach(screen 1280x720 1400x800)
    add_test(NAME shown-looks/${screen} COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 ${screen}x24"
                                                ${CMAKE_SOURCE_DIR}/tests/shown-looks.sh $<TARGET_FILE:tsudoi-tests>)
    set_tests_properties(shown-looks/${screen} PROPERTIES LABELS ui TIMEOUT 300)
endforeach()
