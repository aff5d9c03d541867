# The four kinds of target of this project. A folder is a target: its sources are the .cpp files in and below it.

# kestrovan_library(<name> [FOLDER <folder>] [PUBLIC <libraries>...] [PRIVATE <libraries>...])
function(kestrovan_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" FOLDER "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # A folder that holds only its README so far is a target all the same, so that the folders after it can name it
    # before its first source arrives.
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# kestrovan_test(<folder> <libraries>...) builds <folder>_tests and gives ctest each of its cases.
function(kestrovan_test folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()

# kestrovan_benchmark(<name> <libraries>...) builds <name>Bench from <name>Bench.cpp.
function(kestrovan_benchmark name)
    add_executable(${name}Bench ${name}Bench.cpp)
    target_link_libraries(${name}Bench PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()

# kestrovan_fuzzer(<name> <libraries>...) builds <name>Fuzzer from <name>Fuzzer.cpp; ctest replays corpus/<name>.
function(kestrovan_fuzzer name)
    add_executable(${name}Fuzzer ${name}Fuzzer.cpp)
    target_link_libraries(${name}Fuzzer PRIVATE ${ARGN} fuzz_driver)
    add_dependencies(fuzzers ${name}Fuzzer)
    file(GLOB corpus CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}/*)
    if(NOT corpus)
        message(FATAL_ERROR "The fuzz target ${name} needs at least one input in fuzz/corpus/${name}.")
    endif()
    add_test(NAME fuzz.${name} COMMAND ${name}Fuzzer ${corpus})
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz)
endfunction()
