# The Windows deliverables, made by scripts/package-windows.sh from a program folder laid out as
# installed: `cmake --build build --target windows_packages` (or `make windows`) leaves
# tulvio-<version>-windows-x64.zip and Tulvio-<version>-setup-x64.exe in the build folder.
# Needs the mingw build of host/windows (tests/support/win32/wine_tests.cmake).
include_guard(GLOBAL)
include(${PROJECT_SOURCE_DIR}/tests/support/win32/wine_tests.cmake)

# The program folder the deliverables are made of, and the target that lays it out: the complete
# program when a Qt for Windows kit is at hand (host/windows/qt_kit.cmake). Without one, the host
# with its stand-in engine and plug-ins and an empty app library, which is all the stand-in looks
# for: enough to test the installer, nothing to hand to a user.
if(TULVIO_WINDOWS_PROGRAM)
    set(TULVIO_WINDOWS_PROGRAM_DIR ${TULVIO_WINDOWS_PROGRAM} CACHE INTERNAL "")
    set(program_target tulvio_windows_program)
else()
    set(TULVIO_WINDOWS_PROGRAM_DIR ${CMAKE_BINARY_DIR}/windows-standin-program CACHE INTERNAL "")
    set(program_target tulvio_windows_standin_program)
    set(standin_files tulvio.exe olvane_engine.dll file_dialogs_plugin.dll screen_info_plugin.dll
        window_manager_plugin.dll)
    list(TRANSFORM standin_files PREPEND ${TULVIO_WINDOWS_BUILD}/bin/)
    add_custom_target(tulvio_windows_standin_program ALL
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${TULVIO_WINDOWS_PROGRAM_DIR}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TULVIO_WINDOWS_PROGRAM_DIR}/data
        COMMAND ${CMAKE_COMMAND} -E copy ${standin_files} ${TULVIO_WINDOWS_PROGRAM_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${TULVIO_WINDOWS_PROGRAM_DIR}/data/app.so
        COMMENT "Laying out the Windows program with the stand-in engine")
    add_dependencies(tulvio_windows_standin_program tulvio_windows)
endif()

set(TULVIO_WINDOWS_PACKAGE_COMMAND
    ${PROJECT_SOURCE_DIR}/scripts/package-windows.sh ${TULVIO_WINDOWS_PROGRAM_DIR}
    ${PROJECT_VERSION} ${TULVIO_WINDOWS_BUILD}/tulvio.ico ${CMAKE_BINARY_DIR}
    CACHE INTERNAL "")
set(TULVIO_WINDOWS_INSTALLER ${CMAKE_BINARY_DIR}/Tulvio-${PROJECT_VERSION}-setup-x64.exe
    CACHE INTERNAL "")
set(TULVIO_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/tulvio-${PROJECT_VERSION}-windows-x64.zip
    CACHE INTERNAL "")
add_custom_target(windows_packages
    COMMAND ${TULVIO_WINDOWS_PACKAGE_COMMAND}
    DEPENDS ${program_target}
    COMMENT "Making the Windows zip and installer"
    VERBATIM)
