# The complete Windows program, included by the top-level CMakeLists.txt when it is configured
# with the Qt for Windows kit's qt-cmake: the app library with the core's and the product's
# Windows parts, the Qt Quick engine and its plug-ins, and the host; then the program laid out
# as installed in TULVIO_WINDOWS_PROGRAM_DIR.
set(TULVIO_WINDOWS_PROGRAM_DIR ${CMAKE_BINARY_DIR}/program CACHE PATH
    "Where the program is laid out as installed")

set(TULVIO_INSTALL_TREE ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TULVIO_INSTALL_TREE})

# The JSON library is header-only, but its package points at /usr/include, which must not reach
# the Windows compiler: only its own folder is offered.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/json-include/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/json-include)

add_subdirectory(core)
add_subdirectory(core/views)
add_subdirectory(product)
add_subdirectory(host/windows/engine)
add_subdirectory(host/windows/plugins)
add_subdirectory(host/windows)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_filename_component(tulvio_qt_kit "${Qt6_DIR}/../../.." ABSOLUTE)
file(GLOB tulvio_qml_files ${PROJECT_SOURCE_DIR}/core/views/*.qml ${PROJECT_SOURCE_DIR}/product/views/*.qml)
add_custom_target(windows_program ALL
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/lay_out_program.py
            --built ${TULVIO_INSTALL_TREE} --kit ${tulvio_qt_kit}
            --objdump ${CMAKE_OBJDUMP} --compiler ${CMAKE_CXX_COMPILER}
            --out ${TULVIO_WINDOWS_PROGRAM_DIR} ${tulvio_qml_files}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lay_out_program.py
    COMMENT "Laying the Windows program out as installed"
    VERBATIM)
add_dependencies(windows_program tulvio app olvane_engine
    file_dialogs_plugin screen_info_plugin window_manager_plugin)
