add_folder(bench-sources bench precompiled)
if(TARGET bench-sources)
    target_include_directories(bench-sources PRIVATE bench tests)
    # The battle's benchmarks stand their battlers up as its tests do.
    target_sources(bench-sources PRIVATE tests/battle/BattleFixture.cpp)
    add_executable(tsudoi-bench)
    target_link_libraries(tsudoi-bench PRIVATE bench-sources game benchmark)
endif()
