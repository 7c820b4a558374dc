# Installs @material/material-color-utilities at VERSION under PREFIX with NPM, unless that
# version is already there. Run with: cmake -DNPM=... -DPREFIX=... -DVERSION=... -P <this file>
set(package_json "${PREFIX}/node_modules/@material/material-color-utilities/package.json")
if(EXISTS "${package_json}")
    file(READ "${package_json}" contents)
    string(JSON installed ERROR_VARIABLE json_error GET "${contents}" version)
    if(NOT json_error AND installed STREQUAL VERSION)
        return()
    endif()
endif()

file(MAKE_DIRECTORY "${PREFIX}")
execute_process(
    COMMAND "${NPM}" install --no-save --no-audit --no-fund --prefix "${PREFIX}"
            "@material/material-color-utilities@${VERSION}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "npm could not install @material/material-color-utilities@${VERSION}")
endif()
