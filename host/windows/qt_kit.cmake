# Finds the Qt for Windows kit and, with one, builds the complete Windows program with it (the
# kit's toolchain, Debian's host Qt tools) and lays it out as installed in
# build/windows-program/. Sets TULVIO_WINDOWS_PROGRAM to that folder, or empty without a kit
# and TULVIO_WINDOWS_PROGRAM_MISSING to why.
include_guard(GLOBAL)
include(ExternalProject)

set(tulvio_kit_default "")
if(DEFINED ENV{TULVIO_QT_WINDOWS_KIT})
    set(tulvio_kit_default "$ENV{TULVIO_QT_WINDOWS_KIT}")
elseif(EXISTS ${PROJECT_SOURCE_DIR}/../shared/qt-windows)
    get_filename_component(tulvio_kit_default ${PROJECT_SOURCE_DIR}/../shared/qt-windows ABSOLUTE)
endif()
set(TULVIO_QT_WINDOWS_KIT "${tulvio_kit_default}" CACHE PATH
    "Qt for Windows: the kit archive qt-6.4.2-windows-x64-mingw.tar.xz, a folder holding it, or an unpacked kit (a folder with bin/qt-cmake)")

set(tulvio_kit_archive_name qt-6.4.2-windows-x64-mingw.tar.xz)
set(tulvio_kit "")
set(tulvio_kit_archive "")
if(TULVIO_QT_WINDOWS_KIT STREQUAL "")
    set(TULVIO_WINDOWS_PROGRAM_MISSING "no Qt for Windows kit: set TULVIO_QT_WINDOWS_KIT (CMake or environment) to the kit")
elseif(EXISTS ${TULVIO_QT_WINDOWS_KIT}/bin/qt-cmake)
    set(tulvio_kit ${TULVIO_QT_WINDOWS_KIT})
elseif(EXISTS ${TULVIO_QT_WINDOWS_KIT}/${tulvio_kit_archive_name})
    set(tulvio_kit_archive ${TULVIO_QT_WINDOWS_KIT}/${tulvio_kit_archive_name})
elseif(TULVIO_QT_WINDOWS_KIT MATCHES "\\.tar\\.xz$" AND EXISTS ${TULVIO_QT_WINDOWS_KIT})
    set(tulvio_kit_archive ${TULVIO_QT_WINDOWS_KIT})
else()
    set(TULVIO_WINDOWS_PROGRAM_MISSING "TULVIO_QT_WINDOWS_KIT=${TULVIO_QT_WINDOWS_KIT} is neither a kit folder with bin/qt-cmake nor ${tulvio_kit_archive_name}")
endif()

if(tulvio_kit_archive)
    # Unpacked once into the build folder, and again only when the archive changes.
    set(unpacked ${CMAKE_BINARY_DIR}/qt-windows-kit)
    file(SHA256 ${tulvio_kit_archive} archive_hash)
    set(stamp_text "")
    if(EXISTS ${unpacked}/unpacked-from)
        file(READ ${unpacked}/unpacked-from stamp_text)
    endif()
    if(NOT stamp_text STREQUAL archive_hash)
        message(STATUS "Unpacking ${tulvio_kit_archive}")
        file(REMOVE_RECURSE ${unpacked})
        file(ARCHIVE_EXTRACT INPUT ${tulvio_kit_archive} DESTINATION ${unpacked})
        file(WRITE ${unpacked}/unpacked-from ${archive_hash})
    endif()
    file(GLOB tulvio_kit_bins ${unpacked}/*/bin/qt-cmake)
    list(GET tulvio_kit_bins 0 qt_cmake)
    get_filename_component(tulvio_kit ${qt_cmake}/../.. ABSOLUTE)
endif()

if(tulvio_kit)
    set(TULVIO_WINDOWS_PROGRAM ${CMAKE_BINARY_DIR}/windows-program CACHE INTERNAL "")
    set(TULVIO_WINDOWS_PROGRAM_MISSING "" CACHE INTERNAL "")
    ExternalProject_Add(tulvio_windows_program
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${CMAKE_BINARY_DIR}/windows-qt
        CMAKE_ARGS
            -DCMAKE_TOOLCHAIN_FILE=${tulvio_kit}/lib/cmake/Qt6/qt.toolchain.cmake
            -DCMAKE_BUILD_TYPE=Release
            -DTULVIO_WEBSITE_URL=${TULVIO_WEBSITE_URL}
            -DTULVIO_WINDOWS_PROGRAM_DIR=${TULVIO_WINDOWS_PROGRAM}
        INSTALL_COMMAND ""
        # Its own build decides what is out of date.
        BUILD_ALWAYS ON
        LOG_CONFIGURE ON
        LOG_BUILD ON
        LOG_OUTPUT_ON_FAILURE ON)
else()
    set(TULVIO_WINDOWS_PROGRAM "" CACHE INTERNAL "")
    set(TULVIO_WINDOWS_PROGRAM_MISSING "${TULVIO_WINDOWS_PROGRAM_MISSING}" CACHE INTERNAL "")
    message(STATUS "Windows program not built, its tests skipped: ${TULVIO_WINDOWS_PROGRAM_MISSING}")
endif()
