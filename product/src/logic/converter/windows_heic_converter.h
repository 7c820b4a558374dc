#pragma once

#include "logic/converter/heic_converter.h"
#include "logic/models/file_name_case.h"

#include <utility>

namespace tulvio {

// Converts with the Windows imaging classes: each batch runs convert.ps1 once in Windows
// PowerShell. Stateless; every batch works in its own temporary folder. Built on every platform
// so its protocol is tested everywhere against a stand-in "powershell".
//
// PowerShell and cmd are started from the system folder by their full paths, never looked up on
// the search path: that lookup tries the working folder first, and a powershell.exe put beside
// the photos would run with the user's rights.
class WindowsHeicConverter : public HeicConverter {
public:
    // `systemFolder` is the Windows system folder (GetSystemDirectoryW); empty when unknown,
    // which fails every call. Windows compares file names without regard to letter case.
    explicit WindowsHeicConverter(QString systemFolder,
                                  FileNameCase fileNameCase = FileNameCase::insensitive)
        : _systemFolder(std::move(systemFolder)), _fileNameCase(fileNameCase) {}

    QFuture<std::vector<HeicOutcome>> convertBatch(const QStringList& files, Progress onProgress,
                                                   const QString& outDir, int quality,
                                                   std::shared_ptr<BatchStop> stop) override;
    // Opens the Microsoft Store page of "HEIF Image Extensions" through cmd's start command.
    QFuture<void> openHeifExtensionStore() override;

private:
    // The full path of a program of the system folder; throws when that folder is unknown.
    QString _systemProgram(const QString& relativePath) const;

    QString _systemFolder;
    FileNameCase _fileNameCase;
};

}  // namespace tulvio
