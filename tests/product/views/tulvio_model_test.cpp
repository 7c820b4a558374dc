/*
 * Checks TulvioModel's source list, results list and change signals against a ScriptedConverter
 * whose calls the test drives by hand. The fixture installs the app spec, in-memory settings and
 * the converter as provider overrides in one scope, then builds the model on that scope. Tests add
 * files and call convertAll. They then push progress or finish a call through converter->calls and
 * read rows back by role name.
 */
#include "tulvio_model.h"
#include "app/app_providers.h"
#include "di/heic_converter_provider.h"
#include "memory_settings.h"
#include "support/qstring_printer.h"
#include "support/scripted_converter.h"
#include "tulvio_app_spec.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tulvio;
using logic_testing::ScriptedConverter;

namespace {

class TulvioModelTest : public ::testing::Test {
protected:
    // converter is declared before scope, so it is already built when its pointer is handed to
    // heicConverterProvider here. Reordering the members would pass an empty pointer.
    TulvioModelTest()
        : scope({olvane::appSpecProvider.overrideWithValue(tulvioAppSpec()),
                 olvane::settingsServiceProvider.overrideWithValue(
                     std::make_shared<testing_support::MemorySettings>()),
                 heicConverterProvider.overrideWithValue(converter)}),
          model(scope) {
        // Calls stay open until a test completes them, so the model can be observed while it is
        // busy.
        converter->finishAtOnce = false;
    }

    std::shared_ptr<ScriptedConverter> converter = std::make_shared<ScriptedConverter>();
    olvane::state::Scope scope;
    TulvioModel model;
};

}  // namespace

namespace {

// Maps a role name to its key through roleNames, using -1 when the name is absent, and reads that
// row's data as text.
QString roleOf(QAbstractItemModel* rows, int row, const char* role) {
    const int key = rows->roleNames().key(role, -1);
    return rows->data(rows->index(row, 0), key).toString();
}

}  // namespace

// Two addFiles calls give two rowsInserted signals and removal gives one rowsRemoved for that row.
// Progress and completion of a job must never reset or change the source list.
TEST_F(TulvioModelTest, TheFileListHearsOfRowsAddedAndRemovedOnly) {
    QAbstractItemModel* files = model.sourceFiles();
    QSignalSpy inserted(files, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(files, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(files, &QAbstractItemModel::modelReset);
    QSignalSpy changed(files, &QAbstractItemModel::dataChanged);

    model.addFiles({"/photos/a.heic", QUrl::fromLocalFile("/photos/b.heic")});
    model.addFiles({"/photos/c.heic"});
    ASSERT_EQ(files->rowCount(), 3);
    EXPECT_EQ(roleOf(files, 1, "path"), "/photos/b.heic");
    EXPECT_EQ(roleOf(files, 2, "name"), "c.heic");
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted[1][1].toInt(), 2);  // first row of the second insertion
    EXPECT_EQ(inserted[1][2].toInt(), 2);  // last

    // A running job reports progress and outcomes many times; the list stays as it is.
    model.convertAll();
    // An outcome for a.heic, reported as step 1 of 3.
    converter->calls[0].onProgress({"/photos/a.heic", 100, 75, {}}, 1, 3);
    converter->succeed(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.busy(); }));

    model.removeFile("/photos/b.heic");
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(roleOf(files, 1, "path"), "/photos/c.heic");
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

