#pragma once

#include "engine.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace views_testing {

// The program as the host runs it, in this process: the real engine loads the real app library
// from the build's data folder and shows its window on the test's X server. The data folder is
// a fresh temporary one, so the user's settings are never touched.
class AppUnderTest {
public:
    // `locale` goes to OLVANE_LOCALE when given; `settings` is written to settings.json first;
    // `arguments` are the program's command-line arguments.
    explicit AppUnderTest(const QString& locale = {}, const QJsonObject& settings = {},
                          const QStringList& arguments = {});
    ~AppUnderTest();

    QQuickView& view() { return _engine->view(); }
    QString dataDir() const { return _dataDir.path(); }
    // Where the program keeps its settings inside the data folder.
    QString settingsFile() const;
    // settings.json as saved so far (empty when there is none).
    QJsonObject savedSettings() const;

    // The visible item with this object name, under `scope` (the whole window by default);
    // fails the test when there is none.
    QQuickItem* item(const QString& objectName, QQuickItem* scope = nullptr) const;
    // Any item with this name, visible or not; null when there is none.
    QQuickItem* findItem(const QString& objectName, QQuickItem* scope = nullptr,
                         bool visibleOnly = false) const;
    // A non-visual object (a menu, a dialog) declared with this name.
    QObject* object(const QString& objectName) const;
    // The view model behind the QML singleton of that name ("Tulvio", "Frame").
    QObject* singleton(const char* uri, const char* name) const;
    // The paths in the converter screen's file list, in list order.
    QStringList listedFiles() const;

    void click(QQuickItem* item);
    QString text(const QString& objectName, QQuickItem* scope = nullptr) const;
    // A grab of the whole window, saved under the build's screenshot folder.
    void saveScreenshot(const QString& name);

private:
    QTemporaryDir _dataDir;
    QByteArray _previousLocale;
    std::unique_ptr<olvane::engine::Engine> _engine;
};

// The items with that object name under `scope` that are visible, in tree order.
QList<QQuickItem*> visibleItems(QQuickItem* scope, const QString& objectName);

}  // namespace views_testing
