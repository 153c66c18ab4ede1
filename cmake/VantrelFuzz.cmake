# vantrel_add_fuzzer(NAME SOURCES src... LIBS lib... CORPUS dir)
# The sources define LLVMFuzzerTestOneInput. Every build gets NAME-replay, which feeds each file
# of the corpus to that function once, registered with ctest; with -DVANTREL_BUILD_FUZZ=ON and
# clang as the compiler, NAME itself is also built as a libFuzzer target (scripts/fuzz runs it).
function(vantrel_add_fuzzer name)
    cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    # The replaying main() is compiled once for all replays.
    if(NOT TARGET vantrel_fuzz_replay_main)
        add_library(vantrel_fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
    endif()
    add_executable(${name}-replay ${F_SOURCES})
    target_link_libraries(${name}-replay PRIVATE vantrel_fuzz_replay_main ${F_LIBS})
    if(VANTREL_BUILD_TESTS)
        add_test(NAME ${name}-replay COMMAND ${name}-replay ${F_CORPUS})
        set_tests_properties(${name}-replay PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    if(VANTREL_BUILD_FUZZ)
        add_executable(${name} ${F_SOURCES})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_libraries(${name} PRIVATE ${F_LIBS})
    endif()
endfunction()
