# vantrel_add_test(NAME SOURCES src... LIBS lib...)
# A Qt Test executable registered with ctest. Every test runs offscreen with its own home,
# configuration and data folders below the build tree, so it never touches the user's files.
function(vantrel_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;WRAPPER" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    target_compile_definitions(${name} PRIVATE
        VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        VANTREL_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
    # WRAPPER: a command the test runs under, such as dbus-run-session for a private bus.
    if(T_WRAPPER)
        add_test(NAME ${name} COMMAND ${T_WRAPPER} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set(home ${CMAKE_BINARY_DIR}/test-home/${name})
    file(MAKE_DIRECTORY ${home})
    set_tests_properties(${name} PROPERTIES
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_CACHE_HOME=${home}/.cache;XDG_RUNTIME_DIR=${home}/run;VANTREL_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()

# vantrel_add_bench(NAME SOURCES src... LIBS lib...): a Google Benchmark executable.
function(vantrel_add_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
endfunction()

# vantrel_add_subfolders()
# Adds every folder below the current one that has a CMakeLists.txt: the test and benchmark
# trees keep one folder per subsystem, and a new folder takes part by itself.
function(vantrel_add_subfolders)
    file(GLOB dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(dir ${dirs})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
