#pragma once

#include "logic/converter/heic_converter.h"
#include "logic/models/file_name_case.h"

namespace tulvio {

// Converts with the Windows imaging classes: each batch runs convert.ps1 once in Windows
// PowerShell. Stateless; every batch works in its own temporary folder. Built on every platform
// so its protocol is tested everywhere against a stand-in "powershell".
class WindowsHeicConverter : public HeicConverter {
public:
    // Windows compares file names without regard to letter case.
    explicit WindowsHeicConverter(FileNameCase fileNameCase = FileNameCase::insensitive)
        : _fileNameCase(fileNameCase) {}

    QFuture<std::vector<HeicOutcome>> convertBatch(const QStringList& files, Progress onProgress,
                                                   const QString& outDir, int quality,
                                                   std::shared_ptr<BatchStop> stop) override;
    // Opens the Microsoft Store page of "HEIF Image Extensions" through cmd's start command.
    QFuture<void> openHeifExtensionStore() override;

private:
    FileNameCase _fileNameCase;
};

}  // namespace tulvio
