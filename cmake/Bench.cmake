add_folder(bench-sources bench precompiled)
if(TARGET bench-sources)
    target_include_directories(bench-sources PRIVATE bench tests)
    # The battle's benchmarks stand their battlers up as its tests do.
    target_sources(bench-sources PRIVATE tests/battle/BattleFixture.cpp)
    # The tour goes on into the scenes that need a server with the tests' answering model, which reports what it
    # cannot answer as a test's failure.
    pkg_check_modules(BENCH_MODEL REQUIRED gtest)
    file(GLOB served_model CONFIGURE_DEPENDS tests/support/ScriptedServer.cpp tests/support/ServedPlayer*.cpp
         tests/support/ServedRoom.cpp tests/support/ServedShop.cpp tests/support/ServedTown.cpp)
    target_sources(bench-sources PRIVATE ${served_model} tests/support/Target.cpp)
    # An https request is timed against the tests' own server.
    target_sources(bench-sources PRIVATE tests/support/TlsServer.cpp tests/support/WorldTest.cpp)
    add_executable(tsudoi-bench)
    target_link_libraries(tsudoi-bench PRIVATE bench-sources game benchmark ${BENCH_MODEL_LIBRARIES})
    add_dependencies(tsudoi-bench tsudoi-page)
endif()
