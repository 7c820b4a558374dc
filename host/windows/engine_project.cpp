/*
 * Builds the asset, ICU data and app library paths by appending fixed names to the root.
 */
#include "engine_project.h"

EngineProject::EngineProject(const std::wstring& root)
    : assets_path_(root + L"\\engine_assets"),
      icu_data_path_(root + L"\\icudtl.dat"),
      app_library_path_(root + L"\\app.so") {}
