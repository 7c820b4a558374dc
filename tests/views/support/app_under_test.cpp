/*
 * Runs the real engine inside the test process and gives tests ways to look into its window. The
 * constructor prepares a fresh data folder, an optional settings.json and the environment, then
 * starts the engine with the command-line arguments. It waits until the item "screenshot-root"
 * exists and the window is exposed and active. The lookup helpers walk the view's item tree
 * through one pruning walker, and listedFiles reads the "sourceFiles" model of the Tulvio
 * singleton. The destructor stops the engine before clearing the environment it set.
 */
#include "app_under_test.h"

#include <QtQml/qqml.h>
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest/QTest>

#include <functional>

namespace views_testing {

namespace {

// Depth-first, parent before children; when `visit` returns false, that item's children are
// skipped but its siblings are still walked. A null item does nothing.
void walk(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit) {
    if (!item || !visit(item)) return;
    for (QQuickItem* child : item->childItems()) walk(child, visit);
}

}  // namespace

QList<QQuickItem*> visibleItems(QQuickItem* scope, const QString& objectName) {
    QList<QQuickItem*> found;
    walk(scope, [&](QQuickItem* item) {
        // A hidden item stops the descent, so nothing beneath it is collected.
        if (!item->isVisible()) return false;
        if (item->objectName() == objectName) found << item;
        return true;
    });
    return found;
}

AppUnderTest::AppUnderTest(const QString& locale, const QJsonObject& settings,
                           const QStringList& arguments) {
    EXPECT_TRUE(_dataDir.isValid());
    // The settings are written before the engine exists, so the program finds them when it first
    // reads its settings.
    if (!settings.isEmpty()) {
        QDir().mkpath(QFileInfo(settingsFile()).path());
        QFile file(settingsFile());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(settings).toJson());
    }
    qputenv("OLVANE_DATA_DIR", QFile::encodeName(_dataDir.path()));
    // An empty locale removes the variable, so a value set by an earlier test does not carry over.
    if (locale.isEmpty()) {
        qunsetenv("OLVANE_LOCALE");
    } else {
        qputenv("OLVANE_LOCALE", locale.toUtf8());
    }
    _engine = std::make_unique<olvane::engine::Engine>(olvane::engine::EngineProject{
        .dataFolder = QStringLiteral(TULVIO_APP_DATA_DIR),
        .entrypointArguments = arguments,
    });
    // An empty result means the engine started; otherwise it holds the message shown in the
    // failure.
    const auto failure = _engine->run();
    EXPECT_FALSE(failure.has_value()) << qPrintable(failure.value_or(QString()));
    // Polls for up to ten seconds. Activation is waited for but not checked, since a window
    // manager may refuse it.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return findItem(QStringLiteral("screenshot-root")); }, 10000));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view()));
    view().requestActivate();
    QTest::qWaitForWindowActive(&view());
}

AppUnderTest::~AppUnderTest() {
    // Reset explicitly, so the program has shut down while the data-folder variable still points
    // at the temporary folder.
    _engine.reset();
    qunsetenv("OLVANE_DATA_DIR");
    qunsetenv("OLVANE_LOCALE");
}

QString AppUnderTest::settingsFile() const {
    return QDir(_dataDir.path()).filePath(QStringLiteral("tulvio/settings.json"));
}

QJsonObject AppUnderTest::savedSettings() const {
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QQuickItem* AppUnderTest::findItem(const QString& objectName, QQuickItem* scope,
                                   bool visibleOnly) const {
    QQuickItem* found = nullptr;
    QQuickItem* start = scope ? scope : _engine->view().contentItem();
    walk(start, [&](QQuickItem* item) {
        // Once a match is found, every later call returns false, so the walk ends with the first
        // match in tree order.
        if (found) return false;
        if (visibleOnly && !item->isVisible()) return false;
        if (item->objectName() == objectName) {
            found = item;
            return false;
        }
        return true;
    });
    return found;
}

QQuickItem* AppUnderTest::item(const QString& objectName, QQuickItem* scope) const {
    QQuickItem* found = findItem(objectName, scope, true);
    EXPECT_NE(found, nullptr) << "no visible item " << qPrintable(objectName);
    return found;
}

QObject* AppUnderTest::object(const QString& objectName) const {
    // findChild searches QObject children recursively, so it reaches menus and dialogs that are
    // not in childItems().
    QObject* root = _engine->view().rootObject();
    return root ? root->findChild<QObject*>(objectName) : nullptr;
}

QObject* AppUnderTest::singleton(const char* uri, const char* name) const {
    const int typeId = qmlTypeId(uri, 1, 0, name);
    return _engine->view().engine()->singletonInstance<QObject*>(typeId);
}

QStringList AppUnderTest::listedFiles() const {
    const auto* files =
        singleton("Tulvio", "Tulvio")->property("sourceFiles").value<QAbstractItemModel*>();
    // The role number is looked up by its name, because the model's role numbers are not fixed
    // here.
    const int pathRole = files->roleNames().key("path");
    QStringList paths;
    for (int row = 0; row < files->rowCount(); ++row) {
        paths << files->data(files->index(row, 0), pathRole).toString();
    }
    return paths;
}

void AppUnderTest::click(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    // The centre is mapped to scene coordinates, which are the window coordinates that QTest
    // clicks at.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QString AppUnderTest::text(const QString& objectName, QQuickItem* scope) const {
    QQuickItem* found = item(objectName, scope);
    // A missing item has already failed the test in item(), so an empty text is returned.
    return found ? found->property("text").toString() : QString();
}

void AppUnderTest::saveScreenshot(const QString& name) {
    QDir().mkpath(QStringLiteral(TULVIO_SCREENSHOT_DIR));
    const QImage image = view().grabWindow();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir(QStringLiteral(TULVIO_SCREENSHOT_DIR)).filePath(name + ".png")));
}

}  // namespace views_testing
