#include "scene_dump.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStringList>

namespace {

void collectTexts(const QQuickItem* item, qreal pixelRatio, QStringList& lines) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    const QPointF centre =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) * pixelRatio;
    const auto append = [&](QString text) {
        // One line per item, whatever line breaks the text holds.
        lines.append(QStringLiteral("%1\t%2,%3")
                         .arg(text.replace(QLatin1Char('\n'), QLatin1Char(' ')),
                              QString::number(qRound(centre.x())),
                              QString::number(qRound(centre.y()))));
    };
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) append(text.toString());
    // Buttons that show only an icon are found by their names.
    if (!item->objectName().isEmpty()) append(QLatin1Char('#') + item->objectName());
    for (const QQuickItem* child : item->childItems()) collectTexts(child, pixelRatio, lines);
}

}  // namespace

void SceneDump::attachIfAsked(QQuickWindow& view) {
    const QString folder = qEnvironmentVariable("OLVANE_ENGINE_DUMP");
    if (!folder.isEmpty()) new SceneDump(view, folder);
}

SceneDump::SceneDump(QQuickWindow& view, QString folder)
    : QObject(&view), _view(view), _folder(std::move(folder)) {
    // Once the drawing has settled: a picture per frame would slow the program down.
    _settle.setSingleShot(true);
    _settle.setInterval(300);
    connect(&_settle, &QTimer::timeout, this, [this] { write(); });
    connect(&view, &QQuickWindow::frameSwapped, &_settle, qOverload<>(&QTimer::start));
}

void SceneDump::write() {
    QStringList texts;
    collectTexts(_view.contentItem(), _view.devicePixelRatio(), texts);
    // Each written whole under a temporary name, so a reader never sees half of either; the
    // picture first, so it is never older than the texts a reader has just seen.
    QSaveFile picture(_folder + QStringLiteral("/view.png"));
    if (picture.open(QIODevice::WriteOnly) && _view.grabWindow().save(&picture, "PNG")) {
        picture.commit();
    }
    QSaveFile textFile(_folder + QStringLiteral("/texts.txt"));
    if (textFile.open(QIODevice::WriteOnly)) {
        textFile.write(texts.join(QLatin1Char('\n')).toUtf8());
        textFile.commit();
    }
}
