# The Windows parts, cross-compiled with mingw-w64 as a project of their own (host/windows with
# its test programs) and run under Wine by ctest. Included by every test folder that needs them.
include_guard(GLOBAL)
include(ExternalProject)

find_program(TULVIO_WINE wine REQUIRED)
find_program(TULVIO_XVFB_RUN xvfb-run REQUIRED)

# Cached: the guard skips this file for the second folder that includes it.
set(TULVIO_WINDOWS_BUILD ${CMAKE_BINARY_DIR}/windows CACHE INTERNAL "")
set(TULVIO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE INTERNAL "")
set(TULVIO_WINE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/wine.sh CACHE INTERNAL "")

ExternalProject_Add(tulvio_windows
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/host/windows
    BINARY_DIR ${TULVIO_WINDOWS_BUILD}
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/host/windows/mingw-w64-toolchain.cmake
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DTULVIO_WINDOWS_TESTS=ON
    INSTALL_COMMAND ""
    # Its own build decides what is out of date.
    BUILD_ALWAYS ON
    LOG_CONFIGURE ON
    LOG_BUILD ON
    LOG_OUTPUT_ON_FAILURE ON)

# A fresh prefix for every test run; the tests share it one after the other.
add_test(NAME wine_prefix_setup COMMAND ${TULVIO_WINE_SCRIPT} ${TULVIO_WINE_PREFIX} setup)
add_test(NAME wine_prefix_cleanup COMMAND ${TULVIO_WINE_SCRIPT} ${TULVIO_WINE_PREFIX} cleanup)
set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine_prefix RESOURCE_LOCK wine)
set_tests_properties(wine_prefix_cleanup PROPERTIES FIXTURES_CLEANUP wine_prefix RESOURCE_LOCK wine)

# A Windows test program (a path inside the mingw build) run under Wine with a real X server;
# arguments after the program are handed to it.
function(add_wine_test name program)
    add_test(NAME ${name}
        COMMAND ${TULVIO_WINE_SCRIPT} ${TULVIO_WINE_PREFIX} run ${TULVIO_WINDOWS_BUILD}/${program}
                ${ARGN})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_prefix RESOURCE_LOCK wine)
endfunction()
