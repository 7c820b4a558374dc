/*
 * Runs a whole conversion job through the state scope, with the real settings service and the
 * Linux converter, as the screen drives it. Files are added once through the controller.
 * convertAll then runs twice over the same list: first beside the sources, then into one output
 * folder. Each run checks the outcomes, the progress a listener saw, and that no temporary files
 * stay behind.
 */
#include "app/app_providers.h"
#include "di/heic_converter_provider.h"
#include "di/tulvio_provider.h"
#include "logic/converter/linux_heic_converter.h"
#include "services/settings/json_settings_service.h"
#include "support/heic_files.h"
#include "support/qstring_printer.h"
#include "support/scratch.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace tulvio;
using logic_testing::makeHeic;
using logic_testing::Scratch;
using testing_support::waitFor;

// The whole job as the screen drives it: real HEIC files, the real worker, the real settings.
TEST(ConversionJobEndToEnd, FilesFromTwoFoldersWithAndWithoutAnOutputFolder) {
    Scratch scratch;
    // Folder names in Cyrillic and CJK scripts; b shares a's file name from another folder, and c
    // is a copy of a under a Cyrillic name.
    const QString first = scratch.folder("первая");
    const QString second = scratch.folder("第二");
    const QString out = scratch.folder("out");
    const QString a = first + "/IMG_0001.heic";
    makeHeic(a);
    const QString b = second + "/IMG_0001.heic";
    const QString c = first + "/фото.heic";
    QFile::copy(a, b);
    QFile::copy(a, c);
    // This file is not an image and sits in a third folder; its outcome must be "failed".
    const QString corrupt = scratch.file("второй/broken.heic", "not a picture");
    const QString vanished = second + "/vanished.heic";
    QFile::copy(a, vanished);

    olvane::state::Scope scope(
        {olvane::settingsServiceProvider.overrideWithValue(
             std::make_shared<olvane::JsonSettingsService>(scratch.path("data"))),
         heicConverterProvider.overrideWithValue(
             std::make_shared<LinuxHeicConverter>(TULVIO_CONVERT_PATH, FileNameCase::sensitive))});
    std::vector<qint64> doneCounts;
    // Collects doneCount from every busy state; the values must never go down.
    auto subscription = scope.listen(tulvioProvider, [&](const TulvioState& state) {
        if (state.busy) doneCounts.push_back(state.doneCount);
    });
    auto& controller = scope.controller(tulvioProvider);
    const QStringList files = {a, b, c, corrupt, vanished};
    controller.addFiles(files);
    // The file is removed after being added, so the list holds a path that is gone when the job
    // runs, reported as "missing".
    QFile::remove(vanished);

    const struct {
        std::optional<QString> outDir;
        QStringList outputs;
    } runs[] = {
        {std::nullopt, {first + "/IMG_0001.jpg", second + "/IMG_0001.jpg", first + "/фото.jpg"}},
        // Into one folder, the two IMG_0001 meet: the second gets the next free number.
        {out, {out + "/IMG_0001.jpg", out + "/IMG_0001-1.jpg", out + "/фото.jpg"}},
    };
    // Both runs use the same controller and list; only the output folder changes. The first run
    // writes nothing into out, so there IMG_0001.jpg is free for a, and b gets IMG_0001-1.jpg.
    for (const auto& run : runs) {
        SCOPED_TRACE(run.outDir.value_or("beside the sources").toStdString());
        controller.setOutDir(run.outDir);
        doneCounts.clear();
        waitFor(controller.convertAll(), 60000);

        const TulvioState& state = controller.state();
        EXPECT_FALSE(state.busy);
        EXPECT_EQ(state.doneCount, state.totalCount);
        EXPECT_EQ(state.totalCount, files.size());
        ASSERT_EQ(state.outcomes.size(), files.size());
        for (const QString& file : files) EXPECT_NE(state.outcomes.find(file), nullptr);
        // Only the first three files convert. Each reported output size must equal the size of the
        // file actually written.
        for (int i = 0; i < 3; ++i) {
            const HeicOutcome& outcome = *state.outcomes.find(files[i]);
            EXPECT_EQ(outcome.error, std::nullopt) << files[i].toStdString();
            EXPECT_EQ(outcome.outputBytes, QFileInfo(run.outputs[i]).size());
            EXPECT_GT(outcome.outputBytes, 0);
        }
        EXPECT_EQ(state.outcomes.find(corrupt)->error, "failed");
        EXPECT_EQ(state.outcomes.find(vanished)->error, "missing");
        EXPECT_TRUE(std::is_sorted(doneCounts.begin(), doneCounts.end()));
        EXPECT_EQ(scratch.temporaryLeftovers(), QStringList());
    }
}