// Each result reaches the results model as one dataChanged covering only its own row. The done
// count moves once per result, while the busy, strings, quality and reset signals stay silent.
TEST_F(TulvioModelTest, AResultLineChangesItsOwnRowAndNothingElseOfTheList) {
    model.addFiles({"/photos/a.heic", "/photos/b.heic", "/photos/c.heic"});
    model.convertAll();
    QAbstractItemModel* results = model.results();
    QSignalSpy changed(results, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(results, &QAbstractItemModel::modelReset);
    QSignalSpy busy(&model, &TulvioModel::busyChanged);
    QSignalSpy done(&model, &TulvioModel::doneCountChanged);
    QSignalSpy texts(&model, &TulvioModel::stringsChanged);
    QSignalSpy quality(&model, &TulvioModel::qualityChanged);

    for (const auto& [path, row] :
         {std::pair{"/photos/b.heic", 1}, std::pair{"/photos/c.heic", 2}}) {
        changed.clear();
        converter->calls[0].onProgress({path, 100, 75, {}, "/out/x.jpg"}, row, 3);
        ASSERT_EQ(changed.count(), 1) << path;
        EXPECT_EQ(changed[0][0].toModelIndex().row(), row);
        EXPECT_EQ(changed[0][1].toModelIndex().row(), row);
        EXPECT_EQ(roleOf(results, row, "status"), "converted");
    }
    // Row 0 has had no result yet, so it stays pending.
    EXPECT_EQ(roleOf(results, 0, "status"), "pending");
    EXPECT_EQ(done.count(), 2);
    EXPECT_EQ(busy.count(), 0);
    EXPECT_EQ(texts.count(), 0);
    EXPECT_EQ(quality.count(), 0);
    EXPECT_EQ(reset.count(), 0);
}

// Worked numbers: 2000000 bytes shows as 1.9 MB and 1500000 as 1.4 MB, which fits units of 1048576
// bytes, and 1 − 1500000/2000000 gives saved 25%. The missing error shows as failed with the text
// Could not convert.
TEST_F(TulvioModelTest, ResultRowsReadTheOutcomeOfTheirPath) {
    // A.heic differs from a.heic only in case, so it must not pick up a.heic's result.
    model.addFiles({"/photos/a.heic", "/photos/b.heic", "/photos/A.heic"});
    model.convertAll();
    converter->finish(0, {{"/photos/a.heic", 2000000, 1500000, {}, "/photos/a.jpg"},
                          {"/photos/b.heic", 0, 0, kErrorMissing}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.busy(); }));

    const struct {
        QString status, subtitle, output;
    } rows[] = {
        {"converted", "1.9 MB → 1.4 MB · saved 25%", "/photos/a.jpg"},
        {"failed", "Could not convert", ""},
        {"pending", "", ""},  // the exact path only
    };
    QAbstractItemModel* results = model.results();
    ASSERT_EQ(results->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(roleOf(results, row, "status"), rows[row].status);
        EXPECT_EQ(roleOf(results, row, "subtitle"), rows[row].subtitle);
        EXPECT_EQ(roleOf(results, row, "outputPath"), rows[row].output);
    }
    EXPECT_TRUE(model.hasConverted());
    EXPECT_EQ(model.totalText(), "Total saved: 25%");
}

// Only a path that is a converted output of this job reaches xdg-open. An unrelated path and an
// empty one open nothing.
TEST_F(TulvioModelTest, OnlyAConvertedFilesJpegOpens) {
    // A recording xdg-open first on PATH.
    QTemporaryDir tools;
    QFile opener(tools.filePath("xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // The script appends each argument, one per line, to a file named after itself plus .record.
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.record\"\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", tools.path().toUtf8() + ":" + savedPath);

    model.addFiles({"/photos/a.heic", "/photos/b.heic"});
    model.convertAll();
    converter->finish(0, {{"/photos/a.heic", 10, 5, {}, "/photos/a #1.jpg"},
                          {"/photos/b.heic", 0, 0, kErrorFailed}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.busy(); }));

    model.openResult("/etc/passwd");  // not a result of this job
    model.openResult("");
    model.openResult("/photos/a #1.jpg");
    QFile record(tools.filePath("xdg-open.record"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return record.exists(); }));
    // The extra wait lets any later, unwanted launch land before the record is read, so the
    // single-line check means something.
    QTest::qWait(200);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll(), "/photos/a #1.jpg\n");
    qputenv("PATH", savedPath);
}
