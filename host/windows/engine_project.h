#pragma once

#include <string>
#include <vector>

// What the engine is to load: its asset folder, its ICU data and the app library, all under one
// root, and the arguments for the app library's entry point.
class EngineProject {
public:
    explicit EngineProject(const std::wstring& root);

    const std::wstring& AssetsPath() const { return assets_path_; }
    const std::wstring& IcuDataPath() const { return icu_data_path_; }
    const std::wstring& AppLibraryPath() const { return app_library_path_; }
    // Empty: the app library's default entry point.
    const std::string& Entrypoint() const { return entrypoint_; }
    const std::vector<std::string>& EntrypointArguments() const { return entrypoint_arguments_; }
    void SetEntrypointArguments(std::vector<std::string> arguments) {
        entrypoint_arguments_ = std::move(arguments);
    }
    int GraphicsOption() const { return graphics_option_; }
    int ThreadOption() const { return thread_option_; }

private:
    std::wstring assets_path_;
    std::wstring icu_data_path_;
    std::wstring app_library_path_;
    std::string entrypoint_;
    std::vector<std::string> entrypoint_arguments_;
    int graphics_option_ = 0;
    int thread_option_ = 0;
};
