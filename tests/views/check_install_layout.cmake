# Installs the build into a fresh prefix and checks that the program's files land where the
# program looks for them: the executable, the engine and the worker side by side, the app
# library in data/ beside them.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/tulvio bin/libolvane_engine.so bin/tulvio-convert bin/data/app.so)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "the installed program lacks ${file}")
    endif()
endforeach()
# The executable finds the engine beside itself wherever it is installed.
execute_process(COMMAND ldd "${PREFIX}/bin/tulvio" OUTPUT_VARIABLE libraries)
if(NOT libraries MATCHES "libolvane_engine.so => ${PREFIX}/bin/libolvane_engine.so")
    message(FATAL_ERROR "the installed tulvio does not load the engine beside it:\n${libraries}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
