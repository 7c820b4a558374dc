#pragma once

#include "logic/converter/heic_converter.h"
#include "logic/models/file_name_case.h"

#include <QString>

namespace tulvio {

// Converts with tulvio-convert, the worker installed beside the program, which reads the same
// list file and prints the same result lines as the Windows script.
class LinuxHeicConverter : public HeicConverter {
public:
    // The worker beside the running executable.
    LinuxHeicConverter();
    // A given worker program, for tests and unusual installs.
    LinuxHeicConverter(QString workerPath, FileNameCase fileNameCase);

    QFuture<std::vector<HeicOutcome>> convertBatch(const QStringList& files, Progress onProgress,
                                                   const QString& outDir, int quality,
                                                   std::shared_ptr<BatchStop> stop) override;
    // Shows the HEVC decoder in the desktop's software centre, where there is one; completes
    // without doing anything otherwise.
    QFuture<void> openHeifExtensionStore() override;
    // True where GNOME Software is installed.
    bool canOpenHeifExtensionStore() const override;

private:
    QString _workerPath;
    FileNameCase _fileNameCase;
};

}  // namespace tulvio
