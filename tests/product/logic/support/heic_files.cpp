/*
 * Makes small real HEIC files: a grey raw picture is written into a throwaway folder, and
 * heif-enc, found through TULVIO_HEIF_ENC, encodes it to the requested path. Each ASSERT only
 * returns from makeHeic, so a failure marks the test failed while the caller keeps running.
 */
#include "support/heic_files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace logic_testing {

namespace {

// A grey 64 x 48 picture in the YUV4MPEG2 format, which heif-enc reads without any image library.
QByteArray y4mPicture() {
    constexpr int width = 64;
    constexpr int height = 48;
    QByteArray bytes = QByteArray("YUV4MPEG2 W64 H48 F25:1 Ip A1:1 C420jpeg\nFRAME\n");
    // In the 4:2:0 layout, 3072 luma bytes are followed by two quarter-size chroma planes, 1536
    // bytes together, at the neutral value 128.
    bytes += QByteArray(width * height, char(120));
    bytes += QByteArray(width * height / 2, char(128));
    return bytes;
}

}  // namespace

void makeHeic(const QString& path) {
    QTemporaryDir work;
    const QString picture = work.filePath("picture.y4m");
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(y4mPicture());
    file.close();
    QDir().mkpath(QFileInfo(path).path());

    QProcess encoder;
    encoder.start(TULVIO_HEIF_ENC, {"-q", "50", picture, "-o", path});
    ASSERT_TRUE(encoder.waitForFinished(60000)) << encoder.errorString().toStdString();
    ASSERT_EQ(encoder.exitCode(), 0) << encoder.readAllStandardError().toStdString();
    ASSERT_TRUE(QFileInfo::exists(path));
}

}  // namespace logic_testing
