/*
 * Makes HEIC fixture files by drawing a QImage, saving it as a PNG in a scratch folder and running
 * the heif-enc program on that PNG. writeHeic draws a plain gradient. writePhoto paints a
 * landscape whose colours, sun position, hills and noise all depend on `seed`. Both functions
 * report only whether the encoder succeeded.
 */
#include "heic_fixtures.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>

namespace views_testing {

namespace {

bool encode(const QImage& picture, const QString& path, int quality) {
    // The scratch folder and its PNG are removed on return, after the encoder has finished with
    // them.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    const QString png = scratch.filePath(QStringLiteral("source.png"));
    if (!picture.save(png)) return false;
    QProcess encoder;
    encoder.start(QStringLiteral(HEIF_ENC_PROGRAM), {QStringLiteral("-q"), QString::number(quality),
                                                     QStringLiteral("-o"), path, png});
    // Success needs a normal exit, exit code 0 and the output file present, all within two
    // minutes.
    return encoder.waitForFinished(120000) && encoder.exitStatus() == QProcess::NormalExit &&
           encoder.exitCode() == 0 && QFile::exists(path);
}

}  // namespace

bool writeHeic(const QString& path, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division keeps each channel below 255: with width 320, x = 319 gives 319 *
            // 255 / 320 = 254.
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
        }
    }
    return encode(picture, path, 60);
}

bool writePhoto(const QString& path, int seed) {
    const int width = 1600;
    const int height = 1200;
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height * 0.6);
    // With seed 0 the sky runs from (70, 130, 200) at the top to (235, 200, 170); seed 1 starts at
    // (80, 130, 185).
    sky.setColorAt(0, QColor(70 + 10 * seed, 130, 200 - 15 * seed));
    sky.setColorAt(1, QColor(235, 200 - 10 * seed, 170));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 200));
    // The sun's centre moves right with the seed: x = 480 for seed 0 and 800 for seed 1.
    painter.drawEllipse(QPointF(width * (0.3 + 0.2 * seed), height * 0.3), 70, 70);
    const QColor hills[] = {QColor(90, 120, 110), QColor(60, 110, 70), QColor(40, 85, 45)};
    // Layers are painted back to front; each lies lower (0.5, 0.62, then 0.74 of the height) and
    // darker, covering the one before it.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath ridge;
        ridge.moveTo(0, height);
        for (int x = 0; x <= width; x += 8) {
            ridge.lineTo(x, height * (0.5 + 0.12 * layer) +
                                40 * std::sin(x / (180.0 - 40 * layer) + layer + seed) +
                                20 * std::sin(x / 53.0 + 2 * layer));
        }
        ridge.lineTo(width, height);
        ridge.closeSubpath();
        QLinearGradient shade(0, height * 0.5, 0, height);
        shade.setColorAt(0, hills[layer].lighter(120));
        shade.setColorAt(1, hills[layer].darker(130));
        painter.fillPath(ridge, shade);
    }
    painter.end();
    // Seeded with `seed`, so the same seed always gives the same noise. bounded(7) gives 0 to 6,
    // so n runs from -3 to 3 and is clamped per channel.
    QRandomGenerator noise(static_cast<quint32>(seed));
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = static_cast<int>(noise.bounded(7)) - 3;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    return encode(picture, path, 80);
}

}  // namespace views_testing
