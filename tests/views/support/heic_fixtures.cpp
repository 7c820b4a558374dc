#include "heic_fixtures.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace views_testing {

bool writeHeic(const QString& path, int width, int height) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
        }
    }
    const QString png = scratch.filePath(QStringLiteral("source.png"));
    if (!picture.save(png)) return false;
    QProcess encoder;
    encoder.start(QStringLiteral(HEIF_ENC_PROGRAM),
                  {QStringLiteral("-q"), QStringLiteral("60"), QStringLiteral("-o"), path, png});
    return encoder.waitForFinished(60000) && encoder.exitStatus() == QProcess::NormalExit &&
           encoder.exitCode() == 0 && QFile::exists(path);
}

}  // namespace views_testing
